#include "platform/Rotation.h"

#include "platform/PixelMemory.h"
#include "platform/TwoBands.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace Rotation {

namespace {

// The clockwise quarter turn (s = 1, c = 0): pixel (x', y') of the result is
// source pixel (y', h - 1 - x'). The pixels move in 4 x 4 squares, four rows
// read and four rows written at a time, within 64 x 64 blocks that keep both
// sides in the cache.
void quarterTurnClockwise(const QImage& source, QImage& result, int w, int h)
{
    const uchar* srcBits = source.constBits();
    const qsizetype srcStride = source.bytesPerLine();
    uchar* dstBits = result.bits();
    const qsizetype dstStride = result.bytesPerLine();
    auto pixel = [&](int x, int y) -> quint32& {
        return reinterpret_cast<quint32*>(dstBits + y * dstStride)[x];
    };
    auto sourceRow = [&](int x) {
        return reinterpret_cast<const quint32*>(srcBits + (h - 1 - x) * srcStride);
    };
    constexpr int kBlock = 64;
    // Result rows are source columns: bands of result rows split the work.
    inTwoBands(w, qsizetype(w) * h, [&](int rowFrom, int rowTo) {
        for (int by = rowFrom; by < rowTo; by += kBlock) {
            const int byEnd = std::min(rowTo, by + kBlock);
            for (int bx = 0; bx < h; bx += kBlock) {
                const int bxEnd = std::min(h, bx + kBlock);
                int x = bx;
                for (; x + 4 <= bxEnd; x += 4) {
                    const quint32* in0 = sourceRow(x);
                    const quint32* in1 = sourceRow(x + 1);
                    const quint32* in2 = sourceRow(x + 2);
                    const quint32* in3 = sourceRow(x + 3);
                    int y = by;
#if defined(__SSE2__) || defined(_M_X64)
                    for (; y + 4 <= byEnd; y += 4) {
                        const __m128i r0 =
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(in0 + y));
                        const __m128i r1 =
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(in1 + y));
                        const __m128i r2 =
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(in2 + y));
                        const __m128i r3 =
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(in3 + y));
                        const __m128i t0 = _mm_unpacklo_epi32(r0, r1);
                        const __m128i t1 = _mm_unpacklo_epi32(r2, r3);
                        const __m128i t2 = _mm_unpackhi_epi32(r0, r1);
                        const __m128i t3 = _mm_unpackhi_epi32(r2, r3);
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(&pixel(x, y)),
                                         _mm_unpacklo_epi64(t0, t1));
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(&pixel(x, y + 1)),
                                         _mm_unpackhi_epi64(t0, t1));
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(&pixel(x, y + 2)),
                                         _mm_unpacklo_epi64(t2, t3));
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(&pixel(x, y + 3)),
                                         _mm_unpackhi_epi64(t2, t3));
                    }
#endif
                    for (; y < byEnd; ++y) {
                        quint32* out = &pixel(x, y);
                        out[0] = in0[y];
                        out[1] = in1[y];
                        out[2] = in2[y];
                        out[3] = in3[y];
                    }
                }
                for (; x < bxEnd; ++x) {
                    const quint32* in = sourceRow(x);
                    for (int y = by; y < byEnd; ++y)
                        pixel(x, y) = in[y];
                }
            }
        }
    });
}

} // namespace

void rotateBitmap(QImage& surface, int& width, int& height, int angle)
{
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    const int s = static_cast<int>(std::nearbyint(std::sin(static_cast<double>(angle))));
    const int c = static_cast<int>(std::nearbyint(std::cos(static_cast<double>(angle))));
    const int w = width, h = height;

    const int xs[4] = {0, c * (w - 1), -s * (h - 1), c * (w - 1) - s * (h - 1)};
    const int ys[4] = {0, s * (w - 1), c * (h - 1), s * (w - 1) + c * (h - 1)};
    const int minX = std::min({xs[0], xs[1], xs[2], xs[3]});
    const int maxX = std::max({xs[0], xs[1], xs[2], xs[3]});
    const int minY = std::min({ys[0], ys[1], ys[2], ys[3]});
    const int maxY = std::max({ys[0], ys[1], ys[2], ys[3]});
    const int newW = maxX - minX + 1, newH = maxY - minY + 1;

    QImage source = surface;
    if (source.depth() != 32) source = PixelMemory::converted(source, QImage::Format_RGB32);
    QImage result = source.isNull() ? QImage() : PixelMemory::make(newW, newH, source.format());
    if (result.isNull()) { // no memory for the new picture: hand back none
        surface = QImage();
        width = newW;
        height = newH;
        return;
    }

    const int srcW = std::min(w, source.width());
    const int srcH = std::min(h, source.height());
    if (s == 1 && c == 0 && srcW == w && srcH == h) {
        // The game's own turn reaches every pixel of the result: no need to
        // clear it first.
        quarterTurnClockwise(source, result, w, h);
    } else {
        result.fill(0xff000000u);
        const uchar* srcBits = source.constBits();
        const qsizetype srcStride = source.bytesPerLine();
        // Walk the target in square tiles so that the source reads, which run
        // across rows for a quarter turn, stay in the cache.
        constexpr int kTile = 64;
        for (int ty = 0; ty < newH; ty += kTile) {
            const int tyEnd = std::min(newH, ty + kTile);
            for (int tx = 0; tx < newW; tx += kTile) {
                const int txEnd = std::min(newW, tx + kTile);
                for (int y = ty; y < tyEnd; ++y) {
                    auto* out = reinterpret_cast<quint32*>(result.scanLine(y));
                    const int Y = minY + y;
                    int X = minX + tx;
                    int srcX = c * X + s * Y;
                    int srcY = c * Y - s * X;
                    for (int x = tx; x < txEnd; ++x) {
                        if (srcX >= 0 && srcX < srcW && srcY >= 0 && srcY < srcH)
                            out[x] =
                                reinterpret_cast<const quint32*>(srcBits + srcY * srcStride)[srcX];
                        srcX += c;
                        srcY -= s;
                    }
                }
            }
        }
    }
    surface = result;
    width = newW;
    height = newH;
}

} // namespace Rotation
