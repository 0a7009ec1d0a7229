#pragma once

#include "toolkit/colorref.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QWidget;

// Bits of CSettings::Flags.
inline constexpr std::uint32_t ShowDeadEnd = 0x1;
inline constexpr std::uint32_t ShowDuplicate = 0x2;
inline constexpr std::uint32_t DisableIllegal = 0x4;
inline constexpr std::uint32_t DblClickNinth = 0x8;
inline constexpr std::uint32_t AutoSave = 0x10;
inline constexpr std::uint32_t AskSave = 0x20;
inline constexpr std::uint32_t NoEmphasisDone = 0x40;
inline constexpr std::uint32_t ConfirmDelete = 0x100;
inline constexpr std::uint32_t DblClickErase = 0x400;
inline constexpr std::uint32_t UseQuestion = 0x800;
inline constexpr std::uint32_t CursorAdvance = 0x1000;
inline constexpr std::uint32_t ShowToolBar = 0x10000;
inline constexpr std::uint32_t ShowStatusBar = 0x20000;

// The options that are on when nothing is stored.
inline constexpr std::uint32_t DefaultFlags = 0x3193B;
// Every flag bit this program knows, with the reserved 0x200; stored as "FlagMask" so that a later
// Load can tell which default-on options the writer knew about.
inline constexpr std::uint32_t KnownFlags = 0x31F7F;

enum SaveModes : int
{
    SaveAll = 0,
    SaveCompleted = 1,
    TimeTrial = 2
};

inline constexpr int ColorCount = 14;
// In the order of the colour fields: BackGround, Frame, Number, ConstNumber, CompFrame,
// CompNumber, CompConstNum, DuplicateNum, EmphasizedNum, CursorPos, then the colours added to the
// original ten: NoteNumber, HintCell, HintCandidate, HintRemoved.
inline constexpr int HintCellColor = 11;
// The hint colours: a light orange apart from every colour of the original defaults, a blue
// that the background colour reads on, and a red for the candidates struck out.
inline constexpr std::array<COLORREF, ColorCount> DefaultColors = {
    0xFFFFFF, 0x000000, 0x000000, 0x008000, 0x000000, 0x0000FF, 0x008000,
    0x0000FF, 0xFF00FF, 0xFFFF00, 0x906050, 0x80D0FF, 0xD26400, 0x0000DC,
};
inline constexpr COLORREF DefaultHintCell = DefaultColors[HintCellColor];

// The dark preset of the colour page, for a dark desktop, in the same order: a near-black
// ground, grey lines, light digits, and the marking fills in deep shades that light digits stay
// readable on. A colour added to the page needs its dark value here.
// The hint cell is a deep orange under light digits; the hint's candidates and the struck ones
// are light enough to read on the dark ground.
inline constexpr auto DarkColors =
    std::to_array<COLORREF>({0x221F1E, 0xAAA4A0, 0xE6E6E6, 0x8FD87F, 0xC8C8C8, 0x9696FF, 0x8FD87F,
                             0x2A2A8B, 0x7A2D7A, 0x5A5014, 0xF5C3AA, 0x14466E, 0xFFAA6E, 0x8C8CFF});
static_assert(DarkColors.size() == ColorCount, "every colour of the page has a dark value");
inline constexpr COLORREF DarkHintCell = DarkColors[HintCellColor];

// The colour-blind preset of the colour page, in the same order: blue givens and orange marks
// where the standard colours set green against red, and fills told apart by lightness as much as
// by hue, so that they stay apart for every common kind of colour vision. The hint cell is a
// neutral grey apart from the blue and the orange, its candidates a purple and the struck ones a
// dark orange in place of the red.
inline constexpr auto ColorBlindColors =
    std::to_array<COLORREF>({0xFFFFFF, 0x000000, 0x000000, 0xA05000, 0x000000, 0x005ED5, 0xA05000,
                             0x009FE6, 0xF0CB9C, 0x6EEBFF, 0x906050, 0xBDBDBD, 0x823278, 0x0044AA});
static_assert(ColorBlindColors.size() == ColorCount, "every colour of the page has a value here");
inline constexpr COLORREF ColorBlindHintCell = ColorBlindColors[HintCellColor];

