#pragma once

// The collection of the scale benchmarks: one hundred thousand boards as players keep them, or
// as many as a benchmark asks for.

#include "collection/kelroarc.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

inline constexpr int ScaleBoardCount = 100000;

// Board i: about a third of the cells givens, a third entered by the player, a third empty;
// every fourth board solved, with a record.
inline CKelroMap ScaleBoard(int i)
{
    constexpr std::string_view Grid = "534678912672195348198342567859761423426853791713924856961"
                                      "537284287419635345286179";
    CKelroMap board;
    const bool solved = i % 4 == 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int kind = (cell * 7 + i) % 3;
        board.SetNumber(cell, kind == 2 && !solved ? 0 : Grid[cell] - '0');
        board.SetConst(cell, kind == 0 ? 1 : 0);
    }
    return board;
}

inline std::unique_ptr<CKelroArc> LargeCollection(int count = ScaleBoardCount)
{
    // Boards repeat with i modulo 12, so twelve are built and copied.
    std::array<CKelroMap, 12> boards;
    for (int i = 0; i < 12; ++i) {
        boards[static_cast<std::size_t>(i)] = ScaleBoard(i);
    }
    auto arc = std::make_unique<CKelroArc>();
    arc->SetFileInfo("Scale collection\r\n" + std::to_string(count) + " boards");
    for (int i = 0; i < count; ++i) {
        CKelro *entry = arc->Append(CKelro::Create());
        *entry->GetMap() = boards[static_cast<std::size_t>(i % 12)];
        entry->GetInfo()->Comment = "Board " + std::to_string(i + 1);
        if (i % 4 == 0) {
            entry->GetInfo()->Solver = "Player";
            entry->GetInfo()->SolvedDate = 1700000000u + static_cast<std::uint32_t>(i);
            entry->GetInfo()->SolvingTime = 120u + static_cast<std::uint32_t>(i % 900);
        }
    }
    arc->Move(MoveNumber, count / 2);
    return arc;
}
