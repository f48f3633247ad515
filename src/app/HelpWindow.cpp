#include "app/HelpWindow.h"

#include "app/Languages.h"
#include "platform/Fonts.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "rules/HelpText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

namespace {
constexpr double kListLeftTwips = 120;
constexpr double kListTopTwips = 240;
// The list ends this far above the window's inner bottom edge ...
constexpr double kListBottomMarginTwips = 700;
// ... and the Exit button starts this far above it.
constexpr double kButtonTopFromBottomTwips = 450;
constexpr double kButtonWidthTwips = 1215;
constexpr double kButtonHeightTwips = 375;
constexpr double kDefaultInnerHeightTwips = 7200;
} // namespace

HelpWindow::HelpWindow(QWidget* mainWindow, Services& services)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow), services_(services),
      programDirectory_(QCoreApplication::applicationDirPath()),
      guideLanguage_(Languages::current())
{
    setObjectName(QStringLiteral("FormA"));
    setWindowTitle(tr("    H E L P        v.4"));

    guideList = new QListWidget(this);
    guideList->setObjectName(QStringLiteral("Listai"));
    guideList->setFont(Fonts::msSansSerif(9.75));

    exitButton = new QPushButton(tr("Exit"), this);
    exitButton->setObjectName(QStringLiteral("Command1"));
    connect(exitButton, &QPushButton::clicked, this, &HelpWindow::close);

    resize(Twips::toWholePixels(kWidthTwips), Twips::toWholePixels(kDefaultInnerHeightTwips));
}

bool HelpWindow::readGuide(QByteArray& text) const
{
    const QString name = QString::fromLatin1(kGuideFileName);
    // The folders in the order they are looked in: the current directory
    // first, as the player may have put a guide there, then the program's own
    // folder and, for an installed program, its shared files.
    QStringList folders{services_.currentDirectory(), programDirectory_};
    if (!programDirectory_.isEmpty())
        folders << QDir(programDirectory_).filePath(QStringLiteral("../share/tessolina"));
    // The guide in the player's language wherever it lies, before any English one.
    QStringList names;
    if (!guideLanguage_.isEmpty())
        names << QFileInfo(name).completeBaseName() + QLatin1Char('_') + guideLanguage_ +
                     QStringLiteral(".txt");
    names << name;
    for (const QString& guide : names) {
        for (const QString& folder : folders) {
            if (folder.isEmpty()) continue;
            if (HelpText::readFile(QDir(folder).filePath(guide), &text)) return true;
        }
    }
    return false;
}

bool HelpWindow::load()
{
    // Same top, left and height as the main window, frame included, so the
    // guide gets all the height the screen gives the game.
    double leftTwips = 0, topTwips = 0, innerHeightTwips = kDefaultInnerHeightTwips;
    if (mainWindow_) {
        const QRect frame = mainWindow_->frameGeometry();
        leftTwips = Twips::fromPixels(frame.left());
        topTwips = Twips::fromPixels(frame.top());
        // Our own frame is not known before the window is shown; taking it
        // to be as tall as the main window's, the outer heights match when
        // the inner ones do.
        innerHeightTwips = Twips::fromPixels(mainWindow_->geometry().height());
    }
    innerHeightTwips = std::max(innerHeightTwips, kMinimumInnerHeightTwips);
    move(Twips::toWholePixels(leftTwips), Twips::toWholePixels(topTwips));
    setFixedSize(Twips::toWholePixels(kWidthTwips), Twips::toWholePixels(innerHeightTwips));
    layOut();

    QByteArray text;
    if (!readGuide(text)) {
        services_.messageBox(mainWindow_, tr("File TessolinaHelp.txt non trovato"),
                             MessageCode::kInformation, tr("Richiesta ignorata ..."));
        return false;
    }
    guideList->clear();
    guideList->addItems(HelpText::splitLines(text));
    return true;
}

void HelpWindow::layOut()
{
    const double innerWidth = Twips::fromPixels(width());
    const double innerHeight = Twips::fromPixels(height());
    Twips::place(guideList, QRectF(kListLeftTwips, kListTopTwips,
                                   std::max(0.0, innerWidth - 2 * kListLeftTwips),
                                   std::max(0.0, innerHeight - kListBottomMarginTwips)));
    Twips::place(exitButton, QRectF((innerWidth - kButtonWidthTwips) / 2,
                                    innerHeight - kButtonTopFromBottomTwips, kButtonWidthTwips,
                                    kButtonHeightTwips));
}

void HelpWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOut();
}
