#include "platform/PictureFile.h"

#include "platform/BackgroundWriter.h"
#include "platform/JpegDecoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace PictureFile {

namespace {

qint64 gPixelBound = kMaxPicturePixels;

// `heldBytes` more are held beside the pixels while they are decoded.
bool tooManyPixels(QSize size, qint64 heldBytes = 0)
{
    return qint64(size.width()) * size.height() + heldBytes / kBytesPerPixel > gPixelBound;
}

// Qt's decoders refuse to make room for more than a number of megabytes, which
// they count in the bytes of the pixels they make: a picture of 16 bits a
// channel takes twice those of others. Held to the bound in pixels whatever
// their depth.
int allocationLimitMiB(QImage::Format decoded)
{
    qint64 bytesPerPixel = kBytesPerPixel;
    // A decoder that could not read the headers may name no format at all.
    if (decoded > QImage::Format_Invalid && decoded < QImage::NImageFormats)
        bytesPerPixel =
            std::max<qint64>(bytesPerPixel, QImage::toPixelFormat(decoded).bitsPerPixel() / 8);
    constexpr qint64 kMiB = 1 << 20;
    return int((gPixelBound * bytesPerPixel + kMiB - 1) / kMiB);
}

// What a decoder at 1/scale holds of whole blocks of scale x scale pixels.
QSize reduced(QSize size, int scale)
{
    return QSize(size.width() / scale, size.height() / scale);
}

bool isStartOfFrame(int marker)
{
    // 0xC4, 0xC8 and 0xCC share the range but are tables, not frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// A first look is decoded at 1/4 or 1/8: one at 1/2 would take most of the
// whole decode's time.
constexpr int kSmallestFirstLook = 4;

// The divisor the rule chose, taken to a scale the decoder has.
int decoderScale(int wanted)
{
    int scale = 1;
    for (int d : kJpegScales)
        if (d <= wanted) scale = d;
    return scale;
}

} // namespace

void setPixelBoundForTesting(qint64 pixels)
{
    gPixelBound = pixels > 0 ? pixels : kMaxPicturePixels;
}

qint64 jpegCoefficientBytes(QIODevice& in)
{
    auto byte = [&in](int& value) {
        char c;
        if (!in.getChar(&c)) return false;
        value = uchar(c);
        return true;
    };
    auto word = [&byte](int& value) {
        int high, low;
        if (!byte(high) || !byte(low)) return false;
        value = high << 8 | low;
        return true;
    };
    int first, second;
    if (!byte(first) || !byte(second) || first != 0xFF || second != 0xD8) return -1;

    struct Component {
        int h, v;
    };
    std::vector<Component> components;
    int width = 0, height = 0;
    bool progressive = false;
    for (;;) {
        // As the decoder does, bytes between segments are passed over.
        int marker = 0;
        do {
            if (!byte(marker)) return -1;
        } while (marker != 0xFF);
        do {
            if (!byte(marker)) return -1;
        } while (marker == 0xFF);
        // A zero after 0xFF is no marker but a stuffed byte, which the decoder
        // passes over as it does any bytes between segments.
        if (marker == 0 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD9) return -1;
        int length;
        if (!word(length) || length < 2) return -1;
        const qint64 next = in.pos() + length - 2;
        if (isStartOfFrame(marker)) {
            int precision, count;
            if (!byte(precision) || !word(height) || !word(width) || !byte(count) || count < 1)
                return -1;
            progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            components.clear();
            for (int i = 0; i < count; ++i) {
                int id, sampling, table;
                if (!byte(id) || !byte(sampling) || !byte(table)) return -1;
                const Component c{sampling >> 4, sampling & 15};
                if (c.h < 1 || c.v < 1) return -1;
                components.push_back(c);
            }
        } else if (marker == 0xDA) {
            int inScan;
            if (components.empty() || !byte(inScan)) return -1;
            // One scan with every colour streams; anything else is buffered whole.
            if (!progressive && inScan >= int(components.size())) return 0;
            int maxH = 1, maxV = 1;
            for (const Component& c : components) {
                maxH = std::max(maxH, c.h);
                maxV = std::max(maxV, c.v);
            }
            qint64 bytes = 0;
            for (const Component& c : components) {
                // Blocks of 8 x 8 samples, two bytes each, rows and columns
                // rounded up to the component's sampling.
                qint64 across = (qint64(width) * c.h + 8 * maxH - 1) / (8 * maxH);
                qint64 down = (qint64(height) * c.v + 8 * maxV - 1) / (8 * maxV);
                across = (across + c.h - 1) / c.h * c.h;
                down = (down + c.v - 1) / c.v * c.v;
                bytes += across * down * 64 * 2;
            }
            return bytes;
        }
        if (!in.seek(next)) return -1;
    }
}

namespace {
// Reads at the decoder's own reduced scale, with nothing resampled after it:
// asked for a size it does not make itself, Qt scales the picture once more.
// Whole blocks of `scale` pixels give exactly its size; what is left over at
// the right and bottom edges (less than one pixel of the result) is left out.
void readAtScale(QImageReader& reader, QSize stored, int scale)
{
    if (scale <= 1) return;
    const QRect whole(0, 0, stored.width() / scale * scale, stored.height() / scale * scale);
    reader.setClipRect(whole);
    reader.setScaledSize(reduced(whole.size(), scale));
}

// The scales a JPEG is decoded at: the picture's, and its first look's (1 for
// none); `refused` when the file is too large at every scale.
struct JpegScales {
    int picture = 1;
    int firstLook = 1;
    bool refused = false;
};

JpegScales jpegScales(const QString& path, QSize stored, QSize upright, const ScaleRule& scaleFor,
                      const ScaleRule& firstLookScaleFor)
{
    JpegScales scales;
    QFile file(path);
    qint64 coefficients = file.open(QIODevice::ReadOnly) ? jpegCoefficientBytes(file) : -1;
    // Headers this reader cannot follow, which the decoder may yet take: held
    // to the most a frame of that size can buffer, every one of the decoder's
    // ten components at full resolution, as if it were progressive.
    if (coefficients < 0)
        coefficients = qint64((stored.width() + 7) / 8) * ((stored.height() + 7) / 8) * 64 * 2 *
                       kMostJpegComponents;
    if (coefficients > kMaxJpegCoefficientBytes) {
        scales.refused = true;
        return scales;
    }
    int& scale = scales.picture;
    scale = decoderScale(scaleFor ? scaleFor(upright) : 1);
    // Never so small that nothing is left of a side...
    while (scale > 1 && reduced(stored, scale).isEmpty())
        scale /= 2;
    // ... and never so large that the pixels would not fit, together with the
    // coefficients a progressive photo is decoded through, nor take more than
    // a JPEG is held to.
    const qint64 held = std::max<qint64>(0, coefficients);
    auto tooMany = [&](int s) {
        const QSize pixels = reduced(stored, s);
        return tooManyPixels(pixels, held) ||
               qint64(pixels.width()) * pixels.height() > kMaxJpegPixels;
    };
    while (scale < kJpegScales[std::size(kJpegScales) - 1] && tooMany(scale))
        scale *= 2;
    // A first look only where the decoder reads scan by scan: a progressive
    // photo would hold its coefficients twice. And only where it is much
    // smaller than the picture: 1/4 or 1/8.
    if (coefficients == 0 && firstLookScaleFor) {
        const int small = decoderScale(firstLookScaleFor(upright));
        if (small >= kSmallestFirstLook && small > scale && !reduced(stored, small).isEmpty())
            scales.firstLook = small;
    }
    return scales;
}

// A file's bytes in memory, as TurboJPEG takes them: mapped where the
// system can, read otherwise.
class FileBytes {
  public:
    static std::shared_ptr<const FileBytes> of(const QString& path)
    {
        auto bytes = std::make_shared<FileBytes>(path);
        return bytes->size_ > 0 ? bytes : nullptr;
    }
    explicit FileBytes(const QString& path) : file_(path)
    {
        if (!file_.open(QIODevice::ReadOnly) || file_.size() <= 0) return;
        data_ = file_.map(0, file_.size());
        if (!data_) {
            read_ = file_.readAll();
            data_ = reinterpret_cast<const uchar*>(read_.constData());
        }
        size_ = data_ ? std::size_t(file_.size()) : 0;
    }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    const uchar* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    QFile file_;
    QByteArray read_;
    const uchar* data_ = nullptr;
    std::size_t size_ = 0;
};

// How a JPEG is decoded: TurboJPEG at `scale`, or, where it refuses the file,
// Qt's reader as for every other kind.
struct JpegJob {
    QString path;
    std::shared_ptr<const FileBytes> bytes;
    QSize stored;
    QImageIOHandler::Transformations turn;
};

QImage readWithQt(const JpegJob& job, int scale, QString* error)
{
    QImageReader reader(job.path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    readAtScale(reader, job.stored, scale);
    QImage picture;
    // What a reader that failed leaves in the picture is no picture.
    if (!reader.read(&picture)) {
        if (error) *error = reader.errorString();
        return QImage();
    }
    return picture;
}

QImage decodeJpeg(const JpegJob& job, int scale, QString* error)
{
    if (job.bytes) {
        JpegDecoder::Decoded decoded =
            JpegDecoder::decode(job.bytes->data(), job.bytes->size(), scale, job.turn);
        if (decoded.ok()) return std::move(decoded.pixels);
    }
    return readWithQt(job, scale, error);
}

// Holds whole decodes back for tests (delayWholeDecodesForTesting).
struct DecodeGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool delayed = false;
};
DecodeGate& decodeGate()
{
    static DecodeGate gate;
    return gate;
}

// The whole picture decoded on a thread of its own while the first look is
// painted.
class WholeDecode : public PendingPixels {
  public:
    WholeDecode(JpegJob job, int scale) : job_(std::move(job)), scale_(scale) {}
    ~WholeDecode() override
    {
        letStart();
        if (thread_.joinable()) thread_.join();
    }
    WholeDecode(const WholeDecode&) = delete;
    WholeDecode& operator=(const WholeDecode&) = delete;

