#pragma once

#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

class QLabel;

// The board: the widget every view of the main window lies on. Views place
// themselves in twips times its magnification (Twips::place, ImageView,
// LineView), so magnifying it changes pixels and nothing else.
class BoardArea : public QWidget {
    Q_OBJECT
  public:
    explicit BoardArea(QWidget* parent = nullptr);
    double magnification() const { return magnification_; }

  protected:
    // Presses on the background are the main window's to read; the board
    // only keeps them from going further.
    void mousePressEvent(QMouseEvent* event) override;
    void childEvent(QChildEvent* event) override;

  private:
    friend class BoardView;
    // Every view takes its place anew at the present magnification.
    void relayout();

    double magnification_ = 1.0;
    class BoardView* view_ = nullptr;
};

// The window's view of the board: scroll bars whenever the board is larger
// than the window. It scrolls, pans and magnifies as it is told; a piece
// carried near the window's edge scrolls the board along.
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
    // What the window shows of the board, in pixels: the viewport less room
    // for both scroll bars, whether or not they show now, since laying pieces
    // out is what may bring them.
    QSize windowSize() const;

    void scrollByPixels(int dx, int dy);
    // Scrolls as an arrow key scrolls a view: `dx` and `dy` steps (-1, 0, 1).
    void scrollBySteps(int dx, int dy);
    // Scrolls as little as it takes to show the board's rectangle `twips`
    // whole, with a margin around it, as far as the window holds it.
    void keepInView(const QRectF& twips);
    // A turn of the wheel, `angleDelta` in eighths of a degree: as many lines
    // as the desktop scrolls a notch, sideways with `sideways` (a notch away
    // from the player towards the left, as in web browsers). A touchpad's
    // `pixelDelta`, when it gives one, is scrolled as it is. Parts of a pixel
    // add up, so that fine scrolling scrolls all it says.
    void scrollByWheel(QPoint angleDelta, QPoint pixelDelta, bool sideways);

    // The board in the hand: from a press at `globalPos`, it follows the
    // pointer until the pan ends.
    void startPan(QPointF globalPos);
    void panTo(QPointF globalPos);
    void endPan();
    bool isPanning() const { return panning_; }

    // The view of a carried piece, and the pointer's place: near the window's
    // edge the board scrolls along, and the piece is told of the moves that
    // makes on the pointer's behalf.
    void carry(QWidget* view, QPointF globalPos, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers);
    void stopCarrying();
    // Whether a carried piece near the window's edge is scrolling the board.
    bool takesTheBoardAlong() const { return edgeTimer_.isActive(); }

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
    void magnificationChanged(double magnification);

  protected:
    // The wheel is the main window's to read: the board only scrolls as told.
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
    // The carried view and the pointer's last place on the screen, for the
    // moves the edge scroll makes on the pointer's behalf.
    QPointer<QWidget> carried_;
    QPointF pointerGlobal_;
    Qt::MouseButtons buttons_;
    Qt::KeyboardModifiers modifiers_;
    bool panning_ = false;
    QPointF scrollRemainder_; // pixels the wheel turned that are not scrolled yet
    QPointF panStart_;
    QPoint scrollAtPanStart_;
};
