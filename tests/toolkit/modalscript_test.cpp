#include "toolkit/dialog.h"
#include "toolkit/modalscript.h"
#include "toolkit/qttranslation.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ScriptedMessageBox, AnswersNoAndRecordsWhatWasAsked)
{
    CModalScript script;
    script.AnswerMessageBox(IDNO);
    EXPECT_EQ(MessageBox(nullptr, "この面を削除しますか？", MsgIcon::Question, MsgButtons::YesNo,
                         "ケルロ"),
              IDNO);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    const CMessageBoxRequest &asked = script.MessageBoxes()[0];
    EXPECT_EQ(asked.Text, "この面を削除しますか？");
    EXPECT_EQ(asked.Caption, "ケルロ");
    EXPECT_EQ(asked.Icon, MsgIcon::Question);
    EXPECT_EQ(asked.Buttons, MsgButtons::YesNo);
    EXPECT_TRUE(script.AllAnswered());
}

TEST(ScriptedMessageBox, CaptionDefaultsToTheApplicationName)
{
    const QString saved = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName("ケルロ");
    CModalScript script;
    script.AnswerMessageBox(IDOK);
    MessageBox(nullptr, "ファイルが書けません。", MsgIcon::Exclamation);
    QGuiApplication::setApplicationDisplayName(saved);
    EXPECT_EQ(script.MessageBoxes().at(0).Caption, "ケルロ");
    EXPECT_EQ(script.MessageBoxes().at(0).Buttons, MsgButtons::OK);
}

TEST(ScriptedMessageBox, AnswersInOrderThenTheHostUnderneath)
{
    CModalScript outer;
    outer.AnswerMessageBox(IDCANCEL);
    {
        CModalScript inner;
        inner.AnswerMessageBox(IDYES);
        inner.AnswerMessageBox([](const CMessageBoxRequest &request) {
            return request.Text == "second" ? IDNO : IDYES;
        });
        EXPECT_EQ(MessageBox(nullptr, "first", MsgIcon::Question, MsgButtons::YesNo), IDYES);
        EXPECT_EQ(MessageBox(nullptr, "second", MsgIcon::Question, MsgButtons::YesNo), IDNO);
        EXPECT_EQ(MessageBox(nullptr, "third", MsgIcon::None, MsgButtons::OKCancel), IDCANCEL);
        EXPECT_EQ(inner.MessageBoxes().size(), 3u);
    }
    EXPECT_EQ(outer.MessageBoxes().size(), 1u);
    EXPECT_EQ(&CModalHost::Current(), &outer) << "the inner script put the outer one back";
}

TEST(ScriptedFileDialogs, RequestIsRecordedAndAnswered)
{
    CModalScript script;
    script.AnswerFileDialog("/tmp/初級.kelro");
    script.AnswerFileDialog("");
    CFileDialogRequest request;
    request.Open = false;
    request.Filter = "Kelro Data File (*.kelro)|*.kelro||";
    request.FileName = "新規 問題集.kelro";
    request.OverwritePrompt = true;
    EXPECT_EQ(FileDialog(request), "/tmp/初級.kelro");
    EXPECT_EQ(FileDialog(request), "") << "cancelled";
    ASSERT_EQ(script.FileDialogs().size(), 2u);
    EXPECT_FALSE(script.FileDialogs()[0].Open);
    EXPECT_EQ(script.FileDialogs()[0].FileName, "新規 問題集.kelro");
    EXPECT_TRUE(script.FileDialogs()[0].OverwritePrompt);
}

TEST(ScriptedColourDialog, PresetColourIsRecordedAndPickedOneReturned)
{
    CModalScript script;
    script.AnswerColorDialog(0x00FF00);
    script.AnswerColorDialog(std::nullopt);
    EXPECT_EQ(ChooseColor(nullptr, 0xFFFF00), std::optional<COLORREF>(0x00FF00));
    EXPECT_EQ(ChooseColor(nullptr, 0xFFFF00), std::nullopt);
    EXPECT_EQ(script.ColorDialogs().at(0).Color, 0xFFFF00u);
    EXPECT_TRUE(script.ColorDialogs().at(0).FullOpen);
}

