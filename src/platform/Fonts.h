#pragma once

#include <QFont>

class QAbstractButton;
class QString;
class QWidget;

namespace Fonts {
// "MS Sans Serif" where it exists, otherwise the platform's sans-serif at the
// same point size.
QFont msSansSerif(double points, bool bold = false);

// The design boxes were drawn for a narrower font than most platforms have,
// and a translated caption may be longer than the one they were drawn for:
// gives the widget the largest font, up to the size it was designed with, at
// which `text` (its "&" left out) and `padding` pixels fit its width, but
// never less than 6 points. Runs again whenever a caption changes, so a later
// caption is measured from the design size, not from an earlier shrinking.
void fitFont(QWidget* widget, const QString& text, int padding);

// A command button's caption, fitted to its box.
void setCaption(QAbstractButton* button, const QString& caption);

// On a magnified board the design size grows with the board: fits the
// widget's font anew, for its caption or text.
void refit(QWidget* widget);
} // namespace Fonts
