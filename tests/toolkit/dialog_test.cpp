#include "toolkit/dialog.h"
#include "toolkit/dialogtemplate.h"
#include "toolkit/modalscript.h"
#include "toolkit/propertypage.h"
#include "toolkit/propertysheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

enum
{
    IdCheck = 1000,
    IdRadio = 1008, // 1008, 1009, 1010
    IdList = 1026,
    IdName = 1006,
    IdPassword = 1016,
    IdComment = 1005,
    IdInfo = 1003,
    IdBytes = 1007,
    IdClose = 1019,
};

constexpr DialogItem sampleItems[] = {
    {.Kind = CtlCheck, .Id = IdCheck, .Text = "重複した数字の表示", .Row = 0},
    {.Kind = CtlRadio, .Id = IdRadio, .Text = "途中経過", .Row = 1, .Style = StyleGroup},
    {.Kind = CtlDropList, .Id = IdList, .Text = "1\n2\n3", .Row = 1, .Column = 1},
    {.Kind = CtlRadio, .Id = IdRadio + 1, .Text = "完成", .Row = 2},
    {.Kind = CtlRadio, .Id = IdRadio + 2, .Text = "ﾀｲﾑﾄﾗｲｱﾙ", .Row = 3},
    {.Kind = CtlEdit, .Id = IdName, .Row = 4, .Width = 181},
    {.Kind = CtlPassword, .Id = IdPassword, .Row = 5},
    {.Kind = CtlStatic, .Id = IdComment, .Row = 6},
    {.Kind = CtlMultiEdit, .Id = IdInfo, .Row = 7, .Style = StyleReadOnly},
    {.Kind = CtlEdit, .Id = IdBytes, .Row = 8},
    {.Kind = CtlButton, .Id = IdClose, .Text = "この面を解く", .Row = 9},
    {.Kind = CtlDefButton, .Id = IDOK, .Text = "OK", .Row = 10},
    {.Kind = CtlButton, .Id = IDCANCEL, .Text = "ｷｬﾝｾﾙ", .Row = 10, .Column = 1},
};
constexpr DialogTemplate sampleDialog{"見本", sampleItems};

// A made-up dialog with one member of every kind of exchange.
class SampleDlg : public CDialog
{
    Q_OBJECT

public:
    SampleDlg()
        : CDialog(sampleDialog)
    {
        connect(Control<QPushButton>(IdClose), &QPushButton::clicked, this,
                [this] { EndDialog(IDOK); });
    }

    int m_bCheck = 1;
    int m_nMode = 2;
    int m_nList = 1;
    QString m_strName = "名無し";
    QString m_strPassword = "secret";
    QString m_strComment = "<no comment>";
    QString m_strInfo = "一行目\n二行目";
    std::string m_strBytes = "\x83\x50\xFF"; // "ケ" and a byte no text can hold

protected:
    void DoDataExchange(CDataExchange &dx) override
    {
        DDX_Check(dx, IdCheck, m_bCheck);
        DDX_Radio(dx, IdRadio, m_nMode);
        DDX_CBIndex(dx, IdList, m_nList);
        DDX_Text(dx, IdName, m_strName);
        DDX_Text(dx, IdPassword, m_strPassword);
        DDX_Text(dx, IdComment, m_strComment);
        DDX_Text(dx, IdInfo, m_strInfo);
        DDX_Text(dx, IdBytes, m_strBytes);
    }
};

TEST(DialogExchange, MembersFillTheControlsWhenTheDialogOpens)
{
    SampleDlg dlg;
    CModalScript script;
    script.AnswerDialog([](CDialog &d) {
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowTitle(), "見本");
        EXPECT_TRUE(d.Control<QCheckBox>(IdCheck)->isChecked());
        EXPECT_TRUE(d.Control<QRadioButton>(IdRadio + 2)->isChecked());
        EXPECT_EQ(d.Control<QComboBox>(IdList)->currentIndex(), 1);
        EXPECT_EQ(d.Control<QLineEdit>(IdName)->text(), "名無し");
        EXPECT_EQ(d.Control<QLineEdit>(IdPassword)->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d.Control<QLabel>(IdComment)->text(), "<no comment>");
        EXPECT_EQ(d.Control<QLabel>(IdComment)->textFormat(), Qt::PlainText);
        EXPECT_EQ(d.Control<QPlainTextEdit>(IdInfo)->toPlainText(), "一行目\n二行目");
        EXPECT_TRUE(d.Control<QPlainTextEdit>(IdInfo)->isReadOnly());
        return IDCANCEL;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Dialogs(), std::vector<QString>{"SampleDlg"});
}

