// GoogleTest main for the Qt layers. It creates the application on the offscreen platform unless
// another one is asked for, points the XDG folders at a fresh temporary folder so that no test
// touches the user's settings or desktop files, and installs a modal host that fails the test
// and answers "no" to any modal interaction a test did not script, instead of waiting forever.

#include "toolkit/dialog.h"
#include "toolkit/modalhost.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class CUnscriptedHost : public CModalHost
{
public:
    int RunDialog(CDialog &dialog) override
    {
        ADD_FAILURE() << "unscripted dialog " << dialog.metaObject()->className() << " \""
                      << dialog.windowTitle().toStdString() << "\"";
        return IDCANCEL;
    }
    int ShowMessageBox(const CMessageBoxRequest &request) override
    {
        ADD_FAILURE() << "unscripted message box \"" << request.Text.toStdString() << "\"";
        switch (request.Buttons) {
        case MsgButtons::YesNo:
            return IDNO;
        case MsgButtons::OKCancel:
            return IDCANCEL;
        case MsgButtons::OK:
            break;
        }
        return IDOK;
    }
    QString ShowFileDialog(const CFileDialogRequest &) override
    {
        ADD_FAILURE() << "unscripted file dialog";
        return {};
    }
    std::optional<COLORREF> ShowColorDialog(const CColorDialogRequest &) override
    {
        ADD_FAILURE() << "unscripted colour dialog";
        return std::nullopt;
    }
    int RunQtDialog(QDialog &dialog) override
    {
        ADD_FAILURE() << "unscripted dialog " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }
    int TrackPopup(QMenu &, QPoint) override
    {
        ADD_FAILURE() << "unscripted popup menu";
        return 0;
    }
    void OpenUrl(const QUrl &) override {}
    void ShowHelp(const QUrl &, QWidget *) override {}
};

void pointXdgFoldersAt(const QTemporaryDir &folder)
{
    const QDir root(folder.path());
    for (const char *name : {"config", "data", "cache", "runtime"}) {
        root.mkpath(QString::fromLatin1(name));
    }
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")).toLocal8Bit());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir xdg;
    if (xdg.isValid())
        pointXdgFoldersAt(xdg);
    QApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    CUnscriptedHost host;
    CModalHost *previous = CModalHost::Install(&host);
    const int result = RUN_ALL_TESTS();
    CModalHost::Install(previous);
    return result;
}
