#pragma once

#include "toolkit/dataexchange.h"
#include "toolkit/modalhost.h"

#include <QDialog>

struct DialogTemplate;

// A modal dialog with data exchange: the members are put into the controls when it opens and read
// back on OK. Constructed by the command that runs it, filled through its public members, run with
// DoModal, read back and destroyed within that command.
class CDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CDialog(QWidget *parent = nullptr);
    // Builds the controls of a dialog resource.
    explicit CDialog(const DialogTemplate &resource, QWidget *parent = nullptr);

    // Runs the dialog through the modal host; answers IDOK, IDCANCEL or what EndDialog was given.
    int DoModal();

    // False when a control refused its text (CDataExchange::Fail).
    bool UpdateData(bool saveAndValidate);
    void EndDialog(int result);

    template<class T = QWidget>
    T *Control(int id) const
    {
        return FindControl<T>(this, id);
    }

    // For modal hosts: prepares one modal run and fills the controls (OnInitDialog).
    void InitModal();
    bool IsEnded() const { return Ended; }
    int ModalResult() const { return Result; }
    // What the OK and Cancel buttons do; scripts press them like a user.
    void PressOK() { OnOK(); }
    void PressCancel() { OnCancel(); }

protected:
    virtual void OnInitDialog();
    virtual void DoDataExchange(CDataExchange &dx);
    virtual void OnOK();     // UpdateData(true), then EndDialog(IDOK) unless it failed
    virtual void OnCancel(); // EndDialog(IDCANCEL)

    // Enter, Escape and the close box arrive here.
    void accept() override;
    void reject() override;
    void done(int result) override;

private:
    bool Ended = false;
    int Result = IDCANCEL;
};
