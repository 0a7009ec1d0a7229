#include "toolkit/dialog.h"

#include "toolkit/dialogtemplate.h"
#include "toolkit/focusreturn.h"

CDialog::CDialog(QWidget *parent)
    : QDialog(parent)
{}

CDialog::CDialog(const DialogTemplate &resource, QWidget *parent)
    : QDialog(parent)
{
    BuildDialog(this, resource);
}

int CDialog::DoModal()
{
    const CFocusReturn focus(parentWidget());
    return CModalHost::Current().RunDialog(*this);
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CDialog::EndDialog(int result)
{
    done(result);
}

void CDialog::done(int result)
{
    Ended = true;
    Result = result;
    QDialog::done(result);
}

void CDialog::InitModal()
{
    Ended = false;
    Result = IDCANCEL;
    OnInitDialog();
}

void CDialog::OnInitDialog()
{
    UpdateData(false);
}

void CDialog::DoDataExchange(CDataExchange &) {}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::accept()
{
    OnOK();
}

void CDialog::reject()
{
    OnCancel();
}
