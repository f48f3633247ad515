/*
 * Times the decoder alone on the picture file, so the game's figures have a floor D to be set
 * against. nearestJpegScale works out, from the file's size and the size the game ended up with,
 * which TurboJPEG scaling factor explains the decoded size. once then decodes the file at that
 * scale, or whole with Qt's reader when it is not a JPEG, and returns the wall time from opening
 * the file to having the pixels.
 */
#include "Decode.h"

#include "Harness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSysInfo>
#include <cstdlib>
#include <memory>
#include <turbojpeg.h>

namespace Decode {

QString Scale::text() const
{
    return QStringLiteral("%1/%2").arg(num).arg(denom);
}

Scale nearestJpegScale(QSize file, QSize decoded)
{
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    // Without any scale to choose from no figure can be matched, so the benchmark ends.
    if (!factors || count <= 0) fail(QStringLiteral("TurboJPEG has no scales"));
    Scale best;
    // bestOff of -1 marks "no candidate yet", so the first factor always becomes best.
    long bestOff = -1;
    for (int i = 0; i < count; ++i) {
        // The decoder makes whole blocks, and part of one at the right and
        // bottom edges; the game leaves that part out. Either is within a pixel.
        const long off = std::labs(long(TJSCALED(file.width(), factors[i])) - decoded.width()) +
                         std::labs(long(TJSCALED(file.height(), factors[i])) - decoded.height());
        if (bestOff < 0 || off < bestOff) {
            bestOff = off;
            best = {factors[i].num, factors[i].denom};
        }
    }
    // A total of more than 2 pixels means no scale explains the size.
    if (bestOff > 2)
        fail(QStringLiteral("no JPEG scale gives %1 x %2 of %3 x %4")
                 .arg(decoded.width())
                 .arg(decoded.height())
                 .arg(file.width())
                 .arg(file.height()));
    return best;
}

namespace {

void decodeJpeg(const QString& path, Scale scale)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read %1").arg(path));
    // Reading the whole file counts in the timing, because once starts its timer before calling
    // this.
    const QByteArray bytes = file.readAll();
    tjhandle handle = tjInitDecompress();
    int w = 0, h = 0, subsampling = 0, colourspace = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(handle, data, size, &w, &h, &subsampling, &colourspace) != 0)
        fail(QStringLiteral("TurboJPEG cannot read %1").arg(path));
    const tjscalingfactor factor{scale.num, scale.denom};
    // The scaled size rounds up: a 4001-pixel-wide file at 1/4 gives 1001.
    const int sw = TJSCALED(w, factor), sh = TJSCALED(h, factor);
    // Same pixel layout as the game's pictures (32 bits, blue first in memory
    // on little-endian machines).
    std::unique_ptr<unsigned char[]> pixels(new unsigned char[size_t(sw) * sh * 4]);
    const int format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRX : TJPF_XRGB;
    // Asked for exactly the scaled size, TurboJPEG decodes at that scale.
    if (tjDecompress2(handle, data, size, pixels.get(), sw, sw * 4, sh, format, 0) != 0)
        fail(QStringLiteral("TurboJPEG cannot decode %1 at %2").arg(path, scale.text()));
    tjDestroy(handle);
}

} // namespace

double once(const QString& path, bool jpeg, Scale scale)
{
    // A reduced scale only applies to JPEG, so asking for one on another format ends the
    // benchmark.
    if (!jpeg && !scale.whole())
        fail(QStringLiteral("%1: only a JPEG is decoded at a reduced scale").arg(path));
    QElapsedTimer timer;
    timer.start();
    if (jpeg) {
        decodeJpeg(path, scale);
    } else {
        QImageReader reader(path);
        // The decoded image is discarded, since only the time counts.
        const QImage image = reader.read();
        if (image.isNull()) fail(QStringLiteral("Qt cannot decode %1").arg(path));
    }
    return elapsedMs(timer);
}

} // namespace Decode
