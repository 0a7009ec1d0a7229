#pragma once

#include "toolkit/propertypage.h"

// Settings page "編集": the options of editing mode, as 0 or 1.
class CPPEditMode : public CPropertyPage
{
    Q_OBJECT

public:
    enum
    {
        IDD = 102
    };

    explicit CPPEditMode(QWidget *parent = nullptr);

    int m_bConfirmDelete = 0;
    int m_bDblClickErase = 0;
    int m_bUseQuestion = 0;
    int m_bCursorAdvance = 0;

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
