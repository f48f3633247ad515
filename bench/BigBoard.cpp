/*
 * Plays the 27 x 37 board through a main window driven by real mouse and key events, times each
 * step a player takes on it, and reports those timings against the decoder floor D and fixed
 * goals. Board, a BenchWindow, repeats one sequence runs_ times: pick the picture, lay the grid,
 * cut, drag a turned piece back and forth, gather, zoom, snap a piece home, save and resume. Each
 * step is checked against the game's phase and the paint watch, and any mismatch ends the
 * benchmark through fail. measure builds the Board and stamps the result with the picture's name
 * and D, and print and toJson then read only that Result.
 */
#include "BigBoard.h"

#include "BenchServices.h"
#include "Harness.h"

#include "app/Form3.h"
#include "platform/PictureFile.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cmath>
#include <memory>

namespace BigBoard {

namespace {

// The bound of every loop over the piece views in form_->controls().ImA, indexed 0 to kPieces - 1.
constexpr int kPieces = kRows * kColumns;
// The outline's lines reach this far past the dragged piece's edges (pixels).
constexpr int kOutlineReach = 2;

// One benchmark board: the picture path, how many times the whole play is repeated, and how many
// drag moves each run makes.
class Board : public BenchWindow {
  public:
    Board(const QString& path, int runs, int moves) : path_(path), runs_(runs), moves_(moves) {}

    Result run();

  private:
    // Checks, through the paint watch, that every piece view painted since watch_.painted was last
    // cleared. The first one missing ends the benchmark, so a timing is only kept once the window
    // drew all 999 pieces.
    void requireAllPainted(const QString& when)
    {
        for (int i = 0; i < kPieces; ++i)
            if (!watch_.painted.count(form_->controls().ImA->at(i)))
                fail(QStringLiteral("999 pieces: %1: piece %2 was not painted").arg(when).arg(i));
    }
    int turnedPieceNearTheMiddle() const;
    void dragBackAndForth(Series& series, Result& result);

