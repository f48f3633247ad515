#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <optional>
#include <vector>

// Several timings of one figure, in milliseconds.
struct Series {
    std::vector<double> ms;
    double median() const;
    double min() const;
    bool empty() const { return ms.empty(); }
};

struct Figure {
    QString key;   // short name, also the JSON key
    QString label; // what was timed
    Series series;
};

// One board played on one picture: what was timed, and the two decoder timings
// of the same file every figure is set against.
struct RunResult {
    QString picture; // the file's name
    QString format;
    int width = 0, height = 0; // the file's pixels
    qint64 fileBytes = 0;
    int rows = 0, columns = 0;
    // The scale the game decoded the picture at, as "1/4".
    QString gameScale;
    double d = 0;  // D: the decoder alone on the whole file at full size, median ms
    double ds = 0; // D_s: the decoder alone at the game's scale, median ms
    // The board's figures, in the order of the table; a picture's own run
    // starts with D and D_s themselves.
    std::vector<Figure> figures;
    double peakMiB = -1; // below 0: not available here
    bool peakOfThisRun = false;
    int moves = 0;
    // Piece and picture views a drag move repainted although they lie nowhere
    // near the dragged piece's way, over every move.
    int strayRepaints = 0;
    double viewsRepaintedPerMove = 0; // mean
    // The heap that 1,000 steps to take back hold (MiB); below 0: not
    // measured here.
    double undoMemoryMiB = -1;

    int pieces() const { return rows * columns; }
    const Figure* figure(const QString& key) const;
    // A figure's median (ms), or one of the run's counts: "peak" (MiB),
    // "stray_repaints", "undo_memory_mib"; nothing when the run does not
    // have it.
    std::optional<double> value(const QString& key) const;
};

// What a goal is read in: a ratio to D or to D_s of the same file,
// milliseconds, MiB or a number of views.
enum class Unit { D, Ds, Ms, MiB, Views };

// One goal the game is held to, on one board of one picture.
struct Goal {
    QString picture;
    int pieces;
    QString key; // see RunResult::value
    QString what;
    Unit unit;
    double bound;
    double stretch = 0; // a harder bound to reach for; 0: none
};

struct Verdict {
    std::optional<double> value; // nothing: not measured here
    bool met = false;
    bool stretchMet = false;
    QString text() const;
};

// Every run of the benchmark: each picture on the usual board, and one
// picture on the largest board.
struct Results {
    std::vector<RunResult> pictures;
    std::optional<RunResult> board;

    std::vector<const RunResult*> all() const;
    // The run a goal is about, if it was measured.
    const RunResult* runOf(const Goal& goal) const;
};

// The goal's figure read in its unit, and whether it is within bounds.
Verdict judge(const Goal& goal, const RunResult& run);

struct RunInfo {
    int runs = 0;
    int decodeRuns = 0;
    int movesPerRun = 0;
    int cores = 0;
    QString qtVersion;
    QString platform;
    double processPeakMiB = -1;
    double loadAtStart = -1, loadAtEnd = -1; // below 0: not available here
};

// Every run's table, then every goal of a measured run with its verdict.
void printReport(QTextStream& out, const RunInfo& info, const Results& results,
                 const std::vector<Goal>& goals);
// The same as JSON: "pictures", "board_999" (the largest board) and "goals".
QByteArray toJson(const RunInfo& info, const Results& results, const std::vector<Goal>& goals);
