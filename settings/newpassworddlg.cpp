#include "settings/newpassworddlg.h"

#include "toolkit/dialogtemplate.h"

namespace {

const DialogItem NewPasswordItems[] = {
    {.kind = CtlStatic, .text = "新しいパスワードを入力してください。"},
    {.kind = CtlStatic, .text = "このパスワードは，編集や自動解析の際に必要になります。", .row = 1},
    {.kind = CtlPassword, .id = Idc::PasswordEdit, .row = 2, .width = 160},
    {.kind = CtlDefButton, .id = IDOK, .text = "OK", .column = 1, .width = 50},
    {.kind = CtlButton, .id = IDCANCEL, .text = "ｷｬﾝｾﾙ", .row = 1, .column = 1, .width = 50},
};
const DialogTemplate NewPasswordDialog{"ﾊﾟｽﾜｰﾄﾞの入力", NewPasswordItems};

} // namespace

CNewPasswordDlg::CNewPasswordDlg(QWidget *parent)
    : CDialog(NewPasswordDialog, parent)
{}

void CNewPasswordDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_Text(dx, Idc::PasswordEdit, m_strPassword);
}
