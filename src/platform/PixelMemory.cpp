#include "platform/PixelMemory.h"

#include <atomic>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace PixelMemory {

namespace {
#if defined(__GLIBC__)
// glibc serves blocks below a threshold, which it raises to the largest block
// freed so far (up to 32 MiB), from a heap that keeps them once freed: after
// one big reduced copy, every piece, copy and surface of every later picture
// would stay with the program, run after run. A fixed threshold gives each
// block of four megabytes or more back to the system as soon as it is freed.
[[maybe_unused]] const bool kBigBlocksGoBack = mallopt(M_MMAP_THRESHOLD, 4 << 20) == 1;
#endif

// Counts down to the picture that is to fail; 0 means none fails. Atomic
// because the quarter turn may be asked for from a worker thread.
std::atomic<int> failCountdown{0};

bool failsNow()
{
    int n = failCountdown.load();
    while (n > 0 && !failCountdown.compare_exchange_weak(n, n - 1)) {
    }
    return n == 1;
}
} // namespace

QImage make(int width, int height, QImage::Format format)
{
    if (failsNow()) return QImage();
    return QImage(width, height, format);
}

QImage converted(const QImage& picture, QImage::Format format)
{
    if (picture.format() == format) return picture;
    if (failsNow()) return QImage();
    return picture.convertToFormat(format);
}

void failNthForTesting(int n)
{
    failCountdown.store(n > 0 ? n : 0);
}

void returnFreed()
{
#if defined(__GLIBC__)
    // glibc keeps freed blocks of tens of megabytes for itself once it has
    // seen one freed; elsewhere the system has them back at once.
    malloc_trim(0);
#endif
}

} // namespace PixelMemory
