#include "board/boardoptions.h"

#include "settings/colorschemes.h"
#include "settings/settings.h"

#include <QGuiApplication>
#include <QPalette>

BoardOptions BoardOptionsOf(const CSettings &settings)
{
    const auto flag = [&settings](std::uint32_t bit) { return (settings.Flags & bit) != 0; };
    const CColorScheme scheme = BoardScheme(settings, QGuiApplication::palette());
    const auto color = [&scheme](int index) { return scheme.Colors[size_t(index)]; };
    BoardOptions options;
    options.BackGround = color(0);
    options.Frame = color(1);
    options.Number = color(2);
    options.ConstNumber = color(3);
    options.CompFrame = color(4);
    options.CompNumber = color(5);
    options.CompConstNum = color(6);
    options.DuplicateNum = color(7);
    options.EmphasizedNum = color(8);
    options.CursorPos = color(9);
    options.NoteNumber = color(10);
    options.HintCell = color(11);
    options.HintCandidate = color(12);
    options.HintRemoved = color(13);
    options.ShowDeadEnd = flag(ShowDeadEnd);
    options.ShowDuplicate = flag(ShowDuplicate);
    options.DisableIllegal = flag(DisableIllegal);
    options.DblClickNinth = flag(DblClickNinth);
    options.NoEmphasisDone = flag(NoEmphasisDone);
    options.DblClickErase = flag(DblClickErase);
    options.UseQuestion = flag(UseQuestion);
    options.CursorAdvance = flag(CursorAdvance);
    options.ErasePeerNotes = settings.ErasePeerNotes != 0;
    options.MarkShapes = settings.MarkShapes != 0;
    options.WindowClass = settings.BoardWndClass;
    return options;
}
