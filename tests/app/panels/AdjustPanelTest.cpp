// The panels on a real clip: the fallback panels of Sharpen's bare head (one value row),
// CropCircleMask (rectangle block, key frames) and Crop4PointsMask (four
// points, key frames); a test record with one row of every control kind;
// the base's label column, rhythm and key-frame rules; the rectangle
// block's centring and squaring. A moved control changes its parameter by
// the row's conversion, an outside change reads back, and only a write, a
// reset or a host's binding adds the effect.
#include <cmath>

#include "PanelSuite.h"
#include "ZEAdjustTable.h"
#include "ZECheckRadioButton.h"
#include "ZECommonCtrlWnd.h"
#include "ZEEIFVEffectFilter.h"
#include "ZEGenericAdjust.h"
#include "ZEKeyFrmBar.h"
#include "ZENumCtrl.h"
#include "ZEOffsetCtrls.h"
#include "ZEScale.h"
#include "ui/kit/Button.h"
#include "ui/kit/ComboBox.h"
#include "ui/MessageLoop.h"

namespace {

using namespace paneltest;

class AdjustPanels : public PanelSuite {};

TEST_F(AdjustPanels, SharpenFallbackWritesReadsAndAddsOnlyOnAWrite)
{
    // Sharpen's head without its rows: the fallback over its parameter set.
    const SZE_ADJUST_RECORD* head = ZE_FindAdjustHead(1, 20);
    ASSERT_NE(head, nullptr);
    SZE_ADJUST_RECORD bare = *head;
    bare.rows = {};
    m_panel.reset(CZEAdjustCreator::CreateFromRecord(*head, bare, 1, 20, m_parent.get()));
    auto* panel = dynamic_cast<CZEGenericAdjust*>(m_panel.get());
    ASSERT_NE(panel, nullptr);
    panel->MoveWindow(0, 0, 300, 400, ui::TRUE);
    panel->ShowWindow(ui::SW_SHOW);
    ASSERT_EQ(panel->Rows().Count(), 1);
    const SZE_ADJUST_ROW& row = panel->Rows().RowAt(0);
    EXPECT_EQ(row.kind, ZE_ADJ_VALUE);
    EXPECT_EQ(row.id, 100);
    EXPECT_EQ(row.minimum, 0);
    EXPECT_GE(row.maximum, 100);
    auto* value = static_cast<CZECommonCtrlWnd*>(panel->Rows().WindowAt(0));
    EXPECT_EQ(value->m_label.GetWindowText(), u"100") << "the label names the id";
    EXPECT_EQ(panel->GetLabelColumnWidth(), ZE_ScaleInt(75));

    // Following the play head and a show flag never add the effect.
    panel->SyncToPosition(10);
    panel->SetShowFlag(0);
    panel->ReloadValues(0, 0);
    EXPECT_EQ(FilterCount(), 0);

    // A moved control adds it and writes its parameter.
    panel->Rows().SetValueAt(0, 37);
    Moved(panel, value);
    ASSERT_EQ(FilterCount(), 1);
    CZEEIFFilter* sharpen = Effect(1, 20);
    ASSERT_NE(sharpen, nullptr);
    EXPECT_EQ(IntOf(sharpen, 100), 37);

    // An outside change reads back.
    const int32_t outside = 64;
    sharpen->GetFilter()->SetValue(100, &outside);
    panel->ReloadValues(0, 0);
    EXPECT_EQ(panel->Rows().ValueAt(0), 64);

    // A reset writes the default, a new engine filter's.
    panel->ResetValues();
    EXPECT_EQ(IntOf(sharpen, 100), row.def);
    EXPECT_EQ(value->m_nValue, row.def);
}

TEST_F(AdjustPanels, ABindingAddsTheEffectAndReadsIt)
{
    CZEBaseAdjust* panel = Make(1, 19);
    ASSERT_NE(panel, nullptr);
    panel->BindPresetParter(nullptr);
    EXPECT_EQ(FilterCount(), 1) << "the host's binding adds the effect";
    EXPECT_EQ(panel->GetEffectInstance(false), Effect(1, 19));
    EXPECT_EQ(panel->FindEffectIndex(), 0);
}

TEST_F(AdjustPanels, CropCircleMaskKeepsItsFrameInThePositionSizeAndLock)
{
    auto* panel = dynamic_cast<CZEGenericRectAdjust*>(Make(1, 123));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetKeyFrmBar(), nullptr);
    EXPECT_NEAR(panel->m_position.m_first.m_fValue, 0.359f, 1e-6);
    EXPECT_NEAR(panel->m_position.m_second.m_fValue, 0.25f, 1e-6);
    EXPECT_NEAR(panel->m_size.m_first.m_fValue, 0.281f, 1e-6);
    EXPECT_NEAR(panel->m_size.m_second.m_fValue, 0.5f, 1e-6);
    EXPECT_TRUE(panel->GetRecord()->lock) << "the set keeps the lock";
    for (int i = 0; i < panel->Rows().Count(); ++i)
        EXPECT_TRUE(panel->Rows().RowAt(i).id >= 100 || panel->Rows().RowAt(i).id < 0)
            << "13, 14 and 15 are the block's (a preset row binds nothing)";

