#pragma once

#include "toolkit/cmdui.h"
#include "toolkit/commandtables.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

class CCmdTarget;
class CStringTable;
class QAction;
class QMenu;
class QWidget;

// Builds a menu table into a menu bar or a menu: popups become submenus, items become actions
// carrying their command number, with the command's prompt as status tip. Nothing is connected;
// the frame window that owns the menu routes its commands (CFrameWnd::SetMenu, TrackPopupMenu).
void BuildMenu(QWidget *menuOrBar, std::span<const MenuEntry> table, const CStringTable &strings);

// A menu resource of several popups, such as a context-menu resource; PopupAt picks one.
std::unique_ptr<QMenu> LoadMenu(std::span<const MenuEntry> table, const CStringTable &strings);
QMenu *PopupAt(const QMenu &menu, int index);

// The command number an action carries; 0 for separators, popups and foreign actions.
void SetCommandId(QAction *action, int id);
int CommandId(const QAction *action);

// The action of a command anywhere in a menu bar, menu or toolbar and its submenus, or null.
QAction *FindCommand(const QWidget *menuOrBar, int id);

// Asks the enabling of every item of this menu (not of its submenus) through the owner.
void UpdateMenuItems(QMenu &menu, CCmdTarget &owner);
void UpdateMenuTree(QMenu &menu, CCmdTarget &owner);
void ApplyCommandState(QAction &action, const CCmdUI &state);

// What a user sees of one menu entry; for scripts and tests.
struct MenuItemState
{
    int Id = 0;
    QString Text;
    bool Separator = false;
    bool Popup = false;
    bool Enabled = false;
    bool Checked = false;
};
std::vector<MenuItemState> MenuItems(const QWidget &menuOrBar);
