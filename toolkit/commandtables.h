#pragma once

#include <Qt>

// Data tables from which the builders make menus, accelerators and toolbars. Texts are UTF-8, in
// the program's source language; the builders look them up in Qt's translator under these
// contexts, so the tables mark them with QT_TRANSLATE_NOOP and the context.
inline constexpr const char *MenuContext = "Menu";
inline constexpr const char *StringContext = "Strings";

// Standard commands that every frame window handles itself unless a subclass takes them first:
// exit closes the window; help (also the F1 key) runs the default help command, which is the
// application's to handle.
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_DEFAULT_HELP = 57671;

// A menu resource, written as in a resource script: a popup opens a level that MenuEnd closes.
enum MenuKind
{
    MenuItem,
    MenuSeparator,
    MenuPopup,
    MenuEnd
};

struct MenuEntry
{
    MenuKind Kind;
    int Id = 0;
    const char *Text = nullptr; // "\t" separates the shortcut text, "&" marks the access key
};

// Character entries match the typed character whatever the modifiers; key entries match a key
// code with exactly the given Shift, Ctrl, Alt and Meta modifiers. A digit key entry also matches
// the key at that digit's place in the digit row, whatever the keyboard layout types on it.
enum AccelKind
{
    AccelChar,
    AccelKey
};

struct AccelEntry
{
    AccelKind Kind;
    int Key; // the character for AccelChar, a Qt::Key for AccelKey
    Qt::KeyboardModifiers Modifiers;
    int Id;
};

// Toolbar resources are lists of command numbers; this one stands for a separator.
inline constexpr int ToolSeparator = 0;

// A string resource: a command's string holds its prompt, a line break and its tooltip.
struct StringEntry
{
    int Id;
    const char *Text;
};