    // The size pair moved: the size written, the effect added.
    panel->m_size.SetFloatValues(0.4f, 0.3f);
    Moved(panel, &panel->m_size);
    CZEEIFFilter* mask = Effect(1, 123);
    ASSERT_NE(mask, nullptr);
    float pair[2];
    PairOf(mask, 15, pair);
    EXPECT_FLOAT_EQ(pair[0], 0.4f);
    EXPECT_FLOAT_EQ(pair[1], 0.3f);
    panel->m_position.SetFloatValues(0.125f, 0.5f);
    Moved(panel, &panel->m_position);
    PairOf(mask, 14, pair);
    EXPECT_FLOAT_EQ(pair[0], 0.125f);
    EXPECT_FLOAT_EQ(pair[1], 0.5f);

    // The lock starts as a new filter's and its button flips the anchor.
    const int lock = IntOf(mask, 13);
    EXPECT_EQ(panel->m_bCentreLock, lock);
    panel->SendMessage(ui::WM_COMMAND, Command(ZE_RECT_LOCK_ID, ui::BN_CLICKED), 0);
    EXPECT_EQ(IntOf(mask, 13), 1 - lock);
    EXPECT_EQ(panel->m_bCentreLock, 1 - lock);

    // An outside change reads back into the pairs.
    const float moved[2] = {0.2f, 0.3f};
    mask->GetFilter()->SetValue(14, moved);
    panel->ReloadValues(0, 0);
    EXPECT_NEAR(panel->m_position.m_first.m_fValue, 0.2f, 1e-6);
    EXPECT_NEAR(panel->m_position.m_second.m_fValue, 0.3f, 1e-6);
}

TEST_F(AdjustPanels, KeyFramesLockTheFrameBetweenKeys)
{
    auto* panel = dynamic_cast<CZEGenericRectAdjust*>(Make(1, 123));
    ASSERT_NE(panel, nullptr);
    panel->BindPresetParter(nullptr);
    CZEEIFFilter* mask = Effect(1, 123);
    ASSERT_NE(mask, nullptr);
    // Without keys every control is editable.
    EXPECT_TRUE(panel->CanEditAtFrame());
    ASSERT_GT(panel->Rows().Count(), 0);
    EXPECT_TRUE(ui::IsWindowEnabled(panel->Rows().WindowAt(0)->GetSafeHwnd()));
    EXPECT_TRUE(ui::IsWindowEnabled(panel->m_size.GetSafeHwnd()));
    mask->AddKeyFrame(0);
    mask->AddKeyFrame(20);
    ASSERT_TRUE(mask->HasKeyFrames());
    panel->ReloadValues(1, 0);
    ASSERT_TRUE(panel->InKeyFrameMode());
    panel->SyncToPosition(10);
    EXPECT_FALSE(panel->CanEditAtFrame()) << "between keys";
    EXPECT_FALSE(ui::IsWindowEnabled(panel->m_position.GetSafeHwnd()));
    panel->SyncToPosition(20);
    EXPECT_TRUE(panel->CanEditAtFrame()) << "on a key";
    EXPECT_TRUE(ui::IsWindowEnabled(panel->m_position.GetSafeHwnd()));
    // On a key a moved pair writes that key only.
    panel->m_position.SetFloatValues(0.6f, 0.1f);
    Moved(panel, &panel->m_position);
    float at20[2] = {0, 0}, at0[2] = {0, 0};
    auto* video = dynamic_cast<CZEEIFVEffectFilter*>(mask);
    ASSERT_NE(video, nullptr);
    video->GetKeyBoxOffset(20, at20);
    video->GetKeyBoxOffset(0, at0);
    EXPECT_FLOAT_EQ(at20[0], 0.6f);
    EXPECT_NEAR(at0[0], 0.359f, 1e-6);
}

