// The shape-clip panels on their frame bases, on real shape units of the
// real engine: each record's base, the frame record a panel hands the
// running preset edit, a frame dragged on the player into the controls and
// the unit (every drag, also the first and twice in a row), the controls
// into the frame, the offset-scale bar's centring and squaring on a
// 1920 x 1080 picture, the lock's read-back, and the custom rectangle's
// corner drag changing only its own pair.
#include <cmath>

#include "EditTestSupport.h"
#include "UnitPanelSuite.h"
#include "ZEBaseAdjust.h"
#include "ZEEIFFrameUnits.h"
#include "ZEObjFrame.h"
#include "ZEPolyFrameUnitAdjust.h"
#include "ZERectFrameBaseAdjust.h"
#include "ZERectFrameUnitAdjust.h"
#include "ZEUnitAdjustRecords.h"

namespace {

using namespace unitpaneltest;

class FramePanels : public UnitPanelSuite {
protected:
    void SetUp() override
    {
        UnitPanelSuite::SetUp();
        m_timeline = std::make_unique<plantest::TimelineRows>(m_mgr.get(), m_log);
        m_contents = std::make_unique<plantest::ContentsWindow>(m_log);
        m_player = std::make_unique<plantest::PlayerWindow>(m_log);
        m_mgr->SetWindows(m_timeline.get(), m_contents.get(), m_player.get());
    }
    void TearDown() override
    {
        m_panel.reset();
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        m_timeline.reset();
        m_contents.reset();
        m_player.reset();
        UnitPanelSuite::TearDown();
    }
    // The shape's panel bound in a preset edit of its unit, its frame shown
    // on a picture 1920 x 1080.
    template <class Panel>
    Panel* OpenWithFrame(int sub, SpyUnit** spy)
    {
        CZEEIFClipUnit* unit = NewSpied(9, sub, spy);
        if (!unit)
            return nullptr;
        auto* panel = dynamic_cast<Panel*>(Make(unit, 9));
        if (!panel)
            return nullptr;
        m_timeline->activeRow = 0;
        m_timeline->parter.source = Source();
        m_mgr->SelectTimelineObject(&m_contents->parter, 2);
        panel->Bind(unit, &m_contents->parter);
        panel->ShowPreviewFrame();
        if (CZEObjFrameData* frame = panel->GetPreviewFrame())
            frame->m_extent = ui::SIZE{1920, 1080};
        m_log.clear();
        return panel;
    }
    // Any engine object stands for the edited clip: the anchor only asks
    // for one to make the frame data.
    CVXIFObject* Source()
    {
        if (!m_source)
            m_source = m_mgr->CreateNormalUnitData(9, 0, nullptr, 1, u"Source", 0, 40, -1);
        return m_source ? m_source->GetProducer(nullptr) : nullptr;
    }
    // The player's drag: the frame's record changed as the frame window
    // changes it, then the contents window's relay (code 2).
    template <class Panel>
    static void Dragged(Panel* panel, uint8_t bits, float x, float y, float w, float h)
    {
        auto* info = static_cast<CZERectFrameInfo*>(panel->GetPreviewFrame()->m_pInfo);
        info->m_position[0] = x;
        info->m_position[1] = y;
        info->m_size[0] = w;
        info->m_size[1] = h;
        info->m_nChanged = bits;
        panel->OnFrameChanged(nullptr, 2);
    }
    static float FloatOf(CZEEIFClipUnit* unit, int id)
    {
        float v = NAN;
        unit->GetUnit()->GetValue(id, &v, 0);
        return v;
    }
    int Told() const
    {
        int n = 0;
        for (const std::string& line : m_log)
            n += line == "timeline:preset-update(2)";
        return n;
    }
    static void Bar(ui::Wnd* panel, ui::Wnd* bar, int32_t code)
    {
        panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                           reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, sizeof code, &code, bar)));
    }

    plantest::Log m_log;
    std::unique_ptr<plantest::TimelineRows> m_timeline;
    std::unique_ptr<plantest::ContentsWindow> m_contents;
    std::unique_ptr<plantest::PlayerWindow> m_player;
    CZEMediaData* m_source = nullptr;
};

