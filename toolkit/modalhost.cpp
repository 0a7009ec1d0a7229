#include "toolkit/modalhost.h"

#include "toolkit/helpwindow.h"

#include "toolkit/dialog.h"
#include "toolkit/focusreturn.h"
#include "toolkit/menus.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

namespace {

CModalHost *installedHost = nullptr;

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Stop:
        return QMessageBox::Critical;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::OK:
        break;
    }
    return QMessageBox::Ok;
}

int answerOf(int qtButton)
{
    switch (qtButton) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

} // namespace

int CModalHost::RunDialog(CDialog &dialog)
{
    dialog.InitModal();
    if (!dialog.IsEnded())
        dialog.exec();
    return dialog.ModalResult();
}

int CModalHost::ShowMessageBox(const CMessageBoxRequest &request)
{
    QMessageBox box(qtIcon(request.Icon), request.Caption, request.Text, qtButtons(request.Buttons),
                    request.Parent);
    // Yes/No has no cancel: Escape and the close box answer No.
    if (request.Buttons == MsgButtons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    return answerOf(box.exec());
}

int CModalHost::RunQtDialog(QDialog &dialog)
{
    return dialog.exec();
}

QString CModalHost::ShowFileDialog(const CFileDialogRequest &request)
{
    QFileDialog dialog(request.Parent);
    if (!request.Caption.isEmpty())
        dialog.setWindowTitle(request.Caption);
    dialog.setAcceptMode(request.Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.Open && request.FileMustExist ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(FileDialogFilters(request.Filter));
    if (!request.DefaultExt.isEmpty())
        dialog.setDefaultSuffix(request.DefaultExt);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<COLORREF> CModalHost::ShowColorDialog(const CColorDialogRequest &request)
{
    const QColor color = QColorDialog::getColor(toQColor(request.Color), request.Parent);
    if (!color.isValid())
        return std::nullopt;
    return fromQColor(color);
}

int CModalHost::TrackPopup(QMenu &menu, QPoint screenPos)
{
    return CommandId(menu.exec(screenPos));
}

void CModalHost::OpenUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void CModalHost::ShowHelp(const QUrl &page, QWidget *owner)
{
    CHelpWindow::Show(page, owner);
}

CModalHost &CModalHost::Current()
{
    static CModalHost realDialogs;
    return installedHost ? *installedHost : realDialogs;
}

CModalHost *CModalHost::Install(CModalHost *host)
{
    CModalHost *previous = installedHost;
    installedHost = host;
    return previous;
}

namespace {

QString &defaultCaption()
{
    static QString caption;
    return caption;
}

} // namespace

void SetDefaultCaption(const QString &caption)
{
    defaultCaption() = caption;
}

int MessageBox(QWidget *parent, const QString &text, MsgIcon icon, MsgButtons buttons,
               const QString &caption)
{
    const CMessageBoxRequest request{parent, text,
                                     !caption.isEmpty() ? caption
                                     : defaultCaption().isEmpty()
                                         ? QGuiApplication::applicationDisplayName()
                                         : defaultCaption(),
                                     icon, buttons};
    const CFocusReturn focus(parent);
    return CModalHost::Current().ShowMessageBox(request);
}

QString FileDialog(const CFileDialogRequest &request)
{
    const CFocusReturn focus(request.Parent);
    return CModalHost::Current().ShowFileDialog(request);
}

std::optional<COLORREF> ChooseColor(QWidget *parent, COLORREF color)
{
    const CFocusReturn focus(parent);
    return CModalHost::Current().ShowColorDialog({parent, color, true});
}

int RunQtDialog(QDialog &dialog)
{
    const CFocusReturn focus(dialog.parentWidget());
    return CModalHost::Current().RunQtDialog(dialog);
}

QStringList FileDialogFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break; // the closing "||"
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString &pattern : patterns)
            pattern = pattern.trimmed();
        // Qt reads the patterns from the last parentheses and, with HideNameFilterDetails, shows
        // only what comes before them: the description exactly as written.
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' '));
    }
    return filters;
}
