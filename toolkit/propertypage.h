#pragma once

#include "toolkit/dataexchange.h"

#include <QWidget>

struct DialogTemplate;

// One page of a property sheet. Its members go into the controls each time the page becomes
// active and come back when the page is left or the sheet is confirmed; a page that was never
// shown hands back exactly what it was given.
class CPropertyPage : public QWidget
{
    Q_OBJECT

public:
    explicit CPropertyPage(const QString &caption, QWidget *parent = nullptr);
    // Builds the controls of a dialog resource; its caption names the tab.
    explicit CPropertyPage(const DialogTemplate &resource, QWidget *parent = nullptr);

    QString Caption() const { return CaptionText; }

    // Whether the sheet's Help button is enabled while this page is active.
    bool HasHelp() const { return WithHelp; }
    void SetHasHelp(bool on) { WithHelp = on; }

    bool WasShown() const { return Shown; }

    bool UpdateData(bool saveAndValidate); // false when a control refused its text

    template<class T = QWidget>
    T *Control(int id) const
    {
        return FindControl<T>(this, id);
    }

    virtual void OnSetActive();  // first time OnInitDialog, later UpdateData(false)
    virtual bool OnKillActive(); // UpdateData(true); false keeps the page active
    virtual void OnHelp();

protected:
    virtual void OnInitDialog(); // UpdateData(false)
    virtual void DoDataExchange(CDataExchange &dx);

private:
    QString CaptionText;
    bool WithHelp = false;
    bool Shown = false;
};
