#pragma once

#include "toolkit/dialog.h"

#include <string>

namespace Idc {
inline constexpr int PasswordEdit = 1016; // the masked edit of both password dialogs
} // namespace Idc

// Asks for the password of a protected collection; the caller checks it.
class CPasswordDlg : public CDialog
{
    Q_OBJECT

public:
    enum
    {
        IDD = 112
    };

    explicit CPasswordDlg(QWidget *parent = nullptr);

    std::string m_strPassword; // code page 932, as typed

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
