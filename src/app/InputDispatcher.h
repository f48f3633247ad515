#pragma once

#include "rules/Commands.h"

#include <QObject>
#include <QPointF>
#include <optional>

class MainWindow;
class QKeyEvent;
class QMouseEvent;
class QNativeGestureEvent;
class QWheelEvent;
class QWidget;
struct Game;

// The one way in for the pointer, the wheel, the touchpad's pinch and the
// keys of the main window: every such event on any of its widgets comes here
// first. It asks the rules what the event means (Input, DragRules), runs the
// routine and has the window show the state. The events then go on to their
// widgets, which only take them.
class InputDispatcher : public QObject {
    Q_OBJECT
  public:
    InputDispatcher(MainWindow& window, Game& game);
    ~InputDispatcher() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The number of the piece whose view `widget` is, or -1.
    int pieceOf(const QWidget* widget) const;
    Input::PressTarget targetOf(const QWidget* widget, QPointF position) const;
    bool isOnBoard(const QWidget* widget) const;
    // A point of the screen on the board, in twips.
    QPointF boardTwips(QPointF globalPosition) const;

    // Each true when the event is not to go on to its widget.
    bool press(QWidget* widget, const QMouseEvent& event);
    bool move(QWidget* widget, const QMouseEvent& event);
    bool release(QWidget* widget, const QMouseEvent& event);
    bool wheel(QWidget* widget, const QWheelEvent& event);
    bool pinch(QWidget* widget, const QNativeGestureEvent& event);
    bool key(QWidget* widget, const QKeyEvent& event);
    // During play, whichever control has the focus: the keys that play the
    // board (arrows, Home, Space, Return, Escape, D, A, F, Delete).
    bool boardKey(QWidget* widget, const QKeyEvent& event);
    void pressPiece(QWidget* widget, const QMouseEvent& event);
    void finishBand(QPointF globalPosition);
    void characterKey(int characterCode);

    MainWindow& window_;
    Game& game_;
    // What is left of a wheel notch, for the gesture it was turned for.
    int wheelRemainder_ = 0;
    int wheelGesture_ = -1;
    // The corner a rectangle over the background started at (twips), and
    // where the pointer was then.
    std::optional<QPointF> band_;
    QPointF bandFrom_;
};
