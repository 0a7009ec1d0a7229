#pragma once

#include "toolkit/dialog.h"

#include <string>

// Asks for the solver's name when a board has been completed. The caller offers the name last
// entered in m_strName and sets m_bNewRecord for a new time record (caption "記録更新 !!!"); on
// OK it takes m_strName, code-page-932 bytes, and treats an empty name like cancel.
class CClearDlg : public CDialog
{
    Q_OBJECT

public:
    enum
    {
        IDD = 111
    };

    explicit CClearDlg(QWidget *parent = nullptr);

    std::string m_strName;
    bool m_bNewRecord = false;

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
