/*
 * Keeps menus as plain data behind numeric handles, filled by calls or from resource text. All()
 * owns the live menus; an item refers to its sub-menu by handle, and calls that accept either a
 * position or a command find the item, and the menu holding it, through Locate. LoadMenuTemplates
 * parses resource text into one tree per id, and LoadMenu builds a new menu from such a tree on
 * each call. Templates must therefore be loaded before LoadMenu, and so must the string source if
 * texts refer to strings by number.
 */
#include "Menu.h"

#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QString>

#include "VXLog.h"

namespace ui {

namespace {

struct MenuData;

// A popup item has sub and leaves id at 0; a separator has neither a sub-menu nor an id, and its
// text is empty.
struct MenuItem {
    UINT flags = 0;     // MF_* kind and state bits
    UINT id = 0;
    std::u16string text;
    HMENU sub = nullptr; // owned
};

struct MenuData {
    std::vector<MenuItem> items;
};

// Handles are the map's keys. They start at 1, so a live menu is never null, and only count up, so
// the handle of a destroyed menu does not come to mean a newer one.
struct Menus {
    std::map<uintptr_t, std::unique_ptr<MenuData>> live;
    uintptr_t next = 1;
};

Menus& All()
{
    static Menus menus;
    return menus;
}

// Null for a null or destroyed handle, which is how the public calls detect one. The MenuData
// stays at its address while other menus come and go, but a pointer into its items does not
// survive an insert or erase.
MenuData* Find(HMENU menu)
{
    auto& live = All().live;
    const auto it = live.find(reinterpret_cast<uintptr_t>(menu));
    return it == live.end() ? nullptr : it->second.get();
}

HMENU Make()
{
    Menus& menus = All();
    const uintptr_t id = menus.next++;
    menus.live.emplace(id, std::make_unique<MenuData>());
    return reinterpret_cast<HMENU>(id);
}

// The item's index by position or by command (searching sub-menus as Win32
// does); the menu holding it in *owner.
int Locate(HMENU menu, UINT item, UINT flags, HMENU* owner)
{
    MenuData* data = Find(menu);
    if (!data)
        return -1;
    if (flags & MF_BYPOSITION) {
        *owner = menu;
        return item < data->items.size() ? int(item) : -1;
    }
    // This menu's own commands are tried before any sub-menu, so a direct match wins over a deeper
    // one with the same id. Popups and separators are skipped because their id is 0 and would
    // answer a search for command 0.
    for (size_t i = 0; i < data->items.size(); ++i) {
        const MenuItem& it = data->items[i];
        if (!(it.flags & (MF_POPUP | MF_SEPARATOR)) && it.id == item) {
            *owner = menu;
            return int(i);
        }
    }
    for (const MenuItem& it : data->items) {
        if (it.flags & MF_POPUP) {
            // The recursive call sets *owner to the sub-menu, and the index returned counts within
            // that one. If command 7 is the second item of a popup, the answer is 1 with the
            // popup's handle, not the popup's own position.
            const int found = Locate(it.sub, item, flags, owner);
            if (found >= 0)
                return found;
        }
    }
    return -1;
}

bool MakeItem(UINT flags, uintptr_t item, const char16_t* text, MenuItem* out)
{
    // Only these bits are stored; lookup flags such as MF_BYPOSITION are dropped, so GetMenuState
    // does not report them.
    out->flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
    if (flags & MF_POPUP) {
        out->sub = reinterpret_cast<HMENU>(item);
        // For a popup, item carries the sub-menu's handle, which must be live already; sub-menus
        // are therefore created before they are attached.
        if (!Find(out->sub))
            return false;
    } else if (!(flags & MF_SEPARATOR)) {
        out->id = UINT(item);
    }
    out->text = text && !(flags & MF_SEPARATOR) ? text : u"";
    return true;
}

// Resource blocks: one parsed tree per id.
struct TemplateItem {
    bool popup = false;
    bool separator = false;
    std::string text;
    UINT id = 0;
    UINT flags = 0;
    std::vector<TemplateItem> children;
};

std::map<int, std::vector<TemplateItem>>& Templates()
{
    static std::map<int, std::vector<TemplateItem>> templates;
    return templates;
}

// Empty until SetMenuStringSource is called; ItemText tests for that before calling it.
std::function<std::u16string(int)>& StringSource()
{
    static std::function<std::u16string(int)> source;
    return source;
}

std::u16string ItemText(const std::string& text)
{
    // A text of "#" and digits names a string by number: "#120" asks the source for 120. With no
    // source set, or with another character after the "#", the text is used as it stands.
    if (text.size() > 1 && text[0] == '#') {
        bool digits = true;
        for (size_t i = 1; i < text.size(); ++i)
            digits = digits && std::isdigit(static_cast<unsigned char>(text[i]));
        if (digits && StringSource())
            return StringSource()(std::stoi(text.substr(1)));
    }
    const QString q = QString::fromUtf8(text.c_str());
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), size_t(q.size()));
}

