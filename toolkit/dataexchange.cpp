#include "toolkit/dataexchange.h"

#include "toolkit/cp932.h"
#include "toolkit/modalhost.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <vector>

void SetControlId(QWidget *control, int id)
{
    if (control)
        control->setObjectName(QString::number(id));
}

int ControlId(const QWidget *control)
{
    return control ? control->objectName().toInt() : 0;
}

QWidget *FindControl(const QWidget *root, int id)
{
    if (!root)
        return nullptr;
    return root->findChild<QWidget *>(QString::number(id));
}

void CDataExchange::Fail(QWidget *control, const QString &message)
{
    if (HasFailed)
        return;
    HasFailed = true;
    MessageBox(RootWidget, message, MsgIcon::Exclamation);
    if (control) {
        control->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->selectAll();
    }
}

QWidget *CDataExchange::Control(int id) const
{
    QWidget *control = FindControl(RootWidget, id);
    if (!control)
        qWarning("data exchange: no control %d", id);
    return control;
}

void DDX_Check(CDataExchange &dx, int id, int &value)
{
    auto *box = qobject_cast<QAbstractButton *>(dx.Control(id));
    if (!box)
        return;
    if (dx.m_bSaveAndValidate)
        value = box->isChecked() ? 1 : 0;
    else
        box->setChecked(value != 0);
}

namespace {

std::vector<QAbstractButton *> radioGroup(CDataExchange &dx, int firstId)
{
    std::vector<QAbstractButton *> buttons;
    for (int id = firstId;; ++id) {
        auto *button = FindControl<QRadioButton>(dx.Root(), id);
        if (!button)
            break;
        buttons.push_back(button);
    }
    if (buttons.empty())
        qWarning("data exchange: no radio button %d", firstId);
    return buttons;
}

// Exclusive groups refuse to have no button checked, which -1 asks for.
void uncheckAll(const std::vector<QAbstractButton *> &buttons)
{
    for (QAbstractButton *button : buttons) {
        QButtonGroup *group = button->group();
        const bool exclusive = group && group->exclusive();
        const bool autoExclusive = button->autoExclusive();
        if (group)
            group->setExclusive(false);
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(autoExclusive);
        if (group)
            group->setExclusive(exclusive);
    }
}

} // namespace

void DDX_Radio(CDataExchange &dx, int firstId, int &value)
{
    const std::vector<QAbstractButton *> buttons = radioGroup(dx, firstId);
    if (buttons.empty())
        return;
    if (dx.m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked())
                value = int(i);
        }
        return;
    }
    if (value >= 0 && size_t(value) < buttons.size())
        buttons[size_t(value)]->setChecked(true);
    else
        uncheckAll(buttons);
}

void DDX_CBIndex(CDataExchange &dx, int id, int &index)
{
    auto *list = qobject_cast<QComboBox *>(dx.Control(id));
    if (!list)
        return;
    if (dx.m_bSaveAndValidate)
        index = list->currentIndex();
    else
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

namespace {

QString controlText(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(control))
        return edit->toPlainText();
    if (auto *edit = qobject_cast<const QTextEdit *>(control))
        return edit->toPlainText();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

void setControlText(QWidget *control, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else if (auto *edit = qobject_cast<QPlainTextEdit *>(control))
        edit->setPlainText(text);
    else if (auto *edit = qobject_cast<QTextEdit *>(control))
        edit->setPlainText(text);
    else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setTextFormat(Qt::PlainText); // "<no comment>" is a text, not markup
        label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
}

} // namespace

void DDX_Text(CDataExchange &dx, int id, QString &value)
{
    QWidget *control = dx.Control(id);
    if (!control)
        return;
    if (dx.m_bSaveAndValidate)
        value = controlText(control);
    else
        setControlText(control, value);
}

void DDX_Text(CDataExchange &dx, int id, std::string &cp932)
{
    QString text = fromCp932(cp932);
    const QString before = text;
    DDX_Text(dx, id, text);
    if (dx.m_bSaveAndValidate && text != before && DDV_Cp932(dx, dx.Control(id), text))
        cp932 = toCp932(text);
}

bool DDV_Cp932(CDataExchange &dx, QWidget *control, const QString &text)
{
    const QString refusal = Cp932Refusal(text);
    if (refusal.isEmpty())
        return true;
    dx.Fail(control, refusal);
    return false;
}
