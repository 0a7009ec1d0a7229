#include "toolkit/propertypage.h"

#include "toolkit/dialogtemplate.h"

CPropertyPage::CPropertyPage(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , CaptionText(caption)
{}

CPropertyPage::CPropertyPage(const DialogTemplate &resource, QWidget *parent)
    : QWidget(parent)
    , CaptionText(DialogCaption(resource))
{
    BuildDialog(this, resource);
}

bool CPropertyPage::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CPropertyPage::OnSetActive()
{
    if (!Shown) {
        Shown = true;
        OnInitDialog();
    } else {
        UpdateData(false);
    }
}

bool CPropertyPage::OnKillActive()
{
    return UpdateData(true);
}

void CPropertyPage::OnHelp() {}

void CPropertyPage::OnInitDialog()
{
    UpdateData(false);
}

void CPropertyPage::DoDataExchange(CDataExchange &) {}
