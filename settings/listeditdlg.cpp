#include "settings/listeditdlg.h"

#include "collection/kelroarc.h"
#include "resources/boardmessages.h"
#include "resources/stringresources.h"
#include "settings/dialogids.h"
#include "settings/settings.h"
#include "toolkit/cp932.h"
#include "toolkit/dialogtemplate.h"
#include "toolkit/messageevent.h"
#include "toolkit/reportlist.h"

#include <QPushButton>

namespace {

constexpr int OrderGroup = -1; // the group box nobody looks up

const DialogItem ListEditItems[] = {
    {.Kind = CtlReportList, .Id = Idc::BoardList, .Row = 0, .RowSpan = 6},
    {.Kind = CtlGroupBox,
     .Id = OrderGroup,
     .Text = QT_TRANSLATE_NOOP("CListEditDlg", "順番変更"),
     .Row = 0,
     .Column = 1},
    {.Kind = CtlButton,
     .Id = Idc::MoveUp,
     .Text = QT_TRANSLATE_NOOP("CListEditDlg", "上に (&U)"),
     .Row = 0,
     .Parent = OrderGroup},
    {.Kind = CtlButton,
     .Id = Idc::MoveDown,
     .Text = QT_TRANSLATE_NOOP("CListEditDlg", "下に (&D)"),
     .Row = 1,
     .Parent = OrderGroup},
    {.Kind = CtlButton,
     .Id = Idc::MoveTop,
     .Text = QT_TRANSLATE_NOOP("CListEditDlg", "一番上 (&T)"),
     .Row = 2,
     .Parent = OrderGroup},
    {.Kind = CtlButton,
     .Id = Idc::MoveBottom,
     .Text = QT_TRANSLATE_NOOP("CListEditDlg", "一番下 (&B)"),
     .Row = 3,
     .Parent = OrderGroup},
    {.Kind = CtlButton,
     .Id = Idc::ClearRecords,
     .Text = QT_TRANSLATE_NOOP("CListEditDlg", "記録のクリア"),
     .Row = 1,
     .Column = 1},
    {.Kind = CtlButton,
     .Id = Idc::DeleteBoard,
     .Text = QT_TRANSLATE_NOOP("CListEditDlg", "削除"),
     .Row = 2,
     .Column = 1},
    {.Kind = CtlButton,
     .Id = Idc::EditThis,
     .Text = QT_TRANSLATE_NOOP("CListEditDlg", "この面を編集"),
     .Row = 3,
     .Column = 1},
    {.Kind = CtlDefButton,
     .Id = IDOK,
     .Text = QT_TRANSLATE_NOOP("CListEditDlg", "閉じる"),
     .Row = 4,
     .Column = 1},
};
const DialogTemplate ListEditDialog{QT_TRANSLATE_NOOP("CListEditDlg", "問題の一覧"), ListEditItems,
                                    "CListEditDlg"};

} // namespace

CListEditDlg::CListEditDlg(QWidget *parent)
    : CBoardListDlg(ListEditDialog, parent)
{
    m_list->SetLabelEdit(true);
    ShowSolutionColumn();
    const std::pair<int, void (CListEditDlg::*)()> buttons[] = {
        {Idc::MoveTop, &CListEditDlg::OnMoveTop},
        {Idc::MoveBottom, &CListEditDlg::OnMoveBottom},
        {Idc::MoveUp, &CListEditDlg::OnMoveUp},
        {Idc::MoveDown, &CListEditDlg::OnMoveDown},
        {Idc::DeleteBoard, &CListEditDlg::OnDelete},
        {Idc::ClearRecords, &CListEditDlg::OnClearRecords},
        {Idc::EditThis, &CListEditDlg::OnEditThis},
    };
    for (const auto &[id, handler] : buttons) {
        if (auto *button = Control<QPushButton>(id))
            connect(button, &QPushButton::clicked, this, handler);
    }
    connect(m_list, &CReportList::LabelEdited, this, &CListEditDlg::OnCommentEdited);
}

template<class Step>
void CListEditDlg::Organise(Step step)
{
    m_list->setFocus();
    CKelro *const current = m_pArc ? m_pArc->GetCurrent() : nullptr;
    step(m_list->GetFocusedItem());
    if (m_pArc)
        m_pArc->SetCurrent(current);
    NotifyChange();
}

