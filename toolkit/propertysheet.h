#pragma once

#include "toolkit/dialog.h"
#include "toolkit/propertypage.h"

#include <QPointer>

#include <vector>

class QPushButton;
class QTabWidget;

// A tabbed dialog of property pages with OK, Cancel and Help, and no Apply. The pages belong to
// the caller, who may destroy them before or after the sheet; the sheet lets go of those still
// alive when it is destroyed.
class CPropertySheet : public CDialog
{
    Q_OBJECT

public:
    explicit CPropertySheet(const QString &caption, QWidget *parent = nullptr);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage &page);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage *GetPage(int index) const;
    int GetActiveIndex() const { return m_active; }
    CPropertyPage *GetActivePage() const { return GetPage(m_active); }
    // Leaves the active page (which may refuse) and activates another; the page the sheet opens
    // on before it runs.
    bool SetActivePage(int index);

    QPushButton *HelpButton() const { return m_help; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void activate(int index);
    void onTabChanged(int index);

    QTabWidget *m_tabs;
    QPushButton *m_help;
    std::vector<QPointer<CPropertyPage>> m_pages; // null once the caller destroyed a page
    int m_active = -1;
    int m_startPage = 0;
    bool m_running = false;
};
