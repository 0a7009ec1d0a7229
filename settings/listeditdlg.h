#pragma once

#include "collection/kelro.h"
#include "settings/boardlistdlg.h"

#include <memory>
#include <vector>

// The board list of editing mode, also the collection's organiser: boards are moved, deleted,
// their comments edited in place and all records cleared, directly on the collection, with no
// undo. After every change WM_BOARD_CHANGE is posted to the parent (the main window). The caller
// sets m_pArc and m_pEntry, runs it and reads m_pEntry back; the collection may have changed in
// any case.
class CListEditDlg : public CBoardListDlg
{
    Q_OBJECT

public:
    enum
    {
        IDD = 120
    };

    explicit CListEditDlg(QWidget *parent = nullptr);

    // The boards deleted while the list was open. A window outside the list may still show one
    // of them, so the caller destroys them once it has let go.
    std::vector<std::unique_ptr<CKelro>> RemovedEntries;

private:
    void OnMoveTop();
    void OnMoveBottom();
    void OnMoveUp();
    void OnMoveDown();
    void OnDelete();
    void OnClearRecords();
    void OnEditThis();
    void OnCommentEdited(int row, const QString &text);

    // Runs one organiser step on the focused row (-1 for none), then makes the entry that was
    // current before it current again and posts WM_BOARD_CHANGE.
    template<class Step>
    void Organise(Step step);
    // Takes the entry out and puts it back at the position (Count + 1 appends).
    void MoveEntry(CKelro *entry, int position);
    void NotifyChange();
};
