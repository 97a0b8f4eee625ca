/*
 * Maps each caption menu command id to the frame command it stands for and to a rule that says
 * whether it is enabled. A caller fills an SZEMenuState and asks by id; the lookup finds the row
 * and its rule tests bits of the state words or one of the ready-made flags. Rules have three
 * answers, enabled, disabled or nothing, and nothing leaves the decision to the kit's menu. The
 * rows are constant and the rules read only the state passed in, so calls may come in any order.
 */
#include "ZECaptionMenuTable.h"

#include <iterator>

namespace {

using State = SZEMenuState;
using Rule = std::optional<bool> (*)(const State&);

// Has wants all the given bits, Any is content with one: for the mask 0xB, a word of 0x3 passes
// Any but fails Has.
bool Has(int32_t word, int32_t bits) { return (word & bits) == bits; }
bool Any(int32_t word, int32_t bits) { return (word & bits) != 0; }
// No edit is open (document bit 0x8 clear).
bool Idle(const State& s) { return !Any(s.document, 0x8); }
// The timeline is the target unless the preview word says otherwise.
bool TimelineTarget(const State& s) { return !Any(s.preview, 0x1); }
bool CanCopy(const State& s)
{
    // The two targets are tested differently: one of three edit-command bits is enough for the
    // timeline, while the contents word must have all of 0x1, 0x2 and 0x8.
    return TimelineTarget(s) ? Any(s.editCmd, 0x4 | 0x8 | 0x10) : Has(s.contents, 0x1 | 0x2 | 0x8);
}
bool CanDelete(const State& s)
{
    if (TimelineTarget(s))
        return Any(s.editCmd, 0x4 | 0x8 | 0x10);
    // Looser than copying, which also needs 0x8: a contents word of 0x3 can be deleted but not
    // copied, and 0x280 passes through the second pair alone.
    return Has(s.contents, 0x1 | 0x2) || Has(s.contents, 0x80 | 0x200);
}

constexpr Rule kAlways = [](const State&) -> std::optional<bool> { return true; };
constexpr Rule kNever = [](const State&) -> std::optional<bool> { return false; };
// An empty answer differs from kNever's false: it hands the decision to the kit instead of
// disabling the command.
constexpr Rule kKit = [](const State&) -> std::optional<bool> { return std::nullopt; };
constexpr Rule kIdle = [](const State& s) -> std::optional<bool> { return Idle(s); };

// Ids must stay unique, because the lookup stops at the first match; commands may repeat, as 40076
// and 40099 post the same one under different edit bits. Row 40045 has no frame command and serves
// only its enabled state. With no edit open, bit 0x1 of the edit word enables either project
// settings (clear) or export (set), not both. A rule must not capture anything, or it no longer
// converts to the function pointer stored here.
constexpr SZEMenuCommand kMenuCommands[] = {
    {40031, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_NEW_PROJECT, kAlways},
    {40032, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_PROJECT, kAlways},
    {40033, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE, [](const State& s) -> std::optional<bool> { return s.modified; }},
    {40042, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE_AS, kAlways},
    {40081, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE_WITH_MEDIA, kAlways},
    {40045, ZE_FRAME_CMD_NONE, 0, [](const State& s) -> std::optional<bool> { return s.recentFiles; }},
    {40061, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_CLEAR_RECENT, kAlways},
    {40029, ZE_FRAME_CMD_DIALOG, ZE_FRAME_DIALOG_INFORMATION, kKit},
    {40030, ZE_FRAME_CMD_QUIT, 1, kKit},
    {40040, ZE_FRAME_CMD_RESET_LAYOUT, 0, [](const State& s) -> std::optional<bool> { return s.layoutDiffers; }},
    {40041, ZE_FRAME_CMD_SWAP_PANES, 0, kKit},
    {40057, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_PROJECT_SETTINGS,
     [](const State& s) -> std::optional<bool> { return Idle(s) && !Any(s.editCmd, 0x1); }},
    {40058, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPTIONS, kIdle},
    {40074, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_IMPORT_MEDIA, kIdle},
    {40091, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_ADD_FILES, kIdle},
    {40059, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EXPORT,
     [](const State& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x1); }},
    {40084, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SNAPSHOT, kNever},
    {40094, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_EXPORT_FOLDER, kKit},
    {40112, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_BOOKMARK, kAlways},
    {40121, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EXPORT_CLIP,
     [](const State& s) -> std::optional<bool> { return Idle(s) && !Any(s.editCmd, 0x4 | 0x400); }},
    {40034, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_UNDO,
     [](const State& s) -> std::optional<bool> { return Any(s.document, 0x10); }},
    {40035, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_REDO,
     [](const State& s) -> std::optional<bool> { return Any(s.document, 0x20); }},
    {40036, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_CUT,
     [](const State& s) -> std::optional<bool> { return Idle(s) && CanCopy(s); }},
    {40037, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_COPY,
     [](const State& s) -> std::optional<bool> { return Idle(s) && CanCopy(s); }},
    {40038, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_PASTE, [](const State& s) -> std::optional<bool> { return s.canPaste; }},
    {40071, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_DUPLICATE,
     [](const State& s) -> std::optional<bool> {
         // The contents half of CanCopy with the preview bit required, so this stays disabled
         // while the timeline is the target.
         return Idle(s) && Any(s.preview, 0x1) && Has(s.contents, 0x1 | 0x2 | 0x8);
     }},
    {40039, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_DELETE,
     [](const State& s) -> std::optional<bool> { return Idle(s) && CanDelete(s); }},
    {40070, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_MULTI_SELECTION,
     [](const State& s) -> std::optional<bool> { return Idle(s) && TimelineTarget(s) && Any(s.editCmd, 0x4 | 0x8); }},
    {40076, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_CLIP_LENGTH_SPEED,
     [](const State& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x80); }},
    {40099, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_CLIP_LENGTH_SPEED,
     [](const State& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x100); }},
    {40077, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_REMOVE_CLIP_FILTERS,
     [](const State& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x4); }},
    {40078, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EDIT_MEDIA_ATTRIBUTES,
     [](const State& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x80); }},
    {40079, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EDIT_CLIP_FILTERS,
     [](const State& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x4); }},
    {40108, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EDIT_UNIT_PROPERTIES,
     [](const State& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x200); }},
    {40109, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EDIT_EFFECT_ITEM,
     [](const State& s) -> std::optional<bool> {
         // Bit 0x4 outranks 0x8, and 0x8 outranks 0x10, across this row, 40085 and 40079: an edit
         // word of 0x18 enables 40085 but not this one.
         return Idle(s) && Any(s.editCmd, 0x10) && !Any(s.editCmd, 0x4 | 0x8);
     }},
    {40085, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EDIT_TRANSITION,
     [](const State& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x8) && !Any(s.editCmd, 0x4); }},
    {40072, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_GUIDE_PAGE, kKit},
    {40093, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_TUTORIAL_VIDEO, kKit},
    {40096, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_TUTORIAL, kKit},
    {40100, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_HELP_CENTRE, kKit},
    {40110, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SUPPORT_PAGE, kKit},
};

} // namespace

const SZEMenuCommand* ZE_FindMenuCommand(int id)
{
    // Iterates by reference because the row's address is returned; it points into the static
    // table, so it stays valid and the caller does not own it.
    for (const SZEMenuCommand& command : kMenuCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

// Test the value inside the result, not the result itself: for 40084 it holds false, yet the
// optional converts to true because it is not empty.
std::optional<bool> ZE_IsMenuCommandEnabled(int id, const SZEMenuState& state)
{
    const SZEMenuCommand* command = ZE_FindMenuCommand(id);
    return command ? command->enabled(state) : std::nullopt;
}
