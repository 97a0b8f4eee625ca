// What a resize repaints and what a picture of a window tree composes: the
// class styles CS_HREDRAW/CS_VREDRAW against the strip a window gains, the
// splitter drawing its bars but not under its panes, and the test kit's
// picture skipping what opaque children hide while showing the same pixels.
#include <functional>
#include <set>
#include <vector>

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "UiTestSupport.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/WindowHost.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/Edit.h"
#include "ui/kit/ListBox.h"
#include "ui/kit/ScrollBars.h"
#include "ui/kit/Splitter.h"
#include "ui/testkit/SpyParent.h"

namespace uitest {
namespace {

using ResizePaint = UiTest;

const char16_t* RedrawClass(uint32_t style)
{
    static const bool registered = [] {
        const struct {
            uint32_t style;
            const char16_t* name;
        } classes[] = {{CS_HREDRAW, u"VXTestRedrawH"}, {CS_VREDRAW, u"VXTestRedrawV"},
                       {CS_HREDRAW | CS_VREDRAW, u"VXTestRedrawHV"}};
        for (const auto& entry : classes) {
            WNDCLASSW wc;
            wc.style = entry.style;
            wc.lpfnWndProc = &ui::DefWindowProc;
            wc.lpszClassName = entry.name;
            RegisterClass(&wc);
        }
        return true;
    }();
    (void)registered;
    switch (style) {
    case CS_HREDRAW: return u"VXTestRedrawH";
    case CS_VREDRAW: return u"VXTestRedrawV";
    case CS_HREDRAW | CS_VREDRAW: return u"VXTestRedrawHV";
    default: return ProbeClass(0);
    }
}

QRegion Invalid(HWND hwnd)
{
    const WindowHost* host = WindowHost::Find(hwnd);
    return host ? host->invalid : QRegion();
}

TEST_F(ResizePaint, ClassStylesDecideWhetherAResizeRepaintsAllOrWhatIsGained)
{
    struct Case {
        uint32_t style;
        QSize to;
        QRegion invalid; // from 40 x 30
    } const cases[] = {
        {0, {60, 30}, QRegion(40, 0, 20, 30)},
        {0, {60, 50}, QRegion(40, 0, 20, 50) + QRegion(0, 30, 40, 20)},
        {0, {20, 20}, QRegion()},
        {CS_HREDRAW, {60, 30}, QRegion(0, 0, 60, 30)},
        {CS_HREDRAW, {40, 50}, QRegion(0, 30, 40, 20)},
        {CS_VREDRAW, {60, 30}, QRegion(40, 0, 20, 30)},
        {CS_VREDRAW, {40, 20}, QRegion(0, 0, 40, 20)},
        {CS_HREDRAW | CS_VREDRAW, {20, 30}, QRegion(0, 0, 20, 30)},
    };
    for (const Case& c : cases) {
        Probe window;
        ASSERT_TRUE(window.CreateEx(0, RedrawClass(c.style), u"", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, nullptr, 0));
        UpdateWindow(window);
        ASSERT_TRUE(Invalid(window).isEmpty());
        SetWindowPos(window, nullptr, 0, 0, c.to.width(), c.to.height(), SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(Invalid(window), c.invalid) << "style " << c.style << ", to " << c.to.width() << "x" << c.to.height();
        // Only the size counts: the same size again, or a move, repaints nothing.
        UpdateWindow(window);
        SetWindowPos(window, nullptr, 5, 5, c.to.width(), c.to.height(), SWP_NOZORDER);
        EXPECT_TRUE(Invalid(window).isEmpty());
    }
}

TEST_F(ResizePaint, TheKitsStandInsForSystemControlsRepaintWholeOnAResize)
{
    kit::EnsureEditClass();
    kit::EnsureListBoxClass();
    kit::EnsureComboBoxClass();
    testkit::SpyParent parent{std::set<WPARAM>{}, 200, 200};
    for (const char16_t* name : {u"STATIC", u"BUTTON", u"EDIT", u"LISTBOX", u"COMBOBOX"}) {
        const HWND control = CreateWindowEx(0, name, u"", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20, parent, 1, nullptr);
        ASSERT_TRUE(control);
        UpdateWindow(control);
        SetWindowPos(control, nullptr, 0, 0, 60, 30, SWP_NOMOVE | SWP_NOZORDER);
        RECT client;
        GetClientRect(control, &client);
        EXPECT_EQ(Invalid(control), QRegion(gdi::ToQRect(client)))
            << QString::fromStdU16String(name).toStdString();
        DestroyWindow(control);
    }
}

TEST_F(ResizePaint, ASplitterDrawsItsBarsButNotUnderItsPanes)
{
    testkit::SpyParent parent{std::set<WPARAM>{}, 400, 300};
    kit::SplitterWnd splitter;
    ASSERT_TRUE(splitter.CreateStatic(&parent, 1, 2));
    Probe panes[2];
    for (int column = 0; column < 2; ++column) {
        ASSERT_TRUE(panes[column].CreateChild(splitter, 0, 0, 10, 10, column + 1));
        splitter.SetPane(0, column, panes[column]);
    }
    splitter.SetColumnInfo(0, 150, 0);
    splitter.MoveWindow(0, 0, 400, 300);
    UpdateWindow(splitter);
    splitter.SetColumnInfo(0, 200, 0);
    splitter.RecalcLayout();
    RECT left, right;
    GetWindowRect(panes[0], &left);
    GetWindowRect(panes[1], &right);
    POINT origin{0, 0};
    ClientToScreen(splitter, &origin);
    const QRegion underPanes = QRegion(gdi::ToQRect(left).translated(-origin.x, -origin.y)) +
                               QRegion(gdi::ToQRect(right).translated(-origin.x, -origin.y));
    EXPECT_EQ(Invalid(splitter), QRegion(0, 0, 400, 300) - underPanes);
    const RECT bar = splitter.GetBarRect(kit::kFirstColumnBarHit);
    EXPECT_TRUE(Invalid(splitter).contains(gdi::ToQRect(bar)));
}

// Paints its client area in one colour, leaving `hole` cleared.
class Patch : public Probe {
public:
    COLORREF color = 0x00FF00;
    QRect hole;
    Patch()
    {
        handler = [this](UINT message, WPARAM, LPARAM, LRESULT* result) {
            if (message == WM_ERASEBKGND) {
                *result = 1;
                return true;
            }
            if (message != WM_PAINT)
                return false;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(*this, &ps);
            RECT client;
            ui::GetClientRect(*this, &client);
            dc->FillSolidRect(client, color);
            if (QPainter painter; !hole.isEmpty() && dc->BeginPainter(painter)) {
                painter.setCompositionMode(QPainter::CompositionMode_Clear);
                painter.fillRect(hole, Qt::transparent);
            }
            EndPaint(*this, &ps);
            return true;
        };
    }
};

// Every visible window blended over its parent, clipped to the parent's
// client area: the picture by its definition.
void Blend(QPainter& painter, HWND hwnd, QPoint at)
{
    painter.drawImage(at, *GetWindowSurface(hwnd));
    RECT window, client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    const QPoint clientAt = at + QPoint(origin.x - window.left, origin.y - window.top);
    painter.save();
    painter.setClipRect(QRect(clientAt, QSize(client.Width(), client.Height())), Qt::IntersectClip);
    std::vector<HWND> children;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.insert(children.begin(), child);
    for (HWND child : children) {
        if (!(GetWindowLong(child, GWL_STYLE) & WS_VISIBLE))
            continue;
        RECT rect;
        GetWindowRect(child, &rect);
        Blend(painter, child, clientAt + QPoint(rect.left - origin.x, rect.top - origin.y));
    }
    painter.restore();
}

QImage Reference(HWND hwnd)
{
    QImage picture(GetWindowSurface(hwnd)->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    Blend(painter, hwnd, QPoint());
    return picture;
}

TEST_F(ResizePaint, ThePictureIsTheBlendOfEveryWindowAlsoWhereOpaqueChildrenHideTheirParent)
{
    Patch parent, opaque, seeThrough, above, grandchild;
    parent.color = 0x0000FF;
    ASSERT_TRUE(parent.CreateTop(0, 0, 80, 60));
    ASSERT_TRUE(opaque.CreateChild(parent, 5, 5, 30, 20, 1));
    seeThrough.color = 0xFF0000;
    seeThrough.hole = QRect(2, 2, 6, 6);
    ASSERT_TRUE(seeThrough.CreateChild(parent, 40, 10, 30, 30, 2));
    // Over part of the see-through one; its child reaches past its edge.
    above.color = 0xFFFF00;
    ASSERT_TRUE(above.CreateChild(parent, 50, 30, 25, 25, 3));
    grandchild.color = 0x00FFFF;
    ASSERT_TRUE(grandchild.CreateChild(above, 15, 15, 20, 20, 4));
    QImage picture = testkit::Render(parent);
    EXPECT_EQ(picture, Reference(parent));
    EXPECT_EQ(picture.pixel(44, 14), 0xFFFF0000u); // the parent through the hole
    // Drawn opaque, then a hole made later: the parent shows through again.
    opaque.hole = QRect(10, 5, 4, 4);
    seeThrough.hole = QRect();
    InvalidateRect(opaque, nullptr, FALSE);
    InvalidateRect(seeThrough, nullptr, FALSE);
    picture = testkit::Render(parent);
    EXPECT_EQ(picture, Reference(parent));
    opaque.hole = QRect();
    InvalidateRect(opaque, nullptr, FALSE);
    testkit::Render(parent);
    opaque.hole = QRect(1, 1, 3, 3);
    const RECT part{0, 0, 8, 8};
    InvalidateRect(opaque, &part, FALSE);
    picture = testkit::Render(parent);
    EXPECT_EQ(picture, Reference(parent));
    EXPECT_EQ(picture.pixel(7, 7), 0xFFFF0000u);
    // Grown, the window's new strip is clear until it is painted.
    SetWindowPos(opaque, nullptr, 0, 0, 34, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
    picture = testkit::Render(parent);
    EXPECT_EQ(picture, Reference(parent));
    EXPECT_EQ(picture.pixel(37, 10), 0xFFFF0000u);
}

// A window's paint fills it opaque and then draws `stroke` over the middle:
// the picture may skip what lies under the window only while every pixel is
// still opaque, and may write the fill's colour only where nothing was drawn
// over it.
TEST_F(ResizePaint, AnOpaqueFillDrawnOverLaterShowsWhatIsBelowWhereItLowersAlpha)
{
    QImage clear(10, 10, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    QImage half(10, 10, QImage::Format_ARGB32_Premultiplied);
    half.fill(QColor(0, 0, 255, 128));
    const RECT middle{10, 5, 20, 15};
    struct Case {
        const char* name;
        std::function<void(HWND, HDC)> stroke;
        bool parentShows; // at the middle
    } const cases[] = {
        {"source-mode picture", [&](HWND, HDC dc) { dc->DrawImage(middle, clear, QPainter::CompositionMode_Source); },
         true},
        {"blit from memory", [&](HWND, HDC dc) {
             HDC memory = gdi::Dc::CreateCompatibleDC(dc);
             gdi::HBITMAP bitmap = gdi::CreateCompatibleBitmap(dc, 10, 10);
             gdi::HGDIOBJ old = memory->SelectObject(bitmap);
             dc->BitBlt(10, 5, 10, 10, memory, 0, 0, gdi::SRCCOPY);
             memory->SelectObject(old);
             gdi::DeleteObject(bitmap);
             gdi::Dc::DeleteDC(memory);
         }, true},
        {"another context", [&](HWND hwnd, HDC) {
             HDC other = GetDC(hwnd);
             other->DrawImage(middle, clear, QPainter::CompositionMode_Source);
             ReleaseDC(hwnd, other);
         }, true},
        {"painter with no GDI call", [&](HWND, HDC dc) {
             QPainter painter;
             ASSERT_TRUE(dc->BeginPainter(painter));
             painter.setCompositionMode(QPainter::CompositionMode_Clear);
             painter.fillRect(gdi::ToQRect(middle), Qt::transparent);
         }, true},
        {"source-over picture", [&](HWND, HDC dc) { dc->DrawImage(middle, half); }, false},
        {"text", [&](HWND, HDC dc) {
             RECT box = middle;
             dc->DrawText(u"Ag", &box, gdi::DT_SINGLELINE);
         }, false},
        {"opaque fill again", [&](HWND, HDC dc) { dc->FillSolidRect(middle, 0xFFFF00); }, false},
    };
    for (const Case& c : cases) {
        Patch parent;
        parent.color = 0x0000FF;
        ASSERT_TRUE(parent.CreateTop(0, 0, 60, 40));
        Probe child;
        child.handler = [&](UINT message, WPARAM, LPARAM, LRESULT* result) {
            if (message == WM_ERASEBKGND) {
                *result = 1;
                return true;
            }
            if (message != WM_PAINT)
                return false;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(child, &ps);
            dc->FillSolidRect(RECT{0, 0, 30, 20}, 0x00FF00);
            c.stroke(child, dc);
            EndPaint(child, &ps);
            return true;
        };
        ASSERT_TRUE(child.CreateChild(parent, 5, 5, 30, 20, 1));
        const QImage picture = testkit::Render(parent);
        EXPECT_EQ(picture, Reference(parent)) << c.name;
        EXPECT_EQ(qRed(picture.pixel(5 + 15, 5 + 10)) == 0xFF, c.parentShows) << c.name;
        EXPECT_EQ(picture.pixel(5 + 2, 5 + 2), 0xFF00FF00u) << c.name;
        // Every stroke shows over the fill.
        bool stroked = false;
        for (int y = middle.top; y < middle.bottom; ++y)
            for (int x = middle.left; x < middle.right; ++x)
                stroked = stroked || picture.pixel(5 + x, 5 + y) != 0xFF00FF00u;
        EXPECT_TRUE(stroked) << c.name;
    }
}

// The picture writes what a window filled with one colour straight from the
// colour: whatever draws over the fill afterwards must show instead.
TEST_F(ResizePaint, WhatIsDrawnOverAFillAfterItsPaintShowsInThePicture)
{
    QImage half(30, 20, QImage::Format_ARGB32_Premultiplied);
    half.fill(QColor(0, 0, 128, 128));
    struct Case {
        const char* name;
        std::function<void(Patch&)> drawOver;
        QPoint drawn; // a pixel of the window drawn over
    } const cases[] = {
        {"a later paint of part", [&](Patch& window) {
             window.hole = QRect(3, 3, 5, 5);
             const RECT part{0, 0, 10, 10};
             InvalidateRect(window, &part, FALSE);
         }, {4, 4}},
        {"a context outside the paint", [&](Patch& window) {
             HDC dc = GetDC(window);
             dc->DrawImage(RECT{0, 0, 30, 20}, half);
             ReleaseDC(window, dc);
         }, {4, 4}},
        {"a scroll", [&](Patch& window) {
             HDC dc = GetDC(window);
             dc->DrawImage(RECT{0, 0, 30, 4}, half);
             ReleaseDC(window, dc);
             ScrollWindowEx(window, 0, 6, nullptr, nullptr, nullptr, 0);
         }, {4, 8}},
    };
    for (const Case& c : cases) {
        Patch parent;
        parent.color = 0x0000FF;
        ASSERT_TRUE(parent.CreateTop(0, 0, 60, 40));
        Patch window;
        ASSERT_TRUE(window.CreateChild(parent, 5, 5, 30, 20, 1));
        testkit::Render(parent);
        c.drawOver(window);
        const QImage picture = testkit::Render(parent);
        EXPECT_EQ(picture, Reference(parent)) << c.name;
        EXPECT_NE(picture.pixel(c.drawn + QPoint(5, 5)), 0xFF00FF00u) << c.name;
    }
}

// A window's fills are written into its surface only when something reads
// or draws over them: every reader sees them.
TEST_F(ResizePaint, FillsShowToEveryReaderOfTheWindow)
{
    struct Case {
        const char* name;
        std::function<QRgb(Patch&)> read; // the pixel at (4, 4) of the window, as read
    } const cases[] = {
        {"surface", [](Patch& window) { return GetWindowSurface(window)->pixel(4, 4); }},
        {"screen", [](Patch& window) { return WindowHost::Find(window)->grab().toImage().pixel(4, 4); }},
        {"context pixel", [](Patch& window) {
             HDC dc = GetDC(window);
             const COLORREF color = dc->GetPixel(4, 4);
             ReleaseDC(window, dc);
             return qRgb(gdi::GetRValue(color), gdi::GetGValue(color), gdi::GetBValue(color));
         }},
        {"blit", [](Patch& window) {
             HDC dc = GetDC(window);
             HDC memory = gdi::Dc::CreateCompatibleDC(dc);
             gdi::HBITMAP bitmap = gdi::CreateCompatibleBitmap(dc, 10, 10);
             gdi::HGDIOBJ old = memory->SelectObject(bitmap);
             memory->BitBlt(0, 0, 10, 10, dc, 0, 0, gdi::SRCCOPY);
             const QRgb pixel = bitmap->Picture().pixel(4, 4);
             memory->SelectObject(old);
             gdi::DeleteObject(bitmap);
             gdi::Dc::DeleteDC(memory);
             ReleaseDC(window, dc);
             return pixel;
         }},
        {"scrolled", [](Patch& window) {
             ScrollWindowEx(window, 0, 10, nullptr, nullptr, nullptr, 0);
             return GetWindowSurface(window)->pixel(4, 14);
         }},
        {"blended picture", [](Patch& window) {
             window.hole = QRect(20, 10, 5, 5); // not opaque: blended over the parent
             InvalidateRect(window, nullptr, FALSE);
             return testkit::Render(GetParent(window)).pixel(5 + 4, 5 + 4);
         }},
    };
    for (const Case& c : cases) {
        Patch parent;
        parent.color = 0x0000FF;
        ASSERT_TRUE(parent.CreateTop(0, 0, 60, 40));
        Patch window;
        ASSERT_TRUE(window.CreateChild(parent, 5, 5, 30, 20, 1));
        UpdateWindow(window);
        EXPECT_EQ(c.read(window), 0xFF00FF00u) << c.name;
    }
}

// Qt's paint of a window shows its pending fills without writing them into
// the surface: the same picture as once they are written, and they stay
// pending for whoever reads or draws over them next.
TEST_F(ResizePaint, QtsPaintShowsPendingFillsWithoutWritingThem)
{
    Probe window;
    window.handler = [&](UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (message == WM_ERASEBKGND) {
            *result = 1;
            return true;
        }
        if (message != WM_PAINT)
            return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        dc->FillSolidRect(RECT{0, 0, 30, 40}, 0x00FF00); // opaque
        dc->FillPixel(RECT{30, 0, 60, 20}, 0x80004000u); // half green, premultiplied
        dc->FillPixel(RECT{30, 20, 60, 40}, 0);          // clear
        dc->FillSolidRect(RECT{5, 5, 15, 15}, 0x0000FF);
        EndPaint(window, &ps);
        return true;
    };
    ASSERT_TRUE(window.CreateEx(0, ProbeClass(0), u"", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40, nullptr, 0));
    UpdateWindow(window);
    WindowHost* host = WindowHost::Find(window);
    ASSERT_NE(host, nullptr);
    const QImage shown = host->grab().toImage();
    QRegion pending;
    for (const gdi::Dc::SolidFill& fill : host->pending)
        pending += fill.area;
    EXPECT_TRUE(pending.contains(QRect(0, 0, 30, 40))) << "the opaque fills are still pending";
    EXPECT_TRUE(pending.contains(QRect(30, 20, 30, 20))) << "the clear fill is still pending";
    host->WritePending(QRegion(0, 0, 60, 40));
    EXPECT_TRUE(host->pending.empty());
    EXPECT_EQ(shown, host->grab().toImage());
    EXPECT_EQ(shown.pixel(10, 10), 0xFFFF0000u);
    EXPECT_EQ(shown.pixel(20, 30), 0xFF00FF00u);
}

// Pixels a surface gains when it grows again still hold the larger picture
// it showed before (green here); they must read as transparent wherever they
// are read or drawn over, until they are painted, whether or not anything
// read the window at its smaller size.
TEST_F(ResizePaint, WhatAGrownSurfaceGainsReadsAsTransparentUntilPainted)
{
    QImage half(60, 40, QImage::Format_ARGB32_Premultiplied);
    half.fill(QColor(0, 0, 128, 128));
    QImage halfOverParent(1, 1, QImage::Format_ARGB32_Premultiplied); // not over the earlier green
    halfOverParent.fill(Qt::red);
    QPainter(&halfOverParent).drawImage(0, 0, half, 0, 0, 1, 1);
    struct Case {
        const char* name;
        std::function<void(HDC)> paint; // what the grown window paints over its client
        QRgb gained;                     // picture pixel in the gained strip
    } const cases[] = {
        {"nothing", [](HDC) {}, 0xFFFF0000u}, // the parent
        {"source-over half blue", [&](HDC dc) { dc->DrawImage(RECT{0, 0, 60, 40}, half); }, halfOverParent.pixel(0, 0)},
        {"opaque fill", [](HDC dc) { dc->FillSolidRect(RECT{0, 0, 60, 40}, 0xFF0000); }, 0xFF0000FFu},
    };
    enum class Reader { Picture, Screen, Surface };
    for (const Case& c : cases) {
        for (const Reader reader : {Reader::Picture, Reader::Screen, Reader::Surface}) {
            for (const bool readSmaller : {true, false}) {
                Patch parent;
                parent.color = 0x0000FF;
                ASSERT_TRUE(parent.CreateTop(0, 0, 80, 60));
                bool grown = false;
                Probe child;
                child.handler = [&](UINT message, WPARAM, LPARAM, LRESULT* result) {
                    if (message == WM_ERASEBKGND) {
                        *result = 1;
                        return true;
                    }
                    if (message != WM_PAINT)
                        return false;
                    PAINTSTRUCT ps;
                    HDC dc = BeginPaint(child, &ps);
                    if (grown)
                        c.paint(dc);
                    else
                        dc->FillSolidRect(RECT{0, 0, 60, 40}, 0x00FF00); // the larger picture
                    EndPaint(child, &ps);
                    return true;
                };
                ASSERT_TRUE(child.CreateChild(parent, 0, 0, 60, 40, 1));
                testkit::Render(parent);
                SetWindowPos(child, nullptr, 0, 0, 30, 20, SWP_NOMOVE | SWP_NOZORDER);
                if (readSmaller)
                    testkit::Render(parent);
                grown = true;
                SetWindowPos(child, nullptr, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER);
                const std::vector<QPoint> strip{QPoint(45, 30), QPoint(45, 5), QPoint(5, 30)};
                switch (reader) {
                case Reader::Screen: { // before the window paints
                    const QImage screen = WindowHost::Find(parent)->grab().toImage();
                    for (const QPoint at : strip)
                        EXPECT_EQ(qGreen(screen.pixel(at)), 0) << c.name << ", on screen, " << readSmaller;
                    break;
                }
                case Reader::Surface: // before the window paints
                    for (const QPoint at : strip)
                        EXPECT_EQ(GetWindowSurface(child)->pixel(at), 0u) << c.name << ", surface, " << readSmaller;
                    break;
                case Reader::Picture: {
                    const QImage picture = testkit::Render(parent);
                    for (const QPoint at : strip) {
                        EXPECT_EQ(picture.pixel(at), c.gained) << c.name << ", " << readSmaller;
                    }
                    // kept: only the gained strip is painted
                    EXPECT_EQ(picture.pixel(5, 5), 0xFF00FF00u) << c.name << ", " << readSmaller;
                    EXPECT_EQ(picture, Reference(parent)) << c.name << ", " << readSmaller;
                    break;
                }
                }
            }
        }
    }
}

// Moves and resizes are bookkeeping until a window is drawn or read: one sized
// many times before it paints shows whole at its last size, and a child moved
// (or moved and shrunk) after painting shows at its new place, with its
// parent where it was.
TEST_F(ResizePaint, AChildShowsAtItsLastPlaceAndSize)
{
    Patch parent;
    parent.color = 0x0000FF;
    ASSERT_TRUE(parent.CreateTop(0, 0, 120, 90));
    Patch child;
    ASSERT_TRUE(child.CreateChild(parent, 5, 5, 10, 10, 1));
    for (int i = 1; i <= 8; ++i)
        SetWindowPos(child, nullptr, 0, 0, 10 + 5 * i, 10 + 3 * i, SWP_NOMOVE | SWP_NOZORDER);
    constexpr QRgb kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u;
    struct Step {
        const char* name;
        QRect place; // in the parent's client area
        std::vector<QPoint> parentShows;
    } const steps[] = {
        {"sized eight times", QRect(5, 5, 50, 34), {QPoint(55, 20), QPoint(20, 39), QPoint(4, 4)}},
        {"moved", QRect(60, 40, 50, 34), {QPoint(10, 10), QPoint(54, 38), QPoint(59, 39)}},
        {"moved and shrunk", QRect(20, 20, 20, 10), {QPoint(70, 45), QPoint(40, 25), QPoint(25, 30)}},
    };
    for (const Step& step : steps) {
        SetWindowPos(child, nullptr, step.place.x(), step.place.y(), step.place.width(), step.place.height(),
                     SWP_NOZORDER);
        const QImage picture = testkit::Render(parent);
        EXPECT_EQ(GetWindowSurface(child)->size(), step.place.size()) << step.name;
        for (const QPoint at : {step.place.topLeft(), step.place.bottomRight(), step.place.center()})
            EXPECT_EQ(picture.pixel(at), kGreen) << step.name << " at " << at.x() << ", " << at.y();
        for (const QPoint at : step.parentShows)
            EXPECT_EQ(picture.pixel(at), kRed) << step.name << " at " << at.x() << ", " << at.y();
        EXPECT_EQ(picture, Reference(parent)) << step.name;
    }
}

// A live resize takes the large windows of a frame the user can resize up to
// the whole screen and back: their surfaces get that room when first made
// large, so growing keeps the pixels where they are. Small windows and
// windows of fixed frames get only what they ask for.
TEST_F(ResizePaint, LargeWindowsOfAResizableFrameHaveRoomUpToTheScreen)
{
    ScreenOverride screen;
    screen.monitors = {{{0, 0, 800, 600}, {0, 0, 800, 560}}};
    Screen::SetOverride(screen);
    struct Case {
        const char* name;
        uint32_t frameStyle;
        QSize child;
        bool room;
    } const cases[] = {
        {"large, resizable frame", WS_POPUP | WS_VISIBLE | WS_THICKFRAME, {300, 200}, true},
        {"large, fixed frame", WS_POPUP | WS_VISIBLE, {300, 200}, false},
        {"small, resizable frame", WS_POPUP | WS_VISIBLE | WS_THICKFRAME, {200, 100}, false},
    };
    for (const Case& c : cases) {
        Patch frame;
        ASSERT_TRUE(frame.CreateEx(0, ProbeClass(0), u"", c.frameStyle, 0, 0, 10, 10, nullptr, 0));
        Patch child;
        ASSERT_TRUE(child.CreateChild(frame, 0, 0, 10, 10, 1));
        SetWindowPos(child, nullptr, 0, 0, c.child.width(), c.child.height(), SWP_NOMOVE | SWP_NOZORDER);
        testkit::Render(frame);
        const WindowHost* host = WindowHost::Find(child);
        const uchar* before = host->surfaceStore.constBits();
        EXPECT_EQ(host->surfaceStore.size(), c.room ? QSize(800, 600) : c.child) << c.name;
        SetWindowPos(child, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(testkit::Render(child).pixel(799, 599), 0xFF00FF00u) << c.name;
        EXPECT_EQ(host->surfaceStore.constBits() == before, c.room) << c.name;
    }
    Screen::ClearOverride();
}

TEST_F(ResizePaint, APictureKeptWhileAnotherIsMadeKeepsItsPixels)
{
    Patch window;
    ASSERT_TRUE(window.CreateTop(0, 0, 40, 30));
    const QImage green = testkit::Render(window);
    window.color = 0x0000FF;
    InvalidateRect(window, nullptr, FALSE);
    const QImage red = testkit::Render(window);
    EXPECT_EQ(green.pixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(red.pixel(5, 5), 0xFFFF0000u);
}

// The screen takes from a window only what changed: a paint of part of a
// child, and a scroll of its pixels with the strip it uncovers painted, come
// to Qt as that area alone, and what the screen then shows is the tree's
// picture.
TEST_F(ResizePaint, TheScreenTakesOnlyWhatChangedAndShowsIt)
{
    Probe top, child;
    QRgb colour = 0xFF2040A0u;
    child.handler = [&](UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (message == WM_ERASEBKGND) {
            *result = 1;
            return true;
        }
        if (message != WM_PAINT)
            return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(child, &ps);
        dc->FillPixel(ps.rcPaint, colour);
        // A mark at the left edge, so a scroll moves something visible.
        dc->FillPixel(RECT{0, 0, 4, 50}, 0xFFFFFFFFu);
        EndPaint(child, &ps);
        return true;
    };
    ASSERT_TRUE(top.CreateTop(0, 0, 200, 100));
    ASSERT_TRUE(child.CreateChild(top, 10, 10, 120, 50));
    testkit::DrainPosted(); // the screen's window is exposed
    testkit::Present(top);

    struct Recorder final : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } recorder;
    WindowHost* host = WindowHost::Find(child);
    ASSERT_NE(host, nullptr);
    host->installEventFilter(&recorder);
    // Where the screen's picture of the child differs from the tree's ("" when
    // nowhere; the top window draws nothing, which the screen shows black).
    const auto screenAgainstPicture = [&]() -> std::string {
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(host->window()->winId()).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        const QImage picture = testkit::Render(top);
        if (shown.size() != picture.size())
            return "size " + std::to_string(shown.width()) + "x" + std::to_string(shown.height());
        for (int y = 10; y < 60; ++y)
            for (int x = 10; x < 130; ++x)
                if (shown.pixel(x, y) != picture.pixel(x, y))
                    return "pixel " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(shown.pixel(x, y)) + " " + std::to_string(picture.pixel(x, y));
        return "";
    };

    colour = 0xFFC03010u;
    const RECT part{30, 5, 70, 25};
    InvalidateRect(child, &part, FALSE);
    EXPECT_GT(testkit::Present(top), 0);
    EXPECT_EQ(recorder.painted, QRegion(30, 5, 40, 20));
    EXPECT_EQ(screenAgainstPicture(), "") << "after a part's paint";

    recorder.painted = QRegion();
    colour = 0xFF10A040u;
    RECT uncovered{};
    ScrollWindowEx(child, -25, 0, nullptr, nullptr, &uncovered, SW_INVALIDATE);
    EXPECT_EQ(uncovered, (RECT{95, 0, 120, 50}));
    testkit::Present(top);
    EXPECT_EQ(recorder.painted, QRegion(0, 0, 120, 50)) << "the scrolled area and the strip it uncovered";
    EXPECT_EQ(screenAgainstPicture(), "") << "after a scroll";
    EXPECT_EQ(testkit::Render(child).pixel(5, 10), 0xFFC03010u) << "the part painted moved left";
    host->removeEventFilter(&recorder);
}

} // namespace
} // namespace uitest
