#include "settings/newpassworddlg.h"

#include "resources/dialogresources.h"
#include "resources/resourceids.h"

CNewPasswordDlg::CNewPasswordDlg(QWidget *parent)
    : CDialog(*DialogResource(Res::NewPasswordDialog), parent)
{}

void CNewPasswordDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_Text(dx, Ctl::PasswordEdit, m_strPassword);
}
