#pragma once

#include "toolkit/dialog.h"

#include <string>

class CKelroInfo;

// Shows the board information in editing mode: the collection's text and the board's comment
// can be edited and the record cleared. The caller sets m_strFileInfo and m_pInfo; the dialog
// fills the rest when it opens. On OK it has written the comment (and, when "記録のｸﾘｱ" was
// pressed, cleared the solver) into m_pInfo; the caller copies m_strFileInfo back into the
// collection. Texts are code-page-932 bytes.
class CInfoEditDlg : public CDialog
{
    Q_OBJECT

public:
    enum
    {
        IDD = 119
    };

    explicit CInfoEditDlg(QWidget *parent = nullptr);

    std::string m_strFileInfo;
    std::string m_strComment;
    std::string m_strSolver;
    std::string m_strDate;
    std::string m_strTime;
    CKelroInfo *m_pInfo = nullptr; // the current entry's record, not owned

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;

private:
    void OnClearRecord();
};
