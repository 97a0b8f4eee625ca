// The generic unit panel over every record with rows, on real units of the
// real engine: binding shows the unit and writes nothing; each control moved
// writes its id by the row's conversion with one refresh; an outside change
// reads back; a reset writes every value in the panel's order with one
// refresh. Then the panels' own cases (preset pop-ups, id presets, compare-
// first rows, truncation), the layout rhythm and values out of their tables.
#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <limits>

#include "UnitPanelSuite.h"
#include "ZEColorBkgdHooks.h"
#include "ZEComboBox.h"
#include "ZETabWnd.h"
#include "ZEOffsetCtrls.h"
#include "ZEScale.h"
#include "ZEEIFUnitValues.h"
#include "ZEUnitAdjustRecords.h"
#include "ZEValueData.h"
#include "ui/kit/ComboBox.h"

using namespace unitpaneltest;

namespace {

class UnitPanels : public UnitPanelSuite {
protected:
    CZEGenericUnitAdjust* Open(int sub, SpyUnit** spy, int kind = 8)
    {
        CZEEIFClipUnit* unit = NewSpied(kind, sub, spy);
        if (!unit)
            return nullptr;
        CZEGenericUnitAdjust* panel = Make(unit, kind);
        if (panel)
            panel->BindUnit(unit, nullptr);
        return panel;
    }
    // A value a control can move to from value.
    static int MovedValue(const SZE_ADJUST_ROW& row, int value)
    {
        switch (row.kind) {
        case ZE_ADJ_VALUE: return value < row.maximum ? value + 1 : value - 1;
        case ZE_ADJ_COLOR: return value == 0x123456 ? 0x654321 : 0x123456;
        case ZE_ADJ_POPUP: return value % row.count + 1;
        case ZE_ADJ_STRIP: return (value + 1) % row.count;
        case ZE_ADJ_COMBO: return value == 5 ? 6 : 5;
        default: return value;
        }
    }
    // Moves row i the way the user does.
    static void Move(CZEGenericUnitAdjust* panel, int i)
    {
        CZEAdjustRows& rows = panel->Rows();
        const SZE_ADJUST_ROW& row = rows.RowAt(i);
        if (row.kind == ZE_ADJ_CHECK) {
            panel->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | row.ctrlId), 0);
            return;
        }
        if (row.kind == ZE_ADJ_PAIR)
            rows.SetValueAt(i, rows.ValueAt(i, 0) == 250 ? 300 : 250, 750);
        else
            rows.SetValueAt(i, MovedValue(row, rows.ValueAt(i)));
        if (row.kind == ZE_ADJ_COMBO)
            panel->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::kit::CBN_SELCHANGE << 16) | row.ctrlId), 0);
        else
            Moved(panel, rows.WindowAt(i));
    }
};

bool PresetPopup(const SZE_UNIT_ADJUST_RECORD& record, int row)
{
    return std::any_of(record.popups.begin(), record.popups.end(), [row](const auto& p) { return p.row == row; });
}

