#include "shell/startpage.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int PageMargin = 24;

bool isEnterKey(const QEvent &event)
{
    const int key = static_cast<const QKeyEvent &>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

CStartPage::CStartPage(QWidget *parent)
    : QWidget(parent)
    , Choices(new QListWidget(this))
{
    setObjectName(QStringLiteral("StartPage"));
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);
    auto *title = new QLabel(tr("ケルロへようこそ"), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    layout->addWidget(new QLabel(
        tr("問題集を選んでください。ｸﾘｯｸするか、矢印ｷｰで選んで Enter で開きます。"), this));
    layout->addWidget(Choices, 1);
    Choices->setSelectionMode(QAbstractItemView::SingleSelection);
    Choices->setAccessibleName(tr("問題集の一覧"));
    // A click opens and so does Enter, once each. The list's own activation is left alone: it
    // comes on top of the click, on a single or a double one as the desktop's style decides.
    connect(Choices, &QListWidget::itemClicked, this, &CStartPage::Choose);
    Choices->installEventFilter(this);
    parent->installEventFilter(this);
    setGeometry(parent->rect());
}

void CStartPage::SetEntries(const QStringList &recent,
                            const QList<QPair<QString, QString>> &shipped)
{
    Choices->clear();
    if (!recent.isEmpty()) {
        AddHeading(tr("最近使った問題集"));
        for (const QString &path : recent)
            AddEntry(QFileInfo(path).fileName(), path, QDir::toNativeSeparators(path));
    }
    if (!shipped.isEmpty()) {
        AddHeading(tr("付属の問題集"));
        for (const auto &[title, path] : shipped)
            AddEntry(title, path, QDir::toNativeSeparators(path));
    }
    MoveSelection(1);
}

void CStartPage::AddHeading(const QString &text)
{
    auto *item = new QListWidgetItem(text, Choices);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setFlags(Qt::NoItemFlags);
}

void CStartPage::AddEntry(const QString &text, const QString &path, const QString &tip)
{
    auto *item = new QListWidgetItem(QStringLiteral("    ") + text, Choices);
    item->setData(PathRole, path);
    item->setToolTip(tip);
}

void CStartPage::MoveSelection(int step)
{
    const int rows = Choices->count();
    int row = Choices->currentRow();
    for (int tried = 0; tried < rows; ++tried) {
        row = row < 0 ? (step > 0 ? 0 : rows - 1) : row + step;
        if (row < 0 || row >= rows)
            return;
        if (Choices->item(row)->flags() & Qt::ItemIsEnabled) {
            Choices->setCurrentRow(row);
            return;
        }
    }
}

void CStartPage::Choose(QListWidgetItem *item)
{
    if (item && (item->flags() & Qt::ItemIsEnabled))
        emit Chosen(item->data(PathRole).toString());
}

// The page covers the board window whatever its size; Enter in the list opens its choice.
bool CStartPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    if (watched == Choices && event->type() == QEvent::KeyPress && isEnterKey(*event)) {
        Choose(Choices->currentItem());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
