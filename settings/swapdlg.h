#pragma once

#include "toolkit/dialog.h"

// Control identifiers of the swap dialog.
namespace Idc {
inline constexpr int SwapDigitsRadio = 1023; // the radio group runs 1023..1025
inline constexpr int SwapRowsRadio = 1024;
inline constexpr int SwapColumnsRadio = 1025;
inline constexpr int DigitA = 1026;
inline constexpr int DigitB = 1027;
inline constexpr int RowA = 1028;
inline constexpr int ColumnA = 1029;
inline constexpr int RowB = 1030;
inline constexpr int ColumnB = 1031;
// The words around each pair of lists: before the first, between, after the second.
inline constexpr int DigitsBefore = 1240;
inline constexpr int DigitsBetween = 1241;
inline constexpr int DigitsAfter = 1242;
inline constexpr int RowsBefore = 1243;
inline constexpr int RowsBetween = 1244;
inline constexpr int RowsAfter = 1245;
inline constexpr int ColumnsBefore = 1246;
inline constexpr int ColumnsBetween = 1247;
inline constexpr int ColumnsAfter = 1248;
} // namespace Idc

// Asks which two digits, rows or columns are to be exchanged. Indices are zero-based list
// positions; only the pair of the final m_nKind counts.
class CSwapDlg : public CDialog
{
    Q_OBJECT

public:
    enum
    {
        IDD = 123
    };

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