// Each shape record's panel is built on the base it names, and the frame's
// values are its controls', not rows.
TEST_F(FramePanels, EachShapeIsOnTheBaseItsRecordNames)
{
    for (const SZE_UNIT_ADJUST_RECORD& record : ZE_UnitAdjustRecords()) {
        if (record.kind != 9)
            continue;
        SCOPED_TRACE(record.className);
        CZEEIFClipUnit* unit = NewUnit(9, record.subKind);
        ASSERT_NE(unit, nullptr);
        CZEGenericUnitAdjust* panel = Make(unit, 9);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(dynamic_cast<CZERectFrameUnitAdjust*>(panel) != nullptr, record.frame == ZE_UNIT_FRAME_RECT);
        EXPECT_EQ(dynamic_cast<CZEFixRectFrameUnitAdjust*>(panel) != nullptr, record.frame == ZE_UNIT_FRAME_FIXRECT);
        EXPECT_EQ(dynamic_cast<CZEPolyFrameUnitAdjust*>(panel) != nullptr, record.frame == ZE_UNIT_FRAME_POLY);
        EXPECT_EQ(ZE_ShapeFrameKind(record.subKind),
                  record.frame == ZE_UNIT_FRAME_RECT ? 1 : record.frame == ZE_UNIT_FRAME_FIXRECT ? 2 : 0);
        for (int i = 0; i < panel->Rows().Count(); ++i)
            EXPECT_TRUE(record.frame == ZE_UNIT_FRAME_NONE || panel->Rows().RowAt(i).id < 0 || panel->Rows().RowAt(i).id > 5) << i;
        if (auto* rect = dynamic_cast<CZERectFrameUnitAdjust*>(panel))
            EXPECT_EQ(rect->m_scaleBar.m_bExtraButtons != 0, record.barMode == 1);
        m_panel.reset();
    }
}

// The rectangle's frame record: its style from lock and rotation; a drag of
// the frame on the player reaches the unit every time (also the first and
// twice in a row) with one refresh, and the pairs show it.
TEST_F(FramePanels, ARectangleFrameDraggedOnThePlayerMovesTheUnit)
{
    struct Case {
        int lock, rotatable;
        uint8_t style;
    };
    for (const Case c : {Case{1, 1, 0x37}, Case{0, 0, 0x25}, Case{1, 0, 0x35}}) {
        SCOPED_TRACE(int(c.style));
        SpyUnit* spy = nullptr;
        auto* panel = OpenWithFrame<CZERectFrameUnitAdjust>(1, &spy);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->GetPreviewFrame(), nullptr) << "the preset edit took the frame";
        panel->m_bAspectLock = c.lock;
        panel->m_bRotatable = c.rotatable;
        panel->ReleasePreviewFrame();
        panel->ShowPreviewFrame();
        CZEObjFrameData* frame = panel->GetPreviewFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->m_pInfo->m_nStyle, c.style);
        EXPECT_EQ(m_timeline->parter.askedChanged, 0x1E) << "a new frame is handed over as changed in place and size";
        EXPECT_EQ(frame->m_pInfo->m_nValue2, -1);
        EXPECT_EQ(frame->m_pInfo->m_pOwner, panel->GetUnit());
        m_panel.reset();
    }

    SpyUnit* spy = nullptr;
    auto* panel = OpenWithFrame<CZERectFrameUnitAdjust>(1, &spy);
    ASSERT_NE(panel, nullptr);
    CZEEIFClipUnit* unit = panel->GetUnit();
    for (const float x : {0.1f, 0.3f}) {
        spy->calls.clear();
        Dragged(panel, 0x02, x, 0.2f, 0.5f, 0.5f);
        EXPECT_FLOAT_EQ(FloatOf(unit, 3), x);
        EXPECT_FLOAT_EQ(FloatOf(unit, 4), 0.2f);
        EXPECT_FLOAT_EQ(panel->m_position.m_first.m_fValue, x);
        EXPECT_EQ(spy->Refreshes(), 2) << "the position's and the drag's";
    }
    // A drag that changed nothing the panel keeps writes nothing.
    spy->calls.clear();
    Dragged(panel, 0x00, 0.9f, 0.9f, 0.1f, 0.1f);
    EXPECT_TRUE(spy->calls.empty());

    // Under the lock a size drag moves the position: the pairs read it back.
    panel->m_bAspectLock = 0;
    panel->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_UNIT_LOCK_ID | (ui::BN_CLICKED << 16)), 0);
    ASSERT_EQ(static_cast<CZEEIFRectFrameUnit*>(unit)->GetAspectLock(), 1);
    Dragged(panel, 0x04, 0, 0, 0.3f, 0.25f);
    float size[2] = {0, 0};
    static_cast<CZEEIFRectFrameUnit*>(unit)->GetSize(size);
    EXPECT_FLOAT_EQ(size[0], 0.3f);
    EXPECT_FLOAT_EQ(size[1], 0.25f);
    EXPECT_FLOAT_EQ(panel->m_position.m_first.m_fValue, FloatOf(unit, 3));
    EXPECT_FLOAT_EQ(panel->m_position.m_second.m_fValue, FloatOf(unit, 4));
    EXPECT_FLOAT_EQ(panel->m_size.m_first.m_fValue, 0.3f);
}

