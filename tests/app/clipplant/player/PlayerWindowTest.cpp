// The player pane without an engine: where the strip, the preview and the
// buttons lie at the process's scale, the zoom text, the volume button's
// pictures, the play buttons without a plant, the preview's zoom tool and
// panning, the black preview before a picture, and the section bar's marks.
#include "PlayerTestSupport.h"

#include "ZEPlaySectionCtrl.h"
#include "ui/Input.h"
#include "ui/Window.h"

#include <QWidget>

namespace {

using namespace playertest;

class PlayerWindow : public ::testing::Test {
protected:
    void SetUp() override { m_env = std::make_unique<PlayerEnvironment>(); }
    void TearDown() override
    {
        m_player.reset();
        m_parent.reset();
        m_env.reset();
    }
    CZEPlayerWnd& Make(int width, int height)
    {
        m_parent = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, width + 40, height + 40);
        m_player = MakePlayer(*m_parent, width, height);
        ui::testkit::DrainPosted();
        return *m_player;
    }
    CZEPlayerCtrlPanel& Panel() { return *m_player->GetCtrlPanel(); }
    CZEPreviewPanel& Preview() { return *m_player->GetPreviewPanel(); }
    CZEPreviewWnd& Window() { return *Preview().GetPreviewWnd(); }

    // A zoom-tool click (left or right) at a point of the preview window.
    void ZoomClick(ui::POINT at, bool right)
    {
        const ui::LPARAM where = ui::MAKELPARAM(at.x, at.y);
        Window().SendMessage(right ? ui::WM_RBUTTONDOWN : ui::WM_LBUTTONDOWN, 0, where);
        Window().SendMessage(right ? ui::WM_RBUTTONUP : ui::WM_LBUTTONUP, 0, where);
    }
    // A pan drag by (dx, dy) from the preview window's middle.
    void PanDrag(int dx, int dy)
    {
        const QRect shown = Preview().GetPreviewRect();
        const int x = shown.width() / 2, y = shown.height() / 2;
        Window().SendMessage(ui::WM_LBUTTONDOWN, 0, ui::MAKELPARAM(x, y));
        Window().SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(x + dx, y + dy));
    }

    std::unique_ptr<PlayerEnvironment> m_env;
    std::unique_ptr<ui::testkit::SpyParent> m_parent;
    std::unique_ptr<CZEPlayerWnd> m_player;
};

