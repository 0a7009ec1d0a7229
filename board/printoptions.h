#pragma once

// What the player chose to print: which boards, how many on a page, and what goes with them.
enum class PrintScope : int
{
    Current = 0,
    Range = 1,
    All = 2,
};

enum class PrintPaper : int
{
    A4 = 0,
    Letter = 1,
};

struct PrintOptions
{
    PrintScope Scope = PrintScope::Current;
    int RangeFirst = 1; // 1-based board numbers, both included
    int RangeLast = 1;
    int PerPage = 1;
    bool Entries = false; // the player's digits and notes too; givens only otherwise
    bool Answers = false; // answer pages after the boards
    bool Header = false;  // the collection's information text on the first page
    PrintPaper Paper = PrintPaper::A4;
};

// Boards on one page of problems: 1, 2, 4 or 6.
constexpr bool IsPerPageChoice(int count)
{
    return count == 1 || count == 2 || count == 4 || count == 6;
}

// Answers are drawn smaller: a grid of this many columns and rows on each answer page.
inline constexpr int AnswerColumns = 3;
inline constexpr int AnswerRows = 4;
