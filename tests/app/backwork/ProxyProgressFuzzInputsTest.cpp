// Replays the ffmpeg-output fuzz target's kept inputs through its own steps:
// the reader gives the same frame number however the output is cut.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "ProxyProgressFuzz.h"

TEST(ProxyProgressFuzzInputs, EveryKeptInputReadsAlikeWholeAndInPieces)
{
    const std::map<std::string, long long> expected = {
        {"stats-250.txt", 250}, {"noise.txt", -1}, {"long-line.bin", -1}};
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QV_FUZZ_INPUTS)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const long long frame = vx::fuzz::RunProxyProgress(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        if (expected.count(name))
            EXPECT_EQ(frame, expected.at(name));
        ++replayed;
    }
    EXPECT_GE(replayed, 3);
}
