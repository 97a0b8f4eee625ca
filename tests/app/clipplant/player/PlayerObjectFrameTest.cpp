// The object frame over the preview without an engine: which edits the
// player joins, the parter update codes 1-8 on the frame window, the frame
// placed over the panel with the picture as its view, the hide reasons
// (outside the object's range, zoom tool, playing), a dragged frame reaching
// the other parters, and leaving the edit or the window going first.
#include "PlayerTestSupport.h"

#include <string>
#include <vector>

#include "ZEObjEditAttData.h"
#include "ZEObjEditData.h"
#include "ZEObjEditModeData.h"
#include "ZEObjFrmHandler.h"
#include "ui/Input.h"

namespace {

using namespace playertest;

// A preset anchor whose frame data the test gives.
class FrameAnchor : public CZEPreSetAnchor {
public:
    FrameAnchor() : CZEPreSetAnchor(nullptr) {}
    // A 0.5 x 0.5 rectangle at (0.25, 0.25) of the view, over frames [start, end).
    CZEObjFrameData* SetRect(int start, int end)
    {
        auto* info = new CZERectFrameInfo;
        info->m_nStyle = ZE_FRAME_RESIZE | ZE_FRAME_MOVE;
        info->m_position[0] = info->m_position[1] = 0.25f;
        info->m_size[0] = info->m_size[1] = 0.5f;
        const int section[2] = {start, end};
        delete m_pFrameData;
        m_pFrameData = new CZERectFrameData(info, section, ui::SIZE{-1, -1});
        return m_pFrameData;
    }
};

// Another window of the edit: logs the codes it is told.
class LogParter : public CZEClipEditParter, public CZEPreSetEditParter {
public:
    void JoinEdit(CZEClipEditAnchor*, CZEObjEditModeData*) override {}
    void OnEditEnd(int) override {}
    void OnEditBegin(CZEObjEditData*) override {}
    void OnEditUpdate(int) override {}
    void OnEditValueChanged(int code) override { codes.push_back(code); }
    int TakeOverEnd(CZEClipEditAnchor*) override { return 0; }
    void JoinPreset(CZEPreSetAnchor*, int) override {}
    void OnPresetEnd(int) override {}
    CVXIFObject* GetPresetSource(int*, CZEObjFrameInfo*, intptr_t) override { return nullptr; }
    void OnPresetUpdate(int code) override { codes.push_back(code); }
    int TakeOverPresetEnd(CZEPreSetAnchor*) override { return 0; }
    std::vector<int> codes;
};

// An edited item of a given kind, for the clip edit anchor.
class KindRecord : public CZEObjEditModeData {
public:
    explicit KindRecord(int kind) : CZEObjEditModeData(0, nullptr, nullptr), m_nKind(kind) {}
    int GetKind() const override { return m_nKind; }
    int m_nKind;
};
class KindAtt : public CZEObjEditAttData {
public:
    using CZEObjEditAttData::CZEObjEditAttData;
    const VXWChar* GetName() override { return nullptr; }
    int GetLength() override { return 0; }
    bool GetSection(int section[2]) override { return section[0] = section[1] = 0, false; }
    int GetFirstInfo() override { return 0; }
    int GetSecondInfo() override { return 0; }
};

class PlayerObjectFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env = std::make_unique<PlayerEnvironment>();
        m_parent = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 840, 640);
        m_player = MakePlayer(*m_parent, 800, 600);
        ui::testkit::DrainPosted();
    }
    void TearDown() override
    {
        m_player.reset();
        m_parent.reset();
        m_env.reset();
    }
    CZEPreviewPanel& Preview() { return *m_player->GetPreviewPanel(); }
    CZEObjFrmHandler* Handler() { return Preview().GetFrameHandler(); }
    CZEFrameWnd* Frame() { return Handler() ? Handler()->GetFrame() : nullptr; }
    bool Shown() { return Frame() && Frame()->IsWindowVisible(); }
    // The preset edit joined with a frame over [start, end), told to show it.
    void OpenFrame(int start = 0, int end = 100)
    {
        m_anchor.BeginPreset(&m_other, 2);
        m_player->JoinPreset(&m_anchor, 2);
        m_anchor.SetRect(start, end);
        m_anchor.NotifyPartersChanged(&m_other, 1);
        m_anchor.NotifyPartersChanged(&m_other, 3);
    }

    std::unique_ptr<PlayerEnvironment> m_env;
    std::unique_ptr<ui::testkit::SpyParent> m_parent;
    std::unique_ptr<CZEPlayerWnd> m_player;
    FrameAnchor m_anchor;
    LogParter m_other;
};

