// Plays the game's heavy paths on big pictures, headless, and sets each one
// against the bare decode of the same file. Run with --help for the options.
#include "BenchServices.h"
#include "BigBoard.h"
#include "Harness.h"
#include "Pictures.h"
#include "Report.h"

#include "app/Form3.h"
#include "platform/PictureFile.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <turbojpeg.h>

namespace {

constexpr int kRows = 9, kColumns = 11;                    // 99 pieces
constexpr const char* kBigBoardPicture = "photo-24mp.jpg"; // also cut into 999 pieces

struct Picture {
    QString name, format, path;
    int width, height;
};

class Bench : public BenchWindow {
  public:
    Bench(int runs, int decodeRuns, int moves) : runs_(runs), decodeRuns_(decodeRuns), moves_(moves)
    {
    }

    PictureResult measure(const Picture& picture);

  private:
    Series decodeFloor(const Picture& picture);

    int runs_, decodeRuns_, moves_;
};

Series Bench::decodeFloor(const Picture& picture)
{
    Series s;
    for (int run = 0; run < decodeRuns_; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (picture.format == QLatin1String("JPEG")) {
            QFile file(picture.path);
            if (!file.open(QIODevice::ReadOnly))
                fail(QStringLiteral("cannot read %1").arg(picture.path));
            const QByteArray bytes = file.readAll();
            tjhandle handle = tjInitDecompress();
            int w = 0, h = 0, subsampling = 0, colourspace = 0;
            const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
            const auto size = static_cast<unsigned long>(bytes.size());
            if (tjDecompressHeader3(handle, data, size, &w, &h, &subsampling, &colourspace) != 0)
                fail(QStringLiteral("TurboJPEG cannot read %1").arg(picture.path));
            // Same pixel layout as the game's pictures (32 bits, blue first in
            // memory on little-endian machines).
            std::unique_ptr<unsigned char[]> pixels(new unsigned char[size_t(w) * h * 4]);
            const int format =
                QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRX : TJPF_XRGB;
            if (tjDecompress2(handle, data, size, pixels.get(), w, w * 4, h, format, 0) != 0)
                fail(QStringLiteral("TurboJPEG cannot decode %1").arg(picture.path));
            tjDestroy(handle);
        } else {
            QImageReader reader(picture.path);
            const QImage image = reader.read();
            if (image.isNull()) fail(QStringLiteral("Qt cannot decode %1").arg(picture.path));
        }
        s.ms.push_back(elapsedMs(timer));
    }
    return s;
}

PictureResult Bench::measure(const Picture& picture)
{
    PictureResult result;
    result.name = picture.name;
    result.format = picture.format;
    result.width = picture.width;
    result.height = picture.height;
    result.fileBytes = QFileInfo(picture.path).size();

    err() << "  " << picture.name << ": decoder floor" << Qt::endl;
    Figure decode{QStringLiteral("D"), QStringLiteral("D: decode alone"), decodeFloor(picture)};

    Figure pick{QStringLiteral("pick"), QStringLiteral("pick: path chosen -> picture painted"), {}};
    Figure cut{QStringLiteral("cut"), QStringLiteral("cut 9 x 11: -> every piece painted"), {}};
    Figure files{QStringLiteral("cut_files"), QStringLiteral("cut: -> temp bitmaps complete"), {}};
    Figure move{QStringLiteral("move"), QStringLiteral("one accepted drag move, painted"), {}};
    Figure gather{QStringLiteral("gather"), QStringLiteral("gather 99 loose pieces, painted"), {}};
    Figure zoom{QStringLiteral("zoom"), QStringLiteral("one zoom step (+), painted"), {}};
    Figure save{QStringLiteral("save"), QStringLiteral("save the board"), {}};
    Figure resume{QStringLiteral("resume"), QStringLiteral("resume the board, painted"), {}};

    newWindow();
    result.peakOfThisPicture = resetPeakResident();
    Controls& c = form_->controls();
    GameState& s = form_->state();
    QElapsedTimer timer;

    for (int run = 0; run < runs_; ++run) {
        err() << "  " << picture.name << ": run " << run + 1 << " of " << runs_ << Qt::endl;
        if (s.gamePhase > 0) clear();
        services_.messages.clear();

        // Pick: the dialog answers at once, so this is the game's own work.
        services_.openAnswers.push_back(picture.path);
        watch_.painted.clear();
        timer.start();
        form_->CmdImma_Click();
        paintNow();
        pick.series.ms.push_back(elapsedMs(timer));
        expectNoMessage(QStringLiteral("pick"));
        if (s.gamePhase != 1 || !watch_.painted.count(c.ImaOrig))
            fail(QStringLiteral("pick: the picture was not taken and painted"));

        c.Righe->setText(QString::number(kRows));
        c.Colonne->setText(QString::number(kColumns));
        form_->CmdGriglia_Click();
        paintNow();

        watch_.painted.clear();
        timer.start();
        form_->CmdPuzzle_Click();
        paintNow();
        cut.series.ms.push_back(elapsedMs(timer));
        PictureFile::waitForBackgroundSaves();
        files.series.ms.push_back(elapsedMs(timer));
        expectNoMessage(QStringLiteral("cut"));
        if (s.gamePhase != 3) fail(QStringLiteral("cut: the board was not dealt"));
        for (int i = 0; i < kRows * kColumns; ++i)
            if (!watch_.painted.count(c.ImA->at(i)))
                fail(QStringLiteral("cut: piece %1 was not painted").arg(i));

        // Drag a turned piece (it can never snap) back and forth by a few
        // pixels: every move is accepted and repainted.
        int dragged = -1;
        for (int i = 0; i < kRows * kColumns && dragged < 0; ++i)
            if (s.pieceOrientation[i] != 0) dragged = i;
        if (dragged < 0) fail(QStringLiteral("move: no turned piece to drag"));
        ImageView* view = c.ImA->at(dragged);
        const QPointF grab(view->QWidget::width() / 2.0, view->QWidget::height() / 2.0);
        sendMouse(view, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        paintNow();
        for (int m = 0; m < moves_; ++m) {
            const double before = view->left();
            const QPointF to = grab + QPointF(m % 2 ? -3 : 3, m % 4 < 2 ? 2 : -2);
            watch_.painted.erase(view);
            timer.start();
            sendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            paintNow();
            move.series.ms.push_back(elapsedMs(timer));
            if (view->left() == before || !watch_.painted.count(view))
                fail(QStringLiteral("move %1 was refused or not painted").arg(m));
        }
        sendMouse(view, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
        paintNow();

        gather.series.ms.push_back(timedGather());
        zoom.series.ms.push_back(timedZoomStep());

        const int upright = snapUprightPieceHome();
        save.series.ms.push_back(timedSave());
        resume.series.ms.push_back(timedResume(picture.path + QStringLiteral(".tsl")));
        if (s.gamePhase != 3 || !s.piecePlaced[upright])
            fail(QStringLiteral("resume: the board did not come back"));
        PictureFile::waitForBackgroundSaves();
    }
    result.peakMiB = peakResidentMiB();
    form_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    result.figures = {decode, pick, cut, files, move, gather, zoom, save, resume};
    return result;
}

std::vector<Picture> makePictures(const QString& folder)
{
    struct Kind {
        const char* name;
        const char* format;
        int width, height;
    };
    // Phone photos at four sizes, a panorama, a drawing as a GIF and a scan
    // as a bitmap.
    const Kind kinds[] = {
        {"photo-1mp.jpg", "JPEG", 1224, 816},        {"photo-8mp.jpg", "JPEG", 3264, 2448},
        {"photo-24mp.jpg", "JPEG", 6000, 4000},      {"photo-100mp.jpg", "JPEG", 12000, 8400},
        {"panorama-100mp.jpg", "JPEG", 40000, 2500}, {"drawing-2mp.gif", "GIF", 1600, 1200},
        {"scan-8mp.bmp", "BMP", 3264, 2448}};
    std::vector<Picture> pictures;
    for (const Kind& kind : kinds) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(kind.name));
        Picture p{QString::fromLatin1(kind.name), QString::fromLatin1(kind.format), path,
                  kind.width, kind.height};
        const QSize existing = QImageReader(path).size();
        if (existing == QSize(kind.width, kind.height)) { // kept from an earlier run
            pictures.push_back(p);
            continue;
        }
        err() << "making " << kind.name << Qt::endl;
        const QImage scene = BenchPictures::photo(kind.width, kind.height, 0xC0FFEE + kind.width);
        QString error;
        bool ok = false;
        if (p.format == QLatin1String("JPEG"))
            ok = BenchPictures::writeJpeg(scene, path, 90, &error);
        else if (p.format == QLatin1String("GIF"))
            ok = BenchPictures::writeGif(scene, path, &error);
        else
            ok = BenchPictures::writeBmp24(scene, path, &error);
        if (!ok) fail(QStringLiteral("cannot write %1: %2").arg(path, error));
        if (QImageReader(path).size() != QSize(kind.width, kind.height))
            fail(QStringLiteral("%1 does not read back").arg(path));
        if (p.format == QLatin1String("BMP")) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.read(30).at(28) != 24)
                fail(QStringLiteral("%1 is not a 24-bit bitmap").arg(path));
        }
        pictures.push_back(p);
    }
    return pictures;
}

} // namespace

