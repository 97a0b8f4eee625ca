// The handle frames over the preview, driven by mouse messages: the link's
// frame of each kind and style, the aspect lock's four handles, the centre
// that does not creep, symmetric and corner resizes against bounds, the
// collapse that comes back within a drag, rotated hit tests, moves with and
// without Shift, rotation, point counts, and what reaches the frame info and
// the owner. Runs at the process's scale (the handles scale with it).
#include <gtest/gtest.h>

#include <memory>

#include "ProcessScale.h"
#include "ZEObjFrameWnd.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

constexpr int kOriginX = 100, kOriginY = 80;

class ObjFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void TearDown() override
    {
        if (m_link.m_pFrame && GetCapture() == m_link.m_pFrame->GetSafeHwnd())
            ReleaseCapture();
        m_link.m_pFrame.reset();
        testkit::DrainPosted();
    }

    // A rectangle frame of the style over a 640 x 360 view (extent 640 x
    // 360) with the rectangle (160, 90)-(480, 270); placement 1 makes the
    // view the bounds, a factor the size limit.
    CZERectFrameInfo* MakeRect(uint8_t style, int placement = 0, float factor = 0, bool withInfo = true)
    {
        auto* info = new CZERectFrameInfo;
        m_keepInfo = withInfo;
        {
            info->m_nStyle = style;
            info->m_nPlacement = placement;
            info->m_fFactor = factor;
            info->m_position[0] = 0.25f, info->m_position[1] = 0.25f;
            info->m_size[0] = 0.5f, info->m_size[1] = 0.5f;
        }
        m_data = std::make_unique<CZERectFrameData>(info, nullptr, SIZE{-1, -1});
        m_data->SetViewRect(0, 0, 640, 360);
        Open();
        return withInfo ? info : nullptr;
    }
    CZEPolyFrameInfo* MakePoly(std::vector<SZE_FPOINT> points, int placement = 0)
    {
        auto* info = new CZEPolyFrameInfo;
        m_keepInfo = true;
        info->m_nPlacement = placement;
        info->SetPoints(points.data(), int(points.size()));
        m_data = std::make_unique<CZEPolyFrameData>(info, nullptr, SIZE{-1, -1});
        m_data->SetViewRect(0, 0, 640, 360);
        Open();
        return info;
    }
    void Open()
    {
        m_link.m_pTarget = m_data.get();
        ASSERT_TRUE(m_link.CreateFrame(&m_owner));
        Frame().SetWindowPos(nullptr, kOriginX, kOriginY, 640, 360, SWP_NOZORDER | SWP_NOACTIVATE);
        m_link.SyncFromObject(0);
        m_link.SetHidden(false, ZE_FRAME_HIDE_PARTER);
        // A frame data that lost its info after the frame was made.
        if (!m_keepInfo) {
            delete m_data->m_pInfo;
            m_data->m_pInfo = nullptr;
        }
        m_owner.Clear();
    }
    CZEFrameWnd& Frame() { return *m_link.m_pFrame; }
    std::vector<POINT> Points() { return Frame().m_points; }

    // The hit test the system makes before a press, then the press.
    void Press(int x, int y)
    {
        Frame().SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x + kOriginX, y + kOriginY));
        Frame().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    }
    void Move(int x, int y, WPARAM keys = 0) { Frame().SendMessage(WM_MOUSEMOVE, MK_LBUTTON | keys, MAKELPARAM(x, y)); }
    void Release(int x, int y) { Frame().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    int Notices()
    {
        int n = 0;
        for (const testkit::SpyMessage& m : m_owner.Of(ZE_CTRL_NOTIFY)) {
            EXPECT_FALSE(m.posted);
            EXPECT_EQ(m.wParam, ZE_NOTIFY_FRAME_CHANGED);
            EXPECT_EQ(m.lParam, reinterpret_cast<LPARAM>(static_cast<Wnd*>(&Frame())));
            ++n;
        }
        return n;
    }

    CZEUIResources m_resources;
    testkit::SpyParent m_owner{{}, 300, 200};
    std::unique_ptr<CZEObjFrameData> m_data;
    bool m_keepInfo = true;
    CZEObjFrameLink m_link;
};

