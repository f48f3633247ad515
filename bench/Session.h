#pragma once

#include "Harness.h"
#include "Report.h"

#include <QElapsedTimer>
#include <QSize>
#include <QString>
#include <functional>

// One board played on one picture through the main window, as a player's
// clicks and drags would, `runs` times over: pick the picture, lay the grid,
// cut, drag a piece back and forth, gather, zoom, snap a piece home, save and
// resume. Every step is timed until painted and checked for having been done.
// The pictures' runs and the largest board are played the same way, here.
class Session : public BenchWindow {
  public:
    Session(int rows, int columns, int runs, int moves);

    // The board's figures (Plan::boardFigures), its peak memory and what the
    // drag moves repainted; the picture's own details are left to the caller.
    RunResult play(const QString& path);

    // The pixels the game decoded the picture to, and the file's pixels they
    // stand for, as the last pick left them.
    QSize decodedPixels() const { return decoded_; }
    QSize filePixels() const { return file_; }

  private:
    void playOnce(const QString& path);
    void pick(const QString& path);
    void layGrid();
    void cut();
    // Drags a turned piece (it can never snap) back and forth by a few
    // pixels: every move is accepted, timed until painted, and checked for
    // views it repainted off its way.
    void dragBackAndForth(const QString& key);
    // Up the magnifications to four times, a step at a time about the grid's
    // middle, scrolls and drags there, and back down to actual size.
    void magnifyScrollAndDrag();
    // Gathers with "Gather by Colour" ticked, and back.
    void gatherByColour();
    // "Ghost Picture" on and off, each timed.
    void toggleGhost();
    // Turns a dragged piece with the wheel, a notch one way, then the other.
    void wheelTurns();
    void saveAndResume(const QString& path);
    // Up to 300 loose pieces selected with the rectangle, its every step
    // timed, then carried together at actual size and at four times.
    void selectAndCarry();
    void carrySelection(const QString& key);
    // The keys' focus moved from piece to piece with the arrows, then the
    // focused piece picked up and carried a cell at a time, each press timed.
    void focusAndCarryByKeys();
    void pressKey(int key);
    // A gathering taken back and done again, and the game in progress kept,
    // each timed; on the first run, what 1,000 steps to take back hold.
    void takeBackAndKeep(bool measureMemory);
    double historyMiB();

    int turnedPieceNearTheMiddle() const;
    void requireAllPainted(const QString& when) const;
    // Adds a timing to the figure of that key; a key the plan does not have
    // stops the benchmark.
    void record(const QString& key, double ms);
    // Runs `step` and lets the window paint what it changed, timing both
    // under `key`; what painted is in watch_ afterwards.
    template <typename Step> void timedUntilPainted(const QString& key, Step step)
    {
        watch_.painted.clear();
        QElapsedTimer timer;
        timer.start();
        step();
        paintNow();
        record(key, elapsedMs(timer));
    }
    [[noreturn]] void failHere(const QString& why) const;

    int rows_, columns_, runs_, moves_;
    QString picture_; // the file's name, for progress and failures
    RunResult result_;
    long repainted_ = 0;
    QSize decoded_, file_;
};
