#pragma once

#include "toolkit/dialog.h"

// Asks which two digits, rows or columns are to be exchanged. Indices are zero-based list
// positions; only the pair of the final m_nKind counts.
class CSwapDlg : public CDialog
{
    Q_OBJECT

public:
    explicit CSwapDlg(QWidget *parent = nullptr);

    int m_nKind = -1; // 0 digits, 1 rows, 2 columns, -1 none
    int m_nDigitA = 0;
    int m_nDigitB = 8;
    int m_nRowA = 0;
    int m_nRowB = 8;
    int m_nColA = 0;
    int m_nColB = 8;

    // Enables the two lists of the kind and disables the other four; a kind outside 0..2
    // disables all six.
    void EnableKind(int kind);

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
};
