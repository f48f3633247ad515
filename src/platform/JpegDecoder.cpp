#include "platform/JpegDecoder.h"

#include <QSysInfo>
#include <QTransform>
#include <cstdlib>
#include <memory>
#include <turbojpeg.h>

namespace JpegDecoder {

namespace {

// One decoder handle, let go however the decode ends.
class Handle {
  public:
    Handle() : handle_(tjInitDecompress()) {}
    ~Handle()
    {
        if (handle_) tjDestroy(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    tjhandle get() const { return handle_; }
    QString error() const { return QString::fromLocal8Bit(tjGetErrorStr2(handle_)); }

  private:
    tjhandle handle_;
};

// The bytes of the file, given as TurboJPEG's interface takes them; it only
// reads them.
unsigned char* input(const uchar* bytes)
{
    return const_cast<unsigned char*>(bytes);
}

struct Header {
    int width = 0, height = 0, colourspace = 0;
};

bool readHeader(const Handle& decoder, const uchar* bytes, std::size_t size, Header& header)
{
    int subsampling = 0;
    return decoder.get() && size > 0 &&
           tjDecompressHeader3(decoder.get(), input(bytes), static_cast<unsigned long>(size),
                               &header.width, &header.height, &subsampling,
                               &header.colourspace) == 0 &&
           header.width > 0 && header.height > 0;
}

// Adobe's programs store CMYK inverted; each colour is what its ink and the
// black leave, in the same whole numbers as Qt's reader, so that a picture
// looks the same whichever decoder read it.
void cmykToRgb(QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const uchar* in = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x, in += 4) {
            const int k = in[3];
            row[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
        }
    }
}

// As Qt's reader turns a photo upright: mirrored first, then a quarter turn.
QImage upright(QImage picture, QImageIOHandler::Transformations turn)
{
    if (turn == QImageIOHandler::TransformationNone) return picture;
    if (turn == QImageIOHandler::TransformationRotate270)
        return picture.transformed(QTransform().rotate(270));
    const bool mirror = turn.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = turn.testFlag(QImageIOHandler::TransformationFlip);
    if (mirror || flip) picture = std::move(picture).mirrored(mirror, flip);
    if (turn.testFlag(QImageIOHandler::TransformationRotate90))
        picture = picture.transformed(QTransform().rotate(90));
    return picture;
}

} // namespace

Decoded decode(const uchar* bytes, std::size_t size, int scale,
               QImageIOHandler::Transformations turn)
{
    Decoded result;
    const Handle decoder;
    Header header;
    if (!readHeader(decoder, bytes, size, header)) {
        result.error = decoder.get() ? decoder.error() : QStringLiteral("No JPEG decoder");
        return result;
    }
    scale = scale == 2 || scale == 4 || scale == 8 ? scale : 1;
    const tjscalingfactor factor{1, scale};
    // The decoder makes the part blocks at the right and bottom edges too;
    // the picture leaves them out, as Qt's reader does at a reduced scale.
    const int decodedWidth = TJSCALED(header.width, factor);
    const int decodedHeight = TJSCALED(header.height, factor);
    const int width = header.width / scale, height = header.height / scale;
    if (width < 1 || height < 1) {
        result.error = QStringLiteral("Nothing left of the picture at 1/%1").arg(scale);
        return result;
    }
    const qsizetype stride = qsizetype(decodedWidth) * 4;
    // Rows of the whole decoded width, of which the picture shows the whole
    // blocks: no copy is made to leave the part blocks out.
    auto* buffer = static_cast<uchar*>(std::malloc(size_t(stride) * size_t(decodedHeight)));
    if (!buffer) {
        result.error = QStringLiteral("Not enough memory for the picture");
        return result;
    }
    QImage pixels(buffer, width, height, stride, QImage::Format_RGB32, std::free, buffer);
    const bool cmyk = header.colourspace == TJCS_CMYK || header.colourspace == TJCS_YCCK;
    // Blue, green, red and an opaque alpha in memory is what RGB32 holds on
    // a little-endian machine: the decoder fills in the alpha, where the
    // filler byte of its X formats is left undefined.
    const int format = cmyk                                            ? TJPF_CMYK
                       : QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRA
                                                                       : TJPF_ARGB;
    // Stopped at the first warning: a file cut short or damaged is left to
    // Qt's reader, which has always decided what of such a file to show.
    // TurboJPEG names a fatal error that came after a warning a warning too,
    // with pixels it never wrote.
    if (tjDecompress2(decoder.get(), input(bytes), static_cast<unsigned long>(size), buffer,
                      decodedWidth, int(stride), decodedHeight, format,
                      TJFLAG_STOPONWARNING) != 0) {
        result.error = decoder.error();
        return result;
    }
    if (cmyk) cmykToRgb(pixels);
    result.pixels = upright(std::move(pixels), turn);
    if (result.pixels.isNull()) result.error = QStringLiteral("Not enough memory for the picture");
    return result;
}

} // namespace JpegDecoder
