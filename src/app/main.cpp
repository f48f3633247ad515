#include "app/Languages.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "platform/QtServices.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QTimer>
#include <optional>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessolina"));
    QApplication::setApplicationVersion(QStringLiteral("4.0"));
    Languages::install(QLocale::system());
    Twips::initFromScreen();

    QtServices services;
    // The main window is made when the splash's time is up, so that it loads
    // then, just before it shows.
    std::optional<MainWindow> mainWindow;
    auto* splash = new SplashWindow([&] {
        mainWindow.emplace(services);
        mainWindow->showMaximized();
        // Asked once the window stands behind the question.
        QTimer::singleShot(0, &*mainWindow, [&] { mainWindow->offerGameInProgress(); });
    });
    splash->load();
    splash->show();
    return app.exec();
}