TEST(FileDialogFilters, ResourceFiltersBecomeQtNameFilters)
{
    struct Case
    {
        const char *filter;
        QStringList expected;
    } cases[] = {
        {"Kelro Data File (*.kelro)|*.kelro;*.kel|Kelro Text File (*.txt)|*.txt||",
         {"Kelro Data File (*.kelro) (*.kelro *.kel)", "Kelro Text File (*.txt) (*.txt)"}},
        {"Kelro Data File (*.kelro)|*.kelro||", {"Kelro Data File (*.kelro) (*.kelro)"}},
        {"All|*.*", {"All (*.*)"}},
        {"", {}},
        {"Dangling", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileDialogFilters(c.filter), c.expected) << c.filter;
}

// The default host shows real Qt dialogs; a timer plays the user.
TEST(RealDialogs, MessageBoxAnswersWithTheButtonClicked)
{
    struct Case
    {
        MsgButtons Buttons;
        QMessageBox::StandardButton Clicked;
        int Answer;
    } cases[] = {
        {MsgButtons::YesNo, QMessageBox::No, IDNO},
        {MsgButtons::YesNo, QMessageBox::Yes, IDYES},
        {MsgButtons::OKCancel, QMessageBox::Cancel, IDCANCEL},
        {MsgButtons::OK, QMessageBox::Ok, IDOK},
    };
    for (const Case &c : cases) {
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            icon = box->icon();
            box->button(c.Clicked)->click();
        });
        CModalHost realDialogs;
        EXPECT_EQ(realDialogs.ShowMessageBox(
                      {nullptr, "保存しますか？", "ケルロ", MsgIcon::Question, c.Buttons}),
                  c.Answer);
        EXPECT_EQ(caption, "ケルロ");
        EXPECT_EQ(icon, QMessageBox::Question);
    }
}

TEST(RealDialogs, FileDialogTakesTheCaptionAskedFor)
{
    for (const QString &caption : {QStringLiteral("書き出す"), QString()}) {
        QString shown;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->windowTitle();
            dialog->reject();
        });
        CFileDialogRequest request;
        request.Open = false;
        request.Caption = caption;
        CModalHost realDialogs;
        EXPECT_TRUE(realDialogs.ShowFileDialog(request).isEmpty());
        if (caption.isEmpty())
            EXPECT_FALSE(shown.isEmpty()) << "Qt's own title";
        else
            EXPECT_EQ(shown, caption);
    }
}

TEST(RealDialogs, StandardButtonsSpeakJapaneseOnceQtsTranslationIsLoaded)
{
    EXPECT_FALSE(InstallQtTranslation(QLocale(QLocale::Zulu)));
    ASSERT_TRUE(InstallQtTranslation(QLocale(QLocale::Japanese)))
        << "the qt6-translations-l10n package provides qtbase_ja";
    QMessageBox box(QMessageBox::Question, "ケルロ", "?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_NE(box.button(QMessageBox::No)->text(), "&No");
    EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(u"いいえ"))
        << box.button(QMessageBox::No)->text().toStdString();
}

class OneEditDlg : public CDialog
{
public:
    QString m_strText = "before";

protected:
    void DoDataExchange(CDataExchange &dx) override { DDX_Text(dx, 1006, m_strText); }
};

TEST(RealDialogs, DialogRunsModallyWithDataExchange)
{
    OneEditDlg dlg;
    auto *edit = new QLineEdit(&dlg);
    SetControlId(edit, 1006);
    QString shown;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &dlg);
        shown = edit->text();
        edit->setText("after");
        dlg.PressOK();
    });
    CModalHost realDialogs;
    EXPECT_EQ(realDialogs.RunDialog(dlg), IDOK);
    EXPECT_EQ(shown, "before");
    EXPECT_EQ(dlg.m_strText, "after");
}

} // namespace
