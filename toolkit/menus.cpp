#include "toolkit/menus.h"

#include "toolkit/cmdtarget.h"
#include "toolkit/stringtable.h"
#include "toolkit/translation.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr const char *CommandProperty = "kelroCommand";

QString menuText(const MenuEntry &entry)
{
    return TranslatedText(MenuContext, entry.Text);
}

QAction *addItem(QWidget *target, const MenuEntry &entry, const CStringTable &strings)
{
    auto *action = new QAction(menuText(entry), target);
    SetCommandId(action, entry.Id);
    action->setStatusTip(strings.Prompt(entry.Id));
    target->addAction(action);
    return action;
}

void addSeparator(QWidget *target)
{
    auto *separator = new QAction(target);
    separator->setSeparator(true);
    target->addAction(separator);
}

// Builds entries from `pos` until the MenuEnd of this level; returns the index after it.
size_t buildLevel(QWidget *target, std::span<const MenuEntry> table, size_t pos,
                  const CStringTable &strings)
{
    while (pos < table.size()) {
        const MenuEntry &entry = table[pos++];
        switch (entry.Kind) {
        case MenuItem:
            addItem(target, entry, strings);
            break;
        case MenuSeparator:
            addSeparator(target);
            break;
        case MenuPopup: {
            auto *popup = new QMenu(menuText(entry), target);
            target->addAction(popup->menuAction());
            pos = buildLevel(popup, table, pos, strings);
            break;
        }
        case MenuEnd:
            return pos;
        }
    }
    return pos;
}

} // namespace

void BuildMenu(QWidget *menuOrBar, std::span<const MenuEntry> table, const CStringTable &strings)
{
    size_t pos = 0;
    while (pos < table.size())
        pos = buildLevel(menuOrBar, table, pos, strings); // a stray MenuEnd at the top is skipped
}

std::unique_ptr<QMenu> LoadMenu(std::span<const MenuEntry> table, const CStringTable &strings)
{
    auto menu = std::make_unique<QMenu>();
    BuildMenu(menu.get(), table, strings);
    return menu;
}

QMenu *PopupAt(const QMenu &menu, int index)
{
    int seen = 0;
    for (QAction *action : menu.actions()) {
        if (action->menu() && seen++ == index)
            return action->menu();
    }
    return nullptr;
}

void SetCommandId(QAction *action, int id)
{
    if (action)
        action->setProperty(CommandProperty, id);
}

int CommandId(const QAction *action)
{
    return action ? action->property(CommandProperty).toInt() : 0;
}

QAction *FindCommand(const QWidget *menuOrBar, int id)
{
    if (!menuOrBar || id == 0)
        return nullptr;
    for (QAction *action : menuOrBar->actions()) {
        if (CommandId(action) == id)
            return action;
        if (QAction *inner = FindCommand(action->menu(), id))
            return inner;
    }
    return nullptr;
}

void ApplyCommandState(QAction &action, const CCmdUI &state)
{
    action.setEnabled(state.IsEnabled());
    // Only checked items are checkable, so that unchecked ones show no check box at all.
    if (state.IsChecked()) {
        action.setCheckable(true);
        action.setChecked(true);
    } else {
        action.setChecked(false);
        action.setCheckable(false);
    }
}

void UpdateMenuItems(QMenu &menu, CCmdTarget &owner)
{
    for (QAction *action : menu.actions()) {
        if (const int id = CommandId(action))
            ApplyCommandState(*action, owner.QueryCommand(id));
    }
}

void UpdateMenuTree(QMenu &menu, CCmdTarget &owner)
{
    UpdateMenuItems(menu, owner);
    for (QAction *action : menu.actions()) {
        if (QMenu *popup = action->menu())
            UpdateMenuTree(*popup, owner);
    }
}

std::vector<MenuItemState> MenuItems(const QWidget &menuOrBar)
{
    std::vector<MenuItemState> items;
    for (const QAction *action : menuOrBar.actions()) {
        items.push_back({CommandId(action), action->text(), action->isSeparator(),
                         action->menu() != nullptr, action->isEnabled(), action->isChecked()});
    }
    return items;
}
