#include "app/InputDispatcher.h"

#include "app/MainWindow.h"
#include "board/BoardRoutines.h"
#include "game/CommandTable.h"
#include "pieces/PieceRoutines.h"
#include "platform/Twips.h"
#include "rules/DragRules.h"
#include "rules/GridInput.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointer>
#include <QWheelEvent>

namespace {
// Delete comes with a character of its own, but it is an editing key, not a
// character: the boxes take it as any text box does.
constexpr int kDeleteCharacter = 127;
constexpr int kShift = 1; // in the pointer handlers' shift codes
// A press and release on the background closer than this (pixels) is a click,
// which lets the selection go, not a rectangle.
constexpr int kBandThreshold = 3;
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
    case QEvent::NativeGesture:
    case QEvent::KeyPress: break;
    default: return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return press(widget, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: return move(widget, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: return release(widget, *static_cast<QMouseEvent*>(event));
    case QEvent::Wheel: return wheel(widget, *static_cast<QWheelEvent*>(event));
    case QEvent::NativeGesture: return pinch(widget, *static_cast<QNativeGestureEvent*>(event));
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

Input::PressTarget InputDispatcher::targetOf(const QWidget* widget, QPointF position) const
{
    const Controls& c = game_.c;
    if (pieceOf(widget) >= 0) return Input::PressTarget::Piece;
    // A button or label lets presses it has no use for pass on to the board;
    // only a press on the background itself is the board's. Grid lines let
    // every press through.
    if (widget == c.board && !c.board->childAt(position.toPoint()))
        return Input::PressTarget::Background;
    return Input::PressTarget::Other;
}

bool InputDispatcher::isOnBoard(const QWidget* widget) const
{
    const QWidget* viewport = game_.c.boardView->viewport();
    return widget == viewport || viewport->isAncestorOf(widget);
}

bool InputDispatcher::press(QWidget* widget, const QMouseEvent& event)
{
    Controls& c = game_.c;
    const int button = MouseCode::button(event.button());
    // A pan or a rectangle whose button went up unseen (its release went to
    // another window) is over.
    if (c.boardView->isPanning() && !(event.buttons() & Qt::MiddleButton)) c.boardView->endPan();
    if (band_ && !(event.buttons() & Qt::LeftButton)) finishBand(bandFrom_);
    // A press goes on to whatever else lies under it on the way to the board
    // (a label lets it through): it is read once, where it lands first.
    if (c.boardView->isPanning() || band_) return false;
    if (isOnBoard(widget)) {
        // A piece the keys picked up is put down where it is.
        if (Pieces::isCarriedByKeys(game_)) Pieces::endDrag(game_);
        const Input::PressTarget target = targetOf(widget, event.position());
        switch (Input::pressGesture(target, button, game_.s.phase > Phase::Start)) {
        case Input::PressGesture::Pan: c.boardView->startPan(event.globalPosition()); return false;
        case Input::PressGesture::ViewMenu: c.viewMenu->popup(QCursor::pos()); return false;
        case Input::PressGesture::Select:
            band_ = boardTwips(event.globalPosition());
            bandFrom_ = event.globalPosition();
            return false;
        case Input::PressGesture::Piece: pressPiece(widget, event); return false;
        case Input::PressGesture::Nothing: break;
        }
    }
    // A disabled box takes no click: during a game it must not take the grid
    // away.
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton &&
        (widget == c.rowsBox || widget == c.columnsBox) &&
        CommandTable::isEnabled(Command::TypeGrid, game_.s)) {
        Board::gridBoxClicked(game_);
        window_.showState();
    }
    return false;
}

void InputDispatcher::pressPiece(QWidget* widget, const QMouseEvent& event)
{
    // A new drag turns its piece from a whole notch.
    wheelRemainder_ = 0;
    const QPointF at = static_cast<ImageView*>(widget)->relativeTwips(event.position());
    Pieces::pressPiece(game_, pieceOf(widget), MouseCode::button(event.button()),
                       MouseCode::shift(event.modifiers()), at.x(), at.y());
    window_.showState();
}

QPointF InputDispatcher::boardTwips(QPointF globalPosition) const
{
    const QPointF on = game_.c.board->mapFromGlobal(globalPosition);
    const double m = game_.c.boardView->magnification();
    return QPointF(Twips::fromPixels(on.x(), m), Twips::fromPixels(on.y(), m));
}

bool InputDispatcher::move(QWidget* widget, const QMouseEvent& event)
{
    Controls& c = game_.c;
    if (c.boardView->isPanning()) {
        c.boardView->panTo(event.globalPosition());
        return false;
    }
    if (band_) {
        if (event.buttons() & Qt::LeftButton)
            Pieces::showSelectionBand(
                game_, QRectF(*band_, boardTwips(event.globalPosition())).normalized());
        return false;
    }
    const int piece = pieceOf(widget);
    if (piece < 0) return false;
    const QPointF at = static_cast<ImageView*>(widget)->relativeTwips(event.position());
    Pieces::dragPiece(game_, piece, at.x(), at.y());
    // Near the window's edge, a carried piece takes the board along; a piece
    // no longer carried (it snapped home) takes it no further.
    if (event.buttons() != Qt::NoButton && Pieces::isCarrying(game_))
        c.boardView->carry(widget, event.globalPosition(), event.buttons(), event.modifiers());
    else
        c.boardView->stopCarrying();
    window_.showState();
    return false;
}

bool InputDispatcher::release(QWidget* widget, const QMouseEvent& event)
{
    Controls& c = game_.c;
    if (c.boardView->isPanning()) {
        if (event.button() == Qt::MiddleButton) c.boardView->endPan();
        return false;
    }
    if (band_) {
        if (event.button() == Qt::LeftButton) finishBand(event.globalPosition());
        return false;
    }
    const int piece = pieceOf(widget);
    if (piece < 0) return false;
    c.boardView->stopCarrying();
    Pieces::releasePiece(game_, piece);
    window_.showState();
    return false;
}

void InputDispatcher::finishBand(QPointF globalPosition)
{
    const QPointF moved = globalPosition - bandFrom_;
    // A click on the bare background lets the selection go; a rectangle keeps
    // what it touches.
    if (std::abs(moved.x()) < kBandThreshold && std::abs(moved.y()) < kBandThreshold)
        Pieces::letSelectionGo(game_);
    Pieces::hideSelectionBand(game_);
    band_.reset();
    window_.showState();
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
        c.boardView->scrollByWheel(event.angleDelta(), event.pixelDelta(), shift & kShift);
        return true;
    }
    // A part of a notch turned for one gesture does not count for another.
    if (static_cast<int>(gesture) != wheelGesture_) {
        wheelGesture_ = static_cast<int>(gesture);
        wheelRemainder_ = 0;
    }
    if (gesture == Input::WheelGesture::Magnify) {
        // A notch away from the player magnifies.
        if (const int steps = DragRules::wheelNotches(wheelRemainder_, event.angleDelta().y())) {
            Pieces::endDrag(game_);
            Board::magnifyAbout(game_, steps,
                                viewport->mapFromGlobal(event.globalPosition()).toPoint());
        }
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

bool InputDispatcher::pinch(QWidget* widget, const QNativeGestureEvent& event)
{
    if (event.gestureType() != Qt::ZoomNativeGesture || !isOnBoard(widget)) return false;
    // The board grows as the fingers spread, about the point between them.
    Pieces::endDrag(game_);
    const QPoint anchor =
        game_.c.boardView->viewport()->mapFromGlobal(event.globalPosition()).toPoint();
    Board::magnifyBy(game_, 1 + event.value(), anchor);
    window_.showState();
    return true;
}

bool InputDispatcher::key(QWidget* widget, const QKeyEvent& event)
{
    // The window sees every character key first, once, as it reaches the
    // focused control; the key then goes on to that control unchanged.
    QWidget* first = window_.focusWidget() ? window_.focusWidget() : &window_;
    if (widget != first) return false;
    if (boardKey(widget, event)) return true;
    if (event.key() == Qt::Key_Escape && !game_.s.selection.empty()) {
        Pieces::letSelectionGo(game_);
        window_.showState();
        return false;
    }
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

bool InputDispatcher::boardKey(QWidget* widget, const QKeyEvent& event)
{
    const Phase phase = game_.s.phase;
    if (phase != Phase::Playing && phase != Phase::Complete) return false;
    // Reached with Alt, the menu bar takes the arrows from menu to menu.
    if (qobject_cast<QMenuBar*>(widget)) return false;
    const Qt::KeyboardModifiers held = event.modifiers();
    const KeyPlay::KeyAction key = KeyPlay::actionFor(
        event.key(), held & Qt::ShiftModifier, held & Qt::ControlModifier,
        held & (Qt::AltModifier | Qt::MetaModifier), Pieces::isCarriedByKeys(game_));
    using KeyPlay::Action;
    switch (key.action) {
    case Action::None: return false;
    case Action::MoveFocus: Pieces::moveFocus(game_, key.direction); break;
    case Action::Carry: Pieces::carryByKeys(game_, key.direction, key.cells); break;
    case Action::FocusFirst: Pieces::focusFirstInGatheringOrder(game_); break;
    case Action::PickUpOrPutDown: Pieces::pickUpOrPutDown(game_); break;
    case Action::PutBack: Pieces::putBack(game_); break;
    case Action::TurnForward: Pieces::turnByKeys(game_, 1); break;
    case Action::TurnBack: Pieces::turnByKeys(game_, -1); break;
    case Action::TurnOver: Pieces::turnOverByKeys(game_); break;
    case Action::Free: Pieces::freeByKeys(game_); break;
    case Action::Scroll: {
        const int dx = key.direction == KeyPlay::Direction::Left    ? -1
                       : key.direction == KeyPlay::Direction::Right ? 1
                                                                    : 0;
        const int dy = key.direction == KeyPlay::Direction::Up     ? -1
                       : key.direction == KeyPlay::Direction::Down ? 1
                                                                   : 0;
        game_.c.boardView->scrollBySteps(dx, dy);
        break;
    }
    }
    window_.showState();
    return true;
}

void InputDispatcher::characterKey(int characterCode)
{
    const std::optional<Input::KeyCommand> key = Input::commandForKey(characterCode);
    if (!key) return;
    if (key->onlyWhileEnabled && !CommandTable::isEnabled(key->command, game_.s)) return;
    window_.run(key->command);
}