    QString path_;
    int runs_, moves_;
};

int Board::turnedPieceNearTheMiddle() const
{
    // A turned piece never snaps, so every move is accepted; one in the middle
    // of the grid has neighbours on every side that a move must not repaint.
    const GameState& s = form_->state();
    // The grid's middle in the same units as the views' left() and width(): with gridLeft 0,
    // cellWidth 300 and 37 columns, x is 37 * 300 / 2 = 5550.
    const QPointF middle(s.gridLeft + kColumns * s.cellWidth / 2,
                         s.gridTop + kRows * s.cellHeight / 2);
    // best stays -1 when no piece is turned, which dragBackAndForth treats as a failure. On equal
    // distances the lower index is kept, because only a strictly smaller distance replaces it.
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < kPieces; ++i) {
        // Orientation 0 is upright, the state snapUprightPieceHome looks for, so those pieces are
        // skipped.
        if (s.pieceOrientation[i] == 0) continue;
        const ImageView* v = form_->controls().ImA->at(i);
        // Distance from the piece's centre to the grid's middle.
        const double d = std::hypot(v->left() + v->width() / 2 - middle.x(),
                                    v->top() + v->height() / 2 - middle.y());
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void Board::dragBackAndForth(Series& series, Result& result)
{
    // Presses the middle of a turned piece, then sends moves_ mouse moves around the grab point,
    // timing each until it is painted. Every piece view painted during a move is counted, and
    // those lying outside the dragged piece's old-plus-new rectangle count as stray.
    const int dragged = turnedPieceNearTheMiddle();
    if (dragged < 0) fail(QStringLiteral("999 pieces: move: no turned piece to drag"));
    ImageView* view = form_->controls().ImA->at(dragged);
    // The grab point is in the view's own pixels. ImageView's own width() is used as twips
    // elsewhere in this code, so the widget's pixel size is named here.
    const QPointF grab(view->QWidget::width() / 2.0, view->QWidget::height() / 2.0);
    sendMouse(view, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    // Lets the press and any repaint it causes finish before the first timed move, so they stay
    // out of its figure.
    paintNow();
    long repainted = 0;
    for (int m = 0; m < moves_; ++m) {
        const QRect from = view->geometry();
        const double before = view->left();
        // Offsets cycle over four moves: m 0 gives (+3, +2), m 1 (-3, +2), m 2 (+3, -2) and m 3
        // (-3, -2). Over four moves they add up to zero, so the piece wanders around its start
        // instead of drifting off.
        const QPointF to = grab + QPointF(m % 2 ? -3 : 3, m % 4 < 2 ? 2 : -2);
        // Cleared just before the move, so the set holds only what this move painted.
        watch_.painted.clear();
        QElapsedTimer timer;
        timer.start();
        sendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        paintNow();
        series.ms.push_back(elapsedMs(timer));
        // Every offset has a nonzero x, so an accepted move always shifts left(). An unchanged
        // left() therefore counts as refused.
        if (view->left() == before || !watch_.painted.count(view))
            fail(QStringLiteral("999 pieces: move %1 was refused or not painted").arg(m));
        // The way the piece went: where it was, where it is, and its outline.
        const QRect way =
            from.united(view->geometry())
                .adjusted(-kOutlineReach, -kOutlineReach, kOutlineReach, kOutlineReach);
        // Only ImageViews count, and the dragged view itself adds to repainted. Other widgets the
        // move painted are ignored.
        for (const QObject* object : watch_.painted) {
            const auto* other = qobject_cast<const ImageView*>(object);
            if (!other) continue;
            ++repainted;
            // Example: a 40 x 40 view moved from (100, 100) to (103, 102) gives a way from x 98 to
            // 144 and y 98 to 143, so a painted view starting at x 150 counts as stray.
            if (!other->geometry().intersects(way)) ++result.strayRepaints;
        }
        ++result.moves;
    }
    // Ends the press begun above, and paintNow lets any repaint from the release finish outside
    // the timed moves.
    sendMouse(view, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    paintNow();
    // Guarded so that a moves_ of 0 leaves the mean at 0 instead of dividing by zero.
    result.viewsRepaintedPerMove =
        result.moves > 0 ? static_cast<double>(repainted) / result.moves : 0;
}

Result Board::run()
{
    Result result;
    // Each Figure collects one timing per run in its series, and its key ties it to a goal in
    // print.
    Figure cut{QStringLiteral("cut"), QStringLiteral("cut 27 x 37: -> every piece painted"), {}};
    Figure gather{QStringLiteral("gather"), QStringLiteral("gather 999 loose pieces, painted"), {}};
    Figure move{QStringLiteral("move"), QStringLiteral("one drag move, 999 on the board"), {}};
    Figure zoom{QStringLiteral("zoom"), QStringLiteral("one zoom step (+), painted"), {}};
    Figure save{QStringLiteral("save"), QStringLiteral("save the board (1001 lines)"), {}};
    Figure resume{QStringLiteral("resume"), QStringLiteral("resume the board, painted"), {}};

    // One window serves every run. The peak is reset after the window is shown, and
    // peakOfThisBoard records whether that reset worked, that is, whether peakMiB covers only this
    // board.
    newWindow();
    result.peakOfThisBoard = resetPeakResident();
    Controls& c = form_->controls();
    GameState& s = form_->state();
    QElapsedTimer timer;

    for (int run = 0; run < runs_; ++run) {
        err() << "  999 pieces: run " << run + 1 << " of " << runs_ << Qt::endl;
        // Clears what the previous run left on the board before dealing it again.
        if (s.gamePhase > 0) clear();
        services_.messages.clear();

        // Queued before the click, so the open dialog it raises is answered at once with the
        // picture.
        services_.openAnswers.push_back(path_);
        form_->CmdImma_Click();
        paintNow();
        expectNoMessage(QStringLiteral("pick"));
        c.Righe->setText(QString::number(kRows));
        c.Colonne->setText(QString::number(kColumns));
        form_->CmdGriglia_Click();
        paintNow();
        expectNoMessage(QStringLiteral("grid"));
        // Phase 2 is the laid grid and phase 3 the dealt board, as these checks use them.
        if (s.gamePhase != 2) fail(QStringLiteral("999 pieces: grid: the board was not laid"));

        // The paint set is cleared and the timer started right before the cut, so the figure runs
        // from the click until the pieces have painted.
        watch_.painted.clear();
        timer.start();
        form_->CmdPuzzle_Click();
        paintNow();
        cut.series.ms.push_back(elapsedMs(timer));
        // Pictures saved in the background are awaited after the timing stopped, so their work
        // does not spill into the next figure.
        PictureFile::waitForBackgroundSaves();
        expectNoMessage(QStringLiteral("cut"));
        if (s.gamePhase != 3) fail(QStringLiteral("999 pieces: cut: the board was not dealt"));
        requireAllPainted(QStringLiteral("cut"));

        // The drag is measured on the board exactly as cut, before gathering or zooming moves
        // anything.
        dragBackAndForth(move.series, result);

        gather.series.ms.push_back(timedGather());
        zoom.series.ms.push_back(timedZoomStep());

        // A snapped piece is needed before saving is enabled. Its number lets the resume check
        // that the placement came back.
        const int upright = snapUprightPieceHome();
        save.series.ms.push_back(timedSave());
        // The game is taken up from path_ with .tsl appended, through the same queued dialog
        // answer.
        resume.series.ms.push_back(timedResume(path_ + QStringLiteral(".tsl")));
        if (s.gamePhase != 3 || s.pieceCount != kPieces || !s.piecePlaced[upright])
            fail(QStringLiteral("999 pieces: resume: the board did not come back"));
        requireAllPainted(QStringLiteral("resume"));
        // Awaits saves started by the resume before the next run clears the board.
        PictureFile::waitForBackgroundSaves();
    }
    // The peak is read before the window is destroyed.
    result.peakMiB = peakResidentMiB();
    // Destroys the window and delivers the deferred deletes, so its views are freed before the
    // result is returned.
    form_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    result.figures = {cut, gather, move, zoom, save, resume};
    return result;
}

// One line of the goal table: a figure key, a limit, and whether that limit is in multiples of D
// or in milliseconds.
struct Goal {
    QString what;
    QString key;
    bool ratio; // to D, or else milliseconds
    double goal;
};

} // namespace

// Runs the board, then stamps it with the picture name and D. D plays no part during play, only in
// print and toJson.
Result measure(const QString& path, const QString& name, double decodeFloorMs, int runs, int moves)
{
    Board board(path, runs, moves);
    Result result = board.run();
    result.picture = name;
    result.d = decodeFloorMs;
    return result;
}

void print(QTextStream& out, const Result& r)
{
    out << "\n"
        << r.picture << " cut " << kRows << " x " << kColumns << " (" << kPieces
        << " pieces), D = " << QString::number(r.d, 'f', 1) << " ms\n";
    printFigures(out, r.figures, r.d);
    out << QStringLiteral("  %1 %2\n")
               .arg(QStringLiteral("views repainted per drag move (mean)"), -42)
               .arg(r.viewsRepaintedPerMove, 10, 'f', 1);
    out << QStringLiteral("  %1 %2\n")
               .arg(QStringLiteral("peak resident memory"), -42)
               .arg(peakText(r.peakMiB, r.peakOfThisBoard));

    const Goal goals[] = {
        {QStringLiteral("cut 999 until painted"), QStringLiteral("cut"), true, 1.5},
        {QStringLiteral("gather 999"), QStringLiteral("gather"), false, 250},
        {QStringLiteral("one drag move"), QStringLiteral("move"), false, 0.5},
        {QStringLiteral("one zoom step"), QStringLiteral("zoom"), false, 250},
        {QStringLiteral("resume"), QStringLiteral("resume"), true, 3},
    };
    auto verdict = [](bool met) { return met ? QStringLiteral("met") : QStringLiteral("NOT met"); };
    out << "Goals for " << kPieces << " pieces on " << r.picture << ":\n";
    for (const Goal& g : goals) {
        const Figure* f = nullptr;
        for (const Figure& candidate : r.figures)
            if (candidate.key == g.key) f = &candidate;
        // A goal is skipped when its figure is missing, or when it is a ratio and D is not
        // positive, which would divide by zero.
        if (!f || (g.ratio && r.d <= 0)) continue;
        // Example: with D = 40 ms and a median cut of 54 ms the value is 1.35 D, within the 1.5 D
        // goal.
        const double v = g.ratio ? f->series.median() / r.d : f->series.median();
        const QString unit = g.ratio ? QStringLiteral("D") : QStringLiteral("ms");
        // %3 appears twice, so the unit follows both the goal and the measured value.
        out << QStringLiteral("  %1 <= %2 %3: %4 %3  %5\n")
                   .arg(g.what, -30)
                   .arg(g.goal)
                   .arg(unit)
                   .arg(v, 0, 'f', g.ratio ? 2 : 3)
                   .arg(verdict(v <= g.goal));
    }
    // A peakMiB below 0 means the system gave no peak, and it is shown as n/a instead of a
    // verdict.
    if (r.peakMiB >= 0)
        out << QStringLiteral("  %1 <= 320 MiB: %2 MiB  %3\n")
                   .arg(QStringLiteral("peak memory"), -30)
                   .arg(r.peakMiB, 0, 'f', 0)
                   .arg(verdict(r.peakMiB <= 320));
    else
        out << QStringLiteral("  %1 <= 320 MiB: n/a\n").arg(QStringLiteral("peak memory"), -30);
    // Stray repaints must be zero over all moves of all runs for this goal to be met.
    out << QStringLiteral("  %1 = 0: %2 of %3 moves  %4\n")
               .arg(QStringLiteral("views off a drag's way repainted"), -30)
               .arg(r.strayRepaints)
               .arg(r.moves)
               .arg(verdict(r.strayRepaints == 0));
}

QJsonObject toJson(const Result& r)
{
    QJsonObject o;
    o[QStringLiteral("picture")] = r.picture;
    o[QStringLiteral("rows")] = kRows;
    o[QStringLiteral("columns")] = kColumns;
    o[QStringLiteral("d_ms")] = r.d;
    o[QStringLiteral("figures")] = figuresToJson(r.figures, r.d);
    // A missing peak becomes JSON null instead of -1.
    o[QStringLiteral("peak_mib")] = r.peakMiB < 0 ? QJsonValue() : QJsonValue(r.peakMiB);
    o[QStringLiteral("peak_of_this_board")] = r.peakOfThisBoard;
    o[QStringLiteral("stray_repaints")] = r.strayRepaints;
    o[QStringLiteral("moves")] = r.moves;
    o[QStringLiteral("views_repainted_per_move")] = r.viewsRepaintedPerMove;
    return o;
}

} // namespace BigBoard
