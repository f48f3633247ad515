#include "Session.h"

#include "Plan.h"

#include "board/BoardRoutines.h"
#include "platform/PictureFile.h"
#include "rules/Magnification.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace {
// The outline's lines reach this far past the dragged piece's edges (pixels).
constexpr int kOutlineReach = 2;
// Longer than any decode takes: a picture not in by then never comes.
constexpr qint64 kLongestPickMs = 60000;
} // namespace

Session::Session(int rows, int columns, int runs, int moves)
    : rows_(rows), columns_(columns), runs_(runs), moves_(moves)
{
}

RunResult Session::play(const QString& path)
{
    picture_ = QFileInfo(path).fileName();
    result_ = RunResult();
    result_.picture = picture_;
    result_.rows = rows_;
    result_.columns = columns_;
    for (const Plan::PlannedFigure& planned : Plan::boardFigures(rows_, columns_))
        result_.figures.push_back({planned.key, planned.label, {}});
    repainted_ = 0;

    newWindow();
    result_.peakOfThisRun = resetPeakResident();
    for (int run = 0; run < runs_; ++run) {
        err() << "  " << picture_ << ", " << result_.pieces() << " pieces: run " << run + 1
              << " of " << runs_ << Qt::endl;
        playOnce(path);
    }
    result_.peakMiB = peakResidentMiB();
    closeWindow();
    result_.viewsRepaintedPerMove =
        result_.moves > 0 ? static_cast<double>(repainted_) / result_.moves : 0;
    return result_;
}

void Session::playOnce(const QString& path)
{
    if (form_->state().gamePhase > 0) clear();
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
    record(QStringLiteral("zoom"), timedZoomStep());
    saveAndResume(path);
    PictureFile::waitForBackgroundSaves();
}

