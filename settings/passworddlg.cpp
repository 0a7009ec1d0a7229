#include "settings/passworddlg.h"

#include "toolkit/dialogtemplate.h"

namespace {

const DialogItem PasswordItems[] = {
    {.kind = CtlStatic,
     .text = QT_TRANSLATE_NOOP("CPasswordDlg", "このファイルはパスワードで保護されています。")},
    {.kind = CtlStatic,
     .text = QT_TRANSLATE_NOOP("CPasswordDlg", "パスワードを入力してください。"),
     .row = 1},
    {.kind = CtlPassword, .id = Idc::PasswordEdit, .row = 2, .width = 160},
    {.kind = CtlDefButton,
     .id = IDOK,
     .text = QT_TRANSLATE_NOOP("CPasswordDlg", "OK"),
     .column = 1,
     .width = 50},
    {.kind = CtlButton,
     .id = IDCANCEL,
     .text = QT_TRANSLATE_NOOP("CPasswordDlg", "ｷｬﾝｾﾙ"),
     .row = 1,
     .column = 1,
     .width = 50},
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
