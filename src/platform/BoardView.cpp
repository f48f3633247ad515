/*
 * Lays the game's views on a board widget and shows it through a scroll area that scrolls, pans,
 * magnifies and follows a carried piece. BoardArea reports each child added to BoardView, which
 * watches that view's moves, resizes, shows and hides; any of them starts a zero-delay single-shot
 * timer, and updateExtent then resizes the board once to hold every shown view and at least the
 * viewport. Changing magnification relays every view and re-measures at once, so the scroll range
 * is right before the anchor is restored. While a piece is carried, carry() runs the edge timer
 * whenever the pointer leaves the inner area, and each tick scrolls and sends the piece a
 * synthetic move.
 */
#include "platform/BoardView.h"

#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/LineView.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QChildEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// What one line of a wheel's scroll moves, in pixels; the desktop says how
// many lines a notch is.
constexpr int kWheelLinePixels = 20;
constexpr int kNotch = 120; // QWheelEvent's angle delta of one notch
// About 33 edge-scroll ticks a second.
constexpr int kEdgeTickMs = 30;
// Pixels between the magnification label and the viewport's top-right corner.
constexpr int kLabelMargin = 8;
} // namespace

BoardArea::BoardArea(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void BoardArea::relayout()
{
    // ImageView and LineView apply the magnification themselves; any other widget is placed again
    // at the twips rectangle Twips::placed gives for it, and its font refitted.
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget) continue;
        if (auto* image = qobject_cast<ImageView*>(widget)) {
            image->applyMagnification();
        } else if (auto* line = qobject_cast<LineView*>(widget)) {
            line->applyMagnification();
        } else {
            Twips::place(widget, Twips::placed(widget));
            Fonts::refit(widget);
        }
    }
}

void BoardArea::mousePressEvent(QMouseEvent*)
{
    // Taken, so that the board keeps the pointer until the button is released.
}

void BoardArea::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // Until BoardView sets view_, child events only reach QWidget.
    if (!view_) return;
    if (event->added() && event->child()->isWidgetType())
        view_->watchView(static_cast<QWidget*>(event->child()));
    if (event->added() || event->removed()) view_->extentChanged();
}

