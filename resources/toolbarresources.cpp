#include "resources/toolbarresources.h"

#include "resources/commandids.h"
#include "resources/resourceids.h"
#include "toolkit/commandtables.h"

namespace {

const int MainToolBarButtons[] = {
    Cmd::Open,          Cmd::Save,          Cmd::SaveAs,        ToolSeparator,
    Cmd::PreviousBoard, Cmd::Restart,       Cmd::NextBoard,     ToolSeparator,
    Cmd::Undo,          Cmd::Redo,          Cmd::NoteMode,      ToolSeparator,
    Cmd::Emphasis1 + 0, Cmd::Emphasis1 + 1, Cmd::Emphasis1 + 2, Cmd::Emphasis1 + 3,
    Cmd::Emphasis1 + 4, Cmd::Emphasis1 + 5, Cmd::Emphasis1 + 6, Cmd::Emphasis1 + 7,
    Cmd::Emphasis1 + 8, ToolSeparator,      Cmd::Information,   ToolSeparator,
    Cmd::Pause,         Cmd::Print,         ToolSeparator,      Cmd::Hint,
    Cmd::CheckEntries,
};

const int EditToolBarButtons[] = {
    Cmd::BoardList,       ToolSeparator,  Cmd::DeleteBoard, Cmd::InsertBlank,
    Cmd::InsertComplete,  ToolSeparator,  Cmd::GivenDigits, Cmd::NormalDigits,
    Cmd::EraseDigits,     ToolSeparator,  Cmd::Rotate,      Cmd::MirrorLeftRight,
    Cmd::MirrorTopBottom, ToolSeparator,  Cmd::SwapDigits,  Cmd::SwapRows,
    Cmd::SwapColumns,     ToolSeparator,  Cmd::BoxForced,   Cmd::RowColumnForced,
    Cmd::CellForced,      Cmd::AllForced, ToolSeparator,    Cmd::EditInformation,
    Cmd::Password,
};

} // namespace

std::span<const int> ToolBarResource(int id)
{
    switch (id) {
    case Res::MainToolBar:
        return MainToolBarButtons;
    case Res::EditToolBar:
        return EditToolBarButtons;
    default:
        return {};
    }
}
