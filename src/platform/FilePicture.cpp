#include "platform/FilePicture.h"

#include "platform/TwoBands.h"

#include <algorithm>

namespace {
// Reduced copies go no further: a picture is never drawn smaller than this
// many times over by the views that show it whole.
constexpr int kMaxReduction = 16;
constexpr size_t kKeptReductions = 2;

// Every 2 x 2 block of pixels averaged into one: an exact area average, in one
// pass over the picture, several times quicker than a general scaler.
QImage halved(const QImage& picture)
{
    const bool opaque = picture.format() == QImage::Format_RGB32;
    if (!opaque && picture.format() != QImage::Format_ARGB32)
        return picture.scaled(picture.width() / 2, picture.height() / 2, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
    const int w = picture.width() / 2, h = picture.height() / 2;
    QImage half(std::max(1, w), std::max(1, h), picture.format());
    if (half.isNull() || w == 0 || h == 0) return half;
    // Rows are reached through plain pointers, taken before the threads start.
    uchar* outBits = half.bits();
    const qsizetype outStride = half.bytesPerLine();
    inTwoBands(h, qsizetype(w) * h, [&picture, outBits, outStride, w](int first, int last) {
        for (int y = first; y < last; ++y) {
            const auto* top = reinterpret_cast<const quint32*>(picture.constScanLine(2 * y));
            const auto* bottom = reinterpret_cast<const quint32*>(picture.constScanLine(2 * y + 1));
            auto* out = reinterpret_cast<quint32*>(outBits + y * outStride);
            for (int x = 0; x < w; ++x) {
                const quint32 a = top[2 * x], b = top[2 * x + 1];
                const quint32 c = bottom[2 * x], d = bottom[2 * x + 1];
                // Two channels at a time, each with room to carry the sum of four.
                const quint64 redBlue = quint64(a & 0x00ff00ff) + (b & 0x00ff00ff) +
                                        (c & 0x00ff00ff) + (d & 0x00ff00ff) + 0x00020002;
                const quint64 alphaGreen = quint64((a >> 8) & 0x00ff00ff) +
                                           ((b >> 8) & 0x00ff00ff) + ((c >> 8) & 0x00ff00ff) +
                                           ((d >> 8) & 0x00ff00ff) + 0x00020002;
                out[x] = quint32(((redBlue >> 2) & 0x00ff00ff) |
                                 (((alphaGreen >> 2) & 0x00ff00ff) << 8));
            }
        }
    });
    return half;
}

// [first, last) of `fileSpan` pixels mapped onto `pixelSpan` pixels, the ends
// taken down to whole pixels so that neighbouring rectangles meet exactly.
void mapSpan(int first, int last, int fileSpan, int pixelSpan, int& from, int& to)
{
    from = int(qint64(first) * pixelSpan / fileSpan);
    to = int(qint64(last) * pixelSpan / fileSpan);
    if (to - from < 1) to = from + 1;
    if (to > pixelSpan) {
        to = pixelSpan;
        from = pixelSpan - 1;
    }
}
} // namespace

QRect FilePicture::pixelRect(const QRect& fileRect) const
{
    const QRect r = fileRect.intersected(QRect(QPoint(0, 0), fileSize_));
    if (r.isEmpty() || pixels_.isNull()) return QRect();
    if (!isReduced()) return r;
    int left, right, top, bottom;
    mapSpan(r.left(), r.left() + r.width(), fileSize_.width(), pixels_.width(), left, right);
    mapSpan(r.top(), r.top() + r.height(), fileSize_.height(), pixels_.height(), top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

QImage FilePicture::pixelsFor(QSize device) const
{
    int divisor = 1;
    while (pixels_.width() / (2 * divisor) >= device.width() &&
           pixels_.height() / (2 * divisor) >= device.height() && divisor < kMaxReduction)
        divisor *= 2;
    if (divisor == 1 || !reductions_) return pixels_;
    std::map<int, QImage>& kept = reductions_->byDivisor;
    if (const auto found = kept.find(divisor); found != kept.end()) {
        std::vector<int>& recent = reductions_->recent;
        recent.erase(std::remove(recent.begin(), recent.end(), divisor), recent.end());
        recent.push_back(divisor);
        return found->second;
    }
    // Halved as often as needed from the finest copy kept. Only the two copies
    // asked for last are kept: the reference picture's and the ghost's, at the
    // board's present magnification.
    QImage from = pixels_;
    int fromDivisor = 1;
    for (const auto& [d, reduced] : kept)
        if (d < divisor && d > fromDivisor) {
            from = reduced;
            fromDivisor = d;
        }
    for (; fromDivisor < divisor; fromDivisor *= 2)
        from = halved(from);
    kept[divisor] = from;
    std::vector<int>& recent = reductions_->recent;
    recent.push_back(divisor);
    while (recent.size() > kKeptReductions) {
        kept.erase(recent.front());
        recent.erase(recent.begin());
    }
    return from;
}

void FilePicture::keepReduced(int divisor, const QImage& reduced)
{
    if (!reductions_ || reduced.isNull() || divisor < 2) return;
    reductions_->byDivisor[divisor] = reduced;
    reductions_->recent.push_back(divisor);
}