TEST_F(UnitPanels, EveryRowReadsWritesAndResetsItsValue)
{
    // The backgrounds (the shape clips' frame panels: ShapePanelTest).
    for (const SZE_UNIT_ADJUST_RECORD& record : ZE_UnitAdjustRecords()) {
        if (!record.HasRows() || record.kind != 8)
            continue;
        SCOPED_TRACE(record.className);
        SpyUnit* spy = nullptr;
        CZEGenericUnitAdjust* panel = Open(record.subKind, &spy);
        ASSERT_NE(panel, nullptr);
        CZEEIFClipUnit* unit = panel->GetUnit();
        CZEAdjustRows& rows = panel->Rows();
        EXPECT_TRUE(spy->calls.empty()) << "loading wrote";
        for (int i = 0; i < rows.Count(); ++i) {
            const SZE_ADJUST_ROW& row = rows.RowAt(i);
            if (row.id < 0 || row.kind == ZE_ADJ_NOTE)
                continue;
            SCOPED_TRACE(i);
            // A fresh unit holds the row's default and the panel shows it.
            EXPECT_EQ(rows.ValueAt(i), IntOf(unit, row.id));
            EXPECT_EQ(rows.ValueAt(i), row.def);
            if (row.kind == ZE_ADJ_PAIR)
                EXPECT_EQ(rows.ValueAt(i, 1), IntOf(unit, row.id2));
            if (PresetPopup(record, i))
                continue;
            spy->calls.clear();
            Move(panel, i);
            std::vector<int> ids = {row.id};
            if (row.kind == ZE_ADJ_PAIR)
                ids.push_back(row.id2);
            EXPECT_EQ(spy->WrittenIds(), ids);
            EXPECT_EQ(spy->Refreshes(), 1);
            EXPECT_EQ(spy->calls.back().id, -1) << "the refresh comes last";
            EXPECT_EQ(IntOf(unit, row.id), rows.ValueAt(i));
            if (row.kind == ZE_ADJ_PAIR)
                EXPECT_EQ(IntOf(unit, row.id2), 750);
            // A change made elsewhere reads back.
            int32_t outside = row.kind == ZE_ADJ_PAIR ? 100 : MovedValue(row, rows.ValueAt(i));
            if (row.kind == ZE_ADJ_CHECK)
                outside = 1 - rows.ValueAt(i);
            ASSERT_NE(unit->GetUnit()->SetValue(row.id, &outside, 0), 0);
            spy->calls.clear();
            panel->LoadValues();
            EXPECT_TRUE(spy->calls.empty());
            EXPECT_EQ(rows.ValueAt(i), outside);
        }
        // Reset: every bound value once at its default, in the panel's
        // order, then one refresh.
        spy->calls.clear();
        panel->ResetToDefaults();
        std::vector<int> expected;
        std::vector<int> order(record.order.begin(), record.order.end());
        if (order.empty())
            for (int i = 0; i < rows.Count(); ++i)
                order.push_back(i);
        for (int i : order) {
            const SZE_ADJUST_ROW& row = rows.RowAt(i);
            if (row.id < 0 || row.kind == ZE_ADJ_NOTE)
                continue;
            expected.push_back(row.id);
            if (row.kind == ZE_ADJ_PAIR)
                expected.push_back(row.id2);
            EXPECT_EQ(IntOf(unit, row.id), row.def) << row.id;
        }
        EXPECT_EQ(spy->WrittenIds(), expected);
        EXPECT_EQ(spy->Refreshes(), 1);
        m_panel.reset();
    }
}