// Also strips the carriage return that getline leaves on CRLF text; ParseBlock compares whole
// lines, so "END" with one attached would not match.
std::string Trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Parses the lines of one block (after "<id> MENU") up to its END; false on
// anything it cannot read.
bool ParseBlock(const std::vector<std::string>& lines, size_t& i, std::vector<TemplateItem>& out)
{
    // On entry i is at the opening line; on success it is left just past the closing one, so a
    // caller can read on from there.
    if (i >= lines.size() || (lines[i] != "BEGIN" && lines[i] != "{"))
        return false;
    ++i;
    static const std::regex popup(R"(POPUP\s+\"([^\"]*)\"(\s*,\s*GRAYED)?)");
    static const std::regex item(R"(MENUITEM\s+\"([^\"]*)\"\s*,\s*(\d+)((\s*,\s*(GRAYED|CHECKED))*))");
    static const std::regex separator(R"(MENUITEM\s+SEPARATOR)");
    while (i < lines.size()) {
        const std::string& line = lines[i];
        std::smatch m;
        if (line == "END" || line == "}") {
            ++i;
            return true;
        }
        TemplateItem entry;
        if (std::regex_match(line, m, popup)) {
            entry.popup = true;
            entry.text = m[1];
            entry.flags = m[2].matched ? MF_GRAYED : 0;
            ++i;
            // The nested call consumes the popup's whole block, its END included, so the next line
            // seen here is the popup's following sibling.
            if (!ParseBlock(lines, i, entry.children))
                return false;
        } else if (std::regex_match(line, m, separator)) {
            entry.separator = true;
            ++i;
        } else if (std::regex_match(line, m, item)) {
            entry.text = m[1];
            entry.id = UINT(std::stoul(m[2]));
            // Group 3 is the whole tail of options, while the repeated group inside it keeps only
            // its last match. For ", GRAYED, CHECKED" searching the tail finds both.
            const std::string options = m[3];
            if (options.find("GRAYED") != std::string::npos)
                entry.flags |= MF_GRAYED;
            if (options.find("CHECKED") != std::string::npos)
                entry.flags |= MF_CHECKED;
            ++i;
        } else {
            return false;
        }
        out.push_back(std::move(entry));
    }
    // The lines ran out before the block was closed.
    return false;
}

// Texts are resolved here and not while parsing, so a menu gets whatever the string source answers
// at the time of LoadMenu. AppendMenu copies the text, which lets the temporary string go at the
// end of the call.
void Build(HMENU menu, const std::vector<TemplateItem>& items)
{
    for (const TemplateItem& t : items) {
        if (t.separator) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        } else if (t.popup) {
            HMENU sub = CreatePopupMenu();
            Build(sub, t.children);
            AppendMenu(menu, MF_POPUP | t.flags, reinterpret_cast<uintptr_t>(sub), ItemText(t.text).c_str());
        } else {
            AppendMenu(menu, MF_STRING | t.flags, t.id, ItemText(t.text).c_str());
        }
    }
}

} // namespace

HMENU CreateMenu() { return Make(); }
HMENU CreatePopupMenu() { return Make(); }

BOOL DestroyMenu(HMENU menu)
{
    auto& live = All().live;
    const auto it = live.find(reinterpret_cast<uintptr_t>(menu));
    if (it == live.end())
        return FALSE;
    // The entry leaves the map before its sub-menus are destroyed: the recursion erases from the
    // same map, and a handle met again is then simply not found. The moved-out data keeps the item
    // list alive for the loop.
    std::unique_ptr<MenuData> data = std::move(it->second);
    live.erase(it);
    for (const MenuItem& item : data->items)
        if (item.sub)
            DestroyMenu(item.sub);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return Find(menu) ? TRUE : FALSE; }

BOOL AppendMenu(HMENU menu, UINT flags, uintptr_t item, const char16_t* text)
{
    MenuData* data = Find(menu);
    MenuItem entry;
    // A menu may not be its own sub-menu, as Locate would then recurse into it without end.
    if (!data || !MakeItem(flags, item, text, &entry) || entry.sub == menu)
        return FALSE;
    data->items.push_back(std::move(entry));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, uintptr_t item, const char16_t* text)
{
    MenuData* data = Find(menu);
    MenuItem entry;
    if (!data || !MakeItem(flags, item, text, &entry) || entry.sub == menu)
        return FALSE;
    HMENU owner = menu;
    int at = int(data->items.size());
    // A position at or past the end skips the search and appends: position 9 in a menu of 3 items
    // inserts at 3. A command must be found, and the new item then goes before it, in the sub-menu
    // that holds it if it lies deeper.
    if (!(flags & MF_BYPOSITION) || position < data->items.size()) {
        const int found = Locate(menu, position, flags & MF_BYPOSITION, &owner);
        if (found >= 0)
            at = found;
        else if (!(flags & MF_BYPOSITION))
            return FALSE;
    }
    MenuData* target = Find(owner);
    target->items.insert(target->items.begin() + at, std::move(entry));
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, uintptr_t item, const char16_t* text)
{
    HMENU owner = nullptr;
    const int at = Locate(menu, position, flags & MF_BYPOSITION, &owner);
    MenuItem entry;
    if (at < 0 || !MakeItem(flags, item, text, &entry))
        return FALSE;
    MenuItem& old = Find(owner)->items[size_t(at)];
    // The old sub-menu is read before the item is overwritten and destroyed afterwards, unless the
    // new item keeps the same handle, as when only a popup's text or state changes.
    const HMENU oldSub = old.sub;
    old = std::move(entry);
    if (oldSub && oldSub != old.sub)
        DestroyMenu(oldSub);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    HMENU owner = nullptr;
    const int at = Locate(menu, position, flags & MF_BYPOSITION, &owner);
    if (at < 0)
        return FALSE;
    MenuData* data = Find(owner);
    // Taken before the erase, which destroys the item holding it.
    const HMENU sub = data->items[size_t(at)].sub;
    data->items.erase(data->items.begin() + at);
    if (sub)
        DestroyMenu(sub);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    HMENU owner = nullptr;
    const int at = Locate(menu, position, flags & MF_BYPOSITION, &owner);
    if (at < 0)
        return FALSE;
    MenuData* data = Find(owner);
    // Unlike DeleteMenu, this leaves the item's sub-menu alive. Its handle stays valid, and
    // whoever removed it must attach it again or destroy it.
    data->items.erase(data->items.begin() + at);
    return TRUE;
}

