#pragma once

#include "toolkit/cmdtarget.h"

#include <QStringList>

#include <memory>

class CInterfaceTranslation;
class CMainWnd;

// The application: where the settings live, loading and saving them, the main window, the
// collection named on the command line, the about box and the help contents.
class CKelroApp : public CCmdTarget
{
public:
    // Needs the QApplication to exist already.
    CKelroApp();
    ~CKelroApp() override;

    // Start-up before the event loop: settings, the interface language, random seed, the main
    // window shown, then the first argument after the program's name opened.
    bool InitInstance(const QStringList &arguments);
    // After the event loop: the main window is gone and the settings are written back.
    int ExitInstance();

    CMainWnd *GetMainWnd() const { return MainWnd.get(); }

    // The whole program: the QApplication, InitInstance, the event loop, ExitInstance.
    static int Run(int argc, char **argv);

private:
    void AboutBox();
    void HelpContents();

    std::unique_ptr<CInterfaceTranslation> Translation;
    std::unique_ptr<CMainWnd> MainWnd;
};
