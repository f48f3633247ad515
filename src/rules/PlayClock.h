#pragma once

#include <QString>
#include <QtGlobal>

// The time a board has been played, read from a steady clock in milliseconds.
// It runs from the cut or the resume, stands while the board is complete, and
// runs on from there when a piece of the complete board is freed.
class PlayClock {
  public:
    void start(qint64 now)
    {
        banked_ = 0;
        since_ = now;
        running_ = true;
    }
    void stop(qint64 now)
    {
        if (!running_) return;
        banked_ = elapsed(now);
        running_ = false;
    }
    void resume(qint64 now)
    {
        if (running_) return;
        since_ = now;
        running_ = true;
    }
    void reset() { *this = PlayClock(); }
    bool running() const { return running_; }
    // Never less than what was banked, should the clock be read out of order.
    qint64 elapsed(qint64 now) const
    {
        return banked_ + (running_ && now > since_ ? now - since_ : 0);
    }

  private:
    qint64 banked_ = 0; // played before `since_`
    qint64 since_ = 0;
    bool running_ = false;
};

// Whole seconds as "m:ss" below an hour and "h:mm:ss" from an hour up.
QString playTimeText(qint64 milliseconds);
