#include "settings/passworddlg.h"

#include "toolkit/dialogtemplate.h"

namespace {

const DialogItem PasswordItems[] = {
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP("CPasswordDlg", "このファイルはパスワードで保護されています。")},
    {.Kind = CtlStatic,
     .Text = QT_TRANSLATE_NOOP("CPasswordDlg", "パスワードを入力してください。"),
     .Row = 1},
    {.Kind = CtlPassword, .Id = Idc::PasswordEdit, .Row = 2, .Width = 160},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CPasswordDlg", "OK"),
     .Column = 1,
     .Width = 50},
    {.Kind = CtlButton,
     .Id = IDCANCEL,
     .Text = QT_TRANSLATE_NOOP("CPasswordDlg", "ｷｬﾝｾﾙ"),
     .Row = 1,
     .Column = 1,
     .Width = 50},
};
const DialogTemplate PasswordDialog{QT_TRANSLATE_NOOP("CPasswordDlg", "ﾊﾟｽﾜｰﾄﾞの入力"),
                                    PasswordItems, "CPasswordDlg"};

} // namespace

CPasswordDlg::CPasswordDlg(QWidget *parent)
    : CDialog(PasswordDialog, parent)
{}

void CPasswordDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_Text(dx, Idc::PasswordEdit, m_strPassword);
}
