/*
 * Drives the game's main window through one board the way a player would, timing each step and
 * checking it was really done. play() opens a window, sets up one empty timing series per planned
 * figure, and calls playOnce() once per run. playOnce() runs the steps in a fixed order: the
 * picture must be picked before the grid is laid, and the board cut before anything is dragged,
 * because each step checks the game's phase. Most timed steps go through timedUntilPainted(),
 * which clears watch_.painted before the step, so each check sees only what that step repainted.
 * Any failed check ends the benchmark through failHere(), naming the picture and the piece count.
 */
#include "Session.h"

#include "Plan.h"

#include "board/BoardRoutines.h"
#include "platform/BackgroundWriter.h"
#include "platform/PictureFile.h"
#include "platform/Twips.h"
#include "rules/GameRecord.h"
#include "rules/Magnification.h"
#include "savegame/InProgress.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// The outline's lines reach this far past the dragged piece's edges (pixels).
constexpr int kOutlineReach = 2;
// Longer than any decode takes: a picture not in by then never comes.
constexpr qint64 kLongestPickMs = 60000;
} // namespace

// Rows and columns fix the board for every run; moves_ sets the drag count, and the other loops
// scale their step counts from it.
Session::Session(int rows, int columns, int runs, int moves)
    : rows_(rows), columns_(columns), runs_(runs), moves_(moves)
{
}

RunResult Session::play(const QString& path)
{
    // Only the file's name is kept; it labels progress lines and failures.
    picture_ = QFileInfo(path).fileName();
    result_ = RunResult();
    result_.picture = picture_;
    result_.rows = rows_;
    result_.columns = columns_;
    // Each figure starts with an empty series, and record() appends to the one whose key matches,
    // so a timed step needs its key in the plan.
    for (const Plan::PlannedFigure& planned : Plan::boardFigures(rows_, columns_))
        result_.figures.push_back({planned.key, planned.label, {}});
    // repainted_ counts across all runs and is divided by all moves at the end.
    repainted_ = 0;

    newWindow();
    // Taken once the window exists; the peak is read again below, before the window closes.
    result_.peakOfThisRun = resetPeakResident();
    for (int run = 0; run < runs_; ++run) {
        err() << "  " << picture_ << ", " << result_.pieces() << " pieces: run " << run + 1
              << " of " << runs_ << Qt::endl;
        playOnce(path);
    }
    result_.peakMiB = peakResidentMiB();
    closeWindow();
    // Moves are counted in both drag passes of every run. With 7 runs and 200 moves, that is 7 × 2
    // × 200 = 2800 moves; 5600 repainted views would give 2.0.
    result_.viewsRepaintedPerMove =
        result_.moves > 0 ? static_cast<double>(repainted_) / result_.moves : 0;
    return result_;
}

void Session::playOnce(const QString& path)
{
    // A later run finds the board left in play by the one before and clears it; the first run is
    // still at Start.
    if (form_->state().phase > Phase::Start) clear();
    // Emptied so that expectNoMessage() sees only what this run raised.
    services_.messages.clear();
    pick(path);
    layGrid();
    cut();
    dragBackAndForth(QStringLiteral("move"));
    magnifyScrollAndDrag();
    record(QStringLiteral("gather"), timedGather());
    gatherByColour();
    toggleGhost();
    wheelTurns();
    selectAndCarry();
    focusAndCarryByKeys();
    // Memory is measured only while undoMemoryMiB is still negative; historyMiB() gives -1 when
    // the heap cannot be read, so the measurement is tried again on the next run.
    takeBackAndKeep(result_.undoMemoryMiB < 0);
    record(QStringLiteral("zoom"), timedZoomStep());
    saveAndResume(path);
    // Any files this run still writes in the background finish here, before the next run starts
    // timing.
    PictureFile::waitForBackgroundSaves();
}

