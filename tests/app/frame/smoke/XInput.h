// Input and window finding for the program-level tests: XTEST pointer and key
// input on the test's X server (the events reach the program as a person's
// would), and a locator over the window-tree dump the window layer writes
// when QV_WINDOW_TREE names a file (platform/ui/WindowTreeDump.h). Rectangles
// of the dump are turned into root-window points through the program's X
// top-level window, found by its title. Waits poll the dump or the server; a
// caller running the program in its own process passes a pump that runs its
// event loop meanwhile.
#pragma once

#include <xcb/xtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "ProgramHost.h"

namespace smoke {

// Key symbols the tests press.
inline constexpr uint32_t kShift = 0xFFE1, kControl = 0xFFE3, kReturn = 0xFF0D;

// One line of the window-tree dump.
struct TreeWindow {
    uint64_t handle = 0;
    uint64_t parent = 0;
    uint64_t top = 0;
    bool visible = false;
    long long id = 0;
    int left = 0, topEdge = 0, right = 0, bottom = 0; // the layer's screen coordinates
    std::string className;
    std::string title;
    int Width() const { return right - left; }
    int Height() const { return bottom - topEdge; }
};

inline std::vector<TreeWindow> ReadWindowTree(const std::string& path)
{
    std::vector<TreeWindow> windows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream parts(line);
        std::string field;
        while (std::getline(parts, field, '\t'))
            fields.push_back(field);
        if (fields.size() < 10)
            continue;
        if (fields.size() == 10)
            fields.emplace_back();
        TreeWindow w;
        w.handle = std::stoull(fields[0], nullptr, 16);
        w.parent = std::stoull(fields[1], nullptr, 16);
        w.top = std::stoull(fields[2], nullptr, 16);
        w.visible = fields[3] == "1";
        w.id = std::stoll(fields[4]);
        w.left = std::stoi(fields[5]);
        w.topEdge = std::stoi(fields[6]);
        w.right = std::stoi(fields[7]);
        w.bottom = std::stoi(fields[8]);
        w.className = fields[9];
        w.title = fields[10];
        windows.push_back(std::move(w));
    }
    return windows;
}

// What a test looks for: any field left empty or negative matches all.
struct WindowQuery {
    std::string className;
    long long id = -1;
    std::string title;
    std::string parentClass; // the class of the direct parent
    bool visibleOnly = true;

    WindowQuery& Class(std::string name) { return className = std::move(name), *this; }
    WindowQuery& Id(long long value) { return id = value, *this; }
    WindowQuery& Title(std::string text) { return title = std::move(text), *this; }
    WindowQuery& Parent(std::string name) { return parentClass = std::move(name), *this; }
    WindowQuery& Hidden() { return visibleOnly = false, *this; }
};

class WindowLocator {
public:
    explicit WindowLocator(std::string dumpPath) : m_path(std::move(dumpPath)) {}
    const std::string& Path() const { return m_path; }

    // The first window of the current dump matching the query.
    std::optional<TreeWindow> Find(const WindowQuery& q) const
    {
        const std::vector<TreeWindow> windows = ReadWindowTree(m_path);
        for (const TreeWindow& w : windows) {
            if ((q.visibleOnly && !w.visible) || (!q.className.empty() && w.className != q.className) ||
                (q.id >= 0 && w.id != q.id) || (!q.title.empty() && w.title != q.title))
                continue;
            if (!q.parentClass.empty()) {
                const TreeWindow* parent = nullptr;
                for (const TreeWindow& p : windows)
                    if (p.handle == w.parent)
                        parent = &p;
                if (!parent || parent->className != q.parentClass)
                    continue;
            }
            return w;
        }
        return std::nullopt;
    }

    // The top-level window a found window lies in.
    std::optional<TreeWindow> TopOf(const TreeWindow& w) const
    {
        for (const TreeWindow& t : ReadWindowTree(m_path))
            if (t.handle == w.top)
                return t;
        return std::nullopt;
    }

    // A window's parent, and the children of a handle, in the current dump.
    std::optional<TreeWindow> ParentOf(const TreeWindow& w) const
    {
        for (const TreeWindow& p : ReadWindowTree(m_path))
            if (p.handle == w.parent)
                return p;
        return std::nullopt;
    }
    std::vector<TreeWindow> ChildrenOf(uint64_t handle) const
    {
        std::vector<TreeWindow> children;
        for (const TreeWindow& c : ReadWindowTree(m_path))
            if (c.parent == handle)
                children.push_back(c);
        return children;
    }