BoardView::BoardView(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("BoardView"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The board's size is set by updateExtent, not by the scroll area.
    setWidgetResizable(false);
    viewport()->setBackgroundRole(QPalette::Window);
    board_ = new BoardArea;
    board_->view_ = this;
    board_->setObjectName(QStringLiteral("client"));
    setWidget(board_);

    // Many views move at once (a deal, a gathering, a zoom step): the board is
    // measured once they have, not at every one.
    extentTimer_.setSingleShot(true);
    // A zero interval fires once control is back in the event loop, after the moves queued before
    // it.
    extentTimer_.setInterval(0);
    connect(&extentTimer_, &QTimer::timeout, this, &BoardView::updateExtent);
    edgeTimer_.setInterval(kEdgeTickMs);
    connect(&edgeTimer_, &QTimer::timeout, this, &BoardView::edgeTick);

    magnificationLabel_ = new QLabel(viewport());
    magnificationLabel_->setObjectName(QStringLiteral("magnification"));
    magnificationLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    magnificationLabel_->setStyleSheet(
        QStringLiteral("QLabel { background: rgba(0, 0, 0, 150); color: white; padding: 3px 8px; "
                       "border-radius: 4px; }"));
    magnificationLabel_->hide();
}

void BoardView::setMagnification(double magnification, QPoint anchor)
{
    if (magnification <= 0) return;
    // Taken at the old magnification and scroll position, before either changes.
    const QPointF anchorTwips = toTwips(anchor);
    if (magnification != board_->magnification_) {
        // Painting is held off while views are placed anew; updateExtent runs now, not on the
        // timer, so the scroll bars below have their new range.
        board_->setUpdatesEnabled(false);
        board_->magnification_ = magnification;
        board_->relayout();
        updateExtent();
        board_->setUpdatesEnabled(true);
    }
    // The point under the anchor stays under it, as far as the board reaches.
    horizontalScrollBar()->setValue(
        qRound(Twips::toPixels(anchorTwips.x(), magnification) - anchor.x()));
    verticalScrollBar()->setValue(
        qRound(Twips::toPixels(anchorTwips.y(), magnification) - anchor.y()));
    showMagnification();
    emit magnificationChanged(magnification);
}

void BoardView::setMagnification(double magnification)
{
    setMagnification(magnification, viewport()->rect().center());
}

QPointF BoardView::toViewport(QPointF twips) const
{
    // The board's position in the viewport moves with scrolling, so adding it gives viewport
    // pixels.
    const double m = magnification();
    return QPointF(board_->pos()) +
           QPointF(Twips::toPixels(twips.x(), m), Twips::toPixels(twips.y(), m));
}

QPointF BoardView::toTwips(QPointF viewportPixels) const
{
    const double m = magnification();
    const QPointF onBoard = viewportPixels - QPointF(board_->pos());
    return QPointF(Twips::fromPixels(onBoard.x(), m), Twips::fromPixels(onBoard.y(), m));
}

QSize BoardView::windowSize() const
{
    // Both bars' extent is taken off whether or not they show.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize whole = maximumViewportSize();
    return {std::max(0, whole.width() - bar), std::max(0, whole.height() - bar)};
}

void BoardView::scrollByPixels(int dx, int dy)
{
    if (dx) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    if (dy) verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

void BoardView::scrollBySteps(int dx, int dy)
{
    scrollByPixels(dx * horizontalScrollBar()->singleStep(),
                   dy * verticalScrollBar()->singleStep());
}

void BoardView::keepInView(const QRectF& twips)
{
    // The board may have to grow first to hold a piece carried past its edge.
    updateExtent();
    const QRect pixels = Twips::toPixelRect(twips, magnification());
    constexpr int kMargin = 8;
    // Half the rectangle plus 8 around its centre covers it whole; capped at half the viewport, so
    // a rectangle 100 pixels wide asks 58 of margin, but in an 80-pixel viewport only 40.
    const int xMargin =
        std::max(0, std::min(pixels.width() / 2 + kMargin, viewport()->width() / 2));
    const int yMargin =
        std::max(0, std::min(pixels.height() / 2 + kMargin, viewport()->height() / 2));
    ensureVisible(pixels.center().x(), pixels.center().y(), xMargin, yMargin);
}

void BoardView::updateExtent()
{
    // Measuring now makes a pending measurement needless.
    extentTimer_.stop();
    QRect content = board_->childrenRect();
    // A piece carried to the window's edge takes the board's edge along.
    if (carried_ && edgeTimer_.isActive()) {
        const int reach = kEdgeMargin + kEdgeStep;
        // Room beyond the carried piece, so the board keeps growing ahead of it and the edge
        // scroll has somewhere to go.
        content |= carried_->geometry().adjusted(-reach, -reach, reach, reach);
    }
    // QRect's right and bottom are inclusive, hence the +1.
    const QSize needed(std::max(0, content.right() + 1), std::max(0, content.bottom() + 1));
    // What the viewport leaves once the scroll bars the board needs are shown,
    // so that a board that fits shows none.
    const QSize most = maximumViewportSize();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    // With a viewport of 800x600 and bars 16 wide, a board needing 810x590 first needs no vertical
    // bar, then a horizontal one, whose height leaves 584 and so brings the vertical bar too.
    bool vertical = needed.height() > most.height();
    const bool horizontal = needed.width() > most.width() - (vertical ? barWidth : 0);
    if (horizontal && !vertical) vertical = needed.height() > most.height() - barHeight;
    const QSize room(most.width() - (vertical ? barWidth : 0),
                     most.height() - (horizontal ? barHeight : 0));
    // A board smaller than the room is stretched to it, so the background fills the viewport.
    const QSize size = needed.expandedTo(room);
    if (board_->size() != size) board_->resize(size);
}

bool BoardView::edgeScrollStep(QPointF at)
{
    // The deeper into the margin, the faster.
    auto speed = [](double depth) {
        // Speed is the depth's share of the margin times kEdgeStep, at least 2: 8 pixels deep
        // gives 6, 32 or more give 24.
        return std::max(2, int(std::lround(kEdgeStep * std::min(1.0, depth / kEdgeMargin))));
    };
    const QSize size = viewport()->size();
    int dx = 0, dy = 0;
    // A pointer past the viewport's edge counts as deepest, at full speed.
    if (at.x() < kEdgeMargin)
        dx = -speed(kEdgeMargin - at.x());
    else if (at.x() > size.width() - kEdgeMargin)
        dx = speed(at.x() - (size.width() - kEdgeMargin));
    if (at.y() < kEdgeMargin)
        dy = -speed(kEdgeMargin - at.y());
    else if (at.y() > size.height() - kEdgeMargin)
        dy = speed(at.y() - (size.height() - kEdgeMargin));
    if (!dx && !dy) return false;
    // The board grows first so the scroll range reaches past the carried piece.
    updateExtent();
    const QPoint before(horizontalScrollBar()->value(), verticalScrollBar()->value());
    scrollByPixels(dx, dy);
    // False when the bars were already at their ends, so edgeTick sends no move.
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()) != before;
}

void BoardView::edgeTick()
{
    // carried_ is null once the carried widget is destroyed.
    if (!carried_) {
        stopCarrying();
        return;
    }
    // The piece gets a move only when the board actually scrolled; mapping the same global point
    // into it gives the new place over the board.
    if (!edgeScrollStep(viewport()->mapFromGlobal(pointerGlobal_))) return;
    // The pointer stands still while the board moves under it: the carried
    // piece is told of the move it made over the board.
    QMouseEvent move(QEvent::MouseMove, carried_->mapFromGlobal(pointerGlobal_), pointerGlobal_,
                     Qt::NoButton, buttons_, modifiers_);
    QCoreApplication::sendEvent(carried_, &move);
}

void BoardView::watchView(QWidget* view)
{
    view->installEventFilter(this);
}

void BoardView::extentChanged()
{
    // One pending measurement serves all changes made before it fires.
    if (!extentTimer_.isActive()) extentTimer_.start();
}

bool BoardView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: extentChanged(); break;
    default: break;
    }
    // The views' events are only watched, never consumed.
    return QScrollArea::eventFilter(watched, event);
}

