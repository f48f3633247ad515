/*
 * Converts between twips and pixels with one process-wide scale, and places widgets by twips
 * rectangles. The scale starts at 15 and can be replaced from the primary screen's logical DPI. On
 * the board, the parent BoardArea's magnification multiplies it. place stores the exact rectangle
 * as a widget property, so placed and setTop read it back unrounded; without that property they
 * convert the pixel geometry back instead.
 */
#include "platform/Twips.h"

#include "platform/BoardView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {
double gTwipsPerPixel = 15.0;
constexpr const char* kTwipsProperty = "tessolinaTwips";
} // namespace

namespace Twips {

double perPixel()
{
    return gTwipsPerPixel;
}

void setPerPixel(double twipsPerPixel)
{
    // A zero or negative value is ignored, which keeps the divisions by the scale finite.
    if (twipsPerPixel > 0) gTwipsPerPixel = twipsPerPixel;
}

void initFromScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const double dpi = screen->logicalDotsPerInch();
        // At 96 DPI this gives 1440 / 96 = 15; a reading of 1 or less leaves the scale as it was.
        if (dpi > 1) setPerPixel(1440.0 / dpi);
    }
}

double toPixels(double twips, double magnification)
{
    return twips * magnification / gTwipsPerPixel;
}
double fromPixels(double pixels, double magnification)
{
    return pixels * gTwipsPerPixel / magnification;
}
int toWholePixels(double twips, double magnification)
{
    return static_cast<int>(std::lround(toPixels(twips, magnification)));
}

QRect toPixelRect(const QRectF& twips, double magnification)
{
    // Round the edges, not the size, so neighbouring cells meet without gaps.
    const int left = toWholePixels(twips.left(), magnification);
    const int top = toWholePixels(twips.top(), magnification);
    // For example, cells spanning 0 to 10.4 and 10.4 to 20.8 pixels round to 0–10 and 10–21, so
    // they share edge 10.
    const int right = toWholePixels(twips.left() + twips.width(), magnification);
    const int bottom = toWholePixels(twips.top() + twips.height(), magnification);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

double magnificationOf(const QWidget* widget)
{
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (const auto* board = qobject_cast<const BoardArea*>(parent)) return board->magnification();
    return 1.0;
}

void place(QWidget* widget, const QRectF& twips)
{
    widget->setProperty(kTwipsProperty, twips);
    widget->setGeometry(toPixelRect(twips, magnificationOf(widget)));
}

QRectF placed(const QWidget* widget)
{
    const QVariant v = widget->property(kTwipsProperty);
    if (v.isValid()) return v.toRectF();
    const QRect g = widget->geometry();
    const double m = magnificationOf(widget);
    return QRectF(fromPixels(g.x(), m), fromPixels(g.y(), m), fromPixels(g.width(), m),
                  fromPixels(g.height(), m));
}

void setTop(QWidget* widget, double top)
{
    QRectF r = placed(widget);
    r.moveTop(top);
    place(widget, r);
}

} // namespace Twips
