// Light controls: hit tests and positions through parents, the picture
// static's command (never for a negative id, a hidden control or no
// picture), the picture button's states, painting (hidden statics skipped,
// hidden progress bars painted, no bar at the minimum or for an empty range)
// and the factory's transparent back buffer.
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEConControls.h"
#include "ZEScale.h"
#include "ZEWnd.h"
#include "ZEUIResources.h"
#include "gdi/Dc.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Alpha and colour are both zero, the value ClearCanvas leaves in its pixels, so a pixel that
// still equals it has not been painted.
constexpr QRgb kClear = 0x00000000;

// A QImage made from a size starts with undefined pixels; the fill is what makes the later pixel
// checks repeatable.
QImage ClearCanvas(int w = 100, int h = 40)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Returns a unique_ptr because the controls' picture members take the image over. One flat colour
// lets a single pixel tell which picture was drawn.
std::unique_ptr<QImage> Picture(int w, int h, QColor color)
{
    auto image = std::make_unique<QImage>(w, h, QImage::Format_ARGB32_Premultiplied);
    image->fill(color);
    return image;
}

// The tests make their controls as locals that point at m_host, so the controls are gone before
// the host is destroyed. TearDown also runs while m_host still exists.
class LightControlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void TearDown() override { testkit::DrainPosted(); }
    // Counts what the spy has recorded since its last Clear, so a test that clicks repeatedly has
    // to clear in between.
    int Commands() { return int(m_host.Of(WM_COMMAND).size()); }

    CZEUIResources m_resources;
    testkit::SpyParent m_host;
};

TEST_F(LightControlsTest, HitTestsPositionsAndCommandsInOneTable)
{
    CZEConStatic parent(&m_host);
    // The origin (10, 20) is what moves the children below: {5, 5, 15, 15} becomes {15, 25, 25,
    // 35} in the host.
    parent.m_rect = RECT{10, 20, 110, 80};
    const struct {
        const char* name;
        RECT rect;
        bool child;
        POINT point;
        bool hit;
    } hits[] = {
        {"empty rectangle hits everything", RECT{5, 5, 5, 5}, false, POINT{-400, 900}, true},
        {"inside", RECT{0, 0, 10, 10}, false, POINT{9, 9}, true},
        {"right edge excluded", RECT{0, 0, 10, 10}, false, POINT{10, 5}, false},
        {"child moved by its parent", RECT{5, 5, 15, 15}, true, POINT{16, 26}, true},
        {"child outside", RECT{5, 5, 15, 15}, true, POINT{6, 6}, false},
    };
    // The points are in host coordinates. With the parent set, (16, 26) lies in the moved
    // rectangle, while (6, 6), which lies in the unmoved one, has to miss.
    for (const auto& c : hits) {
        CZEControlBase control(&m_host);
        control.m_rect = c.rect;
        // A null parent means the rectangle is already in host coordinates and is used as it
        // stands.
        control.m_pParent = c.child ? &parent : nullptr;
        EXPECT_EQ(control.HitTest(c.point), c.hit) << c.name;
    }
    CZEControlBase child(&m_host);
    child.m_rect = RECT{5, 5, 15, 15};
    child.m_pParent = &parent;
    EXPECT_EQ(child.GetHostRect(), (RECT{15, 25, 25, 35}));
    // The reverse direction: the child's left edge is at 10 + 5 = 15 in the host, so x = 20
    // becomes 5.
    EXPECT_EQ(child.HostToLocal(POINT{20, 30}).x, 5);

    // Each row after the first changes one condition of the row that sends, so a wrong count
    // points straight at that condition.
    const struct {
        const char* name;
        int id;
        bool picture, visible, host;
        POINT point;
        int commands;
    } clicks[] = {
        {"a hit sends", 7, true, true, true, POINT{5, 5}, 1},
        {"a negative id sends nothing", -1, true, true, true, POINT{5, 5}, 0},
        {"no picture sends nothing", 7, false, true, true, POINT{5, 5}, 0},
        {"hidden sends nothing", 7, true, false, true, POINT{5, 5}, 0},
        {"a miss sends nothing", 7, true, true, true, POINT{50, 5}, 0},
        {"no host sends nothing", 7, true, true, false, POINT{5, 5}, 0},
    };
    for (const auto& c : clicks) {
        m_host.Clear();
        CZEConBImageStatic picture(c.host ? &m_host : nullptr);
        picture.m_rect = RECT{0, 0, 20, 20};
        picture.m_nCommandId = c.id;
        picture.m_nVisible = c.visible;
        if (c.picture)
            picture.m_pPicture = Picture(4, 4, Qt::red);
        picture.OnMouseDown(c.point);
        // The press is recorded in every row, even for a miss or a hidden control; the conditions
        // decide about the command, not about this field.
        EXPECT_EQ(picture.m_nMouseDown, 1) << c.name;
        EXPECT_EQ(Commands(), c.commands) << c.name;
        // The whole wParam equals the id, so its high word, the notification code, is zero.
        if (c.commands)
            EXPECT_EQ(m_host.Of(WM_COMMAND)[0].wParam, WPARAM(c.id)) << c.name;
    }
}

