#pragma once

// Numbers of the menu, toolbar, accelerator and string resources.
namespace Res {

inline constexpr int ContextMenus = 103; // four popups, see ContextPopup
inline constexpr int SolvingMenu = 104;
inline constexpr int EditingMenu = 105;
inline constexpr int MainToolBar = 104;
inline constexpr int EditToolBar = 119;
inline constexpr int Accelerators = 130;

inline constexpr int AboutDialog = 105;
inline constexpr int ProgramIcon = 101;
inline constexpr int CollectionIcon = 102;

// What assistive technology reads of the board.
inline constexpr int AccessibleBoard = 41120;
inline constexpr int AccessibleBoardHelp = 41121;
inline constexpr int AccessibleCell = 41122;
inline constexpr int AccessibleGiven = 41123;
inline constexpr int AccessibleQuestion = 41124;
inline constexpr int AccessibleEmpty = 41125;
inline constexpr int AccessibleNotes = 41126;
inline constexpr int AccessibleRow = 41127;
inline constexpr int AccessibleColumn = 41128;
// What the marks on a cell say: a short word in its name, a sentence in its description.
inline constexpr int AccessibleBox = 41129;
inline constexpr int AccessibleNameMark = 41130;
inline constexpr int AccessibleUnitList = 41131;
inline constexpr int AccessibleSentence = 41132;
inline constexpr int AccessibleDuplicate = 41133;
inline constexpr int AccessibleDuplicateWhere = 41134;
inline constexpr int AccessibleDeadEnd = 41135;
inline constexpr int AccessibleDeadEndWhy = 41136;
inline constexpr int AccessibleMistake = 41137;
inline constexpr int AccessibleMistakeWhy = 41138;
inline constexpr int AccessibleEmphasis = 41139;
inline constexpr int AccessibleHintCell = 41140;
inline constexpr int AccessibleHintUnit = 41141;
inline constexpr int AccessibleCandidates = 41142;
inline constexpr int AccessibleStruck = 41143;
inline constexpr int AccessibleComplete = 41144;

inline constexpr int AppName = 57344;
inline constexpr int IdleText = 57345;

} // namespace Res

// The popups of the context-menu resource, in resource order.
enum class ContextPopup : int
{
    SolvingDigits = 0,
    SolvingGeneral = 1,
    EditingGeneral = 2,
    EditingDigits = 3,
};
