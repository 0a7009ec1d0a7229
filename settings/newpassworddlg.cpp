#include "settings/newpassworddlg.h"

#include "resources/stringresources.h"
#include "toolkit/cp932.h"
#include "toolkit/dialogtemplate.h"
#include "toolkit/modalhost.h"

#include <QLineEdit>

#include <algorithm>

namespace {

const DialogItem NewPasswordItems[] = {
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP("CNewPasswordDlg", "新しいパスワードを入力してください。")},
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP("CNewPasswordDlg",
                               "このパスワードは，編集や自動解析の際に必要になります。"),
     .Row = 1},
    {.Kind = CtlPassword, .Id = Idc::PasswordEdit, .Row = 2, .Width = 160},
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP("CNewPasswordDlg", "確認のため，もう一度入力してください。"),
     .Row = 3},
    {.Kind = CtlPassword, .Id = Idc::PasswordConfirm, .Row = 4, .Width = 160},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CNewPasswordDlg", "OK"),
     .Column = 1,
     .Width = 50},
    {.Kind = CtlButton,
     .Id = IDCANCEL,
     .Text = QT_TRANSLATE_NOOP("CNewPasswordDlg", "ｷｬﾝｾﾙ"),
     .Row = 1,
     .Column = 1,
     .Width = 50},
};
const DialogTemplate NewPasswordDialog{QT_TRANSLATE_NOOP("CNewPasswordDlg", "ﾊﾟｽﾜｰﾄﾞの入力"),
                                       NewPasswordItems, "CNewPasswordDlg"};

} // namespace

CNewPasswordDlg::CNewPasswordDlg(QWidget *parent)
    : CDialog(NewPasswordDialog, parent)
{}

void CNewPasswordDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_Text(dx, Idc::PasswordEdit, m_strPassword);
}

QString CNewPasswordDlg::Refusal(const QString &password, const QString &confirmation)
{
    if (password != confirmation)
        return tr("確認のパスワードが一致しません。");
    if (!password.isEmpty() && fromCp932(toCp932(password)) != password)
        return tr("パスワードに使えない文字が含まれています。");
    const bool onlyControls = std::all_of(password.begin(), password.end(), [](QChar ch) {
        return ch.category() == QChar::Other_Control;
    });
    if (!password.isEmpty() && onlyControls)
        return tr("パスワードに使える文字が入力されていません。");
    return {};
}

void CNewPasswordDlg::OnOK()
{
    const QString refusal = Refusal(Control<QLineEdit>(Idc::PasswordEdit)->text(),
                                    Control<QLineEdit>(Idc::PasswordConfirm)->text());
    if (!refusal.isEmpty()) {
        MessageBox(this, refusal, MsgIcon::Exclamation, MsgButtons::OK, ProgramTitle());
        return;
    }
    CDialog::OnOK();
}
