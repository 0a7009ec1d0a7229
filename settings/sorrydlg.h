#pragma once

#include "toolkit/dialog.h"

#include <string>

// Tells the solver that a timed completion did not beat the standing record. The caller fills
// the three texts (times as "%H:%M:%S") and ignores the result.
class CSorryDlg : public CDialog
{
    Q_OBJECT

public:
    enum
    {
        IDD = 118
    };

    explicit CSorryDlg(QWidget *parent = nullptr);

    std::string m_strThisTime;
    std::string m_strLastTime;
    std::string m_strLastSolver; // code-page-932 bytes

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