    // False when no thread could be had.
    bool start()
    {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }
    bool done() const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return done_;
    }
    QImage take() override
    {
        letStart();
        if (thread_.joinable()) thread_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        return std::exchange(pixels_, QImage());
    }
    void whenDone(std::function<void()> ready) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!done_) {
                ready_ = std::move(ready);
                return;
            }
        }
        ready();
    }

  private:
    // Whatever tests hold back, a decode that is waited for goes ahead.
    void letStart()
    {
        DecodeGate& gate = decodeGate();
        std::lock_guard<std::mutex> lock(gate.mutex);
        waitedFor_ = true;
        gate.changed.notify_all();
    }

    void run()
    {
        {
            DecodeGate& gate = decodeGate();
            std::unique_lock<std::mutex> lock(gate.mutex);
            gate.changed.wait(lock, [this, &gate] { return !gate.delayed || waitedFor_; });
        }
        QImage pixels = decodeJpeg(job_, scale_, nullptr);
        // The file is let go as soon as it is decoded, not with the picture.
        job_.bytes.reset();
        std::function<void()> ready;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            pixels_ = std::move(pixels);
            done_ = true;
            ready = std::move(ready_);
        }
        if (ready) ready();
    }

    JpegJob job_;
    const int scale_;
    mutable std::mutex mutex_;
    QImage pixels_;
    bool done_ = false;
    std::function<void()> ready_;
    bool waitedFor_ = false; // under the gate's lock
    std::thread thread_;
};
} // namespace

