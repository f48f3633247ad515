/*
 * Supplies the shared helpers of the benchmark: memory and load readings from Linux's /proc, a
 * progress stream on standard error, a fatal exit, and the BenchWindow steps that drive a
 * MainWindow through synthesized mouse and key events. A BenchWindow installs its paint watch on
 * the whole application when built, so every Paint event of every widget lands in watch_.painted
 * until a step clears it. newWindow must run before any other step, because all of them go through
 * form_. Timed steps start their clock, send the command or event, then call paintNow, so each
 * figure includes the repaint.
 */
#include "Harness.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/ImageView.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <QFile>
#include <QList>
#include <QtGlobal>

// Reads the VmHWM line, whose value is in kB. "VmHWM:  204800 kB" splits into three parts and
// gives 200 MiB.
double peakResidentMiB()
{
#if defined(Q_OS_LINUX)
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2) return parts[1].toDouble() / 1024.0;
        }
#endif
    return -1;
}

double heapMiB()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    // uordblks counts bytes in use; dividing by 2^20 gives MiB.
    return double(mallinfo2().uordblks) / (1 << 20);
#else
    return -1;
#endif
}

bool resetPeakResident()
{
#if defined(__GLIBC__)
    // Memory an earlier board freed, which the allocator still holds, is no
    // part of this board's play.
    malloc_trim(0);
#endif
#if defined(Q_OS_LINUX)
    // Linux lets a process set its peak back to the current size.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // True only when the file opened and the single byte was written.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
#else
    return false;
#endif
}

double loadAverage()
{
#if defined(Q_OS_LINUX)
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const double v = load.readAll().split(' ').value(0).toDouble(&ok);
        if (ok) return v;
    }
#endif
    return -1;
}

QTextStream& err()
{
    // One stream, made on first use, shared by every caller.
    static QTextStream stream(stderr);
    return stream;
}

void fail(const QString& why)
{
    err() << "tessolina_bench: " << why << Qt::endl;
    // Ends the process at once. Automatic objects such as a live BenchWindow are not destroyed.
    std::exit(1);
}

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

BenchWindow::BenchWindow()
{
    // The filter sits on the whole application, so paints of every widget, including windows made
    // later, reach watch_.
    qApp->installEventFilter(&watch_);
}

BenchWindow::~BenchWindow()
{
    closeWindow();
    qApp->removeEventFilter(&watch_);
}

