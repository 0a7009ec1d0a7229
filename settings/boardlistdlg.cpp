#include "settings/boardlistdlg.h"

#include "model/cp932.h"

#include "collection/kelroarc.h"
#include "resources/steptexts.h"
#include "settings/dialogids.h"
#include "settings/recordtext.h"
#include "toolkit/cp932.h"
#include "toolkit/reportlist.h"
#include "toolkit/translation.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QThread>

#include <algorithm>
#include <cstdlib>

namespace {

// Header and widest text are translated in the context CBoardListDlg.
struct Column
{
    const char *Header;
    int Width;
    const char *Widest; // the widest text a row puts there
};

constexpr Column Columns[] = {
    {QT_TRANSLATE_NOOP("CBoardListDlg", "コメント"), 192, ""},
    {QT_TRANSLATE_NOOP("CBoardListDlg", "解いた人"), 72, ""},
    //: The widest date the column shows, in the form of the dates of records.
    {QT_TRANSLATE_NOOP("CBoardListDlg", "解いた日"), 72,
     QT_TRANSLATE_NOOP("CBoardListDlg", "0000/00/00")},
    {QT_TRANSLATE_NOOP("CBoardListDlg", "所要時間"), 64, "00:00:00"},
};

// After the original columns: the rating of every list, the solutions of the editing one.
//: The widest rating the column shows: the text of a board that needs search.
constexpr Column RatingColumn{QT_TRANSLATE_NOOP("CBoardListDlg", "難易度"), 64,
                              QT_TRANSLATE_NOOP("CBoardListDlg", "探索が必要")};
//: The widest of the texts 唯一解, 解が複数 and 解なし.
constexpr Column SolutionColumn{QT_TRANSLATE_NOOP("CBoardListDlg", "解"), 64,
                                QT_TRANSLATE_NOOP("CBoardListDlg", "解が複数")};

QString columnText(const char *text)
{
    return TranslatedText("CBoardListDlg", text);
}
constexpr int RatingColumnIndex = 4;

// A screen of hard boards is rated on a few threads at once; one is left to the rest.
int RatingThreads()
{
    return std::clamp(QThread::idealThreadCount() - 1, 1, 4);
}

// Room for the frame and a vertical scroll bar beside the columns.
constexpr int ListMargin = 28;
constexpr int ListHeight = 240;
// Space a list view leaves around a cell's text.
constexpr int CellPadding = 12;

// The original width, wider where the font of this desktop needs it for the header or a date.
int columnWidth(const QFontMetrics &metrics, const Column &column)
{
    const int text = std::max(metrics.horizontalAdvance(columnText(column.Header)),
                              metrics.horizontalAdvance(columnText(column.Widest)));
    return std::max(column.Width, text + CellPadding);
}

} // namespace

CBoardListDlg::CBoardListDlg(const DialogTemplate &resource, QWidget *parent)
    : CDialog(resource, parent)
    , m_list(Control<CReportList>(Idc::BoardList))
    , m_rater(RatingThreads())
{
    Q_ASSERT(m_list);
    int listWidth = ListMargin + columnWidth(m_list->fontMetrics(), RatingColumn);
    for (const Column &column : Columns)
        listWidth += columnWidth(m_list->fontMetrics(), column);
    m_list->setMinimumSize(listWidth, ListHeight);
    // The list's last row takes the room, so the buttons beside it keep to the top.
    if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
        int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
        grid->getItemPosition(grid->indexOf(m_list), &row, &column, &rowSpan, &columnSpan);
        grid->setRowStretch(row + rowSpan - 1, 1);
    }
    connect(m_list, &CReportList::ItemDoubleClicked, this, &CBoardListDlg::OnDblClk);
    m_ratingTimer.setSingleShot(true);
    m_ratingTimer.setInterval(0);
    connect(&m_ratingTimer, &QTimer::timeout, this, &CBoardListDlg::RateVisibleRows);
    connect(&m_rater, &CBoardRater::Rated, this, &CBoardListDlg::ScheduleRatings);
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CBoardListDlg::ScheduleRatings);
    m_list->viewport()->installEventFilter(this);
    // A row is one item, as in a list view: the keyboard's edit key edits its comment wherever
    // the row was clicked.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.column() != 0)
                    m_list->selectionModel()->setCurrentIndex(current.siblingAtColumn(0),
                                                              QItemSelectionModel::NoUpdate);
            });
}

