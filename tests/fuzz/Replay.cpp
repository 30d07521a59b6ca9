#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {
namespace {

namespace fs = std::filesystem;

/// Every kept input of a fuzzer, its seeds and what it once found, goes through the same entry point again.
class KeptCases : public testing::TestWithParam<Target> {};

TEST_P(KeptCases, PassWithoutFault) {
    const fs::path folder = fs::path(WB_FUZZ_CASES) / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int count = 0;
    for (const auto& file : fs::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().filename().string());
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        GetParam().entry(bytes);
        ++count;
    }
    EXPECT_GT(count, 0) << "no cases in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptCases, testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wb::fuzz