TEST_F(UnitPanels, ResetWritesThePartsValuesInOrder)
{
    struct Case {
        int sub;
        std::vector<std::pair<int, int32_t>> writes;
    };
    const Case cases[] = {
        {3, {{105, 0xCBFEA5}, {106, 0xFFBD20}, {107, 0xFF3354}, {101, 600}, {102, 400}, {100, 0}, {103, 0}, {104, 0}}},
        {12, {{104, 0}, {100, 1}, {105, 0xF5B2FF}, {106, 0xFFFFFF}, {101, 5}, {102, 1}, {103, 0}}},
        {23, {{100, 500}, {101, 500}, {102, 3}, {104, 0}, {103, 10}}},
        {8, {{100, 25}, {102, 0}, {101, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        SpyUnit* spy = nullptr;
        CZEGenericUnitAdjust* panel = Open(c.sub, &spy);
        ASSERT_NE(panel, nullptr);
        for (int i = 0; i < panel->Rows().Count(); ++i)
            if (panel->Rows().RowAt(i).kind == ZE_ADJ_VALUE)
                panel->Rows().SetValueAt(i, panel->Rows().RowAt(i).minimum);
        spy->calls.clear();
        panel->ResetToDefaults();
        std::vector<std::pair<int, int32_t>> writes;
        for (const Call& call : spy->calls)
            if (call.id >= 0)
                writes.emplace_back(call.id, call.value);
        EXPECT_EQ(writes, c.writes);
        EXPECT_EQ(spy->Refreshes(), 1);
    }
}

// Pop-ups that set other rows, id presets, rows that read the unit before
// writing, and what a write truncates.
TEST_F(UnitPanels, PresetsAndCompareFirstRows)
{
    SpyUnit* spy = nullptr;
    // Linear two colours: direction item 4 is −90 on the angle slider.
    CZEGenericUnitAdjust* panel = Open(1, &spy);
    ASSERT_NE(panel, nullptr);
    panel->Rows().SetValueAt(0, 4);
    Moved(panel, panel->Rows().WindowAt(0));
    EXPECT_EQ(spy->WrittenIds(), std::vector<int>{103});
    EXPECT_EQ(spy->Last(103), -90);
    EXPECT_EQ(panel->Rows().ValueAt(4), -90);
    EXPECT_EQ(spy->Refreshes(), 1);
    // The direction is no value: rebinding keeps it.
    panel->BindUnit(panel->GetUnit(), nullptr);
    EXPECT_EQ(panel->Rows().ValueAt(0), 4);
    // Gradient preset: both colours; an id outside the table writes nothing.
    spy->calls.clear();
    panel->ApplyColorPreset(1210);
    EXPECT_EQ(spy->WrittenIds(), (std::vector<int>{100, 101}));
    EXPECT_EQ(spy->Refreshes(), 1);
    spy->calls.clear();
    panel->ApplyColorPreset(1300);
    EXPECT_TRUE(spy->calls.empty());

    // Circle: radial preset 2239 is item 1, two colours, 250, 180, centre (0, 0).
    panel = Open(2, &spy);
    ASSERT_NE(panel, nullptr);
    panel->ApplyColorPreset(2239);
    EXPECT_EQ(panel->Rows().ValueAt(0), 1);
    EXPECT_EQ(spy->Last(104), 0xBBEAFC);
    EXPECT_EQ(spy->Last(105), 0x00B5F8);
    EXPECT_EQ(spy->Last(102), 250);
    EXPECT_EQ(spy->Last(103), 180);
    EXPECT_EQ(spy->Last(100), 0);
    EXPECT_EQ(spy->Last(101), 0);
    EXPECT_EQ(spy->Refreshes(), 1);
    // Centre item 5 writes (500, 500) once.
    spy->calls.clear();
    panel->Rows().SetValueAt(0, 5);
    Moved(panel, panel->Rows().WindowAt(0));
    EXPECT_EQ(spy->WrittenIds(), (std::vector<int>{100, 101}));
    EXPECT_EQ(spy->Last(100), 500);
    EXPECT_EQ(spy->Last(101), 500);
    EXPECT_EQ(spy->Refreshes(), 1);
    // A box at 0.9999 is 999.9 thousandths, written as 999.
    spy->calls.clear();
    auto* pair = static_cast<CZEPairCtrlWnd*>(panel->Rows().WindowAt(3));
    pair->m_first.SetValue(0.9999f, false);
    Moved(panel, pair);
    EXPECT_EQ(spy->Last(100), 999);

    // Three points: preset 2313 is the three-colour gradient 1278's triple.
    panel = Open(4, &spy);
    ASSERT_NE(panel, nullptr);
    panel->ApplyColorPreset(2313);
    EXPECT_EQ(spy->WrittenIds(), (std::vector<int>{112, 113, 114}));
    EXPECT_EQ(spy->Last(112), 0x0000961E);
    EXPECT_EQ(spy->Last(113), 0x0000F2FF);
    EXPECT_EQ(spy->Last(114), 0x000000FF);

    // Heart: item 3 is pattern preset 1483.
    panel = Open(25, &spy);
    ASSERT_NE(panel, nullptr);
    panel->Rows().SetValueAt(0, 3);
    Moved(panel, panel->Rows().WindowAt(0));
    EXPECT_EQ(spy->WrittenIds(), (std::vector<int>{101, 102}));
    EXPECT_EQ(spy->Last(101), 0xFFFFFF);
    EXPECT_EQ(spy->Last(102), 0x00D0FE);
    EXPECT_EQ(spy->Refreshes(), 1);

    // Zigzag: pattern preset 1501; 1600 changes nothing.
    panel = Open(12, &spy);
    ASSERT_NE(panel, nullptr);
    panel->ApplyColorPreset(1501);
    EXPECT_EQ(spy->Last(105), 0xCA00FF);
    EXPECT_EQ(spy->Last(106), 0xFFFF00);
    spy->calls.clear();
    panel->ApplyColorPreset(1600);
    EXPECT_TRUE(spy->calls.empty());

    // Stripe: a reverse click the unit already holds writes nothing and
    // does not refresh; the check mark still changes.
    panel = Open(11, &spy);
    ASSERT_NE(panel, nullptr);
    const int32_t on = 1;
    panel->GetUnit()->GetUnit()->SetValue(103, &on, 0);
    spy->calls.clear();
    panel->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | 10325), 0);
    EXPECT_TRUE(spy->calls.empty());
    EXPECT_EQ(panel->Rows().ValueAt(1), 1);

    // Colour bars: the selected button again writes nothing.
    panel = Open(24, &spy);
    ASSERT_NE(panel, nullptr);
    spy->calls.clear();
    Moved(panel, panel->Rows().WindowAt(1));
    EXPECT_TRUE(spy->calls.empty());

    // Paint: no colour map selected writes nothing.
    panel = Open(26, &spy);
    ASSERT_NE(panel, nullptr);
    spy->calls.clear();
    static_cast<CZEComboBox*>(panel->Rows().WindowAt(5))->SetCurSel(-1);
    panel->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::kit::CBN_SELCHANGE << 16) | 11274), 0);
    EXPECT_TRUE(spy->calls.empty());

    // A notice of another kind writes nothing and does not refresh.
    spy->calls.clear();
    Moved(panel, panel->Rows().WindowAt(0), ZE_NOTIFY_KIND_LIST);
    EXPECT_TRUE(spy->calls.empty());
}