// A row shows the start of a huge comment only: the list stays quick to fill and to draw.
QString CBoardListDlg::ShownComment(const CKelroInfo &info)
{
    return fromCp932(Cp932Prefix(info.Comment, ShownCommentBytes));
}

QStringList CBoardListDlg::RowTexts(const CKelro &entry)
{
    const CKelroInfo *info = entry.GetInfo();
    QStringList texts;
    texts << (info && !info->Comment.empty() ? ShownComment(*info) : tr("<no comment>"));
    if (info && info->HasRecord()) {
        texts << fromCp932(info->Solver) << fromCp932(FormatSolvedDay(info->SolvedDate))
              << fromCp932(FormatSolvingTime(info->SolvingTime));
    } else {
        texts << QString() << QString() << QString();
    }
    return texts;
}

void CBoardListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_list->GetColumnCount() == 0) {
        int column = 0;
        for (const Column &c : Columns)
            m_list->InsertColumn(column++, columnText(c.Header),
                                 columnWidth(m_list->fontMetrics(), c));
        m_list->InsertColumn(column++, columnText(RatingColumn.Header),
                             columnWidth(m_list->fontMetrics(), RatingColumn));
        if (m_bSolutionColumn)
            m_list->InsertColumn(column++, columnText(SolutionColumn.Header),
                                 columnWidth(m_list->fontMetrics(), SolutionColumn));
        FitHeaders();
    }
    // The rows are made as the list shows them: a long collection opens at once.
    ForgetRows();
    m_list->SetItemTexts([this](int row, int column) { return ItemText(row, column); });
    m_list->SetItemTips([this](int row, int column) { return ItemTip(row, column); });
    m_list->SetItemCount(m_pArc ? m_pArc->GetCount() : 0);
    if (m_pArc && m_pEntry && m_pEntry->GetOwner() == m_pArc)
        m_list->SelectItem(m_pEntry->GetPosition() - 1);
    m_list->setFocus();
    ScheduleRatings();
}

QString CBoardListDlg::ItemText(int row, int column)
{
    if (row != m_textsRow) {
        const CKelro *entry = EntryAt(row);
        m_texts = entry ? RowTexts(*entry) : QStringList();
        if (entry)
            m_texts += RatingTexts(*entry);
        m_textsRow = row;
    }
    return column < m_texts.size() ? m_texts.at(column) : QString();
}

const CKelro *CBoardListDlg::EntryAt(int row)
{
    const int position = row + 1;
    if (!m_pArc || position < 1 || position > m_pArc->GetCount())
        return nullptr;
    // From the nearest of the first, the last, the current and the last entry found.
    const CKelro *start = m_pArc->GetFirst();
    const CKelro *const known[] = {m_pArc->GetLast(), m_pArc->GetCurrent(), m_cursor};
    for (const CKelro *other : known) {
        if (other &&
            std::abs(other->GetPosition() - position) < std::abs(start->GetPosition() - position))
            start = other;
    }
    while (start->GetPosition() < position)
        start = start->GetNext();
    while (start->GetPosition() > position)
        start = start->GetPrev();
    m_cursor = start;
    return start;
}

void CBoardListDlg::ForgetRows()
{
    m_cursor = nullptr;
    m_textsRow = -1;
}

void CBoardListDlg::InsertRow(int position)
{
    ForgetRows();
    if (m_pArc && m_pArc->Move(MoveNumber, position))
        m_list->InsertItem(position - 1);
    ScheduleRatings();
}

void CBoardListDlg::RemoveRow(int row)
{
    ForgetRows();
    m_list->DeleteItem(row);
    ScheduleRatings();
}

