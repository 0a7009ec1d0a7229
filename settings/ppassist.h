#pragma once

#include "toolkit/propertypage.h"

// Settings page "解答補助": the solving aids, as 0 or 1.
class CPPAssist : public CPropertyPage
{
    Q_OBJECT

public:
    enum
    {
        IDD = 108
    };

    explicit CPPAssist(QWidget *parent = nullptr);

    int m_bShowDuplicate = 0;
    int m_bShowDeadEnd = 0;
    int m_bDisableIllegal = 0;
    int m_bDblClickNinth = 0;
    int m_bNoEmphasisDone = 0;
    int m_bErasePeerNotes = 0;

    void OnHelp() override;

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
