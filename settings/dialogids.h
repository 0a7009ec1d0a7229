#pragma once

// Control identifiers of the information, record and board-list dialogs and of the settings
// pages. Every control carries its identifier as object name (SetControlId).
namespace Idc {

// Information dialogs, clear and sorry dialogs
inline constexpr int FileInfo = 1003;
inline constexpr int Comment = 1005;
inline constexpr int Solver = 1006;
inline constexpr int SolvedDate = 1007;
inline constexpr int SolvingTime = 1014;
inline constexpr int ClearRecord = 1021;
inline constexpr int Name = 1006;
inline constexpr int ThisTime = 1014;
inline constexpr int LastTime = 1015;
inline constexpr int LastSolver = 1006;

// Board lists
inline constexpr int BoardList = 1018;
inline constexpr int SolveThis = 1019;
inline constexpr int MoveUp = 1022;
inline constexpr int MoveDown = 1028;
inline constexpr int MoveTop = 1026;
inline constexpr int MoveBottom = 1025;
inline constexpr int ClearRecords = 1027;
inline constexpr int DeleteBoard = 1024;
inline constexpr int EditThis = 1029;

// Saving page
inline constexpr int SaveAllRadio = 1008;
inline constexpr int SaveCompletedRadio = 1009;
inline constexpr int TimeTrialRadio = 1010;
inline constexpr int AutoSaveCheck = 1011;
inline constexpr int AskSaveCheck = 1013;
inline constexpr int AutoPauseCheck = 1200;
inline constexpr int ReopenLastCheck = 1170;

// Solving-aids page
inline constexpr int ShowDuplicateCheck = 1000;
inline constexpr int ShowDeadEndCheck = 1001;
inline constexpr int DisableIllegalCheck = 1002;
inline constexpr int DblClickNinthCheck = 1007;
inline constexpr int NoEmphasisDoneCheck = 1020;
inline constexpr int ErasePeerNotesCheck = 1120;

// Editing page
inline constexpr int ConfirmDeleteCheck = 1033;
inline constexpr int DblClickEraseCheck = 1034;
inline constexpr int UseQuestionCheck = 1035;
inline constexpr int CursorAdvanceCheck = 1043;

// Colour page
inline constexpr int ColorList = 1036;
inline constexpr int ChangeColor = 1038;
inline constexpr int ColorSample = 1044;
inline constexpr int DefaultColorsButton = 1045;
inline constexpr int DarkColorsButton = 1220;
inline constexpr int ColorBlindColorsButton = 1221;
inline constexpr int FollowDesktopCheck = 1222;
inline constexpr int MarkShapesCheck = 1223;

// File-association page, with the interface language
inline constexpr int RegistFile = 1015;
inline constexpr int LanguageGroup = 1230;
inline constexpr int LanguageList = 1231;

} // namespace Idc
