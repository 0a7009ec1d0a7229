#pragma once

#include <cstdint>
#include <string>

class CKelroInfo;

// How records are written in the dialogs, the board lists and the status bar, as code-page-932
// bytes. Points in time are seconds since 1970 shown in local time, in the form of the interface
// language; spans are seconds.

// "%Y/%m/%d %H:%M", for example 1997/12/30 21:05; in English 30 Dec 1997 21:05.
std::string FormatSolvedDate(std::uint32_t date);
// "%Y/%m/%d".
std::string FormatSolvedDay(std::uint32_t date);
// "%H:%M:%S" on the span: hours within the day, minutes, seconds, two digits each.
std::string FormatTimeSpan(std::uint32_t seconds);
// The span, or "???" for the no-time value of a board solved without the clock.
std::string FormatSolvingTime(std::uint32_t seconds);

// Solver, date and time of a record as the information dialogs show them; all empty when the
// board has no record.
struct CRecordTexts
{
    std::string Solver;
    std::string Date;
    std::string Time;
};
CRecordTexts RecordTexts(const CKelroInfo &info);
