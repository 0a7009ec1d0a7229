// The collection file reader on any bytes, under each save mode and through bytes and streams,
// with the same result and warning.
// Whatever reads without error writes back and reads again to the same collection; the save
// mode only filters player entries; a read stays within its time and memory budget.
#include "collection/collectionfile.h"
#include "tests/fuzz/fuzzbudget.h"
#include "tests/fuzz/fuzzcheck.h"

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr std::array SaveModes = {BoardSaveMode::SaveAll, BoardSaveMode::SaveCompleted,
                                  BoardSaveMode::TimeTrial};

// A stream that cannot seek, so the reader cannot know how much is left.
class UnseekableBuffer : public std::streambuf
{
public:
    explicit UnseekableBuffer(std::string_view data)
        : Data(data)
    {
        setg(Data.data(), Data.data(), Data.data() + Data.size());
    }

private:
    std::string Data;
};

bool isReaderResult(FileResult result)
{
    return result == FileResult::Ok || result == FileResult::Damaged ||
           result == FileResult::BadVersion;
}

std::string cellsOf(const CKelroMap &board)
{
    std::string cells;
    for (int cell = 0; cell < CellCount; ++cell) {
        cells += static_cast<char>('0' + board.GetNumber(cell));
        cells += board.IsConst(cell) ? 'g' : '-';
    }
    return cells;
}

// The board that a read in mode must give, from the board as read with every entry kept.
std::string filtered(const CKelroMap &kept, BoardSaveMode mode)
{
    const bool answers = mode == BoardSaveMode::SaveAll ||
                         (mode == BoardSaveMode::SaveCompleted && kept.IsComplete() != 0);
    if (answers) {
        return cellsOf(kept);
    }
    CKelroMap givens(kept);
    givens.ClearAnswers();
    return cellsOf(givens);
}

// The list is linked both ways, positions count from 1, and the current entry is one of them.
void checkShape(const CKelroArc &arc, std::size_t inputSize)
{
    int position = 0;
    const CKelro *previous = nullptr;
    bool currentSeen = false;
    std::size_t textBytes = arc.GetFileInfo().size() + arc.GetPassword().size();
    for (const CKelro *entry = arc.GetFirst(); entry != nullptr; entry = entry->GetNext()) {
        FUZZ_CHECK(entry->GetOwner() == &arc && entry->GetPrev() == previous);
        FUZZ_CHECK(entry->GetPosition() == ++position);
        FUZZ_CHECK(entry->GetInfo() != nullptr && entry->GetMap() != nullptr);
        textBytes += entry->GetInfo()->Comment.size() + entry->GetInfo()->Solver.size();
        for (int cell = 0; cell < CellCount; ++cell) {
            const int digit = entry->GetMap()->GetNumber(cell);
            FUZZ_CHECK(digit >= 0 && digit <= 9);
            FUZZ_CHECK(digit != 0 || entry->GetMap()->IsConst(cell) == 0);
        }
        currentSeen = currentSeen || entry == arc.GetCurrent();
        previous = entry;
    }
    FUZZ_CHECK(previous == arc.GetLast() && position == arc.GetCount());
    FUZZ_CHECK(currentSeen == (arc.GetCount() > 0) &&
               (arc.GetCurrent() == nullptr) == !currentSeen);
    FUZZ_CHECK(arc.GetVersion() >= 100 && arc.GetVersion() <= 199);
    // Every text came out of the input, a wide one at no more bytes than its units took.
    FUZZ_CHECK(textBytes <= inputSize);
}

