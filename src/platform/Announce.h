#pragma once

#include <QAccessible>
#include <functional>

class QObject;

// What assistive technology is told as the board changes: which piece has
// the keyboard's focus, a state that changed (a piece fixed or freed, the
// board complete), a name or a value that changed (the pieces placed). It
// goes to the platform's accessibility bridge while one is active, and to
// whoever listens here.
namespace Announce {

void focusMoved(QObject* object);
void stateChanged(QObject* object, const QAccessible::State& changed);
void nameChanged(QObject* object);
void valueChanged(QObject* object, int value);

// One more listener for every announcement, as the bridge gets it (tests
// hear the game this way, where no bridge runs); an empty one stops.
using Listener = std::function<void(QAccessibleEvent*)>;
void listen(Listener listener);

} // namespace Announce
