#pragma once

#include "toolkit/dialog.h"

#include <QString>

// Control identifiers of the print dialog.
namespace Idc {
inline constexpr int PrintCurrentRadio = 1201; // the radio group runs 1201..1203
inline constexpr int PrintRangeRadio = 1202;
inline constexpr int PrintAllRadio = 1203;
inline constexpr int PrintFirst = 1204;
inline constexpr int PrintLast = 1205;
inline constexpr int PrintPerPage = 1206;
inline constexpr int PrintEntriesCheck = 1207;
inline constexpr int PrintAnswersCheck = 1208;
inline constexpr int PrintHeaderCheck = 1209;
inline constexpr int PrintPaper = 1210;
inline constexpr int PrintScopeGroup = 1211;
} // namespace Idc

// What to print: the current board, a range or all, how many boards on a page, the player's
// digits or the givens only, answer pages, the information text and the paper. The same dialog
// comes before printing, the preview and the PDF export; only its caption differs.
class CPrintDlg : public CDialog
{
    Q_OBJECT

public:
    explicit CPrintDlg(const QString &caption, QWidget *parent = nullptr);

    int m_nScope = 0; // 0 the current board, 1 the range, 2 all boards
    int m_nFirst = 1; // the range, 1-based and both included
    int m_nLast = 1;
    int m_nCount = 1;   // boards in the collection: the range's upper bound
    int m_nPerPage = 1; // 1, 2, 4 or 6
    int m_bEntries = 0;
    int m_bAnswers = 0;
    int m_bHeader = 0;
    int m_nPaper = 0; // 0 A4, 1 Letter

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;

private:
    void EnableRange(bool on);
};
