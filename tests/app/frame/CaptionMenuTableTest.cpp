// The caption menus' commands: the frame command each posts and its enable
// rule over the state words, as a table of states.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ZECaptionMenuTable.h"

namespace {

// A bit of the document word. It turns off export, cut and the like even when their clip bits are
// set, but leaves New enabled.
constexpr int32_t kEditOpen = 0x8;

struct EnableCase {
    const char* name;
    int id;
    SZEMenuState state;
    // Empty means that the table gives no answer, which is different from false: the comparison of
    // optionals fails if one is returned for the other.
    std::optional<bool> expected;
};

class CaptionMenuEnable : public ::testing::TestWithParam<EnableCase> {};

TEST_P(CaptionMenuEnable, FollowsTheStateWords)
{
    const EnableCase& c = GetParam();
    EXPECT_EQ(ZE_IsMenuCommandEnabled(c.id, c.state), c.expected);
}

// Builds a state with only the edit and document words set. The remaining fields keep their
// defaults, so a case shows the effect of the bits it names.
SZEMenuState B(int32_t editCmd, int32_t document = 0)
{
    SZEMenuState s;
    s.editCmd = editCmd;
    s.document = document;
    return s;
}

SZEMenuState Contents(int32_t contents, int32_t document = 0)
{
    SZEMenuState s;
    s.contents = contents;
    // Without this bit the contents word would not be the one that copy and delete look at.
    s.preview = 0x1; // the contents are the target
    s.document = document;
    return s;
}

// Several rules need a whole group of bits. Copy from the contents needs 0x1, 0x2 and 0x8
// together, so 0x3 is refused. Delete accepts 0x1 with 0x2, or 0x80 with 0x200, but not 0x80
// alone. Other rules also need a bit to be clear: command 40085 is enabled by 0x8 and refused for
// 0x8 | 0x4. The cases with 0xFFFF show that setting all the low bits neither enables 40084 nor
// gives an unknown id an answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionMenuEnable,
    ::testing::Values(
        EnableCase{"new_always", 40031, B(0, kEditOpen), true},
        EnableCase{"save_needs_a_change", 40033, B(0), false},
        EnableCase{"save_when_modified", 40033, [] { SZEMenuState s; s.modified = true; return s; }(), true},
        EnableCase{"recent_submenu_without_recent_files", 40045, B(0), false},
        // Export and project settings exclude each other.
        EnableCase{"export_needs_a_clip", 40059, B(0), false},
        EnableCase{"export_with_a_clip", 40059, B(0x1), true},
        EnableCase{"settings_without_clips", 40057, B(0), true},
        EnableCase{"settings_with_a_clip", 40057, B(0x1), false},
        EnableCase{"export_while_an_edit_is_open", 40059, B(0x1, kEditOpen), false},
        EnableCase{"never_enabled", 40084, B(0xFFFF), false},
        // Undo and redo follow the document word alone.
        EnableCase{"undo", 40034, B(0, 0x10), true},
        EnableCase{"redo_without_redo", 40035, B(0, 0x10), false},
        EnableCase{"copy_timeline_clip", 40037, B(0x4), true},
        EnableCase{"copy_timeline_nothing", 40037, B(0x2), false},
        EnableCase{"copy_contents_all_three", 40037, Contents(0x1 | 0x2 | 0x8), true},
        EnableCase{"copy_contents_two", 40037, Contents(0x1 | 0x2), false},
        EnableCase{"cut_while_an_edit_is_open", 40036, B(0x4, kEditOpen), false},
        EnableCase{"delete_contents_pair", 40039, Contents(0x1 | 0x2), true},
        EnableCase{"delete_contents_other_pair", 40039, Contents(0x80 | 0x200), true},
        EnableCase{"delete_contents_half_pair", 40039, Contents(0x80), false},
        EnableCase{"paste_follows_can_paste", 40038, [] { SZEMenuState s; s.canPaste = true; return s; }(), true},
        EnableCase{"clip_mode_34", 40109, B(0x10), true},
        EnableCase{"clip_mode_34_with_a_selection", 40109, B(0x10 | 0x8), false},
        EnableCase{"command_28", 40085, B(0x8), true},
        EnableCase{"command_28_with_0x4", 40085, B(0x8 | 0x4), false},
        EnableCase{"command_39_both_clear", 40121, B(0), true},
        EnableCase{"command_39_with_0x400", 40121, B(0x400), false},
        EnableCase{"layout_reset_at_the_default", 40040, B(0), false},
        EnableCase{"kit_decides_about", 40029, B(0), std::nullopt},
        EnableCase{"unknown_id", 40999, B(0xFFFF), std::nullopt}),
    [](const ::testing::TestParamInfo<EnableCase>& info) { return std::string(info.param.name); });

// The enable rule and the command entry are separate: 40029 gets no enable answer from the table,
// yet it has an entry here with code 16 and argument 400. The recent submenu 40045 has an entry
// too, with code -1 in place of a frame command.
TEST(CaptionMenuCommands, PostTheirFrameCommands)
{
    const struct {
        int id, code, argument;
    } rows[] = {{40031, 12, 1}, {40033, 12, 3}, {40029, 16, 400}, {40030, 14, 1}, {40040, 17, 0},
                {40041, 18, 0}, {40099, 12, 23}, {40108, 12, 35}, {40110, 12, 37}, {40045, -1, 0}};
    for (const auto& row : rows) {
        const SZEMenuCommand* command = ZE_FindMenuCommand(row.id);
        // A missing entry must stop the test here, since the next checks read through the pointer.
        ASSERT_NE(command, nullptr) << row.id;
        EXPECT_EQ(command->code, row.code) << row.id;
        EXPECT_EQ(command->argument, row.argument) << row.id;
    }
    EXPECT_EQ(ZE_FindMenuCommand(40046), nullptr) << "recent projects are built with the menu";
}

} // namespace
