#include "toolkit/propertysheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

CPropertySheet::CPropertySheet(const QString &caption, QWidget *parent)
    : CDialog(parent)
    , m_tabs(new QTabWidget(this))
{
    setWindowTitle(caption);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QDialogButtonBox::Ok);
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_help = buttons->addButton(QDialogButtonBox::Help);
    SetControlId(ok, IDOK);
    SetControlId(cancel, IDCANCEL);
    SetControlId(m_help, IDHELP);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, [this] {
        if (CPropertyPage *page = GetActivePage())
            page->OnHelp();
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CPropertySheet::onTabChanged);
}

CPropertySheet::~CPropertySheet()
{
    // The pages are the caller's: take them out before Qt deletes the sheet's children.
    const QSignalBlocker blocker(m_tabs);
    for (const QPointer<CPropertyPage> &page : m_pages) {
        if (!page)
            continue;
        m_tabs->removeTab(m_tabs->indexOf(page));
        page->setParent(nullptr);
    }
}

void CPropertySheet::AddPage(CPropertyPage &page)
{
    const QSignalBlocker blocker(m_tabs);
    m_pages.push_back(&page);
    m_tabs->addTab(&page, page.Caption());
}

CPropertyPage *CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)].data() : nullptr;
}

bool CPropertySheet::SetActivePage(int index)
{
    if (!GetPage(index))
        return false;
    if (!m_running) {
        m_startPage = index;
        return true;
    }
    if (index == m_active)
        return true;
    if (CPropertyPage *old = GetActivePage(); old && !old->OnKillActive())
        return false;
    activate(index);
    return true;
}

void CPropertySheet::OnInitDialog()
{
    m_running = true;
    m_active = -1;
    if (GetPage(m_startPage))
        activate(m_startPage);
}

void CPropertySheet::OnOK()
{
    if (CPropertyPage *page = GetActivePage(); page && !page->OnKillActive())
        return;
    m_running = false;
    EndDialog(IDOK);
}

void CPropertySheet::activate(int index)
{
    m_active = index;
    CPropertyPage *page = GetPage(index);
    {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    m_help->setEnabled(page->HasHelp());
    page->OnSetActive();
}

void CPropertySheet::onTabChanged(int index)
{
    if (!m_running || index == m_active)
        return;
    if (!SetActivePage(index)) {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_active);
    }
}
