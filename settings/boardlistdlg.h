#pragma once

#include "settings/boardrater.h"
#include "toolkit/dialog.h"

#include <QStringList>
#include <QTimer>

#include <cstddef>

class CKelro;
class CKelroArc;
class CKelroInfo;
class CReportList;
struct DialogTemplate;

// What both board lists share: every board of the collection in a four-column list, row i
// showing the entry at position i + 1, and the entry to show next handed back in m_pEntry
// however the dialog closes.
class CBoardListDlg : public CDialog
{
    Q_OBJECT

public:
    CKelroArc *m_pArc = nullptr; // the collection listed, not owned
    CKelro *m_pEntry = nullptr;  // in: the row selected at open; out: the board to show next
    CReportList *m_list;         // control 1018

    // The four texts of an entry's row: comment or "<no comment>", solver, and when the board
    // has a record its date and time.
    static QStringList RowTexts(const CKelro &entry);
    // What a row shows of the entry's comment: its start, when it is huge.
    static QString ShownComment(const CKelroInfo &info);
    static constexpr std::size_t ShownCommentBytes = 1024;

protected:
    CBoardListDlg(const DialogTemplate &resource, QWidget *parent);

    void OnInitDialog() override;

    // Both find the entry with Move, which makes it current.
    void InsertRow(int position);
    void UpdateRow(int position);
    // The row of a board taken out of the collection.
    void RemoveRow(int row);
    CKelro *EntryOfRow(int row);

    // m_pEntry = the entry of the row, then close with OK.
    void ChooseRow(int row);

    // The editing list also says whether each board has one solution.
    void ShowSolutionColumn() { m_bSolutionColumn = true; }

private:
    void OnDblClk();
    // What a row shows, asked by the list as it draws the row.
    QString ItemText(int row, int column);
    // The entry at a row, found from the nearest entry whose place is known; current stays.
    const CKelro *EntryAt(int row);
    void ForgetRows();
    // The rating (and the state of the solutions) are worked out off the user-interface thread
    // for the rows on screen only, after the list has been drawn, so that a long collection opens
    // as fast as a short one and scrolls without waiting.
    void FitHeaders();
    void ScheduleRatings();
    struct RowRange
    {
        int first;
        int Last;
    };
    RowRange VisibleRows() const;
    void RateVisibleRows();
    QStringList RatingTexts(const CKelro &entry) const;
    // The hardest technique, over a row's rating.
    QString ItemTip(int row, int column);
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool m_bSolutionColumn = false;
    QTimer m_ratingTimer;
    CBoardRater m_rater;
    const CKelro *m_cursor = nullptr; // the entry last found by row
    int m_textsRow = -1;              // the row whose texts m_texts holds
    QStringList m_texts;
};