// Clip edits of kinds 1 and 2 and presets of kinds 1 and 2 are joined; the
// others are not. Ending the edit leaves it.
TEST_F(PlayerObjectFrame, OnlyObjectClipsAndPresetsOfKindsOneAndTwoAreJoined)
{
    for (int kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        CZEClipEditAnchor anchor(nullptr);
        if (kind)
            anchor.SetEditData(new CZEObjEditData(new KindAtt(new KindRecord(kind), &anchor)));
        m_player->JoinEdit(&anchor, nullptr);
        const bool joined = kind == 1 || kind == 2;
        EXPECT_EQ(m_player->IsInEdit(), joined);
        EXPECT_EQ(anchor.GetParters().GetIndex(m_player.get()) >= 0, joined);
        anchor.EndEdit(nullptr, 1);
        EXPECT_FALSE(m_player->IsInEdit());
        EXPECT_EQ(m_player->GetClipAnchor(), nullptr);
    }
    for (int kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        FrameAnchor anchor;
        anchor.BeginPreset(&m_other, kind ? kind : 5);
        m_player->JoinPreset(&anchor, kind);
        EXPECT_EQ(m_player->IsInEdit(), kind == 1 || kind == 2);
        anchor.EndEdit(nullptr, 1);
        EXPECT_FALSE(m_player->IsInEdit());
    }
}

// Code 1 makes the frame hidden by the parter over the panel, its view the
// picture; 3 and 4 show and hide it, 5 and 6 the read-only flag, 7 and 8 the
// aspect lock; codes 2-8 without a frame do nothing; a code 1 without frame
// data removes the frame.
TEST_F(PlayerObjectFrame, TheParterCodesBuildShowLockAndRemoveTheFrame)
{
    for (int code = 2; code <= 8; ++code)
        Preview().OnParterUpdate(code); // nothing to act on
    m_anchor.BeginPreset(&m_other, 2);
    m_player->JoinPreset(&m_anchor, 2);
    CZEObjFrameData* data = m_anchor.SetRect(0, 100);
    m_anchor.NotifyPartersChanged(&m_other, 1);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Handler()->m_link.m_pTarget, data);
    EXPECT_FALSE(Shown()) << "hidden until the parter shows it";
    EXPECT_EQ(m_player->GetFrameHideReasons(), ZE_FRAME_HIDE_PARTER);

    // Over the panel, with the picture's place as the view.
    ui::RECT panel, frame;
    Preview().GetWindowRect(&panel);
    Frame()->GetWindowRect(&frame);
    EXPECT_EQ(frame.left, panel.left);
    EXPECT_EQ(frame.top, panel.top);
    EXPECT_EQ(frame.Width(), panel.Width());
    EXPECT_EQ(frame.Height(), panel.Height());
    const QRect picture = Preview().GetPreviewRect();
    EXPECT_EQ(data->m_view.left, picture.x());
    EXPECT_EQ(data->m_view.top, picture.y());
    EXPECT_EQ(data->m_view.right, picture.width());
    EXPECT_EQ(data->m_view.bottom, picture.height());
    ASSERT_EQ(Frame()->m_points.size(), 2u);
    EXPECT_NEAR(Frame()->m_points[0].x, picture.x() + picture.width() / 4, 1);

    const struct {
        int code;
        bool shown;
        bool readOnly;
        bool keepAspect;
    } steps[] = {
        {3, true, false, false}, {6, true, true, false},  {5, true, false, false},
        {7, true, false, true},  {8, true, false, false}, {4, false, false, false},
        {3, true, false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.code);
        m_anchor.NotifyPartersChanged(&m_other, s.code);
        ASSERT_NE(Frame(), nullptr);
        EXPECT_EQ(Shown(), s.shown);
        EXPECT_EQ((Frame()->m_nFlags & ZE_FRM_READ_ONLY) != 0, s.readOnly);
        EXPECT_EQ((Frame()->m_nFlags & ZE_FRM_KEEP_ASPECT) != 0, s.keepAspect);
    }

    // Code 2 takes the object's new place.
    static_cast<CZERectFrameInfo*>(data->m_pInfo)->m_position[0] = 0.5f;
    m_anchor.NotifyPartersChanged(&m_other, 2);
    EXPECT_NEAR(Frame()->m_points[0].x, picture.x() + picture.width() / 2, 1);

    // The picture moves (zoomed in): the view follows.
    const int middle[2] = {picture.width() / 2, picture.height() / 2};
    Preview().ZoomBy(50, middle);
    EXPECT_EQ(data->m_view.right, Preview().GetPreviewRect().width());

    // No frame data any more: code 1 removes the frame.
    m_anchor.Reset();
    m_player->OnPresetUpdate(1);
    EXPECT_EQ(Handler(), nullptr);
}

