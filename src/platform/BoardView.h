#pragma once

#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <functional>

class QLabel;

// The board: the widget every view of the main window lies on. Views place
// themselves in twips times its magnification (Twips::place, ImageView,
// LineView), so magnifying it changes pixels and nothing else.
class BoardArea : public QWidget {
    Q_OBJECT
  public:
    explicit BoardArea(QWidget* parent = nullptr);
    double magnification() const { return magnification_; }

  signals:
    // A press on the background itself, not on a view: the mouse codes of
    // ImageView, and the point in twips from the board's top left corner.
    void backgroundPressed(int button, int shift, double x, double y);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void childEvent(QChildEvent* event) override;

  private:
    friend class BoardView;
    // Every view takes its place anew at the present magnification.
    void relayout();

    double magnification_ = 1.0;
    class BoardView* view_ = nullptr;
    // A drag of the background with the middle button moves the board with
    // the hand: where it started, and the scroll position then.
    bool panning_ = false;
    QPointF panStart_;
    QPoint scrollAtPanStart_;
};

// The window's view of the board: scroll bars whenever the board is larger
// than the window, the wheel to scroll (Shift + wheel sideways) and Ctrl +
// wheel to ask for magnification, a hand drag with the middle button, and a
// piece carried near the window's edge scrolls the board along.
class BoardView : public QScrollArea {
    Q_OBJECT
  public:
    explicit BoardView(QWidget* parent = nullptr);

    BoardArea* board() const { return board_; }
    double magnification() const { return board_->magnification(); }

    // Shows the board at `magnification`, the board's point under `anchor`
    // (viewport pixels) staying where it is.
    void setMagnification(double magnification, QPoint anchor);
    // The same, about the middle of what the window shows.
    void setMagnification(double magnification);

    // Where a point of the board (twips) shows in the viewport (pixels), and back.
    QPointF toViewport(QPointF twips) const;
    QPointF toTwips(QPointF viewportPixels) const;
    // The viewport's size when it shows no scroll bars, in pixels.
    QSize windowSize() const;

    void scrollByPixels(int dx, int dy);

    // Tells whether a piece is being carried: only then does the pointer near
    // the window's edge scroll the board.
    void setCarrying(std::function<bool()> carrying) { carrying_ = std::move(carrying); }

    // Sizes the board to hold every view that shows, and at least the window.
    void updateExtent();

    // The margin near the viewport's edge in which a carried piece scrolls the
    // board, and the most it scrolls in one tick (pixels).
    static constexpr int kEdgeMargin = 32;
    static constexpr int kEdgeStep = 24;
    // One step of the carrying scroll: the pointer at `viewportPos` scrolls the
    // board towards the edges it is near. True when the board moved.
    bool edgeScrollStep(QPointF viewportPos);

  signals:
    // Ctrl + wheel: so many steps larger (smaller when negative), about the
    // viewport point `anchor`.
    void magnifyRequested(int steps, QPoint anchor);
    void magnificationChanged(double magnification);

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class BoardArea;
    void watchView(QWidget* view);
    void extentChanged();
    void edgeTick();
    void placeLabel();
    void showMagnification();

    BoardArea* board_ = nullptr;
    QLabel* magnificationLabel_ = nullptr;
    QTimer extentTimer_;
    QTimer edgeTimer_;
    std::function<bool()> carrying_;
    // The carried view and the pointer's last place on the screen, for the
    // moves the edge scroll makes on the pointer's behalf.
    QPointer<QWidget> carried_;
    QPointF pointerGlobal_;
    Qt::MouseButtons buttons_;
    Qt::KeyboardModifiers modifiers_;
    int wheelMagnify_ = 0; // parts of a notch of Ctrl + wheel, added up
};