// The circle's swap and the radial backgrounds' point tabs.
TEST_F(UnitPanels, TheCircleSwapsAndTheRadialTabsShowOnePoint)
{
    SpyUnit* spy = nullptr;
    auto* circle = dynamic_cast<CZEColorCircle2Bkgd*>(Open(2, &spy));
    ASSERT_NE(circle, nullptr);
    for (int round = 0; round < 2; ++round) {
        spy->calls.clear();
        circle->SendMessage(ui::WM_COMMAND, 10793, 0);
        EXPECT_EQ(spy->WrittenIds(), (std::vector<int>{104, 105}));
        EXPECT_EQ(spy->Refreshes(), 1);
    }
    EXPECT_EQ(IntOf(circle->GetUnit(), 104), 0x60D2FF);
    EXPECT_EQ(IntOf(circle->GetUnit(), 105), 0x3053FF);

    auto* radial = dynamic_cast<CZEColorRadialBkgd*>(Open(4, &spy));
    ASSERT_NE(radial, nullptr);
    ASSERT_NE(radial->GetTabBar(), nullptr);
    EXPECT_EQ(radial->GetTabBar()->GetTabCount(), 3);
    const auto shown = [&](int row) { return (radial->Rows().WindowAt(row)->GetStyle() & ui::WS_VISIBLE) != 0; };
    const int32_t third = 2;
    spy->calls.clear();
    radial->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                        reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(ZE_NOTIFY_KIND_LIST, 4, &third, radial->GetTabBar())));
    EXPECT_TRUE(spy->calls.empty()) << "a tab writes nothing";
    for (int row = 0; row < radial->Rows().Count(); ++row)
        EXPECT_EQ(shown(row), row >= 8) << row;
    radial->BindUnit(radial->GetUnit(), nullptr);
    EXPECT_EQ(radial->GetPoint(), 2);
    EXPECT_TRUE(shown(8));
    radial->ResetToDefaults();
    EXPECT_EQ(radial->GetPoint(), 0);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(8));
    if (ZE_GetScaleFactor() == 1.0)
        EXPECT_EQ(radial->GetContentHeight(), 216);
}

// The fallback's rows (textures, shapes) start at the unit's own values: a
// reset on a fresh unit leaves every value as the unit held it.
TEST_F(UnitPanels, AFallbackResetKeepsTheUnitsValues)
{
    for (const SZE_UNIT_ADJUST_RECORD& record : ZE_UnitAdjustRecords()) {
        if (record.HasRows())
            continue;
        SCOPED_TRACE(record.className);
        SpyUnit* spy = nullptr;
        CZEGenericUnitAdjust* panel = Open(record.subKind, &spy, record.kind);
        ASSERT_NE(panel, nullptr);
        CVXIFObjUnit* unit = panel->GetUnit()->GetUnit();
        const auto& values = ZE_GetUnitValueIds(record.kind == 8 ? 2 : 3, record.subKind);
        std::vector<std::array<int32_t, 2>> before;
        for (const auto& v : values) {
            std::array<int32_t, 2> cells{};
            unit->GetValue(v.id, cells.data(), 0);
            before.push_back(cells);
        }
        panel->ResetToDefaults();
        for (size_t i = 0; i < values.size(); ++i) {
            std::array<int32_t, 2> cells{};
            unit->GetValue(values[i].id, cells.data(), 0);
            if (values[i].type == ZE_VALUE_FLOAT) {
                float a, b;
                std::memcpy(&a, &before[i][0], 4);
                std::memcpy(&b, &cells[0], 4);
                EXPECT_NEAR(a, b, 0.0011f) << values[i].id;
            } else if (values[i].type == ZE_VALUE_INT) {
                EXPECT_EQ(before[i][0], cells[0]) << values[i].id;
            }
        }
        m_panel.reset();
    }
}

