#pragma once

#include <QString>

class QWidget;
class Services;

// Shows the open dialog over `owner`, starting in the current directory, and
// returns the chosen path without blanks at either end, or an empty text.
// `filter` is the filter's name, one NUL, then its patterns.
QString showOpenDialog(Services& services, QWidget* owner, const QString& filter);
