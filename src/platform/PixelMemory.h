#pragma once

#include <QImage>

// The big pictures the game makes for itself: the cut's upright and turned
// copies and its drawing surfaces. Memory for them may not be had; each then
// comes back as a null picture, which the caller must handle. Tests make them
// fail on purpose to see the game come through it.
namespace PixelMemory {

QImage make(int width, int height, QImage::Format format);
// `picture` in `format`: shared when it is in that format already.
QImage converted(const QImage& picture, QImage::Format format);

// Gives the memory of pictures let go back to the system, where the
// allocator would keep it for later: a big photo's pixels and its turned
// copy, freed when the board is cleared or a new picture is taken, would
// otherwise stay with the program beside the next photo's.
void returnFreed();

// For tests: the `n`th picture made from now on (1 the next one) fails, as
// if memory ran out; 0 lets every one be made again.
void failNthForTesting(int n);

} // namespace PixelMemory
