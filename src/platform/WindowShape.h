#pragma once

#include <QImage>
#include <QRegion>

class QWidget;

// A window cut to the shape of its picture: the splash.
namespace WindowShape {

// The pixels of `picture` that are not pure white (red = green = blue = 255),
// in the picture's own coordinates. A picture without white gives its whole
// rectangle; an all-white picture gives an empty region (with which
// shapeWindowToPicture leaves the window unshaped).
QRegion pictureRegion(const QImage& picture);

// Cuts `window` to the shape of the non-white pixels of `picture`.
void shapeWindowToPicture(QWidget* window, const QImage& picture);

} // namespace WindowShape
