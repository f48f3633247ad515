#pragma once

#include <QtGlobal>
#include <system_error>
#include <thread>

// Splits rows [0, rows) into two halves, one for a helper thread: moving a big
// picture's pixels is bound by memory and page faults, which two cores share
// well. Small pictures stay on the calling thread.
template <typename Work> void inTwoBands(int rows, qsizetype pixels, Work work)
{
    constexpr qsizetype kWorthAThread = 1 << 20;
    if (pixels < kWorthAThread || std::thread::hardware_concurrency() < 2 || rows < 2) {
        work(0, rows);
        return;
    }
    const int half = rows / 2;
    std::thread helper;
    try {
        helper = std::thread([&work, half, rows] { work(half, rows); });
    } catch (const std::system_error&) { // no thread to be had: one does it all
        work(0, rows);
        return;
    }
    work(0, half);
    helper.join();
}
