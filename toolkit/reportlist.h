#pragma once

#include <QTreeView>

#include <functional>
#include <memory>

class CReportModel;

// A report-mode list view whose rows its owner keeps, as a list view with owner data: the list
// knows only how many rows there are and asks the owner for a row's texts when it shows the row,
// so a list of a million rows opens as quickly as one of ten. Columns have headers and do not
// sort, rows are addressed by index, selection is single, and the first column may be edited in
// place. An in-place edit that ends with a text (not cancelled) is only reported through
// LabelEdited; the owner decides what the row shows.
class CReportList : public QTreeView
{
    Q_OBJECT

public:
    // The text of a row's column; asked again whenever the row is drawn.
    using ItemTexts = std::function<QString(int row, int column)>;

    explicit CReportList(QWidget *parent = nullptr);
    ~CReportList() override;

    void InsertColumn(int column, const QString &header, int width);
    QString GetColumnHeader(int column) const;
    int GetColumnCount() const;

    // Where the texts come from; the owner tells the list of every change to its rows.
    void SetItemTexts(ItemTexts texts);
    // The list holds count rows, all asked for anew; the selection is cleared.
    void SetItemCount(int count);
    // A row inserted at row (clamped to the end), the rows after it moved down.
    void InsertItem(int row);
    void DeleteItem(int row);
    // The texts of the rows first to last have changed.
    void UpdateItems(int first, int last);
    QString GetItemText(int row, int column) const;
    int GetItemCount() const;

    int GetFocusedItem() const;  // -1 for none
    int GetSelectedItem() const; // -1 for none
    void SelectItem(int row);    // selects and focuses the row and scrolls it into view
    QRect GetItemRect(int row, int column = 0) const;

    void SetLabelEdit(bool on);
    bool LabelEdit() const { return LabelEditing; }
    void EditLabel(int row);

signals:
    void LabelEdited(int row, const QString &text);
    void ItemDoubleClicked(int row);

protected:
    // The rows in sight are whole ones: what is left below the last is a margin.
    void updateGeometries() override;

private:
    std::unique_ptr<CReportModel> Model;
    bool LabelEditing = false;
};
