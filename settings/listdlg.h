#pragma once

#include "settings/boardlistdlg.h"

// The board list of solving mode: lets the player jump to a board; never changes the
// collection. The caller sets m_pArc and m_pEntry, runs it and reads m_pEntry back.
class CListDlg : public CBoardListDlg
{
    Q_OBJECT

public:
    enum
    {
        IDD = 106
    };

    explicit CListDlg(QWidget *parent = nullptr);

private:
    void OnSolveThis();
};
