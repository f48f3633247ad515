/*
 * Draws a straight line as a widget sized to the line's pixel bounding box. applyGeometry turns
 * the twip end points into whole pixels at the board's magnification and keeps the box's top left
 * in origin_; paintEvent converts the same points again and draws them relative to that origin.
 */
#include "platform/LineView.h"

#include "platform/Twips.h"

#include <QPainter>
#include <algorithm>

LineView::LineView(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineView::setPoints(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    applyGeometry();
}

void LineView::setLineWidth(int pixels)
{
    // Zero or negative widths become one pixel.
    lineWidth_ = std::max(1, pixels);
    applyGeometry();
}

void LineView::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void LineView::setVisible(bool visible)
{
    visible_ = visible;
    QWidget::setVisible(visible);
}

void LineView::applyGeometry()
{
    const double m = Twips::magnificationOf(this);
    const int ax = Twips::toWholePixels(x1_, m), ay = Twips::toWholePixels(y1_, m);
    const int bx = Twips::toWholePixels(x2_, m), by = Twips::toWholePixels(y2_, m);
    origin_ = QPoint(std::min(ax, bx), std::min(ay, by));
    // Example: ends at pixels (10, 20) and (40, 20) with width 2 give a box at (10, 20), 32 by 2,
    // and paint fills (0, 0) to (31, 1).
    setGeometry(origin_.x(), origin_.y(), std::abs(bx - ax) + lineWidth_,
                std::abs(by - ay) + lineWidth_);
    update();
}

void LineView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double m = Twips::magnificationOf(this);
    const int ax = Twips::toWholePixels(x1_, m) - origin_.x();
    const int ay = Twips::toWholePixels(y1_, m) - origin_.y();
    const int bx = Twips::toWholePixels(x2_, m) - origin_.x();
    const int by = Twips::toWholePixels(y2_, m) - origin_.y();
    if (ax == bx || ay == by) {
        // Axis-aligned lines are filled rectangles: crisp at any pixel ratio.
        painter.fillRect(
            QRect(QPoint(std::min(ax, bx), std::min(ay, by)),
                  QPoint(std::max(ax, bx) + lineWidth_ - 1, std::max(ay, by) + lineWidth_ - 1)),
            color_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_, lineWidth_));
    painter.drawLine(ax, ay, bx, by);
}