void delayWholeDecodesForTesting(bool delayed)
{
    DecodeGate& gate = decodeGate();
    std::lock_guard<std::mutex> lock(gate.mutex);
    gate.delayed = delayed;
    gate.changed.notify_all();
}

namespace {
Loaded refusedForSize(QSize size)
{
    Loaded refused;
    refused.error =
        QStringLiteral("Picture too large: %1 x %2 pixels").arg(size.width()).arg(size.height());
    refused.tooLarge = true;
    return refused;
}

Loaded notAPicture(const QString& path)
{
    Loaded refused;
    refused.error = QStringLiteral("Not a picture: %1").arg(path);
    return refused;
}

// What a decoder gave at 1 / `scale`, told apart from a file that is not a
// picture.
Loaded taken(const QImage& picture, int scale, QSize upright, const QString& path)
{
    // Formats that tell no size before decoding are held to the bound too.
    if (tooManyPixels(picture.size())) return refusedForSize(picture.size());
    Loaded result;
    if (scale <= 1) {
        result.picture = FilePicture(picture);
        return result;
    }
    if (picture.width() > upright.width() || picture.height() > upright.height())
        return notAPicture(path);
    result.picture = FilePicture(picture, upright);
    return result;
}

// A JPEG whose headers told its size: the whole picture on another core from
// the start, and the first look, when it has one, on this one meanwhile.
Loaded loadJpeg(const QString& path, QSize stored, QSize upright,
                QImageIOHandler::Transformations turn, const JpegScales& scales)
{
    JpegJob job{path, FileBytes::of(path), stored, turn};
    QString error;
    QImage picture;
    auto whole = std::make_shared<WholeDecode>(job, scales.picture);
    if (scales.firstLook > 1 && job.bytes && whole->start()) {
        const JpegDecoder::Decoded firstLook =
            JpegDecoder::decode(job.bytes->data(), job.bytes->size(), scales.firstLook, turn);
        if (firstLook.ok()) {
            Loaded result;
            result.picture = FilePicture(firstLook.pixels, upright, std::move(whole),
                                         scales.firstLook / scales.picture);
            return result;
        }
        picture = whole->take();
    } else {
        picture = decodeJpeg(job, scales.picture, &error);
    }
    if (picture.isNull()) {
        Loaded failed = notAPicture(path);
        if (!error.isEmpty()) failed.error = error;
        return failed;
    }
    return taken(picture, scales.picture, upright, path);
}
} // namespace

