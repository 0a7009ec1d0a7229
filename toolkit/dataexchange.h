#pragma once

#include <QString>
#include <QWidget>

#include <string>

// Controls carry their numeric identifier as object name, so dialogs, tests and people find them.
void SetControlId(QWidget *control, int id);
int ControlId(const QWidget *control); // 0 without one
QWidget *FindControl(const QWidget *root, int id);

template<class T = QWidget>
T *FindControl(const QWidget *root, int id)
{
    return qobject_cast<T *>(FindControl(root, id));
}

// One direction of data exchange between a dialog's members and its controls: into the controls
// when the dialog opens, back into the members on OK.
class CDataExchange
{
public:
    CDataExchange(QWidget *root, bool saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate)
        , RootWidget(root)
    {}

    const bool m_bSaveAndValidate; // true: controls to members

    QWidget *Root() const { return RootWidget; }
    QWidget *Control(int id) const; // warns when the control is missing

    // A control whose text cannot be taken: the first failure tells the user why in a message
    // box and puts the focus on the control; the dialog then stays open.
    void Fail(QWidget *control, const QString &message);
    bool Failed() const { return HasFailed; }

private:
    QWidget *RootWidget;
    bool HasFailed = false;
};

// A check box as 0 or 1.
void DDX_Check(CDataExchange &dx, int id, int &value);
// A radio group of consecutive identifiers from firstId: the index of the checked one, -1 for
// none.
void DDX_Radio(CDataExchange &dx, int firstId, int &value);
// A drop-down list by index, -1 for no selection.
void DDX_CBIndex(CDataExchange &dx, int id, int &index);
// Edits (single-line, masked, multi-line) and static texts.
void DDX_Text(CDataExchange &dx, int id, QString &value);
// The same for a code-page-932 byte string. Reading back keeps the member's bytes when the text
// was not changed, so that texts the conversion cannot carry both ways survive an OK; a text with
// characters that code page 932 cannot hold is refused (Fail) instead of being stored otherwise.
void DDX_Text(CDataExchange &dx, int id, std::string &cp932);
// Refuses a text for a code-page-932 member, as DDX_Text does; true when code page 932 holds it.
bool DDV_Cp932(CDataExchange &dx, QWidget *control, const QString &text);
