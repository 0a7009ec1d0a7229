#include "dialogtestutil.h"

#include "collection/kelroinfo.h"
#include "settings/cleardlg.h"
#include "settings/dialogids.h"
#include "settings/infodlg.h"
#include "settings/infoeditdlg.h"
#include "settings/recordtext.h"
#include "settings/sorrydlg.h"
#include "toolkit/cp932.h"
#include "toolkit/modalscript.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString labelText(const QWidget &dialog, int id)
{
    const auto *label = FindControl<QLabel>(&dialog, id);
    return label ? label->text() : QStringLiteral("(no label %1)").arg(id);
}

void click(const QWidget &dialog, int id)
{
    auto *button = FindControl<QPushButton>(&dialog, id);
    ASSERT_NE(button, nullptr) << "button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

struct FormatCase
{
    const char *Zone;
    std::uint32_t Date;
    std::uint32_t Span;
    const char *DateText;
    const char *DayText;
    const char *SpanText;
};

// Spans are hours within the day, minutes and seconds; dates are local.
const FormatCase FormatCases[] = {
    {"UTC0", SampleDate, 729, "1997/12/30 12:05", "1997/12/30", "00:12:09"},
    {"JST-9", SampleDate, 86399, "1997/12/30 21:05", "1997/12/30", "23:59:59"},
    {"JST-9", SampleDate + 3 * 3600, 90061, "1997/12/31 00:05", "1997/12/31", "01:01:01"},
    {"UTC0", 0, 0, "1970/01/01 00:00", "1970/01/01", "00:00:00"},
    {"UTC0", 0xFFFFFFFFu, 3600, "2106/02/07 06:28", "2106/02/07", "01:00:00"},
};

TEST(RecordText, DatesInLocalTimeAndSpansWithinTheDay)
{
    for (const FormatCase &c : FormatCases) {
        const ScopedTimeZone zone(c.Zone);
        EXPECT_EQ(FormatSolvedDate(c.Date), c.DateText) << c.Zone << " " << c.Date;
        EXPECT_EQ(FormatSolvedDay(c.Date), c.DayText) << c.Zone << " " << c.Date;
        EXPECT_EQ(FormatTimeSpan(c.Span), c.SpanText) << c.Span;
        EXPECT_EQ(FormatSolvingTime(c.Span), c.SpanText) << c.Span;
    }
    EXPECT_EQ(FormatSolvingTime(CKelroInfo::NoTime), "???");
}

class InfoDialogs : public ::testing::Test
{
protected:
    InfoDialogs()
    {
        arc.SetFileInfo(toCp932(QStringLiteral("初級編\r\n全十面")));
        info.Comment = toCp932(QStringLiteral("やさしい"));
        info.Solver = toCp932(QStringLiteral("花子"));
        info.SolvedDate = SampleDate;
        info.SolvingTime = 729;
    }

    const ScopedTimeZone zone{"JST-9"};
    CModalScript script;
    CKelroArc arc;
    CKelroInfo info;
};

TEST_F(InfoDialogs, InformationShowsTheCollectionTextAndTheRecord)
{
    CInfoDlg dialog;
    dialog.Fill(&arc, &info);
    EXPECT_EQ(dialog.windowTitle(), "問題の情報");
    script.AnswerDialog([](CDialog &d) {
        auto *text = FindControl<QPlainTextEdit>(&d, Idc::FileInfo);
        EXPECT_TRUE(text && text->isReadOnly());
        EXPECT_EQ(text ? text->toPlainText() : QString(), "初級編\n全十面");
        EXPECT_EQ(labelText(d, Idc::Comment), "やさしい");
        EXPECT_EQ(labelText(d, Idc::Solver), "花子");
        EXPECT_EQ(labelText(d, Idc::SolvedDate), "1997/12/30 21:05");
        EXPECT_EQ(labelText(d, Idc::SolvingTime), "00:12:09");
        click(d, IDOK);
        return 0;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strFileInfo, arc.GetFileInfo()) << "the line breaks stay as stored";
}

TEST_F(InfoDialogs, FillingTheInformationView)
{
    info.SolvingTime = CKelroInfo::NoTime;
    CInfoDlg untimed;
    untimed.Fill(&arc, &info);
    EXPECT_EQ(untimed.m_strDate, "1997/12/30 21:05");
    EXPECT_EQ(untimed.m_strTime, "???");

    info.Solver.clear();
    info.SolvingTime = 729;
    CInfoDlg noRecord;
    noRecord.Fill(&arc, &info);
    EXPECT_EQ(noRecord.m_strComment, info.Comment);
    EXPECT_EQ(noRecord.m_strSolver, "");
    EXPECT_EQ(noRecord.m_strDate, "") << "a date without a solver is not shown";
    EXPECT_EQ(noRecord.m_strTime, "");

    CInfoDlg noEntry;
    noEntry.Fill(&arc, nullptr);
    EXPECT_EQ(noEntry.m_strFileInfo, arc.GetFileInfo());
    EXPECT_EQ(noEntry.m_strComment, "");

    CInfoDlg noCollection;
    noCollection.Fill(nullptr, &info);
    EXPECT_EQ(noCollection.m_strFileInfo, "");
    EXPECT_EQ(noCollection.m_strComment, info.Comment);
}

TEST_F(InfoDialogs, EditingFillsItselfFromTheRecord)
{
    info.SolvingTime = CKelroInfo::NoTime;
    CInfoEditDlg dialog;
    dialog.m_strFileInfo = arc.GetFileInfo();
    dialog.m_pInfo = &info;
    script.AnswerDialog([](CDialog &d) {
        auto *text = FindControl<QPlainTextEdit>(&d, Idc::FileInfo);
        EXPECT_TRUE(text && !text->isReadOnly());
        auto *comment = FindControl<QLineEdit>(&d, Idc::Comment);
        EXPECT_EQ(comment ? comment->text() : QString(), "やさしい");
        EXPECT_EQ(labelText(d, Idc::Solver), "花子");
        EXPECT_EQ(labelText(d, Idc::SolvedDate), "1997/12/30 21:05");
        EXPECT_EQ(labelText(d, Idc::SolvingTime), "???");
        EXPECT_EQ(FindControl<QPushButton>(&d, Idc::ClearRecord)->text(), "記録のｸﾘｱ");
        return IDCANCEL;
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(InfoDialogs, ClearingTheRecordThenOkRemovesItAndKeepsTheEditedComment)
{
    CInfoEditDlg dialog;
    dialog.m_strFileInfo = arc.GetFileInfo();
    dialog.m_pInfo = &info;
    script.AnswerDialog([](CDialog &d) {
        auto *comment = FindControl<QLineEdit>(&d, Idc::Comment);
        comment->selectAll();
        typeText(comment, QStringLiteral("むずかしい"));
        auto *text = FindControl<QPlainTextEdit>(&d, Idc::FileInfo);
        text->moveCursor(QTextCursor::End);
        QTest::keyClick(text, Qt::Key_Return);
        typeText(text, QStringLiteral("追加"));
        EXPECT_FALSE(d.IsEnded()) << "Enter in the text is a line break";
        click(d, Idc::ClearRecord);
        EXPECT_EQ(labelText(d, Idc::Solver), "");
        EXPECT_EQ(labelText(d, Idc::SolvedDate), "");
        EXPECT_EQ(labelText(d, Idc::SolvingTime), "");
        EXPECT_EQ(comment->text(), "むずかしい") << "clearing leaves the typed comment alone";
        click(d, IDOK);
        return 0;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(fromCp932(info.Comment), "むずかしい");
    EXPECT_FALSE(info.HasRecord());
    EXPECT_EQ(info.SolvedDate, SampleDate) << "date and time stay as they were";
    EXPECT_EQ(info.SolvingTime, 729u);
    EXPECT_EQ(fromCp932(dialog.m_strFileInfo), "初級編\r\n全十面\r\n追加");
}

TEST_F(InfoDialogs, ClearingTheRecordThenCancelKeepsEverything)
{
    const CKelroInfo before = info;
    CInfoEditDlg dialog;
    dialog.m_pInfo = &info;
    script.AnswerDialog([](CDialog &d) {
        typeText(FindControl<QLineEdit>(&d, Idc::Comment), QStringLiteral("追記"));
        click(d, Idc::ClearRecord);
        QTest::keyClick(&d, Qt::Key_Escape);
        return 0;
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(info.Comment, before.Comment);
    EXPECT_EQ(info.Solver, before.Solver);
}

TEST_F(InfoDialogs, OkWithoutClearingKeepsTheRecordAndUnchangedBytes)
{
    info.Comment = "\x81"; // a lead byte alone: the conversion cannot carry it both ways
    arc.SetFileInfo("\x82\xa0\r\n\xff");
    CInfoEditDlg dialog;
    dialog.m_strFileInfo = arc.GetFileInfo();
    dialog.m_pInfo = &info;
    script.AnswerDialog(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(info.Comment, "\x81");
    EXPECT_EQ(dialog.m_strFileInfo, arc.GetFileInfo());
    EXPECT_TRUE(info.HasRecord());
}

TEST_F(InfoDialogs, EditingWithoutARecordObjectWritesNoRecord)
{
    CInfoEditDlg dialog;
    dialog.m_strFileInfo = arc.GetFileInfo();
    script.AnswerDialog([](CDialog &d) {
        EXPECT_EQ(labelText(d, Idc::Solver), "");
        EXPECT_EQ(FindControl<QPlainTextEdit>(&d, Idc::FileInfo)->toPlainText(), "初級編\n全十面");
        typeText(FindControl<QLineEdit>(&d, Idc::Comment), QStringLiteral("どこにも"));
        return IDOK;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(fromCp932(dialog.m_strComment), "どこにも");
    EXPECT_EQ(dialog.m_strFileInfo, arc.GetFileInfo());
}

TEST(ClearDialog, CaptionSaysWhetherTheRecordIsNew)
{
    CModalScript script;
    for (const bool newRecord : {false, true}) {
        CClearDlg dialog;
        dialog.m_bNewRecord = newRecord;
        QString caption;
        script.AnswerDialog([&caption](CDialog &d) {
            caption = d.windowTitle();
            return IDOK;
        });
        dialog.DoModal();
        EXPECT_EQ(caption, newRecord ? "記録更新 !!!" : "クリア !!!");
        EXPECT_FALSE(dialog.m_bNewRecord) << "the flag is spent when the dialog opens";
    }
}

TEST(ClearDialog, OffersTheLastNameAndHandsBackWhatWasTyped)
{
    CModalScript script;
    CClearDlg dialog;
    dialog.m_strName = toCp932(QStringLiteral("太郎"));
    script.AnswerDialog([](CDialog &d) {
        auto *name = FindControl<QLineEdit>(&d, Idc::Name);
        EXPECT_EQ(name->text(), "太郎");
        name->selectAll();
        typeText(name, QStringLiteral("次郎"));
        QTest::keyClick(name, Qt::Key_Return); // OK is the default button
        EXPECT_TRUE(d.IsEnded());
        return 0;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(fromCp932(dialog.m_strName), "次郎");

    CClearDlg cancelled;
    cancelled.m_strName = "Taro";
    script.AnswerDialog([](CDialog &d) {
        typeText(FindControl<QLineEdit>(&d, Idc::Name), QStringLiteral("xyz"));
        return IDCANCEL;
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.m_strName, "Taro");
}

TEST(SorryDialog, ShowsThisTimeTheRecordAndItsSolver)
{
    CModalScript script;
    CSorryDlg dialog;
    dialog.m_strThisTime = FormatTimeSpan(360);
    dialog.m_strLastTime = FormatTimeSpan(360);
    dialog.m_strLastSolver = toCp932(QStringLiteral("花子"));
    script.AnswerDialog([](CDialog &d) {
        EXPECT_EQ(d.windowTitle(), "残念でした");
        EXPECT_EQ(labelText(d, Idc::ThisTime), "00:06:00");
        EXPECT_EQ(labelText(d, Idc::LastTime), "00:06:00");
        EXPECT_EQ(labelText(d, Idc::LastSolver), "花子");
        click(d, IDOK);
        return 0;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

} // namespace
