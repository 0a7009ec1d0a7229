#include "settings/passworddlg.h"

#include "resources/dialogresources.h"
#include "resources/resourceids.h"

CPasswordDlg::CPasswordDlg(QWidget *parent)
    : CDialog(*DialogResource(Res::PasswordDialog), parent)
{}

void CPasswordDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_Text(dx, Ctl::PasswordEdit, m_strPassword);
}
