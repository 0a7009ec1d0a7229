#pragma once

#include "toolkit/dialog.h"

#include <string>

class CKelroArc;
class CKelroInfo;

// Shows the collection's information text and the current board's comment and record,
// read-only. The caller fills the texts (Fill does it the usual way), runs it and ignores the
// result. Texts are code-page-932 bytes.
class CInfoDlg : public CDialog
{
    Q_OBJECT

public:
    enum
    {
        IDD = 110
    };

    explicit CInfoDlg(QWidget *parent = nullptr);

    std::string m_strFileInfo;
    std::string m_strComment;
    std::string m_strSolver;
    std::string m_strDate;
    std::string m_strTime;

    // The collection's text (none without a collection), the record's comment and, when the
    // board has a record, its solver, date and time.
    void Fill(const CKelroArc *arc, const CKelroInfo *info);

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
