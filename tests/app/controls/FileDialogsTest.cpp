// The program's file choosers through the kit's real chooser, answered by the
// test kit: the folder picker replaces the folder only when one was chosen.
#include <gtest/gtest.h>

#include "ZEFileDialogs.h"
#include "ui/testkit/TestKit.h"

namespace {

class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testkit::EnsureApp(); }
};

TEST_F(FileDialogsTest, TheFolderPickerReplacesTheFolderOnlyWhenOneWasChosen)
{
    struct Case {
        const char16_t* answer;
        bool chosen;
        const char16_t* folder;
    };
    const Case cases[] = {
        {u"/tmp", true, u"/tmp"},
        {u"", false, u"/start"},
    };
    for (const Case& c : cases) {
        CVXWString folder(u"/start");
        ui::testkit::AnswerNextFileDialog(c.answer);
        EXPECT_EQ(ZE_BrowseForFolder(folder, nullptr), c.chosen);
        EXPECT_EQ(std::u16string(folder.GetString()), std::u16string(c.folder));
    }
}

} // namespace