TEST_F(AdjustPanels, Crop4PointsMaskWritesEachCornerToItsParameter)
{
    auto* panel = dynamic_cast<CZEGenericPolyAdjust*>(Make(1, 124));
    ASSERT_NE(panel, nullptr);
    const SZE_ADJUST_RECORD* record = panel->GetRecord();
    EXPECT_EQ(record->points[0], 100);
    EXPECT_EQ(record->points[3], 103);
    ASSERT_EQ(panel->Rows().Count(), 2) << "the offset pair and, below the points, the invert flag (104) are rows";
    EXPECT_EQ(panel->Rows().RowAt(1).id, 104);

    // The bottom-right point (pair D) moved.
    panel->m_pairD.SetFloatValues(0.75f, 0.8f);
    Moved(panel, &panel->m_pairD);
    CZEEIFFilter* mask = Effect(1, 124);
    ASSERT_NE(mask, nullptr);
    float point[2];
    PairOf(mask, 102, point);
    EXPECT_FLOAT_EQ(point[0], 0.75f);
    EXPECT_FLOAT_EQ(point[1], 0.8f);
    // A stored point shows in thousandths, cut toward zero.
    const float stored[2] = {0.1234f, -0.0005f};
    mask->GetFilter()->SetValue(100, stored);
    panel->ReloadValues(0, 0);
    EXPECT_FLOAT_EQ(panel->m_pairA.m_first.m_fValue, 0.123f);
    EXPECT_FLOAT_EQ(panel->m_pairA.m_second.m_fValue, 0.0f);
}

// The pair boxes across the panels hold the fraction the effect keeps and
// show it as a percent with one decimal; a typed percent writes its
// fraction and leaves the other box's value as it was.
TEST_F(AdjustPanels, PairBoxesShowPercentsAndTypedPercentsWriteTheirFraction)
{
    struct Case {
        int index;
        const char* what;
        int id;
        float stored[2];
        const char16_t* shown[2];
        const char16_t* typed;
        float written;
    } cases[] = {
        {123, "rectangle position", 14, {0.15f, -0.25f}, {u"15.0", u"-25.0"}, u"25.5", 0.255f},
        {123, "rectangle size", 15, {0.281f, 1.5f}, {u"28.1", u"150.0"}, u"40", 0.4f},
        {124, "corner point", 100, {0.1234f, 0.9f}, {u"12.3", u"90.0"}, u"-3.5", -0.035f},
        {78, "chroma key position row", 14, {0.5f, 0.0f}, {u"50.0", u"0.0"}, u"7.2", 0.072f},
        {168, "overlap position row", 14, {0.05f, 0.75f}, {u"5.0", u"75.0"}, u"60.1", 0.601f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CZEBaseAdjust* panel = Make(1, c.index);
        ASSERT_NE(panel, nullptr);
        panel->ResetValues();
        CZEEIFFilter* effect = Effect(1, c.index);
        ASSERT_NE(effect, nullptr);
        // A row's pair, else the frame block's.
        CZEPairCtrlWnd* pair = nullptr;
        if (CZEAdjustRows* rows = RowsOf(panel))
            for (int i = 0; i < rows->Count(); ++i)
                if (rows->RowAt(i).kind == ZE_ADJ_PAIR && rows->RowAt(i).id == c.id)
                    pair = static_cast<CZEPairCtrlWnd*>(rows->WindowAt(i));
        if (auto* rect = dynamic_cast<CZERectFrameBaseAdjust*>(panel); rect && !pair)
            pair = c.id == 15 ? &rect->m_size : c.id == 14 ? &rect->m_position : nullptr;
        if (auto* poly = dynamic_cast<CZEPolyFrameBaseAdjust*>(panel); poly && !pair)
            pair = poly->PairOfPoint(c.id - 100);
        ASSERT_NE(pair, nullptr);

        // Read and shown.
        effect->GetFilter()->SetValue(c.id, c.stored);
        panel->ReloadValues(0, 0);
        EXPECT_EQ(pair->m_first.GetWindowText(), c.shown[0]);
        EXPECT_EQ(pair->m_second.GetWindowText(), c.shown[1]);

        // Typed into the first box's editor and written.
        CZEPercentNumCtrl& box = pair->m_first;
        box.SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(4, 4));
        box.SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(4, 4));
        ASSERT_TRUE(box.IsEditing());
        EXPECT_EQ(box.GetEditor()->GetWindowText(), c.shown[0]) << "the editor opens on the shown text";
        box.GetEditor()->SetWindowText(c.typed);
        ui::MSG enter{};
        enter.hwnd = box.GetEditor()->GetSafeHwnd();
        enter.message = ui::WM_KEYDOWN;
        enter.wParam = ui::VK_RETURN;
        ui::PreTranslateAndDispatch(&enter);
        ui::testkit::DrainPosted();
        EXPECT_FALSE(box.IsEditing());
        float held[2];
        PairOf(effect, c.id, held);
        EXPECT_NEAR(held[0], c.written, 1e-6);
        EXPECT_EQ(ZE_AdjustToPerMille(held[1]), ZE_AdjustToPerMille(c.stored[1])) << "the other box kept";
        EXPECT_EQ(box.GetWindowText(), std::u16string(c.typed).find(u'.') == std::u16string::npos
                                           ? std::u16string(c.typed) + u".0"
                                           : std::u16string(c.typed));
        m_panel.reset();
        ui::testkit::DrainPosted();
        ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));
    }
}