// What every mode must agree on: everything but the player entries of unfinished boards.
void checkAgainstSaveAll(const CKelroArc &all, const CKelroArc &arc, BoardSaveMode mode)
{
    FUZZ_CHECK(arc.GetCount() == all.GetCount());
    FUZZ_CHECK(arc.GetFileInfo() == all.GetFileInfo() && arc.GetPassword() == all.GetPassword());
    FUZZ_CHECK(arc.GetVersion() == all.GetVersion());
    FUZZ_CHECK((arc.GetCurrent() ? arc.GetCurrent()->GetPosition() : 0) ==
               (all.GetCurrent() ? all.GetCurrent()->GetPosition() : 0));
    const CKelro *kept = all.GetFirst();
    for (const CKelro *entry = arc.GetFirst(); entry != nullptr; entry = entry->GetNext()) {
        const CKelroInfo &info = *entry->GetInfo();
        const CKelroInfo &keptInfo = *kept->GetInfo();
        FUZZ_CHECK(info.Comment == keptInfo.Comment && info.Solver == keptInfo.Solver);
        FUZZ_CHECK(info.SolvedDate == keptInfo.SolvedDate);
        FUZZ_CHECK(info.SolvingTime == keptInfo.SolvingTime && info.Reserved == keptInfo.Reserved);
        FUZZ_CHECK(cellsOf(*entry->GetMap()) == filtered(*kept->GetMap(), mode));
        kept = kept->GetNext();
    }
}

// Written in its mode and read again, the collection is the same, and writes the same bytes.
void checkRoundTrip(const CKelroArc &arc, BoardSaveMode mode)
{
    const std::string written = WriteCollection(arc, mode);
    const CollectionRead again = ReadCollection(written, mode);
    FUZZ_CHECK(again.Result == FileResult::Ok && again.Arc != nullptr);
    FUZZ_CHECK(WriteCollection(*again.Arc, mode) == written);
    FUZZ_CHECK(WriteCollection(*again.Arc, BoardSaveMode::SaveAll) ==
               WriteCollection(arc, BoardSaveMode::SaveAll));
    FUZZ_CHECK((again.Arc->GetCurrent() ? again.Arc->GetCurrent()->GetPosition() : 0) ==
               (arc.GetCurrent() ? arc.GetCurrent()->GetPosition() : 0));
}

// Streams of known and of unknown size read as the bytes do.
void checkStreams(std::string_view bytes, const CollectionRead &fromBytes)
{
    const std::string expected =
        fromBytes.Arc ? WriteCollection(*fromBytes.Arc, BoardSaveMode::SaveAll) : std::string();
    std::istringstream sized{std::string(bytes)};
    UnseekableBuffer buffer(bytes);
    std::istream unsized(&buffer);
    for (std::istream *in : {static_cast<std::istream *>(&sized), &unsized}) {
        CFuzzBudget budget(bytes.size());
        const CollectionRead read = ReadCollection(*in, BoardSaveMode::SaveAll);
        budget.Check("stream read");
        FUZZ_CHECK(read.Result == fromBytes.Result && read.Warning == fromBytes.Warning);
        FUZZ_CHECK((read.Arc ? WriteCollection(*read.Arc, BoardSaveMode::SaveAll) : "") ==
                   expected);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::array<CollectionRead, SaveModes.size()> reads;
    for (std::size_t i = 0; i < SaveModes.size(); ++i) {
        CFuzzBudget budget(size);
        reads[i] = ReadCollection(bytes, SaveModes[i]);
        budget.Check("read");
        FUZZ_CHECK(isReaderResult(reads[i].Result));
        FUZZ_CHECK((reads[i].Arc != nullptr) == (reads[i].Result == FileResult::Ok));
        FUZZ_CHECK(reads[i].Result == FileResult::Ok || reads[i].Warning == ReadWarning::None);
        // The mode filters boards after they are read; it never changes the outcome.
        FUZZ_CHECK(reads[i].Result == reads[0].Result && reads[i].Warning == reads[0].Warning);
    }
    checkStreams(bytes, reads[0]);
    if (reads[0].Result != FileResult::Ok) {
        return 0;
    }
    for (std::size_t i = 0; i < SaveModes.size(); ++i) {
        checkShape(*reads[i].Arc, size);
        checkAgainstSaveAll(*reads[0].Arc, *reads[i].Arc, SaveModes[i]);
        checkRoundTrip(*reads[i].Arc, SaveModes[i]);
    }
    return 0;
}
