#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QCoreApplication>
#include <QString>

#include <utility>

namespace {

AccessibilityObserver &observer()
{
    static AccessibilityObserver instance;
    return instance;
}

QString &applicationName()
{
    static QString name;
    return name;
}

class CApplicationAccessible : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? applicationName() : QAccessibleApplication::text(t);
    }
};

QAccessibleInterface *applicationFactory(const QString &, QObject *object)
{
    if (object && object == QCoreApplication::instance())
        return new CApplicationAccessible;
    return nullptr;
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

void SetAccessibleApplicationName(const QString &name)
{
    static const bool installed = [] {
        QAccessible::installFactory(applicationFactory);
        return true;
    }();
    (void)installed;
    applicationName() = name;
    // An interface made before this one was installed would keep the old name.
    if (QAccessibleInterface *made =
            QAccessible::queryAccessibleInterface(QCoreApplication::instance()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