// The controls into the frame: a moved pair writes the unit and moves the
// frame, told to the player once; the bar centres and squares on the
// picture; codes outside the bar's, and squaring without a picture, change
// nothing.
TEST_F(FramePanels, TheRectanglesControlsMoveTheFrame)
{
    SpyUnit* spy = nullptr;
    auto* panel = OpenWithFrame<CZERectFrameUnitAdjust>(1, &spy);
    ASSERT_NE(panel, nullptr);
    auto* info = static_cast<CZERectFrameInfo*>(panel->GetPreviewFrame()->m_pInfo);
    panel->m_position.SetFloatValues(0.125f, 0.375f);
    Moved(panel, &panel->m_position);
    EXPECT_FLOAT_EQ(FloatOf(panel->GetUnit(), 3), 0.125f);
    EXPECT_FLOAT_EQ(info->m_position[0], 0.125f);
    EXPECT_FLOAT_EQ(info->m_position[1], 0.375f);
    EXPECT_EQ(Told(), 1);

    struct Case {
        int code;
        float w, h;
        float wantW, wantH;
    };
    for (const Case c : {Case{2, 0.5f, 0.5f, 0.5f, 0.5f * 1920 / 1080}, Case{3, 0.5f, 0.5f, 0.28125f, 0.5f}}) {
        SCOPED_TRACE(c.code);
        panel->m_size.SetFloatValues(c.w, c.h);
        Bar(panel, &panel->m_scaleBar, c.code);
        EXPECT_NEAR(panel->m_size.m_first.m_fValue, c.wantW, 1e-4);
        EXPECT_NEAR(panel->m_size.m_second.m_fValue, c.wantH, 1e-4);
        float size[2] = {0, 0};
        static_cast<CZEEIFRectFrameUnit*>(panel->GetUnit())->GetSize(size);
        EXPECT_NEAR(size[0], c.wantW, 1e-4);
        EXPECT_NEAR(size[1], c.wantH, 1e-4);
        EXPECT_NEAR(info->m_size[1], c.wantH, 1e-4);
    }
    spy->calls.clear();
    Bar(panel, &panel->m_scaleBar, 4);
    Bar(panel, &panel->m_scaleBar, -1);
    EXPECT_TRUE(spy->calls.empty()) << "codes outside 0-3";
    // A picture without pixels squares nothing.
    panel->GetPreviewFrame()->m_extent = ui::SIZE{0, 0};
    panel->GetPreviewFrame()->m_view = ui::RECT{};
    Bar(panel, &panel->m_scaleBar, 2);
    EXPECT_TRUE(spy->calls.empty());
}

