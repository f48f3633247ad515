/*
 * Builds the game's fonts and shrinks a widget's font until its caption fits. fitFont records a
 * widget's first point size as a property, its design size, so each later call, through setCaption
 * or refit, starts from that size times the board's magnification, not from a font already shrunk.
 */
#include "platform/Fonts.h"

#include "platform/Twips.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QVariant>

namespace Fonts {
namespace {
constexpr const char* kDesignPointsProperty = "tessolinaDesignPoints";
constexpr double kSmallestPoints = 6.0;
constexpr double kStepPoints = 0.25;
// Room the button's frame takes beside its caption.
constexpr int kButtonPadding = 8;
} // namespace

QFont msSansSerif(double points, bool bold)
{
    // Looked up once per run; the fallback keeps the asked size and boldness.
    static const bool available =
        QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"));
    QFont font;
    if (available) {
        font.setFamily(QStringLiteral("MS Sans Serif"));
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void fitFont(QWidget* widget, const QString& text, int padding)
{
    QFont font = widget->font();
    const QVariant design = widget->property(kDesignPointsProperty);
    if (!design.isValid()) widget->setProperty(kDesignPointsProperty, font.pointSizeF());
    // Example: design 8 points on a board magnified 1.5 starts at 12 points, then drops 0.25 a
    // step.
    font.setPointSizeF((design.isValid() ? design.toDouble() : font.pointSizeF()) *
                       Twips::magnificationOf(widget));
    // An ampersand marks a mnemonic and is not drawn, so it is not measured.
    const QString plain = QString(text).remove('&');
    while (font.pointSizeF() > kSmallestPoints &&
           QFontMetrics(font).horizontalAdvance(plain) + padding > widget->width())
        font.setPointSizeF(font.pointSizeF() - kStepPoints);
    widget->setFont(font);
}

void setCaption(QAbstractButton* button, const QString& caption)
{
    button->setText(caption);
    fitFont(button, caption, kButtonPadding);
}

void refit(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        setCaption(button, button->text());
    else if (auto* label = qobject_cast<QLabel*>(widget))
        fitFont(label, label->text(), 0);
    else
        fitFont(widget, QString(), 0);
}
} // namespace Fonts