Loaded load(const QString& path, const ScaleRule& scaleFor, const ScaleRule& firstLookScaleFor)
{
    Loaded result;
    if (path.isEmpty()) return result;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        result.error = QStringLiteral("File not found: %1").arg(path);
        return result;
    }
    QImageReader::setAllocationLimit(allocationLimitMiB(QImage::Format_Invalid));
    QImageReader reader(path);
    // Trust the contents, not the extension: a file named .jpg may hold a GIF.
    reader.setDecideFormatFromContent(true);
    // Photos come upright as the camera meant them.
    reader.setAutoTransform(true);
    // The size as stored, before the camera's turn.
    const QSize stored = reader.size();
    const QImageIOHandler::Transformations turn = reader.transformation();
    const bool turned = turn.testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = turned ? stored.transposed() : stored;
    const bool jpeg = reader.format() == QByteArrayLiteral("jpeg");
    const bool sized = stored.isValid() && !stored.isEmpty();
    JpegScales scales;
    if (sized) {
        if (jpeg) scales = jpegScales(path, stored, upright, scaleFor, firstLookScaleFor);
        if (scales.refused || tooManyPixels(reduced(stored, scales.picture)))
            return refusedForSize(upright);
        readAtScale(reader, stored, scales.picture);
    }
    if (jpeg && sized) return loadJpeg(path, stored, upright, turn, scales);

    // Headers that told the size tell the depth of the pixels too.
    QImageReader::setAllocationLimit(
        allocationLimitMiB(stored.isValid() ? reader.imageFormat() : QImage::Format_Invalid));
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) {
        result.error = reader.errorString();
        if (result.error.isEmpty()) return notAPicture(path);
        return result;
    }
    return taken(picture, scales.picture, upright, path);
}

