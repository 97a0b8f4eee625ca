// Windows: creation and destruction sequences, handles, geometry messages,
// painting and invalidation, layered surfaces.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include <QCoreApplication>
#include <QPainter>

#include "TempDir.h"
#include "UiTestSupport.h"
#include "ui/Window.h"
#include "ui/WindowItems.h"
#include "ui/testkit/SpyParent.h"

namespace uitest {
namespace {

using WindowTest = UiTest;

// Checks windows by what a Probe has logged and painting by what a Painter counts and leaves in
// the window's surface. Creating, moving and destroying send their messages within the call, so
// those are checked straight after it, while posted messages and queued paints first need a drain
// or an update. The two dump tests at the end point an environment variable at a file in a
// temporary directory, change windows, drain the queue and read the file back.
TEST_F(WindowTest, CreationSendsItsMessagesInOrderBeforeReturning)
{
    testkit::SpyParent parent;
    Probe child;
    ASSERT_TRUE(child.CreateChild(parent, 10, 20, 100, 50, 42));
    const std::vector<UINT> expected = {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW};
    // An ASSERT, because begin() + 6 below would run past the end of a shorter log. Only the first
    // six messages are fixed; more may follow them.
    ASSERT_GE(child.log.size(), expected.size());
    const std::vector<UINT> sequence = child.Sequence();
    EXPECT_EQ(std::vector<UINT>(sequence.begin(), sequence.begin() + 6), expected);
    EXPECT_EQ(child.Of(WM_SIZE)[0].lParam, MAKELPARAM(100, 50));
    EXPECT_EQ(child.Of(WM_MOVE)[0].lParam, MAKELPARAM(10, 20));
    EXPECT_EQ(GetDlgCtrlID(child), 42);
    EXPECT_EQ(GetDlgItem(parent, 42), child.GetSafeHwnd());
    EXPECT_EQ(Wnd::FromHandle(child), &child);
    EXPECT_EQ(GetParent(child), parent.GetSafeHwnd());
}

TEST_F(WindowTest, RefusedCreationLeavesNoWindow)
{
    Probe refused;
    // Answering WM_CREATE with -1 refuses the window. The half-made window is still taken down in
    // the usual way, so the probe sees WM_DESTROY and WM_NCDESTROY once each and its handle is
    // null again when CreateEx returns.
    refused.handler = [](UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (message != WM_CREATE)
            return false;
        *result = -1;
        return true;
    };
    EXPECT_FALSE(refused.CreateTop(0, 0, 10, 10));
    EXPECT_EQ(refused.GetSafeHwnd(), nullptr);
    EXPECT_EQ(refused.Of(WM_DESTROY).size(), 1u);
    EXPECT_EQ(refused.Of(WM_NCDESTROY).size(), 1u);
    // Unknown classes and parentless children fail with no window.
    EXPECT_EQ(CreateWindowEx(0, u"NoSuchClass", u"", WS_POPUP, 0, 0, 1, 1, nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(CreateWindowEx(0, u"STATIC", u"", WS_CHILD, 0, 0, 1, 1, nullptr, 0, nullptr), nullptr);
}

TEST_F(WindowTest, DestructionGoesParentFirstThenChildrenAndStaleHandlesStayStale)
{
    // The probes live on the heap so that they outlast their windows: GetSafeHwnd is still read
    // after DestroyWindow, and the objects are deleted by hand afterwards.
    auto* top = new Probe();
    auto* child = new Probe();
    ASSERT_TRUE(top->CreateTop(0, 0, 100, 100));
    ASSERT_TRUE(child->CreateChild(*top, 0, 0, 10, 10));
    // Both handlers write to one list, 0 standing for the top window and 1 for its child, so the
    // list shows how their messages interleave.
    std::vector<std::pair<int, UINT>> order;
    top->handler = [&](UINT m, WPARAM, LPARAM, LRESULT*) {
        if (m == WM_DESTROY || m == WM_NCDESTROY)
            order.emplace_back(0, m);
        return false;
    };
    child->handler = [&](UINT m, WPARAM, LPARAM, LRESULT*) {
        if (m == WM_DESTROY || m == WM_NCDESTROY)
            order.emplace_back(1, m);
        return false;
    };
    // Copied while the windows exist, because the probes give null once their windows are
    // destroyed.
    const HWND topHandle = *top, childHandle = *child;
    DestroyWindow(topHandle);
    // WM_DESTROY goes down from the parent and WM_NCDESTROY comes back up, so the child has had
    // its last message before the parent gets its own.
    EXPECT_EQ(order, (std::vector<std::pair<int, UINT>>{
                         {0, WM_DESTROY}, {1, WM_DESTROY}, {1, WM_NCDESTROY}, {0, WM_NCDESTROY}}));
    EXPECT_FALSE(IsWindow(topHandle));
    EXPECT_FALSE(IsWindow(childHandle));
    EXPECT_EQ(top->GetSafeHwnd(), nullptr);
    delete child;
    delete top;
    // A new window reusing the slot has a different handle.
    Probe next;
    ASSERT_TRUE(next.CreateTop(0, 0, 10, 10));
    EXPECT_NE(next.GetSafeHwnd(), topHandle);
    EXPECT_NE(next.GetSafeHwnd(), childHandle);
    EXPECT_FALSE(IsWindow(topHandle));
}

TEST_F(WindowTest, MovingAndSizingSendSizeAndMoveAtOnce)
{
    testkit::SpyParent parent;
    Probe child;
    ASSERT_TRUE(child.CreateChild(parent, 0, 0, 10, 10));
    // Creation has already logged a WM_SIZE and a WM_MOVE, which would spoil the counts of one
    // below.
    child.log.clear();
    MoveWindow(child, 5, 6, 30, 40, TRUE);
    ASSERT_EQ(child.Of(WM_SIZE).size(), 1u);
    EXPECT_EQ(child.Of(WM_SIZE)[0].lParam, MAKELPARAM(30, 40));
    ASSERT_EQ(child.Of(WM_MOVE).size(), 1u);
    EXPECT_EQ(child.Of(WM_MOVE)[0].lParam, MAKELPARAM(5, 6));
    child.log.clear();
    // SWP_NOSIZE makes the two zeros ignored, so the 30 x 40 from before stays and the window ends
    // at 50 + 30 = 80 and 60 + 40 = 100.
    SetWindowPos(child, nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(child.Of(WM_SIZE).empty());
    EXPECT_EQ(child.Of(WM_MOVE).size(), 1u);
    RECT window, client;
    GetWindowRect(child, &window);
    GetClientRect(child, &client);
    EXPECT_EQ(window, (RECT{50, 60, 80, 100}));
    EXPECT_EQ(client, (RECT{0, 0, 30, 40}));
}

TEST_F(WindowTest, BorderStylesShrinkTheClientArea)
{
    testkit::SpyParent parent;
    const HWND bordered =
        CreateWindowEx(WS_EX_CLIENTEDGE, u"STATIC", u"", WS_CHILD | WS_BORDER, 0, 0, 40, 30, parent, 1, nullptr);
    ASSERT_TRUE(bordered);
    RECT client;
    GetClientRect(bordered, &client);
    // WS_BORDER takes one pixel on each side and WS_EX_CLIENTEDGE two, so 40 x 30 loses 6 each
    // way. The client origin moves in by the same 3, as the point below shows.
    EXPECT_EQ(client, (RECT{0, 0, 34, 24}));
    POINT pt{0, 0};
    ClientToScreen(bordered, &pt);
    EXPECT_EQ(pt.x, 3);
    EXPECT_EQ(pt.y, 3);
    DestroyWindow(bordered);
}

// Paints its client area in one colour, counting paints and erases.
class Painter : public Probe {
public:
    // A COLORREF keeps red in its lowest byte, so this is red and reads back from a QImage as
    // 0xFFFF0000.
    COLORREF color = 0x0000FF;
    int paints = 0;
    RECT lastPaint;
    Painter()
    {
        // The handler captures this, so a Painter has to stay where it was built: a copied handler
        // would go on counting in the old object.
        handler = [this](UINT message, WPARAM, LPARAM, LRESULT* result) {
            if (message == WM_ERASEBKGND) {
                *result = 1;
                // Claims the erase without drawing anything, so the colour a test finds came from
                // WM_PAINT. The probe has logged the message by now, so erases can still be
                // counted.
                return true;
            }
            if (message != WM_PAINT)
                return false;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(*this, &ps);
            RECT client;
            ui::GetClientRect(*this, &client);
            // Fills the whole client area and leaves it to the paint DC to limit the drawing to
            // the update region. The tests that compare pixels inside and outside an invalid area
            // rest on this.
            dc->FillSolidRect(client, color);
            lastPaint = ps.rcPaint;
            EndPaint(*this, &ps);
            ++paints;
            return true;
        };
    }
};

TEST_F(WindowTest, InvalidatedAreaIsPaintedByUpdateWindowBeforeItReturns)
{
    Painter window;
    ASSERT_TRUE(window.CreateTop(0, 0, 40, 30));
    UpdateWindow(window);
    EXPECT_EQ(window.paints, 1);
    UpdateWindow(window); // nothing invalid: no paint
    EXPECT_EQ(window.paints, 1);
    window.color = 0x00FF00;
    RECT area{10, 10, 20, 20};
    InvalidateRect(window, &area, TRUE);
    // Still the one erase from the first paint: InvalidateRect only marks the area, and the erase
    // comes with the next update.
    EXPECT_EQ(window.Of(WM_ERASEBKGND).size(), 1u);
    UpdateWindow(window);
    EXPECT_EQ(window.paints, 2);
    EXPECT_EQ(window.lastPaint, area);
    EXPECT_EQ(window.Of(WM_ERASEBKGND).size(), 2u);
    // Only the update region changed colour.
    const QImage* surface = GetWindowSurface(window);
    EXPECT_EQ(surface->pixel(15, 15), 0xFF00FF00u);
    EXPECT_EQ(surface->pixel(5, 5), 0xFFFF0000u);
}

TEST_F(WindowTest, AHiddenWindowIsNotPaintedNowButWholeOnceShown)
{
    // A dialog laid out before it shows: its own and its children's update-now
    // redraws paint nothing; shown, each is painted once, whole.
    Painter top, child;
    // The style is passed without WS_VISIBLE, which CreateTop would add by default, so the window
    // starts hidden. The child made below does carry WS_VISIBLE and is hidden only through its
    // parent.
    ASSERT_TRUE(top.CreateTop(0, 0, 60, 40, 0, WS_POPUP));
    child.color = 0x00FF00;
    ASSERT_TRUE(child.CreateChild(top, 10, 10, 20, 10));
    RedrawWindow(top, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT part{0, 0, 5, 5};
    // A small part is invalidated last so that the later check tells the two apart: the first
    // paint after showing must cover the child's whole 20 x 10, not this 5 x 5.
    InvalidateRect(child, &part, TRUE);
    UpdateWindow(child);
    testkit::DrainPosted();
    EXPECT_EQ(top.paints, 0);
    EXPECT_EQ(child.paints, 0);
    ShowWindow(top, SW_SHOWNA);
    testkit::DrainPosted();
    EXPECT_EQ(top.paints, 1);
    EXPECT_EQ(child.paints, 1);
    EXPECT_EQ(top.lastPaint, (RECT{0, 0, 60, 40}));
    EXPECT_EQ(child.lastPaint, (RECT{0, 0, 20, 10}));
    const QImage picture = testkit::Render(top);
    // The child covers 10, 10 to 30, 20 of the top window, so 5, 5 shows the parent's red and 12,
    // 12 the child's green.
    EXPECT_EQ(picture.pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(picture.pixel(12, 12), 0xFF00FF00u);

    // A hidden child of a shown window: the same.
    Painter late;
    late.color = 0xFFFFFF;
    ASSERT_TRUE(late.CreateChild(top, 40, 0, 20, 20, 2));
    ShowWindow(late, SW_HIDE);
    RedrawWindow(late, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    testkit::DrainPosted();
    EXPECT_EQ(late.paints, 0);
    ShowWindow(late, SW_SHOWNA);
    UpdateWindow(late);
    EXPECT_EQ(late.paints, 1);
    EXPECT_EQ(late.lastPaint, (RECT{0, 0, 20, 20}));
}

TEST_F(WindowTest, AChildWaitingUnderAHiddenParentIsPaintedOnceMovedUnderAShownOne)
{
    Painter hidden, shown, child;
    ASSERT_TRUE(hidden.CreateTop(0, 0, 60, 40, 0, WS_POPUP));
    ASSERT_TRUE(shown.CreateTop(100, 0, 60, 40));
    ASSERT_TRUE(child.CreateChild(hidden, 10, 10, 20, 10));
    testkit::DrainPosted();
    InvalidateRect(child, nullptr, TRUE);
    testkit::DrainPosted();
    // The request has to be kept while the parent is hidden, not dropped: nothing invalidates the
    // child by hand after this, yet it must be painted once SetParent has moved it.
    EXPECT_EQ(child.paints, 0);
    SetParent(child, shown);
    testkit::DrainPosted();
    EXPECT_EQ(child.paints, 1);
    EXPECT_EQ(child.lastPaint, (RECT{0, 0, 20, 10}));
}

TEST_F(WindowTest, AParentIsPaintedBeforeItsChildren)
{
    // The child asks first; its parent's pixels are painted before its own,
    // from our queue and from Qt's loop alike.
    struct Way {
        const char* name;
        std::function<void()> run;
    } const ways[] = {
        {"our queue", [] { testkit::DrainPosted(); }},
        {"Qt's loop", [] { QCoreApplication::processEvents(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Painter top, child, grandchild;
        ASSERT_TRUE(top.CreateTop(0, 0, 60, 40));
        ASSERT_TRUE(child.CreateChild(top, 10, 10, 40, 20));
        ASSERT_TRUE(grandchild.CreateChild(child, 5, 5, 10, 10));
        // Paints still owed from creation are used up here, so the list below holds only the ones
        // asked for afterwards.
        testkit::DrainPosted();
        std::vector<HWND> order;
        for (Painter* window : {&top, &child, &grandchild}) {
            // The capture copies the painter's handler before the assignment replaces it, so the
            // wrapped window still paints and validates itself.
            window->handler = [&order, window, inner = window->handler](UINT m, WPARAM w, LPARAM l, LRESULT* r) {
                if (m == WM_PAINT)
                    order.push_back(*window);
                return inner(m, w, l, r);
            };
        }
        // Asked from the innermost window outwards, the reverse of the expected order, so painting
        // in order of request would fail.
        InvalidateRect(grandchild, nullptr, FALSE);
        InvalidateRect(child, nullptr, FALSE);
        InvalidateRect(top, nullptr, FALSE);
        way.run();
        EXPECT_EQ(order, (std::vector<HWND>{top, child, grandchild}));
    }
}

TEST_F(WindowTest, ResizingKeepsTheSurfaceAtTheTopLeftAndClearsWhatItGains)
{
    // Sized without repainting, a window keeps its pixels at the top-left;
    // what it gains is transparent, also where an earlier, larger size had
    // been painted (the surface's pixels outlive a shrink).
    Painter window;
    ASSERT_TRUE(window.CreateTop(0, 0, 40, 30));
    UpdateWindow(window);
    ASSERT_EQ(GetWindowSurface(window)->pixel(35, 25), 0xFFFF0000u);
    struct Step {
        int cx, cy;
    } const steps[] = {{20, 15}, {40, 30}, {10, 40}, {50, 10}, {40, 30}};
    // What stays painted is the smallest width and height reached so far: 20 x 15 after the first
    // two steps, 10 x 15 after 10 x 40, and 10 x 10 after 50 x 10. The last step only adds empty
    // area.
    for (const Step& step : steps) {
        // SWP_NOREDRAW matters here: a repaint would fill the surface again and hide what the
        // resize itself kept or cleared.
        SetWindowPos(window, nullptr, 0, 0, step.cx, step.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
        const QImage* surface = GetWindowSurface(window);
        ASSERT_EQ(surface->size(), QSize(step.cx, step.cy));
        EXPECT_EQ(surface->pixel(0, 0), 0xFFFF0000u) << step.cx << "x" << step.cy;
    }
    // After the steps only the 10 x 10 the window never lost keeps paint.
    const QImage* surface = GetWindowSurface(window);
    EXPECT_EQ(surface->pixel(9, 9), 0xFFFF0000u);
    EXPECT_EQ(surface->pixel(10, 9), 0x00000000u);
    EXPECT_EQ(surface->pixel(9, 10), 0x00000000u);
    // This pixel was red at the first 40 x 30 and lies inside the last one, so paint left over
    // from before the shrink would show here.
    EXPECT_EQ(surface->pixel(39, 29), 0x00000000u);
}

TEST_F(WindowTest, PaintsComeFromTheQueueWhenNothingElseWaits)
{
    Painter window;
    ASSERT_TRUE(window.CreateTop(0, 0, 40, 30));
    std::vector<UINT> order;
    window.handler = [&, inner = window.handler](UINT m, WPARAM w, LPARAM l, LRESULT* r) {
        if (m == WM_PAINT || m == WM_APP)
            order.push_back(m);
        return inner(m, w, l, r);
    };
    // The new window is already owed a paint when this is posted, and the posted message must
    // still come first.
    PostMessage(window, WM_APP, 0, 0);
    testkit::DrainPosted();
    EXPECT_EQ(order, (std::vector<UINT>{WM_APP, WM_PAINT}));
}

TEST_F(WindowTest, SetRedrawOffHoldsPaintingUntilItIsOnAgain)
{
    Painter window;
    ASSERT_TRUE(window.CreateTop(0, 0, 40, 30));
    UpdateWindow(window);
    SendMessage(window, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(window, nullptr, TRUE);
    // Neither an update on demand nor the drain after it may paint while redraw is off, so the
    // count stays at the one paint from before.
    RedrawWindow(window, nullptr, RDW_UPDATENOW);
    testkit::DrainPosted();
    EXPECT_EQ(window.paints, 1);
    SendMessage(window, WM_SETREDRAW, TRUE, 0);
    // The window is invalidated again, so the test does not depend on whether the area asked for
    // while redraw was off is remembered.
    RedrawWindow(window, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(window.paints, 2);
}

TEST_F(WindowTest, RenderComposesChildrenOverTheParent)
{
    Painter parent, child, hidden;
    ASSERT_TRUE(parent.CreateTop(0, 0, 60, 40));
    child.color = 0x00FF00;
    ASSERT_TRUE(child.CreateChild(parent, 10, 10, 20, 10, 1));
    hidden.color = 0xFFFFFF;
    ASSERT_TRUE(hidden.CreateChild(parent, 40, 0, 20, 20, 2));
    ShowWindow(hidden, SW_HIDE);
    // A child of the child is clipped to its parent's client area.
    Painter grandchild;
    grandchild.color = 0xFF0000;
    // In the top window's coordinates the grandchild starts at 10 + 15 = 25 and 10 + 5 = 15 and
    // would reach 45, 35. The child ends at 30, 20, so only 25 to 30 by 15 to 20 may show: 27, 17
    // is blue, while 32, 17 falls back to the parent's red.
    ASSERT_TRUE(grandchild.CreateChild(child, 15, 5, 20, 20, 3));
    // No update or drain comes before this, so Render has to get the outstanding paints done
    // itself.
    const QImage picture = testkit::Render(parent);
    ASSERT_EQ(picture.size(), QSize(60, 40));
    EXPECT_EQ(picture.pixel(5, 5), 0xFFFF0000u);   // parent (COLORREF red)
    EXPECT_EQ(picture.pixel(12, 12), 0xFF00FF00u); // child
    EXPECT_EQ(picture.pixel(27, 17), 0xFF0000FFu); // grandchild (COLORREF blue)
    EXPECT_EQ(picture.pixel(32, 17), 0xFFFF0000u); // grandchild clipped by child
    EXPECT_EQ(picture.pixel(45, 5), 0xFFFF0000u);  // hidden child not drawn
}

TEST_F(WindowTest, LayeredWindowTakesItsPictureWithAlpha)
{
    Probe popup;
    ASSERT_TRUE(popup.CreateTop(0, 0, 10, 10, WS_EX_LAYERED | WS_EX_NOACTIVATE, WS_POPUP));
    QImage picture(32, 16, QImage::Format_ARGB32_Premultiplied);
    // In a premultiplied format the colour is already scaled by alpha, so 128 with an alpha of 128
    // is full blue at half opacity; a colour value above its alpha would be invalid.
    picture.fill(qRgba(0, 0, 128, 128)); // half-transparent blue, premultiplied
    const POINT at{100, 50};
    const SIZE size{32, 16};
    BLENDFUNCTION_ULW blend;
    // Position and size come with the picture: the 10 x 10 window at 0, 0 becomes 32 x 16 at 100,
    // 50, which ends at 132, 66.
    ASSERT_TRUE(UpdateLayeredWindow(popup, &at, &size, picture, nullptr, &blend, ULW_ALPHA));
    RECT window;
    GetWindowRect(popup, &window);
    EXPECT_EQ(window, (RECT{100, 50, 132, 66}));
    const QImage* surface = GetWindowSurface(popup);
    ASSERT_EQ(surface->size(), QSize(32, 16));
    // Looks at the very last pixel, column 31 of row 15, so a picture cut short or shifted would
    // fail.
    EXPECT_EQ(reinterpret_cast<const QRgb*>(surface->constScanLine(15))[31], qRgba(0, 0, 128, 128));
    // Only layered windows take one.
    Probe plain;
    ASSERT_TRUE(plain.CreateTop(0, 0, 10, 10));
    EXPECT_FALSE(UpdateLayeredWindow(plain, nullptr, nullptr, picture, nullptr, &blend, ULW_ALPHA));
    // The two extended styles given at creation must have reached the Qt widget, as a translucent
    // background and as a window that takes no focus.
    const QWidget* widget = GetWindowWidget(popup);
    EXPECT_TRUE(widget->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(widget->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

TEST_F(WindowTest, TextAndStylesGoThroughTheWindow)
{
    Probe window;
    ASSERT_TRUE(window.CreateEx(0, ProbeClass(), u"Qor Vantel", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    EXPECT_EQ(GetWindowText(window), u"Qor Vantel");
    SetWindowText(window, u"다른 제목");
    EXPECT_EQ(window.GetWindowText(), u"다른 제목");
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_TRUE(window.ModifyStyle(0, WS_CLIPCHILDREN));
    EXPECT_TRUE(window.GetStyle() & WS_CLIPCHILDREN);
    // The window was created without WS_VISIBLE, so showing it must change both the reported
    // visibility and the style bit.
    ShowWindow(window, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(window.GetStyle() & WS_VISIBLE);
}

// The window-tree dump program tests read (QV_WINDOW_TREE) is rewritten after
// every change it shows, text changes included (a button going from Pause to
// Play), and not for a text set again unchanged.
TEST_F(WindowTest, TreeDumpFollowsEveryChangeItShows)
{
    TempDir dir;
    const std::string path = dir.File("tree.txt");
    ASSERT_EQ(setenv("QV_WINDOW_TREE", path.c_str(), 1), 0);
    // A scope guard: the address of dir only serves as a non-null pointer, because a unique_ptr
    // does not run its deleter for null. It unsets the variable even when an ASSERT leaves the
    // test early, so later tests do not inherit it.
    const std::unique_ptr<void, void (*)(void*)> unset(&dir, [](void*) { unsetenv("QV_WINDOW_TREE"); });
    const auto dump = [&] {
        // The dump is read only after the queue has been drained. A file that does not exist gives
        // an empty string, so a search in it answers npos.
        testkit::DrainPosted();
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    Probe top, button;
    ASSERT_TRUE(top.CreateEx(0, ProbeClass(), u"Export", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, 0));
    ASSERT_TRUE(button.CreateEx(0, ProbeClass(), u"Pause", WS_CHILD | WS_VISIBLE, 10, 10, 80, 30, top, 1));
    EXPECT_NE(dump().find("\tPause\n"), std::string::npos);
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* shown;
    };
    // The cases run on the same two windows and build on each other: the hidden button is expected
    // at 20, 10, where the move before put it. In the move's line, 100 and 40 are the right and
    // bottom edges, 20 + 80 and 10 + 30.
    const Case cases[] = {
        {"a child's text", [&] { SetWindowText(button, u"Play"); }, "\tPlay\n"},
        {"a top-level window's text", [&] { SetWindowText(top, u"Clip.mp4"); }, "\tClip.mp4\n"},
        {"a move", [&] { button.MoveWindow(20, 10, 80, 30); }, "\t20\t10\t100\t40\t"},
        {"a hidden child", [&] { ShowWindow(button, SW_HIDE); }, "\t0\t1\t20\t10\t"},
    };
    for (const Case& c : cases) {
        // Removed first, so whatever is found afterwards was written after this change and not
        // left by an earlier case.
        std::filesystem::remove(path);
        c.change();
        EXPECT_NE(dump().find(c.shown), std::string::npos) << c.what;
    }
    std::filesystem::remove(path);
    // The button has read Play since the first case, so this sets the text it already has.
    SetWindowText(button, u"Play");
    testkit::DrainPosted();
    EXPECT_FALSE(std::filesystem::exists(path)) << "an unchanged text writes nothing";
}

// A window that draws items of its own lists them after its line, the view
// and each item in screen coordinates; a new layout rewrites the dump, the
// same one again writes nothing, and without a dump nothing is kept.
TEST_F(WindowTest, TreeDumpListsAWindowsItemsWhereTheyShow)
{
    Probe top, grid;
    ASSERT_TRUE(top.CreateEx(0, ProbeClass(), u"Presets", WS_POPUP | WS_VISIBLE, 100, 50, 400, 300, nullptr, 0));
    ASSERT_TRUE(grid.CreateEx(0, ProbeClass(), u"", WS_CHILD | WS_VISIBLE, 10, 20, 300, 200, top, 2));
    ASSERT_FALSE(WindowItemsWanted());
    SetWindowItems(grid, RECT{0, 0, 280, 200}, {RECT{0, 0, 90, 50}});
    TempDir dir;
    const std::string path = dir.File("tree.txt");
    ASSERT_EQ(setenv("QV_WINDOW_TREE", path.c_str(), 1), 0);
    const std::unique_ptr<void, void (*)(void*)> unset(&dir, [](void*) { unsetenv("QV_WINDOW_TREE"); });
    ASSERT_TRUE(WindowItemsWanted());
    const auto dump = [&] {
        testkit::DrainPosted();
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    char handle[32];
    // The handle in hexadecimal without a prefix, the form in which the dump's lines carry it.
    std::snprintf(handle, sizeof handle, "%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(HWND(grid))));
    const std::string h = handle;
    // Changing a text gets a dump written without setting items again, which shows whether the
    // earlier ones were kept.
    SetWindowText(top, u"Grid");
    EXPECT_EQ(dump().find("view\t"), std::string::npos) << "items set while no dump was wanted are not kept";
    struct Case {
        const char* what;
        RECT view;
        std::vector<RECT> items;
        std::vector<std::string> shown;
    };
    // The grid's origin on screen is 100 + 10, 50 + 20, that is 110, 70, so the 280 x 200 view
    // ends at 390, 270. Items are not clipped to it: the second tile, 180 to 230, is listed at 250
    // to 300. After the scroll the first tile's top of -40 becomes 30, above the view.
    const Case cases[] = {
        {"two tiles, the second scrolled half away", RECT{0, 0, 280, 200}, {RECT{0, 0, 90, 50}, RECT{0, 180, 90, 230}},
         {"view\t" + h + "\t110\t70\t390\t270\n", "item\t" + h + "\t0\t110\t70\t200\t120\n",
          "item\t" + h + "\t1\t110\t250\t200\t300\n"}},
        {"scrolled up by 40", RECT{0, 0, 280, 200}, {RECT{0, -40, 90, 10}, RECT{0, 140, 90, 190}},
         {"item\t" + h + "\t0\t110\t30\t200\t80\n", "item\t" + h + "\t1\t110\t210\t200\t260\n"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path);
        SetWindowItems(grid, c.view, c.items);
        const std::string text = dump();
        for (const std::string& line : c.shown)
            EXPECT_NE(text.find(line), std::string::npos) << c.what << ": " << line << "in\n" << text;
        // A window's own line starts with its handle, while view and item lines have it in their
        // second field, so the leading newline picks the window's line. If that line is absent,
        // npos makes the comparison fail.
        const size_t window = text.find("\n" + h + "\t");
        EXPECT_LT(window, text.find("view\t" + h)) << c.what << ": the items follow their window";
    }
    std::filesystem::remove(path);
    SetWindowItems(grid, cases[1].view, cases[1].items);
    testkit::DrainPosted();
    EXPECT_FALSE(std::filesystem::exists(path)) << "the same items again write nothing";
    // The items are not set again. With the top window at 0, 0 the grid starts at 10, 20, so the
    // first tile of the last layout, -40 to 10, is listed at -20 to 30.
    top.MoveWindow(0, 0, 400, 300);
    EXPECT_NE(dump().find("item\t" + h + "\t0\t10\t-20\t100\t30\n"), std::string::npos)
        << "a moved window's items move with it";
}

} // namespace
} // namespace uitest
