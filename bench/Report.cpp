/*
 * Turns measured runs into a printed report and a JSON document, and judges every goal the same
 * way in both. RunResult::value resolves a goal's key to a figure's median or to one of the run's
 * own counts. judge turns that value into a ratio to D or D_s where the unit asks for one and
 * compares it with the bounds, and Verdict carries the outcome to either output. Negative peak,
 * load and undo memory fields mean not measured and come out as "n/a" or JSON null; a goal whose
 * run is missing from Results is dropped from both outputs.
 */
#include "Report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>

// Sorts a copy, so ms keeps its recorded order for the JSON runs_ms. An even count averages the
// middle two: {4, 1, 3, 2} sorts to {1, 2, 3, 4} and gives (2 + 3) / 2 = 2.5. An empty series
// gives 0, which is why value() checks empty() first.
double Series::median() const
{
    if (ms.empty()) return 0;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

double Series::min() const
{
    return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end());
}

// Linear search in recording order; if a key is repeated, the first figure wins.
const Figure* RunResult::figure(const QString& key) const
{
    for (const Figure& f : figures)
        if (f.key == key) return &f;
    return nullptr;
}

// The three count keys are tried before the figures, and each has its own sign of absence: a
// negative peak or undo memory, or no drag moves at all. The last keeps a run without drags from
// showing 0 stray repaints and so meeting a bound of 0.
std::optional<double> RunResult::value(const QString& key) const
{
    if (key == QLatin1String("peak"))
        return peakMiB < 0 ? std::nullopt : std::optional<double>(peakMiB);
    if (key == QLatin1String("stray_repaints"))
        return moves > 0 ? std::optional<double>(strayRepaints) : std::nullopt;
    if (key == QLatin1String("undo_memory_mib"))
        return undoMemoryMiB < 0 ? std::nullopt : std::optional<double>(undoMemoryMiB);
    const Figure* f = figure(key);
    if (!f || f->series.empty()) return std::nullopt;
    return f->series.median();
}

// Pictures come in their order, with the largest board last. The pointers point into this Results
// and are only good while it is left unchanged.
std::vector<const RunResult*> Results::all() const
{
    std::vector<const RunResult*> runs;
    for (const RunResult& r : pictures)
        runs.push_back(&r);
    if (board) runs.push_back(&*board);
    return runs;
}

// Returns the first run matching both picture name and piece count; the piece count is what tells
// the largest board from the usual board of the same file.
const RunResult* Results::runOf(const Goal& goal) const
{
    for (const RunResult* r : all())
        if (r->picture == goal.picture && r->pieces() == goal.pieces) return r;
    return nullptr;
}

// For D and Ds units the value is divided by that run's own decoder timing: a cut median of 600 ms
// with D = 1200 ms reads 0.5, within a bound of 0.6. A timing of 0 or less leaves no value, so the
// goal reads n/a rather than being judged. stretchMet is only looked at when a stretch bound was
// set.
Verdict judge(const Goal& goal, const RunResult& run)
{
    Verdict v;
    std::optional<double> value = run.value(goal.key);
    if (value && goal.unit == Unit::D) value = run.d > 0 ? *value / run.d : std::optional<double>();
    if (value && goal.unit == Unit::Ds)
        value = run.ds > 0 ? *value / run.ds : std::optional<double>();
    v.value = value;
    v.met = value && *value <= goal.bound;
    v.stretchMet = value && goal.stretch > 0 && *value <= goal.stretch;
    return v;
}

// A missing value outranks everything, then a met stretch, then the plain bound.
QString Verdict::text() const
{
    if (!value) return QStringLiteral("n/a");
    if (stretchMet) return QStringLiteral("met, stretch met");
    return met ? QStringLiteral("met") : QStringLiteral("NOT met");
}

