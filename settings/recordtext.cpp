#include "settings/recordtext.h"

#include "collection/kelroinfo.h"

#include "toolkit/cp932.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <array>
#include <cstdio>

namespace {

// In local time, in the form of the interface language (QDateTime's format letters), with the
// names of months and days of that language.
std::string formatLocal(std::uint32_t date, const char *format)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(qint64(date));
    return toCp932(QLocale().toString(when, QCoreApplication::translate("RecordText", format)));
}

} // namespace

std::string FormatSolvedDate(std::uint32_t date)
{
    //: The date and time of a record, in QDateTime's format letters. Letters that code page 932
    //: cannot hold show as "?": digits and Latin letters are safe.
    return formatLocal(date, QT_TRANSLATE_NOOP("RecordText", "yyyy/MM/dd HH:mm"));
}

std::string FormatSolvedDay(std::uint32_t date)
{
    //: The date of a record, in QDateTime's format letters, as in the date and time.
    return formatLocal(date, QT_TRANSLATE_NOOP("RecordText", "yyyy/MM/dd"));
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