void BoardView::wheelEvent(QWheelEvent* event)
{
    // Accepted without scrolling, so neither QScrollArea's own wheel scrolling nor the board's
    // parents act on it.
    event->accept();
}

void BoardView::scrollByWheel(QPoint angleDelta, QPoint pixelDelta, bool sideways)
{
    QPointF by;
    if (!pixelDelta.isNull()) {
        by = QPointF(pixelDelta);
    } else {
        // With 3 lines a notch, a notch of 120 scrolls 60 pixels.
        const double perNotch = QApplication::wheelScrollLines() * kWheelLinePixels;
        by = QPointF(angleDelta) * perNotch / kNotch;
    }
    // A plain vertical turn is moved onto the horizontal axis.
    if (sideways && by.x() == 0) by = QPointF(by.y(), 0);
    // Subtracted, since turning the wheel away gives positive deltas and scrolls up or left; int()
    // keeps the fraction in the remainder, so three steps of 0.4 make -1.2, scroll -1 and keep
    // -0.2.
    scrollRemainder_ -= by;
    const int dx = int(scrollRemainder_.x()), dy = int(scrollRemainder_.y());
    scrollRemainder_ -= QPointF(dx, dy);
    scrollByPixels(dx, dy);
}

void BoardView::startPan(QPointF globalPos)
{
    panning_ = true;
    panStart_ = globalPos;
    // The pan is measured from its start, so rounding cannot add up over many moves.
    scrollAtPanStart_ = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    board_->setCursor(Qt::ClosedHandCursor);
}

void BoardView::panTo(QPointF globalPos)
{
    if (!panning_) return;
    // The board follows the hand: dragged right, it shows more of its left.
    const QPointF moved = globalPos - panStart_;
    horizontalScrollBar()->setValue(scrollAtPanStart_.x() - qRound(moved.x()));
    verticalScrollBar()->setValue(scrollAtPanStart_.y() - qRound(moved.y()));
}

void BoardView::endPan()
{
    if (!panning_) return;
    panning_ = false;
    board_->unsetCursor();
}

void BoardView::carry(QWidget* view, QPointF globalPos, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers)
{
    carried_ = view;
    pointerGlobal_ = globalPos;
    buttons_ = buttons;
    modifiers_ = modifiers;
    // The timer runs only while the pointer is in the margin or outside the viewport;
    // updateExtent's extra room around the piece lasts just as long.
    const QPointF at = viewport()->mapFromGlobal(pointerGlobal_);
    const QRectF inner =
        QRectF(viewport()->rect()).adjusted(kEdgeMargin, kEdgeMargin, -kEdgeMargin, -kEdgeMargin);
    if (!inner.contains(at)) {
        if (!edgeTimer_.isActive()) edgeTimer_.start();
    } else {
        edgeTimer_.stop();
    }
}

void BoardView::stopCarrying()
{
    edgeTimer_.stop();
    carried_ = nullptr;
}

void BoardView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The room the board must fill, and the label's corner, depend on the viewport's size.
    updateExtent();
    placeLabel();
}

void BoardView::showMagnification()
{
    const int percent = int(std::lround(magnification() * 100));
    magnificationLabel_->setText(tr("%1%").arg(percent));
    magnificationLabel_->adjustSize();
    // Hidden at 100% as rounded, so 99.9% hides it too; raise keeps it above anything else on the
    // viewport.
    magnificationLabel_->setVisible(percent != 100);
    magnificationLabel_->raise();
    placeLabel();
}

void BoardView::placeLabel()
{
    // Uses the width that adjustSize gave for the present text.
    magnificationLabel_->move(viewport()->width() - magnificationLabel_->width() - kLabelMargin,
                              kLabelMargin);
}
