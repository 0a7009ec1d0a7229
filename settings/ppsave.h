#pragma once

#include "toolkit/propertypage.h"

// Settings page "保存": the save mode and the two save flags, as 0 or 1.
class CPPSave : public CPropertyPage
{
    Q_OBJECT

public:
    enum
    {
        IDD = 107
    };

    explicit CPPSave(QWidget *parent = nullptr);

    int m_nSaveMode = 0; // SaveAll, SaveCompleted, TimeTrial
    int m_bAutoSave = 0;
    int m_bAskSave = 0;
    int m_bAutoPause = 0;  // time trial: leaving the window pauses the clock
    int m_bReopenLast = 0; // start with the collection open at the last exit

    void OnHelp() override;

protected:
    void DoDataExchange(CDataExchange &dx) override;
};
