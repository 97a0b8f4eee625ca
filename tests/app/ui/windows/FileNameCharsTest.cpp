// The file-name check of dialog edits: the nine characters and the revert
// of the dialog's data with the caret at the end.
#include <gtest/gtest.h>

#include "WindowTestApp.h"
#include "ZEFileNameChars.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"
#include "ui/kit/Edit.h"

namespace {

using namespace ui;

class NameDialog : public kit::Dialog {
public:
    NameDialog() : kit::Dialog(9701, nullptr) {}
    std::u16string name = u"My project";
    // The same line serves both directions of the exchange. The tests never save the edit into
    // name, so name keeps the text that a revert writes back to control 1001.
    void DoDataExchange(kit::DataExchange* dx) override { kit::DDX_Text(dx, 1001, name); }
};

class FileNameCharsTest : public vxtest::WindowTest {};

TEST_F(FileNameCharsTest, TrimmingTakesTheBlanksOffBothEndsOnly)
{
    // The ideographic space U+3000 counts as a blank, but the no-break space U+00A0 does not.
    // Blanks between other characters stay as they are.
    const struct {
        std::u16string given, trimmed;
    } cases[] = {{u"", u""},
                 {u" \t\r\n\u3000", u""},
                 {u"Holiday", u"Holiday"},
                 {u"\u3000 Summer trip\t\n", u"Summer trip"},
                 {u"a  \u3000 b", u"a  \u3000 b"},
                 {u"\u00A0x ", u"\u00A0x"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZE_TrimBlanks(c.given), c.trimmed) << c.given.size();
}

TEST_F(FileNameCharsTest, OnlyTheNineCharactersAreRefused)
{
    // Each character is tried alone behind a harmless name, so one that is missing from the check
    // can't hide behind another.
    for (char16_t c : std::u16string(u"\"*/:<>?\\|"))
        EXPECT_TRUE(ZE_HasBadFileNameChar(std::u16string(u"name") + c)) << int(c);
    EXPECT_FALSE(ZE_HasBadFileNameChar(u"Holiday 2024 (final) [v2].cut_01-b"));
    EXPECT_FALSE(ZE_HasBadFileNameChar(u"여행 영상"));
}

TEST_F(FileNameCharsTest, ABadCharacterPutsTheDialogsTextBackWithTheCaretAtTheEnd)
{
    // The template has to be loaded before Create looks up 9701.
    DialogTemplates::LoadText("9701 DIALOGEX 0, 0, 120, 40\nBEGIN\n    EDITTEXT 1001, 4, 4, 100, 12\nEND\n", "names.rc");
    NameDialog dialog;
    ASSERT_TRUE(dialog.Create(9701u, nullptr));
    const HWND edit = GetDlgItem(dialog, 1001);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(GetWindowText(edit), u"My project");
    // The text now differs from name but has no refused character, so it must survive the check.
    SetWindowText(edit, u"My project 2");
    EXPECT_FALSE(ZE_RevertOnBadFileNameChar(&dialog, 1001));
    EXPECT_EQ(GetWindowText(edit), u"My project 2");
    SetWindowText(edit, u"My pro:ject");
    EXPECT_TRUE(ZE_RevertOnBadFileNameChar(&dialog, 1001));
    EXPECT_EQ(GetWindowText(edit), u"My project");
    uint32_t start = 0, end = 0;
    SendMessage(edit, kit::EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // "My project" has 10 characters; start and end both at 10 mean a caret behind the last one
    // with nothing selected.
    EXPECT_EQ(start, 10u);
    EXPECT_EQ(end, 10u);
    EXPECT_FALSE(ZE_RevertOnBadFileNameChar(&dialog, 4242)); // no such control
    EXPECT_FALSE(ZE_RevertOnBadFileNameChar(nullptr, 1001));
    dialog.DestroyWindow();
}

} // namespace
