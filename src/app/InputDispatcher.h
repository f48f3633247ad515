#pragma once

#include <QObject>
#include <QPointF>

class MainWindow;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;
struct Game;

// The one way in for the pointer, the wheel and the keys of the main window:
// every such event on any of its widgets comes here first. It asks the rules
// what the event means (Input, DragRules), runs the routine and has the
// window show the state. The events then go on to their widgets, which only
// take them.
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
    bool isOnBoardBackground(const QWidget* widget, QPointF position) const;

    void press(QWidget* widget, const QMouseEvent& event);
    void move(QWidget* widget, const QMouseEvent& event);
    void release(QWidget* widget, const QMouseEvent& event);
    // True when the wheel was the game's: it turned the carried piece,
    // magnified or scrolled the board.
    bool wheel(QWidget* widget, const QWheelEvent& event);
    // True when the key is not to go on to the focused control.
    bool key(QWidget* widget, const QKeyEvent& event);
    void characterKey(int characterCode);

    MainWindow& window_;
    Game& game_;
    // What is left of a wheel notch, for the gesture it was turned for.
    int wheelRemainder_ = 0;
    int wheelGesture_ = -1;
};
