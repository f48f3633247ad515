/*
 * Shows a borderless splash window cut to the shape of its picture at a fixed place on the primary
 * screen, then hands over to the main window. The constructor sizes the window to the picture and
 * makes a single-shot timer. load() must follow: it shapes the window from the hidden label's copy
 * of the picture, places it and starts the timer. When the timer fires, openMainWindow runs the
 * callback and closes the window, which then deletes itself. A press asks the window system to
 * move the window, and the code moves it by hand where that is refused.
 */
#include "app/SplashWindow.h"

#include "platform/Twips.h"
#include "platform/WindowShape.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace {
const QString kSplashPicture = QStringLiteral(":/pictures/splash.bmp");
}

SplashWindow::SplashWindow(std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      showMainWindow_(std::move(showMainWindow)), picture_(kSplashPicture)
{
    setObjectName(QStringLiteral("Form0"));
    setAttribute(Qt::WA_DeleteOnClose);
    setBackgroundRole(QPalette::Window);
    // The window is exactly the picture; whatever lies outside the shape is
    // never seen.
    setFixedSize(picture_.size());

    shapePicture = new QLabel(this);
    shapePicture->setObjectName(QStringLiteral("Picture1"));
    shapePicture->setPixmap(QPixmap::fromImage(picture_));
    shapePicture->setGeometry(QRect(QPoint(0, 0), picture_.size()));
    shapePicture->hide();

    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer2"));
    timer->setInterval(kSplashMilliseconds);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &SplashWindow::openMainWindow);
}

void SplashWindow::load()
{
    WindowShape::shapeWindowToPicture(this, shapePicture->pixmap().toImage());
    QPoint origin;
    // With no primary screen the origin stays at (0, 0), and the twip offset is measured from
    // there.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        origin = screen->geometry().topLeft();
    move(origin + QPoint(Twips::toWholePixels(kLeftTwips), Twips::toWholePixels(kTopTwips)));
    timer->start();
}

void SplashWindow::openMainWindow()
{
    // openMainWindow is public, so it can be called before the time is up; stopping the timer here
    // keeps the callback from running a second time.
    timer->stop();
    // An empty callback is skipped, and the splash still closes.
    if (showMainWindow_) showMainWindow_();
    close();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void SplashWindow::mousePressEvent(QMouseEvent* event)
{
    // Any button drags the splash, as if its caption bar had been grabbed.
    if (QWindow* window = windowHandle(); window && window->startSystemMove()) return;
    movingByHand_ = true;
    // The offset keeps the grabbed point under the pointer. For example, a press at global (500,
    // 400) with the window at (300, 300) gives (200, 100), so a move to (520, 410) puts the window
    // at (320, 310).
    grabOffset_ = event->globalPosition().toPoint() - pos();
}

void SplashWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (movingByHand_) move(event->globalPosition().toPoint() - grabOffset_);
}

void SplashWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // During a release, buttons() lists the buttons still held, so moving by hand stops only when
    // the last button is let go.
    if (event->buttons() == Qt::NoButton) movingByHand_ = false;
}
