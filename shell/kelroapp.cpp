#include "shell/kelroapp.h"

#include "model/random.h"
#include "resources/commandids.h"
#include "resources/interfacelanguage.h"
#include "resources/pictures.h"
#include "resources/resourceids.h"
#include "resources/stringresources.h"
#include "settings/settings.h"
#include "shell/aboutdlg.h"
#include "shell/commandline.h"
#include "shell/mainwnd.h"
#include "toolkit/accessibility.h"
#include "toolkit/helpviewer.h"
#include "toolkit/stringtable.h"
#include "toolkit/translation.h"

#include "kelroversion.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The settings live under the maker key and the application name: Vantrel/KelroPro.
const QString MakerKey = QStringLiteral("Vantrel");
const QString MainWndClassName = QStringLiteral("KelroMainWnd");
const QString BoardWndClassName = QStringLiteral("KelroBoardWnd");
const QString EmbeddedHelp = QStringLiteral(":/help");
const QString ContentsPage = QStringLiteral("index.html");

// Beside the executable in the build tree, then where the installation puts them.
QStringList installedHelpFolders()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(QStringLiteral("help")),
            QDir::cleanPath(programDir.filePath(QStringLiteral("../share/kelro/help")))};
}

// The pages of the interface language come first, from a folder named after the language; the
// Japanese pages stand in for any page a translation lacks.
QStringList inLanguage(const QStringList &folders, const QString &language)
{
    if (language == QLatin1String(SourceLanguage))
        return folders;
    QStringList translated;
    for (const QString &folder : folders)
        translated << QDir(folder).filePath(language);
    return translated + folders;
}

bool helpPagesInstalled()
{
    for (const QString &folder : HelpFolders()) {
        if (QFileInfo::exists(QDir(folder).filePath(ContentsPage)))
            return true;
    }
    return false;
}

// The help pages travel inside the program too. A program started away from its pages (copied
// on its own) writes them once into the user's cache, from where the browser can open them.
void provideHelpPages(const QString &language)
{
    SetHelpFolders(inLanguage(installedHelpFolders(), language));
    if (helpPagesInstalled())
        return;
    const QString target =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/help");
    if (!QDir().mkpath(target))
        return;
    QDirIterator pages(EmbeddedHelp, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString source = pages.next();
        const QString copy = QDir(target).filePath(source.mid(EmbeddedHelp.size() + 1));
        QDir().mkpath(QFileInfo(copy).path());
        QFile::remove(copy);
        if (QFile::copy(source, copy))
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    SetHelpFolders(HelpFolders() << inLanguage({target}, language));
}

// The language chosen in the settings, or the desktop's; Japanese when the game speaks neither.
std::unique_ptr<CInterfaceTranslation> interfaceTranslation()
{
    UseProgramTranslationFolders();
    return std::make_unique<CInterfaceTranslation>(QString::fromLatin1(ProgramTranslation),
                                                   InterfaceLanguage(theSettings.Language),
                                                   QString::fromLatin1(SourceLanguage));
}

} // namespace

CKelroApp::CKelroApp()
{
    AddCommand(Cmd::About, [this] { AboutBox(); });
    AddCommand(Cmd::HelpContents, [this] { HelpContents(); });
}

CKelroApp::~CKelroApp() = default;

bool CKelroApp::InitInstance(const QStringList &arguments)
{
    QCoreApplication::setOrganizationName(MakerKey);
    QCoreApplication::setApplicationName(CStringTable(StringResources()).Get(Res::AppName));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELRO_VERSION));
    // Ties the windows to the installed desktop entry (taskbar icon, software centre).
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.vantrel.kelro"));

    theSettings.Load();
    Translation = interfaceTranslation();
    SetDefaultCaption(ProgramTitle());
    // Screen readers and window lists call the game by its name; the settings keep theirs.
    SetAccessibleApplicationName(ProgramTitle());
    SeedRandomFromClock();
    theSettings.MainWndClass = MainWndClassName;
    QApplication::setWindowIcon(IconResource(Res::ProgramIcon));
    theSettings.BoardWndClass = BoardWndClassName;
    provideHelpPages(Translation->Language());

    MainWnd = std::make_unique<CMainWnd>();
    MainWnd->SetAppTarget(this);
    MainWnd->show();
    // Further arguments are ignored.
    if (arguments.size() > 1)
        MainWnd->OpenPath(arguments.at(1));
    else
        MainWnd->ReopenLastCollection();
    return true;
}

int CKelroApp::ExitInstance()
{
    MainWnd.reset();
    Translation.reset();
    theSettings.Save();
    return 0;
}

int CKelroApp::Run(int argc, char **argv)
{
    // Help, version and a mistyped option are answered before a display is needed.
    CommandLine command;
    {
        const QCoreApplication terminal(argc, argv);
        theSettings.Load();
        const std::unique_ptr<CInterfaceTranslation> language = interfaceTranslation();
        command = ParseCommandLine(QCoreApplication::arguments());
    }
    if (command.ExitCode)
        return *command.ExitCode;
    QApplication application(argc, argv);
    CKelroApp app;
    if (!app.InitInstance(QStringList{QApplication::arguments().value(0)} + command.Files))
        return 1;
    QApplication::exec();
    return app.ExitInstance();
}

void CKelroApp::AboutBox()
{
    CAboutDlg about(MainWnd.get());
    about.DoModal();
}

void CKelroApp::HelpContents()
{
    if (!OpenHelp(ContentsPage, {}, MainWnd.get()))
        MessageBox(MainWnd.get(), CMainWnd::tr("ヘルプファイルが見つかりません。"),
                   MsgIcon::Exclamation, MsgButtons::OK, ProgramTitle());
}
