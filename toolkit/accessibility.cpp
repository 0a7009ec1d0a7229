#include "toolkit/accessibility.h"

#include <QAccessible>

#include <utility>

namespace {

AccessibilityObserver &observer()
{
    static AccessibilityObserver instance;
    return instance;
}

} // namespace

bool AccessibilityWanted()
{
    return QAccessible::isActive() || observer();
}

void AnnounceAccessibility(QAccessibleEvent &event)
{
    if (observer())
        observer()(event);
    QAccessible::updateAccessibility(&event);
}

AccessibilityObserver SetAccessibilityObserver(AccessibilityObserver replacement)
{
    return std::exchange(observer(), std::move(replacement));
}
