#include "toolkit/acceltable.h"

#include "toolkit/cmdtarget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace {

constexpr Qt::KeyboardModifiers TestedModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// X11 and Wayland key codes of the digit row, 1 to 9 then 0: the same keys on every layout,
// also where the layout types other characters on them (AZERTY's "&", "é", ...).
constexpr quint32 DigitRowFirstCode = 10;
constexpr quint32 DigitRowZeroCode = 19;

// The digit key at the position of the key pressed, or 0.
int digitRowKey(const QKeyEvent &event)
{
    const quint32 code = event.nativeScanCode();
    if (code < DigitRowFirstCode || code > DigitRowZeroCode)
        return 0;
    return code == DigitRowZeroCode ? Qt::Key_0 : Qt::Key_1 + int(code - DigitRowFirstCode);
}

bool isDigitKey(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

} // namespace

CAccelTable::CAccelTable(QWidget *window, std::span<const AccelEntry> table, CCmdTarget &owner)
    : QObject(window)
    , Window(window)
    , Owner(owner)
    , Entries(table.begin(), table.end())
{
    qApp->installEventFilter(this);
}

CAccelTable::~CAccelTable()
{
    qApp->removeEventFilter(this);
}

int CAccelTable::Translate(const QKeyEvent &event) const
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & TestedModifiers;
    const int positionKey = digitRowKey(event);
    for (const AccelEntry &entry : Entries) {
        if (entry.Kind != AccelKey || (entry.Modifiers & TestedModifiers) != modifiers)
            continue;
        if (entry.Key == event.key() || (isDigitKey(entry.Key) && entry.Key == positionKey))
            return entry.Id;
    }
    const QString text = event.text();
    if (text.size() != 1)
        return 0;
    for (const AccelEntry &entry : Entries) {
        if (entry.Kind == AccelChar && entry.Key == text.at(0).unicode())
            return entry.Id;
    }
    return 0;
}

bool CAccelTable::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *widget = static_cast<QWidget *>(watched);
    if (IsHelpKey(*static_cast<QKeyEvent *>(event)) && IsOwnPopup(widget)) {
        ShowHelpFromMenu();
        return true;
    }
    // A menu bar walked with the keyboard keeps its keys, as inside the window system's menu loop.
    if (widget->window() != Window || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget() || qobject_cast<const QMenuBar *>(widget))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    int id = Translate(*key);
    if (id == 0 && IsHelpKey(*key))
        id = ID_HELP; // the window system's help key
    if (id == 0)
        return false;
    // Translated keys are eaten even when the command turns out to be disabled.
    Owner.ExecuteCommand(id);
    return true;
}

bool CAccelTable::IsHelpKey(const QKeyEvent &key)
{
    return key.key() == Qt::Key_F1 && !(key.modifiers() & TestedModifiers);
}

// A menu of this window's menu bar or one of its context menus, submenus included.
bool CAccelTable::IsOwnPopup(const QWidget *widget) const
{
    if (!qobject_cast<const QMenu *>(widget) || QApplication::activeModalWidget())
        return false;
    for (const QWidget *owner = widget; owner; owner = owner->parentWidget()) {
        if (owner == Window)
            return true;
    }
    return false;
}

// The help key in an open menu asks for help as it does outside, once the menus have closed.
void CAccelTable::ShowHelpFromMenu()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QTimer::singleShot(0, this, [this] { Owner.ExecuteCommand(ID_HELP); });
}