// The transport row centred, the small buttons at the right, the strip at
// the bottom and the framed preview above it, and the least size.
TEST_F(PlayerWindow, TheStripThePreviewAndTheButtonsLieWhereTheScaleSays)
{
    const struct {
        double scale;
        int width, height;
        int transport[5], snapshot, volume, repeat;
        int strip, margin, rightCut, bottomCut, minHeight;
    } cases[] = {
        {1.0, 800, 600, {298, 344, 390, 436, 482}, 694, 724, 754, 117, 8, 17, 133, 297},
        {1.5, 1200, 900, {447, 516, 585, 654, 723}, 1041, 1086, 1131, 176, 12, 26, 200, 446},
    };
    for (const auto& c : cases) {
        if (c.scale != EnsureProcessScale())
            continue;
        SCOPED_TRACE(c.width);
        CZEPlayerWnd& player = Make(c.width, c.height);
        CZEPlayerCtrlPanel& panel = Panel();
        EXPECT_EQ(ChildRect(panel), (ui::RECT{0, c.height - c.strip, c.width, c.height}));
        EXPECT_EQ(ChildRect(Preview()),
                  (ui::RECT{c.margin, c.margin, c.margin + c.width - c.rightCut, c.margin + c.height - c.bottomCut}));
        const CZEImageButton* transport[5] = {&panel.m_start, &panel.m_back, &panel.m_play, &panel.m_forward,
                                              &panel.m_end};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ChildRect(*transport[i]).left, c.transport[i]) << i;
        EXPECT_EQ(ChildRect(panel.m_snapshot).left, c.snapshot);
        EXPECT_EQ(ChildRect(panel.m_volume).left, c.volume);
        EXPECT_EQ(ChildRect(panel.m_repeat).left, c.repeat);
        int size[2] = {0, 0};
        ASSERT_EQ(player.GetMinSize(size), 1);
        EXPECT_EQ(size[1], c.minHeight);
        EXPECT_EQ(size[0], std::max(ZE_ScaleInt(320), panel.GetZoomTextWidth() + ZE_ScaleInt(18) * 2 +
                                                            ZE_ScaleInt(12) * 2 + ZE_ScaleInt(26) + ZE_ScaleInt(100) +
                                                            ZE_ScaleInt(55) + ZE_ScaleInt(18) * 3 +
                                                            ZE_ScaleInt(20) * 5 + ZE_ScaleInt(26) * 4));
        if (c.scale == 1.0)
            EXPECT_EQ(size[0], std::max(320, panel.GetZoomTextWidth() + 499));
        // The frame: one pixel of 0x2D2D2D around the preview, the strip's face below.
        const QImage picture = ui::testkit::Render(player.GetSafeHwnd());
        const ui::RECT preview = ChildRect(Preview());
        EXPECT_EQ(picture.pixel(preview.left - 1, preview.top + 20) & 0xFFFFFF, 0x2D2D2Du);
        EXPECT_EQ(picture.pixel(preview.left - 2, preview.top + 20) & 0xFFFFFF, 0x1C1C1Cu);
        EXPECT_EQ(picture.pixel(2, c.height - 3) & 0xFFFFFF, 0x1C1C1Cu);
        m_player.reset();
    }
}

TEST(PlayerZoomText, TwoDecimalsOnlyWhereTheTenthsDoNotSay)
{
    const struct {
        int percent;
        const char16_t* text;
    } cases[] = {{25, u"0.25x"}, {50, u"0.5x"}, {75, u"0.75x"}, {100, u"1.0x"}, {125, u"1.25x"},
                 {150, u"1.5x"}, {200, u"2.0x"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZE_ZoomText(c.percent), std::u16string(c.text)) << c.percent;
}

// The stored volume word: muted at or above 0x10000 whatever its level, the
// level in its low 16 bits; missing reads 100.
TEST_F(PlayerWindow, TheVolumeButtonShowsTheStoredLevelAndMute)
{
    const struct {
        bool present;
        int32_t stored;
        int image;
    } cases[] = {{false, 0, 636}, {true, 0x10032, 3025}, {true, 0, 634}, {true, 0x10000, 3025}, {true, 50, 636}};
    Make(800, 600);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        m_env->store.values.clear();
        if (c.present)
            m_env->store.values[{4, 9}] = c.stored;
        Panel().UpdateVolumeButton();
        EXPECT_EQ(Panel().m_nVolumeImage, c.image);
    }
}

// Without a plant nothing plays: transport and repeat are off.
TEST_F(PlayerWindow, WithoutAPlantTheTransportAndRepeatAreOff)
{
    Make(800, 600);
    for (int state : {0, 1, 2}) {
        Panel().UpdatePlayButtons(state);
        for (const CZEImageButton* b : {&Panel().m_start, &Panel().m_back, &Panel().m_play, &Panel().m_forward,
                                        &Panel().m_end, &Panel().m_repeat})
            EXPECT_FALSE(ui::IsWindowEnabled(b->GetSafeHwnd())) << state;
        EXPECT_FALSE(ui::IsWindowEnabled(Panel().m_snapshot.GetSafeHwnd()));
    }
}

