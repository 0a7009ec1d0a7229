#include "settings/recordtext.h"

#include "collection/kelroinfo.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace {

std::string formatLocal(std::uint32_t date, const char *format)
{
    const std::time_t when = std::time_t(date);
    std::tm local{};
    if (!localtime_r(&when, &local))
        return {};
    std::array<char, 64> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), format, &local);
    return std::string(text.data(), length);
}

} // namespace

std::string FormatSolvedDate(std::uint32_t date)
{
    return formatLocal(date, "%Y/%m/%d %H:%M");
}

std::string FormatSolvedDay(std::uint32_t date)
{
    return formatLocal(date, "%Y/%m/%d");
}

std::string FormatTimeSpan(std::uint32_t seconds)
{
    std::array<char, 16> text{};
    const int length =
        std::snprintf(text.data(), text.size(), "%02u:%02u:%02u", unsigned(seconds / 3600 % 24),
                      unsigned(seconds / 60 % 60), unsigned(seconds % 60));
    return std::string(text.data(), std::size_t(length));
}

std::string FormatSolvingTime(std::uint32_t seconds)
{
    return seconds == CKelroInfo::NoTime ? std::string("???") : FormatTimeSpan(seconds);
}

CRecordTexts RecordTexts(const CKelroInfo &info)
{
    if (!info.HasRecord())
        return {};
    return {info.Solver, FormatSolvedDate(info.SolvedDate), FormatSolvingTime(info.SolvingTime)};
}
