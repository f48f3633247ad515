#pragma once

#include <QRect>
#include <QRectF>

class QWidget;

// The game measures everything in twips (1/1440 inch). This is the one place
// where twips meet device-independent pixels: 1440 / logical DPI twips to the
// pixel, times the board's magnification on the board.
namespace Twips {

// 1440 / logical DPI: 15 on a usual 96 DPI screen.
double perPixel();
void setPerPixel(double twipsPerPixel);
// Takes the value from the primary screen's logical DPI.
void initFromScreen();

double toPixels(double twips, double magnification = 1);
double fromPixels(double pixels, double magnification = 1);
int toWholePixels(double twips, double magnification = 1);
QRect toPixelRect(const QRectF& twips, double magnification = 1);

// The magnification of the board that `widget` lies on; 1 for every widget
// that is not on the board.
double magnificationOf(const QWidget* widget);

// Places a widget by an exact twips rectangle and remembers that rectangle, so
// the game reads back what it set rather than the rounded pixel geometry. On
// the board the rectangle is magnified with it.
void place(QWidget* widget, const QRectF& twips);
QRectF placed(const QWidget* widget);
void setTop(QWidget* widget, double top);

} // namespace Twips