// The square: a drag's size is the frame's height; the bar centres the
// square on the preview picture (0.359375 across, 0.25 down at scale 0.5
// on a 16:9 picture); codes other than 0 and 1 change nothing.
TEST_F(FramePanels, TheSquareFollowsItsFrameAndCentres)
{
    SpyUnit* spy = nullptr;
    auto* panel = OpenWithFrame<CZEFixRectFrameUnitAdjust>(2, &spy);
    ASSERT_NE(panel, nullptr);
    CZEObjFrameData* frame = panel->GetPreviewFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_pInfo->m_nStyle, panel->m_bAspectLock ? 0x5D : 0x4D);
    EXPECT_EQ(m_timeline->parter.askedChanged, 0x1E);
    auto* unit = static_cast<CZEEIFFixRectFrameUnit*>(panel->GetUnit());

    if (panel->m_bAspectLock)
        panel->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_UNIT_LOCK_ID | (ui::BN_CLICKED << 16)), 0);
    EXPECT_EQ(unit->GetAspectLock(), 0);
    EXPECT_EQ(frame->m_pInfo->m_nStyle & 0x10, 0);
    Dragged(panel, 0x06, 0.2f, 0.1f, 0.4f, 0.3f);
    EXPECT_FLOAT_EQ(unit->GetScale(), 0.3f) << "the height";
    EXPECT_EQ(panel->m_scaleSlider.m_nValue, 300);
    EXPECT_FLOAT_EQ(unit->GetPosX(), 0.2f);
    EXPECT_FLOAT_EQ(unit->GetPosY(), 0.1f);

    int w = 0, h = 0;
    CZEFrameUnitAdjustBase::GetPreviewPixels(w, h);
    // The test engine previews 16:9 at a tenth (192 x 108): the centred
    // half-height square lands where it does on 1920 x 1080.
    ASSERT_EQ(w * 9, h * 16) << w << " x " << h;
    panel->m_scaleSlider.SetValue(500);
    Moved(panel, &panel->m_scaleSlider);
    EXPECT_FLOAT_EQ(unit->GetScale(), 0.5f);
    Bar(panel, &panel->m_scaleBar, 0);
    EXPECT_FLOAT_EQ(unit->GetPosX(), 0.359375f);
    EXPECT_FLOAT_EQ(unit->GetPosY(), 0.1f);
    Bar(panel, &panel->m_scaleBar, 1);
    EXPECT_FLOAT_EQ(unit->GetPosX(), 0.359375f);
    EXPECT_FLOAT_EQ(unit->GetPosY(), 0.25f);
    auto* info = static_cast<CZERectFrameInfo*>(frame->m_pInfo);
    EXPECT_FLOAT_EQ(info->m_position[0], 0.359375f);
    EXPECT_FLOAT_EQ(info->m_position[1], 0.25f);
    spy->calls.clear();
    Bar(panel, &panel->m_scaleBar, 2);
    EXPECT_TRUE(spy->calls.empty());
}

