// The game killed at random moments, as a crash, a power cut or a logout ends
// it, also in the middle of keeping its game in progress: what it leaves is
// always a game that loads, and continues as it was, or nothing; never a
// damaged file.
#include "FakeServices.h"
#include "TestFiles.h"
#include "app/MainWindow.h"
#include "platform/Twips.h"
#include "rules/GameRecord.h"
#include "savegame/InProgress.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kRounds = 24;

// Takes up the game left in `data` as the next start does, and compares the
// board with what the file records.
QString continued(const QString& data, const GameRecord& record)
{
    FakeServices services;
    services.data = data;
    services.yesNoAnswers = {true};
    MainWindow window(services);
    window.offerGameInProgress();
    const GameState& s = window.state();
    if (s.phase != Phase::Playing) return QStringLiteral("not continued");
    if (s.pieceCount != record.pieceCount()) return QStringLiteral("another board");
    for (int i = 0; i < s.pieceCount; ++i)
        if (s.piecePlaced[i] != record.placed[size_t(i)] ||
            s.pieceOrientation[i] != record.orientation[size_t(i)] ||
            s.piecePosition[i] != record.position[size_t(i)] ||
            window.controls().pieceViews->at(i)->left() != record.position[size_t(i)].x())
            return QStringLiteral("piece %1 elsewhere").arg(i);
    return QString();
}
} // namespace

class TestKilled : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { Twips::setPerPixel(15); }
    void killedAtAnyMomentLeavesAGameThatLoadsOrNone();
};

void TestKilled::killedAtAnyMomentLeavesAGameThatLoadsOrNone()
{
    QTemporaryDir data;
    const QString path = QDir(data.path()).filePath(QStringLiteral("game-in-progress.json"));
    const quint32 seed = qEnvironmentVariableIsSet("TESSOLINA_KILL_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TESSOLINA_KILL_SEED"))
                             : QRandomGenerator::global()->generate();
    qInfo("killing with TESSOLINA_KILL_SEED=%u", seed);
    QRandomGenerator random(seed);
    int loaded = 0;
    for (int round = 0; round < kRounds; ++round) {
        QProcess keeper;
        keeper.start(QStringLiteral(TESSOLINA_KEEPER),
                     {data.path(), QString::number(random.bounded(1 << 30))});
        QVERIFY(keeper.waitForStarted());
        QVERIFY2(keeper.waitForReadyRead(30000), "the game was not dealt");
        QTest::qWait(random.bounded(5, 250));
        keeper.kill();
        QVERIFY(keeper.waitForFinished());
        if (!QFileInfo(path).exists()) continue; // killed before its first write
        const GameRecordFile::Parsed parsed =
            GameRecordFile::parse(TestFiles::readAll(path), kMaxPieces);
        QVERIFY2(parsed.ok(),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(parsed.error)));
        const QString different = continued(data.path(), parsed.record);
        QVERIFY2(different.isEmpty(),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(different)));
        ++loaded;
    }
    QVERIFY(loaded >= kRounds / 2);
    // What a write cut short left beside the game goes at the next start.
    FakeServices services;
    services.data = data.path();
    MainWindow next(services);
    next.offerGameInProgress();
    for (const QString& name : QDir(data.path()).entryList(QDir::Files))
        QVERIFY2(!name.startsWith(QLatin1String("game-in-progress.json.")), qPrintable(name));
}

QTEST_MAIN(TestKilled)
#include "test_killed.moc"