void BenchWindow::closeWindow()
{
    form_.reset();
    // Views removed with deleteLater are only freed when deferred deletes are delivered, and no
    // event loop runs here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BenchWindow::newWindow()
{
    // The old window goes before the new one is made, so two windows never exist at once.
    form_.reset();
    services_.messages.clear();
    form_ = std::make_unique<MainWindow>(services_);
    // Fits within the 1920 x 1080 screen that BenchServices reports.
    form_->resize(1920, 1040);
    form_->show();
    // Five fixed rounds let the layout and first paints that follow show() settle before any step.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void BenchWindow::paintNow()
{
    QCoreApplication::sendPostedEvents();
    // A paint asked for while that batch was delivered (a view shown by it)
    // waits for the next one.
    QCoreApplication::sendPostedEvents();
}

void BenchWindow::clear()
{
    form_->run(Command::ClearPuzzle);
    paintNow();
    // Delivers the deferred deletes, so the cleared pieces are freed before the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BenchWindow::expectNoMessage(const QString& when)
{
    if (!services_.messages.isEmpty())
        fail(QStringLiteral("%1: the game said \"%2\"").arg(when, services_.messages.join(" / ")));
}

void BenchWindow::sendMouse(ImageView* view, QEvent::Type type, QPointF local,
                            Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position is derived from the view, so it matches the local point.
    QMouseEvent event(type, local, view->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

QPointF BenchWindow::localOf(const ImageView* view, QPointF windowTwips) const
{
    // Converts the window point to pixels, then subtracts the view's pixel position. With 15 twips
    // to a pixel, (1500, 3000) twips for a view at (40, 60) gives (60, 140).
    return QPointF(Twips::toPixels(windowTwips.x()) - view->x(),
                   Twips::toPixels(windowTwips.y()) - view->y());
}

int BenchWindow::snapUprightPieceHome()
{
    const GameState& s = form_->state();
    Controls& c = form_->controls();
    const int columns = s.columns();
    int upright = -1;
    // Finds the first loose upright piece by index; the loop stops once one is found.
    for (int i = 0; i < s.pieceCount && upright < 0; ++i)
        if (s.pieceOrientation[i] == 0 && !s.piecePlaced[i]) upright = i;
    if (upright < 0) fail(QStringLiteral("save: no upright piece to snap"));
    ImageView* home = c.pieceViews->at(upright);
    // The home cell in twips from the piece number: piece 40 of 37 columns sits in column 3, row
    // 1.
    const QPointF homeAt(s.gridLeft + (upright % columns) * s.cellWidth,
                         s.gridTop + (upright / columns) * s.cellHeight);
    const QPointF grabTwips(home->width() / 2, home->height() / 2);
    // Presses the piece's centre, moves that centre to the centre of the home cell, and releases
    // there, each point converted to the view's pixels when that event is sent.
    sendMouse(home, QEvent::MouseButtonPress,
              localOf(home, QPointF(home->left(), home->top()) + grabTwips), Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(home, QEvent::MouseMove, localOf(home, homeAt + grabTwips), Qt::NoButton,
              Qt::LeftButton);
    sendMouse(home, QEvent::MouseButtonRelease, localOf(home, homeAt + grabTwips), Qt::LeftButton,
              Qt::NoButton);
    paintNow();
    // Requires both that the game placed the piece and that it enabled saving.
    if (!s.piecePlaced[upright] || !c.saveItem->isEnabled())
        fail(QStringLiteral("save: the piece did not snap"));
    return upright;
}

double BenchWindow::timedSave()
{
    QElapsedTimer timer;
    timer.start();
    form_->run(Command::SaveAsIs);
    const double ms = elapsedMs(timer);
    // Exactly one message starting with "Game saved" is the only accepted outcome; anything else
    // ends the benchmark.
    if (services_.messages.size() != 1 || !services_.messages.front().startsWith("Game saved"))
        fail(QStringLiteral("save: %1").arg(services_.messages.join(" / ")));
    services_.messages.clear();
    return ms;
}

double BenchWindow::timedResume(const QString& savedPath)
{
    // The clear runs outside the timing.
    clear();
    services_.openAnswers.push_back(savedPath);
    watch_.painted.clear();
    QElapsedTimer timer;
    timer.start();
    form_->run(Command::PickImage);
    paintNow();
    const double ms = elapsedMs(timer);
    expectNoMessage(QStringLiteral("resume"));
    return ms;
}

double BenchWindow::timedGather()
{
    QElapsedTimer timer;
    timer.start();
    form_->run(Command::GatherPieces);
    paintNow();
    return elapsedMs(timer);
}

void BenchWindow::typeKey(char key)
{
    QWidget* focused = form_->focusWidget() ? form_->focusWidget() : form_.get();
    // Sent with no key code, only the text, so handlers see the typed character.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QLatin1Char(key)));
    QApplication::sendEvent(focused, &press);
}

double BenchWindow::timedZoomStep()
{
    QElapsedTimer timer;
    timer.start();
    typeKey('+');
    paintNow();
    const double ms = elapsedMs(timer);
    // A zoomLevel of -1 after one "+" is the expected result. "0" then returns to the equal areas
    // outside the timing.
    if (form_->state().zoomLevel != -1) fail(QStringLiteral("zoom: the step was refused"));
    typeKey('0');
    paintNow();
    return ms;
}
