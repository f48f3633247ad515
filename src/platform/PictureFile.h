#pragma once

#include "platform/FilePicture.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

// Reading and writing picture files. Every file may be malformed: loading
// answers with a picture or with a reason, never a half-made picture.
namespace PictureFile {

// The decoded picture of any file is held to 80 Mi pixels (10,240 x 8,192),
// 320 MiB at 4 bytes a pixel, which keeps every picture the game has ever
// taken, and more than 1/8 of the largest JPEG there can be (65,535 pixels a
// side). A picture of 16 bits a channel has as many pixels, at twice the
// bytes. Formats that state their size in a header are refused from it; the
// others once decoded, and the decoders themselves are held to it.
constexpr qint64 kBytesPerPixel = 4;
constexpr qint64 kMaxPictureBytes = qint64(320) << 20;
constexpr qint64 kMaxPicturePixels = kMaxPictureBytes / kBytesPerPixel;
// A progressive JPEG, or one with a scan per colour, is decoded by way of
// every coefficient of the whole file, two bytes a sample at whatever scale:
// enough for a progressive 200-megapixel photo.
constexpr qint64 kMaxJpegCoefficientBytes = qint64(768) << 20;
// The most colour components a JPEG frame may have for the decoder.
constexpr int kMostJpegComponents = 10;

// A JPEG, which the decoder can read at a reduced scale, is held to fewer
// pixels: 32 Mi (128 MiB), so that the cut's quarter-turned copy fits beside
// it, and the board magnified four times, within 400 MiB whatever the photo.
// A 24-megapixel photo is decoded whole, a 100-megapixel one at 1/2 and a
// 200-megapixel one at 1/4, which still holds a pixel for every one the board
// shows at four times on a full HD screen while the two areas are equal.
constexpr qint64 kMaxJpegPixels = qint64(32) << 20;

// The scales at which a JPEG can be decoded, as the divisor d of 1/d.
constexpr int kJpegScales[] = {1, 2, 4, 8};

// The kinds of picture file this machine's Qt reads, as the extensions that
// name them ("bmp", "jpeg", "jpg", "png" ...): lower case, sorted, each once.
QStringList readableExtensions();

// Chooses the scale 1/d at which a JPEG whose picture measures `filePixels`
// (upright) is decoded.
using ScaleRule = std::function<int(QSize filePixels)>;

struct Loaded {
    FilePicture picture;
    QString error;         // empty when the picture loaded
    bool tooLarge = false; // refused for its size
    bool ok() const { return error.isEmpty(); }
};

// Loads a picture file; an empty path gives an empty picture and no error. A
// JPEG is decoded by TurboJPEG (by Qt's reader where TurboJPEG refuses it) at
// the scale `scaleFor` chooses (the whole file without one), reduced further
// when its pixels, with the coefficients a progressive JPEG is decoded
// through, would not fit the bound; every other format is decoded whole by
// Qt's reader. Where `firstLookScaleFor` chooses 1/4 or 1/8 for a JPEG read
// scan by scan, that small decode is what comes back, at once, as the
// picture's first look, while the whole picture goes on decoding on another
// thread (see FilePicture).
Loaded load(const QString& path, const ScaleRule& scaleFor = {},
            const ScaleRule& firstLookScaleFor = {});

// Holds pictures to `pixels` instead of kMaxPicturePixels, so that tests can
// load pictures at the bound without taking hundreds of megabytes; 0 restores
// the bound.
void setPixelBoundForTesting(qint64 pixels);

// While on, a whole decode behind a first look waits to start until the
// picture is waited for (the cut) or this is turned off: tests see the first
// look alone for as long as they need.
void delayWholeDecodesForTesting(bool delayed);

// Bytes of coefficients the JPEG decoder buffers for a file read from `jpeg`:
// 0 when it decodes scan by scan, -1 when the headers do not tell.
qint64 jpegCoefficientBytes(QIODevice& jpeg);

// Writes the picture as a BMP file, replacing the file only once it is complete.
// 32-bit pictures are written as 24-bit bitmaps.
bool saveBmp(const QImage& picture, const QString& path, QString* error = nullptr);

// The same, with the pixels written on a background thread while the game goes
// on: the file is created at once, so a folder that cannot take it is reported
// here, and it is complete after waitForBackgroundSaves(). Writes run one after
// another in the order they were started. The picture is shared, not copied;
// nothing may paint into it meanwhile.
bool saveBmpInBackground(const QImage& picture, const QString& path, QString* error = nullptr);

// Returns once every background write has finished. Also run when the
// application quits, so no file is left cut off.
void waitForBackgroundSaves();

} // namespace PictureFile