// One row of every control kind over the Warhol effect's twenty ints.
constexpr SZE_ADJUST_ROW kEveryKind[] = {
    {.kind = ZE_ADJ_VALUE, .id = 100, .minimum = -50, .maximum = 50, .def = 5, .label = 6173},
    {.kind = ZE_ADJ_COLOR, .id = 101, .conv = ZE_ADJ_COLORREF, .def = 0x00336699, .label = 6011},
    {.kind = ZE_ADJ_PAIR, .id = 102, .id2 = 103, .conv = ZE_ADJ_PER_MILLE, .def = 100, .def2 = 200, .label = 6216},
    {.kind = ZE_ADJ_CHECK, .id = 104, .def = 0, .label = 6422, .ctrlId = 10503},
    {.kind = ZE_ADJ_STRIP, .id = 105, .def = 1, .text = 1186, .count = 3},
    {.kind = ZE_ADJ_POPUP, .id = 106, .def = 2, .text = 0, .count = 4},
    {.kind = ZE_ADJ_COMBO, .id = 107, .def = 0, .text = 6000, .count = 2, .ctrlId = 10504},
    {.kind = ZE_ADJ_TAB, .id = 108, .def = 0, .text = 6000, .count = 2},
    {.kind = ZE_ADJ_TIME, .id = 109, .def = 25},
    {.kind = ZE_ADJ_NUMBER, .id = 110, .def = 15, .count = 10},
    {.kind = ZE_ADJ_NOTE, .label = 6173, .gap = 6},
    {.kind = ZE_ADJ_VALUE, .id = 111, .minimum = 0, .maximum = 100, .def = 7, .label = 6173, .dependsOn = 3},
};

class EveryKind : public PanelSuite {
protected:
    CZEGenericAdjust* MakeEveryKind()
    {
        m_record = *ZE_FindAdjustHead(1, 71);
        m_record.templateId = 60002;
        m_record.rows = kEveryKind;
        auto* panel = dynamic_cast<CZEGenericAdjust*>(
            CZEAdjustCreator::CreateFromRecord(m_record, m_record, 1, 71, m_parent.get()));
        m_panel.reset(panel);
        if (panel) {
            panel->MoveWindow(0, 0, 320, 700, ui::TRUE);
            panel->ShowWindow(ui::SW_SHOW);
        }
        return panel;
    }
    SZE_ADJUST_RECORD m_record;
};

