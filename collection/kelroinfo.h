#pragma once

#include "model/serialobject.h"

#include <cstdint>
#include <string>

// The record of one board: its comment and who solved it, when and how fast. Texts are code
// page 932 bytes.
class CKelroInfo : public CSerialObject
{
public:
    static const CClassRecord ClassRecord;
    // The solving time of a board solved without the clock, shown as "???".
    static constexpr std::uint32_t NoTime = 86400;

    std::string Comment;
    std::string Solver;                 // empty: the board has no record
    std::uint32_t SolvedDate = 0;       // seconds since 1970-01-01 00:00 UTC
    std::uint32_t SolvingTime = NoTime; // seconds
    std::int32_t Reserved = 0;

    bool HasRecord() const { return !Solver.empty(); }
    // Forgets who solved the board, when and how fast; the comment stays.
    void ClearRecord();

    const CClassRecord &GetRuntimeClass() const override;
    void Store(CArchive &ar) const override;
    void Load(CArchive &ar) override;
};
