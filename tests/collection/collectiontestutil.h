#pragma once

#include "collection/kelroarc.h"
#include "tests/model/boardtestutil.h"

#include <memory>
#include <string>
#include <string_view>

// Collections whose entries are told apart by their comments.
inline std::unique_ptr<CKelro> entryNamed(std::string_view comment)
{
    std::unique_ptr<CKelro> entry = CKelro::Create();
    entry->GetInfo()->Comment = comment;
    return entry;
}

// One entry per character of names, in order.
inline std::unique_ptr<CKelroArc> arcNamed(std::string_view names)
{
    auto arc = std::make_unique<CKelroArc>();
    for (const char name : names) {
        arc->Append(entryNamed(std::string(1, name)));
    }
    return arc;
}

// The comments from first to last; "!" marks a broken link, owner or position.
inline std::string orderOf(const CKelroArc &arc)
{
    std::string order;
    const CKelro *previous = nullptr;
    int position = 0;
    for (const CKelro *entry = arc.GetFirst(); entry != nullptr; entry = entry->GetNext()) {
        const bool linked = entry->GetPrev() == previous && entry->GetOwner() == &arc &&
                            entry->GetPosition() == ++position;
        order += linked ? entry->GetInfo()->Comment : "!";
        previous = entry;
    }
    if (previous != arc.GetLast() || position != arc.GetCount()) {
        order += "!";
    }
    return order;
}

inline std::string nameOf(const CKelro *entry)
{
    return entry ? entry->GetInfo()->Comment : std::string("(null)");
}

// Boards as 81 characters in cell order: '0' empty, '1'..'9' a digit; givens as '0'/'1'.
inline void setBoard(CKelroMap &board, std::string_view digits, std::string_view givens)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        board.SetNumber(cell, digits[cell] - '0');
        board.SetConst(cell, givens[cell] - '0');
    }
}

// Bytes written as pairs of hexadecimal digits; blanks are skipped.
inline std::string bytesFromHex(std::string_view hex)
{
    std::string bytes;
    int high = -1;
    for (const char ch : hex) {
        if (ch == ' ' || ch == '\n') {
            continue;
        }
        const int value = ch <= '9' ? ch - '0' : (ch | 0x20) - 'a' + 10;
        if (high < 0) {
            high = value;
        } else {
            bytes.push_back(static_cast<char>(high << 4 | value));
            high = -1;
        }
    }
    return bytes;
}
