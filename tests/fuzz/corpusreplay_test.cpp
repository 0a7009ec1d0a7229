// Replays a fuzz target's corpus (seeds and the inputs of past findings) as ordinary tests, so
// that every build checks the properties the target asserts on each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<std::string> corpusFiles()
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(KELRO_FUZZ_CORPUS)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string testNameOf(const testing::TestParamInfo<std::string> &info)
{
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char ch) { return !std::isalnum(ch); }, '_');
    return name;
}

class CorpusReplay : public testing::TestWithParam<std::string>
{};

TEST_P(CorpusReplay, KeepsEveryProperty)
{
    std::ifstream in(fs::path(KELRO_FUZZ_CORPUS) / GetParam(), std::ios::binary);
    ASSERT_TRUE(in);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()),
        0);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusReplay, testing::ValuesIn(corpusFiles()), testNameOf);

TEST(Corpus, HoldsSeeds)
{
    EXPECT_FALSE(corpusFiles().empty());
}

} // namespace
