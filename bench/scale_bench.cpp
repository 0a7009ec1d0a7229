// A collection of 100000 boards, written to and read from real files by the collection layer,
// and walked from first to last. The game's own commands on it are measured in
// shellscale_bench.cpp, kelro-tool's convert and export below as the processes they are.
#include "bench/largecollection.h"
#include "collection/collectionfile.h"
#include "collection/kelroarc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

void BM_WriteLargeCollectionFile(benchmark::State &state)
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
BENCHMARK(BM_WriteLargeCollectionFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadAndFreeLargeCollectionFile(benchmark::State &state)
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
BENCHMARK(BM_ReadAndFreeLargeCollectionFile)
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

// One pass over every entry reading its position, comment, solver and time.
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

// kelro-tool convert and export of the large collection, and their peer: a plain copy of the
// same file by dd that also syncs it, as the tool's save does. All run as processes, start-up
// included; peak_per_file_byte is the most memory the process held against the input's size.
struct ProcessRun
{
    bool Ok = false;
    long PeakKiB = 0;
};

// The peak is taken by GNU time, which starts the command from its own small process: a
// process started from this one would count this one's peak as its own.
ProcessRun runProcess(const std::vector<std::string> &command)
{
    const fs::path peakFile = benchFile("peak.txt");
    std::vector<std::string> words{"/usr/bin/time", "-f", "%M", "-o", peakFile.string()};
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char *> argv;
    for (std::string &word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(pid, &status, 0) != pid) {
        return {};
    }
    ProcessRun run{WIFEXITED(status) && WEXITSTATUS(status) == 0, 0};
    std::ifstream(peakFile) >> run.PeakKiB;
    fs::remove(peakFile);
    return run;
}

void runCopyBenchmark(
    benchmark::State &state,
    const std::function<std::vector<std::string>(const std::string &in, const std::string &out)>
        &command,
    const char *outputName)
{
    const fs::path input = benchFile("copy-in.kelro");
    const fs::path output = benchFile(outputName);
    if (WriteCollectionFile(sharedCollection(), input, BoardSaveMode::SaveAll) != FileResult::Ok) {
        state.SkipWithError("cannot write the input");
        return;
    }
    long peakKiB = 0;
    for (auto _ : state) {
        const ProcessRun run = runProcess(command(input.string(), output.string()));
        if (!run.Ok) {
            state.SkipWithError("the command failed");
            break;
        }
        peakKiB = std::max(peakKiB, run.PeakKiB);
    }
    const auto inputBytes = static_cast<double>(fs::file_size(input));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(inputBytes));
    state.counters["peak_per_file_byte"] = static_cast<double>(peakKiB) * 1024 / inputBytes;
    fs::remove(input);
    fs::remove(output);
}

void BM_ConvertLargeCollection(benchmark::State &state)
{
    runCopyBenchmark(
        state,
        [](const std::string &in, const std::string &out) {
            return std::vector<std::string>{KELRO_TOOL_PATH, "convert", in, out};
        },
        "convert-out.kelro");
}
BENCHMARK(BM_ConvertLargeCollection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportLargeCollection(benchmark::State &state)
{
    runCopyBenchmark(
        state,
        [](const std::string &in, const std::string &out) {
            return std::vector<std::string>{KELRO_TOOL_PATH, "export", in, out};
        },
        "export-out.txt");
}
BENCHMARK(BM_ExportLargeCollection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DdCopyWithFsync(benchmark::State &state)
{
    runCopyBenchmark(
        state,
        [](const std::string &in, const std::string &out) {
            return std::vector<std::string>{"dd",          "bs=1M",    "conv=fsync",
                                            "status=none", "if=" + in, "of=" + out};
        },
        "dd-out.kelro");
}
BENCHMARK(BM_DdCopyWithFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