void Session::pick(const QString& path)
{
    const GameState& s = form_->state();
    // The dialog answers at once, so this is the game's own work.
    services_.openAnswers.push_back(path);
    QElapsedTimer timer;
    timer.start();
    // This stops at the first paint, which may come before the whole picture is in.
    timedUntilPainted(QStringLiteral("pick_first"), [&] { form_->run(Command::PickImage); });
    expectNoMessage(QStringLiteral("pick"));
    // The phase must have reached PictureLoaded, and the reference picture must be among the views
    // just painted.
    if (s.phase != Phase::PictureLoaded ||
        !watch_.painted.count(form_->controls().referencePicture))
        failHere(QStringLiteral("pick: the picture was not taken and painted"));
    // The whole picture comes on its own while the window goes on: the
    // window's events run until it is taken up and painted.
    if (!s.picture.isWhole()) {
        // Cleared so that the check below counts only a paint made after the whole picture
        // arrived.
        watch_.painted.clear();
        while (!s.picture.isWhole()) {
            if (timer.elapsed() > kLongestPickMs)
                failHere(QStringLiteral("pick: the whole picture never came"));
            // Waits at most 50 ms for an event, so both the picture and the timeout are checked
            // again at least that often.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        paintNow();
        if (!watch_.painted.count(form_->controls().referencePicture))
            failHere(QStringLiteral("pick: the whole picture was not painted"));
    }
    // The timer started before pick_first, so this figure includes it.
    record(QStringLiteral("pick_ready"), elapsedMs(timer));
    // Kept for the caller, which reads from these sizes the scale the game decoded at.
    decoded_ = s.picture.pixels().size();
    file_ = s.picture.fileSize();
}

void Session::layGrid()
{
    Controls& c = form_->controls();
    // The boxes are filled as typed, and PickGrid reads them.
    c.rowsBox->setText(QString::number(rows_));
    c.columnsBox->setText(QString::number(columns_));
    form_->run(Command::PickGrid);
    paintNow();
    expectNoMessage(QStringLiteral("grid"));
    if (form_->state().phase != Phase::GridDrawn)
        failHere(QStringLiteral("grid: the board was not laid"));
}

void Session::cut()
{
    // Timed twice: until painted, and until the bitmaps are written too.
    watch_.painted.clear();
    QElapsedTimer timer;
    timer.start();
    form_->run(Command::MakePuzzle);
    paintNow();
    // This figure stops at the paint; the next one also waits for the piece bitmaps to be written.
    record(QStringLiteral("cut"), elapsedMs(timer));
    PictureFile::waitForBackgroundSaves();
    record(QStringLiteral("cut_files"), elapsedMs(timer));
    expectNoMessage(QStringLiteral("cut"));
    if (form_->state().phase != Phase::Playing)
        failHere(QStringLiteral("cut: the board was not dealt"));
    // Every piece must have painted since the clear above, that is, during the cut.
    requireAllPainted(QStringLiteral("cut"));
}

int Session::turnedPieceNearTheMiddle() const
{
    // One in the middle of the grid has neighbours on every side that a move
    // must not repaint.
    const GameState& s = form_->state();
    // The middle of the laid grid, set against each view's centre below.
    const QPointF middle(s.gridLeft + columns_ * s.cellWidth / 2,
                         s.gridTop + rows_ * s.cellHeight / 2);
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < s.pieceCount; ++i) {
        // Orientation 0 is upright and is skipped, so only turned pieces are candidates. The
        // strict < keeps the lowest index on a tie, and -1 means no piece is turned.
        if (s.pieceOrientation[i] == 0) continue;
        const ImageView* v = form_->controls().pieceViews->at(i);
        const double d = std::hypot(v->left() + v->width() / 2 - middle.x(),
                                    v->top() + v->height() / 2 - middle.y());
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void Session::dragBackAndForth(const QString& key)
{
    const int dragged = turnedPieceNearTheMiddle();
    if (dragged < 0) failHere(QStringLiteral("move: no turned piece to drag"));
    ImageView* view = form_->controls().pieceViews->at(dragged);
    // The grab point is the widget's centre in its own pixels, which is what the mouse events
    // take; the size is named through QWidget.
    const QPointF grab(view->QWidget::width() / 2.0, view->QWidget::height() / 2.0);
    sendMouse(view, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    paintNow();
    for (int m = 0; m < moves_; ++m) {
        const QRect from = view->geometry();
        const double before = view->left();
        // The offset runs (+3,+2), (−3,+2), (+3,−2), (−3,−2) for m = 0 to 3, then repeats.
        // Positions are relative to the moving view, so the piece sways back and forth rather than
        // drifting off.
        const QPointF to = grab + QPointF(m % 2 ? -3 : 3, m % 4 < 2 ? 2 : -2);
        timedUntilPainted(
            key, [&] { sendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); });
        // A move counts only if the piece's left edge changed and its own view repainted.
        if (view->left() == before || !watch_.painted.count(view))
            failHere(QStringLiteral("move %1 was refused or not painted").arg(m));
        // The way the piece went: where it was, where it is, and its outline.
        const QRect way =
            from.united(view->geometry())
                .adjusted(-kOutlineReach, -kOutlineReach, kOutlineReach, kOutlineReach);
        // Only piece views are counted; any piece view painted outside the dragged piece's path is
        // a stray repaint.
        for (const QObject* object : watch_.painted) {
            const auto* other = qobject_cast<const ImageView*>(object);
            if (!other) continue;
            ++repainted_;
            if (!other->geometry().intersects(way)) ++result_.strayRepaints;
        }
        ++result_.moves;
    }
    sendMouse(view, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    paintNow();
}

void Session::magnifyScrollAndDrag()
{
    Controls& c = form_->controls();
    const GameState& s = form_->state();
    BoardView* view = c.boardView;
    auto step = [&](int steps) {
        // Worked out again on every step, because where the grid's middle falls in the viewport
        // changes with the magnification.
        const QPoint middle = view->toViewport({s.gridLeft + columns_ * s.cellWidth / 2,
                                                s.gridTop + rows_ * s.cellHeight / 2})
                                  .toPoint();
        const double before = s.magnification;
        timedUntilPainted(QStringLiteral("magnify"),
                          [&] { Board::magnifyAbout(form_->game(), steps, middle); });
        // A step that leaves the magnification unchanged fails, so the loops below cannot spin
        // forever.
        if (s.magnification == before || watch_.painted.empty())
            failHere(QStringLiteral("magnify: the board was not magnified and painted"));
    };
    while (s.magnification < Magnification::kLargest)
        step(1);

    // A wheel notch down and one up, over the middle of the window; sideways
    // (with Shift) where the board is no taller than the window, as a
    // panorama's is.
    QWidget* viewport = view->viewport();
    const QPoint at = viewport->rect().center();
    // A vertical range of 0 means the board does not scroll up and down, so the wheel is turned
    // with Shift to scroll sideways.
    const bool sideways = view->verticalScrollBar()->maximum() == 0;
    QScrollBar* bar = sideways ? view->horizontalScrollBar() : view->verticalScrollBar();
    // 200 moves give 2 × 200 / 10 + 2 = 42 notches; 50 moves give 12. Even notches go down and odd
    // ones go up.
    for (int notch = 0; notch < 2 * moves_ / 10 + 2; ++notch) {
        const int before = bar->value();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(),
                          QPoint(0, notch % 2 ? 120 : -120), Qt::NoButton,
                          sideways ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        timedUntilPainted(QStringLiteral("scroll"),
                          [&] { QCoreApplication::sendEvent(viewport, &wheel); });
        // Each notch must move the bar and paint something.
        if (bar->value() == before || watch_.painted.empty())
            failHere(QStringLiteral("scroll: the board did not move and paint"));
    }
    // The same drag, under its own key, at the largest magnification.
    dragBackAndForth(QStringLiteral("move_4x"));
    while (s.magnification > Magnification::kActualSize)
        step(-1);
}

void Session::gatherByColour()
{
    QAction* byColour = form_->controls().gatherByColourItem;
    // Each trigger toggles the tick; the second one below unticks it, so later gatherings run
    // without it.
    byColour->trigger();
    if (!byColour->isChecked()) failHere(QStringLiteral("gather by colour: not ticked"));
    record(QStringLiteral("gather_colour"), timedGather());
    byColour->trigger();
}

void Session::toggleGhost()
{
    QAction* ghost = form_->controls().ghostItem;
    for (int turn = 0; turn < 2; ++turn) {
        timedUntilPainted(QStringLiteral("ghost"), [&] { ghost->trigger(); });

        // Compared with the tick rather than a fixed state, so this check holds on both turns.
        if (form_->controls().ghostPicture->visible() != ghost->isChecked() ||
            watch_.painted.empty())
            failHere(QStringLiteral("ghost: not shown or hidden as ticked"));
    }
}

void Session::wheelTurns()
{
    const int turned = turnedPieceNearTheMiddle();
    if (turned < 0) failHere(QStringLiteral("wheel: no turned piece"));
    ImageView* view = form_->controls().pieceViews->at(turned);
    const QPointF grab(view->QWidget::width() / 2.0, view->QWidget::height() / 2.0);
    sendMouse(view, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    paintNow();
    const GameState& s = form_->state();
    // 200 moves give 2 × 20 = 40 notches; the count is always even, and the direction alternates,
    // so the piece ends in the orientation it started in.
    for (int notch = 0; notch < 2 * std::max(1, moves_ / 10); ++notch) {
        const int before = s.pieceOrientation[turned];
        const QPoint at = view->rect().center();
        // The left button stays held while the wheel turns, matching the press that holds the
        // piece.
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, notch % 2 ? -120 : 120),
                          Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        timedUntilPainted(QStringLiteral("wheel_turn"),
                          [&] { QCoreApplication::sendEvent(view, &wheel); });
        if (s.pieceOrientation[turned] == before || !watch_.painted.count(view))
            failHere(QStringLiteral("wheel: the piece did not turn and paint"));
    }
    sendMouse(view, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    paintNow();
}

void Session::saveAndResume(const QString& path)
{
    const GameState& s = form_->state();
    // This piece must be placed again once the game is resumed.
    const int upright = snapUprightPieceHome();
    record(QStringLiteral("save"), timedSave());
    // The saved game sits beside the picture, under the picture's path with .tsl added.
    record(QStringLiteral("resume"), timedResume(path + QStringLiteral(".tsl")));
    if (s.phase != Phase::Playing || s.pieceCount != rows_ * columns_ || !s.piecePlaced[upright])
        failHere(QStringLiteral("resume: the board did not come back"));
    requireAllPainted(QStringLiteral("resume"));
    // The next run picks the picture anew, not the game saved beside it.
    QFile::remove(path + QStringLiteral(".tsl"));
}

void Session::selectAndCarry()
{
    GameState& s = form_->state();
    Controls& c = form_->controls();
    // Gathered first, so the loose pieces lie together where the rectangle can take them.
    form_->run(Command::GatherPieces);
    paintNow();
    // The first loose pieces in reading order, up to 300, and the rectangle
    // around them; a point left of and above it is the background.
    std::vector<int> loose;
    for (int i = 0; i < s.pieceCount; ++i)
        if (!s.isPlaced(i)) loose.push_back(i);
    // Sorted by top, then by left: reading order.
    std::sort(loose.begin(), loose.end(), [&](int a, int b) {
        const QPointF pa = s.piecePosition[a], pb = s.piecePosition[b];
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    loose.resize(std::min<size_t>(loose.size(), 300));
    QRectF around;
    // A null QRectF joined with a rectangle gives that rectangle, so the first piece starts the
    // bound.
    for (int i : loose)
        around |= QRectF(s.piecePosition[i],
                         QSizeF(c.pieceViews->at(i)->width(), c.pieceViews->at(i)->height()));
    QWidget* board = c.board;
    auto boardMouse = [&](QEvent::Type type, QPointF twips, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        // Piece positions are in twips and the board's events in pixels. At the 15 twips per pixel
        // the benchmark sets, 600 twips is 40 pixels.
        const QPointF at(Twips::toPixels(twips.x()), Twips::toPixels(twips.y()));
        QMouseEvent event(type, at, board->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(board, &event);
    };
    // 40 twips up and to the left of the pieces, which is under 3 pixels at 15 twips to the pixel.
    const QPointF from = around.topLeft() - QPointF(40, 40);
    // Anything under that point would take the press itself instead of starting a rectangle.
    if (board->childAt(
            QPoint(qRound(Twips::toPixels(from.x())), qRound(Twips::toPixels(from.y())))))
        failHere(QStringLiteral("select: no background to start the rectangle on"));
    boardMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // 200 moves give 40 steps, 50 moves give 10, and there are never fewer than 2.
    const int steps = std::max(2, moves_ / 5);
    for (int step = 1; step <= steps; ++step) {
        // The corner goes in even fractions of the way; the last step lands exactly on the bottom
        // right.
        const QPointF to = from + (around.bottomRight() - from) * step / steps;
        timedUntilPainted(QStringLiteral("select"),
                          [&] { boardMouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); });
    }
    boardMouse(QEvent::MouseButtonRelease, around.bottomRight(), Qt::LeftButton, Qt::NoButton);
    paintNow();
    // More pieces than were counted may fall inside the rectangle; fewer is a failure.
    if (s.selection.size() < loose.size())
        failHere(QStringLiteral("select: %1 of %2 pieces selected")
                     .arg(s.selection.size())
                     .arg(loose.size()));
    carrySelection(QStringLiteral("group_move"));
    // The magnification is centred on the first selected piece, so the carry stays in view.
    const QPointF middle = s.piecePosition[s.selection.front()];
    Board::magnifyTo(form_->game(), Magnification::kLargest);
    c.boardView->setMagnification(Magnification::kLargest,
                                  c.boardView->toViewport(middle).toPoint());
    paintNow();
    carrySelection(QStringLiteral("group_move_4x"));
    Board::actualSize(form_->game());
    // The gathering also clears the selection, as the comment says, so later steps start with
    // none.
    form_->run(Command::GatherPieces); // lets the selection go
    paintNow();
}

void Session::carrySelection(const QString& key)
{
    GameState& s = form_->state();
    // The first selected piece is grabbed; the last one is watched to see that it follows.
    const int carried = s.selection.front();
    ImageView* view = form_->controls().pieceViews->at(carried);
    const QPointF grab(view->QWidget::width() / 2.0, view->QWidget::height() / 2.0);
    sendMouse(view, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    paintNow();
    const QPointF other = s.piecePosition[s.selection.back()];
    for (int m = 0; m < std::max(2, moves_ / 5); ++m) {
        const double before = view->left();
        const QPointF to = grab + QPointF(m % 2 ? -3 : 3, m % 4 < 2 ? 2 : -2);
        timedUntilPainted(
            key, [&] { sendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); });
        if (view->left() == before) failHere(key + QStringLiteral(": the move was refused"));
        // Checked only after the first move, and only when there is another piece to follow.
        if (m == 0 && s.selection.size() > 1 && s.piecePosition[s.selection.back()] == other)
            failHere(key + QStringLiteral(": the selection was not carried along"));
    }
    sendMouse(view, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    paintNow();
}

void Session::pressKey(int key)
{
    // Without a focused widget, the keys go to the form itself.
    QWidget* focused = form_->focusWidget() ? form_->focusWidget() : form_.get();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &release);
}

void Session::focusAndCarryByKeys()
{
    GameState& s = form_->state();
    form_->run(Command::GatherPieces);
    paintNow();
    // Home is expected to give the keys' focus to some piece, which is checked next.
    pressKey(Qt::Key_Home);
    paintNow();
    if (!s.hasPiece(s.focusedPiece)) failHere(QStringLiteral("focus_move: no piece has the focus"));
    const int steps = std::max(2, moves_ / 5);
    for (int step = 0; step < steps; ++step) {
        const int was = s.focusedPiece;
        // Along the rows and back: every press finds a piece that way.
        timedUntilPainted(QStringLiteral("focus_move"),
                          [&] { pressKey(step % 2 ? Qt::Key_Left : Qt::Key_Right); });
        if (s.focusedPiece == was) failHere(QStringLiteral("focus_move: the focus did not move"));
    }
    pressKey(Qt::Key_Space);
    paintNow();
    // Space must switch the game into carrying by keys, or the arrows below would only move the
    // focus.
    if (!s.carriedByKeys) failHere(QStringLiteral("key_carry: the piece was not picked up"));
    const int carried = s.focusedPiece;
    for (int step = 0; step < steps; ++step) {
        // Position before the press, compared afterwards to prove the arrow moved the carried
        // piece itself.
        const QPointF was = s.piecePosition[size_t(carried)];
        timedUntilPainted(QStringLiteral("key_carry"),
                          [&] { pressKey(step % 2 ? Qt::Key_Left : Qt::Key_Right); });
        if (s.piecePosition[size_t(carried)] == was)
            failHere(QStringLiteral("key_carry: the piece did not move"));
    }
    // Escape ends the carry, so later steps start with no piece held.
    pressKey(Qt::Key_Escape);
    paintNow();
}

void Session::takeBackAndKeep(bool measureMemory)
{
    GameState& s = form_->state();
    form_->run(Command::GatherPieces);
    paintNow();
    // A copy, so that it can be compared after undo and redo.
    const std::vector<QPointF> gathered = s.piecePosition;
    timedUntilPainted(QStringLiteral("undo"), [&] { form_->run(Command::Undo); });
    // The undo must change some position and paint.
    if (s.piecePosition == gathered || watch_.painted.empty())
        failHere(QStringLiteral("undo: the gathering was not taken back and painted"));
    // The redo is timed under the same "undo" key.
    timedUntilPainted(QStringLiteral("undo"), [&] { form_->run(Command::Redo); });
    // Steps keep places to a thousandth of a twip.
    for (size_t i = 0; i < gathered.size(); ++i)
        if (std::abs(s.piecePosition[i].x() - gathered[i].x()) > 0.01 ||
            std::abs(s.piecePosition[i].y() - gathered[i].y()) > 0.01)
            failHere(QStringLiteral("redo: the gathering did not come back"));

    const QString kept = SaveGame::gameInProgressPath(services_);
    // Removed first, so the file read back below can only have come from this keep.
    QFile::remove(kept);
    QElapsedTimer timer;
    timer.start();
    SaveGame::keepGameInProgress(form_->game());
    record(QStringLiteral("autosave"), elapsedMs(timer));
    // The keep may be written in the background; reading before it finishes would see a partial
    // file.
    BackgroundWriter::wait();
    QFile file(kept);
    if (!file.open(QIODevice::ReadOnly) || !GameRecordFile::parse(file.readAll(), kMaxPieces).ok())
        failHere(QStringLiteral("autosave: the game in progress was not kept whole"));

    if (measureMemory) result_.undoMemoryMiB = historyMiB();
}

// A player's steps: pieces carried a little way, and now and then a
// gathering of every loose piece, the largest step there is.
double Session::historyMiB()
{
    GameState& s = form_->state();
    // Cleared first, so only the steps made here are measured; -1 is returned if the heap cannot
    // be read.
    s.history.clear();
    if (heapMiB() < 0) return -1;
    constexpr int kSteps = 1000, kGatheringEvery = 50;
    int carried = 0;
    for (int step = 0; step < kSteps; ++step) {
        // Steps 49, 99, and so on gather: 20 gatherings and 980 carries in 1,000 steps.
        if (step % kGatheringEvery == kGatheringEvery - 1) {
            form_->run(Command::GatherPieces);
            continue;
        }
        // Placed pieces are skipped, and the index wraps with % pieceCount, so carrying goes round
        // the loose pieces in turn.
        while (s.isPlaced(carried % s.pieceCount))
            ++carried;
        ImageView* view = form_->controls().pieceViews->at(carried % s.pieceCount);
        const QPointF grab(view->QWidget::width() / 2.0, view->QWidget::height() / 2.0);
        sendMouse(view, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        // A press, one small move and a release make one step to take back. Nothing is painted
        // between steps; there is one paint after the loop.
        sendMouse(view, QEvent::MouseMove, grab + QPointF(step % 2 ? 4 : -4, 3), Qt::NoButton,
                  Qt::LeftButton);
        sendMouse(view, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
        ++carried;
    }
    paintNow();
    if (!s.history.canUndo()) failHere(QStringLiteral("undo: no step was kept"));
    // What letting them go frees is what they held.
    const double withSteps = heapMiB();
    s.history.clear();
    return withSteps - heapMiB();
}

void Session::requireAllPainted(const QString& when) const
{
    // Checks views 0 to rows × columns − 1 against what has painted since the caller last cleared
    // the set.
    const int pieces = rows_ * columns_;
    for (int i = 0; i < pieces; ++i)
        if (!watch_.painted.count(form_->controls().pieceViews->at(i)))
            failHere(QStringLiteral("%1: piece %2 was not painted").arg(when).arg(i));
}

void Session::record(const QString& key, double ms)
{
    // A linear search over the planned figures; the first matching key takes the timing.
    for (Figure& f : result_.figures)
        if (f.key == key) {
            f.series.ms.push_back(ms);
            return;
        }
    failHere(QStringLiteral("no figure \"%1\" in the plan").arg(key));
}

void Session::failHere(const QString& why) const
{
    // Every failure carries the picture's name and the piece count, so a message can be traced to
    // its board.
    fail(QStringLiteral("%1, %2 pieces: %3").arg(picture_).arg(rows_ * columns_).arg(why));
}
