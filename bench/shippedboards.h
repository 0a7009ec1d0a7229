#pragma once

// The shipped collections, for benchmarks that measure on real boards. KELRO_SAMPLES_DIR is
// defined by each benchmark target.
#include "collection/collectionfile.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::array<std::string_view, 3> ShippedFiles{"shokyu.kelro", "chukyu.kelro",
                                                              "jokyu.kelro"};

inline std::vector<CKelroMap> shippedBoards(std::string_view file)
{
    std::vector<CKelroMap> boards;
    const CollectionRead read = ReadCollectionFile(
        std::string(KELRO_SAMPLES_DIR) + "/" + std::string(file), BoardSaveMode::SaveAll);
    if (read.Result == FileResult::Ok) {
        for (const CKelro *entry = read.Arc->GetFirst(); entry; entry = entry->GetNext()) {
            boards.push_back(*entry->GetMap());
        }
    }
    return boards;
}