// The custom rectangle: corner 2 dragged on the player writes that point
// only and shows it in the bottom-right pair, with one refresh; a pair
// moved puts its point into the frame.
TEST_F(FramePanels, ACornerDraggedChangesOnlyItsPair)
{
    SpyUnit* spy = nullptr;
    auto* panel = OpenWithFrame<CZEPolyFrameUnitAdjust>(14, &spy);
    ASSERT_NE(panel, nullptr);
    CZEObjFrameData* frame = panel->GetPreviewFrame();
    ASSERT_NE(frame, nullptr);
    auto* info = static_cast<CZEPolyFrameInfo*>(frame->m_pInfo);
    ASSERT_EQ(info->m_points.size(), 4u);
    EXPECT_EQ(info->m_nStyle, 0);
    const float before[2] = {panel->m_point1.m_first.m_fValue, panel->m_point3.m_second.m_fValue};
    spy->SetPairIds({102, 103, 104, 105});
    spy->calls.clear();
    info->m_points[2] = {0.7f, 0.6f};
    info->m_nSelected = 2;
    info->m_nChanged = 1;
    panel->OnFrameChanged(nullptr, 2);
    EXPECT_EQ(spy->WrittenIds(), std::vector<int>{104});
    EXPECT_EQ(spy->Refreshes(), 1);
    EXPECT_FLOAT_EQ(panel->m_point2.m_first.m_fValue, 0.7f);
    EXPECT_FLOAT_EQ(panel->m_point2.m_second.m_fValue, 0.6f);
    EXPECT_FLOAT_EQ(panel->m_point1.m_first.m_fValue, before[0]);
    EXPECT_FLOAT_EQ(panel->m_point3.m_second.m_fValue, before[1]);
    float p[2] = {0, 0};
    panel->GetUnit()->GetUnit()->GetValue(104, p, 0);
    EXPECT_FLOAT_EQ(p[0], 0.7f);
    EXPECT_FLOAT_EQ(p[1], 0.6f);

    m_log.clear();
    panel->m_point0.SetFloatValues(0.05f, 0.15f);
    Moved(panel, &panel->m_point0);
    EXPECT_FLOAT_EQ(info->m_points[0].x, 0.05f);
    EXPECT_FLOAT_EQ(info->m_points[0].y, 0.15f);
    EXPECT_EQ(Told(), 1);
    panel->GetUnit()->GetUnit()->GetValue(102, p, 0);
    EXPECT_FLOAT_EQ(p[0], 0.05f);
}


// The angled shapes: the line's frame turned to 270 on the player shows and
// writes 270; -90 typed turns the frame; a new frame starts rotatable at the
// row's angle. The circle's and the pie chart's first drag is applied, the
// scale slider following a corner.
TEST_F(FramePanels, AnAngledFrameTurnsBothWaysAndTheFirstDragCounts)
{
    SpyUnit* spy = nullptr;
    auto* line = OpenWithFrame<CZERectFrameUnitAdjust>(0, &spy);
    ASSERT_NE(line, nullptr);
    CZEObjFrameData* frame = line->GetPreviewFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->m_pInfo->m_nStyle & ZE_RECT_FRAME_ROTATES);
    auto* info = static_cast<CZERectFrameInfo*>(frame->m_pInfo);
    spy->calls.clear();
    info->m_nValue = 270;
    info->m_nChanged = 0x08;
    line->OnFrameChanged(nullptr, 2);
    EXPECT_EQ(line->Rows().ValueAt(1), 270);
    EXPECT_EQ(spy->Last(100), 270);
    EXPECT_GE(spy->Refreshes(), 1);
    m_log.clear();
    line->Rows().SetValueAt(1, -90);
    spy->calls.clear();
    Moved(line, line->Rows().WindowAt(1));
    EXPECT_EQ(spy->WrittenIds(), std::vector<int>{100});
    EXPECT_EQ(spy->Last(100), -90);
    EXPECT_EQ(info->m_nValue, -90);
    EXPECT_EQ(Told(), 1);
    m_panel.reset();

    for (int sub : {2, 3}) {
        SCOPED_TRACE(sub);
        auto* square = OpenWithFrame<CZEFixRectFrameUnitAdjust>(sub, &spy);
        ASSERT_NE(square, nullptr);
        ASSERT_NE(square->GetPreviewFrame(), nullptr);
        spy->calls.clear();
        Dragged(square, 0x04 | 0x02, 0.2f, 0.1f, 0.3f, 0.3f);
        EXPECT_FLOAT_EQ(FloatOf(square->GetUnit(), 2), 0.3f);
        EXPECT_FLOAT_EQ(FloatOf(square->GetUnit(), 3), 0.2f);
        EXPECT_EQ(square->m_scaleSlider.m_nValue, 300);
        m_panel.reset();
    }
}

} // namespace