int main(int argc, char* argv[])
{
    // Headless unless told otherwise: the figures are the game's own work,
    // not a display server's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessolina_bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the game's heavy paths on 1, 8, 24 and 100 megapixel photos, a "
                       "panorama, a GIF and a BMP, against decoding the same file alone; the 24 "
                       "megapixel photo is also cut into 999 pieces."));
    parser.addHelpOption();
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    const QCommandLineOption quick(QStringLiteral("quick"), QStringLiteral("Fewer runs."));
    const QCommandLineOption runsOption(
        QStringLiteral("runs"), QStringLiteral("Runs per figure (default 7, 3 with --quick)."),
        QStringLiteral("n"));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Only pictures whose name contains this text."),
                                  QStringLiteral("text"));
    const QCommandLineOption keep(
        QStringLiteral("pictures"),
        QStringLiteral("Folder to make the pictures in and keep them (default: a temporary one)."),
        QStringLiteral("folder"));
    parser.addOptions({json, quick, runsOption, only, keep});
    parser.process(app);

    int runs = parser.isSet(quick) ? 3 : 7;
    if (parser.isSet(runsOption)) runs = std::max(1, parser.value(runsOption).toInt());
    const int decodeRuns = parser.isSet(quick) ? 5 : 11;
    const int moves = parser.isSet(quick) ? 50 : 200;

    // The game's fixed scale: 15 twips to the pixel, as on a 96 DPI screen.
    Twips::setPerPixel(15);

    QTemporaryDir temporary;
    QString folder = parser.value(keep);
    if (folder.isEmpty()) {
        if (!temporary.isValid()) fail(QStringLiteral("no temporary folder"));
        folder = temporary.path();
    } else if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("cannot make %1").arg(folder));
    }
    std::vector<Picture> pictures = makePictures(folder);

    Bench bench(runs, decodeRuns, moves);
    std::vector<PictureResult> results;
    for (const Picture& p : pictures) {
        if (parser.isSet(only) && !p.name.contains(parser.value(only))) continue;
        results.push_back(bench.measure(p));
    }

    // The biggest board, on the biggest photo, set against that photo's D.
    std::optional<BigBoard::Result> bigBoard;
    for (const PictureResult& r : results) {
        if (r.name != QLatin1String(kBigBoardPicture) || r.figures.empty()) continue;
        for (const Picture& p : pictures)
            if (p.name == r.name)
                bigBoard = BigBoard::measure(p.path, p.name, r.figures.front().series.median(),
                                             runs, moves);
    }

    RunInfo info;
    info.runs = runs;
    info.decodeRuns = decodeRuns;
    info.movesPerRun = moves;
    info.cores = QThread::idealThreadCount();
    info.qtVersion = QString::fromLatin1(qVersion());
    info.platform = QGuiApplication::platformName();
    info.processPeakMiB = peakResidentMiB();
    for (const PictureResult& r : results)
        info.processPeakMiB = std::max(info.processPeakMiB, r.peakMiB);

    QTextStream out(stdout);
    if (parser.isSet(json)) {
        QJsonObject root = QJsonDocument::fromJson(toJson(info, results)).object();
        if (bigBoard) root[QStringLiteral("board_999")] = BigBoard::toJson(*bigBoard);
        out << QJsonDocument(root).toJson(QJsonDocument::Indented);
    } else {
        printTable(out, info, results);
        if (bigBoard) BigBoard::print(out, *bigBoard);
    }
    return 0;
}
