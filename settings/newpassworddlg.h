#pragma once

#include "settings/passworddlg.h"
#include "toolkit/dialog.h"

#include <string>

namespace Idc {
inline constexpr int PasswordConfirm = 1100; // the new password typed a second time
} // namespace Idc

// Asks for a new collection password, twice so that a typo cannot lock the author out; an empty
// text asks the caller to remove the password. OK refuses a text that code page 932 cannot hold
// (it would collapse to "?") or that holds nothing but control characters.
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

    // Why the typed texts cannot become the password, or empty when they can.
    static QString Refusal(const QString &password, const QString &confirmation);

protected:
    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;
};
