// Replays the pack reader's kept fuzz inputs (common/pack/fuzz/inputs: the
// seeds and every input that once crashed it) under this build's sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/PackReaderFuzz.h"

namespace {

TEST(PackReaderFuzzTest, KeptInputsRunClean)
{
    int replayed = 0;
    for (const auto& item : std::filesystem::directory_iterator(VX_PACK_FUZZ_INPUTS)) {
        std::ifstream in(item.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(item.path().filename().string());
        vx::pack::fuzz::Run(bytes.data(), bytes.size());
        ++replayed;
    }
    EXPECT_GE(replayed, 3);
}

} // namespace
