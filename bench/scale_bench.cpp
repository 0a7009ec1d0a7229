// A collection of 100000 boards, opened and saved through real files as the file commands do,
// and walked from first to last as a board list does. The window must not freeze noticeably on
// any of these.
#include "bench/largecollection.h"
#include "collection/collectionfile.h"
#include "collection/kelroarc.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const CKelroArc &sharedCollection()
{
    static const std::unique_ptr<CKelroArc> arc = LargeCollection();
    return *arc;
}

fs::path benchFile(const char *name)
{
    return fs::temp_directory_path() / ("kelro-scale-" + std::to_string(::getpid()) + "-" + name);
}

void BM_SaveLargeCollectionFile(benchmark::State &state)
{
    const CKelroArc &arc = sharedCollection();
    const fs::path path = benchFile("save.kelro");
    for (auto _ : state) {
        if (WriteCollectionFile(arc, path, BoardSaveMode::SaveAll) != FileResult::Ok) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
    fs::remove(path);
}
BENCHMARK(BM_SaveLargeCollectionFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenLargeCollectionFile(benchmark::State &state)
{
    const fs::path path = benchFile("open.kelro");
    if (WriteCollectionFile(sharedCollection(), path, BoardSaveMode::SaveAll) != FileResult::Ok) {
        state.SkipWithError("cannot write the file to open");
        return;
    }
    const auto mode = static_cast<BoardSaveMode>(state.range(0));
    for (auto _ : state) {
        CollectionRead read = ReadCollectionFile(path, mode);
        if (read.Result != FileResult::Ok || read.Arc->GetCount() != ScaleBoardCount) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(read.Arc.get());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
    fs::remove(path);
}
BENCHMARK(BM_OpenLargeCollectionFile)
    ->Arg(static_cast<int>(BoardSaveMode::SaveAll))
    ->Arg(static_cast<int>(BoardSaveMode::TimeTrial))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Reading alone, as the figure of reading speed: the collection read is destroyed outside the
// timing.
void BM_ReadLargeCollectionFile(benchmark::State &state)
{
    const fs::path path = benchFile("read.kelro");
    if (WriteCollectionFile(sharedCollection(), path, BoardSaveMode::SaveAll) != FileResult::Ok) {
        state.SkipWithError("cannot write the file to read");
        return;
    }
    for (auto _ : state) {
        CollectionRead read = ReadCollectionFile(path, BoardSaveMode::SaveAll);
        if (read.Result != FileResult::Ok || read.Arc->GetCount() != ScaleBoardCount) {
            state.SkipWithError("read failed");
            break;
        }
        state.PauseTiming();
        read.Arc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
    fs::remove(path);
}
BENCHMARK(BM_ReadLargeCollectionFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Closing a collection destroys every entry with its record and board.
void BM_CloseLargeCollection(benchmark::State &state)
{
    const std::string bytes = WriteCollection(sharedCollection(), BoardSaveMode::SaveAll);
    for (auto _ : state) {
        state.PauseTiming();
        CollectionRead read = ReadCollection(bytes, BoardSaveMode::SaveAll);
        state.ResumeTiming();
        read.Arc.reset();
    }
}
BENCHMARK(BM_CloseLargeCollection)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a board list reads of every entry: its position, comment, solver and time.
void BM_WalkLargeCollection(benchmark::State &state)
{
    const CKelroArc &arc = sharedCollection();
    for (auto _ : state) {
        std::size_t characters = 0;
        for (const CKelro *entry = arc.GetFirst(); entry != nullptr; entry = entry->GetNext()) {
            characters += entry->GetInfo()->Comment.size() + entry->GetInfo()->Solver.size() +
                          static_cast<std::size_t>(entry->GetPosition() > 0);
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_WalkLargeCollection)->Unit(benchmark::kMillisecond);

// Jumping to a board by number, as choosing it in the list does, from the middle to either end.
void BM_MoveToBoardByNumber(benchmark::State &state)
{
    CollectionRead read = ReadCollection(
        WriteCollection(sharedCollection(), BoardSaveMode::SaveAll), BoardSaveMode::SaveAll);
    int target = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(read.Arc->Move(MoveNumber, target));
        target = target == 1 ? ScaleBoardCount : 1;
    }
}
BENCHMARK(BM_MoveToBoardByNumber)->Unit(benchmark::kMicrosecond);

// Inserting the boards of another file: every board of the large collection moved after the
// second board of a collection of thirty, as the insert command does once the file is read.
void BM_InsertLargeCollection(benchmark::State &state)
{
    const std::string bytes = WriteCollection(sharedCollection(), BoardSaveMode::SaveAll);
    for (auto _ : state) {
        state.PauseTiming();
        CollectionRead read = ReadCollection(bytes, BoardSaveMode::SaveAll);
        auto target = std::make_unique<CKelroArc>();
        for (int i = 0; i < 30; ++i) {
            target->Append(CKelro::Create());
        }
        state.ResumeTiming();
        CKelro *first = target->InsertAll(*read.Arc, 3);
        benchmark::DoNotOptimize(target->SetCurrent(first));
        state.PauseTiming();
        target.reset();
        read.Arc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertLargeCollection)->Unit(benchmark::kMillisecond)->UseRealTime();

// The heap a read collection holds, against the size of its file: the figure is the counter
// heap_per_file_byte.
void BM_LargeCollectionMemory(benchmark::State &state)
{
    const std::string bytes = WriteCollection(sharedCollection(), BoardSaveMode::SaveAll);
    double ratio = 0;
    for (auto _ : state) {
        const std::size_t before = ::mallinfo2().uordblks;
        CollectionRead read = ReadCollection(bytes, BoardSaveMode::SaveAll);
        const std::size_t after = ::mallinfo2().uordblks;
        ratio = static_cast<double>(after - before) / static_cast<double>(bytes.size());
        benchmark::DoNotOptimize(read.Arc.get());
    }
    state.counters["heap_per_file_byte"] = ratio;
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_LargeCollectionMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// kelro-tool convert of the large collection, and its peer: a plain copy of the same file by dd
// that also syncs it, as the convert's save does. Both run as processes, start-up included.
int runCommand(const std::string &command)
{
    return std::system(command.c_str());
}

void runCopyBenchmark(benchmark::State &state, const std::string &commandBefore)
{
    const fs::path input = benchFile("convert-in.kelro");
    const fs::path output = benchFile("convert-out.kelro");
    if (WriteCollectionFile(sharedCollection(), input, BoardSaveMode::SaveAll) != FileResult::Ok) {
        state.SkipWithError("cannot write the input");
        return;
    }
    const std::string command =
        commandBefore + " '" + input.string() + "' '" + output.string() + "'";
    for (auto _ : state) {
        if (runCommand(command) != 0) {
            state.SkipWithError("the command failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(input)));
    fs::remove(input);
    fs::remove(output);
}

void BM_ConvertLargeCollection(benchmark::State &state)
{
    runCopyBenchmark(state, std::string("'") + KELRO_TOOL_PATH + "' convert");
}
BENCHMARK(BM_ConvertLargeCollection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DdCopyWithFsync(benchmark::State &state)
{
    runCopyBenchmark(state, "sh -c 'exec dd bs=1M conv=fsync status=none if=\"$0\" of=\"$1\"'");
}
BENCHMARK(BM_DdCopyWithFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
