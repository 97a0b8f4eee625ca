// Replays the inputs kept from fuzzing the picture loaders (common/fuzz):
// each must load or fail without a sanitizer report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../../common/fuzz/PictureFuzz.h"

namespace {

namespace fs = std::filesystem;

const fs::path kInputs = fs::path(VX_SOURCE_DIR) / "common/fuzz/inputs";

int Replay(const fs::path& folder, void (*run)(const uint8_t*, size_t))
{
    int count = 0;
    for (const auto& item : fs::directory_iterator(folder)) {
        std::ifstream in(item.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(item.path().filename().string());
        run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++count;
    }
    return count;
}

} // namespace

TEST(PictureFuzzInputsTest, AnimatedPngInputs) { EXPECT_GT(Replay(kInputs / "apng", vx::fuzz::RunAPNG), 0); }

TEST(PictureFuzzInputsTest, GifInputs) { EXPECT_GT(Replay(kInputs / "gif", vx::fuzz::RunGIF), 0); }
