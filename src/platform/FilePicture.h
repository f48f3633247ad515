#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <map>
#include <memory>
#include <vector>

// A picture as the game holds it: the pixels decoded from a file, and the size
// of the file's own picture in pixels (upright, as the camera meant it). Every
// rule of the board follows the file's size; the pixels may be fewer, when a
// big photo was decoded at a reduced scale because no view can show more.
class FilePicture {
  public:
    FilePicture() = default;
    // Pixels at their own size: a picture decoded whole, or one the game painted.
    explicit FilePicture(const QImage& pixels) : FilePicture(pixels, pixels.size()) {}
    // Pixels that stand for a picture of `fileSize` pixels.
    FilePicture(const QImage& pixels, QSize fileSize)
        : pixels_(pixels), fileSize_(fileSize), reductions_(std::make_shared<Reductions>())
    {
    }

    bool isNull() const { return pixels_.isNull(); }
    // The file's size in pixels: what the board measures, cuts and saves by.
    QSize fileSize() const { return fileSize_; }
    // What there is to draw; only the cut and the views read these.
    const QImage& pixels() const { return pixels_; }
    // What drawing the picture `device` pixels large needs to read: the pixels,
    // or a copy of them reduced by 2, 4, 8 ... as far as it still holds as
    // many on each side. Shrinking a big photo many times over reads every
    // one of its pixels; the reduced copy is made once, and kept by every
    // copy of this picture, until another size is asked for.
    QImage pixelsFor(QSize device) const;
    // Keeps `reduced`, the pixels reduced by `divisor` (2, 4, 8 ...), as if
    // pixelsFor had made it.
    void keepReduced(int divisor, const QImage& reduced);
    // Lets the reduced copies go, for every copy of this picture; the next
    // view to need one makes it again.
    void dropReductions() const;
    bool isReduced() const { return pixels_.size() != fileSize_; }

    // The pixels that show the rectangle `fileRect` of the file's picture:
    // scaled by the ratio of the two sizes, never less than one pixel a side.
    // An empty rectangle, or one outside the picture, shows nothing.
    QRect pixelRect(const QRect& fileRect) const;

  private:
    struct Reductions {
        std::map<int, QImage> byDivisor;
        std::vector<int> recent; // the divisors kept, the last asked for last
    };
    QImage pixels_;
    QSize fileSize_;
    std::shared_ptr<Reductions> reductions_;
};
