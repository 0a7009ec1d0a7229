// kelro-pdf: the pdf command of kelro-tool, a program of its own so that only this command loads
// the drawing libraries. It needs no display.
#include "resources/interfacelanguage.h"
#include "toolkit/translation.h"
#include "tools/pdfexport.h"
#include "tools/toolcommand.h"

#include <QGuiApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {

// Qt's notes about the environment (a missing runtime folder and the like) are not the user's
// business; only its real errors are passed on.
void reportSeriousMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "kelro-tool pdf: " << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(reportSeriousMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The page texts in the language of the environment, as kelro-tool's messages.
    UseProgramTranslationFolders();
    const CInterfaceTranslation language(QString::fromLatin1(ProgramTranslation),
                                         InterfaceLanguage(QString()),
                                         QString::fromLatin1(SourceLanguage));
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return RunPdfExport(ParsePdfExportArgs(args));
    } catch (const UsageError &error) {
        std::cerr << "kelro-tool pdf: " << error.what() << '\n';
        return ExitUsage;
    }
}
