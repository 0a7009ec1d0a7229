#include "model/kelromap.h"

#include "model/archive.h"

namespace {

constexpr std::size_t CellBytes = 2 * CellCount;

std::unique_ptr<CSerialObject> createKelroMap()
{
    return std::make_unique<CKelroMap>();
}

} // namespace

bool KeepsPlayerEntries(BoardSaveMode mode, const CKelroMap &map)
{
    switch (mode) {
    case BoardSaveMode::SaveAll:
        return true;
    case BoardSaveMode::SaveCompleted:
        return map.IsComplete() != 0;
    default:
        return false;
    }
}

const CClassRecord CKelroMap::ClassRecord{"CKelroMap", 101, createKelroMap};

const CClassRecord &CKelroMap::GetRuntimeClass() const
{
    return ClassRecord;
}

// Each cell is a digit byte and a given byte; an empty cell is always 0, 0, so "?" marks never
// reach the file.
void CKelroMap::Store(CArchive &ar) const
{
    // Masks instead of branches, so that the loop runs as vector code: a given keeps its digit
    // always, an entry only when the save mode keeps entries. Byte arithmetic keeps the vector
    // lanes a byte wide.
    const std::uint8_t entries = KeepsPlayerEntries(ar.GetSaveMode(), *this) ? 0xFF : 0;
    std::array<std::uint8_t, CellBytes> cells;
    for (int cell = 0; cell < CellCount; ++cell) {
        const std::uint8_t given = Const[cell];
        const auto keep = static_cast<std::uint8_t>(entries | static_cast<std::uint8_t>(-given));
        const auto digit =
            static_cast<std::uint8_t>(static_cast<std::uint8_t>(Number[cell]) & keep);
        cells[2 * cell] = digit;
        cells[2 * cell + 1] = static_cast<std::uint8_t>(given & (digit != 0 ? 1 : 0));
    }
    ar.WriteBlock(cells.data(), cells.size());
}

void CKelroMap::Load(CArchive &ar)
{
    std::array<unsigned char, CellBytes> cells; // ReadBlock fills it or zeroes it
    ar.ReadBlock(cells.data(), cells.size());
    if (!ar.IsOk()) {
        return;
    }
    // Masks instead of branches: which cells are empty follows no pattern a processor could
    // predict. Byte arithmetic keeps the vector lanes a byte wide.
    std::uint8_t everyCellFilled = 1;
    for (int cell = 0; cell < CellCount; ++cell) {
        // Only 1..9 is a digit: 0 wraps round, like any other byte it leaves the cell empty.
        const std::uint8_t digit = cells[2 * cell];
        const std::uint8_t valid = static_cast<std::uint8_t>(digit - 1) < 9 ? 1 : 0;
        Number[cell] = static_cast<std::int8_t>(digit & static_cast<std::uint8_t>(-valid));
        Const[cell] = static_cast<std::uint8_t>(valid & (cells[2 * cell + 1] != 0 ? 1 : 0));
        everyCellFilled &= valid;
    }
    DropEntriesOnLoad(ar.GetSaveMode(), everyCellFilled != 0);
}

// The save mode's filter with one recalculation: only a board with every cell filled can be
// complete, so the others need none to know that their entries go.
void CKelroMap::DropEntriesOnLoad(BoardSaveMode mode, bool everyCellFilled)
{
    if (mode == BoardSaveMode::SaveAll ||
        (mode == BoardSaveMode::SaveCompleted && everyCellFilled)) {
        Recalc();
        if (KeepsPlayerEntries(mode, *this)) {
            return;
        }
    }
    ClearAnswers();
}
