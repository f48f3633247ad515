/*
 * Deals the pieces: SlotPool hands out board slots in draw order, drawOrientation turns a draw
 * into an orientation code, and two helpers map an arrangement mode to its code count and to the
 * arrangement a deal needs.
 */
#include "rules/Deal.h"

#include <algorithm>
#include <cmath>
#include <numeric>

SlotPool::SlotPool(int slots) : slots_(static_cast<size_t>(std::max(0, slots)))
{
    std::iota(slots_.begin(), slots_.end(), 0);
}

int SlotPool::positionFor(double u) const
{
    const int n = size();
    if (n == 0) return -1;
    // For 5 slots, u = 0.99 gives floor(4.95) = 4, the last slot; the clamp catches a u at or past
    // 1, or below 0.
    const int r = static_cast<int>(std::floor(u * n));
    return std::clamp(r, 0, n - 1);
}

int SlotPool::take(int position)
{
    const int slot = slots_.at(static_cast<size_t>(position));
    slots_.erase(slots_.begin() + position);
    return slot;
}

int drawOrientation(int orientationRange, double u)
{
    const float single = static_cast<float>(u);
    // A double just below 1 can round up to 1.0f; stay inside the range.
    const int code = static_cast<int>(std::floor(orientationRange * static_cast<double>(single)));
    return std::clamp(code, 0, std::max(0, orientationRange - 1));
}

int orientationRangeFor(int arrangementMode, int previousRange)
{
    switch (arrangementMode) {
    case 1: return 1;
    case 2: return 4;
    case 3:
    case 4: return 8;
    default: return previousRange;
    }
}

int arrangementToFinish(int mode, const std::vector<int>& codes)
{
    if (mode < 1 || mode > 4) mode = 1;
    // Codes 4 and up count as turned over: codes {0, 5} under mode 2 give 3, and codes {0, 1}
    // under mode 1 give 2.
    const bool turnedOver = std::any_of(codes.begin(), codes.end(), [](int c) { return c >= 4; });
    const bool turned = std::any_of(codes.begin(), codes.end(), [](int c) { return c != 0; });
    if (turnedOver && mode < 3) return 3;
    if (turned && mode == 1) return 2;
    return mode;
}
