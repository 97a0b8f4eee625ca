/*
 * Keeps the process's window classes in a map keyed by upper-cased name, with the stock classes
 * put in when the registry is first touched. Registering copies name, style, procedure, cursor and
 * background into an owned WindowClass; lookups fold the asked name the same way before searching.
 * SetStockClassProc swaps a class's procedure in place. Message numbers live apart, in their own
 * map under a lock, and system colours are fixed values.
 */
#include "ClassRegistry.h"

#include <map>
#include <memory>
#include <mutex>

#include <QString>

#include "VXLog.h"
#include "Window.h"

namespace ui {

namespace {

struct Registry {
    std::map<std::u16string, std::unique_ptr<WindowClass>> classes;
    ATOM nextAtom = 1;

    Registry()
    {
        // These names go in as keys without folding, which works because they are already upper
        // case; a stock name with a lower-case letter would never be found.
        for (const char16_t* name : {u"STATIC", u"BUTTON", u"#32770"}) {
            auto cls = std::make_unique<WindowClass>();
            cls->name = name;
            // The kit's stand-ins for the system controls and dialogs draw
            // from their size: a resize repaints them whole.
            cls->style = CS_HREDRAW | CS_VREDRAW;
            cls->proc = &DefWindowProc;
            cls->atom = nextAtom++;
            classes.emplace(name, std::move(cls));
        }
    }
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// Class names and registered message names compare without case, as in Win32.
std::u16string Folded(std::u16string_view name)
{
    // The length is taken after folding because upper-casing can lengthen a string: "ß" becomes
    // "SS".
    const QString folded = QString::fromUtf16(name.data(), qsizetype(name.size())).toUpper();
    return std::u16string(reinterpret_cast<const char16_t*>(folded.utf16()), size_t(folded.size()));
}

} // namespace

ATOM RegisterClass(const WNDCLASSW* wc)
{
    if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) {
        VXI_LogOut(EVX_LOG_ERROR, "RegisterClass: a class needs a name and a procedure");
        return 0;
    }
    Registry& registry = TheRegistry();
    const std::u16string key = Folded(wc->lpszClassName);
    if (registry.classes.count(key))
        return 0;
    auto cls = std::make_unique<WindowClass>();
    cls->name = wc->lpszClassName;
    cls->style = wc->style;
    cls->proc = wc->lpfnWndProc;
    cls->cursor = wc->hCursor;
    cls->background = wc->hbrBackground;
    // Atoms only count up, so one is not reused after UnregisterClass. The stock classes take 1 to
    // 3 and the first registered class gets 4.
    cls->atom = registry.nextAtom++;
    const ATOM atom = cls->atom;
    registry.classes.emplace(key, std::move(cls));
    return atom;
}

bool UnregisterClass(const char16_t* name)
{
    // Erasing frees the WindowClass, so pointers from FindWindowClass and the name GetClassInfo
    // handed out die with it.
    return name && TheRegistry().classes.erase(Folded(name)) > 0;
}

const WindowClass* FindWindowClass(std::u16string_view name)
{
    Registry& registry = TheRegistry();
    const auto it = registry.classes.find(Folded(name));
    return it == registry.classes.end() ? nullptr : it->second.get();
}

bool GetClassInfo(const char16_t* name, WNDCLASSW* out)
{
    const WindowClass* cls = name ? FindWindowClass(name) : nullptr;
    if (!cls || !out)
        return false;
    *out = WNDCLASSW{};
    out->style = cls->style;
    out->lpfnWndProc = cls->proc;
    out->hCursor = cls->cursor;
    out->hbrBackground = cls->background;
    out->lpszClassName = cls->name.c_str();
    return true;
}

void SetStockClassProc(std::u16string_view name, WNDPROC proc)
{
    Registry& registry = TheRegistry();
    const auto it = registry.classes.find(Folded(name));
    if (it == registry.classes.end() || !proc) {
        VXI_LogOut(EVX_LOG_ERROR, "SetStockClassProc: no stock class of that name or no procedure");
        return;
    }
    it->second->proc = proc;
}

UINT RegisterWindowMessage(const char16_t* name)
{
    if (!name || !*name)
        return 0;
    static std::mutex lock;
    static std::map<std::u16string, UINT> numbers;
    std::lock_guard<std::mutex> guard(lock);
    const std::u16string key = Folded(name);
    const auto it = numbers.find(key);
    if (it != numbers.end())
        return it->second;
    // Entries are never removed, so the map's size gives the next free number: the first name gets
    // kFirstRegisteredMessage, the third that plus 2. Past the last number nothing is stored and
    // the answer is 0.
    const UINT number = kFirstRegisteredMessage + UINT(numbers.size());
    if (number > kLastRegisteredMessage)
        return 0;
    numbers.emplace(key, number);
    return number;
}

COLORREF GetSysColor(int index)
{
    // The dark skin's faces; windows paint themselves, so only erase fills
    // and the kit's defaults read these.
    switch (index) {
    // The greys have three equal bytes, so COLORREF's blue-green-red order does not show; a tinted
    // colour would have to be written in that order.
    case COLOR_BTNFACE: return 0x222222;
    case COLOR_WINDOW: return 0x1C1C1C;
    default: return 0x2D2D2D;
    }
}

} // namespace ui
