/*
 * Builds a frameless, fixed-size dialog: three white labels with no background of their own and a
 * close button, placed in twips over a picture. The constructor creates and places the controls,
 * load() then moves the dialog to a fixed offset from the top left of a screen, and paintEvent
 * draws the picture under everything.
 */
#include "app/InformationWindow.h"

#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {
// Makes a named label of white letters at a rectangle given in twips, then passes it and its text
// to Fonts::fitFont.
QLabel* whiteLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                   const QRectF& twips)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    // Transparent: the background picture shows around the letters.
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    Twips::place(label, twips);
    Fonts::fitFont(label, text, 0);
    return label;
}
} // namespace

InformationWindow::InformationWindow(QWidget* parent, Services&)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      background_(QStringLiteral(":/pictures/info.png"))
{
    setObjectName(QStringLiteral("FormI"));
    setWindowTitle(tr("Information"));
    // The size comes from the twips constants in whole pixels, and the player cannot change it.
    setFixedSize(Twips::toWholePixels(kWidthTwips), Twips::toWholePixels(kHeightTwips));

    programLabel = whiteLabel(this, "Label1", tr("Program  Tessolina V.4"),
                              Fonts::msSansSerif(9.75, true), QRectF(240, 240, 3690, 330));
    makerLabel = whiteLabel(this, "Label2", tr("Made by the Tessolina team"),
                            Fonts::msSansSerif(8.25), QRectF(240, 840, 3690, 270));
    aboutLabel = whiteLabel(this, "Label3", tr("A picture tile game for the desktop"),
                            Fonts::msSansSerif(8.25), QRectF(240, 1140, 3690, 270));

    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("Command1"));
    closeButton->setToolTip(tr("Close"));
    closeButton->setIcon(QIcon(QStringLiteral(":/pictures/infobutton.png")));
    closeButton->setIconSize(QSize(24, 24));
    closeButton->setDefault(true);
    closeButton->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #1f4fbf; border: 1px solid #9cc3ff; border-radius: 4px; }"
        "QPushButton:hover { background-color: #2a5fd6; }"
        "QPushButton:pressed { background-color: #163b91; }"
        "QPushButton:focus { border: 2px solid white; }"));
    // Sits 165 twips in from the right and bottom edges: left 4170 - 735 - 165 = 3270, top 2970 -
    // 495 - 165 = 2310.
    Twips::place(closeButton, QRectF(kWidthTwips - 735 - 165, kHeightTwips - 495 - 165, 735, 495));
    connect(closeButton, &QPushButton::clicked, this, &InformationWindow::close);
    closeButton->setFocus();
}

void InformationWindow::load()
{
    QPoint origin;
    // Uses the parent's screen, or else the primary screen; with neither, the offset counts from
    // the point (0, 0).
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) origin = screen->geometry().topLeft();
    move(origin + QPoint(Twips::toWholePixels(kLeftTwips), Twips::toWholePixels(kTopTwips)));
}

void InformationWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawing into rect() stretches the picture over the whole window, and smooth transformation
    // softens the scaling.
    painter.drawPixmap(rect(), background_);
}
