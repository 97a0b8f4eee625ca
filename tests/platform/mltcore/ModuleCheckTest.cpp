// The start on a module folder that lacks a module the program needs: the
// log names the module, its file and what fails without it; without avformat
// or core the core does not start at all. Each start runs in a process of its
// own (MLT loads one folder per process).
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "vxmlcore.h"

namespace {

struct MissingRow {
    const char* module;
    bool starts;
    const char* message; // what the log says
};

// The test module folder without module's library.
std::string FolderWithout(const TempDir& dir, const std::string& module)
{
    const std::filesystem::path folder = dir.File("modules");
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(VX_MLT_TEST_MODULE_DIR))
        if (entry.path().filename() != "libmlt" + module + ".so")
            std::filesystem::create_symlink(std::filesystem::canonical(entry.path()), folder / entry.path().filename());
    return folder.string();
}

TEST(ModuleCheck, AMissingModuleIsNamedAndWithoutAvformatOrCoreNothingStarts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const MissingRow rows[] = {
        {"avformat", false, "\"avformat\" \\(libmltavformat.so\\) is missing from .*modules.*does not start"},
        {"core", false, "\"core\" \\(libmltcore.so\\) is missing from .*does not start"},
        {"xine", true, "\"xine\" \\(libmltxine.so\\) is missing from .*deinterlaced by blending"},
        {"sdl2", true, "\"sdl2\" \\(libmltsdl2.so\\) is missing .*the preview does not start"},
        {"vxglvfilter", true, "\"vxglvfilter\" .*effects are not drawn and exports do not start"},
    };
    for (const MissingRow& row : rows) {
        SCOPED_TRACE(row.module);
        TempDir dir;
        const std::string folder = FolderWithout(dir, row.module);
        EXPECT_EXIT(
            {
                const bool started = vxmlcore_factory_init(folder.c_str()) != nullptr;
                const bool running = mlt_factory_repository() != nullptr;
                std::fflush(stderr);
                // No exit handlers: the leak check would weigh what MLT keeps.
                std::_Exit(started == row.starts && running == row.starts ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), row.message);
    }
}

// The full test folder starts without a word about modules.
TEST(ModuleCheck, TheFullFolderStartsWithoutAWordAboutModules)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static bool missing = false;
            mlt_log_set_callback([](void*, int, const char* format, va_list arguments) {
                char text[1024];
                std::vsnprintf(text, sizeof text, format, arguments);
                missing = missing || std::strstr(text, "is missing") != nullptr;
            });
            const bool started = vxmlcore_factory_init(VX_MLT_TEST_MODULE_DIR) != nullptr;
            std::_Exit(started && !missing ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
