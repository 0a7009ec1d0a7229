// The 100000-board collection in the real main window, headless: opening it from its file,
// saving it, and the board list filled with every board. Each is one command of the user's,
// during which the window does not answer.
#include "bench/largecollection.h"
#include "collection/collectionfile.h"
#include "collection/kelroarc.h"
#include "resources/commandids.h"
#include "settings/settings.h"
#include "shell/mainwnd.h"
#include "toolkit/dialog.h"
#include "toolkit/modalscript.h"
#include "toolkit/reportlist.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path collectionFile(int count)
{
    return fs::temp_directory_path() / ("kelro-shell-scale-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(count) + ".kelro");
}

// The file of count boards, written once.
fs::path largeFile(int count = ScaleBoardCount)
{
    static std::set<int> written;
    const fs::path file = collectionFile(count);
    if (written.insert(count).second)
        WriteCollectionFile(*LargeCollection(count), file, BoardSaveMode::SaveAll);
    return file;
}

void pump()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// The main window as the application makes it, with a script in the user's place.
struct Window
{
    Window()
    {
        theSettings = CSettings();
        theSettings.MainWndClass = QStringLiteral("KelroMainWnd");
        theSettings.BoardWndClass = QStringLiteral("KelroBoardWnd");
        window = std::make_unique<CMainWnd>();
        window->resize(600, 640);
        window->show();
        pump();
    }

    bool Open(int count = ScaleBoardCount)
    {
        window->OpenPath(QString::fromStdString(largeFile(count).string()));
        pump();
        return window->GetCollection() && window->GetCollection()->GetCount() == count;
    }

    CModalScript script;
    std::unique_ptr<CMainWnd> window;
};

// Opening replaces the collection already open, as opening another file does.
void BM_OpenInMainWindow(benchmark::State &state)
{
    Window window;
    for (auto _ : state) {
        if (!window.Open()) {
            state.SkipWithError("open failed");
            break;
        }
    }
}
BENCHMARK(BM_OpenInMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveInMainWindow(benchmark::State &state)
{
    Window window;
    if (!window.Open()) {
        state.SkipWithError("open failed");
        return;
    }
    for (auto _ : state) {
        window.window->ExecuteCommand(Cmd::Save);
        pump();
    }
}
BENCHMARK(BM_SaveInMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the command until the list is on screen and drawn, with every board in it; then it is
// closed. The board count is the argument.
void BM_BoardListOfEveryBoard(benchmark::State &state)
{
    Window window;
    const int count = static_cast<int>(state.range(0));
    if (!window.Open(count)) {
        state.SkipWithError("open failed");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        window.script.AnswerDialog([&rows](CDialog &dialog) {
            dialog.show();
            auto *list = dialog.findChild<CReportList *>();
            list->grab(); // draws the list as it would be on screen
            rows = list->GetItemCount();
            return IDCANCEL;
        });
        window.window->ExecuteCommand(Cmd::BoardList);
        pump();
    }
    if (rows != count)
        state.SkipWithError("the list does not hold every board");
}
BENCHMARK(BM_BoardListOfEveryBoard)
    ->Arg(ScaleBoardCount)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ﾌｧｲﾙから読込 of the large file into a collection of three boards, in editing mode: reading
// the file and inserting its boards after the current one.
void BM_InsertFromFileInMainWindow(benchmark::State &state)
{
    Window window;
    const fs::path small = fs::temp_directory_path() /
                           ("kelro-shell-scale-small-" + std::to_string(::getpid()) + ".kelro");
    auto three = std::make_unique<CKelroArc>();
    for (int i = 0; i < 3; ++i)
        three->Append(CKelro::Create());
    WriteCollectionFile(*three, small, BoardSaveMode::SaveAll);
    const QString largePath = QString::fromStdString(largeFile().string());
    for (auto _ : state) {
        state.PauseTiming();
        window.window->OpenPath(QString::fromStdString(small.string()));
        window.window->ExecuteCommand(Cmd::ToggleEditing);
        pump();
        window.script.AnswerFileDialog(largePath);
        state.ResumeTiming();
        window.window->ExecuteCommand(Cmd::InsertFromFile);
        pump();
        state.PauseTiming();
        if (window.window->GetCollection()->GetCount() != ScaleBoardCount + 3) {
            state.SkipWithError("insert failed");
            break;
        }
        window.window->ExecuteCommand(Cmd::ToggleEditing);
        pump();
        state.ResumeTiming();
    }
    fs::remove(small);
}
BENCHMARK(BM_InsertFromFileInMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    for (const int count : {ScaleBoardCount, 1000000})
        fs::remove(collectionFile(count), ignored);
    return 0;
}
