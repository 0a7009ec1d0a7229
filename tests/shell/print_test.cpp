// ゲーム → 印刷…, 印刷プレビュー… and PDF に書き出す…: the options dialog, the path through Qt's
// print dialog to a PDF printer, the preview's pages and the remembered choices.

#include "shellfixture.h"

#include "resources/commandids.h"
#include "settings/printdlg.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// What poppler's tools read from a PDF file.
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished();
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString &line : info.split(u'\n')) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

struct PrintChoice
{
    int Scope = 0; // 0 current, 1 range, 2 all
    int first = 1;
    int Last = 1;
    int PerPageIndex = 0; // of 1, 2, 4, 6
    bool Answers = false;
    bool Header = false;
};

// Works the options dialog as a user would and presses OK.
std::function<int(CDialog &)> choose(const PrintChoice &choice, QString *caption = nullptr)
{
    return [=](CDialog &dialog) {
        EXPECT_NE(dynamic_cast<CPrintDlg *>(&dialog), nullptr);
        if (caption)
            *caption = dialog.windowTitle();
        const int radios[] = {Idc::PrintCurrentRadio, Idc::PrintRangeRadio, Idc::PrintAllRadio};
        dialog.Control<QRadioButton>(radios[choice.Scope])->setChecked(true);
        dialog.Control<QSpinBox>(Idc::PrintFirst)->setValue(choice.first);
        dialog.Control<QSpinBox>(Idc::PrintLast)->setValue(choice.Last);
        dialog.Control<QComboBox>(Idc::PrintPerPage)->setCurrentIndex(choice.PerPageIndex);
        dialog.Control<QCheckBox>(Idc::PrintAnswersCheck)->setChecked(choice.Answers);
        dialog.Control<QCheckBox>(Idc::PrintHeaderCheck)->setChecked(choice.Header);
        dialog.PressOK();
        return IDOK;
    };
}

class PrintTest : public ShellTest
{
protected:
    void OpenSixBoards() { m_window->OpenPath(WriteBoards(QStringLiteral("six.kelro"), 6)); }
};

TEST_F(PrintTest, PrintDialogPathReachesAPdfPrinter)
{
    OpenSixBoards();
    EXPECT_TRUE(MenuItem(Cmd::Print).Enabled);
    const QString out = Path(QStringLiteral("printed.pdf"));
    QString caption;
    m_script.AnswerDialog(choose({.Scope = 2, .PerPageIndex = 2}, &caption));
    m_script.AnswerQtDialog([&](QDialog &dialog) {
        auto *print = qobject_cast<QPrintDialog *>(&dialog);
        EXPECT_NE(print, nullptr);
        if (!print)
            return int(QDialog::Rejected);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(out);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(Run(Cmd::Print));
    EXPECT_EQ(caption, QStringLiteral("印刷"));
    EXPECT_EQ(pdfPages(out), 2) << "six boards, four to a page";
    const QString text = pdfText(out);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(text.contains(QStringLiteral("第%1問").arg(n))) << n;
        EXPECT_TRUE(text.contains(QStringLiteral("b%1").arg(n))) << "comment " << n;
    }
}

TEST_F(PrintTest, CancelledPrinterDialogPrintsNothing)
{
    OpenSixBoards();
    m_script.AnswerDialog(choose({}));
    m_script.AnswerQtDialog([](QDialog &) { return int(QDialog::Rejected); });
    Run(Cmd::Print);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
}

TEST_F(PrintTest, PdfExportWritesTheChosenRangeWithAnswersAndRemembersTheChoices)
{
    OpenSixBoards();
    const QString out = Path(QStringLiteral("range"));
    m_script.AnswerDialog(
        choose({.Scope = 1, .first = 5, .Last = 2, .PerPageIndex = 1, .Answers = true}));
    m_script.AnswerFileDialog(out);
    ASSERT_TRUE(Run(Cmd::ExportPdf));
    ASSERT_EQ(m_script.FileDialogs().size(), 1u);
    EXPECT_EQ(m_script.FileDialogs()[0].DefaultExt, QStringLiteral("pdf"));
    EXPECT_EQ(m_script.FileDialogs()[0].Caption, QStringLiteral("PDF に書き出す"));
    const QString written = out + QStringLiteral(".pdf");
    EXPECT_EQ(pdfPages(written), 3) << "boards 2 to 5, two to a page, and one answer page";
    const QString text = pdfText(written);
    EXPECT_TRUE(text.contains(QStringLiteral("第2問")));
    EXPECT_TRUE(text.contains(QStringLiteral("第5問")));
    EXPECT_FALSE(text.contains(QStringLiteral("第6問")));
    EXPECT_TRUE(text.contains(QStringLiteral("解答")));

    EXPECT_EQ(theSettings.Print.Scope, 1);
    EXPECT_EQ(theSettings.Print.PerPage, 2);
    EXPECT_EQ(theSettings.Print.Answers, 1);
    // The next dialog opens with the same choices.
    m_script.AnswerDialog([](CDialog &dialog) {
        EXPECT_TRUE(dialog.Control<QRadioButton>(Idc::PrintRangeRadio)->isChecked());
        EXPECT_EQ(dialog.Control<QComboBox>(Idc::PrintPerPage)->currentIndex(), 1);
        EXPECT_TRUE(dialog.Control<QCheckBox>(Idc::PrintAnswersCheck)->isChecked());
        dialog.PressCancel();
        return IDCANCEL;
    });
    Run(Cmd::ExportPdf);
}

TEST_F(PrintTest, PreviewShowsThePagesOfTheChoice)
{
    OpenSixBoards();
    m_script.AnswerDialog(choose({.Scope = 2, .PerPageIndex = 3, .Answers = true}));
    int pages = -1;
    m_script.AnswerQtDialog([&](QDialog &dialog) {
        EXPECT_NE(qobject_cast<QPrintPreviewDialog *>(&dialog), nullptr);
        auto *widget = dialog.findChild<QPrintPreviewWidget *>();
        EXPECT_NE(widget, nullptr);
        if (widget) {
            widget->updatePreview();
            pages = widget->pageCount();
        }
        return int(QDialog::Rejected);
    });
    Run(Cmd::PrintPreview);
    EXPECT_EQ(pages, 2) << "six boards on one page, their answers on another";
}

TEST_F(PrintTest, AnswersOfAProtectedCollectionAskForThePassword)
{
    OpenSixBoards();
    ASSERT_TRUE(m_window->GetCollection()->SetPassword("pw"));
    m_script.AnswerDialog(choose({.Answers = true}));
    // The password dialog, cancelled: nothing is written.
    m_script.AnswerDialog(IDCANCEL);
    Run(Cmd::ExportPdf);
    EXPECT_TRUE(m_script.FileDialogs().empty());
}

TEST_F(PrintTest, NothingToPrintWithoutACollection)
{
    EXPECT_FALSE(MenuItem(Cmd::Print).Enabled);
    EXPECT_FALSE(MenuItem(Cmd::PrintPreview).Enabled);
    EXPECT_FALSE(MenuItem(Cmd::ExportPdf).Enabled);
}

} // namespace