TEST_F(EveryKind, EachControlWritesItsParameterAndReadsItBack)
{
    CZEGenericAdjust* panel = MakeEveryKind();
    ASSERT_NE(panel, nullptr);
    CZEAdjustRows& rows = panel->Rows();
    ASSERT_EQ(rows.Count(), int(std::size(kEveryKind)));
    struct Move {
        int row;
        int value, second;
        int id;
        int expected;
    };
    const Move moves[] = {
        {0, -12, 0, 100, -12}, {1, 0x00ABCDEF, 0, 101, 0x00ABCDEF}, {2, -100, 500, 102, -100}, {2, -100, 500, 103, 500},
        {4, 2, 0, 105, 2},     {5, 3, 0, 106, 3},                   {7, 1, 0, 108, 1},        {8, 40, 0, 109, 40},
        {9, 23, 0, 110, 23},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << "row " << m.row << " id " << m.id);
        rows.SetValueAt(m.row, m.value, m.second);
        Moved(panel, rows.WindowAt(m.row));
        CZEEIFFilter* effect = Effect(1, 71);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(IntOf(effect, m.id), m.expected);
    }
    CZEEIFFilter* effect = Effect(1, 71);
    // The template's check box and combo report by their control ids.
    EXPECT_FALSE(ui::IsWindowEnabled(rows.WindowAt(11)->GetSafeHwnd())) << "the row depends on the unchecked box";
    panel->SendMessage(ui::WM_COMMAND, Command(10503, ui::BN_CLICKED), 0);
    EXPECT_EQ(IntOf(effect, 104), 1);
    EXPECT_TRUE(ui::IsWindowEnabled(rows.WindowAt(11)->GetSafeHwnd()));
    rows.SetValueAt(6, 1);
    panel->SendMessage(ui::WM_COMMAND, Command(10504, ui::kit::CBN_SELCHANGE), 0);
    EXPECT_EQ(IntOf(effect, 107), 1);

    // Outside changes read back; choices past their table and values out of
    // range show the default or the clamp, writing nothing.
    const int32_t values[][2] = {{100, 80}, {105, 9}, {106, 0}, {107, 5}, {108, 1}, {109, 12}};
    for (const auto& v : values)
        effect->GetFilter()->SetValue(v[0], &v[1]);
    panel->ReloadValues(0, 0);
    EXPECT_EQ(rows.ValueAt(0), 50) << "clamped to the row";
    EXPECT_EQ(IntOf(effect, 100), 80) << "the stored value stays";
    EXPECT_EQ(rows.ValueAt(4), 1) << "past the strip: its default";
    EXPECT_TRUE(rows.Refused(4));
    EXPECT_EQ(IntOf(effect, 105), 9);
    EXPECT_EQ(rows.ValueAt(5), 2) << "a pop-up counts from 1";
    EXPECT_EQ(rows.ValueAt(6), 0);
    EXPECT_EQ(rows.ValueAt(7), 1);
    EXPECT_EQ(rows.ValueAt(8), 12);
}

TEST_F(EveryKind, RowsStackInThePanelsRhythm)
{
    // Three value rows: 16 + 3 × 18 + 2 × 16 + 16.
    static constexpr SZE_ADJUST_ROW three[] = {
        {.kind = ZE_ADJ_VALUE, .id = 100, .label = 6173},
        {.kind = ZE_ADJ_VALUE, .id = 101, .label = 6173},
        {.kind = ZE_ADJ_VALUE, .id = 102, .label = 6173},
    };
    SZE_ADJUST_RECORD record = *ZE_FindAdjustHead(1, 15);
    record.rows = three;
    record.templateId = 60003;
    std::unique_ptr<CZEBaseAdjust> panel(CZEAdjustCreator::CreateFromRecord(record, record, 1, 15, m_parent.get()));
    ASSERT_NE(panel, nullptr);
    panel->MoveWindow(0, 0, 300, 300, ui::TRUE);
    EXPECT_EQ(panel->GetTotalHeight(), ZE_ScaleInt(16) * 4 + ZE_ScaleInt(18) * 3);
    if (ZE_GetScaleFactor() == 1.0) {
        EXPECT_EQ(panel->GetTotalHeight(), 118);
    }
    EXPECT_EQ(panel->GetHeightForWidth(40), panel->GetTotalHeight());
}

TEST(AdjustBase, TheLabelColumnAndTheFrameArithmetic)
{
    EXPECT_EQ(ZE_AdjustLabelColumn(0, 1.0), 75);
    EXPECT_EQ(ZE_AdjustLabelColumn(70, 1.0), 75);
    EXPECT_EQ(ZE_AdjustLabelColumn(100, 1.0), 105);
    EXPECT_EQ(ZE_AdjustLabelColumn(100, 1.5), 113) << "the floor at 1.5";
    EXPECT_EQ(ZE_AdjustLabelColumn(120, 1.5), 128) << "the gap at 1.5 is 8";
    // Centring on a 1920-pixel preview: int(1920 x 0.281) = 539, (960 - 269) / 1920.
    EXPECT_NEAR(ZE_RectCentreAcross(0.281f, 1920, 0.1f), 0.3599f, 1e-4);
    EXPECT_NEAR(ZE_RectSquareByWidth(0.281f, 0.5f, 1920, 1080), 0.4996f, 1e-4);
    // A preview or picture of no size leaves the values as they were.
    EXPECT_FLOAT_EQ(ZE_RectCentreAcross(0.281f, 0, 0.1f), 0.1f);
    EXPECT_FLOAT_EQ(ZE_RectSquareByWidth(0.281f, 0.5f, 1920, 0), 0.5f);
    EXPECT_FLOAT_EQ(ZE_RectSquareByHeight(0.281f, 0.5f, 0, 1080), 0.281f);
}

} // namespace