// Left clicks with the zoom tool go up by 25 to 200 and stop, right clicks
// down to 25 and stop; at 100 and below the picture is centred wherever the
// click was, and a click at the exact middle keeps the anchor at 0.5.
TEST_F(PlayerWindow, TheZoomToolStepsBetween25And200)
{
    Make(800, 600);
    Panel().SetZoomTool(true);
    ASSERT_TRUE(Window().IsZoomTool());
    const int up[] = {125, 150, 175, 200, 200};
    for (int expected : up) {
        ZoomClick(ui::POINT{10, 10}, false);
        EXPECT_EQ(Preview().GetZoom(), expected);
    }
    EXPECT_EQ(Panel().m_zoomText.GetWindowText(), u"2.0x");
    const int down[] = {175, 150, 125, 100, 75, 50, 25, 25};
    for (int expected : down) {
        ZoomClick(ui::POINT{5, 7}, true);
        EXPECT_EQ(Preview().GetZoom(), expected);
        const QRect shown = Preview().GetPreviewRect(), fit = Preview().GetFitRect();
        if (expected <= 100) {
            EXPECT_EQ(Preview().GetAnchorX(), 0.5f);
            EXPECT_EQ(shown.center().x() / 2, fit.center().x() / 2) << "centred at " << expected;
        }
    }
    // Back to 100, then a click at the exact middle of the picture.
    for (int i = 0; i < 3; ++i)
        ZoomClick(ui::POINT{1, 1}, false);
    ASSERT_EQ(Preview().GetZoom(), 100);
    const QRect shown = Preview().GetPreviewRect();
    ZoomClick(ui::POINT{shown.width() / 2, shown.height() / 2}, false);
    EXPECT_EQ(Preview().GetZoom(), 125);
    EXPECT_EQ(Preview().GetAnchorX(), 0.5f);
    EXPECT_EQ(Preview().GetAnchorY(), 0.5f);
    // A click off the middle anchors there.
    ZoomClick(ui::POINT{0, 0}, false);
    EXPECT_EQ(Preview().GetZoom(), 150);
    EXPECT_NE(Preview().GetAnchorX(), 0.5f);
    Panel().SetZoomTool(false);
    EXPECT_FALSE(Window().IsZoomTool());
}

// With the zoom tool the preview shows its own cursors: the lens at rest, the
// plus while the left button is held, the minus while the right one is;
// without the tool the class's arrow.
TEST_F(PlayerWindow, TheZoomToolShowsItsThreeCursors)
{
    Make(800, 600);
    QWidget* widget = ui::GetWindowWidget(Window().GetSafeHwnd());
    ASSERT_NE(widget, nullptr);
    const auto image = [](const QCursor& c) { return c.pixmap().toImage(); };
    const QImage idle = image(Window().GetZoomCursor(CZEPreviewWnd::kZoomIdle)),
                 in = image(Window().GetZoomCursor(CZEPreviewWnd::kZoomIn)),
                 out = image(Window().GetZoomCursor(CZEPreviewWnd::kZoomOut));
    ASSERT_FALSE(idle.isNull() || in.isNull() || out.isNull()) << "the cursor pictures 2160-2162";
    EXPECT_EQ(idle.width(), ZE_ScaleInt(32));
    EXPECT_NE(idle, in);
    EXPECT_NE(in, out);
    const auto setCursor = [this] {
        Window().SendMessage(ui::WM_SETCURSOR, ui::WPARAM(Window().GetSafeHwnd()),
                             ui::MAKELPARAM(ui::HTCLIENT, ui::WM_MOUSEMOVE));
    };
    setCursor();
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor) << "no tool";
    Panel().SetZoomTool(true);
    setCursor();
    EXPECT_EQ(image(widget->cursor()), idle);
    const struct {
        ui::UINT down, up;
        QImage held;
    } presses[] = {{ui::WM_LBUTTONDOWN, ui::WM_LBUTTONUP, in}, {ui::WM_RBUTTONDOWN, ui::WM_RBUTTONUP, out}};
    for (const auto& p : presses) {
        Window().SendMessage(p.down, 0, ui::MAKELPARAM(10, 10));
        EXPECT_EQ(image(widget->cursor()), p.held);
        Window().SendMessage(p.up, 0, ui::MAKELPARAM(10, 10));
        setCursor();
        EXPECT_EQ(image(widget->cursor()), idle);
    }
    Panel().SetZoomTool(false);
    setCursor();
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
}