TEST(DialogExchange, OkReadsTheControlsBackAndCancelDoesNot)
{
    for (const int button : {IDOK, IDCANCEL}) {
        SampleDlg dlg;
        CModalScript script;
        script.AnswerDialog([button](CDialog &d) {
            d.Control<QCheckBox>(IdCheck)->setChecked(false);
            d.Control<QRadioButton>(IdRadio)->click();
            d.Control<QComboBox>(IdList)->setCurrentIndex(2);
            d.Control<QLineEdit>(IdName)->setText("太郎");
            d.Control<QLineEdit>(IdPassword)->setText("kelro");
            return button;
        });
        EXPECT_EQ(dlg.DoModal(), button);
        const bool ok = button == IDOK;
        EXPECT_EQ(dlg.m_bCheck, ok ? 0 : 1);
        EXPECT_EQ(dlg.m_nMode, ok ? 0 : 2);
        EXPECT_EQ(dlg.m_nList, ok ? 2 : 1);
        EXPECT_EQ(dlg.m_strName, ok ? "太郎" : "名無し");
        EXPECT_EQ(dlg.m_strPassword, ok ? "kelro" : "secret");
    }
}

TEST(DialogExchange, RadioGroupWithNoneChecked)
{
    SampleDlg dlg;
    dlg.m_nMode = -1;
    CModalScript script;
    script.AnswerDialog([](CDialog &d) {
        for (int id = IdRadio; id < IdRadio + 3; ++id)
            EXPECT_FALSE(d.Control<QRadioButton>(id)->isChecked());
        return IDOK;
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_nMode, -1);
}

TEST(DialogExchange, ByteStringsKeepTheirBytesUnlessEdited)
{
    SampleDlg unchanged;
    CModalScript script;
    script.AnswerDialog([](CDialog &d) {
        EXPECT_EQ(d.Control<QLineEdit>(IdBytes)->text(), QString::fromUtf8("ケ\uFFFD"));
        return IDOK;
    });
    unchanged.DoModal();
    EXPECT_EQ(unchanged.m_strBytes, std::string("\x83\x50\xFF"));

    SampleDlg edited;
    script.AnswerDialog([](CDialog &d) {
        d.Control<QLineEdit>(IdBytes)->setText("ケロ");
        return IDOK;
    });
    edited.DoModal();
    EXPECT_EQ(edited.m_strBytes, std::string("\x83\x50\x83\x8D"));
}

TEST(DialogRun, ButtonThatEndsTheDialogDecidesTheResult)
{
    SampleDlg dlg;
    CModalScript script;
    script.AnswerDialog([](CDialog &d) {
        d.Control<QPushButton>(IdClose)->click();
        return 0;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "名無し") << "EndDialog does not read the controls back";
}

TEST(DialogRun, EscapeCancelsAndAScriptThatLeavesItOpenCancels)
{
    SampleDlg escaped;
    CModalScript script;
    script.AnswerDialog([](CDialog &d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        return 0;
    });
    EXPECT_EQ(escaped.DoModal(), IDCANCEL);

    SampleDlg leftOpen;
    script.AnswerDialog(0);
    EXPECT_EQ(leftOpen.DoModal(), IDCANCEL);
    EXPECT_FALSE(leftOpen.isVisible());
}

TEST(DialogRun, OkButtonOfTheResourceConfirms)
{
    SampleDlg dlg;
    CModalScript script;
    script.AnswerDialog([](CDialog &d) {
        d.Control<QLineEdit>(IdName)->setText("花子");
        d.Control<QPushButton>(IDOK)->click();
        return 0;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "花子");
}

constexpr DialogItem twoGroupItems[] = {
    {.Kind = CtlRadio, .Id = 1, .Text = "a", .Row = 0, .Style = StyleGroup},
    {.Kind = CtlDropList, .Id = 2, .Row = 0, .Column = 1},
    {.Kind = CtlRadio, .Id = 3, .Text = "b", .Row = 1},
    {.Kind = CtlGroupBox, .Id = 10, .Text = "順番変更", .Row = 2, .Style = StyleGroup},
    {.Kind = CtlRadio, .Id = 4, .Text = "c", .Row = 0, .Style = StyleGroup, .Parent = 10},
    {.Kind = CtlRadio, .Id = 5, .Text = "d", .Row = 1, .Parent = 10},
    {.Kind = CtlCustom, .Id = 1044, .Row = 3, .Width = 175, .Height = 88},
};

TEST(DialogTemplateBuilder, GroupsAreExclusiveOnlyWithinThemselves)
{
    CDialog dlg(DialogTemplate{"groups", twoGroupItems});
    dlg.Control<QRadioButton>(1)->setChecked(true);
    dlg.Control<QRadioButton>(4)->setChecked(true);
    dlg.Control<QRadioButton>(3)->setChecked(true);
    EXPECT_FALSE(dlg.Control<QRadioButton>(1)->isChecked()) << "1 and 3 form one group";
    EXPECT_TRUE(dlg.Control<QRadioButton>(4)->isChecked()) << "the group box holds another";
    EXPECT_EQ(dlg.Control<QRadioButton>(4)->parentWidget(), dlg.Control(10));
}

TEST(DialogTemplateBuilder, CustomPlaceholderIsReplacedInPlace)
{
    CDialog dlg(DialogTemplate{"custom", twoGroupItems});
    const QSize size = dlg.Control(1044)->minimumSize();
    EXPECT_GT(size.width(), 175);
    QWidget *sample = ReplaceControl(&dlg, 1044, std::make_unique<QLabel>("sample"));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(dlg.Control(1044), sample);
    EXPECT_EQ(ReplaceControl(&dlg, 4242, std::make_unique<QLabel>("none")), nullptr);
    EXPECT_EQ(sample->minimumSize(), size);
    EXPECT_EQ(dlg.findChildren<QFrame *>(QStringLiteral("1044")).size(), 1);
}

// A page with one check box whose member starts as given.
class CheckPage : public CPropertyPage
{
public:
    CheckPage(const char *caption, int value, bool help)
        : CPropertyPage(QString::fromUtf8(caption))
        , m_bValue(value)
    {
        auto *box = new QCheckBox(QStringLiteral("option"), this);
        SetControlId(box, IdCheck);
        SetHasHelp(help);
    }
    void OnHelp() override { ++helpAsked; }

    int m_bValue;
    int helpAsked = 0;

protected:
    void DoDataExchange(CDataExchange &dx) override { DDX_Check(dx, IdCheck, m_bValue); }
};

TEST(PropertySheet, PagesExchangeWhenShownAndLeftAndNeverShownPagesKeepTheirValues)
{
    CheckPage save("保存", 1, true);
    CheckPage assist("解答補助", 0, false);
    CheckPage edit("編集", 1, false);
    CPropertySheet sheet(QStringLiteral("設定"));
    sheet.AddPage(save);
    sheet.AddPage(assist);
    sheet.AddPage(edit);
    CModalScript script;
    script.AnswerDialog([&](CDialog &) {
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_TRUE(save.Control<QCheckBox>(IdCheck)->isChecked());
        EXPECT_TRUE(sheet.HelpButton()->isEnabled());
        sheet.HelpButton()->click();
        save.Control<QCheckBox>(IdCheck)->setChecked(false);

        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_EQ(save.m_bValue, 0) << "leaving a page reads it back";
        EXPECT_FALSE(sheet.HelpButton()->isEnabled());
        assist.Control<QCheckBox>(IdCheck)->setChecked(true);
        // The third page is never shown: a control changed behind the user's back is not read.
        edit.Control<QCheckBox>(IdCheck)->setChecked(false);
        return IDOK;
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(save.helpAsked, 1);
    EXPECT_EQ(assist.m_bValue, 1) << "OK reads the active page";
    EXPECT_EQ(edit.m_bValue, 1);
    EXPECT_FALSE(edit.WasShown());
}

TEST(PropertySheet, HasOkCancelAndHelpButNoApply)
{
    CPropertySheet sheet(QStringLiteral("設定"));
    QStringList ids;
    for (const QPushButton *button : sheet.findChildren<QPushButton *>())
        ids << button->objectName();
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"1", "2", "9"}));
}

TEST(PropertySheet, PagesMayDieBeforeOrAfterTheSheet)
{
    CheckPage outer("外", 0, false);
    {
        CPropertySheet sheet(QStringLiteral("設定"));
        CheckPage inner("内", 0, false);
        sheet.AddPage(outer);
        sheet.AddPage(inner);
    }
    EXPECT_EQ(outer.parent(), nullptr);
}

} // namespace

#include "dialog_test.moc"