void CListEditDlg::MoveEntry(CKelro *entry, int position)
{
    std::unique_ptr<CKelro> taken = m_pArc->Remove(entry);
    if (!taken)
        return;
    if (!m_pArc->Insert(std::move(taken), position) && taken)
        m_pArc->Append(std::move(taken)); // out of range: never lose the board
}

void CListEditDlg::NotifyChange()
{
    PostMessage(parentWidget(), WM_BOARD_CHANGE);
}

void CListEditDlg::OnMoveTop()
{
    Organise([this](int row) {
        CKelro *entry = EntryOfRow(row);
        if (!entry)
            return;
        MoveEntry(entry, 1);
        RemoveRow(row);
        InsertRow(1);
        m_list->SelectItem(0);
    });
}

void CListEditDlg::OnMoveBottom()
{
    Organise([this](int row) {
        CKelro *entry = EntryOfRow(row);
        if (!entry)
            return;
        MoveEntry(entry, m_pArc->GetCount()); // the last position once it is out
        RemoveRow(row);
        InsertRow(m_pArc->GetCount());
        m_list->SelectItem(m_pArc->GetCount() - 1);
    });
}

void CListEditDlg::OnMoveUp()
{
    Organise([this](int row) {
        CKelro *entry = EntryOfRow(row);
        if (!entry || row <= 0)
            return;
        MoveEntry(entry, row);
        UpdateRow(row);
        UpdateRow(row + 1);
        m_list->SelectItem(row - 1);
    });
}

void CListEditDlg::OnMoveDown()
{
    Organise([this](int row) {
        CKelro *entry = EntryOfRow(row);
        if (!entry || row >= m_pArc->GetCount() - 1)
            return;
        MoveEntry(entry, row + 2);
        UpdateRow(row + 2);
        UpdateRow(row + 1);
        m_list->SelectItem(row + 1);
    });
}

void CListEditDlg::OnDelete()
{
    if ((theSettings.Flags & ConfirmDelete) &&
        MessageBox(this, tr("この面を削除しますか？"), MsgIcon::Question, MsgButtons::YesNo,
                   ProgramTitle()) != IDYES)
        return;
    m_list->setFocus();
    CKelro *current = m_pArc ? m_pArc->GetCurrent() : nullptr;
    const int row = m_list->GetFocusedItem();
    if (CKelro *entry = EntryOfRow(row)) {
        // Remove moves the current entry on, to the following board or the preceding one.
        std::unique_ptr<CKelro> removed = m_pArc->Remove(entry);
        if (entry == m_pEntry) {
            current = nullptr;
            m_pEntry = m_pArc->GetCurrent();
        } else if (entry == current) {
            current = nullptr; // never make a removed entry current
        }
        RemovedEntries.push_back(std::move(removed));
        RemoveRow(row);
        m_list->SelectItem(std::min(row, m_list->GetItemCount() - 1));
    }
    if (current)
        m_pArc->SetCurrent(current);
    NotifyChange();
}

void CListEditDlg::OnClearRecords()
{
    Organise([this](int) {
        if (!m_pArc)
            return;
        for (CKelro *entry = m_pArc->GetFirst(); entry; entry = entry->GetNext()) {
            if (CKelroMap *map = entry->GetMap())
                map->ClearAnswers();
            if (CKelroInfo *info = entry->GetInfo())
                info->ClearRecord();
        }
        for (int position = 1; position <= m_pArc->GetCount(); ++position)
            UpdateRow(position);
    });
}

void CListEditDlg::OnEditThis()
{
    ChooseRow(m_list->GetFocusedItem());
}

void CListEditDlg::OnCommentEdited(int row, const QString &text)
{
    CKelro *const current = m_pArc ? m_pArc->GetCurrent() : nullptr;
    CKelro *entry = EntryOfRow(row);
    if (!entry)
        return;
    if (!entry->GetInfo())
        entry->SetInfo(std::make_unique<CKelroInfo>());
    CKelroInfo *info = entry->GetInfo();
    const bool changed = info->Comment.empty() || text != ShownComment(*info);
    if (const QString refusal = Cp932Refusal(text); changed && !refusal.isEmpty()) {
        MessageBox(this, refusal, MsgIcon::Exclamation, MsgButtons::OK, ProgramTitle());
        UpdateRow(row + 1);
        return;
    }
    // Confirming the text unchanged keeps the comment's bytes, also those the conversion cannot
    // carry both ways.
    if (changed)
        info->Comment = toCp932(text);
    UpdateRow(row + 1);
    m_pArc->SetCurrent(current);
    NotifyChange();
}