void Session::pick(const QString& path)
{
    const GameState& s = form_->state();
    // The dialog answers at once, so this is the game's own work.
    services_.openAnswers.push_back(path);
    QElapsedTimer timer;
    timer.start();
    timedUntilPainted(QStringLiteral("pick_first"), [&] { form_->CmdImma_Click(); });
    expectNoMessage(QStringLiteral("pick"));
    if (s.gamePhase != 1 || !watch_.painted.count(form_->controls().ImaOrig))
        failHere(QStringLiteral("pick: the picture was not taken and painted"));
    // The whole picture comes on its own while the window goes on: the
    // window's events run until it is taken up and painted.
    if (!s.picture.isWhole()) {
        watch_.painted.clear();
        while (!s.picture.isWhole()) {
            if (timer.elapsed() > kLongestPickMs)
                failHere(QStringLiteral("pick: the whole picture never came"));
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        paintNow();
        if (!watch_.painted.count(form_->controls().ImaOrig))
            failHere(QStringLiteral("pick: the whole picture was not painted"));
    }
    record(QStringLiteral("pick_ready"), elapsedMs(timer));
    decoded_ = s.picture.pixels().size();
    file_ = s.picture.fileSize();
}

void Session::layGrid()
{
    Controls& c = form_->controls();
    c.Righe->setText(QString::number(rows_));
    c.Colonne->setText(QString::number(columns_));
    form_->CmdGriglia_Click();
    paintNow();
    expectNoMessage(QStringLiteral("grid"));
    if (form_->state().gamePhase != 2) failHere(QStringLiteral("grid: the board was not laid"));
}

void Session::cut()
{
    // Timed twice: until painted, and until the bitmaps are written too.
    watch_.painted.clear();
    QElapsedTimer timer;
    timer.start();
    form_->CmdPuzzle_Click();
    paintNow();
    record(QStringLiteral("cut"), elapsedMs(timer));
    PictureFile::waitForBackgroundSaves();
    record(QStringLiteral("cut_files"), elapsedMs(timer));
    expectNoMessage(QStringLiteral("cut"));
    if (form_->state().gamePhase != 3) failHere(QStringLiteral("cut: the board was not dealt"));
    requireAllPainted(QStringLiteral("cut"));
}

int Session::turnedPieceNearTheMiddle() const
{
    // One in the middle of the grid has neighbours on every side that a move
    // must not repaint.
    const GameState& s = form_->state();
    const QPointF middle(s.gridLeft + columns_ * s.cellWidth / 2,
                         s.gridTop + rows_ * s.cellHeight / 2);
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < s.pieceCount; ++i) {
        if (s.pieceOrientation[i] == 0) continue;
        const ImageView* v = form_->controls().ImA->at(i);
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
    ImageView* view = form_->controls().ImA->at(dragged);
    const QPointF grab(view->QWidget::width() / 2.0, view->QWidget::height() / 2.0);
    sendMouse(view, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    paintNow();
    for (int m = 0; m < moves_; ++m) {
        const QRect from = view->geometry();
        const double before = view->left();
        const QPointF to = grab + QPointF(m % 2 ? -3 : 3, m % 4 < 2 ? 2 : -2);
        timedUntilPainted(
            key, [&] { sendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); });
        if (view->left() == before || !watch_.painted.count(view))
            failHere(QStringLiteral("move %1 was refused or not painted").arg(m));
        // The way the piece went: where it was, where it is, and its outline.
        const QRect way =
            from.united(view->geometry())
                .adjusted(-kOutlineReach, -kOutlineReach, kOutlineReach, kOutlineReach);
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
        const QPoint middle = view->toViewport({s.gridLeft + columns_ * s.cellWidth / 2,
                                                s.gridTop + rows_ * s.cellHeight / 2})
                                  .toPoint();
        const double before = s.magnification;
        timedUntilPainted(QStringLiteral("magnify"),
                          [&] { Board::Magnify(form_->game(), steps, middle); });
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
    const bool sideways = view->verticalScrollBar()->maximum() == 0;
    QScrollBar* bar = sideways ? view->horizontalScrollBar() : view->verticalScrollBar();
    for (int notch = 0; notch < 2 * moves_ / 10 + 2; ++notch) {
        const int before = bar->value();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(),
                          QPoint(0, notch % 2 ? 120 : -120), Qt::NoButton,
                          sideways ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        timedUntilPainted(QStringLiteral("scroll"),
                          [&] { QCoreApplication::sendEvent(viewport, &wheel); });
        if (bar->value() == before || watch_.painted.empty())
            failHere(QStringLiteral("scroll: the board did not move and paint"));
    }
    dragBackAndForth(QStringLiteral("move_4x"));
    while (s.magnification > Magnification::kActualSize)
        step(-1);
}

void Session::gatherByColour()
{
    QAction* byColour = form_->controls().mColore;
    byColour->trigger();
    if (!byColour->isChecked()) failHere(QStringLiteral("gather by colour: not ticked"));
    record(QStringLiteral("gather_colour"), timedGather());
    byColour->trigger();
}

void Session::toggleGhost()
{
    QAction* ghost = form_->controls().mGhost;
    for (int turn = 0; turn < 2; ++turn) {
        timedUntilPainted(QStringLiteral("ghost"), [&] { ghost->trigger(); });

        if (form_->controls().ImaGhost->visible() != ghost->isChecked() || watch_.painted.empty())
            failHere(QStringLiteral("ghost: not shown or hidden as ticked"));
    }
}

void Session::wheelTurns()
{
    const int turned = turnedPieceNearTheMiddle();
    if (turned < 0) failHere(QStringLiteral("wheel: no turned piece"));
    ImageView* view = form_->controls().ImA->at(turned);
    const QPointF grab(view->QWidget::width() / 2.0, view->QWidget::height() / 2.0);
    sendMouse(view, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    paintNow();
    const GameState& s = form_->state();
    for (int notch = 0; notch < 2 * std::max(1, moves_ / 10); ++notch) {
        const int before = s.pieceOrientation[turned];
        const QPoint at = view->rect().center();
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
    const int upright = snapUprightPieceHome();
    record(QStringLiteral("save"), timedSave());
    record(QStringLiteral("resume"), timedResume(path + QStringLiteral(".tsl")));
    if (s.gamePhase != 3 || s.pieceCount != rows_ * columns_ || !s.piecePlaced[upright])
        failHere(QStringLiteral("resume: the board did not come back"));
    requireAllPainted(QStringLiteral("resume"));
}

void Session::requireAllPainted(const QString& when) const
{
    const int pieces = rows_ * columns_;
    for (int i = 0; i < pieces; ++i)
        if (!watch_.painted.count(form_->controls().ImA->at(i)))
            failHere(QStringLiteral("%1: piece %2 was not painted").arg(when).arg(i));
}

void Session::record(const QString& key, double ms)
{
    for (Figure& f : result_.figures)
        if (f.key == key) {
            f.series.ms.push_back(ms);
            return;
        }
    failHere(QStringLiteral("no figure \"%1\" in the plan").arg(key));
}

void Session::failHere(const QString& why) const
{
    fail(QStringLiteral("%1, %2 pieces: %3").arg(picture_).arg(rows_ * columns_).arg(why));
}
