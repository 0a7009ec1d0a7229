#include "toolkit/reportlist.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

// The rows of a report list: a count and the owner's texts; the headers are the only texts kept.
class CReportModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : Count;
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(Headers.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) || !Texts)
            return {};
        return Texts(index.row(), index.column());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= Headers.size())
            return {};
        return Headers.at(section);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // Whether an edit may start is the delegate's to say.
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable |
               Qt::ItemNeverHasChildren;
    }

    void InsertHeader(int column, const QString &header)
    {
        beginInsertColumns({}, column, column);
        Headers.insert(column, header);
        endInsertColumns();
    }

    void Reset(int count)
    {
        beginResetModel();
        Count = std::max(count, 0);
        endResetModel();
    }

    void InsertRow(int row)
    {
        beginInsertRows({}, row, row);
        ++Count;
        endInsertRows();
    }

    void RemoveRow(int row)
    {
        beginRemoveRows({}, row, row);
        --Count;
        endRemoveRows();
    }

    void Changed(int first, int last)
    {
        emit dataChanged(index(first, 0), index(last, std::max(columnCount() - 1, 0)));
    }

    QStringList Headers;
    CReportList::ItemTexts Texts;
    int Count = 0;
};

namespace {

// Opens editors on the first column only and hands the finished text on instead of storing it.
class LabelDelegate : public QStyledItemDelegate
{
public:
    LabelDelegate(CReportList *list, std::function<void(int, const QString &)> finished)
        : QStyledItemDelegate(list)
        , List(list)
        , Finished(std::move(finished))
    {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (!List->LabelEdit() || index.column() != 0)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override
    {
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            Finished(index.row(), edit->text());
    }

private:
    CReportList *List;
    std::function<void(int, const QString &)> Finished;
};

} // namespace

CReportList::CReportList(QWidget *parent)
    : QTreeView(parent)
    , Model(std::make_unique<CReportModel>())
{
    setModel(Model.get());
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Rows of one height let the view lay out a long list without asking for every row.
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    header()->setSectionsClickable(false);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(new LabelDelegate(
        this, [this](int row, const QString &text) { emit LabelEdited(row, text); }));
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit ItemDoubleClicked(index.row()); });
}

// The view lets go of the model before the model goes.
CReportList::~CReportList()
{
    setModel(nullptr);
}

void CReportList::updateGeometries()
{
    QTreeView::updateGeometries();
    const int rowHeight = Model->rowCount() > 0 ? sizeHintForRow(0) : 0;
    if (rowHeight <= 0)
        return;
    const QMargins margins = viewportMargins();
    const int shown = viewport()->height() + margins.bottom();
    const QMargins whole(margins.left(), margins.top(), margins.right(), shown % rowHeight);
    // Changing the margins lays the view out again, which comes back here once.
    if (whole != margins)
        setViewportMargins(whole);
}

void CReportList::InsertColumn(int column, const QString &header, int width)
{
    column = std::clamp(column, 0, GetColumnCount());
    Model->InsertHeader(column, header);
    setColumnWidth(column, width);
}

QString CReportList::GetColumnHeader(int column) const
{
    return Model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

int CReportList::GetColumnCount() const
{
    return Model->columnCount();
}

void CReportList::SetItemTexts(ItemTexts texts)
{
    Model->Texts = std::move(texts);
    if (GetItemCount() > 0)
        Model->Changed(0, GetItemCount() - 1);
}

void CReportList::SetItemCount(int count)
{
    Model->Reset(count);
}

void CReportList::InsertItem(int row)
{
    Model->InsertRow(std::clamp(row, 0, GetItemCount()));
}

void CReportList::DeleteItem(int row)
{
    if (row >= 0 && row < GetItemCount())
        Model->RemoveRow(row);
}

void CReportList::UpdateItems(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, GetItemCount() - 1);
    if (first <= last)
        Model->Changed(first, last);
}

QString CReportList::GetItemText(int row, int column) const
{
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return {};
    return Model->data(Model->index(row, column), Qt::DisplayRole).toString();
}

int CReportList::GetItemCount() const
{
    return Model->Count;
}

int CReportList::GetFocusedItem() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

int CReportList::GetSelectedItem() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void CReportList::SelectItem(int row)
{
    if (row < 0 || row >= GetItemCount())
        return;
    const QModelIndex index = Model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

QRect CReportList::GetItemRect(int row, int column) const
{
    return visualRect(Model->index(row, column));
}

void CReportList::SetLabelEdit(bool on)
{
    LabelEditing = on;
}

void CReportList::EditLabel(int row)
{
    if (LabelEditing && row >= 0 && row < GetItemCount())
        edit(Model->index(row, 0));
}