// Hide reasons: outside the object's range [10, 20) the frame hides and
// comes back inside; the zoom tool and playing hide it, also a frame made
// while they hold.
TEST_F(PlayerObjectFrame, TheFrameHidesOutsideItsRangeAndWhileZoomingOrPlaying)
{
    OpenFrame(10, 20);
    ASSERT_TRUE(Shown());
    const struct {
        int reason;
        bool on;
        int position;
        bool shown;
    } steps[] = {
        {ZE_FRAME_HIDE_OUTSIDE, true, 25, false}, {ZE_FRAME_HIDE_OUTSIDE, true, 19, true},
        {ZE_FRAME_HIDE_OUTSIDE, true, 9, false},  {ZE_FRAME_HIDE_OUTSIDE, true, 10, true},
        {ZE_FRAME_HIDE_ZOOM, true, -1, false},    {ZE_FRAME_HIDE_ZOOM, false, -1, true},
        {ZE_FRAME_HIDE_PLAYING, true, -1, false}, {ZE_FRAME_HIDE_SCRUB, true, -1, false},
        {ZE_FRAME_HIDE_PLAYING, false, -1, false}, {ZE_FRAME_HIDE_SCRUB, false, -1, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.reason << " " << s.on << " " << s.position);
        m_player->SetFrameHideReason(s.reason, s.on, s.position);
        EXPECT_EQ(Shown(), s.shown);
    }
    // The zoom tool from the control panel, then a new frame: hidden by it.
    m_player->GetCtrlPanel()->SetZoomTool(true);
    EXPECT_FALSE(Shown());
    m_anchor.NotifyPartersChanged(&m_other, 1);
    m_anchor.NotifyPartersChanged(&m_other, 3);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(m_player->GetFrameHideReasons() & ZE_FRAME_HIDE_ZOOM);
    m_player->GetCtrlPanel()->SetZoomTool(false);
    EXPECT_TRUE(Shown());
}

// A person drags the frame's body: the object moves and the other parters
// are told (code 2), the player itself is not.
TEST_F(PlayerObjectFrame, ADraggedFrameMovesTheObjectAndTellsTheOtherParters)
{
    OpenFrame();
    ASSERT_TRUE(Shown());
    m_other.codes.clear();
    auto* info = static_cast<CZERectFrameInfo*>(m_anchor.GetFrameData()->m_pInfo);
    const float before = info->m_position[0];
    // The middle of the rectangle, in the frame window's client coordinates.
    const ui::POINT a = Frame()->m_points[0], b = Frame()->m_points[1];
    const int x = (a.x + b.x) / 2, y = (a.y + b.y) / 2;
    ui::RECT place;
    Frame()->GetWindowRect(&place);
    Frame()->SendMessage(ui::WM_NCHITTEST, 0, ui::MAKELPARAM(place.left + x, place.top + y));
    Frame()->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(x, y));
    Frame()->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(x + 40, y));
    Frame()->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(x + 40, y));
    ui::testkit::DrainPosted();
    EXPECT_GT(info->m_position[0], before);
    ASSERT_FALSE(m_other.codes.empty());
    for (int code : m_other.codes)
        EXPECT_EQ(code, 2);
}

// The edit ends: the frame goes. The player goes while still joined: the
// anchor no longer calls it (ASan would see the freed window).
TEST_F(PlayerObjectFrame, LeavingTheEditOrDestroyingThePlayerFirstIsClean)
{
    OpenFrame();
    ASSERT_NE(Frame(), nullptr);
    m_anchor.EndEdit(&m_other, 1);
    EXPECT_EQ(Handler(), nullptr);
    EXPECT_FALSE(m_player->IsInEdit());

    OpenFrame();
    ASSERT_NE(Frame(), nullptr);
    CZEClipEditAnchor clipAnchor(nullptr);
    clipAnchor.SetEditData(new CZEObjEditData(new KindAtt(new KindRecord(2), &clipAnchor)));
    m_player->JoinEdit(&clipAnchor, nullptr);
    m_player.reset();
    EXPECT_EQ(m_anchor.GetParters().GetCount(), 1); // the other window alone
    EXPECT_EQ(clipAnchor.GetParters().GetCount(), 0);
    m_anchor.NotifyPartersChanged(&m_other, 2);
    clipAnchor.NotifyPartersChanged(nullptr, 2);
    m_anchor.EndEdit(&m_other, 1);
    clipAnchor.EndEdit(nullptr, 1);
}

} // namespace