void CBoardListDlg::UpdateRow(int position)
{
    const CKelro *entry = EntryAt(position - 1);
    if (!entry)
        return;
    m_textsRow = -1;
    m_list->UpdateItems(position - 1, position - 1);
    ScheduleRatings();
}

void CBoardListDlg::ScheduleRatings()
{
    if (!m_ratingTimer.isActive())
        m_ratingTimer.start();
}

// Rows from the one at the top of the viewport to the one at its bottom; a list not yet laid
// out counts as showing its first rows.
CBoardListDlg::RowRange CBoardListDlg::VisibleRows() const
{
    const int count = m_list->GetItemCount();
    const QRect view = m_list->viewport()->rect();
    const QModelIndex top = m_list->indexAt(view.topLeft());
    const QModelIndex bottom = m_list->indexAt(QPoint(view.left(), view.bottom()));
    const int first = top.isValid() ? top.row() : 0;
    return {first, std::min(count - 1, bottom.isValid() ? bottom.row() : first + 40)};
}

// The rows on screen are wanted first, then the page below them, where the list most likely goes
// next; whatever else was wanted is given up.
void CBoardListDlg::RateVisibleRows()
{
    if (m_list->GetItemCount() == 0 || !m_pArc)
        return;
    const RowRange rows = VisibleRows();
    const int ahead =
        std::min(m_list->GetItemCount() - 1, rows.Last + 1 + (rows.Last - rows.first));
    std::vector<CBoardRater::Job> jobs;
    for (int row = rows.first; row <= ahead; ++row) {
        const CKelro *entry = EntryAt(row);
        if (entry && entry->GetMap() && !m_rater.Find(CBoardRater::KeyOf(*entry->GetMap())))
            jobs.push_back(CBoardRater::JobOf(*entry->GetMap()));
    }
    m_rater.Want(std::move(jobs));
    m_textsRow = -1;
    m_list->UpdateItems(rows.first, rows.Last);
}

// Empty texts while the board is being rated.
QStringList CBoardListDlg::RatingTexts(const CKelro &entry) const
{
    const BoardRating *rating =
        entry.GetMap() ? m_rater.Find(CBoardRater::KeyOf(*entry.GetMap())) : nullptr;
    QStringList texts{rating ? RatingText(rating->Techniques) : QString()};
    if (m_bSolutionColumn)
        texts << (rating ? SolutionStateText(rating->Solutions) : QString());
    return texts;
}

QString CBoardListDlg::ItemTip(int row, int column)
{
    const CKelro *entry = column == RatingColumnIndex ? EntryAt(row) : nullptr;
    const BoardRating *rating =
        entry && entry->GetMap() ? m_rater.Find(CBoardRater::KeyOf(*entry->GetMap())) : nullptr;
    return rating ? HardestText(rating->Techniques) : QString();
}

// A header wider than its column's text (a long translation) widens the column, and the list with
// it, so that the header is never cut.
void CBoardListDlg::FitHeaders()
{
    QHeaderView *header = m_list->header();
    int width = ListMargin;
    for (int column = 0; column < m_list->GetColumnCount(); ++column) {
        if (header->sectionSize(column) < header->sectionSizeHint(column))
            header->resizeSection(column, header->sectionSizeHint(column));
        width += header->sectionSize(column);
    }
    m_list->setMinimumWidth(std::max(m_list->minimumWidth(), width));
}

bool CBoardListDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        ScheduleRatings();
    return CDialog::eventFilter(watched, event);
}

CKelro *CBoardListDlg::EntryOfRow(int row)
{
    return row >= 0 && m_pArc ? m_pArc->Move(MoveNumber, row + 1) : nullptr;
}

void CBoardListDlg::ChooseRow(int row)
{
    if (CKelro *entry = EntryOfRow(row))
        m_pEntry = entry;
    OnOK();
}

void CBoardListDlg::OnDblClk()
{
    const int row = m_list->GetSelectedItem();
    if (row >= 0)
        ChooseRow(row);
}