int GetMenuItemCount(HMENU menu)
{
    const MenuData* data = Find(menu);
    return data ? int(data->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int pos)
{
    const MenuData* data = Find(menu);
    if (!data || pos < 0 || pos >= int(data->items.size()))
        return UINT(-1);
    const MenuItem& item = data->items[size_t(pos)];
    // A popup has no command and answers the same as a bad position; a separator answers 0.
    return (item.flags & MF_POPUP) ? UINT(-1) : item.id;
}

HMENU GetSubMenu(HMENU menu, int pos)
{
    const MenuData* data = Find(menu);
    if (!data || pos < 0 || pos >= int(data->items.size()))
        return nullptr;
    return data->items[size_t(pos)].sub;
}

std::u16string GetMenuString(HMENU menu, UINT item, UINT flags)
{
    HMENU owner = nullptr;
    const int at = Locate(menu, item, flags & MF_BYPOSITION, &owner);
    return at < 0 ? std::u16string() : Find(owner)->items[size_t(at)].text;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    HMENU owner = nullptr;
    const int at = Locate(menu, item, flags & MF_BYPOSITION, &owner);
    // Gives the stored kind and state bits, so a plain enabled, unchecked command answers 0; only
    // UINT(-1) means it was not found.
    return at < 0 ? UINT(-1) : Find(owner)->items[size_t(at)].flags;
}

UINT CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    HMENU owner = nullptr;
    const int at = Locate(menu, item, flags & MF_BYPOSITION, &owner);
    if (at < 0)
        return UINT(-1);
    MenuItem& entry = Find(owner)->items[size_t(at)];
    const UINT before = entry.flags & MF_CHECKED;
    // Flags without MF_CHECKED clear the mark, and the other state bits stay. The answer is the
    // earlier mark alone, 0 or MF_CHECKED.
    entry.flags = (entry.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return before;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    HMENU owner = nullptr;
    const int at = Locate(menu, item, flags & MF_BYPOSITION, &owner);
    if (at < 0)
        return UINT(-1);
    MenuItem& entry = Find(owner)->items[size_t(at)];
    const UINT before = entry.flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so flags with neither of them enable the item, whichever
    // one had disabled it.
    entry.flags = (entry.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return before;
}

int LoadMenuTemplates(std::string_view text)
{
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        if (!line.empty() && line.rfind("//", 0) != 0)
            lines.push_back(line);
    }
    static const std::regex head(R"((\d+)\s+MENU(EX)?)");
    int read = 0;
    for (size_t i = 0; i < lines.size();) {
        std::smatch m;
        if (!std::regex_match(lines[i], m, head)) {
            ++i;
            continue;
        }
        const int id = std::stoi(m[1]);
        ++i;
        std::vector<TemplateItem> items;
        const size_t start = i;
        // The tree is stored only once its block has been read to the end, so a failed block
        // leaves an earlier template of the same id in place. A repeated id that reads well
        // replaces the earlier one, and both count in the result.
        if (ParseBlock(lines, i, items)) {
            Templates()[id] = std::move(items);
            ++read;
        } else {
            VXI_LogOut(EVX_LOG_ERROR, "menu resource %d cannot be read", id);
            i = std::max(i, start + 1);
        }
    }
    return read;
}

HMENU LoadMenu(int id)
{
    const auto it = Templates().find(id);
    if (it == Templates().end())
        return nullptr;
    // Each call makes separate menus, so changing one does not affect the template or other menus
    // from it. The caller owns the result; DestroyMenu on it takes the sub-menus along.
    HMENU menu = CreateMenu();
    Build(menu, it->second);
    return menu;
}

void SetMenuStringSource(std::function<std::u16string(int id)> source) { StringSource() = std::move(source); }

} // namespace ui
