#include "platform/FilePicture.h"

#include "platform/TwoBands.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Reduced copies go no further: a picture is never drawn smaller than this
// many times over by the views that show it whole.
constexpr int kMaxReduction = 16;
constexpr size_t kKeptReductions = 1;

// Every d x d block of pixels (d a power of two up to 16) averaged into one:
// an exact area average, in one pass over the picture with nothing made on
// the way, several times quicker than a general scaler.
QImage reducedBy(const QImage& picture, int d)
{
    const bool opaque = picture.format() == QImage::Format_RGB32;
    if (!opaque && picture.format() != QImage::Format_ARGB32)
        return picture.scaled(picture.width() / d, picture.height() / d, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
    const int w = picture.width() / d, h = picture.height() / d;
    QImage reduced(std::max(1, w), std::max(1, h), picture.format());
    if (reduced.isNull() || w == 0 || h == 0) return reduced;
    int shift = 0;
    while ((1 << shift) < d * d)
        ++shift;
    // Two channels a word, 16 bits each: room for the sum of 256 of them.
    const quint32 half = quint32(d * d / 2) * 0x00010001u;
    // Rows are reached through plain pointers, taken before the threads start.
    uchar* outBits = reduced.bits();
    const qsizetype outStride = reduced.bytesPerLine();
    inTwoBands(h, qsizetype(w) * h, [&](int first, int last) {
        std::vector<quint32> redBlue(static_cast<size_t>(w)), alphaGreen(static_cast<size_t>(w));
        for (int y = first; y < last; ++y) {
            std::fill(redBlue.begin(), redBlue.end(), half);
            std::fill(alphaGreen.begin(), alphaGreen.end(), half);
            for (int row = 0; row < d; ++row) {
                const auto* in =
                    reinterpret_cast<const quint32*>(picture.constScanLine(d * y + row));
                for (int x = 0; x < w; ++x)
                    for (int i = 0; i < d; ++i) {
                        const quint32 p = in[d * x + i];
                        redBlue[size_t(x)] += p & 0x00ff00ff;
                        alphaGreen[size_t(x)] += (p >> 8) & 0x00ff00ff;
                    }
            }
            auto* out = reinterpret_cast<quint32*>(outBits + y * outStride);
            for (int x = 0; x < w; ++x)
                out[x] = ((redBlue[size_t(x)] >> shift) & 0x00ff00ff) |
                         (((alphaGreen[size_t(x)] >> shift) & 0x00ff00ff) << 8);
        }
    });
    return reduced;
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

FilePicture::FilePicture(const QImage& pixels, QSize fileSize)
    : state_(std::make_shared<State>()), fileSize_(fileSize)
{
    state_->pixels = pixels;
}

FilePicture::FilePicture(const QImage& firstLook, QSize fileSize,
                         std::shared_ptr<PendingPixels> whole, int divisor)
    : FilePicture(firstLook, fileSize)
{
    if (!whole) return;
    state_->pending = std::move(whole);
    state_->firstLookDivisor = divisor;
    // The news comes on the decoding thread; the pixels are taken up on the
    // thread that holds the picture, which no lock is then needed for.
    state_->pending->whenDone([state = std::weak_ptr<State>(state_)] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [state] {
                    if (const std::shared_ptr<State> s = state.lock()) takeWhole(*s);
                },
                Qt::QueuedConnection);
    });
}

void FilePicture::takeWhole(State& state)
{
    if (!state.pending) return;
    const std::shared_ptr<PendingPixels> pending = std::exchange(state.pending, nullptr);
    QImage whole = pending->take();
    // A whole decode that failed leaves the first look as the picture: it
    // shows all of it, only with fewer pixels.
    if (!whole.isNull()) {
        QImage firstLook = std::exchange(state.pixels, whole);
        state.reductions.clear();
        state.recent.clear();
        const int d = state.firstLookDivisor;
        if (d >= 2 && firstLook.size() == QSize(whole.width() / d, whole.height() / d)) {
            state.reductions[d] = firstLook;
            state.recent.push_back(d);
        }
    }
    const auto waiting = std::exchange(state.whenWhole, {});
    for (const auto& [context, done] : waiting)
        if (context) done();
}

const QImage& FilePicture::pixels() const
{
    static const QImage none;
    if (!state_) return none;
    takeWhole(*state_);
    return state_->pixels;
}

const QImage& FilePicture::shownPixels() const
{
    static const QImage none;
    if (!state_) return none;
    if (state_->pending && state_->pending->done()) takeWhole(*state_);
    return state_->pixels;
}

bool FilePicture::isWhole() const
{
    if (state_ && state_->pending && state_->pending->done()) takeWhole(*state_);
    return !state_ || !state_->pending;
}

void FilePicture::whenWhole(QObject* context, std::function<void()> done) const
{
    if (isWhole()) {
        done();
        return;
    }
    state_->whenWhole.emplace_back(QPointer<QObject>(context), std::move(done));
}

QRect FilePicture::pixelRect(const QRect& fileRect) const
{
    const QImage& whole = pixels();
    const QRect r = fileRect.intersected(QRect(QPoint(0, 0), fileSize_));
    if (r.isEmpty() || whole.isNull()) return QRect();
    if (whole.size() == fileSize_) return r;
    int left, right, top, bottom;
    mapSpan(r.left(), r.left() + r.width(), fileSize_.width(), whole.width(), left, right);
    mapSpan(r.top(), r.top() + r.height(), fileSize_.height(), whole.height(), top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

QImage FilePicture::pixelsFor(QSize device) const
{
    const QImage& pixels = shownPixels();
    // A first look is as small as the views it is for: drawn as it is.
    if (!state_ || state_->pending) return pixels;
    int divisor = 1;
    while (pixels.width() / (2 * divisor) >= device.width() &&
           pixels.height() / (2 * divisor) >= device.height() && divisor < kMaxReduction)
        divisor *= 2;
    // Drawn from its own pixels (a view as large as the picture, on a
    // magnified board), a picture holds no reduced copy beside them.
    if (divisor == 1) {
        dropReductions();
        return pixels;
    }
    std::map<int, QImage>& kept = state_->reductions;
    std::vector<int>& recent = state_->recent;
    if (const auto found = kept.find(divisor); found != kept.end()) {
        recent.erase(std::remove(recent.begin(), recent.end(), divisor), recent.end());
        recent.push_back(divisor);
        return found->second;
    }
    // Made in one pass from the finest copy kept. Only the copy asked for last
    // is kept: the one the board's present magnification draws from.
    QImage from = pixels;
    int fromDivisor = 1;
    for (const auto& [d, reduced] : kept)
        if (d < divisor && d > fromDivisor) {
            from = reduced;
            fromDivisor = d;
        }
    from = reducedBy(from, divisor / fromDivisor);
    kept[divisor] = from;
    recent.push_back(divisor);
    while (recent.size() > kKeptReductions) {
        kept.erase(recent.front());
        recent.erase(recent.begin());
    }
    return from;
}

void FilePicture::keepReduced(int divisor, const QImage& reduced)
{
    if (!state_ || reduced.isNull() || divisor < 2) return;
    state_->reductions[divisor] = reduced;
    state_->recent.push_back(divisor);
}

void FilePicture::dropReductions() const
{
    if (!state_) return;
    state_->reductions.clear();
    state_->recent.clear();
}