// Panning does nothing at 100 % and stops at the scaled letterbox margins.
TEST_F(PlayerWindow, PanningStopsAtTheScaledMargins)
{
    Make(800, 600);
    const QRect before = Preview().GetPreviewRect();
    PanDrag(40, 30);
    EXPECT_EQ(Preview().GetPreviewRect(), before) << "no pan at 100 %";

    const int middle[2] = {before.width() / 2, before.height() / 2};
    Preview().ZoomBy(50, middle); // 150 %, centred
    ASSERT_EQ(Preview().GetZoom(), 150);
    const float z = 1.5f;
    const QRect fit = Preview().GetFitRect();
    const int my = int(float(fit.y()) * z), mx = int(float(fit.x()) * z);
    int client[2];
    {
        ui::RECT r;
        Preview().GetClientRect(&r);
        client[0] = r.Width();
        client[1] = r.Height();
    }
    PanDrag(0, 5000); // far down: the top edge stops at its margin
    EXPECT_EQ(Preview().GetPreviewRect().y(), my);
    PanDrag(0, -5000); // far up: the bottom edge plus its margin stops at the bottom
    const QRect up = Preview().GetPreviewRect();
    EXPECT_EQ(my + up.height() + up.y(), client[1]);
    PanDrag(-5000, 0);
    const QRect left = Preview().GetPreviewRect();
    EXPECT_EQ(mx + left.width() + left.x(), client[0]);
    PanDrag(5000, 0);
    EXPECT_EQ(Preview().GetPreviewRect().x(), mx);
    // The window follows the picture.
    EXPECT_EQ(ChildRect(Window()).left, Preview().GetPreviewRect().x());
}

// No plant, no picture yet: the preview is black.
TEST_F(PlayerWindow, ThePreviewIsBlackBeforeItsFirstPicture)
{
    Make(800, 600);
    const QImage picture = ui::testkit::Render(Window().GetSafeHwnd());
    ASSERT_FALSE(picture.isNull());
    for (QPoint p : {QPoint(1, 1), QPoint(picture.width() / 2, picture.height() / 2),
                     QPoint(picture.width() - 2, picture.height() - 2)})
        EXPECT_EQ(picture.pixel(p) & 0xFFFFFF, 0u);
}

// A player sized to nothing lays out, zooms and pans without dividing by its
// size; a content size of nothing is refused.
TEST_F(PlayerWindow, NothingSizedLaysOutZoomsAndPansSafely)
{
    Make(800, 600);
    Preview().SetContentSize(0, 90);
    Preview().SetContentSize(160, 0);
    m_player->MoveWindow(0, 0, 0, 0, ui::TRUE);
    ui::testkit::DrainPosted();
    const int none[2] = {0, 0};
    Preview().Layout(none, true);
    EXPECT_EQ(Preview().GetPreviewRect().width(), 0);
    EXPECT_EQ(Preview().GetPreviewRect().height(), 0);
    Panel().SetZoomTool(true);
    ZoomClick(ui::POINT{0, 0}, false);
    EXPECT_EQ(Preview().GetZoom(), 125);
    Panel().SetZoomTool(false);
    PanDrag(10, 10);
    int size[2] = {0, 0};
    EXPECT_EQ(m_player->GetMinSize(size), 1);
    // Back to a real size: the picture fills it again.
    m_player->MoveWindow(0, 0, 800, 600, ui::TRUE);
    ui::testkit::DrainPosted();
    EXPECT_GT(Preview().GetPreviewRect().width(), 0);
}

