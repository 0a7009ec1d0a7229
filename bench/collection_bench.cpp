#include "collection/collectionfile.h"
#include "collection/kelroarc.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr int BoardCount = 10000;

constexpr std::string_view Grid = "534678912672195348198342567859761423426853791713924856961537284"
                                  "287419635345286179";

// Board i: the grid with a varying third of its cells empty, the rest givens, a few entries.
void fillBoard(CKelroMap &board, int index)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        const int kind = (cell * 7 + index) % 3;
        board.SetNumber(cell, kind == 0 ? 0 : Grid[cell] - '0');
        board.SetConst(cell, kind == 1 ? 1 : 0);
    }
}

std::unique_ptr<CKelroArc> sampleCollection()
{
    auto arc = std::make_unique<CKelroArc>();
    arc->SetFileInfo("Benchmark collection\r\nten thousand boards");
    for (int i = 0; i < BoardCount; ++i) {
        CKelro *entry = arc->Append(CKelro::Create());
        entry->GetInfo()->Comment = "Board " + std::to_string(i + 1);
        if (i % 2 == 0) {
            entry->GetInfo()->Solver = "Player";
            entry->GetInfo()->SolvedDate = 1700000000 + i;
            entry->GetInfo()->SolvingTime = 300 + i % 600;
        }
        fillBoard(*entry->GetMap(), i);
    }
    return arc;
}

std::string sampleText()
{
    std::string text = "*Benchmark collection\r\n*ten thousand boards\r\n";
    for (int i = 0; i < BoardCount; ++i) {
        text += "$Board " + std::to_string(i + 1) + "\r\n>\r\n";
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 9; ++column) {
                const int cell = row * 9 + column;
                text += (cell * 7 + i) % 3 == 1 ? Grid[cell] : '0';
                if (column == 2 || column == 5) {
                    text += " | ";
                }
            }
            text += "\r\n";
        }
    }
    return text;
}

void measureWrite(benchmark::State &state, const CKelroArc &arc)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = WriteCollection(arc, BoardSaveMode::SaveAll);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_WriteCollection(benchmark::State &state)
{
    measureWrite(state, *sampleCollection());
}
BENCHMARK(BM_WriteCollection)->Unit(benchmark::kMillisecond);

void BM_ReadCollection(benchmark::State &state)
{
    const std::string file = WriteCollection(*sampleCollection(), BoardSaveMode::SaveAll);
    for (auto _ : state) {
        CollectionRead read = ReadCollection(file, BoardSaveMode::SaveAll);
        benchmark::DoNotOptimize(read.Arc.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadCollection)->Unit(benchmark::kMillisecond);

void measureStreamRead(benchmark::State &state, const CKelroArc &arc)
{
    const std::string file = WriteCollection(arc, BoardSaveMode::SaveAll);
    for (auto _ : state) {
        std::istringstream in(file);
        CollectionRead read = ReadCollection(in, BoardSaveMode::SaveAll);
        benchmark::DoNotOptimize(read.Arc.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void BM_ReadCollectionStream(benchmark::State &state)
{
    measureStreamRead(state, *sampleCollection());
}
BENCHMARK(BM_ReadCollectionStream)->Unit(benchmark::kMillisecond);

// The same collection with automatic notes on every board, as a player in the middle of all of
// them would leave it: the extension block holds 10000 boards of notes.
std::unique_ptr<CKelroArc> notedCollection()
{
    auto arc = sampleCollection();
    for (CKelro *entry = arc->GetFirst(); entry != nullptr; entry = entry->GetNext()) {
        entry->GetMap()->FillNotesFromCandidates();
    }
    return arc;
}

void BM_WriteCollectionWithNotes(benchmark::State &state)
{
    measureWrite(state, *notedCollection());
}
BENCHMARK(BM_WriteCollectionWithNotes)->Unit(benchmark::kMillisecond);

void BM_ReadCollectionWithNotes(benchmark::State &state)
{
    measureStreamRead(state, *notedCollection());
}
BENCHMARK(BM_ReadCollectionWithNotes)->Unit(benchmark::kMillisecond);

void BM_ReadText(benchmark::State &state)
{
    const std::string text = sampleText();
    for (auto _ : state) {
        std::istringstream in(text);
        CKelroArc arc;
        arc.ReadText(in);
        benchmark::DoNotOptimize(arc.GetCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
