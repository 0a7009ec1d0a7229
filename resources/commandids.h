#pragma once

// Command numbers of menus, accelerators, toolbars and context menus.
namespace Cmd {

// Files
inline constexpr int Open = 57601;
inline constexpr int Save = 57603;
inline constexpr int SaveAs = 57604;
inline constexpr int Exit = 57665;

// Boards of the collection
inline constexpr int PreviousBoard = 40001;
inline constexpr int NextBoard = 40002;
inline constexpr int Restart = 40003;
inline constexpr int BoardList = 40004;

// Emphasis of one digit: Emphasis1 + d - 1 for digit d
inline constexpr int Emphasis1 = 40011;
inline constexpr int Emphasis9 = 40019;

inline constexpr int Settings = 40031;
inline constexpr int Information = 40032;

// Editing
inline constexpr int NormalDigits = 40050;
inline constexpr int GivenDigits = 40051;
inline constexpr int EraseDigits = 40052;
inline constexpr int SolveAutomatically = 40054;
inline constexpr int Rotate = 40055;
inline constexpr int MirrorLeftRight = 40056;
inline constexpr int MirrorTopBottom = 40057;
inline constexpr int SwapDigits = 40058;
inline constexpr int SwapRows = 40059;
inline constexpr int SwapColumns = 40060;
inline constexpr int ToggleEditing = 40062;
inline constexpr int InsertBlank = 40063;
inline constexpr int EditInformation = 40064;
inline constexpr int NewCollection = 40066;
inline constexpr int BoxForced = 40068;
inline constexpr int RowColumnForced = 40070;
inline constexpr int CellForced = 40072;
inline constexpr int InsertComplete = 40073;
inline constexpr int Password = 40074;
inline constexpr int AllForced = 40075;
inline constexpr int DeleteBoard = 40077;
inline constexpr int InsertFromFile = 40095;

// Digit context menus: MenuDigit1 + d - 1 for digit d
inline constexpr int MenuErase = 40040;
inline constexpr int MenuDigit1 = 40041;
inline constexpr int MenuDigit9 = 40049;
inline constexpr int MenuQuestion = 40078;

// Keys
inline constexpr int CursorUp = 40079;
inline constexpr int CursorDown = 40080;
inline constexpr int CursorLeft = 40081;
inline constexpr int CursorRight = 40082;
inline constexpr int KeyDigit1 = 40083; // KeyDigit1 + d - 1 for digit d
inline constexpr int KeyDigit9 = 40091;
inline constexpr int KeyErase = 40092; // "0" and the space bar
inline constexpr int KeyBackspace = 40094;
inline constexpr int KeyQuestion = 40096;

inline constexpr int Undo = 57643;
// Takes back an undo; apart from Restart (やり直し), which starts the board again.
inline constexpr int Redo = 41000;

// Notes (メモ): the mode in which digits become notes, a note toggled without the mode
// (NoteDigit1 + d - 1 for digit d), and the notes of all cells written in or cleared.
inline constexpr int NoteMode = 41001;
inline constexpr int NoteDigit1 = 41002;
inline constexpr int NoteDigit9 = 41010;
inline constexpr int AutoNotes = 41011;
inline constexpr int ClearNotes = 41012;

// Boards in the 81-character form other puzzle programs exchange, and the editor's advice
inline constexpr int CopyBoard = 41060;
inline constexpr int PasteBoard = 41061;
inline constexpr int ExportLines = 41062;
inline constexpr int MakeUnique = 41063;

// New puzzles: a collection of them, one inserted in the editor (InsertPuzzle1 + level - 1)
inline constexpr int GenerateCollection = 41040;
inline constexpr int InsertPuzzle1 = 41041;
inline constexpr int InsertPuzzle3 = 41043;
// ゲーム → 最近使ったファイル (RecentFile1 + n for the entry n) and 付属の問題集 by level
inline constexpr int RecentFile1 = 41044;
inline constexpr int RecentFile8 = 41051;
inline constexpr int ShippedCollection1 = 41052;
inline constexpr int ShippedCollection3 = 41054;

// Pausing the time trial; printing and PDF
inline constexpr int Pause = 41080;
inline constexpr int Print = 41081;
inline constexpr int PrintPreview = 41082;
inline constexpr int ExportPdf = 41083;

// Hints and the check of the entries
inline constexpr int Hint = 41020;
inline constexpr int CheckEntries = 41021;

// View and help
inline constexpr int ToolBar = 59392;
inline constexpr int StatusBar = 59393;
inline constexpr int About = 57664;
inline constexpr int HelpContents = 57666;
inline constexpr int Help = 57670;
inline constexpr int DefaultHelp = 57671;

} // namespace Cmd
