#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "VXMltTest.h"

namespace {

using CoreStartTest = vxtest::MltTest;

TEST_F(CoreStartTest, ModuleFolderComesFromMltRepository)
{
    char folder[4096];
    ASSERT_EQ(vxmlcore_module_directory(folder, sizeof folder), 0);
    EXPECT_STREQ(folder, getenv("MLT_REPOSITORY"));
    char tiny[4];
    EXPECT_NE(vxmlcore_module_directory(tiny, sizeof tiny), 0);
    EXPECT_NE(vxmlcore_module_directory(nullptr, 10), 0);
}

TEST_F(CoreStartTest, StartedOnThatFolderWithOurLoaderAsDefaultProducer)
{
    EXPECT_STREQ(mlt_factory_directory(), getenv("MLT_REPOSITORY"));
    EXPECT_STREQ(mlt_environment("MLT_PRODUCER"), VXMLCORE_LOADER);
    // Starting again keeps the running core and our default.
    EXPECT_EQ(vxmlcore_factory_init(nullptr), mlt_factory_repository());
    EXPECT_STREQ(mlt_environment("MLT_PRODUCER"), VXMLCORE_LOADER);
}

TEST_F(CoreStartTest, LogGoesToTheChosenStreamOrNowhere)
{
    FILE* stream = tmpfile();
    ASSERT_NE(stream, nullptr);
    mlt_log_set_streamptr(stream);
    mlt_log_error(nullptr, "first %d\n", 1);
    mlt_log_debug(nullptr, "below the level\n");
    mlt_log_set_streamptr(nullptr);
    mlt_log_error(nullptr, "second\n");

    rewind(stream);
    std::string text(256, '\0');
    text.resize(fread(text.data(), 1, text.size(), stream));
    fclose(stream);
    EXPECT_EQ(text, "first 1\n");
}

} // namespace
