#pragma once

#include <QString>
#include <QtGlobal>

// The time a board has been played, read from a steady clock in milliseconds.
// It runs from the cut or the resume (on from the time played before, for a
// game taken up again), stands while the board is complete and while the
// player is away from it, and runs on from there.
class PlayClock {
  public:
    // A board starts, `playedBefore` already played on it.
    void start(qint64 now, qint64 playedBefore = 0)
    {
        banked_ = qMax<qint64>(0, playedBefore);
        since_ = now;
        started_ = true;
        stopped_ = false;
    }
    // The board is complete.
    void stop(qint64 now)
    {
        bank(now);
        stopped_ = true;
    }
    // A piece of the complete board is freed.
    void resume(qint64 now)
    {
        bank(now);
        stopped_ = false;
    }
    // The player is away (the window minimised or not the active one, a
    // dialog in front of it), or back.
    void setAway(bool away, qint64 now)
    {
        bank(now);
        away_ = away;
    }
    // No board: nothing played. Whether the player is away stays as it is.
    void reset()
    {
        const bool away = away_;
        *this = PlayClock();
        away_ = away;
    }
    bool running() const { return started_ && !stopped_ && !away_; }
    // Never less than what was banked, should the clock be read out of order.
    qint64 elapsed(qint64 now) const
    {
        return banked_ + (running() && now > since_ ? now - since_ : 0);
    }

  private:
    // What was played up to `now` is kept, and counting goes on from `now`.
    void bank(qint64 now)
    {
        banked_ = elapsed(now);
        since_ = qMax(since_, now);
    }

    qint64 banked_ = 0; // played before `since_`
    qint64 since_ = 0;
    bool started_ = false;
    bool stopped_ = false;
    bool away_ = false;
};

// Whole seconds as "m:ss" below an hour and "h:mm:ss" from an hour up.
QString playTimeText(qint64 milliseconds);
