#include "resources/accelresources.h"

#include "resources/commandids.h"
#include "resources/resourceids.h"

namespace {

// Character keys act on the typed character whatever the modifiers; the others are keys.
const AccelEntry MainAccelerators[] = {
    {AccelChar, '0', Qt::NoModifier, Cmd::KeyErase},
    {AccelChar, '1', Qt::NoModifier, Cmd::KeyDigit1 + 0},
    {AccelChar, '2', Qt::NoModifier, Cmd::KeyDigit1 + 1},
    {AccelChar, '3', Qt::NoModifier, Cmd::KeyDigit1 + 2},
    {AccelChar, '4', Qt::NoModifier, Cmd::KeyDigit1 + 3},
    {AccelChar, '5', Qt::NoModifier, Cmd::KeyDigit1 + 4},
    {AccelChar, '6', Qt::NoModifier, Cmd::KeyDigit1 + 5},
    {AccelChar, '7', Qt::NoModifier, Cmd::KeyDigit1 + 6},
    {AccelChar, '8', Qt::NoModifier, Cmd::KeyDigit1 + 7},
    {AccelChar, '9', Qt::NoModifier, Cmd::KeyDigit1 + 8},
    {AccelChar, '?', Qt::NoModifier, Cmd::KeyQuestion},
    {AccelKey, Qt::Key_Space, Qt::NoModifier, Cmd::KeyErase},
    {AccelKey, Qt::Key_Backspace, Qt::NoModifier, Cmd::KeyBackspace},
    {AccelKey, Qt::Key_Up, Qt::NoModifier, Cmd::CursorUp},
    {AccelKey, Qt::Key_Down, Qt::NoModifier, Cmd::CursorDown},
    {AccelKey, Qt::Key_Left, Qt::NoModifier, Cmd::CursorLeft},
    {AccelKey, Qt::Key_Right, Qt::NoModifier, Cmd::CursorRight},
    {AccelKey, Qt::Key_A, Qt::ControlModifier, Cmd::SolveAutomatically},
    {AccelKey, Qt::Key_C, Qt::ControlModifier, Cmd::CopyBoard},
    {AccelKey, Qt::Key_V, Qt::ControlModifier, Cmd::PasteBoard},
    {AccelKey, Qt::Key_L, Qt::ControlModifier, Cmd::BoardList},
    {AccelKey, Qt::Key_N, Qt::ControlModifier, Cmd::NextBoard},
    {AccelKey, Qt::Key_O, Qt::ControlModifier, Cmd::Open},
    {AccelKey, Qt::Key_P, Qt::ControlModifier, Cmd::PreviousBoard},
    {AccelKey, Qt::Key_Q, Qt::ControlModifier, Cmd::Exit},
    {AccelKey, Qt::Key_R, Qt::ControlModifier, Cmd::GivenDigits},
    {AccelKey, Qt::Key_S, Qt::ControlModifier, Cmd::Save},
    {AccelKey, Qt::Key_Z, Qt::ControlModifier, Cmd::Undo},
    {AccelKey, Qt::Key_Y, Qt::ControlModifier, Cmd::Redo},
    {AccelKey, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, Cmd::Redo},
    {AccelKey, Qt::Key_N, Qt::NoModifier, Cmd::NoteMode},
    // Notes by the digit keys' position, whatever the layout types on them.
    {AccelKey, Qt::Key_1, Qt::ControlModifier, Cmd::NoteDigit1 + 0},
    {AccelKey, Qt::Key_2, Qt::ControlModifier, Cmd::NoteDigit1 + 1},
    {AccelKey, Qt::Key_3, Qt::ControlModifier, Cmd::NoteDigit1 + 2},
    {AccelKey, Qt::Key_4, Qt::ControlModifier, Cmd::NoteDigit1 + 3},
    {AccelKey, Qt::Key_5, Qt::ControlModifier, Cmd::NoteDigit1 + 4},
    {AccelKey, Qt::Key_6, Qt::ControlModifier, Cmd::NoteDigit1 + 5},
    {AccelKey, Qt::Key_7, Qt::ControlModifier, Cmd::NoteDigit1 + 6},
    {AccelKey, Qt::Key_8, Qt::ControlModifier, Cmd::NoteDigit1 + 7},
    {AccelKey, Qt::Key_9, Qt::ControlModifier, Cmd::NoteDigit1 + 8},
    {AccelKey, Qt::Key_F12, Qt::NoModifier, Cmd::SaveAs},
    {AccelKey, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, Cmd::Print},
    {AccelKey, Qt::Key_Pause, Qt::NoModifier, Cmd::Pause},
    {AccelKey, Qt::Key_F3, Qt::NoModifier, Cmd::Pause},
    {AccelKey, Qt::Key_H, Qt::NoModifier, Cmd::Hint},
};

} // namespace

std::span<const AccelEntry> AccelResource(int id)
{
    switch (id) {
    case Res::Accelerators:
        return MainAccelerators;
    default:
        return {};
    }
}
