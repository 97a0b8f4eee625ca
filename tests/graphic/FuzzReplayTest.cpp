#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "EffectSamples.h"
#include "FrontEndDriver.h"

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

// Every input the fuzzer once crashed on, or that it found slow, runs clean.
TEST(VXGLFrontEndFuzzTest, ReplaysTheFoundInputs)
{
    const std::filesystem::path folder = VX_GRAPHIC_FUZZ_CASES;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const std::string input = ReadFile(entry.path());
        SCOPED_TRACE(entry.path().filename().string());
        vxtest::RunFrontEnd(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++replayed;
    }
    RecordProperty("replayed", replayed);
}

// Prefixes of a real effect are texts that end somewhere unexpected: inside
// comments, strings, declarations, bodies and passes.
TEST(VXGLFrontEndFuzzTest, PrefixesOfAnEffectRunClean)
{
    const size_t length = std::strlen(vxtest::kDrawEffect);
    for (size_t n = 0; n <= length; n += 4)
        vxtest::RunFrontEnd(reinterpret_cast<const uint8_t*>(vxtest::kDrawEffect), n);
}