TEST_F(LightControlsTest, ThePictureButtonPressesUntilTheNextMove)
{
    CZEConBImageButton button(&m_host);
    button.m_rect = RECT{0, 0, 20, 20};
    button.m_pNormal = Picture(20, 20, Qt::gray);
    button.m_pHot = Picture(20, 20, Qt::white);
    button.m_pPushed = Picture(20, 20, Qt::red);
    // Paints on a fresh canvas at each call, so nothing of an earlier state can remain, and ends
    // the painter before reading the pixel. The pictures fill the 20 x 20 rectangle, so its centre
    // shows the chosen one.
    const auto shown = [&] {
        QImage canvas = ClearCanvas(20, 20);
        QPainter painter(&canvas);
        button.Paint(&painter);
        painter.end();
        return canvas.pixel(10, 10);
    };
    EXPECT_TRUE(button.OnMouseMove(POINT{5, 5}));
    EXPECT_EQ(shown(), QColor(Qt::white).rgba());
    EXPECT_TRUE(button.OnMouseDown(POINT{5, 5}));
    EXPECT_EQ(shown(), QColor(Qt::red).rgba());
    // This point is still inside the button. The move alone ends the pressed state and brings the
    // hot picture back; no button release is sent.
    button.OnMouseMove(POINT{6, 5});
    EXPECT_EQ(button.m_nPressed, 0);
    EXPECT_EQ(shown(), QColor(Qt::white).rgba());
    // The return value reports whether the pointer is on the button, so leaving gives false and
    // the normal picture returns.
    EXPECT_FALSE(button.OnMouseMove(POINT{40, 5}));
    EXPECT_EQ(shown(), QColor(Qt::gray).rgba());
    EXPECT_EQ(Commands(), 0); // the host decides what a click does
}