    // Waits until a matching window is in the dump; pump runs meanwhile (an
    // in-process program's event loop), else the wait polls.
    std::optional<TreeWindow> Wait(const WindowQuery& q, std::chrono::milliseconds limit,
                                   const std::function<void()>& pump = {}) const
    {
        const auto until = Clock::now() + limit;
        for (;;) {
            if (std::optional<TreeWindow> w = Find(q))
                return w;
            if (Clock::now() > until)
                return std::nullopt;
            if (pump)
                pump();
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    std::string m_path;
};

// XTEST input on one connection to the test's X server.
class XInput {
public:
    explicit XInput(const std::string& display) : m_x(display) {}
    bool Ok() const
    {
        if (xcb_connection_has_error(m_x.c))
            return false;
        xcb_test_get_version_reply_t* reply =
            xcb_test_get_version_reply(m_x.c, xcb_test_get_version(m_x.c, 2, 2), nullptr);
        const bool ok = reply != nullptr;
        free(reply);
        return ok;
    }
    xcb_connection_t* Connection() const { return m_x.c; }
    xcb_window_t Root() const { return m_x.Root(); }

    // The root-window point of a point given relative to a dumped window's
    // top-left corner; the window's top-level is found on the server by its
    // title and size (the program's X top-level windows are children of the
    // root).
    std::optional<QPoint> ToRoot(const WindowLocator& locator, const TreeWindow& w, int dx, int dy) const
    {
        const std::optional<TreeWindow> top = locator.TopOf(w);
        if (!top)
            return std::nullopt;
        xcb_window_t xTop = FindWindow(m_x.c, Root(), top->title, QSize(top->Width(), top->Height()));
        if (!xTop)
            xTop = FindWindow(m_x.c, Root(), top->title);
        if (!xTop)
            return std::nullopt;
        xcb_translate_coordinates_reply_t* origin =
            xcb_translate_coordinates_reply(m_x.c, xcb_translate_coordinates(m_x.c, xTop, Root(), 0, 0), nullptr);
        if (!origin)
            return std::nullopt;
        const QPoint point(origin->dst_x + (w.left - top->left) + dx, origin->dst_y + (w.topEdge - top->topEdge) + dy);
        free(origin);
        return point;
    }
    // The middle of a dumped window on the root window.
    std::optional<QPoint> CentreOf(const WindowLocator& locator, const TreeWindow& w) const
    {
        return ToRoot(locator, w, w.Width() / 2, w.Height() / 2);
    }

    void MoveTo(QPoint p) { Fake(XCB_MOTION_NOTIFY, 0, p); }
    void Press(int button)
    {
        m_lastPress = std::chrono::steady_clock::now();
        Fake(XCB_BUTTON_PRESS, uint8_t(button));
    }
    void Release(int button) { Fake(XCB_BUTTON_RELEASE, uint8_t(button)); }
    // Moves there, presses and releases (1 left, 2 middle, 3 right); returns
    // once the server has let the release through (see WaitReleased).
    void Click(QPoint p, int button = 1)
    {
        MoveTo(p);
        Press(button);
        Release(button);
        WaitReleased();
    }
    // Two left clicks at p the program reads as one double click: sent at
    // once in one write, so that a busy server or test thread cannot part
    // them by more than the double-click time (each event flushed alone, the
    // server could read the second pair after a pause and the program took
    // two single clicks), and only once that time has passed since
    // this input's last press, so that the first cannot pair with an earlier
    // click there (the third click of such a triple lands after what the
    // double click opened, as a click away from it). Returns once the server
    // has let the last release through.
    void DoubleClick(QPoint p)
    {
        // Above Qt's 400 ms (the program sets no time of its own).
        constexpr auto kApart = std::chrono::milliseconds(600);
        const auto free = m_lastPress + kApart;
        if (std::chrono::steady_clock::now() < free)
            std::this_thread::sleep_until(free);
        m_lastPress = std::chrono::steady_clock::now();
        Fake(XCB_MOTION_NOTIFY, 0, p, false);
        for (int i = 0; i < 2; ++i) {
            Fake(XCB_BUTTON_PRESS, 1, {}, false);
            Fake(XCB_BUTTON_RELEASE, 1, {}, false);
        }
        xcb_flush(m_x.c);
        WaitReleased();
    }
    // Presses, moves in steps and releases at the end point. The moves wait
    // until the server has let the press through (see WaitReleased): sent at
    // once, on a busy machine they reached the program before the press the
    // window manager held, and the drag moved nothing.
    void Drag(QPoint from, QPoint to, int steps = 8, int button = 1)
    {
        MoveTo(from);
        Press(button);
        WaitPressed(button);
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + (to - from) * i / steps);
        Release(button);
        WaitReleased();
    }
    // A window manager holds each press for its click binding (the pointer
    // frozen) until it replays it; the faked release waits behind it while a
    // faked move goes on at once, so a move sent right after a click could
    // reach the program before the release, as a drag. Waits (5 s at most)
    // until the server reports no button down.
    void WaitReleased()
    {
        constexpr uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 |
                                      XCB_BUTTON_MASK_5;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            xcb_query_pointer_reply_t* reply =
                xcb_query_pointer_reply(m_x.c, xcb_query_pointer(m_x.c, Root()), nullptr);
            const bool down = reply && (reply->mask & kButtons);
            free(reply);
            if (!down)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Waits (5 s at most) until the server reports the button down.
    void WaitPressed(int button)
    {
        const uint16_t mask = uint16_t(XCB_BUTTON_MASK_1 << (button - 1));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            xcb_query_pointer_reply_t* reply =
                xcb_query_pointer_reply(m_x.c, xcb_query_pointer(m_x.c, Root()), nullptr);
            const bool down = reply && (reply->mask & mask);
            free(reply);
            if (down)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Taps the key of an X keysym (XK_space 0x20, Return 0xFF0D, Left 0xFF51,
    // Right 0xFF53, Home 0xFF50, End 0xFF57) with the modifier keysyms held
    // (Shift_L 0xFFE1, Control_L 0xFFE3). False when no key gives it.
    bool Key(uint32_t keysym, std::initializer_list<uint32_t> modifiers = {})
    {
        std::vector<uint8_t> held;
        for (uint32_t m : modifiers) {
            const uint8_t code = KeyCode(m);
            if (!code)
                return false;
            held.push_back(code);
        }
        const uint8_t code = KeyCode(keysym);
        if (!code)
            return false;
        for (uint8_t m : held)
            Fake(XCB_KEY_PRESS, m);
        Fake(XCB_KEY_PRESS, code);
        Fake(XCB_KEY_RELEASE, code);
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            Fake(XCB_KEY_RELEASE, *it);
        return true;
    }
    // The pointer's place on the root window (the server has taken every
    // request sent before the answer).
    QPoint Pointer() const
    {
        xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(m_x.c, xcb_query_pointer(m_x.c, Root()), nullptr);
        const QPoint p = reply ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
        free(reply);
        return p;
    }

private:
    void Fake(uint8_t type, uint8_t detail, QPoint p = {}, bool flush = true)
    {
        xcb_test_fake_input(m_x.c, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? Root() : XCB_NONE,
                            int16_t(p.x()), int16_t(p.y()), 0);
        if (flush)
            xcb_flush(m_x.c);
    }
    uint8_t KeyCode(uint32_t keysym) const
    {
        const xcb_setup_t* setup = xcb_get_setup(m_x.c);
        const uint8_t first = setup->min_keycode, last = setup->max_keycode;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            m_x.c, xcb_get_keyboard_mapping(m_x.c, first, uint8_t(last - first + 1)), nullptr);
        if (!map)
            return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        const int per = map->keysyms_per_keycode;
        uint8_t found = 0;
        for (int code = first; code <= last && !found; ++code)
            for (int i = 0; i < per && !found; ++i)
                if (syms[(code - first) * per + i] == keysym)
                    found = uint8_t(code);
        free(map);
        return found;
    }

    XConnection m_x;
    std::chrono::steady_clock::time_point m_lastPress; // of Press, for DoubleClick
};

// Where one drag goes, on the root window.
struct DragPath {
    QPoint from, to;
};
// A drag and what it should do. A drag the busy machine lost (the window
// manager let the press through after the moves, or the window had not yet
// taken the pointer) is done again, up to attempts drags: path gives each
// drag's ends, found again from where the dragged thing is then (none: no
// more drags); each drag is waited on for up to wait until done holds.
// Whether it held.
inline bool DragUntil(XInput& input, const std::function<std::optional<DragPath>()>& path,
                      const std::function<bool()>& done, int steps = 12, int attempts = 3,
                      std::chrono::milliseconds wait = std::chrono::seconds(30))
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::optional<DragPath> ends = path();
        if (!ends)
            return false;
        input.Drag(ends->from, ends->to, steps);
        for (const auto until = Clock::now() + wait; Clock::now() < until;
             std::this_thread::sleep_for(std::chrono::milliseconds(100)))
            if (done())
                return true;
    }
    return done();
}
// The same drag each time.
inline bool DragUntil(XInput& input, QPoint from, QPoint to, const std::function<bool()>& done, int steps = 12,
                      int attempts = 3, std::chrono::milliseconds wait = std::chrono::seconds(30))
{
    return DragUntil(input, [&] { return std::optional<DragPath>(DragPath{from, to}); }, done, steps, attempts, wait);
}

// Whether a window with id is in the dump and still there a second later
// (a pane a click away closed as it came is not).
inline bool StaysShown(const WindowLocator& locator, long long id)
{
    const auto until = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < until) {
        if (!locator.Find(WindowQuery().Id(id)))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return locator.Find(WindowQuery().Id(id)).has_value();
}

// Double-clicks (DoubleClick) until the window with id shows and stays, up
// to limit; at gives the point of each attempt (found again, as a person
// looks again where the thing now is). Each double click is waited on for
// 20 s before the next: on a loaded machine a pane takes seconds to come,
// and clicks on the clip while it is on its way read as a click away from
// it, closing it.
inline bool DoubleClickUntilShown(XInput& input, const WindowLocator& locator,
                                  const std::function<QPoint(int attempt)>& at, long long id,
                                  std::chrono::milliseconds limit)
{
    const auto until = Clock::now() + limit;
    for (int attempt = 0; Clock::now() < until; ++attempt) {
        const QPoint point = at(attempt);
        input.DoubleClick(point);
        const bool came = locator.Wait(WindowQuery().Id(id), std::chrono::seconds(20)).has_value();
        if (came && StaysShown(locator, id))
            return true;
        // For the log of a run that fails: where the clicks went and who
        // held the input then.
        std::ifstream dump(locator.Path());
        std::string line, state;
        while (std::getline(dump, line))
            if (line.rfind("input\t", 0) == 0)
                state = line;
        std::cerr << "double click " << attempt + 1 << " at " << point.x() << "," << point.y() << ": window " << id
                  << (came ? " came and went" : " never came") << "; " << state << "; shown top-level windows:";
        const size_t focus = state.find("focus ");
        const uint64_t focused = focus == std::string::npos ? 0 : std::stoull(state.substr(focus + 6), nullptr, 16);
        for (const TreeWindow& w : ReadWindowTree(locator.Path()))
            if ((w.visible && w.parent == 0) || (focused && w.handle == focused))
                std::cerr << " [" << std::hex << w.handle << std::dec << (w.handle == focused ? " focus " : " ")
                          << w.className << " '" << w.title << "' id " << w.id << " " << w.left << "," << w.topEdge
                          << "-" << w.right << "," << w.bottom << "]";
        std::cerr << std::endl;
    }
    return false;
}
// The same point each time.
inline bool DoubleClickUntilShown(XInput& input, const WindowLocator& locator, QPoint at, long long id,
                                  std::chrono::milliseconds limit)
{
    return DoubleClickUntilShown(input, locator, [at](int) { return at; }, id, limit);
}

// Types text as a person would on a US keyboard.
inline bool Type(XInput& input, const std::string& text)
{
    for (char c : text) {
        const bool ok = std::isupper(static_cast<unsigned char>(c)) ? input.Key(uint32_t(std::tolower(c)), {kShift})
                        : c == '_'                                 ? input.Key('-', {kShift})
                                                                   : input.Key(uint32_t(static_cast<unsigned char>(c)));
        if (!ok)
            return false;
    }
    return true;
}

// Whether the X input focus lies in w (w itself or a window inside it).
inline bool HasFocusIn(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    xcb_window_t at = focus ? focus->focus : XCB_NONE;
    free(focus);
    while (at != XCB_NONE && at != XCB_INPUT_FOCUS_POINTER_ROOT) {
        if (at == w)
            return true;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, at), nullptr);
        const xcb_window_t parent = tree && tree->root != at ? tree->parent : XCB_NONE;
        free(tree);
        at = parent;
    }
    return false;
}