// The print dialog's last choices, each stored under "Print/" and its name; the values of the
// print options (scope, boards per page, paper as 0 A4 or 1 Letter; the others 0 or 1).
struct CPrintChoices
{
    std::int32_t Scope = 0; // the current board
    std::int32_t PerPage = 1;
    std::int32_t Entries = 0;
    std::int32_t Answers = 0;
    std::int32_t Header = 0;
    std::int32_t Paper = 0;
};

// How many collections ゲーム → 最近使ったファイル lists.
inline constexpr int RecentFileCount = 8;

// The window system's marker for a default placement.
inline constexpr std::int32_t DefaultPlacement = INT32_MIN;

struct CWindowRect
{
    std::int32_t Left = DefaultPlacement;
    std::int32_t Top = DefaultPlacement;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

// Every user preference that outlives a run. Loaded once at start, saved once at exit; in between
// everything lives in memory and the fields are read directly.
class CSettings
{
public:
    COLORREF BackGround = DefaultColors[0];
    COLORREF Frame = DefaultColors[1];
    COLORREF Number = DefaultColors[2];
    COLORREF ConstNumber = DefaultColors[3];
    COLORREF CompFrame = DefaultColors[4];
    COLORREF CompNumber = DefaultColors[5];
    COLORREF CompConstNum = DefaultColors[6];
    COLORREF DuplicateNum = DefaultColors[7];
    COLORREF EmphasizedNum = DefaultColors[8];
    COLORREF CursorPos = DefaultColors[9];
    COLORREF NoteNumber = DefaultColors[10]; // the player's notes (メモ)
    // The cells of a hint's step; its units are drawn in a paler shade of it.
    COLORREF HintCell = DefaultColors[11];
    // The candidates a hint's step uses and the links of its chain.
    COLORREF HintCandidate = DefaultColors[12];
    // The candidates a hint's step removes, struck out.
    COLORREF HintRemoved = DefaultColors[13];
    CWindowRect WindowRect;
    QString MainWndClass;
    QString BoardWndClass;
    std::uint32_t Flags = DefaultFlags;
    // A digit placed while solving takes itself out of the notes of its row, column and box.
    int ErasePeerNotes = 1;
    // Leaving the window (minimising it, or another program's window for more than a moment)
    // pauses the time-trial clock. Stored as "Property/AutoPause".
    std::int32_t AutoPause = 1;
    // The board takes its colours from the desktop's palette instead of the colours above,
    // which stay as they were. Stored as "Color/FollowDesktop".
    std::int32_t FollowDesktop = 0;
    // Duplicates, dead ends and wrong entries carry a pattern as well as their colour, so that they
    // show in grey and to every colour vision. Stored as "Color/MarkShapes".
    std::int32_t MarkShapes = 0;
    CPrintChoices Print;
    // The collections opened or saved last, most recent first, as absolute paths. Stored as
    // "Recent/File1" to "Recent/File8"; a damaged list is read as an empty one.
    QStringList RecentFiles;
    // Start with the collection that was open at the last exit, at the board then current.
    // Stored as "Property/ReopenLast", "Recent/LastCollection" and "Recent/LastBoard".
    std::int32_t ReopenLast = 0;
    QString LastCollection;
    std::int32_t LastBoard = 0;
    // The interface language as a language code ("ja", "en"); empty for the desktop's. Stored as
    // "Property/Language" and applied at the next start.
    QString Language;

    // Puts the path first in RecentFiles, keeping at most RecentFileCount.
    void AddRecentFile(const QString &path);
    void RemoveRecentFile(const QString &path);

    // Reads every stored value; a value that is missing or not a 32-bit integer gets its default.
    void Load();
    // Writes every value; a failed write is ignored.
    void Save() const;

    // Sets the bits of the mask when `on` is non-zero, clears them otherwise.
    void SetFlag(std::uint32_t mask, int on);
    // With 0 to 2 sets the save mode; returns the save mode in force.
    int SaveMode(int mode);
    // Runs the settings sheet over `parent`; only OK copies the pages' values back. Answers IDOK or
    // IDCANCEL.
    int EditSettings(QWidget *parent);

    // The colours by index, in field order.
    COLORREF GetColor(int index) const;
    void SetColor(int index, COLORREF color);

private:
    std::int32_t Savemode = SaveAll;
};

extern CSettings theSettings;