TEST_F(LightControlsTest, PaintingFollowsVisibilityBordersAndTheProgressRange)
{
    const struct {
        const char* name;
        int minimum, maximum, position;
        bool visible;
        bool barAtLeft, barAtRight;
    } bars[] = {
        {"half", 0, 100, 50, true, true, false},     {"hidden is still painted", 0, 100, 50, false, true, false},
        {"at the minimum no bar", 0, 100, 0, true, false, false},
        {"at the maximum all but the edge", 0, 100, 100, true, true, true},
        {"an empty range no bar", 40, 40, 40, true, false, false},
    };
    // Columns 2 and 98 tell how far the bar reaches in a 100 wide control: position 50 covers the
    // first and not the second, position 100 covers both. Columns 0 and 99 stay background in each
    // row. For 40 to 40 there is no span to scale the position by, and no bar is expected.
    for (const auto& c : bars) {
        CZEConProgress progress(&m_host);
        progress.m_rect = RECT{0, 0, 100, 10};
        progress.m_nMin = c.minimum;
        progress.m_nMax = c.maximum;
        progress.m_nPos = c.position;
        progress.m_nVisible = c.visible;
        QImage canvas = ClearCanvas();
        QPainter painter(&canvas);
        progress.Paint(&painter);
        painter.end();
        EXPECT_EQ(canvas.pixel(0, 5), 0xFF353535u) << c.name;                    // background edge
        EXPECT_EQ(canvas.pixel(2, 5) == 0xFFF23656u, c.barAtLeft) << c.name;     // the accent bar
        EXPECT_EQ(canvas.pixel(98, 5) == 0xFFF23656u, c.barAtRight) << c.name;
        EXPECT_EQ(canvas.pixel(99, 5), 0xFF353535u) << c.name;
    }
    // The two statics share a canvas but not an area: this one has columns 0 to 49, the framed one
    // 50 to 99. Pixel (10, 10) can therefore stay clear only if the hidden static paints nothing.
    CZEConStatic hidden(&m_host);
    hidden.m_rect = RECT{0, 0, 50, 20};
    hidden.m_nVisible = 0;
    CZEConStatic framed(&m_host);
    framed.m_rect = RECT{50, 0, 100, 20};
    framed.m_nBorderWidth = 2;
    framed.m_clrBorder = 0x2D2D2D;
    framed.m_strText = u"Label";
    QImage canvas = ClearCanvas();
    QPainter painter(&canvas);
    hidden.Paint(&painter);
    framed.Paint(&painter);
    painter.end();
    EXPECT_EQ(canvas.pixel(10, 10), kClear);
    // Column 51 is the second column of the 2 wide border, so this also checks the width.
    EXPECT_EQ(canvas.pixel(51, 10), 0xFF2D2D2Du);
    // Just inside the border, which takes columns 98 and 99 and rows 18 and 19, and away from the
    // label's text.
    EXPECT_EQ(canvas.pixel(96, 16), 0xFF222222u);
    // The picture static centres a small picture and keeps a large one at the corner.
    CZEConBImageStatic picture(&m_host);
    // Centring puts the 10 x 10 picture at (40 - 10) / 2 = 15, so (15, 15) is its first pixel and
    // (14, 14) is still background.
    picture.m_rect = RECT{0, 0, 40, 40};
    picture.m_nCentred = 1;
    picture.m_pPicture = Picture(10, 10, Qt::green);
    QImage box = ClearCanvas(40, 40);
    QPainter boxPainter(&box);
    picture.Paint(&boxPainter);
    // The assignment destroys the green picture; its pixels are already on the canvas. Centring a
    // width of 60 in 40 would give a start of -10, the case in which the picture stays at the
    // corner instead.
    picture.m_pPicture = Picture(60, 8, Qt::blue);
    // Rows 30 to 39 do not touch the green square in rows 15 to 24, so both paintings can be
    // checked on one canvas.
    picture.m_rect = RECT{0, 30, 40, 40};
    picture.Paint(&boxPainter);
    boxPainter.end();
    EXPECT_EQ(box.pixel(15, 15), QColor(Qt::green).rgba());
    EXPECT_EQ(box.pixel(14, 14), 0xFF222222u);
    EXPECT_EQ(box.pixel(0, 31), QColor(Qt::blue).rgba());
}

// A host window painting its background, then its light controls.
class FactoryHost : public CZEWnd, public CZEConFactory {
protected:
    // The background has to be filled before PaintTo, which lays the controls over it. BeginPaint
    // and EndPaint bracket the drawing as a pair, and other messages go on to CZEWnd.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return CZEWnd::WindowProc(message, wParam, lParam);
        PAINTSTRUCT ps;
        gdi::Dc* dc = BeginPaint(GetSafeHwnd(), &ps);
        RECT client;
        GetClientRect(&client);
        // A COLORREF keeps red in its low byte, so 0x302010 is read back from the image as
        // 0x102030.
        dc->FillSolidRect(client, 0x302010);
        PaintTo(dc, client);
        EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
};

TEST_F(LightControlsTest, TheFactoryPaintsThroughATransparentBackBuffer)
{
    FactoryHost host;
    const RECT rect{0, 0, 200, 50};
    ASSERT_TRUE(ZE_CreateZEWnd(&host, WS_CHILD | WS_VISIBLE, &rect, &m_host, 3));
    // AddControl takes ownership and returns the pointer for further setup, so the pointer is good
    // only while the host keeps the control.
    auto* label = host.AddControl(std::make_unique<CZEConStatic>(&host));
    label->m_rect = RECT{10, 10, 50, 30};
    auto* bar = host.AddControl(std::make_unique<CZEConProgress>(&host));
    bar->m_rect = RECT{60, 10, 160, 20};
    // The range stays at its defaults. The pixel checked at x = 100 lies 40 into the 100 wide bar.
    bar->m_nPos = 100;
    const QImage shown = testkit::Render(host);
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFF, 0x102030u); // the host shows through
    EXPECT_EQ(shown.pixel(20, 20) & 0xFFFFFF, 0x222222u);
    EXPECT_EQ(shown.pixel(100, 15) & 0xFFFFFF, 0xF23656u);
    EXPECT_EQ(host.Controls().size(), 2u);
}

} // namespace
