#include "model/archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A run of objects long enough to reach the sink in several blocks.
class NumberRun : public CSerialObject
{
public:
    static const CClassRecord ClassRecord;
    const CClassRecord &GetRuntimeClass() const override { return ClassRecord; }
    void Store(CArchive &ar) const override
    {
        for (std::uint32_t i = 0; i < 20000; ++i) {
            ar.WriteDword(i * 2654435761u);
        }
    }
    void Load(CArchive &) override {}
};
const CClassRecord NumberRun::ClassRecord{"NumberRun", 1, nullptr};

std::string storedAtOnce(int runs)
{
    CArchive ar(BoardSaveMode::SaveAll);
    for (int i = 0; i < runs; ++i) {
        ar.WriteObject(NumberRun());
    }
    return ar.GetBytes();
}

} // namespace

TEST(ArchiveSink, GetsTheSameBytesInBlocks)
{
    std::vector<std::string> blocks;
    CArchive ar(BoardSaveMode::SaveAll, [&](std::string_view bytes) {
        blocks.emplace_back(bytes);
        return true;
    });
    for (int i = 0; i < 10; ++i) {
        ar.WriteObject(NumberRun());
    }
    EXPECT_TRUE(ar.Flush());
    EXPECT_GT(blocks.size(), 1u);
    std::string joined;
    for (const std::string &block : blocks) {
        joined += block;
    }
    EXPECT_EQ(joined, storedAtOnce(10));
}

TEST(ArchiveSink, RefusalIsReportedAndNothingMoreIsPassedOn)
{
    int calls = 0;
    CArchive ar(BoardSaveMode::SaveAll, [&](std::string_view) {
        ++calls;
        return false;
    });
    for (int i = 0; i < 10; ++i) {
        ar.WriteObject(NumberRun());
    }
    EXPECT_FALSE(ar.Flush());
    EXPECT_EQ(calls, 1);
}
