#include "toolkit/dialogtemplate.h"

#include "toolkit/dataexchange.h"
#include "toolkit/modalhost.h"
#include "toolkit/reportlist.h"
#include "toolkit/translation.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>

namespace {

constexpr int IconSize = 32;

QString itemText(const DialogTemplate &resource, const DialogItem &item)
{
    return TranslatedText(resource.Context, item.Text);
}

QGridLayout *gridOf(QWidget *container)
{
    if (auto *grid = qobject_cast<QGridLayout *>(container->layout()))
        return grid;
    return new QGridLayout(container);
}

QSize dialogUnits(const QWidget *widget, int width, int height)
{
    const QFontMetrics metrics(widget->font());
    return QSize(width * metrics.averageCharWidth() / 4, height * metrics.height() / 8);
}

QPushButton *makeButton(QWidget *root, QWidget *parent, const QString &text, const DialogItem &item,
                        bool isDefault)
{
    auto *button = new QPushButton(text, parent);
    button->setDefault(isDefault);
    if (auto *dialog = qobject_cast<QDialog *>(root)) {
        if (item.Id == IDOK)
            QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
        else if (item.Id == IDCANCEL)
            QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    }
    return button;
}

// Every control is made a child of `parent`, the container whose grid will hold it.
QWidget *makeControl(QWidget *root, QWidget *parent, const DialogTemplate &resource,
                     const DialogItem &item)
{
    const QString text = itemText(resource, item);
    switch (item.Kind) {
    case CtlStatic: {
        auto *label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case CtlEdit:
    case CtlPassword: {
        auto *edit = new QLineEdit(text, parent);
        if (item.Kind == CtlPassword)
            edit->setEchoMode(QLineEdit::Password);
        edit->setReadOnly(item.Style & StyleReadOnly);
        return edit;
    }
    case CtlMultiEdit: {
        auto *edit = new QPlainTextEdit(text, parent);
        edit->setReadOnly(item.Style & StyleReadOnly);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return edit;
    }
    case CtlCheck:
        return new QCheckBox(text, parent);
    case CtlRadio:
        return new QRadioButton(text, parent);
    case CtlDropList: {
        auto *list = new QComboBox(parent);
        if (!text.isEmpty())
            list->addItems(text.split(u'\n'));
        return list;
    }
    case CtlButton:
    case CtlDefButton:
        return makeButton(root, parent, text, item, item.Kind == CtlDefButton);
    case CtlGroupBox:
        return new QGroupBox(text, parent);
    case CtlReportList:
        return new CReportList(parent);
    case CtlIcon: {
        auto *label = new QLabel(parent);
        label->setPixmap(QApplication::windowIcon().pixmap(IconSize, IconSize));
        return label;
    }
    case CtlCustom: {
        auto *frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        return frame;
    }
    }
    return new QWidget(parent);
}

// As in a resource script, a group runs from a control marked StyleGroup to the next one; the
// radio buttons inside it (other controls may stand between them) are exclusive.
class RadioGrouper
{
public:
    void add(QWidget *container, QRadioButton *button, bool startsGroup)
    {
        QButtonGroup *&group = Current[container];
        if (!group || startsGroup)
            group = new QButtonGroup(container);
        group->addButton(button);
    }
    void interrupt(QWidget *container) { Current[container] = nullptr; }

private:
    std::map<QWidget *, QButtonGroup *> Current;
};

} // namespace

QString DialogCaption(const DialogTemplate &resource)
{
    return TranslatedText(resource.Context, resource.Caption);
}

void BuildDialog(QWidget *root, const DialogTemplate &resource)
{
    if (resource.Caption)
        root->setWindowTitle(DialogCaption(resource));
    std::map<int, QWidget *> groups;
    RadioGrouper radios;
    for (const DialogItem &item : resource.Items) {
        QWidget *container = root;
        if (item.Parent != 0 && groups.contains(item.Parent))
            container = groups[item.Parent];
        QWidget *control = makeControl(root, container, resource, item);
        if (item.Id != -1)
            SetControlId(control, item.Id);
        if (item.Kind == CtlGroupBox)
            groups[item.Id] = control;
        if (auto *radio = qobject_cast<QRadioButton *>(control))
            radios.add(container, radio, item.Style & StyleGroup);
        else if (item.Style & StyleGroup)
            radios.interrupt(container);
        if (item.Width > 0 || item.Height > 0)
            control->setMinimumSize(dialogUnits(root, item.Width, item.Height));
        control->setEnabled(!(item.Style & StyleDisabled));
        gridOf(container)->addWidget(control, item.Row, item.Column, item.RowSpan, item.ColumnSpan);
    }
}

QWidget *ReplaceControl(QWidget *root, int id, std::unique_ptr<QWidget> replacement)
{
    QWidget *old = FindControl(root, id);
    if (!old || !replacement || !old->parentWidget())
        return nullptr;
    QWidget *container = old->parentWidget();
    replacement->setParent(container);
    replacement->setMinimumSize(old->minimumSize());
    if (QLayout *layout = container->layout())
        delete layout->replaceWidget(old, replacement.get());
    else
        replacement->setGeometry(old->geometry());
    delete old;
    SetControlId(replacement.get(), id);
    replacement->show();
    return replacement.release();
}