// Waits, up to limit, until the input focus lies in w: keys sent before a
// new dialog has taken the focus go to the window under the pointer.
inline bool WaitForFocus(xcb_connection_t* c, xcb_window_t w, std::chrono::seconds limit)
{
    const auto until = Clock::now() + limit;
    while (!HasFocusIn(c, w)) {
        if (Clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The viewable top-level windows titled name (a chooser and the warning it
// puts over itself carry the same title).
inline std::vector<xcb_window_t> WindowsTitled(xcb_connection_t* c, xcb_window_t root, const std::string& name)
{
    std::vector<xcb_window_t> found;
    for (xcb_window_t w : TopLevelWindows(c, root))
        if (WindowName(c, w) == name && IsViewable(c, w))
            found.push_back(w);
    return found;
}

// The first viewable top-level window titled name other than w; 0 when none.
inline xcb_window_t OtherWindowTitled(xcb_connection_t* c, xcb_window_t root, const std::string& name, xcb_window_t w)
{
    for (xcb_window_t found : WindowsTitled(c, root, name))
        if (found != w)
            return found;
    return 0;
}

// The program's question box (a top-level window titled like the frame)
// that came up within limit, answered with Escape (Cancel). True once it
// closed; false when none came or it stayed.
inline bool DeclineQuestion(XInput& input, xcb_window_t frame, std::chrono::seconds limit)
{
    xcb_connection_t* c = input.Connection();
    const auto until = Clock::now() + limit;
    xcb_window_t box = 0;
    while (!(box = OtherWindowTitled(c, input.Root(), "Qor Vantel", frame)) && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!box || !WaitForFocus(c, box, std::chrono::seconds(30)) || !input.Key(0xFF1B))
        return false;
    WaitUntilHidden(c, box, std::chrono::seconds(30));
    return !IsViewable(c, box);
}

// Gives w the input focus, as a person's click on its title bar does; for a
// window a key or a window manager left without it.
inline void GiveFocus(xcb_connection_t* c, xcb_window_t w)
{
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, w, XCB_CURRENT_TIME);
    xcb_flush(c);
}

// Waits for w's focus; after a while without it, gives it (a person clicks
// a window that came up without the focus) and waits again.
inline bool WaitForFocusOrGive(xcb_connection_t* c, xcb_window_t w, std::chrono::seconds limit)
{
    constexpr auto kGiven = std::chrono::seconds(15);
    if (WaitForFocus(c, w, std::min(limit, kGiven)))
        return true;
    GiveFocus(c, w);
    return WaitForFocus(c, w, limit);
}

// Ctrl+I with the pointer over the frame's middle, the name typed into the
// import chooser once it has the focus and Enter. XTEST keys are not lost,
// but a busy program takes them late: the name is typed again only when the
// chooser answered with a warning (a mistyped name: "file not found"), never
// because it is slow to close; typed again into a program that has already
// closed the chooser and started the import, the keys would reach the editor
// as edit keys. Every wait is for a window's state, up to limit. True only
// when the chooser closed; false when none came, it never took the focus
// (given after a while, as a person's click gives it), or it stayed open;
// why (when given) says where it stopped.
inline bool ImportByChooser(XInput& input, xcb_window_t frame, const std::string& name, std::chrono::seconds limit,
                            std::string* why = nullptr)
{
    const auto fail = [&](const char* where) {
        if (why)
            *why = where;
        return false;
    };
    xcb_connection_t* c = input.Connection();
    input.MoveTo(WindowRect(c, frame).center());
    // Again while no chooser shows: a key pressed as a modal window closes
    // under a window manager can reach no window (a person presses again,
    // after a click that gives the window the focus).
    xcb_window_t chooser = 0;
    const auto chooserUntil = Clock::now() + limit;
    for (int attempt = 0; !chooser && Clock::now() < chooserUntil; ++attempt) {
        if (attempt > 0 && !HasFocusIn(c, frame))
            GiveFocus(c, frame);
        if (!input.Key('i', {kControl}))
            return fail("Ctrl+I could not be sent");
        chooser = WaitForWindow(c, input.Root(), "Import Media", std::chrono::seconds(15));
    }
    if (!chooser)
        return fail("no chooser came after Ctrl+I");
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!WaitForFocusOrGive(c, chooser, limit))
            return fail("the chooser never had the focus");
        // Again: the whole field replaced by the name.
        if ((attempt > 0 && !input.Key('a', {kControl})) || !Type(input, name) || !input.Key(kReturn))
            return fail("the name could not be typed");
        // The chooser closes (the import starts), or a warning comes over it.
        xcb_window_t warning = 0;
        const auto until = Clock::now() + limit;
        while (IsViewable(c, chooser) && !(warning = OtherWindowTitled(c, input.Root(), "Import Media", chooser)) &&
               Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!IsViewable(c, chooser))
            return true;
        if (!warning || !WaitForFocusOrGive(c, warning, limit))
            return fail(warning ? "the chooser's warning never had the focus" : "the chooser stayed open after Return");
        input.Key(kReturn);
        WaitUntilHidden(c, warning, limit);
    }
    return fail("the chooser stayed open after three tries");
}

} // namespace smoke
