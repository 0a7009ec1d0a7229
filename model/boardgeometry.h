#pragma once

#include <array>

// Fixed geometry of the 9x9 grid, computed at compile time so the rules never rebuild it.
namespace BoardGeometry {

inline constexpr int Size = 9;

constexpr int rowOf(int cell)
{
    return cell / Size;
}
constexpr int columnOf(int cell)
{
    return cell % Size;
}
constexpr int boxStartOf(int cell)
{
    const int row = rowOf(cell);
    const int column = columnOf(cell);
    return Size * (row - row % 3) + (column - column % 3);
}
// Boxes numbered 0..8 in reading order; only used to index per-box tallies.
constexpr int boxOf(int cell)
{
    return (rowOf(cell) / 3) * 3 + columnOf(cell) / 3;
}

using Unit = std::array<int, Size>;
using UnitList = std::array<Unit, Size>;

inline constexpr std::array<int, Size> BoxOffsets{0, 1, 2, 9, 10, 11, 18, 19, 20};
// Boxes are scanned by box column: the left stack top to bottom, then the middle, then the right.
inline constexpr std::array<int, Size> BoxScanStarts{0, 27, 54, 3, 30, 57, 6, 33, 60};

constexpr UnitList makeRows()
{
    UnitList rows{};
    for (int r = 0; r < Size; ++r) {
        for (int i = 0; i < Size; ++i) {
            rows[r][i] = r * Size + i;
        }
    }
    return rows;
}

constexpr UnitList makeColumns()
{
    UnitList columns{};
    for (int c = 0; c < Size; ++c) {
        for (int i = 0; i < Size; ++i) {
            columns[c][i] = i * Size + c;
        }
    }
    return columns;
}

constexpr UnitList makeBoxesInScanOrder()
{
    UnitList boxes{};
    for (int b = 0; b < Size; ++b) {
        for (int i = 0; i < Size; ++i) {
            boxes[b][i] = BoxScanStarts[b] + BoxOffsets[i];
        }
    }
    return boxes;
}

// Every unit lists its cells in cell-index order.
inline constexpr UnitList Rows = makeRows();
inline constexpr UnitList Columns = makeColumns();
inline constexpr UnitList Boxes = makeBoxesInScanOrder();

// The row, column and box of every cell as indexes into one list of 27 units:
// rows 0..8, columns 9..17, boxes 18..26.
constexpr std::array<std::array<int, 3>, 81> makeUnitsOfCells()
{
    std::array<std::array<int, 3>, 81> units{};
    for (int cell = 0; cell < 81; ++cell) {
        units[cell] = {rowOf(cell), Size + columnOf(cell), 2 * Size + boxOf(cell)};
    }
    return units;
}
inline constexpr std::array<std::array<int, 3>, 81> UnitsOfCell = makeUnitsOfCells();

// The 20 peers of every cell: the other cells of its row, its column and its box.
constexpr std::array<std::array<int, 20>, 81> makePeers()
{
    std::array<std::array<int, 20>, 81> peers{};
    for (int cell = 0; cell < 81; ++cell) {
        int found = 0;
        for (int other = 0; other < 81; ++other) {
            const bool peer =
                other != cell && (rowOf(other) == rowOf(cell) ||
                                  columnOf(other) == columnOf(cell) || boxOf(other) == boxOf(cell));
            if (peer) {
                peers[cell][found++] = other;
            }
        }
    }
    return peers;
}
inline constexpr std::array<std::array<int, 20>, 81> Peers = makePeers();

// Position of a cell's box in the scan order of Boxes.
constexpr int boxScanIndexOf(int cell)
{
    return (columnOf(cell) / 3) * 3 + rowOf(cell) / 3;
}
constexpr const Unit &boxContaining(int cell)
{
    return Boxes[boxScanIndexOf(cell)];
}

} // namespace BoardGeometry
