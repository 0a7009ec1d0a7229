#include "board/boardoptions.h"

#include "settings/settings.h"

BoardOptions BoardOptionsOf(const CSettings &settings)
{
    const auto flag = [&settings](std::uint32_t bit) { return (settings.Flags & bit) != 0; };
    BoardOptions options;
    options.BackGround = settings.BackGround;
    options.Frame = settings.Frame;
    options.Number = settings.Number;
    options.ConstNumber = settings.ConstNumber;
    options.CompFrame = settings.CompFrame;
    options.CompNumber = settings.CompNumber;
    options.CompConstNum = settings.CompConstNum;
    options.DuplicateNum = settings.DuplicateNum;
    options.EmphasizedNum = settings.EmphasizedNum;
    options.CursorPos = settings.CursorPos;
    options.NoteNumber = settings.NoteNumber;
    options.HintCell = settings.HintCell;
    options.HintCandidate = settings.HintCandidate;
    options.HintRemoved = settings.HintRemoved;
    options.ShowDeadEnd = flag(ShowDeadEnd);
    options.ShowDuplicate = flag(ShowDuplicate);
    options.DisableIllegal = flag(DisableIllegal);
    options.DblClickNinth = flag(DblClickNinth);
    options.NoEmphasisDone = flag(NoEmphasisDone);
    options.DblClickErase = flag(DblClickErase);
    options.UseQuestion = flag(UseQuestion);
    options.CursorAdvance = flag(CursorAdvance);
    options.ErasePeerNotes = settings.ErasePeerNotes != 0;
    options.WindowClass = settings.BoardWndClass;
    return options;
}
