#pragma once

#include "Report.h"

#include <QSize>
#include <QString>

// The decoder alone on the file the game reads: the timings the game's
// figures are set against. TurboJPEG for JPEG, Qt's own decoder for the other formats.
namespace Decode {

// A scale the JPEG decoder has: num / denom of each side.
struct Scale {
    int num = 1, denom = 1;
    bool whole() const { return num == denom; }
    QString text() const; // "1/4"
};

// Of TurboJPEG's scales, the one at which a picture of `file` pixels comes
// nearest to `decoded` pixels: the scale the game read it at.
Scale nearestJpegScale(QSize file, QSize decoded);

// Times one decode of the file, from reading it to 32-bit pixels as the game
// holds them (ms): TurboJPEG at `scale` for a JPEG, Qt's decoder for the rest,
// which the game and this both decode whole.
double once(const QString& path, bool jpeg, Scale scale);

} // namespace Decode
