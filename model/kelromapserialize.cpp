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
    const bool answers = KeepsPlayerEntries(ar.GetSaveMode(), *this);
    std::array<unsigned char, CellBytes> cells{};
    for (int cell = 0; cell < CellCount; ++cell) {
        const bool given = Const[cell] != 0;
        const bool stored = Number[cell] != 0 && (answers || given);
        cells[2 * cell] = static_cast<unsigned char>(stored ? Number[cell] : 0);
        cells[2 * cell + 1] = stored && given ? 1 : 0;
    }
    ar.WriteBlock(cells.data(), cells.size());
}

void CKelroMap::Load(CArchive &ar)
{
    std::array<unsigned char, CellBytes> cells{};
    ar.ReadBlock(cells.data(), cells.size());
    if (!ar.IsOk()) {
        return;
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        const int digit = static_cast<signed char>(cells[2 * cell]);
        const bool valid = digit >= 1 && digit <= 9;
        Number[cell] = valid ? digit : 0;
        Const[cell] = valid && cells[2 * cell + 1] != 0 ? 1 : 0;
    }
    Recalc();
    if (!KeepsPlayerEntries(ar.GetSaveMode(), *this)) {
        ClearAnswers();
    }
}
