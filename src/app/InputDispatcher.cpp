#include "app/InputDispatcher.h"

#include "app/MainWindow.h"
#include "board/BoardRoutines.h"
#include "game/CommandTable.h"
#include "pieces/PieceRoutines.h"
#include "rules/DragRules.h"
#include "rules/GridInput.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

namespace {
// Delete comes with a character of its own, but it is an editing key, not a
// character: the boxes take it as any text box does.
constexpr int kDeleteCharacter = 127;
constexpr int kShift = 1; // in the pointer handlers' shift codes
} // namespace

InputDispatcher::InputDispatcher(MainWindow& window, Game& game) : window_(window), game_(game)
{
    qApp->installEventFilter(this);
}

InputDispatcher::~InputDispatcher()
{
    qApp->removeEventFilter(this);
}

bool InputDispatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::KeyPress: break;
    default: return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: press(widget, *static_cast<QMouseEvent*>(event)); break;
    case QEvent::MouseMove: move(widget, *static_cast<QMouseEvent*>(event)); break;
    case QEvent::MouseButtonRelease: release(widget, *static_cast<QMouseEvent*>(event)); break;
    case QEvent::Wheel: return wheel(widget, *static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress: return key(widget, *static_cast<QKeyEvent*>(event));
    default: break;
    }
    return false;
}

int InputDispatcher::pieceOf(const QWidget* widget) const
{
    const int index = game_.c.pieceViews->indexOf(widget);
    return index == kTemplatePiece ? -1 : index;
}

bool InputDispatcher::isOnBoardBackground(const QWidget* widget, QPointF position) const
{
    // A button or label lets presses it has no use for pass on to the board;
    // only a press on the background itself is the board's.
    return widget == game_.c.board && !game_.c.board->childAt(position.toPoint());
}

void InputDispatcher::press(QWidget* widget, const QMouseEvent& event)
{
    Controls& c = game_.c;
    const int button = MouseCode::button(event.button());
    if (const int piece = pieceOf(widget); piece >= 0) {
        // A new drag turns its piece from a whole notch.
        wheelRemainder_ = 0;
        const QPointF at = static_cast<ImageView*>(widget)->relativeTwips(event.position());
        Pieces::pressPiece(game_, piece, button, MouseCode::shift(event.modifiers()), at.x(),
                           at.y());
        window_.showState();
        return;
    }
    if (isOnBoardBackground(widget, event.position())) {
        switch (Input::backgroundGesture(button, game_.s.phase > Phase::Start)) {
        case Input::BackgroundGesture::ViewMenu: c.viewMenu->popup(QCursor::pos()); break;
        case Input::BackgroundGesture::Pan: c.boardView->startPan(event.globalPosition()); break;
        case Input::BackgroundGesture::Nothing: break;
        }
        return;
    }
    // A disabled box takes no click: during a game it must not take the grid
    // away.
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton &&
        (widget == c.rowsBox || widget == c.columnsBox) &&
        CommandTable::isEnabled(Command::TypeGrid, game_.s)) {
        Board::gridBoxClicked(game_);
        window_.showState();
    }
}

void InputDispatcher::move(QWidget* widget, const QMouseEvent& event)
{
    Controls& c = game_.c;
    if (const int piece = pieceOf(widget); piece >= 0) {
        // Near the window's edge, a carried piece takes the board along.
        if (event.buttons() != Qt::NoButton && game_.s.draggedPiece != kNoPiece)
            c.boardView->carry(widget, event.globalPosition(), event.buttons(), event.modifiers());
        const QPointF at = static_cast<ImageView*>(widget)->relativeTwips(event.position());
        Pieces::dragPiece(game_, piece, at.x(), at.y());
        window_.showState();
        return;
    }
    if (widget == c.board && c.boardView->isPanning()) c.boardView->panTo(event.globalPosition());
}

void InputDispatcher::release(QWidget* widget, const QMouseEvent& event)
{
    Controls& c = game_.c;
    if (const int piece = pieceOf(widget); piece >= 0) {
        c.boardView->stopCarrying();
        Pieces::releasePiece(game_, piece);
        window_.showState();
        return;
    }
    if (widget == c.board && event.button() == Qt::MiddleButton) c.boardView->endPan();
}

bool InputDispatcher::wheel(QWidget* widget, const QWheelEvent& event)
{
    Controls& c = game_.c;
    const bool carrying = MouseCode::buttons(event.buttons()) != 0 && Pieces::isCarrying(game_);
    const int shift = MouseCode::shift(event.modifiers());
    const Input::WheelGesture gesture = Input::wheelGesture(carrying, shift);
    // While a piece is carried the wheel is the drag's wherever the pointer
    // is. Otherwise it goes on through whatever lies under the pointer, none
    // of which takes it, to the board's view, where it is the board's.
    QWidget* viewport = c.boardView->viewport();
    if (gesture != Input::WheelGesture::TurnCarriedPiece && widget != viewport) return false;
    if (gesture == Input::WheelGesture::Scroll) {
        c.boardView->scrollByWheel(event.angleDelta(), shift & kShift);
        return true;
    }
    // A part of a notch turned for one gesture does not count for another.
    if (static_cast<int>(gesture) != wheelGesture_) {
        wheelGesture_ = static_cast<int>(gesture);
        wheelRemainder_ = 0;
    }
    if (gesture == Input::WheelGesture::Magnify) {
        // A notch away from the player magnifies.
        if (const int steps = DragRules::wheelNotches(wheelRemainder_, event.angleDelta().y()))
            Board::magnifyAbout(game_, steps,
                                viewport->mapFromGlobal(event.globalPosition()).toPoint());
        window_.showState();
        return true;
    }
    // The wheel belongs to the drag, also where it cannot turn the piece. The
    // turn follows the wheel itself, also where the system reverses what it
    // reports.
    if (!Arrangements::allowsQuarterTurns(game_.s.arrangement)) return true;
    const int delta = event.inverted() ? -event.angleDelta().y() : event.angleDelta().y();
    if (const int quarters = DragRules::wheelNotches(wheelRemainder_, delta)) {
        Pieces::turnCarriedPiece(game_, quarters);
        window_.showState();
    }
    return true;
}

bool InputDispatcher::key(QWidget* widget, const QKeyEvent& event)
{
    // The window sees every character key first, once, as it reaches the
    // focused control; the key then goes on to that control unchanged.
    QWidget* first = window_.focusWidget() ? window_.focusWidget() : &window_;
    if (widget != first) return false;
    const QString text = event.text();
    if (text.size() != 1) return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const int code = text.at(0).unicode();
    if (code == kDeleteCharacter) return false;
    QPointer<QWidget> target(widget);
    characterKey(code);
    if (!target) return true;
    const Controls& c = game_.c;
    if ((widget == c.rowsBox || widget == c.columnsBox) && !GridInput::boxAccepts(code))
        return true; // the boxes take digits only
    return false;
}

void InputDispatcher::characterKey(int characterCode)
{
    const std::optional<Input::KeyCommand> key = Input::commandForKey(characterCode);
    if (!key) return;
    if (key->onlyWhileEnabled && !CommandTable::isEnabled(key->command, game_.s)) return;
    window_.run(key->command);
}
