#pragma once

#include "toolkit/dialog.h"

#include <string>

// Asks for the password of a protected collection; the caller checks it.
class CPasswordDlg : public CDialog
{
    Q_OBJECT

public:
    explicit CPasswordDlg(QWidget *parent = nullptr);

    std::string m_strPassword; // code page 932, as typed

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