namespace {

QString number(double v, int width, int decimals)
{
    return QStringLiteral("%1").arg(v, width, 'f', decimals);
}

// For example, 4.25 ms prints as 4.250 and 42.31 ms as 42.3.
QString millis(double ms, int width)
{
    // Short figures keep their thousandths, long ones are read in tenths.
    return number(ms, width, ms < 10 ? 3 : 1);
}

// A dash, right-justified to the same width, keeps the columns lined up when the run has no
// decoder timing.
QString ratio(double ms, double base, int width)
{
    return base > 0 ? number(ms / base, width, 3) : QStringLiteral("-").rightJustified(width);
}

// Gives null instead of a ratio when the base is 0 or less.
QJsonValue ratioJson(double ms, double base)
{
    return base > 0 ? QJsonValue(ms / base) : QJsonValue();
}

QString unitText(Unit unit)
{
    switch (unit) {
    case Unit::D: return QStringLiteral("D");
    case Unit::Ds: return QStringLiteral("D_s");
    case Unit::Ms: return QStringLiteral("ms");
    case Unit::MiB: return QStringLiteral("MiB");
    case Unit::Views: return QStringLiteral("views");
    }
    return QString();
}

int decimalsOf(Unit unit)
{
    switch (unit) {
    case Unit::D:
    case Unit::Ds: return 2;
    case Unit::Ms: return 3;
    case Unit::MiB:
    case Unit::Views: return 0;
    }
    return 2;
}

// When the peak is not this run's alone, the text marks it as counted since start.
QString peakText(double peakMiB, bool ofThisRun)
{
    if (peakMiB < 0) return QStringLiteral("n/a");
    return QStringLiteral("%1 MiB%2")
        .arg(peakMiB, 0, 'f', 0)
        .arg(ofThisRun ? QString() : QStringLiteral(" (since start)"));
}

// Megapixels are width times height over a million, multiplied in double, so 6000 x 4000 gives
// 24.0 MP; the file size is shown in MiB of 1,048,576 bytes.
void printHeader(QTextStream& out, const RunResult& r)
{
    out << r.picture << "  " << r.width << " x " << r.height << " ("
        << number(r.width * double(r.height) / 1e6, 0, 1) << " MP), " << r.format << ", "
        << number(r.fileBytes / 1048576.0, 0, 1) << " MiB; " << r.rows << " x " << r.columns
        << " = " << r.pieces() << " pieces; the game decodes it at " << r.gameScale << "\n";
    // A run without decoder timings of its own borrows those of its picture's run.
    if (!r.figure(QStringLiteral("D")))
        out << "  D = " << number(r.d, 0, 1) << " ms, D_s = " << number(r.ds, 0, 1)
            << " ms, as measured for " << r.picture << " above\n";
}

// A negative field width left-aligns the label in 42 columns. Every timing is set against the
// run's own D and D_s, which printHeader has already stated.
void printFigures(QTextStream& out, const RunResult& r)
{
    constexpr int kLabel = -42;
    out << QStringLiteral("  %1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("figure"), kLabel)
               .arg(QStringLiteral("median ms"), 10)
               .arg(QStringLiteral("min ms"), 10)
               .arg(QStringLiteral("median/D"), 9)
               .arg(QStringLiteral("median/D_s"), 11);
    for (const Figure& f : r.figures) {
        const double m = f.series.median();
        out << QStringLiteral("  %1 %2 %3 %4 %5\n")
                   .arg(f.label, kLabel)
                   .arg(millis(m, 10))
                   .arg(millis(f.series.min(), 10))
                   .arg(ratio(m, r.d, 9))
                   .arg(ratio(m, r.ds, 11));
    }
    // The drag and undo memory rows appear only for a run that measured them; the peak row is
    // always printed.
    if (r.moves > 0)
        out << QStringLiteral("  %1 %2\n")
                   .arg(QStringLiteral("views repainted per drag move (mean)"), kLabel)
                   .arg(r.viewsRepaintedPerMove, 10, 'f', 1);
    if (r.undoMemoryMiB >= 0)
        out << QStringLiteral("  %1 %2\n")
                   .arg(QStringLiteral("memory of 1,000 steps to take back"), kLabel)
                   .arg(QStringLiteral("%1 MiB").arg(r.undoMemoryMiB, 0, 'f', 2), 10);
    out << QStringLiteral("  %1 %2\n\n")
               .arg(QStringLiteral("peak resident memory"), kLabel)
               .arg(peakText(r.peakMiB, r.peakOfThisRun));
}

// heading remembers the run that was last given a heading, so consecutive goals of one run share
// it, and a run whose goals are split up in the list gets it again.
void printGoals(QTextStream& out, const Results& results, const std::vector<Goal>& goals)
{
    const RunResult* heading = nullptr;
    for (const Goal& g : goals) {
        const RunResult* r = results.runOf(g);
        if (!r) continue;
        if (r != heading) {
            out << "Goals for " << r->picture << ", " << r->pieces()
                << " pieces (D = " << number(r->d, 0, 1) << " ms, D_s = " << number(r->ds, 0, 1)
                << " ms at " << r->gameScale << "):\n";
            heading = r;
        }
        const QString unit = unitText(g.unit);
        const QString target =
            QStringLiteral("%1 <= %2 %3%4")
                .arg(g.what, -32)
                .arg(g.bound)
                .arg(unit)
                .arg(g.stretch > 0 ? QStringLiteral(" (stretch %1)").arg(g.stretch) : QString());
        const Verdict v = judge(g, *r);
        // With no value, the target is still listed, with n/a and no verdict.
        if (!v.value) {
            out << "  " << target << ": n/a\n";
            continue;
        }
        out << QStringLiteral("  %1: %2 %3  %4\n")
                   .arg(target, number(*v.value, 0, decimalsOf(g.unit)), unit, v.text());
    }
}

// Builds one object per figure, keyed by its key, so a repeated key keeps the last figure; the
// ratios are null where the run has no decoder timing.
QJsonObject figuresToJson(const RunResult& r)
{
    QJsonObject all;
    for (const Figure& f : r.figures) {
        QJsonObject o;
        o[QStringLiteral("what")] = f.label;
        o[QStringLiteral("median_ms")] = f.series.median();
        o[QStringLiteral("min_ms")] = f.series.min();
        o[QStringLiteral("ratio_to_d")] = ratioJson(f.series.median(), r.d);
        o[QStringLiteral("ratio_to_d_s")] = ratioJson(f.series.median(), r.ds);
        o[QStringLiteral("samples")] = static_cast<int>(f.series.ms.size());
        // Every run's figure, unless there are hundreds (the drag moves).
        if (f.series.ms.size() <= 32) {
            QJsonArray runs;
            for (double v : f.series.ms)
                runs.append(v);
            o[QStringLiteral("runs_ms")] = runs;
        }
        all[f.key] = o;
    }
    return all;
}

// Also serves undo memory and the process peak, which share the rule that a negative value means
// absent.
QJsonValue peakJson(double peakMiB)
{
    return peakMiB < 0 ? QJsonValue() : QJsonValue(peakMiB);
}

// What a picture's run and the largest board both tell.
void putBoard(QJsonObject& o, const RunResult& r)
{
    o[QStringLiteral("rows")] = r.rows;
    o[QStringLiteral("columns")] = r.columns;
    o[QStringLiteral("game_decode_scale")] = r.gameScale;
    o[QStringLiteral("figures")] = figuresToJson(r);
    o[QStringLiteral("peak_mib")] = peakJson(r.peakMiB);
    o[QStringLiteral("stray_repaints")] = r.strayRepaints;
    o[QStringLiteral("moves")] = r.moves;
    o[QStringLiteral("views_repainted_per_move")] = r.viewsRepaintedPerMove;
    o[QStringLiteral("undo_memory_mib")] = peakJson(r.undoMemoryMiB);
}

// A picture's own run: file details, then the board fields; the peak flag tells whether peak_mib
// is this picture's alone.
QJsonObject pictureToJson(const RunResult& r)
{
    QJsonObject p;
    p[QStringLiteral("name")] = r.picture;
    p[QStringLiteral("format")] = r.format;
    p[QStringLiteral("width")] = r.width;
    p[QStringLiteral("height")] = r.height;
    p[QStringLiteral("file_bytes")] = static_cast<double>(r.fileBytes);
    putBoard(p, r);
    p[QStringLiteral("peak_of_this_picture")] = r.peakOfThisRun;
    return p;
}

// The largest board's run states d_ms and d_s_ms explicitly, the values its D and D_s goals are
// divided by.
QJsonObject boardToJson(const RunResult& r)
{
    QJsonObject o;
    o[QStringLiteral("picture")] = r.picture;
    o[QStringLiteral("d_ms")] = r.d;
    o[QStringLiteral("d_s_ms")] = r.ds;
    putBoard(o, r);
    o[QStringLiteral("peak_of_this_board")] = r.peakOfThisRun;
    return o;
}

// Uses the same selection and verdict as printGoals. value and met are null when nothing was
// measured, and stretch_met is present only when there is both a stretch bound and a value.
QJsonArray goalsToJson(const Results& results, const std::vector<Goal>& goals)
{
    QJsonArray all;
    for (const Goal& g : goals) {
        const RunResult* r = results.runOf(g);
        if (!r) continue;
        const Verdict v = judge(g, *r);
        QJsonObject o;
        o[QStringLiteral("picture")] = g.picture;
        o[QStringLiteral("pieces")] = g.pieces;
        o[QStringLiteral("figure")] = g.key;
        o[QStringLiteral("what")] = g.what;
        o[QStringLiteral("unit")] = unitText(g.unit);
        o[QStringLiteral("bound")] = g.bound;
        o[QStringLiteral("stretch")] = g.stretch > 0 ? QJsonValue(g.stretch) : QJsonValue();
        o[QStringLiteral("value")] = v.value ? QJsonValue(*v.value) : QJsonValue();
        o[QStringLiteral("met")] = v.value ? QJsonValue(v.met) : QJsonValue();
        if (g.stretch > 0 && v.value) o[QStringLiteral("stretch_met")] = v.stretchMet;
        all.append(o);
    }
    return all;
}

} // namespace

// The load line needs both averages; it adds the warning when the higher one exceeds the core
// count, as 9.3 on 8 cores.
void printReport(QTextStream& out, const RunInfo& info, const Results& results,
                 const std::vector<Goal>& goals)
{
    out << "Tessolina benchmark: " << info.runs << " runs per figure (" << info.decodeRuns
        << " for D and D_s, " << info.movesPerRun << " moves per run), " << info.cores
        << " cores, Qt " << info.qtVersion << ", platform " << info.platform << "\n";
    if (info.loadAtStart >= 0 && info.loadAtEnd >= 0) {
        out << "System load average " << number(info.loadAtStart, 0, 2) << " at the start, "
            << number(info.loadAtEnd, 0, 2) << " at the end";
        // More runnable work than cores: the figures carry other work's time.
        if (std::max(info.loadAtStart, info.loadAtEnd) > info.cores)
            out << ", more than the cores: other work shared\nthe machine, and the figures "
                   "vary from run to run";
        out << ".\n";
    }
    out << "D is the decoder alone on the whole file at full size (TurboJPEG for JPEG, Qt for\n"
           "GIF and BMP); D_s is the same decoder at the scale the game decodes that picture\n"
           "at: the decode a pick cannot do without. Each figure is timed until the window\n"
           "has painted it.\n\n";
    // Prints each run's header and table, pictures first, then the largest board.
    for (const RunResult* r : results.all()) {
        printHeader(out, *r);
        printFigures(out, *r);
    }
    printGoals(out, results, goals);
}

// board_999 appears only when the largest board was run; absent load averages and peak become
// null.
QByteArray toJson(const RunInfo& info, const Results& results, const std::vector<Goal>& goals)
{
    QJsonObject root;
    root[QStringLiteral("runs")] = info.runs;
    root[QStringLiteral("decode_runs")] = info.decodeRuns;
    root[QStringLiteral("moves_per_run")] = info.movesPerRun;
    root[QStringLiteral("cores")] = info.cores;
    root[QStringLiteral("qt")] = info.qtVersion;
    root[QStringLiteral("platform")] = info.platform;
    root[QStringLiteral("process_peak_mib")] = peakJson(info.processPeakMiB);
    root[QStringLiteral("load_average_start")] =
        info.loadAtStart < 0 ? QJsonValue() : QJsonValue(info.loadAtStart);
    root[QStringLiteral("load_average_end")] =
        info.loadAtEnd < 0 ? QJsonValue() : QJsonValue(info.loadAtEnd);
    QJsonArray pictures;
    for (const RunResult& r : results.pictures)
        pictures.append(pictureToJson(r));
    root[QStringLiteral("pictures")] = pictures;
    if (results.board) root[QStringLiteral("board_999")] = boardToJson(*results.board);
    root[QStringLiteral("goals")] = goalsToJson(results, goals);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
