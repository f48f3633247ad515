// Plays the game's heavy paths on big pictures, headless, and sets each one
// against the bare decode of the same file. Run with --help for the options.
#include "Decode.h"
#include "Harness.h"
#include "Pictures.h"
#include "Plan.h"
#include "Report.h"
#include "Session.h"

#include "platform/PictureFile.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <optional>

namespace {

struct Picture {
    QString name, format, path;
    int width, height;
    bool progressive;
    bool isJpeg() const { return format == QLatin1String("JPEG"); }
};

struct Options {
    bool json = false;
    int runs = 7;        // per figure
    int decodeRuns = 11; // per decoder timing
    int moves = 200;     // drag moves per run
    QString only;        // only pictures whose name holds this; empty: all
    QString folder;      // where the pictures are made and kept; empty: a temporary one
};

Options parseOptions(const QApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Times the game's heavy paths on 1, 8, 24, 100 and 200 megapixel photos (the 100 "
        "megapixel one also stored progressive), a panorama, a GIF and a BMP, against decoding "
        "the same file alone; the 24 megapixel photo is also cut into 999 pieces."));
    parser.addHelpOption();
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    const QCommandLineOption quick(QStringLiteral("quick"), QStringLiteral("Fewer runs."));
    const QCommandLineOption runs(QStringLiteral("runs"),
                                  QStringLiteral("Runs per figure (default 7, 3 with --quick)."),
                                  QStringLiteral("n"));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Only pictures whose name contains this text."),
                                  QStringLiteral("text"));
    const QCommandLineOption keep(
        QStringLiteral("pictures"),
        QStringLiteral("Folder to make the pictures in and keep them (default: a temporary one)."),
        QStringLiteral("folder"));
    parser.addOptions({json, quick, runs, only, keep});
    parser.process(app);

    Options o;
    o.json = parser.isSet(json);
    if (parser.isSet(quick)) {
        o.runs = 3;
        o.decodeRuns = 5;
        o.moves = 50;
    }
    if (parser.isSet(runs)) o.runs = std::max(1, parser.value(runs).toInt());
    o.only = parser.value(only);
    o.folder = parser.value(keep);
    return o;
}

QString pictureFolder(const Options& options, const QTemporaryDir& temporary)
{
    if (options.folder.isEmpty()) {
        if (!temporary.isValid()) fail(QStringLiteral("no temporary folder"));
        return temporary.path();
    }
    if (!QDir().mkpath(options.folder)) fail(QStringLiteral("cannot make %1").arg(options.folder));
    return options.folder;
}

