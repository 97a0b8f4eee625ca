#include "ZECaptionMenuTable.h"

#include <iterator>

namespace {

using S = SZEMenuState;
using Rule = std::optional<bool> (*)(const S&);

bool Has(int32_t word, int32_t bits) { return (word & bits) == bits; }
bool Any(int32_t word, int32_t bits) { return (word & bits) != 0; }
// No edit is open (document bit 0x8 clear).
bool Idle(const S& s) { return !Any(s.document, 0x8); }
// The timeline is the target unless the preview word says otherwise.
bool TimelineTarget(const S& s) { return !Any(s.preview, 0x1); }
bool CanCopy(const S& s) { return TimelineTarget(s) ? Any(s.editCmd, 0x4 | 0x8 | 0x10) : Has(s.contents, 0x1 | 0x2 | 0x8); }
bool CanDelete(const S& s)
{
    if (TimelineTarget(s))
        return Any(s.editCmd, 0x4 | 0x8 | 0x10);
    return Has(s.contents, 0x1 | 0x2) || Has(s.contents, 0x80 | 0x200);
}

constexpr Rule kAlways = [](const S&) -> std::optional<bool> { return true; };
constexpr Rule kNever = [](const S&) -> std::optional<bool> { return false; };
constexpr Rule kKit = [](const S&) -> std::optional<bool> { return std::nullopt; };
constexpr Rule kIdle = [](const S& s) -> std::optional<bool> { return Idle(s); };

constexpr SZEMenuCommand kCommands[] = {
    {40031, 12, 1, kAlways},
    {40032, 12, 2, kAlways},
    {40033, 12, 3, [](const S& s) -> std::optional<bool> { return s.modified; }},
    {40042, 12, 4, kAlways},
    {40081, 12, 5, kAlways},
    {40045, -1, 0, [](const S& s) -> std::optional<bool> { return s.recentFiles; }},
    {40061, 12, 17, kAlways},
    {40029, 16, 400, kKit},
    {40030, 14, 1, kKit},
    {40040, 17, 0, [](const S& s) -> std::optional<bool> { return s.layoutDiffers; }},
    {40041, 18, 0, kKit},
    {40057, 12, 11, [](const S& s) -> std::optional<bool> { return Idle(s) && !Any(s.editCmd, 0x1); }},
    {40058, 12, 16, kIdle},
    {40074, 12, 22, kIdle},
    {40091, 12, 29, kIdle},
    {40059, 12, 12, [](const S& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x1); }},
    {40084, 12, 13, kNever},
    {40094, 12, 14, kKit},
    {40112, 12, 38, kAlways},
    {40121, 12, 39, [](const S& s) -> std::optional<bool> { return Idle(s) && !Any(s.editCmd, 0x4 | 0x400); }},
    {40034, 12, 6, [](const S& s) -> std::optional<bool> { return Any(s.document, 0x10); }},
    {40035, 12, 7, [](const S& s) -> std::optional<bool> { return Any(s.document, 0x20); }},
    {40036, 12, 8, [](const S& s) -> std::optional<bool> { return Idle(s) && CanCopy(s); }},
    {40037, 12, 9, [](const S& s) -> std::optional<bool> { return Idle(s) && CanCopy(s); }},
    {40038, 12, 10, [](const S& s) -> std::optional<bool> { return s.canPaste; }},
    {40071, 12, 20,
     [](const S& s) -> std::optional<bool> { return Idle(s) && Any(s.preview, 0x1) && Has(s.contents, 0x1 | 0x2 | 0x8); }},
    {40039, 12, 18, [](const S& s) -> std::optional<bool> { return Idle(s) && CanDelete(s); }},
    {40070, 12, 19,
     [](const S& s) -> std::optional<bool> { return Idle(s) && TimelineTarget(s) && Any(s.editCmd, 0x4 | 0x8); }},
    {40076, 12, 23, [](const S& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x80); }},
    {40099, 12, 23, [](const S& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x100); }},
    {40077, 12, 24, [](const S& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x4); }},
    {40078, 12, 25, [](const S& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x80); }},
    {40079, 12, 26, [](const S& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x4); }},
    {40108, 12, 35, [](const S& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x200); }},
    {40109, 12, 34,
     [](const S& s) -> std::optional<bool> {
         return Idle(s) && Any(s.editCmd, 0x10) && !Any(s.editCmd, 0x4 | 0x8);
     }},
    {40085, 12, 28,
     [](const S& s) -> std::optional<bool> { return Idle(s) && Any(s.editCmd, 0x8) && !Any(s.editCmd, 0x4); }},
    {40072, 12, 21, kKit},
    {40093, 12, 30, kKit},
    {40096, 12, 32, kKit},
    {40100, 12, 33, kKit},
    {40110, 12, 37, kKit},
};

} // namespace

const SZEMenuCommand* ZE_FindMenuCommand(int id)
{
    for (const SZEMenuCommand& command : kCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

std::optional<bool> ZE_IsMenuCommandEnabled(int id, const SZEMenuState& state)
{
    const SZEMenuCommand* command = ZE_FindMenuCommand(id);
    return command ? command->enabled(state) : std::nullopt;
}
