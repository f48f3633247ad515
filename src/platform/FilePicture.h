#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QObject;

// Pixels being decoded on another thread, to be taken once (PictureFile).
class PendingPixels {
  public:
    virtual ~PendingPixels() = default;
    virtual bool done() const = 0;
    // Waits for the pixels; null when the decode failed.
    virtual QImage take() = 0;
    // `ready` runs on the thread that decodes, once the pixels are there (at
    // once when they are already): it must only hand the news on.
    virtual void whenDone(std::function<void()> ready) = 0;
};

// A picture as the game holds it: the pixels decoded from a file, and the size
// of the file's own picture in pixels (upright, as the camera meant it). Every
// rule of the board follows the file's size; the pixels may be fewer, when a
// big photo was decoded at a reduced scale because no view can show more.
//
// A big photo comes first as a small decode, its first look, while its whole
// decode goes on on another thread; every copy of the picture takes the
// whole pixels up at once when they are there. Copies are used on one thread.
class FilePicture {
  public:
    FilePicture() = default;
    // Pixels at their own size: a picture decoded whole, or one the game painted.
    explicit FilePicture(const QImage& pixels) : FilePicture(pixels, pixels.size()) {}
    // Pixels that stand for a picture of `fileSize` pixels.
    FilePicture(const QImage& pixels, QSize fileSize);
    // A first look, `firstLook`, until the pixels `whole` is decoding come:
    // the first look holds a pixel for every `divisor` x `divisor` of them.
    FilePicture(const QImage& firstLook, QSize fileSize, std::shared_ptr<PendingPixels> whole,
                int divisor);

    bool isNull() const { return !state_ || state_->pixels.isNull(); }
    // The file's size in pixels: what the board measures, cuts and saves by.
    QSize fileSize() const { return fileSize_; }
    // The whole pixels, for the cut and whatever works on every pixel: waits
    // for their decode to end when it has not yet.
    const QImage& pixels() const;
    // What there is to draw now, without waiting: the first look while the
    // whole pixels are being decoded.
    const QImage& shownPixels() const;
    // False while the whole pixels are being decoded.
    bool isWhole() const;
    // Runs `done` on `context`'s thread once the whole pixels are taken up,
    // unless `context` is gone by then; at once when there is nothing to wait for.
    void whenWhole(QObject* context, std::function<void()> done) const;

    // What drawing the picture `device` pixels large needs to read: the pixels
    // there are, or a copy of them reduced by 2, 4, 8 ... as far as it still
    // holds as many on each side. Shrinking a big photo many times over reads
    // every one of its pixels; the reduced copy is made once, and kept by
    // every copy of this picture, until another size is asked for. Never waits.
    QImage pixelsFor(QSize device) const;
    // Keeps `reduced`, the pixels reduced by `divisor` (2, 4, 8 ...), as if
    // pixelsFor had made it.
    void keepReduced(int divisor, const QImage& reduced);
    // Lets the reduced copies go, for every copy of this picture; the next
    // view to need one makes it again.
    void dropReductions() const;
    // Fewer pixels shown than the file has.
    bool isReduced() const { return shownPixels().size() != fileSize_; }

    // The pixels that show the rectangle `fileRect` of the file's picture:
    // scaled by the ratio of the two sizes, never less than one pixel a side.
    // An empty rectangle, or one outside the picture, shows nothing. Of the
    // whole pixels, which it waits for.
    QRect pixelRect(const QRect& fileRect) const;

  private:
    struct State {
        QImage pixels; // the whole pixels, or the first look until they come
        std::shared_ptr<PendingPixels> pending;
        int firstLookDivisor = 1;
        std::vector<std::pair<QPointer<QObject>, std::function<void()>>> whenWhole;
        std::map<int, QImage> reductions;
        std::vector<int> recent; // the divisors kept, the last asked for last
    };
    // Takes the whole pixels up, waiting for them if need be.
    static void takeWhole(State& state);

    std::shared_ptr<State> state_;
    QSize fileSize_;
};
