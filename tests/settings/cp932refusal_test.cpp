// Collection files keep their texts in code page 932. A text typed with a character that code
// page 932 cannot hold is refused where it is typed, with a message, and the dialog stays open
// for it to be mended; nothing is stored with "?" in its place.

#include "collection/kelroinfo.h"
#include "settings/cleardlg.h"
#include "settings/dialogids.h"
#include "settings/infoeditdlg.h"
#include "toolkit/cp932.h"
#include "toolkit/modalscript.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

const QString Refusal = QStringLiteral("保存できない文字が含まれています：%1");

struct TypedCase
{
    const char *Name;
    const char *Typed;   // UTF-8
    const char *Refused; // the characters the message names; empty when the text is taken
};

class TypedText : public testing::TestWithParam<TypedCase>
{
protected:
    // Types the text into a control of a dialog and presses OK; true when the dialog closed.
    bool TypeAndConfirm(CModalScript &script, CDialog &dialog, int control)
    {
        bool closed = false;
        script.AnswerDialog([&](CDialog &d) {
            const QString typed = QString::fromUtf8(GetParam().Typed);
            if (auto *line = d.Control<QLineEdit>(control))
                line->setText(typed);
            else if (auto *text = d.Control<QPlainTextEdit>(control))
                text->setPlainText(typed);
            d.PressOK();
            closed = d.IsEnded();
            if (!closed) {
                EXPECT_EQ(d.focusWidget(), d.Control(control)) << "the focus waits in the field";
            }
            return IDCANCEL;
        });
        if (*GetParam().Refused)
            script.AnswerMessageBox(IDOK);
        dialog.DoModal();
        return closed;
    }

    void ExpectRefusalShown(const CModalScript &script)
    {
        if (!*GetParam().Refused) {
            EXPECT_TRUE(script.MessageBoxes().empty());
            return;
        }
        ASSERT_EQ(script.MessageBoxes().size(), 1u);
        EXPECT_EQ(script.MessageBoxes()[0].Text,
                  Refusal.arg(QString::fromUtf8(GetParam().Refused)));
        EXPECT_EQ(script.MessageBoxes()[0].Icon, MsgIcon::Exclamation);
    }
};

TEST_P(TypedText, SolversNameIsTakenOnlyWhenCodePage932HoldsIt)
{
    CModalScript script;
    CClearDlg dialog;
    dialog.m_strName = toCp932(QStringLiteral("花子"));
    const bool closed = TypeAndConfirm(script, dialog, Idc::Name);
    EXPECT_EQ(closed, !*GetParam().Refused);
    ExpectRefusalShown(script);
    EXPECT_EQ(fromCp932(dialog.m_strName),
              *GetParam().Refused ? QStringLiteral("花子") : QString::fromUtf8(GetParam().Typed));
}

TEST_P(TypedText, CommentAndCollectionTextAreTakenOnlyWhenCodePage932HoldsThem)
{
    for (const int control : {Idc::Comment, Idc::FileInfo}) {
        CKelroInfo info;
        info.Comment = toCp932(QStringLiteral("元のコメント"));
        CInfoEditDlg dialog;
        dialog.m_pInfo = &info;
        dialog.m_strFileInfo = toCp932(QStringLiteral("元の情報"));
        CModalScript script;
        const bool closed = TypeAndConfirm(script, dialog, control);
        EXPECT_EQ(closed, !*GetParam().Refused) << control;
        ExpectRefusalShown(script);
        if (*GetParam().Refused) {
            EXPECT_EQ(info.Comment, toCp932(QStringLiteral("元のコメント"))) << control;
            EXPECT_EQ(dialog.m_strFileInfo, toCp932(QStringLiteral("元の情報"))) << control;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedText,
    testing::Values(TypedCase{"Japanese", "山田 ﾀﾛｳ ①", ""}, TypedCase{"Ascii", "Taro 1997", ""},
                    TypedCase{"Umlaut", "Müller", "ü"}, TypedCase{"Accents", "café, naïve é", "éï"},
                    TypedCase{"Emoji", "パズル🧩", "🧩"},
                    TypedCase{"OnlyOneOfMany", "Ａ∀ぁ€", "€"}),
    [](const testing::TestParamInfo<TypedCase> &info) { return std::string(info.param.Name); });

} // namespace