// Unbound, the controls move and nothing is written anywhere.
TEST_F(UnitPanels, UnboundPanelsWriteNothing)
{
    CZEEIFClipUnit* unit = NewUnit(8, 1);
    ASSERT_NE(unit, nullptr);
    CZEGenericUnitAdjust* panel = Make(unit, 8);
    ASSERT_NE(panel, nullptr);
    const int before = IntOf(unit, 103);
    panel->Rows().SetValueAt(4, 45);
    Moved(panel, panel->Rows().WindowAt(4));
    panel->ResetToDefaults();
    panel->ApplyColorPreset(1210);
    EXPECT_EQ(IntOf(unit, 103), before);
    EXPECT_EQ(IntOf(unit, 100), 0x00FFF7);
}

// The rows' rhythm at 1.0: the linear two-colour panel's pop-up, colour row
// and four sliders; the label column from the label widths.
TEST_F(UnitPanels, LayoutFollowsTheRowRhythm)
{
    if (ZE_GetScaleFactor() != 1.0)
        GTEST_SKIP() << "the figures are the 1.0 layout's";
    SpyUnit* spy = nullptr;
    CZEGenericUnitAdjust* panel = Open(1, &spy);
    ASSERT_NE(panel, nullptr);
    auto top = [&](int row) {
        ui::RECT r{};
        panel->Rows().WindowAt(row)->GetWindowRect(&r);
        ui::POINT p{r.left, r.top};
        panel->ScreenToClient(&p);
        return std::pair<int, int>(p.y, r.bottom - r.top);
    };
    EXPECT_EQ(top(0).first, 16);
    EXPECT_EQ(top(1).first, 62);
    EXPECT_EQ(top(2).first, 62);
    EXPECT_EQ(top(3), std::make_pair(108, 18));
    EXPECT_EQ(top(4).first, 142);
    EXPECT_EQ(top(5).first, 176);
    EXPECT_EQ(top(6).first, 210);
    EXPECT_EQ(panel->GetContentHeight(), 244);
    ui::RECT right{};
    panel->Rows().WindowAt(2)->GetWindowRect(&right);
    ui::POINT p{right.left, right.top};
    panel->ScreenToClient(&p);
    EXPECT_EQ(p.x, 150);
    EXPECT_GE(panel->GetLabelColumnWidth(), 75);
}

// Values a project may hold outside the tables: shown within them, nothing
// written by opening; colours lose their top byte.
TEST_F(UnitPanels, ValuesOutsideTheirTablesShowClampedAndWriteNothing)
{
    for (const SZE_UNIT_ADJUST_RECORD& record : ZE_UnitAdjustRecords()) {
        if (!record.HasRows())
            continue;
        SCOPED_TRACE(record.className);
        CZEEIFClipUnit* unit = NewUnit(record.kind, record.subKind);
        ASSERT_NE(unit, nullptr);
        // Every value of the unit far out of range.
        for (const SZE_ADJUST_ROW& row : record.rows)
            for (int id : {row.id, row.id2}) {
                if (id < 0)
                    continue;
                const int32_t wild = row.kind == ZE_ADJ_COLOR ? int32_t(0xFF123456) : 999999;
                unit->GetUnit()->SetValue(id, &wild, 0);
            }
        auto* watched = new SpyUnit(unit->GetUnit());
        std::unique_ptr<CZEEIFClipUnit> bound(record.kind == 8
                                                  ? static_cast<CZEEIFClipUnit*>(new SpyWrapped<CZEEIFColorUnit>(watched, record.subKind))
                                                  : new SpyWrapped<CZEEIFShapeUnit>(watched, record.subKind));
        CZEGenericUnitAdjust* panel = Make(bound.get(), record.kind);
        ASSERT_NE(panel, nullptr);
        panel->BindUnit(bound.get(), nullptr);
        EXPECT_TRUE(watched->calls.empty());
        CZEAdjustRows& rows = panel->Rows();
        for (int i = 0; i < rows.Count(); ++i) {
            const SZE_ADJUST_ROW& row = rows.RowAt(i);
            if (row.id < 0 || row.kind == ZE_ADJ_NOTE || row.kind == ZE_ADJ_CHECK)
                continue;
            if (row.kind == ZE_ADJ_COLOR)
                EXPECT_EQ(rows.ValueAt(i), 0x123456);
            else if (row.kind == ZE_ADJ_PAIR)
                EXPECT_EQ(rows.ValueAt(i), 1000);
            else
                EXPECT_LE(rows.ValueAt(i), row.maximum) << i;
        }
        m_panel.reset();
    }
}

} // namespace
