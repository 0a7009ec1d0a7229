#pragma once

#include "toolkit/colorref.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class CDialog;
class QDialog;
class QMenu;
class QUrl;
class QWidget;

// Answers of dialogs and message boxes.
enum DialogResult : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
    IDHELP = 9
};

enum class MsgIcon
{
    None,
    Stop,
    Exclamation,
    Question
};
enum class MsgButtons
{
    OK,
    OKCancel,
    YesNo
};

struct CMessageBoxRequest
{
    QWidget *Parent = nullptr;
    QString Text;
    QString Caption;
    MsgIcon Icon = MsgIcon::None;
    MsgButtons Buttons = MsgButtons::OK;
};

struct CFileDialogRequest
{
    QWidget *Parent = nullptr;
    bool Open = true;             // the open dialog, else the save dialog
    QString Filter;               // "Description|*.a;*.b|...||", as the resources write it
    QString FileName;             // initial name, may be empty
    QString DefaultExt;           // appended by the dialog when the name has none; may be empty
    bool FileMustExist = false;   // open dialog: only existing files
    bool OverwritePrompt = false; // save dialog: ask before an existing file is replaced
    QString Caption; // the dialog's title; empty for Qt's own (開く, 名前を付けて保存)
};

struct CColorDialogRequest
{
    QWidget *Parent = nullptr;
    COLORREF Color = 0;
    bool FullOpen = true;
};

// The one point through which every modal interaction passes: dialogs, message boxes, file and
// colour dialogs, tracked popup menus, and the help viewer's request to open a page. The default
// shows the real Qt dialogs; a test installs a script (CModalScript) that answers for the user.
class CModalHost
{
public:
    virtual ~CModalHost() = default;

    virtual int RunDialog(CDialog &dialog);
    virtual int ShowMessageBox(const CMessageBoxRequest &request);
    virtual QString ShowFileDialog(const CFileDialogRequest &request); // empty when cancelled
    virtual std::optional<COLORREF> ShowColorDialog(const CColorDialogRequest &request);
    virtual int TrackPopup(QMenu &menu, QPoint screenPos); // the command chosen, 0 for none
    // Qt's own dialogs (print, print preview): QDialog::Accepted or QDialog::Rejected.
    virtual int RunQtDialog(QDialog &dialog);
    virtual void OpenUrl(const QUrl &url);
    // Shows a page of the program's help in its own help window, owned by owner's window.
    virtual void ShowHelp(const QUrl &page, QWidget *owner);

    static CModalHost &Current();
    // Makes `host` current (null: the default) and returns the host it replaces.
    static CModalHost *Install(CModalHost *host);
};

// A message box captioned with the default caption (SetDefaultCaption; the application's display
// name until one is set) unless a caption is given; answers IDOK, IDCANCEL, IDYES or IDNO.
int MessageBox(QWidget *parent, const QString &text, MsgIcon icon,
               MsgButtons buttons = MsgButtons::OK, const QString &caption = {});
void SetDefaultCaption(const QString &caption);

QString FileDialog(const CFileDialogRequest &request);
std::optional<COLORREF> ChooseColor(QWidget *parent, COLORREF color);
// Qt's own dialogs (print, print preview): QDialog::Accepted or QDialog::Rejected.
int RunQtDialog(QDialog &dialog);

// "Kelro Data File (*.kelro)|*.kelro;*.kel||" as Qt name filters, one per description/pattern pair.
QStringList FileDialogFilters(const QString &filter);
