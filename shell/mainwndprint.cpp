// Printing: ゲーム → 印刷…, 印刷プレビュー… and PDF に書き出す… Each asks what to print, then
// paints the pages on a worker thread with a progress window (the preview paints as it shows).

#include "shell/mainwnd.h"

#include "board/printdocument.h"
#include "collection/kelroarc.h"
#include "resources/commandids.h"
#include "settings/printdlg.h"
#include "settings/settings.h"
#include "toolkit/backgroundtask.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// The preview paints every page on the user-interface thread each time it is shown.
constexpr int PreviewPageLimit = 100;

const char *const PdfFilter = QT_TRANSLATE_NOOP("CMainWnd", "PDF ﾌｧｲﾙ (*.pdf)|*.pdf||");
const QString PdfExtension = QStringLiteral("pdf");

QString captionOf(PrintTarget target)
{
    switch (target) {
    case PrintTarget::Printer:
        return CMainWnd::tr("印刷");
    case PrintTarget::Preview:
        return CMainWnd::tr("印刷プレビュー");
    case PrintTarget::Pdf:
        return CMainWnd::tr("PDF に書き出す");
    }
    return {};
}

void choicesToDialog(const CPrintChoices &choices, CPrintDlg &dialog)
{
    dialog.m_nScope = choices.Scope;
    dialog.m_nPerPage = choices.PerPage;
    dialog.m_bEntries = choices.Entries;
    dialog.m_bAnswers = choices.Answers;
    dialog.m_bHeader = choices.Header;
    dialog.m_nPaper = choices.Paper;
}

void choicesFromDialog(const CPrintDlg &dialog, CPrintChoices &choices)
{
    choices.Scope = dialog.m_nScope;
    choices.PerPage = dialog.m_nPerPage;
    choices.Entries = dialog.m_bEntries;
    choices.Answers = dialog.m_bAnswers;
    choices.Header = dialog.m_bHeader;
    choices.Paper = dialog.m_nPaper;
}

PrintOptions optionsOf(const CPrintDlg &dialog)
{
    PrintOptions options;
    options.Scope = PrintScope(dialog.m_nScope);
    options.RangeFirst = dialog.m_nFirst;
    options.RangeLast = dialog.m_nLast;
    options.PerPage = dialog.m_nPerPage;
    options.Entries = dialog.m_bEntries != 0;
    options.Answers = dialog.m_bAnswers != 0;
    options.Header = dialog.m_bHeader != 0;
    options.Paper = dialog.m_nPaper == 1 ? PrintPaper::Letter : PrintPaper::A4;
    return options;
}

// Keeps the boards of the first pages only, answers included, so that the preview stays quick.
PrintJob previewPart(PrintJob job)
{
    const std::size_t boards = std::size_t(PreviewPageLimit) * std::size_t(job.Options.PerPage);
    if (job.Boards.size() > boards)
        job.Boards.resize(boards);
    return job;
}

} // namespace

void CMainWnd::AddPrintCommands()
{
    const auto boardsToPrint = [this](CCmdUI &state) {
        state.Enable(Collection && Collection->GetCount() > 0);
    };
    AddCommand(Cmd::Print, [this] { PrintCommand(PrintTarget::Printer); });
    AddUpdate(Cmd::Print, boardsToPrint);
    AddCommand(Cmd::PrintPreview, [this] { PrintCommand(PrintTarget::Preview); });
    AddUpdate(Cmd::PrintPreview, boardsToPrint);
    AddCommand(Cmd::ExportPdf, [this] { PrintCommand(PrintTarget::Pdf); });
    AddUpdate(Cmd::ExportPdf, boardsToPrint);
}

void CMainWnd::PrintCommand(PrintTarget target)
{
    if (!Collection || Collection->GetCount() == 0)
        return;
    CPrintDlg dialog(captionOf(target), this);
    choicesToDialog(theSettings.Print, dialog);
    dialog.m_nCount = Collection->GetCount();
    dialog.m_nFirst = dialog.m_nLast = CurEntry ? CurEntry->GetPosition() : 1;
    if (dialog.DoModal() != IDOK)
        return;
    choicesFromDialog(dialog, theSettings.Print);
    const PrintOptions options = optionsOf(dialog);
    // The answers are the automatic solver's, which a protected collection keeps for its author.
    if (options.Answers && Collection->CheckPassword() && !CheckEditPassword())
        return;
    PrintJob job = MakePrintJob(*Collection, CurEntry, options, Title);
    if (job.Boards.empty()) {
        ShowMessage(tr("印刷する面がありません。"), MsgIcon::Exclamation);
        return;
    }
    switch (target) {
    case PrintTarget::Printer:
        PrintOnPrinter(CPrintDocument(std::move(job)));
        break;
    case PrintTarget::Preview:
        ShowPrintPreview(std::move(job));
        break;
    case PrintTarget::Pdf:
        ExportPdf(CPrintDocument(std::move(job)));
        break;
    }
}

void CMainWnd::PrintOnPrinter(const CPrintDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PrintPageLayout(document.Job().Options.Paper));
    printer.setDocName(Title);
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    if (RunQtDialog(dialog) != QDialog::Accepted)
        return;
    const TaskResult result =
        RunInBackground(this, tr("印刷しています..."), [&](const TaskProgress &progress) {
            return document.Print(printer, [&](int done, int total) {
                if (progress(done, total))
                    return true;
                printer.abort();
                return false;
            });
        });
    if (result == TaskResult::Failed)
        ShowMessage(tr("印刷できませんでした。"), MsgIcon::Exclamation);
}

void CMainWnd::ShowPrintPreview(PrintJob job)
{
    const CPrintDocument whole(job);
    if (whole.ProblemPageCount() > PreviewPageLimit)
        ShowMessage(tr("プレビューには最初の %1 ページだけを表示します。").arg(PreviewPageLimit),
                    MsgIcon::Exclamation);
    const CPrintDocument document(previewPart(std::move(job)));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PrintPageLayout(document.Job().Options.Paper));
    printer.setDocName(Title);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("印刷プレビュー"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&document](QPrinter *device) { document.Print(*device); });
    RunQtDialog(preview);
}

void CMainWnd::ExportPdf(const CPrintDocument &document)
{
    CFileDialogRequest request;
    request.Parent = this;
    request.Open = false;
    request.Filter = tr(PdfFilter);
    request.FileName = Title + QStringLiteral(".") + PdfExtension;
    request.DefaultExt = PdfExtension;
    request.OverwritePrompt = true;
    request.Caption = captionOf(PrintTarget::Pdf);
    QString path = FileDialog(request);
    if (path.isEmpty())
        return;
    if (!QFileInfo(path).fileName().contains(u'.'))
        path += QStringLiteral(".") + PdfExtension;
    const TaskResult result =
        RunInBackground(this, tr("PDF を書き出しています..."), [&](const TaskProgress &progress) {
            return WritePdfFile(document, path, Title, progress);
        });
    if (result == TaskResult::Failed)
        ShowMessage(tr("PDF ﾌｧｲﾙを書き出せませんでした。"), MsgIcon::Exclamation);
}
