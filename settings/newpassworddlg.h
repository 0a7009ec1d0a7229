#pragma once

#include "settings/passworddlg.h"
#include "toolkit/dialog.h"

#include <string>

// Asks for a new collection password; an empty text asks the caller to remove the password.
class CNewPasswordDlg : public CDialog
{
    Q_OBJECT

public:
    enum
    {
        IDD = 124
    };

    explicit CNewPasswordDlg(QWidget *parent = nullptr);

    std::string m_strPassword; // code page 932, as typed

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
