#include "platform/Announce.h"

#include <QObject>

namespace Announce {

namespace {
Listener& listener()
{
    static Listener heard;
    return heard;
}

void tell(QAccessibleEvent& event)
{
    if (listener()) listener()(&event);
    // Without a bridge Qt drops the event; the interface it would look up
    // first is not worth making on every move.
    if (QAccessible::isActive()) QAccessible::updateAccessibility(&event);
}
} // namespace

void listen(Listener heard)
{
    listener() = std::move(heard);
}

void focusMoved(QObject* object)
{
    if (!object) return;
    QAccessibleEvent event(object, QAccessible::Focus);
    tell(event);
}

void stateChanged(QObject* object, const QAccessible::State& changed)
{
    if (!object) return;
    QAccessibleStateChangeEvent event(object, changed);
    tell(event);
}

void nameChanged(QObject* object)
{
    if (!object) return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    tell(event);
}

void valueChanged(QObject* object, int value)
{
    if (!object) return;
    QAccessibleValueChangeEvent event(object, value);
    tell(event);
}

} // namespace Announce