bool Equal(const std::vector<POINT>& a, const std::vector<POINT>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

TEST_F(ObjFrameTest, TheLinkMakesTheFrameOfTheKindWithTheStyleOfTheFlags)
{
    const struct {
        int kind;
        uint8_t style;
        uint16_t flags;
    } rows[] = {
        {2, 0x01, ZE_FRM_RESIZE},
        {2, 0x01 | 0x08, ZE_FRM_RESIZE | ZE_FRM_KEEP_ASPECT},
        {2, 0x01 | 0x10, ZE_FRM_RESIZE | ZE_FRM_SYMMETRIC},
        {2, 0x08 | 0x10, 0}, // without resize handles the resize options mean nothing
        {2, 0x02, ZE_FRM_ROTATE},
        {2, 0x04, ZE_FRM_MOVE},
        {2, 0x80, ZE_FRM_NO_OUTLINE},
        {3, 0x01 | 0x02 | 0x04, 0},
        {3, 0x80, ZE_FRM_NO_OUTLINE},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ZE_FrameFlagsOfStyle(r.kind, r.style), r.flags) << r.kind << "/" << int(r.style);

    MakeRect(0x01 | 0x04);
    EXPECT_NE(dynamic_cast<CZERectFrameWnd*>(&Frame()), nullptr);
    EXPECT_EQ(Frame().m_nKind, 2);
    EXPECT_EQ(Frame().m_nFlags, ZE_FRM_RESIZE | ZE_FRM_MOVE);
    EXPECT_TRUE(GetWindowLong(Frame().GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_TRUE(Equal(Points(), {{160, 90}, {480, 270}}));

    CZEObjFrameLink poly;
    auto* info = new CZEPolyFrameInfo;
    const SZE_FPOINT corners[] = {{0.5f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}};
    info->SetPoints(corners, 3);
    CZEPolyFrameData polyData(info, nullptr, SIZE{-1, -1});
    polyData.SetViewRect(0, 0, 640, 360);
    poly.m_pTarget = &polyData;
    ASSERT_TRUE(poly.CreateFrame(&m_owner));
    EXPECT_NE(dynamic_cast<CZEPolyFrameWnd*>(poly.m_pFrame.get()), nullptr);
    EXPECT_EQ(poly.m_pFrame->m_nKind, 0);

    // Another kind, or no target, makes nothing.
    CZEObjFrameLink none;
    EXPECT_FALSE(none.CreateFrame(&m_owner));
    EXPECT_EQ(none.m_pFrame, nullptr);
}

TEST_F(ObjFrameTest, TheAspectLockLeavesFourCornerHandles)
{
    MakeRect(0x01 | 0x08);
    auto& frame = dynamic_cast<CZERectFrameWnd&>(Frame());
    EXPECT_EQ(frame.HandleList(), (std::vector<int>{0, 2, 4, 6}));
    ASSERT_EQ(frame.m_handles.size(), 4u);
    const int a = ZE_ScaleInt(4);
    // Drawn points pull the far corner in by one pixel.
    EXPECT_EQ(frame.m_handles[2].x, 479 - a);
    EXPECT_EQ(frame.m_handles[2].y, 269 - a);
    EXPECT_EQ(frame.m_handles[2].width, 2 * a + 1);
    // The top edge's middle is no handle; the bottom-right corner is id 4.
    Press(320, 90);
    EXPECT_EQ(frame.m_nHitCode, ZE_FRM_HIT_NONE);
    Release(320, 90);
    Press(479, 269);
    EXPECT_EQ(frame.m_nHitCode, 4);
    Release(479, 269);
    // The active index counts positions in the list of four.
    frame.SetActiveHandle(1);
    EXPECT_EQ(frame.m_nActive, 1);
    Frame().SendMessage(WM_NCHITTEST, 0, MAKELPARAM(160 + kOriginX, 90 + kOriginY));
    EXPECT_EQ(frame.m_nHitCode, 0); // the rectangle's hit test is not limited to the active handle

    // Eight handles without the lock, none without resize handles.
    m_link.m_pFrame.reset();
    MakeRect(0x01);
    EXPECT_EQ(Frame().m_handles.size(), 8u);
    m_link.m_pFrame.reset();
    MakeRect(0x04);
    EXPECT_TRUE(Frame().m_handles.empty());
}

TEST_F(ObjFrameTest, ASymmetricFramesCentreDoesNotCreep)
{
    MakeRect(0x01 | 0x10 | 0x04 | 0x02);
    CZEFrameWnd& f = Frame();
    ASSERT_EQ(f.m_ptCentre.x, 319); // (160 + 479) / 2 in single precision, truncated
    ASSERT_EQ(f.m_ptCentre.y, 179);
    const SZE_RECT move = f.m_rcMove, rotate = f.m_rcRotate;
    const struct {
        POINT a, b;
        int cx, cy;
    } steps[] = {
        {{160, 90}, {481, 271}, 319, 179}, // one pixel on each axis: kept
        {{159, 89}, {480, 270}, 319, 179},
        {{161, 90}, {481, 270}, 320, 179}, // one and a half: moves
        {{150, 90}, {480, 270}, 314, 179},
    };
    for (const auto& s : steps) {
        const POINT pts[] = {s.a, s.b};
        f.SetPoints(pts, 2);
        EXPECT_EQ(f.m_ptCentre.x, s.cx) << s.a.x;
        EXPECT_EQ(f.m_ptCentre.y, s.cy) << s.a.x;
    }
    EXPECT_NE(f.m_rcMove.x, move.x);
    const POINT back[] = {{160, 90}, {480, 270}};
    f.SetPoints(back, 2);
    f.SetPoints(std::vector<POINT>{{160, 90}, {481, 271}}.data(), 2);
    EXPECT_EQ(f.m_rcMove.y, move.y);
    EXPECT_EQ(f.m_rcRotate.y, rotate.y);
    // The rotation handle stands 13 + 9 pixels (scaled) above the centre.
    EXPECT_EQ(f.m_ptRotateRef.y, f.m_ptCentre.y - ZE_ScaleInt(13) - (2 * ZE_ScaleInt(4) + 1));
}

TEST_F(ObjFrameTest, ResizesFollowTheHandleTheLockTheCentreAndTheBounds)
{
    const uint8_t R = 0x01, LOCK = 0x08, SYM = 0x10;
    const struct {
        const char* name;
        uint8_t style;
        int placement;
        float factor;
        POINT press;
        std::vector<POINT> moves; // the last one counts
        std::vector<POINT> points;
        uint8_t changed;
    } cases[] = {
        {"right edge", R, 0, 0, {479, 179}, {{543, 179}}, {{160, 90}, {544, 270}}, 0x04},
        {"left edge", R, 0, 0, {160, 179}, {{100, 150}}, {{100, 90}, {480, 270}}, 0x06},
        {"top past the bottom", R, 0, 0, {319, 90}, {{319, 400}}, {{160, 270}, {480, 270}}, 0x06},
        {"top within the bounds", R, 1, 0, {319, 90}, {{319, -50}}, {{160, 0}, {480, 270}}, 0x06},
        {"symmetric top beyond the bounds", R | SYM, 1, 0, {319, 90}, {{319, -100}}, {{160, 0}, {480, 360}}, 0x04},
        {"symmetric top past the centre", R | SYM, 0, 0, {319, 90}, {{319, 300}}, {{160, 179}, {480, 179}}, 0x04},
        {"size limit", R, 0, 0.75f, {479, 179}, {{700, 179}}, {{160, 90}, {640, 270}}, 0x04},
        {"free corner outside the bounds", R, 1, 0, {479, 269}, {{699, 399}}, {{160, 90}, {700, 400}}, 0x04},
        {"locked corner inside the bounds", R | LOCK, 1, 0, {479, 269}, {{699, 399}}, {{160, 90}, {640, 360}}, 0x04},
        {"locked corner unbounded", R | LOCK, 0, 0, {479, 269}, {{699, 399}}, {{160, 90}, {700, 394}}, 0x04},
        {"locked corner collapses", R | LOCK, 0, 0, {479, 269}, {{100, 50}}, {{160, 90}, {160, 90}}, 0x04},
        {"and comes back", R | LOCK, 0, 0, {479, 269}, {{100, 50}, {489, 279}}, {{160, 90}, {490, 276}}, 0x04},
        {"locked top-left corner", R | LOCK, 0, 0, {160, 90}, {{0, 0}}, {{0, 0}, {480, 270}}, 0x06},
        {"symmetric locked corner", R | LOCK | SYM, 0, 0, {479, 269}, {{639, 449}}, {{-1, -1}, {639, 359}}, 0x04},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_link.m_pFrame.reset();
        CZERectFrameInfo* info = MakeRect(c.style, c.placement, c.factor);
        info->ResetChanges();
        Press(c.press.x, c.press.y);
        for (const POINT& m : c.moves)
            Move(m.x, m.y);
        Release(c.moves.back().x, c.moves.back().y);
        EXPECT_TRUE(Equal(Points(), c.points)) << Points()[0].x << "," << Points()[0].y << " " << Points()[1].x
                                               << "," << Points()[1].y;
        EXPECT_EQ(info->m_nChanged, c.changed);
        const float* position = info->GetPosition();
        const float* size = info->GetSize();
        EXPECT_FLOAT_EQ(position[0], c.points[0].x / 640.0f);
        EXPECT_FLOAT_EQ(position[1], c.points[0].y / 360.0f);
        EXPECT_FLOAT_EQ(size[0], (c.points[1].x - c.points[0].x) / 640.0f);
        EXPECT_FLOAT_EQ(size[1], (c.points[1].y - c.points[0].y) / 360.0f);
        EXPECT_EQ(Notices(), int(c.moves.size()));
    }
}

TEST_F(ObjFrameTest, MovesKeepInsideTheBoundsAndShiftChoosesOneAxis)
{
    CZERectFrameInfo* info = MakeRect(0x04, 1);
    info->ResetChanges();
    // With the move style a press outside every handle moves.
    Press(200, 100);
    EXPECT_EQ(Frame().m_nHitCode, ZE_FRM_HIT_MOVE);
    Move(200, 100); // no offset: no change, no notice
    EXPECT_EQ(Notices(), 0);
    Move(232, 118);
    EXPECT_TRUE(Equal(Points(), {{192, 108}, {512, 288}}));
    EXPECT_EQ(info->m_nChanged, 0x02);
    EXPECT_FLOAT_EQ(info->m_position[0], 192 / 640.0f);
    EXPECT_FLOAT_EQ(info->m_size[0], 0.5f); // a move leaves the size
    Move(-300, 100);                        // stops on the bounds' left edge
    EXPECT_EQ(Points()[0].x, 0);
    EXPECT_EQ(Notices(), 2);
    Release(-300, 100);

    // Shift: 10 right and 3 down locks the move horizontally until release.
    Press(200, 100);
    const struct {
        int x, y;
        POINT first;
    } steps[] = {{210, 103, {10, 90}}, {205, 140, {5, 90}}, {200, 160, {5, 90}}}; // the last: no offset
    for (const auto& s : steps) {
        Move(s.x, s.y, MK_SHIFT);
        EXPECT_EQ(Points()[0].x, s.first.x) << s.x;
        EXPECT_EQ(Points()[0].y, s.first.y) << s.x;
    }
    EXPECT_EQ(Frame().m_nAxisLock, 1);
    Release(200, 160);
    EXPECT_EQ(Frame().m_nAxisLock, 0);
    EXPECT_FALSE(Frame().m_nFlags & ZE_FRM_AXIS_CHOSEN);
    // Afresh: vertical this time.
    Press(200, 100);
    Move(203, 110, MK_SHIFT);
    EXPECT_EQ(Points()[0].x, 5);
    EXPECT_EQ(Points()[0].y, 100);
    Release(203, 110);
}

TEST_F(ObjFrameTest, RotationTurnsTheFrameAndItsHitTest)
{
    CZERectFrameInfo* info = MakeRect(0x01 | 0x02);
    info->ResetChanges();
    CZEFrameWnd& f = Frame();
    const POINT ref = f.m_ptRotateRef;
    Press(ref.x, ref.y);
    ASSERT_EQ(f.m_nHitCode, ZE_FRM_HIT_ROTATE);
    Move(f.m_ptCentre.x + 100, f.m_ptCentre.y); // straight right of the centre
    EXPECT_EQ(f.m_nAngle, 90);
    EXPECT_EQ(info->GetFrameValue(), 90);
    EXPECT_EQ(info->m_nChanged, 0x08);
    Move(f.m_ptCentre.x + 100, f.m_ptCentre.y); // the same angle: no notice
    EXPECT_EQ(Notices(), 1);
    Release(f.m_ptCentre.x + 100, f.m_ptCentre.y);

    // The top-left corner (160, 90) now shows turned by 90 degrees about the
    // centre (319, 179): at (408, 20). A press there hits handle 0.
    Press(408, 20);
    EXPECT_EQ(f.m_nHitCode, 0);
    Move(408, 10); // up on the screen is left in the frame's own coordinates
    EXPECT_EQ(Points()[0].x, 150);
    EXPECT_EQ(Points()[0].y, 90);
    Release(408, 10);
    Press(160, 90);
    EXPECT_NE(f.m_nHitCode, 0);
    Release(160, 90);
}

TEST_F(ObjFrameTest, PolygonPointsAndMovesReachTheFrameInfo)
{
    CZEPolyFrameInfo* info = MakePoly({{0.25f, 0.25f}, {0.75f, 0.25f}, {0.5f, 0.75f}}, 1);
    info->ResetChanges();
    ASSERT_TRUE(Equal(Points(), {{160, 90}, {480, 90}, {320, 270}}));
    ASSERT_EQ(Frame().m_handles.size(), 3u);
    Press(479, 90);
    EXPECT_EQ(Frame().m_nHitCode, ZE_FRM_HIT_POINT);
    EXPECT_EQ(Frame().m_nHitIndex, 1);
    Move(543, 54);
    Move(800, 54); // clamped into the bounds
    Release(800, 54);
    EXPECT_TRUE(Equal(Points(), {{160, 90}, {640, 54}, {320, 270}}));
    int selected = -1;
    ASSERT_NE(info->GetSelectedPoint(selected), nullptr);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(info->m_nChanged, 0x01);
    EXPECT_FLOAT_EQ(info->m_points[1].x, 1.0f);
    EXPECT_FLOAT_EQ(info->m_points[1].y, 54 / 360.0f);
    // SetAnchor replaces one point; out of the list it is ignored.
    auto& poly = dynamic_cast<CZEPolyFrameWnd&>(Frame());
    poly.SetAnchor(1, POINT{480, 90});
    poly.SetAnchor(3, POINT{1, 1});
    EXPECT_TRUE(Equal(Points(), {{160, 90}, {480, 90}, {320, 270}}));
    // Wrong point counts change nothing.
    poly.SetPoints(std::vector<POINT>{{1, 1}, {2, 2}}.data(), 2);
    EXPECT_EQ(Points().size(), 3u);
    EXPECT_EQ(m_owner.Of(ZE_CTRL_NOTIFY).size(), 2u);
}

TEST_F(ObjFrameTest, WrongCountsAndMissingInfoLeaveTheRecordsAlone)
{
    MakeRect(0x01 | 0x04, 0, 0, false);
    ASSERT_TRUE(Equal(Points(), {{160, 90}, {480, 270}}));
    Frame().SetPoints(std::vector<POINT>{{1, 1}, {2, 2}, {3, 3}}.data(), 3);
    Frame().SetPoints(nullptr, 2);
    EXPECT_TRUE(Equal(Points(), {{160, 90}, {480, 270}}));
    // Without a frame info the window still changes and notifies.
    Press(479, 179);
    Move(500, 179);
    Release(500, 179);
    EXPECT_EQ(Points()[1].x, 501);
    EXPECT_EQ(Notices(), 1);
    // An empty frame ignores drags.
    Frame().SetPointsAndHandles(nullptr, 0);
    m_owner.Clear();
    Press(10, 10);
    Move(50, 50);
    Release(50, 50);
    EXPECT_TRUE(Points().empty());
    EXPECT_EQ(Notices(), 0);
}

TEST_F(ObjFrameTest, HideReasonsAndTheDrawnHandles)
{
    MakeRect(0x01 | 0x04 | 0x02);
    const HWND hwnd = Frame().GetSafeHwnd();
    ASSERT_TRUE(IsWindowVisible(hwnd));
    const QImage shown = testkit::Render(hwnd);
    // The highlighted corner handle (a red disc) on the top-left corner, the
    // outline's black and white dashes along the top edge.
    const QColor corner = shown.pixelColor(160, 90);
    EXPECT_GT(corner.red(), 200);
    EXPECT_LT(corner.green(), 120);
    bool dark = false, light = false;
    for (int x = 200; x < 280; ++x) {
        const QColor c = shown.pixelColor(x, 90);
        dark |= c.alpha() > 200 && c.value() < 60;
        light |= c.alpha() > 200 && c.value() > 200;
    }
    EXPECT_TRUE(dark && light);
    EXPECT_EQ(shown.pixelColor(10, 10).alpha(), 0);

    m_link.SetHidden(true, ZE_FRAME_HIDE_OUTSIDE);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    m_link.SetHidden(true, ZE_FRAME_HIDE_PLAYING);
    m_link.SetHidden(false, ZE_FRAME_HIDE_OUTSIDE);
    EXPECT_FALSE(IsWindowVisible(hwnd)); // another reason is left
    m_link.SetHidden(false, ZE_FRAME_HIDE_PLAYING);
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

} // namespace

namespace {

TEST_F(ObjFrameTest, SyncFromTheObjectPassesAngleCentringAndPoints)
{
    CZERectFrameInfo* info = MakeRect(0x01 | 0x02);
    CZEFrameWnd& f = Frame();
    info->ResetChanges();
    info->m_nValue = 30;
    m_link.SyncFromObject(0); // the angle did not change: kept
    EXPECT_EQ(f.m_nAngle, 0);
    m_link.SyncFromObject(0x08);
    EXPECT_EQ(f.m_nAngle, 30);
    // The centred-resize setting follows the frame info's bit 0x10.
    m_data->SetCentredResize(true);
    m_link.SyncFromObject(0);
    EXPECT_TRUE(f.m_nFlags & ZE_FRM_SYMMETRIC);
    info->ResetChanges();
    info->m_nStyle &= uint8_t(~0x10);
    m_link.SyncFromObject(0); // no change bit: the setting stays
    EXPECT_TRUE(f.m_nFlags & ZE_FRM_SYMMETRIC);
    m_data->SetCentredResize(false);
    m_data->SetCentredResize(false);
    info->m_nStyle |= 0x10;
    m_data->SetCentredResize(false);
    m_link.SyncFromObject(0);
    EXPECT_FALSE(f.m_nFlags & ZE_FRM_SYMMETRIC);
    // New geometry reaches the points.
    info->m_position[0] = 0.5f;
    m_link.SyncFromObject(0);
    EXPECT_EQ(Points()[0].x, 320);
}

} // namespace
