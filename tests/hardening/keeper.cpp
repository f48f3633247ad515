// A game that plays itself and keeps its game in progress without pause,
// for the kill test to end at any moment, in the middle of a write too.
// Usage: tessolina_keeper <data folder> <seed>
#include "FakeServices.h"
#include "TestPictures.h"
#include "app/MainWindow.h"
#include "pieces/PieceRoutines.h"
#include "platform/BackgroundWriter.h"
#include "platform/Twips.h"
#include "savegame/InProgress.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    Twips::setPerPixel(15);
    FakeServices services;
    services.data = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(services.data);
    // The picture lies beside the data, where it outlives this process.
    QTemporaryDir pictures(services.data + QStringLiteral("/pictures-XXXXXX"));
    pictures.setAutoRemove(false);
    services.directory = pictures.path();
    std::mt19937 random(static_cast<unsigned>(std::atoi(argv[2])));
    services.randoms = {0.3, 0.7, 0.1, 0.9, 0.5};

    MainWindow window(services);
    window.show();
    services.openAnswers.push_back(
        TestPictures::save(pictures, "board.bmp", TestPictures::blocks(6, 6, 12, 12)));
    window.run(Command::PickImage);
    window.state().rowsBox = QStringLiteral("6");
    window.state().columnsBox = QStringLiteral("6");
    window.run(Command::PickGrid);
    window.run(Command::MakePuzzle);
    GameState& s = window.state();
    if (s.phase != Phase::Playing) return 3;
    std::fputs("dealt\n", stdout);
    std::fflush(stdout);

    std::uniform_int_distribution<int> piece(0, s.pieceCount - 1);
    std::uniform_real_distribution<double> x(s.gridLeft, s.gridLeft + 6000);
    std::uniform_real_distribution<double> y(s.gridTop, s.gridTop + 4000);
    for (int move = 0;; ++move) {
        const int i = piece(random);
        if (!s.isPlaced(i)) {
            Pieces::movePiece(window.game(), i, x(random), y(random));
            s.markChanged();
        }
        SaveGame::keepGameInProgress(window.game());
        // The writer keeps up: a few writes wait at the most.
        if (move % 4 == 0) BackgroundWriter::wait();
        QCoreApplication::processEvents();
    }
}
