#pragma once

#include "toolkit/colorref.h"

#include <QString>

class CSettings;

// What the board windows draw with and how they take input, as the player set it. The window
// that owns a board window hands them in, and again whenever the settings change; a board window
// never reads the settings itself.
struct BoardOptions
{
    // Colours.
    COLORREF BackGround = 0;
    COLORREF Frame = 0;
    COLORREF Number = 0;
    COLORREF ConstNumber = 0;
    COLORREF CompFrame = 0;
    COLORREF CompNumber = 0;
    COLORREF CompConstNum = 0;
    COLORREF DuplicateNum = 0;
    COLORREF EmphasizedNum = 0;
    COLORREF CursorPos = 0;
    COLORREF NoteNumber = 0;
    COLORREF HintCell = 0;
    COLORREF HintCandidate = 0;
    COLORREF HintRemoved = 0;
    // Solving aids and editing habits.
    bool ShowDeadEnd = false;
    bool ShowDuplicate = false;
    bool DisableIllegal = false;
    bool DblClickNinth = false;
    bool NoEmphasisDone = false;
    bool DblClickErase = false;
    bool UseQuestion = false;
    bool CursorAdvance = false;
    bool ErasePeerNotes = false;
    // Duplicates, dead ends and wrong entries carry a pattern besides their colour.
    bool MarkShapes = false;
    // The name of the board window's class, given to the window as its object name.
    QString WindowClass;
};

// The board windows' share of the settings; the colours are the desktop's when the settings say
// so, taken from the application's palette as it is now.
BoardOptions BoardOptionsOf(const CSettings &settings);
