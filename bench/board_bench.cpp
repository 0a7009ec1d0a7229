// Drawing costs of the board window at a large size, where glyphs are too big for Qt's glyph
// cache and every digit drawn is rendered from its outline.

#include "board/solvwnd.h"
#include "model/kelromap.h"
#include "resources/commandids.h"
#include "resources/pictures.h"
#include "resources/resourceids.h"
#include "resources/toolbarresources.h"
#include "settings/settings.h"
#include "toolkit/framewnd.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const char *const AlmostSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286170";

struct BoardOnScreen
{
    BoardOnScreen(int width, int height)
    {
        for (int cell = 0; cell < 81; ++cell) {
            map.SetNumber(cell, AlmostSolved[cell] - '0');
            map.SetConst(cell, cell % 2);
        }
        board = new CSolvWnd(BoardOptionsOf(theSettings), &frame);
        frame.resize(width, height);
        board->setGeometry(0, 0, width, height);
        frame.show();
        board->SetMap(&map);
    }

    CKelroMap map;
    CFrameWnd frame;
    CSolvWnd *board;
};

void CursorStep(benchmark::State &state)
{
    BoardOnScreen screen(int(state.range(0)), int(state.range(1)));
    screen.board->OnCmdMsg(Cmd::CursorRight, CmdCall::Execute, nullptr);
    for (auto _ : state)
        screen.board->OnCmdMsg(Cmd::CursorRight, CmdCall::Execute, nullptr);
}
BENCHMARK(CursorStep)->Args({400, 300})->Args({1600, 1200})->Unit(benchmark::kMicrosecond);

void FullRedraw(benchmark::State &state)
{
    BoardOnScreen screen(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        screen.board->Refresh();
}
BENCHMARK(FullRedraw)->Args({400, 300})->Args({1600, 1200})->Unit(benchmark::kMicrosecond);

// The pictures of both toolbars as the main window loads them at start and at every change of
// the desktop's palette, and as the toolbars first draw them: for a light and a dark toolbar, at
// pixel ratio 1 and 2.
void ToolBarPictures(benchmark::State &state)
{
    const QColor ground = state.range(0) ? QColor(0x31, 0x36, 0x3B) : QColor(0xEF, 0xEF, 0xEF);
    const qreal ratio = qreal(state.range(1));
    std::vector<int> commands;
    for (const int toolbar : {Res::MainToolBar, Res::EditToolBar}) {
        for (const int id : ToolBarResource(toolbar)) {
            if (id != ToolSeparator)
                commands.push_back(id);
        }
    }
    for (auto _ : state) {
        for (const int id : commands)
            benchmark::DoNotOptimize(ToolBarIcon(id, ground).pixmap(QSize(16, 15), ratio));
    }
    state.counters["pictures"] = double(commands.size());
}
BENCHMARK(ToolBarPictures)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