namespace {

bool is32BitRgb(const QImage& picture)
{
    return picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
}

void putLe16(uchar* at, quint16 v)
{
    qToLittleEndian(v, at);
}
void putLe32(uchar* at, quint32 v)
{
    qToLittleEndian(v, at);
}

// A 24-bit bitmap straight from 32-bit pixels: the rows go out bottom first in
// large blocks, with no per-pixel call into an image library. Qt's own writer
// does the same conversion, a call per pixel and a write per row.
bool write24BitRgb(const QImage& picture, QIODevice& out)
{
    const int w = picture.width(), h = picture.height();
    const qsizetype rowBytes = (qsizetype(w) * 3 + 3) & ~qsizetype(3);
    const qint64 imageBytes = qint64(rowBytes) * h;
    uchar header[54] = {};
    header[0] = 'B';
    header[1] = 'M';
    putLe32(header + 2, quint32(54 + imageBytes));
    putLe32(header + 10, 54);
    putLe32(header + 14, 40);
    putLe32(header + 18, quint32(w));
    putLe32(header + 22, quint32(h));
    putLe16(header + 26, 1);
    putLe16(header + 28, 24);
    putLe32(header + 34, quint32(imageBytes));
    putLe32(header + 38, quint32(qMax(0, picture.dotsPerMeterX())));
    putLe32(header + 42, quint32(qMax(0, picture.dotsPerMeterY())));
    if (out.write(reinterpret_cast<const char*>(header), sizeof header) != qint64(sizeof header))
        return false;

    // About a megabyte per write: large enough that the calls do not count,
    // small enough to stay in the cache.
    const int rowsPerBlock = int(qMax<qsizetype>(1, (1 << 20) / rowBytes));
    // Written on the writer's thread too, where a failed allocation must not
    // throw: it is a failed write like any other.
    std::unique_ptr<uchar[]> block(new (std::nothrow)
                                       uchar[size_t(rowBytes) * size_t(rowsPerBlock)]);
    if (!block) return false;
    for (int done = 0; done < h;) {
        const int rows = qMin(rowsPerBlock, h - done);
        for (int r = 0; r < rows; ++r) {
            const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(h - 1 - done - r));
            uchar* o = block.get() + qsizetype(r) * rowBytes;
            int x = 0;
            // Four pixels make three little-endian words of blue, green, red.
            for (; x + 4 <= w; x += 4) {
                const QRgb p0 = in[x], p1 = in[x + 1], p2 = in[x + 2], p3 = in[x + 3];
                putLe32(o, (p0 & 0xffffff) | (p1 << 24));
                putLe32(o + 4, ((p1 >> 8) & 0xffff) | (p2 << 16));
                putLe32(o + 8, ((p2 >> 16) & 0xff) | (p3 << 8));
                o += 12;
            }
            for (; x < w; ++x) {
                const QRgb p = in[x];
                o[0] = uchar(p);
                o[1] = uchar(p >> 8);
                o[2] = uchar(p >> 16);
                o += 3;
            }
            for (qsizetype pad = qsizetype(w) * 3; pad < rowBytes; ++pad)
                *o++ = 0;
        }
        const qint64 bytes = qint64(rows) * rowBytes;
        if (out.write(reinterpret_cast<const char*>(block.get()), bytes) != bytes) return false;
        done += rows;
    }
    return true;
}

bool writeBmp(const QImage& picture, QSaveFile& file, QString* error)
{
    const bool written =
        is32BitRgb(picture) ? write24BitRgb(picture, file) : picture.save(&file, "BMP");
    if (!written) {
        if (error) *error = QStringLiteral("Could not write a bitmap");
        file.cancelWriting();
        return false;
    }
    // commit() does not notice a flush the disk cut short: flush first, so a
    // full disk never swaps a truncated bitmap in.
    if (!file.flush()) {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool saveBmp(const QImage& picture, const QString& path, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    return writeBmp(picture, file, error);
}

bool saveBmpInBackground(const QImage& picture, const QString& path, QString* error)
{
    auto file = std::make_shared<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        if (error) *error = file->errorString();
        return false;
    }
    // From here on only the writer's thread touches the file.
    BackgroundWriter::post([picture, file] { writeBmp(picture, *file, nullptr); });
    return true;
}

void waitForBackgroundSaves()
{
    BackgroundWriter::wait();
}

QStringList readableExtensions()
{
    QStringList extensions;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        extensions << QString::fromLatin1(format).toLower();
    extensions.sort();
    extensions.removeDuplicates();
    return extensions;
}

} // namespace PictureFile
