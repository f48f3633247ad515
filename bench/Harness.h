#pragma once

#include "BenchServices.h"

#include "app/MainWindow.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QTextStream>
#include <memory>
#include <unordered_set>

class ImageView;

// What every part of the benchmark plays with: progress on standard error,
// timings, memory, and a main window played through real events.

QTextStream& err();
// Stops the benchmark: a figure of a game that did not do its work means nothing.
[[noreturn]] void fail(const QString& why);
double elapsedMs(const QElapsedTimer& timer);

// Peak resident memory, where the system tells it (Linux keeps it as VmHWM);
// below 0 elsewhere.
double peakResidentMiB();
// The heap in use now (MiB); below 0 where the allocator does not tell.
double heapMiB();
// Sets the peak back to the current size; false where the system cannot.
bool resetPeakResident();
// The system's load over the last minute, where it tells it; below 0
// elsewhere. Figures taken on a busy machine swing widely.
double loadAverage();

// Which views painted, so that a figure is only taken once the window has
// really drawn what it shows, and a drag move can be checked for views it
// should have left alone.
class PaintWatch : public QObject {
  public:
    std::unordered_set<const QObject*> painted;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted.insert(watched);
        return false;
    }
};

// A main window on scripted services, the size of a full HD screen's, with
// the steps a player's clicks and drags take.
class BenchWindow {
  public:
    BenchWindow();
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

  protected:
    void newWindow();
    // Closes the window and lets its views go, as the event loop would.
    void closeWindow();
    // Lets the window handle what is pending, which paints whatever changed.
    void paintNow();
    // "Clear Puzzle", and back to the event loop as after any click, which
    // deletes the removed pieces.
    void clear();
    void expectNoMessage(const QString& when);
    void sendMouse(ImageView* view, QEvent::Type type, QPointF local, Qt::MouseButton button,
                   Qt::MouseButtons buttons);
    // A character key typed as the player types it, to the focused control.
    void typeKey(char key);
    // A point of the window, in twips, as the view's own pixel position.
    QPointF localOf(const ImageView* view, QPointF windowTwips) const;

    // Drags the first loose upright piece home, where it snaps, which makes
    // the board worth saving; that piece's number.
    int snapUprightPieceHome();
    // "Gather Pieces"; the time until the cascade is painted (ms).
    double timedGather();
    // One step of "+", then "0" back to the equal areas; the time of the step
    // until it is painted (ms).
    double timedZoomStep();
    // Saves the board; the time it took (ms).
    double timedSave();
    // Clears the board and takes up the game saved at `savedPath`; the time
    // until it is painted (ms).
    double timedResume(const QString& savedPath);

    PaintWatch watch_;
    BenchServices services_;
    std::unique_ptr<MainWindow> form_;
};
