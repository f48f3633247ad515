#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QString>
#include <cstddef>

// JPEGs decoded by libjpeg-turbo's TurboJPEG straight into the 32-bit pixels
// the game holds, at the decoder's own reduced scales: no second pass over
// the rows, and no more pixels made than the scale gives. The caller bounds
// the file (PictureFile) before anything is decoded.
namespace JpegDecoder {

struct Decoded {
    QImage pixels; // RGB32; null when the decoder refused the file
    QString error;
    bool ok() const { return !pixels.isNull(); }
};

// Decodes the JPEG held in `bytes` at 1/scale (1, 2, 4 or 8), keeping whole
// blocks of scale x scale pixels: (width / scale) x (height / scale), taken
// down to whole numbers, as the file stores it; then turns it upright as
// `turn` says (the camera's orientation tag, as Qt's reader reports it).
// A CMYK or YCCK file is taken as Adobe's programs store it, inverted, as
// Qt's own reader takes it. A file the decoder warns about (cut short, or
// damaged) is refused with its reason, as is one it cannot read at all.
Decoded decode(const uchar* bytes, std::size_t size, int scale,
               QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone);

} // namespace JpegDecoder