// Whether the file is the picture asked for: its size, and how it is stored.
bool isAsAsked(const Picture& p)
{
    if (QImageReader(p.path).size() != QSize(p.width, p.height)) return false;
    QFile file(p.path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A progressive JPEG holds every coefficient while it decodes; a baseline
    // one decodes scan by scan.
    if (p.isJpeg()) return (PictureFile::jpegCoefficientBytes(file) > 0) == p.progressive;
    if (p.format == QLatin1String("BMP")) return file.read(30).at(28) == 24;
    return true;
}

void makePicture(const Picture& p)
{
    err() << "making " << p.name << Qt::endl;
    // The seed follows the width: the progressive photo is the same scene as
    // its baseline twin, only stored otherwise.
    const QImage scene = BenchPictures::photo(p.width, p.height, 0xC0FFEE + p.width);
    QString error;
    bool ok = false;
    if (p.isJpeg())
        ok = BenchPictures::writeJpeg(scene, p.path, 90, p.progressive, &error);
    else if (p.format == QLatin1String("GIF"))
        ok = BenchPictures::writeGif(scene, p.path, &error);
    else
        ok = BenchPictures::writeBmp24(scene, p.path, &error);
    if (!ok) fail(QStringLiteral("cannot write %1: %2").arg(p.path, error));
    if (!isAsAsked(p)) fail(QStringLiteral("%1 does not read back as made").arg(p.path));
}

std::vector<Picture> makePictures(const QString& folder)
{
    struct Kind {
        const char* name;
        const char* format;
        int width, height;
        bool progressive;
    };
    // Phone and camera photos at five sizes, the 100-megapixel one also as a
    // progressive file, a panorama, a drawing as a GIF and a scan as a bitmap.
    const Kind kinds[] = {{"photo-1mp.jpg", "JPEG", 1224, 816, false},
                          {"photo-8mp.jpg", "JPEG", 3264, 2448, false},
                          {"photo-24mp.jpg", "JPEG", 6000, 4000, false},
                          {"photo-100mp.jpg", "JPEG", 12000, 8400, false},
                          {"photo-100mp-progressive.jpg", "JPEG", 12000, 8400, true},
                          {"photo-200mp.jpg", "JPEG", 16320, 12240, false},
                          {"panorama-100mp.jpg", "JPEG", 40000, 2500, false},
                          {"drawing-2mp.gif", "GIF", 1600, 1200, false},
                          {"scan-8mp.bmp", "BMP", 3264, 2448, false}};
    std::vector<Picture> pictures;
    for (const Kind& kind : kinds) {
        const Picture p{QString::fromLatin1(kind.name),
                        QString::fromLatin1(kind.format),
                        QDir(folder).filePath(QString::fromLatin1(kind.name)),
                        kind.width,
                        kind.height,
                        kind.progressive};
        if (!isAsAsked(p)) makePicture(p); // else kept from an earlier run
        pictures.push_back(p);
    }
    return pictures;
}

void describe(RunResult& r, const Picture& p)
{
    r.format = p.format;
    r.width = p.width;
    r.height = p.height;
    r.fileBytes = QFileInfo(p.path).size();
}

// The scale the game decoded the picture at, read from the pixels it holds:
// it follows whatever rule chose it, for this window's screen.
Decode::Scale gameScale(const Picture& p, const Session& session)
{
    if (p.isJpeg()) return Decode::nearestJpegScale(session.filePixels(), session.decodedPixels());
    if (session.decodedPixels() != session.filePixels())
        fail(QStringLiteral("%1: the game decoded a %2 at a reduced scale").arg(p.name, p.format));
    return {};
}

struct DecoderTimes {
    Series whole, atScale;
};

// D and D_s timed in turns, so that a machine busy with something else for a
// while weighs on both alike. At the whole scale D_s is D: the same decode,
// not timed twice.
DecoderTimes timeDecoder(const Picture& p, Decode::Scale scale, int runs)
{
    err() << "  " << p.name << ": the decoder alone, whole and at " << scale.text() << Qt::endl;
    DecoderTimes f;
    for (int run = 0; run < runs; ++run) {
        f.whole.ms.push_back(Decode::once(p.path, p.isJpeg(), {}));
        if (!scale.whole()) f.atScale.ms.push_back(Decode::once(p.path, p.isJpeg(), scale));
    }
    if (scale.whole()) f.atScale = f.whole;
    return f;
}

// The picture on the usual board, then the decoder alone, D and D_s: D_s needs the
// scale the game has shown it decodes the picture at.
RunResult measurePicture(const Picture& p, const Options& o)
{
    Session session(Plan::kRows, Plan::kColumns, o.runs, o.moves);
    RunResult r = session.play(p.path);
    describe(r, p);

    const Decode::Scale scale = gameScale(p, session);
    const DecoderTimes decoder = timeDecoder(p, scale, o.decodeRuns);
    r.gameScale = scale.text();
    r.d = decoder.whole.median();
    r.ds = decoder.atScale.median();
    const Plan::PlannedFigure d = Plan::decodeWhole();
    const Plan::PlannedFigure ds = Plan::decodeAtGameScale(scale.text());
    r.figures.insert(r.figures.begin(),
                     {{d.key, d.label, decoder.whole}, {ds.key, ds.label, decoder.atScale}});
    return r;
}

// The largest board on its photo, set against that photo's D and D_s; only
// when the photo itself was measured.
std::optional<RunResult> measureBigBoard(const std::vector<Picture>& pictures,
                                         const std::vector<RunResult>& runs, const Options& o)
{
    const QString name = QString::fromLatin1(Plan::kBigBoardPicture);
    const auto run = std::find_if(runs.begin(), runs.end(),
                                  [&](const RunResult& r) { return r.picture == name; });
    const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                      [&](const Picture& p) { return p.name == name; });
    if (run == runs.end() || picture == pictures.end()) return std::nullopt;

    Session session(Plan::kBigRows, Plan::kBigColumns, o.runs, o.moves);
    RunResult board = session.play(picture->path);
    describe(board, *picture);
    board.gameScale = run->gameScale;
    board.d = run->d;
    board.ds = run->ds;
    return board;
}

RunInfo runInfo(const Options& o, const Results& results, double loadAtStart)
{
    RunInfo info;
    info.loadAtStart = loadAtStart;
    info.loadAtEnd = loadAverage();
    info.runs = o.runs;
    info.decodeRuns = o.decodeRuns;
    info.movesPerRun = o.moves;
    info.cores = QThread::idealThreadCount();
    info.qtVersion = QString::fromLatin1(qVersion());
    info.platform = QGuiApplication::platformName();
    info.processPeakMiB = peakResidentMiB();
    for (const RunResult* r : results.all())
        info.processPeakMiB = std::max(info.processPeakMiB, r->peakMiB);
    return info;
}

} // namespace

int main(int argc, char* argv[])
{
    // Headless unless told otherwise: the figures are the game's own work,
    // not a display server's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessolina_bench"));
    const Options options = parseOptions(app);

    // The game's fixed scale: 15 twips to the pixel, as on a 96 DPI screen.
    Twips::setPerPixel(15);

    const double loadAtStart = loadAverage();
    QTemporaryDir temporary;
    const std::vector<Picture> pictures = makePictures(pictureFolder(options, temporary));
    Results results;
    for (const Picture& p : pictures)
        if (options.only.isEmpty() || p.name.contains(options.only))
            results.pictures.push_back(measurePicture(p, options));
    results.board = measureBigBoard(pictures, results.pictures, options);

    const RunInfo info = runInfo(options, results, loadAtStart);
    QTextStream out(stdout);
    if (options.json)
        out << toJson(info, results, Plan::goals());
    else
        printReport(out, info, results, Plan::goals());
    return 0;
}
