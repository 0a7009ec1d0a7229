#include "settings/newpassworddlg.h"
#include "settings/passworddlg.h"
#include "settings/swapdlg.h"
#include "toolkit/modalscript.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <type_traits>

#include <array>

namespace {

struct Pair
{
    int first;
    int second;
};
constexpr std::array<Pair, 3> Lists{
    {{Idc::DigitA, Idc::DigitB}, {Idc::RowA, Idc::RowB}, {Idc::ColumnA, Idc::ColumnB}}};

QStringList labels(const QWidget &dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

QComboBox *list(CDialog &dialog, int id)
{
    return dialog.Control<QComboBox>(id);
}

// Which of the six lists a user can work, in the order of Lists.
std::vector<bool> enabledLists(CDialog &dialog)
{
    std::vector<bool> enabled;
    for (const Pair &pair : Lists) {
        enabled.push_back(list(dialog, pair.first)->isEnabled());
        enabled.push_back(list(dialog, pair.second)->isEnabled());
    }
    return enabled;
}

TEST(SwapDialog, OpensOnTheKindAskedForWithOneAndNineShowing)
{
    CModalScript script;
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        CSwapDlg dialog;
        dialog.m_nKind = kind;
        script.AnswerDialog([kind](CDialog &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("入れ替え"));
            EXPECT_TRUE(d.Control<QRadioButton>(Idc::SwapDigitsRadio + kind)->isChecked());
            std::vector<bool> expected(6, false);
            expected[size_t(2 * kind)] = expected[size_t(2 * kind + 1)] = true;
            EXPECT_EQ(enabledLists(d), expected);
            for (const Pair &pair : Lists) {
                EXPECT_EQ(list(d, pair.first)->currentText(), QStringLiteral("1"));
                EXPECT_EQ(list(d, pair.second)->currentText(), QStringLiteral("9"));
                EXPECT_EQ(list(d, pair.first)->count(), 9);
            }
            return IDCANCEL;
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

TEST(SwapDialog, SwitchingKindInsideTheDialogHandsBackTheNewKindAndItsPair)
{
    CModalScript script;
    CSwapDlg dialog;
    dialog.m_nKind = 1;
    script.AnswerDialog([](CDialog &d) {
        QTest::mouseClick(d.Control<QRadioButton>(Idc::SwapDigitsRadio), Qt::LeftButton);
        EXPECT_EQ(enabledLists(d), (std::vector<bool>{true, true, false, false, false, false}));
        list(d, Idc::DigitA)->setCurrentIndex(2);
        list(d, Idc::DigitB)->setCurrentIndex(6);
        return IDOK;
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nKind, 0);
    EXPECT_EQ(dialog.m_nDigitA, 2);
    EXPECT_EQ(dialog.m_nDigitB, 6);
    EXPECT_EQ(dialog.m_nRowA, 0) << "the other pairs come back as they were";
    EXPECT_EQ(dialog.m_nRowB, 8);
}

TEST(SwapDialog, DisabledListsKeepTheirSelectionAndTheSameItemTwiceComesBackUnchanged)
{
    CModalScript script;
    CSwapDlg dialog;
    dialog.m_nKind = 2;
    dialog.m_nColA = 3;
    dialog.m_nColB = 3;
    script.AnswerDialog([](CDialog &d) {
        list(d, Idc::RowA)->setCurrentIndex(4);
        QTest::mouseClick(d.Control<QRadioButton>(Idc::SwapRowsRadio), Qt::LeftButton);
        QTest::mouseClick(d.Control<QRadioButton>(Idc::SwapColumnsRadio), Qt::LeftButton);
        EXPECT_EQ(list(d, Idc::RowA)->currentIndex(), 4);
        return IDOK;
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nKind, 2);
    EXPECT_EQ(dialog.m_nColA, 3);
    EXPECT_EQ(dialog.m_nColB, 3);
    EXPECT_EQ(dialog.m_nRowA, 4);
}

TEST(SwapDialog, CancelHandsBackNothing)
{
    CModalScript script;
    CSwapDlg dialog;
    dialog.m_nKind = 0;
    script.AnswerDialog([](CDialog &d) {
        list(d, Idc::DigitA)->setCurrentIndex(5);
        QTest::mouseClick(d.Control<QRadioButton>(Idc::SwapRowsRadio), Qt::LeftButton);
        return IDCANCEL;
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_nKind, 0);
    EXPECT_EQ(dialog.m_nDigitA, 0);
}

TEST(SwapDialog, LinesReadAsTheirTextsAndAKindOutsideTheRangeDisablesEveryList)
{
    CModalScript script;
    CSwapDlg dialog;
    script.AnswerDialog([](CDialog &d) {
        const QStringList texts = labels(d);
        for (const QString &text :
             {QStringLiteral("と"), QStringLiteral("行目と"), QStringLiteral("列目を")})
            EXPECT_TRUE(texts.contains(text)) << text.toStdString();
        EXPECT_EQ(texts.count(QStringLiteral("を入れ替える")), 3);
        EXPECT_EQ(d.Control<QRadioButton>(Idc::SwapRowsRadio)->text(),
                  QStringLiteral("ヨコの行を入れ替える"));
        EXPECT_EQ(enabledLists(d), std::vector<bool>(6, false)) << "m_nKind -1: no kind yet";
        return IDCANCEL;
    });
    dialog.DoModal();
}

// --- Password dialogs ---------------------------------------------------------------------

template<class Dialog>
void expectPasswordDialog(const QString &first, const QString &second)
{
    CModalScript script;
    Dialog dialog;
    EXPECT_TRUE(dialog.m_strPassword.empty());
    script.AnswerDialog([&](CDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("ﾊﾟｽﾜｰﾄﾞの入力"));
        EXPECT_TRUE(labels(d).contains(first));
        EXPECT_TRUE(labels(d).contains(second));
        auto *edit = d.Control<QLineEdit>(Idc::PasswordEdit);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(edit->maxLength(), 32767) << "no limit beyond the edit's own";
        // Japanese arrives through the input method, the rest as key presses.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("ｹﾙﾛ"));
        QApplication::sendEvent(edit, &composed);
        QTest::keyClicks(edit, QStringLiteral(" pass"));
        if constexpr (std::is_same_v<Dialog, CNewPasswordDlg>)
            d.Control<QLineEdit>(Idc::PasswordConfirm)->setText(edit->text());
        return IDOK;
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Handed back in code page 932: half-width katakana are one byte each.
    EXPECT_EQ(dialog.m_strPassword, std::string("\xB9\xD9\xDB pass"));

    Dialog cancelled;
    script.AnswerDialog([](CDialog &d) {
        QTest::keyClicks(d.Control<QLineEdit>(Idc::PasswordEdit), QStringLiteral("secret"));
        return IDCANCEL;
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_TRUE(cancelled.m_strPassword.empty());
}

TEST(PasswordDialogs, AskForThePasswordMaskedAndHandItBackAsTyped)
{
    expectPasswordDialog<CPasswordDlg>(
        QStringLiteral("このファイルはパスワードで保護されています。"),
        QStringLiteral("パスワードを入力してください。"));
}

TEST(PasswordDialogs, AskForANewPasswordMaskedAndHandItBackAsTyped)
{
    expectPasswordDialog<CNewPasswordDlg>(
        QStringLiteral("新しいパスワードを入力してください。"),
        QStringLiteral("このパスワードは，編集や自動解析の際に必要になります。"));
}

struct NewPasswordCase
{
    const char *Name;
    QString Password;
    QString Confirmation;
    QString Refusal; // empty: accepted
};

class NewPasswordRefusal : public testing::TestWithParam<NewPasswordCase>
{};

// Texts that would lock the author out, collapse to "?" or protect nothing are refused on OK,
// and the dialog stays open for another try.
TEST_P(NewPasswordRefusal, SaysWhyAndKeepsTheDialogOpen)
{
    const NewPasswordCase &c = GetParam();
    CModalScript script;
    CNewPasswordDlg dialog;
    bool stayedOpen = false;
    if (!c.Refusal.isEmpty())
        script.AnswerMessageBox(IDOK);
    script.AnswerDialog([&](CDialog &d) {
        d.Control<QLineEdit>(Idc::PasswordEdit)->setText(c.Password);
        d.Control<QLineEdit>(Idc::PasswordConfirm)->setText(c.Confirmation);
        d.PressOK();
        stayedOpen = d.isVisible();
        if (stayedOpen)
            d.PressCancel();
        return stayedOpen ? IDCANCEL : IDOK;
    });
    dialog.DoModal();
    EXPECT_EQ(stayedOpen, !c.Refusal.isEmpty());
    if (!c.Refusal.isEmpty()) {
        ASSERT_EQ(script.MessageBoxes().size(), 1u);
        EXPECT_EQ(script.MessageBoxes().front().Text, c.Refusal);
        EXPECT_EQ(script.MessageBoxes().front().Icon, MsgIcon::Exclamation);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NewPasswordRefusal,
    testing::Values(
        NewPasswordCase{"Typo", "kagi", "kagl", QStringLiteral("確認のパスワードが一致しません。")},
        NewPasswordCase{"Emoji", QStringLiteral("😀🙂"), QStringLiteral("😀🙂"),
                        QStringLiteral("パスワードに使えない文字が含まれています。")},
        NewPasswordCase{"Chinese", QStringLiteral("码码"), QStringLiteral("码码"),
                        QStringLiteral("パスワードに使えない文字が含まれています。")},
        NewPasswordCase{"NulBytes", QString(2, QChar(0)), QString(2, QChar(0)),
                        QStringLiteral("パスワードに使える文字が入力されていません。")},
        NewPasswordCase{"Japanese", QStringLiteral("鍵ｹﾙﾛ"), QStringLiteral("鍵ｹﾙﾛ"), QString()},
        NewPasswordCase{"QuestionMarks", "??", "??", QString()},
        NewPasswordCase{"Empty", "", "", QString()}),
    [](const testing::TestParamInfo<NewPasswordCase> &info) { return info.param.Name; });

TEST(PasswordDialogs, AnEmptyNewPasswordIsHandedBackEmpty)
{
    CModalScript script;
    CNewPasswordDlg dialog;
    script.AnswerDialog(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_strPassword.empty());
}

} // namespace