// A picture presented off the UI thread is painted by the UI thread after
// one message; a picture of another size fills the window, and one presented
// after the window went is dropped.
TEST_F(PlayerWindow, PresentedPicturesArePaintedIntoTheWindow)
{
    Make(800, 600);
    CZEPreviewWnd& window = Window();
    const QSize size = window.GetPixelSize();
    ASSERT_GT(size.width(), 0);
    QImage red(size, QImage::Format_RGBA8888_Premultiplied);
    red.fill(QColor(255, 0, 0));
    std::thread([&] { window.Present(red); }).join();
    ui::testkit::DrainPosted();
    EXPECT_EQ(window.GetPaintedCount(), 1);
    EXPECT_EQ(ui::testkit::Render(window.GetSafeHwnd()).pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
    // A smaller picture (drawn before a resize) is stretched over the window.
    QImage green(size / 2, QImage::Format_RGBA8888_Premultiplied);
    green.fill(QColor(0, 255, 0));
    window.Present(green);
    window.Present(green); // the slot keeps the newest: still one paint
    ui::testkit::DrainPosted();
    EXPECT_EQ(window.GetPaintedCount(), 2);
    const QImage shown = ui::testkit::Render(window.GetSafeHwnd());
    EXPECT_EQ(shown.pixel(size.width() - 2, size.height() - 2) & 0xFFFFFF, 0x00FF00u);
}

// Each shown frame reports its time and position (a refresh while paused
// the same ones): what the panel shows already leaves it unpainted, a new
// time or position paints it.
TEST_F(PlayerWindow, AFrameShownAgainLeavesTheTimeAndThePositionUnpainted)
{
    Make(800, 600);
    Panel().m_section.SetRange(0, 100, -1, true);
    Panel().m_time.SetMaxFrame(100 * 30); // without a plant the time has no range
    struct Step {
        uint8_t seconds;
        int position;
        bool painted;
    };
    const Step steps[] = {{1, 10, true}, {1, 10, false}, {2, 10, true}, {2, 10, false}, {2, 11, true}, {2, 11, false}};
    const ui::HWND top = m_parent->GetSafeHwnd();
    ui::testkit::Present(top);
    for (const Step& step : steps) {
        const SZE_PLAY_TIME time{0, 0, step.seconds, 0};
        m_player->ShowPlayTime(&time);
        m_player->SetPos(step.position);
        EXPECT_EQ(ui::testkit::Present(top) > 0, step.painted) << int(step.seconds) << "s at " << step.position;
    }
    EXPECT_EQ(Panel().m_section.m_nCursor, 11);
}

// The play marks: a mark dragged past the other stops on it with its value;
// a mark follows the pointer exactly; with the marks hidden nothing
// highlights, while the offered handles still drag; the band and lines have
// their colours; SetSectionMark clamps.
TEST_F(PlayerWindow, TheMarksDragClampAndPaint)
{
    Make(800, 600);
    CZEPlaySectionCtrl& bar = Panel().m_section;
    // One frame per pixel: a mark's pixel is exactly where the pointer puts it.
    const int last = bar.m_nHighPixel - bar.m_nLowPixel;
    ASSERT_GT(last, 100);
    bar.SetRange(0, last, -1, true);
    ui::testkit::DrainPosted();
    bar.ShowMarks(true);
    ASSERT_TRUE(bar.MarksShown()) << "the mark pictures load";
    bar.SetMark(ZE_SECTION_MARK_IN, 20);
    bar.SetMark(ZE_SECTION_MARK_OUT, 60);
    const QImage before = ui::testkit::Render(bar.GetSafeHwnd());
    bar.Layout();
    const int in = bar.m_nMarkInPixel, out = bar.m_nMarkOutPixel;
    ASSERT_LT(in, out);
    const int bottom = before.height() - 2;
    EXPECT_EQ(before.pixel((in + out) / 2, bottom) & 0xFFFFFF, 0x353535u) << "the band";
    EXPECT_EQ(before.pixel(in - 1, 2) & 0xFFFFFF, gdi::ArgbFromColorRef(0x689F2E) & 0xFFFFFF);
    EXPECT_EQ(before.pixel(out, 2) & 0xFFFFFF, gdi::ArgbFromColorRef(0x689F2E) & 0xFFFFFF);
    // Hovered, a mark's line lights up; the cursor's line runs below its picture.
    bar.SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(out + 2, bar.m_nBarPictureHeight / 2));
    ASSERT_EQ(bar.m_nHoverKind, ZE_SECTION_MARK_OUT);
    const QImage hovered = ui::testkit::Render(bar.GetSafeHwnd());
    EXPECT_EQ(hovered.pixel(out, 2) & 0xFFFFFF, gdi::ArgbFromColorRef(0x97F237) & 0xFFFFFF);
    EXPECT_EQ(hovered.pixel(in - 1, 2) & 0xFFFFFF, gdi::ArgbFromColorRef(0x689F2E) & 0xFFFFFF);
    ASSERT_TRUE(bar.m_pCursor);
    ASSERT_LT(bar.m_pCursor->height(), bar.m_nBarPictureHeight);
    EXPECT_EQ(hovered.pixel(bar.m_nCursorPixel, bar.m_nBarPictureHeight - 1) & 0xFFFFFF,
              gdi::ArgbFromColorRef(0x5636F2) & 0xFFFFFF);
    bar.SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM((in + out) / 2, bar.m_nBarPictureHeight / 2));

    auto drag = [&](int fromX, int toX) {
        const int y = bar.m_nBarPictureHeight / 2;
        bar.SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(fromX, y));
        bar.SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(toX, y));
        bar.SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(toX, y));
    };
    // The in mark's picture lies left of its pixel: pressed 3 pixels in, it
    // keeps that distance.
    drag(in - 3, in - 3 + 25);
    EXPECT_EQ(bar.m_nMarkInPixel, bar.ValueToPixel(bar.m_nMarkIn));
    EXPECT_EQ(bar.m_nMarkInPixel, in + 25) << "the mark follows the pointer";
    // Far past the out mark: it stops on it with its value.
    drag(bar.m_nMarkInPixel - 3, bar.m_nMarkInPixel + 600);
    EXPECT_EQ(bar.m_nMarkIn, bar.m_nMarkOut);
    EXPECT_EQ(bar.m_nMarkInPixel, bar.m_nMarkOutPixel);
    // And the out mark back past the in mark.
    bar.SetMark(ZE_SECTION_MARK_IN, 10);
    bar.Layout();
    drag(bar.m_nMarkOutPixel + 2, 0);
    EXPECT_EQ(bar.m_nMarkOut, bar.m_nMarkIn);

    // SetSectionMark clamps to the other mark and the range.
    bar.SetMark(ZE_SECTION_MARK_IN, 30);
    bar.SetMark(ZE_SECTION_MARK_OUT, 50);
    m_player->SetSectionMark(true, 70);
    EXPECT_EQ(bar.m_nMarkIn, 50);
    m_player->SetSectionMark(false, last + 500);
    EXPECT_EQ(bar.m_nMarkOut, last);
    m_player->SetSectionMark(true, -5);
    EXPECT_EQ(bar.m_nMarkIn, 0);

    // Hidden marks: hovering a section handle highlights nothing, a press on
    // it still drags it.
    bar.ResetMarks();
    bar.m_nFlags |= ZE_SECTION_HANDLES;
    bar.SetRange(0, last, -1, true);
    bar.Layout();
    const gdi::RECT start = bar.GetPartRect(ZE_SECTION_START);
    const ui::POINT onStart{(start.left + start.right) / 2, (start.top + start.bottom) / 2};
    bar.SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(onStart.x, onStart.y));
    EXPECT_EQ(bar.m_nHoverKind, 0);
    EXPECT_TRUE(bar.HitGrab(onStart));
    EXPECT_EQ(bar.m_nDragKind, ZE_SECTION_START);
}

} // namespace
