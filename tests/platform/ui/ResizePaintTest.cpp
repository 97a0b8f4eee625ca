// What a picture of a window tree composes: the test kit's picture skips
// what opaque children hide while showing the same pixels.
#include <vector>

#include <QPainter>

#include "UiTestSupport.h"
#include "ui/Window.h"
#include "ui/WindowHost.h"

namespace uitest {
namespace {

using ResizePaint = UiTest;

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

} // namespace
} // namespace uitest
