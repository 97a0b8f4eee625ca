// Replays the project-load fuzz target's kept inputs (damaged projects and
// settings files) through the same loader steps the target runs: each must
// be read or refused without a fault, and a damaged settings file leaves
// the reset values where it cannot be read.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "ProjectLoadFuzz.h"
#include "UserFolders.h"

namespace {

TEST(ProjectLoadFuzzInputs, EveryKeptInputLoadsOrIsRefused)
{
    UserFolders home;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QV_FUZZ_INPUTS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        vx::fuzz::RunProjectLoad(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), home.m_dir.Path().string());
        ++replayed;
    }
    EXPECT_GE(replayed, 3);
}

// The kept projects the loader opens (so the object readers run over their
// damaged values) and those it refuses.
TEST(ProjectLoadFuzzInputs, WholeFilesOpenAndCutOffFilesAreRefused)
{
    const struct {
        const char* name;
        bool opens;
    } cases[] = {
        {"project-package.qvxp", true},
        {"project-title.qvxp", true},
        {"project-truncated.qvxp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZEProjectLoader loader;
        const std::string path = std::string(QV_FUZZ_INPUTS) + "/" + c.name;
        EXPECT_EQ(loader.Open(ZE_FromQString(QString::fromStdString(path)).GetString()), c.opens);
        ZE_ResetLoadedProjectVersion();
    }
}

// The package input names a media file outside its folder and a huge count:
// the check lists the escaping name as missing instead of reading it.
TEST(ProjectLoadFuzzInputs, APackageNameLeavingItsFolderIsMissing)
{
    CZEProjectLoader loader;
    const std::string path = std::string(QV_FUZZ_INPUTS) + "/project-package.qvxp";
    ASSERT_TRUE(loader.Open(ZE_FromQString(QString::fromStdString(path)).GetString()));
    auto section = loader.FirstSection();
    ASSERT_NE(section, nullptr);
    EXPECT_FALSE(loader.CheckMedia(*section));
    ASSERT_EQ(loader.GetMissingItems().size(), 2u);
    EXPECT_EQ(ZE_ToUtf8(loader.GetMissingItems()[1]), "../../etc/passwd");
    ZE_ResetLoadedProjectVersion();
}

} // namespace
