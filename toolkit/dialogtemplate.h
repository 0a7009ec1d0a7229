#pragma once

#include <QString>

#include <memory>
#include <span>

class QWidget;

// Dialog resources as data: controls on a grid of rows and columns, each with its identifier.

enum ControlKind
{
    CtlStatic,     // a static text
    CtlEdit,       // a single-line edit
    CtlPassword,   // a single-line masked edit
    CtlMultiEdit,  // a multi-line edit with a vertical scroll bar
    CtlCheck,      // a check box
    CtlRadio,      // a radio button; those of one group (see StyleGroup) are exclusive
    CtlDropList,   // a drop-down list; its items are the lines of the text
    CtlButton,     // a push button; IDOK and IDCANCEL close the dialog
    CtlDefButton,  // the default push button
    CtlGroupBox,   // a titled frame; controls whose parent names it are laid out inside
    CtlReportList, // a CReportList
    CtlIcon,       // the application's icon
    CtlCustom,     // a placeholder that the dialog replaces (ReplaceControl)
};

enum ControlStyle
{
    StyleGroup = 0x1,    // starts a group; the radio buttons up to the next group are exclusive
    StyleReadOnly = 0x2, // edits
    StyleDisabled = 0x4,
};

struct DialogItem
{
    ControlKind Kind;
    int Id = -1;                // -1: a control nobody looks up
    const char *Text = nullptr; // UTF-8, marked with QT_TRANSLATE_NOOP and the template's context
    int Row = 0;
    int Column = 0;
    int RowSpan = 1;
    int ColumnSpan = 1;
    int Style = 0;
    int Parent = 0; // identifier of the group box that holds the control, 0 for the dialog
    int Width = 0;  // minimum size in dialog units (a quarter of the average character width,
    int Height = 0; // an eighth of the character height); 0 for the natural size
};

struct DialogTemplate
{
    const char *Caption = nullptr;
    std::span<const DialogItem> Items;
    // Where the caption and the texts of the controls are looked up in the translation (the
    // dialog's class name); null for texts shown as they stand.
    const char *Context = nullptr;
};

// The caption of a resource in the interface language.
QString DialogCaption(const DialogTemplate &resource);

// Creates the controls of a resource in `root` (a dialog or a property page) and sets the caption
// as window title. The texts are those of the interface language.
void BuildDialog(QWidget *root, const DialogTemplate &resource);

// Puts `replacement` where the control `id` is, with its identifier and minimum size; the old
// control is deleted and its container owns the replacement, which is returned. Null (and the
// replacement destroyed) when there is no such control.
QWidget *ReplaceControl(QWidget *root, int id, std::unique_ptr<QWidget> replacement);
