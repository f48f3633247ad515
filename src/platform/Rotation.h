#pragma once

#include <QImage>

// Pictures turned by whole radians: the quarter turn the cut makes of the
// picture, from which the turned pieces take their cells.
namespace Rotation {

// Turns `surface` by `angle` whole radians, with sine and cosine taken to the
// nearest whole number: angle 2 is a clockwise quarter turn, 0 a copy and 3 a
// half turn. On return `surface` holds the new picture and `width`, `height`
// its size; pixels that no source pixel reaches are black.
void rotateBitmap(QImage& surface, int& width, int& height, int angle);

} // namespace Rotation
