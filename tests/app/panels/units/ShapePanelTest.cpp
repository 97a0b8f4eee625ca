// The texture, widget and shape panels on real units of the real engine:
// one table test over all 34 (each control moved writes its id by its
// conversion with one refresh, an outside change reads back, a compare-first
// row writes nothing when the unit holds its value, a reset writes every
// value in the panel's order with one refresh), then the cases of each
// family: colour pairs and id presets, the pie chart's pages and slices,
// the enabling rules, the date, the stroke type, the offset pair, the
// float angle, the conversions' truncation, the rows' rhythm and values
// that are no values.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <tinyxml2.h>

#include "UnitPanelSuite.h"
#include "ZEProjElement.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ZEUnitPropertyDlg.h"
#include "ZEUnitPropertyWnd.h"
#include "ZEEaseCtrlWnd.h"
#include "ZEPopupCtrlWnd.h"
#include "ZEScale.h"
#include "ZEUnitAdjustRecords.h"
#include "ZEUnitPanelClasses.h"
#include "ui/kit/ComboBox.h"

using namespace unitpaneltest;

namespace {

// Picks the records that belong to these tests: those of kind 9, and otherwise the ones whose sub
// is in the list. A new kind 9 record enters by itself and then breaks the counts of 34 asserted
// further down, while a new texture has to be added to the list.
bool IsFamily(const SZE_UNIT_ADJUST_RECORD& record)
{
    static constexpr int kTextures[] = {13, 14, 15, 16, 18, 19, 27, 28, 29, 31};
    return record.kind == 9 || std::find(std::begin(kTextures), std::end(kTextures), record.subKind) != std::end(kTextures);
}

// Adds to the base suite what these tests share: opening a bound panel over a spied unit, moving a
// row as a user would, and reading values and recorded writes in comparable form.
class ShapePanels : public UnitPanelSuite {
protected:
    // Builds a unit whose calls are recorded, makes its panel and binds the two, so the caller
    // gets a panel that has already loaded its values. Returns null when the unit or the panel
    // cannot be made, and spy then has no use.
    CZEGenericUnitAdjust* Open(int kind, int sub, SpyUnit** spy)
    {
        CZEEIFClipUnit* unit = NewSpied(kind, sub, spy);
        if (!unit)
            return nullptr;
        CZEGenericUnitAdjust* panel = Make(unit, kind);
        if (panel)
            panel->BindUnit(unit, nullptr);
        return panel;
    }
    static float FloatOf(CZEEIFClipUnit* unit, int id)
    {
        // Starting from NaN means that a read which stores nothing compares unequal to any
        // expected number, where a zero could pass for a real value.
        float v = NAN;
        unit->GetUnit()->GetValue(id, &v, 0);
        return v;
    }
    // Tells which type to use when reading or writing the unit directly. Tenths kept as an integer
    // are not included, since they go through int32_t like the plain rows.
    static bool IsFloat(const SZE_ADJUST_ROW& row) { return row.conv == ZE_ADJ_TENTHS || row.conv == ZE_ADJ_FLOAT; }
    // The parameter a row's control value writes.
    static float Written(const SZE_ADJUST_ROW& row, int value)
    {
        // Meant for rows that pass IsFloat. Tenths turn 25 into 2.5, a count of 100 turns 53 into
        // 0.53, and a count of 1 turns 45 into 45.0. The lower bound of 1 keeps an unset count
        // from dividing by zero.
        return row.conv == ZE_ADJ_TENTHS ? float(value) / 10.0f : float(value) / float(std::max(1, row.count));
    }
    // Gives a value that differs from the present one and still fits the row, so that a move is a
    // real change and is not clamped.
    static int MovedValue(const SZE_ADJUST_ROW& row, int value)
    {
        switch (row.kind) {
        // At the top of the range it steps down: with a maximum of 10, 9 gives 10 and 10 gives 9.
        case ZE_ADJ_VALUE: return value < row.maximum ? value + 1 : value - 1;
        case ZE_ADJ_COLOR: return value == 0x123456 ? 0x654321 : 0x123456;
        // Pop-up selections count from 1, so this wraps from the last to the first: with 30
        // entries 29 gives 30 and 30 gives 1.
        case ZE_ADJ_POPUP: return value % row.count + 1;
        case ZE_ADJ_COMBO: return value == 0 ? 1 : 0;
        // Easings run from 1 to 32 and wrap the same way, so 32 gives 1.
        case ZE_ADJ_EASE: return value % 32 + 1;
        // Switches and pairs come back unchanged, because Move flips a switch by clicking it and
        // gives a pair fixed values.
        default: return value;
        }
    }
    // Imitates a user's change in two steps: the control takes the value, then the panel receives
    // the message that such a control sends. The second step matters, since the tests expect the
    // write as the answer to the message.
    static void Move(CZEGenericUnitAdjust* panel, int i, int to)
    {
        CZEAdjustRows& rows = panel->Rows();
        const SZE_ADJUST_ROW& row = rows.RowAt(i);
        if (row.kind == ZE_ADJ_CHECK) {
            // A command carries the notification code in the high word and the control id in the
            // low word. The click itself flips the switch, so the argument "to" is ignored here.
            panel->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | row.ctrlId), 0);
            return;
        }
        // Both figures differ from the 500 that bound pairs start with and from each other, so
        // swapped or unwritten halves would show.
        if (row.kind == ZE_ADJ_PAIR)
            rows.SetValueAt(i, 250, 750);
        else
            rows.SetValueAt(i, to);
        // A combo box reports its selection as a command, and the other controls go through the
        // base suite's Moved.
        if (row.kind == ZE_ADJ_COMBO)
            panel->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::kit::CBN_SELCHANGE << 16) | row.ctrlId), 0);
        else
            Moved(panel, rows.WindowAt(i));
    }
    // Lists the recorded writes as id and raw 32-bit value, in call order. Starting at 100 leaves
    // out the frame's ids, such as 1 and 3. A float appears as its bit pattern, so expectations
    // for float ids have to be built with Bits.
    static std::vector<std::pair<int, int32_t>> Writes(const SpyUnit* spy, int from = 100)
    {
        std::vector<std::pair<int, int32_t>> writes;
        for (const Call& c : spy->calls)
            if (c.id >= from)
                writes.emplace_back(c.id, c.value);
        return writes;
    }
    static int32_t Bits(float f)
    {
        int32_t v;
        // Copying the bytes gives the pattern without breaking the aliasing rules. 1.0f becomes
        // 0x3F800000, where a cast would give 1.
        std::memcpy(&v, &f, 4);
        return v;
    }
    // Compares with FALSE because a Windows-style BOOL counts as true for any nonzero value, not
    // just for 1.
    static bool Enabled(ui::Wnd* w) { return ui::IsWindowEnabled(w->GetSafeHwnd()) != ui::FALSE; }
};

// Takes each bound row through the same steps on a live unit: default shown, value moved, value
// changed from outside, and an unchanged value left alone. After the rows it resets the panel,
// which by then has been moved away from its defaults.
TEST_F(ShapePanels, EveryRowWritesByItsConversionAndResetsInOrder)
{
    int panels = 0;
    for (const SZE_UNIT_ADJUST_RECORD& record : ZE_UnitAdjustRecords()) {
        if (!IsFamily(record))
            continue;
        ++panels;
        SCOPED_TRACE(record.className);
        SpyUnit* spy = nullptr;
        CZEGenericUnitAdjust* panel = Open(record.kind, record.subKind, &spy);
        ASSERT_NE(panel, nullptr);
        CZEEIFClipUnit* unit = panel->GetUnit();
        CZEAdjustRows& rows = panel->Rows();
        // Binding has already loaded the values, and loading may only read. A write here would
        // change a project just by opening its panel.
        EXPECT_TRUE(spy->calls.empty()) << "loading wrote";
        for (int i = 0; i < rows.Count(); ++i) {
            const SZE_ADJUST_ROW& row = rows.RowAt(i);
            // Notes and unbound rows have no value in the unit to compare with.
            if (row.id < 0 || row.kind == ZE_ADJ_NOTE)
                continue;
            SCOPED_TRACE(i);
            // A fresh unit holds the row's default and the panel shows it.
            EXPECT_EQ(rows.ValueAt(i), row.def);
            // The unit is asked with the type it stores. A float row's default is in control
            // steps, so it is converted before the comparison.
            if (IsFloat(row))
                EXPECT_FLOAT_EQ(FloatOf(unit, row.id), Written(row, row.def));
            else
                EXPECT_EQ(IntOf(unit, row.id), row.def);
            // The rectangle's stroke type writes its durations too (below).
            if (record.kind == 9 && record.subKind == 1 && i == 1)
                continue;
            // Drops what earlier rows recorded, so the exact list and the refresh count below
            // belong to this move.
            spy->calls.clear();
            const int to = MovedValue(row, rows.ValueAt(i));
            Move(panel, i, to);
            std::vector<int> ids = {row.id};
            if (row.kind == ZE_ADJ_PAIR)
                ids.push_back(row.id2);
            // The whole list is compared, so a write to a neighbouring id fails just as a missing
            // one does.
            EXPECT_EQ(spy->WrittenIds(), ids);
            EXPECT_EQ(spy->Refreshes(), 1);
            // Compares with what the control shows now, not with "to", since switches and pairs do
            // not take that argument.
            if (IsFloat(row))
                EXPECT_FLOAT_EQ(FloatOf(unit, row.id), Written(row, rows.ValueAt(i)));
            else
                EXPECT_EQ(IntOf(unit, row.id), rows.ValueAt(i));
            // A change made elsewhere reads back.
            int outside = row.kind == ZE_ADJ_CHECK ? 1 - rows.ValueAt(i) : MovedValue(row, rows.ValueAt(i));
            // MovedValue leaves a pair as it is, so a figure other than the 250 set by Move is
            // chosen. Just the first half is changed, which is the half ValueAt gives back.
            if (row.kind == ZE_ADJ_PAIR)
                outside = 100;
            // Goes straight to the engine's unit and past the panel, as an edit made elsewhere
            // would. SetValue gets an untyped pointer, so the variable must have the type that the
            // id stores.
            if (IsFloat(row)) {
                const float f = Written(row, outside);
                unit->GetUnit()->SetValue(row.id, &f, 0);
            } else {
                const int32_t v = outside;
                unit->GetUnit()->SetValue(row.id, &v, 0);
            }
            // The direct change must not count, because the next check is that reloading writes
            // nothing.
            spy->calls.clear();
            panel->LoadValues();
            EXPECT_TRUE(spy->calls.empty());
            EXPECT_EQ(rows.ValueAt(i), outside);
            // A switch or curve the unit already holds writes nothing.
            if (row.compare && row.kind == ZE_ADJ_EASE) {
                // Unit and control both hold this easing after the reload, so sending the
                // notification again must not lead to a write.
                Move(panel, i, outside);
                EXPECT_TRUE(spy->calls.empty()) << "an easing the unit holds";
            } else if (row.compare && row.kind == ZE_ADJ_CHECK) {
                // The unit is flipped without telling the panel. If the switch shows 0, the unit
                // is set to 1 and the click then turns the switch to 1 as well, so there is
                // nothing left to write. A LoadValues in between would spoil this, because the
                // click would then move away from the unit's value.
                const int32_t next = 1 - rows.ValueAt(i);
                unit->GetUnit()->SetValue(row.id, &next, 0);
                spy->calls.clear();
                Move(panel, i, 0);
                EXPECT_TRUE(spy->calls.empty()) << "a switch the unit holds";
                EXPECT_EQ(rows.ValueAt(i), next);
            }
        }
        // Reset: every value once at its default in the panel's order (the
        // frame's through its base), one refresh.
        spy->calls.clear();
        // The rows were moved above, so the reset has real differences to undo. One refresh for
        // the whole set means that the values are written as a batch.
        panel->ResetToDefaults();
        EXPECT_EQ(spy->Refreshes(), 1);
        std::vector<int> written;
        for (const Call& c : spy->calls)
            if (c.id >= 100)
                written.push_back(c.id);
        std::vector<int> expected;
        // The record's order holds row indexes, and an empty one stands for screen order.
        std::vector<int> order(record.order.begin(), record.order.end());
        if (order.empty())
            for (int i = 0; i < rows.Count(); ++i)
                order.push_back(i);
        for (int i : order) {
            const SZE_ADJUST_ROW& row = rows.RowAt(i);
            if (row.id < 0 || row.kind == ZE_ADJ_NOTE)
                continue;
            // Ids are collected in the sequence of the record's order, a pair adding its second id
            // straight after the first.
            expected.push_back(row.id);
            if (row.kind == ZE_ADJ_PAIR)
                expected.push_back(row.id2);
        }
        // The pie chart's slices and the date's day follow their rows.
        std::vector<int> rowWrites;
        // Drops writes that belong to no row, such as the date's 100 to 102, and keeps the rest in
        // sequence. A row id written twice stays in twice and fails the comparison.
        for (int id : written)
            if (std::find(expected.begin(), expected.end(), id) != expected.end())
                rowWrites.push_back(id);
        EXPECT_EQ(rowWrites, expected);
        // The sequence alone does not prove the values, so they are read back from the unit. Pairs
        // are left out here; the flare's reset in the next test checks one with its two values of
        // 500.
        for (int i = 0; i < rows.Count(); ++i) {
            const SZE_ADJUST_ROW& row = rows.RowAt(i);
            if (row.id < 0 || row.kind == ZE_ADJ_NOTE)
                continue;
            if (IsFloat(row))
                EXPECT_FLOAT_EQ(FloatOf(unit, row.id), Written(row, row.def)) << row.id;
            else if (row.kind != ZE_ADJ_PAIR)
                EXPECT_EQ(IntOf(unit, row.id), row.def) << row.id;
        }
        // A frame panel wrote its frame too.
        if (record.frame == ZE_UNIT_FRAME_FIXRECT || record.frame == ZE_UNIT_FRAME_RECT) {
            // Needs the unfiltered list, since the frame's ids 1 and 3 lie below 100.
            const std::vector<int> ids = spy->WrittenIds();
            EXPECT_NE(std::find(ids.begin(), ids.end(), 3), ids.end());
            EXPECT_NE(std::find(ids.begin(), ids.end(), 1), ids.end());
        }
        // Releases this record's panel before the next one is opened.
        m_panel.reset();
    }
    // Without the count, a filter that matched too few records would let the test pass with little
    // tested.
    EXPECT_EQ(panels, 34);
}

// The flare's and the chess marble's resets, with the values.
TEST_F(ShapePanels, ResetsWriteThePartsValuesInOrder)
{
    // The table test checks the sequence of a reset and most values; here two resets are compared
    // as id and value together.
    SpyUnit* spy = nullptr;
    CZEGenericUnitAdjust* flare = Open(9, 11, &spy);
    ASSERT_NE(flare, nullptr);
    for (int i = 0; i < flare->Rows().Count(); ++i)
        if (flare->Rows().RowAt(i).kind == ZE_ADJ_VALUE)
            flare->Rows().SetValueAt(i, flare->Rows().RowAt(i).minimum);
    // The controls were set to their minimum without a notification, so the defaults written next
    // must come from the record and not from what the controls show.
    spy->calls.clear();
    flare->ResetToDefaults();
    // Ids rise from 100 to 110 although the rows stand in another order on screen. The position
    // ends the list as 109 and 110.
    const std::vector<std::pair<int, int32_t>> flareWrites = {{100, 2}, {101, 1},  {102, 50},  {103, 50},
                                                              {104, 70}, {105, 5}, {106, 5},   {107, 0},
                                                              {108, 30}, {109, 500}, {110, 500}};
    EXPECT_EQ(Writes(spy), flareWrites);
    EXPECT_EQ(spy->Refreshes(), 1);

    CZEGenericUnitAdjust* chess = Open(8, 14, &spy);
    ASSERT_NE(chess, nullptr);
    const int32_t tile = 1;
    // No row is bound to 104. Setting it to 1 beforehand shows whether a reset touches it, since
    // an unwanted write of 0 would be visible in the unit as well as in the list.
    chess->GetUnit()->GetUnit()->SetValue(104, &tile, 0);
    spy->calls.clear();
    chess->ResetToDefaults();
    // The switch comes first, then both colours, then the sliders, which is not the order on
    // screen.
    const std::vector<std::pair<int, int32_t>> chessWrites = {{103, 0}, {105, 0xF5F8FA}, {106, 0x507993},
                                                              {100, 5}, {101, 1},        {102, 1}};
    EXPECT_EQ(Writes(spy), chessWrites);
    EXPECT_EQ(IntOf(chess->GetUnit(), 104), 1) << "use.tile is the unit's";
}

// Colour pairs, id presets and the picture pop-ups.
TEST_F(ShapePanels, TexturePairsAndPresets)
{
    // Covers the two ways to set several colours at once: choosing a pair in the unbound pop-up,
    // and applying a preset by its id.
    SpyUnit* spy = nullptr;
    // Weaving starts on pair 4 with pair 3's colours; pair 10 writes its two.
    CZEGenericUnitAdjust* weaving = Open(8, 31, &spy);
    ASSERT_NE(weaving, nullptr);
    EXPECT_EQ(weaving->Rows().ValueAt(0), 4);
    EXPECT_EQ(weaving->Rows().ValueAt(1), 0x00F7FF);
    EXPECT_EQ(weaving->Rows().ValueAt(2), 0x9B29B8);
    spy->calls.clear();
    weaving->Rows().SetValueAt(0, 10);
    Moved(weaving, weaving->Rows().WindowAt(0));
    // The pop-up has no id, so just the two colours reach the unit, and they share one refresh.
    const std::vector<std::pair<int, int32_t>> pair10 = {{102, 0x0162FF}, {103, 0x10051B}};
    EXPECT_EQ(Writes(spy), pair10);
    EXPECT_EQ(spy->Refreshes(), 1);
    // The pair is no value: rebinding keeps it.
    weaving->BindUnit(weaving->GetUnit(), nullptr);
    // A unit does not store the pair, so a load has nothing to set the pop-up from and must leave
    // it where the user put it.
    EXPECT_EQ(weaving->Rows().ValueAt(0), 10);

    // Grunge on pair 5 with its colours; marble on 17 with its colours.
    CZEGenericUnitAdjust* grunge = Open(8, 28, &spy);
    // The pair sits in row 1 here, because row 0 is the picture pop-up; the weaving has no such
    // row and starts with the pair.
    EXPECT_EQ(grunge->Rows().ValueAt(1), 5);
    EXPECT_EQ(grunge->Rows().ValueAt(2), 0x36D1FF);
    EXPECT_EQ(grunge->Rows().ValueAt(3), 0x6A5528);

    // Duotone: pair 17 with preset 2209's colours; 2238 writes 100, 104, 105.
    CZEGenericUnitAdjust* duotone = Open(8, 29, &spy);
    ASSERT_NE(duotone, nullptr);
    EXPECT_EQ(duotone->Rows().ValueAt(1), 17);
    EXPECT_EQ(duotone->Rows().ValueAt(2), 0xF1EFEC);
    EXPECT_EQ(duotone->Rows().ValueAt(3), 0xFE4F30);
    // 33 is neither the default of 90 nor a likely preset figure, so it shows whether the preset
    // moves the slider. It is set before the list is cleared and without a notification.
    duotone->Rows().SetValueAt(4, 33);
    spy->calls.clear();
    duotone->ApplyColorPreset(2238);
    // 2209 is the first duotone preset, so 2238 lies 29 further and selects variant 30, which goes
    // to id 100 ahead of the two colours.
    const std::vector<std::pair<int, int32_t>> preset2238 = {{100, 30}, {104, 0xFFFFFF}, {105, 0x0000D5}};
    EXPECT_EQ(Writes(spy), preset2238);
    EXPECT_EQ(spy->Refreshes(), 1);
    EXPECT_EQ(duotone->Rows().ValueAt(4), 33) << "the sliders keep theirs";
    // The picture follows the variant: the first is 2177, so variant 30 shows 2177 + 29 = 2206.
    EXPECT_EQ(static_cast<CZEPopupCtrlWnd*>(duotone->Rows().WindowAt(0))->m_nFaceId, 2177 + 29);
    // Ids outside the table change nothing.
    for (int id : {2208, 2239, 2314, -1}) {
        // Cleared for each id so that a failure names the one that wrote. 2208 and 2239 are the
        // neighbours of the range 2209 to 2238, and 2314 lies inside the range that the marble
        // answers to.
        spy->calls.clear();
        duotone->ApplyColorPreset(id);
        EXPECT_TRUE(spy->calls.empty()) << id;
    }

    // Marble: 2316 is variant 3 and 50, 50, 80, all six written.
    CZEGenericUnitAdjust* marble = Open(8, 13, &spy);
    ASSERT_NE(marble, nullptr);
    EXPECT_EQ(marble->Rows().ValueAt(1), 17);
    EXPECT_EQ(marble->Rows().ValueAt(2), 0xFDF8EB);
    spy->calls.clear();
    marble->ApplyColorPreset(2316);
    // In contrast to the duotone, a marble preset sets the three sliders too. The ids follow the
    // panel's whole-write order: variant, colours, then 101 to 103.
    const std::vector<std::pair<int, int32_t>> preset2316 = {{100, 3}, {104, 0xFFFFFF}, {105, 0x205E1B},
                                                             {101, 50}, {102, 50},      {103, 80}};
    EXPECT_EQ(Writes(spy), preset2316);
    EXPECT_EQ(spy->Refreshes(), 1);
    for (int id : {2313, 2319, 2209}) {
        // 2313 and 2319 border the marble's range, in which 2316 is the third variant. 2209
        // belongs to the duotone and must not be taken here.
        spy->calls.clear();
        marble->ApplyColorPreset(id);
        EXPECT_TRUE(spy->calls.empty()) << id;
    }

    // Tile: 40 variants; selection 40 shows picture 1672.
    CZEGenericUnitAdjust* tile = Open(8, 27, &spy);
    ASSERT_NE(tile, nullptr);
    auto* variants = static_cast<CZEPopupCtrlWnd*>(tile->Rows().WindowAt(0));
    // Fixes the base from which the pictures are counted, used for the last variant below.
    EXPECT_EQ(variants->m_nFirstId, 1633);
    tile->Rows().SetValueAt(0, 40);
    Moved(tile, variants);
    // 1633 for the first variant plus 39 gives 1672 for the fortieth.
    EXPECT_EQ(variants->m_nFaceId, 1672);
    EXPECT_EQ(IntOf(tile->GetUnit(), 100), 40);
}

// The pie chart: count and slices, pages, animation, the inner radius.
TEST_F(ShapePanels, PieChartPagesSlicesAndAnimation)
{
    SpyUnit* spy = nullptr;
    // The cast is needed to reach the slices, the tab bar and the page. It gives null for a null
    // panel too, so the one assertion covers both failures.
    auto* pie = dynamic_cast<CZEPieChartClip*>(Open(9, 3, &spy));
    ASSERT_NE(pie, nullptr);
    CZEEIFClipUnit* unit = pie->GetUnit();
    // Count 3: 101 = 3, slices 4-10 disabled but still written.
    spy->calls.clear();
    pie->Rows().SetValueAt(0, 3);
    Moved(pie, pie->Rows().WindowAt(0));
    // Changing the count writes 101 alone; the slices are enabled or disabled but not written.
    EXPECT_EQ(spy->WrittenIds(), std::vector<int>{101});
    EXPECT_EQ(IntOf(unit, 101), 3);
    EXPECT_EQ(spy->Refreshes(), 1);
    for (int k = 0; k < 10; ++k) {
        // With a count of 3 the slices at index 0, 1 and 2 stay usable. Value box and colour
        // button must agree, since they describe the same slice.
        EXPECT_EQ(Enabled(&pie->m_slices[size_t(k)].value), k < 3) << k;
        EXPECT_EQ(Enabled(&pie->m_slices[size_t(k)].colour.m_button), k < 3) << k;
    }
    spy->calls.clear();
    // A whole write covers the ten values 104 to 113 and the ten colours 114 to 123, though the
    // count is 3. The values of disabled slices are therefore kept in the unit.
    pie->ApplyAllValues();
    const std::vector<int> ids = spy->WrittenIds();
    for (int id = 104; id <= 123; ++id)
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    // A slice's value box and colour.
    spy->calls.clear();
    pie->m_slices[1].value.SetValue(2500, false);
    // The scroll message names the moved control by the handle in its last argument.
    pie->SendMessage(ui::WM_HSCROLL, 5, reinterpret_cast<ui::LPARAM>(pie->m_slices[1].value.GetSafeHwnd()));
    // Slice values start at 104, so index 1 is id 105. The 2500 reaches the unit as it stands,
    // without conversion.
    EXPECT_EQ(Writes(spy), (std::vector<std::pair<int, int32_t>>{{105, 2500}}));
    spy->calls.clear();
    pie->m_slices[2].colour.m_button.SetColor(0x123456);
    Moved(pie, &pie->m_slices[2].colour);
    // Slice colours start at 114, so index 2 is id 116.
    EXPECT_EQ(Writes(spy), (std::vector<std::pair<int, int32_t>>{{116, 0x123456}}));
    spy->calls.clear();
    Moved(pie, &pie->m_slices[2].colour);
    EXPECT_TRUE(spy->calls.empty()) << "the same colour writes nothing";

    // Pages: a switch posts code 3 once; the page already shown nothing.
    const auto tab = [&](int32_t index) {
        // The notification carries the new page's index and the tab bar as its sender, as a click
        // on a tab would deliver it.
        pie->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                         reinterpret_cast<ui::LPARAM>(
                             ZE_NewNotifyData(ZE_NOTIFY_KIND_LIST, sizeof index, &index, pie->m_pTabBar.get())));
    };
    // Messages still waiting from the steps above would otherwise arrive later and be counted as
    // page switches.
    ui::testkit::DrainPosted();
    m_parent->Clear();
    tab(1);
    tab(1);
    // The height change is posted, not sent, so the parent has not received it until the queue is
    // run.
    ui::testkit::DrainPosted();
    int posted = 0;
    // Adds 1 for a message that reports a new height and 0 for other notifications.
    for (const auto& m : m_parent->Of(ui::ZE_CTRL_NOTIFY))
        posted += m.wParam == ZE_NOTIFY_HEIGHT_CHANGED;
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(pie->m_nPage, 1);
    // Page 1 shows the slices and hides the frame's controls, such as the scale slider; checking
    // one of each proves that the pages swap.
    EXPECT_TRUE(ui::IsWindowVisible(pie->m_slices[0].value.GetSafeHwnd()));
    EXPECT_FALSE(ui::IsWindowVisible(pie->m_scaleSlider.GetSafeHwnd()));
    // The height is in pixels and grows with the display scale, so the figure holds at 1.0 alone.
    if (ZE_GetScaleFactor() == 1.0)
        EXPECT_EQ(pie->GetContentHeight(), 298);
    // Rebinding keeps the page; a reset goes back to the settings.
    pie->BindUnit(unit, nullptr);
    EXPECT_EQ(pie->m_nPage, 1);
    pie->ResetToDefaults();
    EXPECT_EQ(pie->m_nPage, 0);
    // The settings page has another height than the slices, so the page number and the layout must
    // have changed together.
    EXPECT_NE(pie->GetContentHeight(), 298);

    // Animation off: 100 = 0, the duration disabled, 2.5 still applied.
    spy->calls.clear();
    // 10503 is the control id of the "animated" switch, which starts on, so one click turns it
    // off.
    pie->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | 10503), 0);
    EXPECT_EQ(Writes(spy), (std::vector<std::pair<int, int32_t>>{{100, 0}}));
    EXPECT_FALSE(Enabled(pie->Rows().WindowAt(4)));
    spy->calls.clear();
    // The duration row is disabled by now, yet a whole write still includes it: its 25 tenths
    // arrive as 2.5. Disabling a row therefore does not take its value away.
    pie->ApplyAllValues();
    EXPECT_FLOAT_EQ(FloatOf(unit, 103), 2.5f);

    // Inner radius 53 writes 0.53 and reloads as 53; the next apply writes
    // the same.
    pie->Rows().SetValueAt(1, 53);
    Moved(pie, pie->Rows().WindowAt(1));
    // The row divides by 100. A float cannot hold 0.53 exactly, so a reload that lost a step would
    // show 52 and the next whole write would store 0.52. The checks that follow rule out such a
    // drift.
    EXPECT_FLOAT_EQ(FloatOf(unit, 102), 0.53f);
    pie->LoadValues();
    EXPECT_EQ(pie->Rows().ValueAt(1), 53);
    pie->ApplyAllValues();
    EXPECT_FLOAT_EQ(FloatOf(unit, 102), 0.53f);
}

// Rows enabled by other rows: bars, clocks, flowing colour, line width.
TEST_F(ShapePanels, EnablingRules)
{
    // Each case starts from a fresh panel, checks the state it opens in, then flips the governing
    // row and looks at the dependent ones.
    SpyUnit* spy = nullptr;
    // Bar 02: the right colour waits for its border.
    CZEGenericUnitAdjust* bar = Open(9, 6, &spy);
    ASSERT_NE(bar, nullptr);
    // Row 1 is the second colour, and the switch for it starts at 0, so the rule must already hold
    // after loading and not just after a click.
    EXPECT_FALSE(Enabled(bar->Rows().WindowAt(1)));
    bar->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | 10817), 0);
    EXPECT_TRUE(Enabled(bar->Rows().WindowAt(1)));
    EXPECT_EQ(IntOf(bar->GetUnit(), 100), 1);

    // Digital clock: current time stops the four time rows, keeping them;
    // flowing colour turns the colour off.
    CZEGenericUnitAdjust* clock = Open(9, 17, &spy);
    ASSERT_NE(clock, nullptr);
    clock->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | 11377), 0);
    // Rows 6 to 9 are hour, minute, seconds and time speed.
    for (int i : {6, 7, 8, 9})
        EXPECT_FALSE(Enabled(clock->Rows().WindowAt(i))) << i;
    // The hour still shows its default of 12 while disabled, so turning current time off again
    // gives the user's setting back.
    EXPECT_EQ(clock->Rows().ValueAt(6), 12);
    clock->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | 11377), 0);
    // The second click on the same switch must lift the rule again.
    EXPECT_TRUE(Enabled(clock->Rows().WindowAt(6)));
    clock->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | 11380), 0);
    EXPECT_FALSE(Enabled(clock->Rows().WindowAt(3)));
    // Disabling the colour row leaves the stored colour alone.
    EXPECT_EQ(IntOf(clock->GetUnit(), 110), 0xFFFFFF);

    // Analog: with current time off the seconds follow the second hand;
    // transparency turns the fifth colour off.
    CZEGenericUnitAdjust* analog = Open(9, 16, &spy);
    ASSERT_NE(analog, nullptr);
    // Row 8 is the seconds. Current time starts off and the second hand on, so it is usable at
    // first.
    EXPECT_TRUE(Enabled(analog->Rows().WindowAt(8)));
    EXPECT_FALSE(Enabled(analog->Rows().WindowAt(1))) << "transparency starts on";
    analog->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | 11376), 0);
    EXPECT_FALSE(Enabled(analog->Rows().WindowAt(8)));
    EXPECT_FALSE(Enabled(analog->Rows().WindowAt(9)));
    // Hiding the second hand disables the seconds and their colour in row 9, while the hour in row
    // 4 does not depend on it.
    EXPECT_TRUE(Enabled(analog->Rows().WindowAt(4)));
    // Both this panel and the rounded rectangle below use 11159 for their transparency switch, so
    // a control id has a meaning within its own panel.
    analog->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | 11159), 0);
    EXPECT_TRUE(Enabled(analog->Rows().WindowAt(1)));
    spy->calls.clear();
    analog->ResetToDefaults();
    // The reset must bring back the time as well as the two switches, 103 and 104, that were
    // clicked off above.
    EXPECT_EQ(IntOf(analog->GetUnit(), 100), 10);
    EXPECT_EQ(IntOf(analog->GetUnit(), 101), 10);
    EXPECT_EQ(IntOf(analog->GetUnit(), 102), 30);
    EXPECT_EQ(IntOf(analog->GetUnit(), 104), 1);
    EXPECT_EQ(IntOf(analog->GetUnit(), 103), 1);

    // Rounded rectangle: line width 0 turns the line colour and the
    // transparency off and the fill on; a line with transparency the fill off.
    CZEGenericUnitAdjust* rounded = Open(9, 15, &spy);
    ASSERT_NE(rounded, nullptr);
    // The line width starts at 0, so the line colour in row 10 and the transparency in row 9 are
    // off, and the fill in row 8 is on.
    EXPECT_FALSE(Enabled(rounded->Rows().WindowAt(10)));
    EXPECT_FALSE(Enabled(rounded->Rows().WindowAt(9)));
    EXPECT_TRUE(Enabled(rounded->Rows().WindowAt(8)));
    // 20 tenths give a line width of 2.0, and any width above 0 is enough for this rule.
    rounded->Rows().SetValueAt(6, 20);
    Moved(rounded, rounded->Rows().WindowAt(6));
    EXPECT_TRUE(Enabled(rounded->Rows().WindowAt(10)));
    rounded->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::BN_CLICKED << 16) | 11159), 0);
    EXPECT_FALSE(Enabled(rounded->Rows().WindowAt(8)));
    // The transparency switch is still on here. The fill comes back all the same, so a width of 0
    // outweighs the switch.
    rounded->Rows().SetValueAt(6, 0);
    Moved(rounded, rounded->Rows().WindowAt(6));
    EXPECT_TRUE(Enabled(rounded->Rows().WindowAt(8)));
    // The angle as a float: 45 writes 45.0, a stored 45.7 loads 45.
    rounded->Rows().SetValueAt(5, 45);
    Moved(rounded, rounded->Rows().WindowAt(5));
    // The spy keeps 32 raw bits, so the expected float is turned into its pattern. An integer 45
    // would have other bits and fail.
    EXPECT_EQ(spy->Last(102), Bits(45.0f));
    const float stored = 45.7f;
    rounded->GetUnit()->GetUnit()->SetValue(102, &stored, 0);
    // Loading cuts off the fraction instead of rounding, so 45.7 shows 45 and not 46.
    rounded->LoadValues();
    EXPECT_EQ(rounded->Rows().ValueAt(5), 45);
}

// The date: its range, reset, formats, and only its own valid dates.
TEST_F(ShapePanels, TheDateControlWritesOnlyItsValidDates)
{
    // The date is one control that stands for three values, 100 to 102, so it has no plain row and
    // needs tests of its own.
    SpyUnit* spy = nullptr;
    auto* date = dynamic_cast<CZEShapeDigitalDateClip*>(Open(9, 18, &spy));
    ASSERT_NE(date, nullptr);
    CZEEIFClipUnit* unit = date->GetUnit();
    EXPECT_EQ(date->m_date.GetDate().date(), QDate(2022, 1, 1));
    // The field shows every part whole, clear of its drop button (at 107 the
    // year ran under it).
    const int last = int(date->m_date.GetPartKinds().size()) - 1;
    // The last part is used as an index next, so an empty list of parts must end the test.
    ASSERT_GE(last, 0);
    EXPECT_LE(date->m_date.GetPartRect(last).right, date->m_date.GetDropRect().left);
    const QDateTime picked(QDate(2030, 5, 17), QTime(0, 0));
    spy->calls.clear();
    // Sends what the control would send: a pointer to the chosen date, with the date control as
    // the sender.
    date->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                      reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 0, &picked, &date->m_date)));
    // Year, month and day go out in this order and share the single refresh checked next.
    EXPECT_EQ(Writes(spy), (std::vector<std::pair<int, int32_t>>{{100, 2030}, {101, 5}, {102, 17}}));
    EXPECT_EQ(spy->Refreshes(), 1);
    // A date that is none, or out of range, writes nothing.
    for (const QDateTime& bad : {QDateTime(), QDateTime(QDate(1899, 12, 31), QTime(0, 0))}) {
        // The first date is invalid and the second is the last day of 1899, so both the validity
        // and the lower limit are tried.
        spy->calls.clear();
        date->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                          reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 0, &bad, &date->m_date)));
        EXPECT_TRUE(Writes(spy).empty());
    }
    // Another sender's payload is not read as a date.
    spy->calls.clear();
    // The sender is the panel itself, not the date control. The payload equals the stored date, so
    // reading the unit could not show a wrong write; the recorded calls checked below can.
    date->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                      reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 0, &picked, date)));
    EXPECT_EQ(IntOf(unit, 100), 2030);
    for (const Call& c : spy->calls)
        EXPECT_TRUE(c.id < 100 || c.id > 102) << c.id;
    // A stored date that is no date shows the default and writes nothing.
    const int32_t month = 13;
    // Together with the stored year 2030 and day 17, month 13 makes a date that does not exist.
    unit->GetUnit()->SetValue(101, &month, 0);
    spy->calls.clear();
    date->LoadValues();
    EXPECT_TRUE(spy->calls.empty());
    // The whole date falls back, not just its month.
    EXPECT_EQ(date->m_date.GetDate().date(), QDate(2022, 1, 1));
    // Reset: 2022-01-01 and format 2.
    spy->calls.clear();
    // Until now the unit still held month 13, since loading does not repair it. The reset does
    // replace it.
    date->ResetToDefaults();
    EXPECT_EQ(IntOf(unit, 100), 2022);
    EXPECT_EQ(IntOf(unit, 101), 1);
    EXPECT_EQ(IntOf(unit, 102), 1);
    EXPECT_EQ(IntOf(unit, 106), 2);

    // Timer 02 resets to 00:01:00 in format 1.
    CZEGenericUnitAdjust* timer = Open(9, 20, &spy);
    ASSERT_NE(timer, nullptr);
    // Row 8 is the minute. It is moved off its default so that the 1 checked below comes from the
    // reset.
    timer->Rows().SetValueAt(8, 30);
    timer->ResetToDefaults();
    EXPECT_EQ(IntOf(timer->GetUnit(), 100), 0);
    EXPECT_EQ(IntOf(timer->GetUnit(), 101), 1);
    EXPECT_EQ(IntOf(timer->GetUnit(), 102), 0);
    EXPECT_EQ(IntOf(timer->GetUnit(), 108), 1);
}

// The rectangle's stroke type and the custom rectangle's offset pair.
TEST_F(ShapePanels, StrokeTypeAndOffsetPair)
{
    // Two panels in which one control writes more than its own value: the stroke type governs both
    // durations, and the offset moves four points.
    SpyUnit* spy = nullptr;
    auto* rect = dynamic_cast<CZEShapeRectClip*>(Open(9, 1, &spy));
    ASSERT_NE(rect, nullptr);
    CZEAdjustRows& rows = rect->Rows();
    // The leaving duration is set to 25, so the 0.0 written for type 1 is a real change for it.
    rows.SetValueAt(6, 25);
    spy->calls.clear();
    rows.SetValueAt(1, 1);
    Moved(rect, rows.WindowAt(1));
    // Type 1 writes itself and then sets both durations to zero, as float bit patterns, in one
    // batch.
    EXPECT_EQ(Writes(spy), (std::vector<std::pair<int, int32_t>>{{101, 1}, {104, Bits(0.0f)}, {105, Bits(0.0f)}}));
    EXPECT_EQ(spy->Refreshes(), 1);
    EXPECT_FALSE(Enabled(rows.WindowAt(5)));
    EXPECT_FALSE(Enabled(rows.WindowAt(6)));
    for (int type : {2, 3, 4}) {
        spy->calls.clear();
        rows.SetValueAt(1, type);
        Moved(rect, rows.WindowAt(1));
        // Coming from type 1 the durations are 0, and type 2 raises them to 10, which is 1.0 in
        // the unit. For types 3 and 4 they already hold 10 and stay there.
        EXPECT_EQ(rows.ValueAt(5), 10) << type;
        EXPECT_TRUE(Enabled(rows.WindowAt(5)));
        EXPECT_FLOAT_EQ(FloatOf(rect->GetUnit(), 104), 1.0f);
    }
    // 30 is neither 0 nor the 10 that is filled in, so it shows whether a change of type
    // overwrites a duration the user chose.
    rows.SetValueAt(5, 30);
    rows.SetValueAt(1, 3);
    Moved(rect, rows.WindowAt(1));
    EXPECT_EQ(rows.ValueAt(5), 30) << "a duration not 0 keeps its value";

    auto* custom = dynamic_cast<CZEShapeCustomRectClip*>(Open(9, 14, &spy));
    ASSERT_NE(custom, nullptr);
    auto* offset = static_cast<CZEPairCtrlWnd*>(custom->Rows().WindowAt(0));
    // A copy of the four points as they start, because the offsets below change the panel's own.
    const SZE_FPOINT start[4] = {custom->m_pPoints[0], custom->m_pPoints[1], custom->m_pPoints[2], custom->m_pPoints[3]};
    EXPECT_FLOAT_EQ(start[3].x, 0.5f);
    for (const float x : {0.1f, 0.15f}) {
        // 0.1 is applied first and 0.15 after it. The points must end at start + 0.15 and not at
        // start + 0.25, so the offset counts from the starting points and does not add up.
        offset->SetFloatValues(x, 0.0f);
        spy->calls.clear();
        Moved(custom, offset);
        // The offset row has no id of its own. It writes the four points, 102 to 105, with a
        // single refresh.
        EXPECT_EQ(spy->WrittenIds(), (std::vector<int>{102, 103, 104, 105}));
        EXPECT_EQ(spy->Refreshes(), 1);
    }
    for (int i = 0; i < 4; ++i) {
        // The tolerance allows for float addition, while an added-up offset would be wrong by 0.1.
        EXPECT_NEAR(custom->m_pPoints[i].x, start[i].x + 0.15f, 1e-5f) << i;
        EXPECT_NEAR(custom->m_pPoints[i].y, start[i].y, 1e-5f) << i;
    }
    // Line width 0: the line colour and the transparency are off.
    EXPECT_FALSE(Enabled(custom->Rows().WindowAt(5)));
    EXPECT_FALSE(Enabled(custom->Rows().WindowAt(4)));
    custom->Rows().SetValueAt(1, 10);
    Moved(custom, custom->Rows().WindowAt(1));
    EXPECT_TRUE(Enabled(custom->Rows().WindowAt(5)));
    // A reset brings the points back.
    custom->ResetToDefaults();
    // The points belong to no row, so restoring them is something this panel's reset has to do
    // besides the rows.
    EXPECT_FLOAT_EQ(custom->m_pPoints[3].x, 0.5f);
    EXPECT_FLOAT_EQ(FloatOf(custom->GetUnit(), 101), 0.0f);
}

// Truncation of the conversions, and the rhythm of the rows at 1.0.
TEST_F(ShapePanels, ConversionsTruncateAndRowsKeepTheirRhythm)
{
    // The conversions come first because the layout figures at the end can be skipped, which
    // leaves the test at once.
    SpyUnit* spy = nullptr;
    CZEGenericUnitAdjust* spark = Open(9, 9, &spy);
    ASSERT_NE(spark, nullptr);
    const float d = 0.29f;
    spark->GetUnit()->GetUnit()->SetValue(104, &d, 0);
    spark->LoadValues();
    // 0.29 is 2.9 tenths, and the fraction is cut off, so the row shows 2. Rounding would give 3.
    EXPECT_EQ(spark->Rows().ValueAt(6), 2);
    // The notification comes without a new value, so the panel writes what it shows: 2 tenths
    // replace the stored 0.29 with 0.2.
    Moved(spark, spark->Rows().WindowAt(6));
    EXPECT_FLOAT_EQ(FloatOf(spark->GetUnit(), 104), 0.2f);
    // A position box of 0.1239 writes 123.
    CZEGenericUnitAdjust* clock = Open(9, 17, &spy);
    static_cast<CZEPairCtrlWnd*>(clock->Rows().WindowAt(0))->SetFloatValues(0.1239f, 0.5f);
    Moved(clock, clock->Rows().WindowAt(0));
    // 0.1239 is 123.9 thousandths, and this conversion cuts off too.
    EXPECT_EQ(IntOf(clock->GetUnit(), 104), 123);

    // Skipping returns from the test, so nothing that holds at other scales may be placed below
    // this point.
    if (ZE_GetScaleFactor() != 1.0)
        GTEST_SKIP() << "the figures are the 1.0 layout's";
    CZEGenericUnitAdjust* flare = Open(9, 11, &spy);
    EXPECT_EQ(flare->GetContentHeight(), 358);
    for (int sub : {7, 8}) {
        auto* loading = dynamic_cast<CZEFixRectFrameUnitAdjust*>(Open(9, sub, &spy));
        ASSERT_NE(loading, nullptr);
        ui::RECT r{};
        // The window's rectangle is in screen coordinates and depends on where the test window
        // stands. It is converted to the panel's own coordinates before the comparison.
        loading->m_scaleBar.GetWindowRect(&r);
        ui::POINT p{r.left, r.top};
        loading->ScreenToClient(&p);
        EXPECT_EQ(p.y, 62) << sub;
    }
}

// Project values outside the tables and values that are no numbers: the
// panels open, show their defaults or the nearest, and write nothing.
TEST_F(ShapePanels, WildAndNonFiniteValuesOpenAndWriteNothing)
{
    for (const SZE_UNIT_ADJUST_RECORD& record : ZE_UnitAdjustRecords()) {
        if (!IsFamily(record))
            continue;
        SCOPED_TRACE(record.className);
        SpyUnit* spy = nullptr;
        // Open is not used here, because it binds at once, and the bad values must be in the unit
        // before the panel reads them.
        CZEEIFClipUnit* unit = NewSpied(record.kind, record.subKind, &spy);
        ASSERT_NE(unit, nullptr);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        for (const auto& v : ZE_GetUnitValueIds(record.kind == 8 ? 2 : 3, record.subKind)) {
            if (v.type == ZE_VALUE_FLOAT) {
                unit->GetUnit()->SetValue(v.id, &nan, 0);
            } else if (v.type == ZE_VALUE_INT) {
                // Odd ids get a large negative and even ids a large positive number, so both ends
                // of the ranges are tried.
                const int32_t wild = v.id % 2 ? -77777 : 77777;
                unit->GetUnit()->SetValue(v.id, &wild, 0);
            }
        }
        // Removes the direct changes made above, so the list shows just what binding wrote.
        spy->calls.clear();
        CZEGenericUnitAdjust* panel = Make(unit, record.kind);
        ASSERT_NE(panel, nullptr);
        panel->BindUnit(unit, nullptr);
        // Showing a corrected value must not correct the project: the unit keeps what it held
        // until the user changes something.
        EXPECT_TRUE(spy->calls.empty());
        CZEAdjustRows& rows = panel->Rows();
        for (int i = 0; i < rows.Count(); ++i) {
            const SZE_ADJUST_ROW& row = rows.RowAt(i);
            if (row.id < 0 || row.kind == ZE_ADJ_NOTE || row.kind == ZE_ADJ_CHECK || row.kind == ZE_ADJ_COLOR)
                continue;
            // NaN lies in no range and cannot be clamped to a nearer end, so the row shows its
            // default. An integer is brought into the range instead: a hue from 0 to 360 must not
            // show 77777.
            if (IsFloat(row))
                EXPECT_EQ(rows.ValueAt(i), row.def) << i;
            else if (row.kind != ZE_ADJ_PAIR && row.kind != ZE_ADJ_COMBO) {
                EXPECT_GE(rows.ValueAt(i), std::min(row.minimum, row.maximum)) << i;
                EXPECT_LE(rows.ValueAt(i), row.maximum) << i;
            }
        }
        // Frees the panel before the next record's unit is made.
        m_panel.reset();
    }
}


// The shape pane over a pie chart and a line, a texture's over Duotone: an
// edit, OK, undo and redo move between the two saved forms; a unit loaded
// from the saved form shows the edited values.
class ShapePanes : public ShapePanels {
protected:
    // The undo history is installed for the whole program, so it has to be there before a pane
    // confirms an edit. The parent window is made last and has the size later given to the panes.
    void SetUp() override
    {
        ShapePanels::SetUp();
        ZE_SetUndoHistory(&m_history);
        m_spy = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 440, 640);
    }
    // Takes things down in reverse: the pane goes before its parent window, and the global history
    // pointer is taken back before the history is emptied, so nothing can reach it afterwards. The
    // base suite comes last.
    void TearDown() override
    {
        m_pane.reset();
        m_spy.reset();
        ZE_SetUndoHistory(nullptr);
        m_history.Clear();
        ShapePanels::TearDown();
    }
    // Creates the pane for the kind, loads the clip of the media into it and shows it. The fixture
    // owns the result and the caller just borrows it. On failure null is returned, the half-made
    // pane is freed and the previous pane stays.
    CZEUnitPropertyDlg* OpenPane(int kind, CZEMediaData* media)
    {
        std::unique_ptr<CZEUnitPropertyDlg> pane;
        // Textures have a background pane of their own, and the remaining kind of these tests uses
        // the shape pane.
        if (kind == 8)
            pane = std::make_unique<CZEBackgroundPropertyDlg>();
        else
            pane = std::make_unique<CZEShapeClipPropertyDlg>();
        if (!pane->CreatePane(m_spy.get()))
            return nullptr;
        pane->MoveWindow(0, 0, 440, 640, ui::TRUE);
        if (pane->LoadUnit(media->GetProducer(nullptr), media, false) != 1)
            return nullptr;
        pane->ShowWindow(ui::SW_SHOW);
        // Destroys the pane held before, so pointers to it and to its panel are dead from here on.
        m_pane = std::move(pane);
        return m_pane.get();
    }
    // Turns a clip's present state into XML text, so that two states can be compared as strings.
    // The document belongs to the caller and stays filled after the call, which lets a test load
    // another unit from it.
    static std::string Saved(CVXIFObject* clip, tinyxml2::XMLDocument& doc)
    {
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(ZE_GetClipMgr()->Engine(), clip));
        doc.Clear();
        CZEProjElement element(doc.NewElement("Unit"));
        // A new element belongs to the document but is not part of its tree until inserted.
        // Without this step it would not be printed or found as the root.
        doc.InsertEndChild(element.GetElement());
        // An ASSERT cannot be used in a function that returns a value, so a failed save is noted
        // and the text still comes back.
        EXPECT_EQ(unit->SaveXml(&element), 1);
        tinyxml2::XMLPrinter out;
        doc.Print(&out);
        return std::string(out.CStr());
    }

    // Declared before the parent window and the pane, so it is destroyed after both.
    CZEUndoMgr m_history;
    std::unique_ptr<ui::testkit::SpyParent> m_spy;
    std::unique_ptr<CZEUnitPropertyDlg> m_pane;
};

TEST_F(ShapePanes, OkUndoRedoAndReopenKeepTheEdit)
{
    // One edit with its expected trace: what to do in the panel, which attribute must then be in
    // the saved text, and what a newly opened panel must show.
    struct Case {
        int kind, sub;
        const char* attribute; // the edited value as saved
        std::function<void(CZEGenericUnitAdjust*)> edit;
        std::function<void(CZEGenericUnitAdjust*)> check;
    };
    const Case cases[] = {
        {9, 3, "VID101=\"3\"",
         [](CZEGenericUnitAdjust* p) {
             p->Rows().SetValueAt(0, 3);
             Moved(p, p->Rows().WindowAt(0));
         },
         [](CZEGenericUnitAdjust* p) { EXPECT_EQ(p->Rows().ValueAt(0), 3); }},
        {9, 0, "VID100=\"-90\"",
         [](CZEGenericUnitAdjust* p) {
             p->Rows().SetValueAt(1, -90);
             Moved(p, p->Rows().WindowAt(1));
         },
         [](CZEGenericUnitAdjust* p) { EXPECT_EQ(p->Rows().ValueAt(1), -90); }},
        {8, 29, "VID100=\"30\"", [](CZEGenericUnitAdjust* p) { p->ApplyColorPreset(2238); },
         [](CZEGenericUnitAdjust* p) { EXPECT_EQ(p->Rows().ValueAt(0), 30); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        // Steps left from the case before would upset the count of 1 checked after OK.
        m_history.Clear();
        CZEMediaData* media = m_mgr->CreateNormalUnitData(c.kind, c.sub, nullptr, 1, u"Edited", 0, 40, -1);
        ASSERT_NE(media, nullptr);
        CZEUnitPropertyDlg* pane = OpenPane(c.kind, media);
        ASSERT_NE(pane, nullptr);
        tinyxml2::XMLDocument doc;
        // The state before the edit, taken after the pane has opened, since undo has to return
        // exactly here.
        const std::string opening = Saved(media->GetProducer(nullptr), doc);
        auto* panel = dynamic_cast<CZEGenericUnitAdjust*>(pane->GetUnitWnd()->GetPanel());
        ASSERT_NE(panel, nullptr);
        c.edit(panel);
        // The OK button is imitated by its command id. The edit becomes an undo step at this
        // point.
        pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_OK_ID, 0);
        EXPECT_EQ(m_history.GetDoneCount(), 1);
        const std::string edited = Saved(media->GetProducer(nullptr), doc);
        // Finding the attribute ties the text to the intended edit; a text that merely differs
        // could come from some other change.
        EXPECT_NE(edited.find(c.attribute), std::string::npos) << edited;
        ZE_Undo();
        // Comparing the full text also shows changes that undo forgot to take back.
        EXPECT_EQ(Saved(media->GetProducer(nullptr), doc), opening);
        ZE_Redo();
        EXPECT_EQ(Saved(media->GetProducer(nullptr), doc), edited);

        CZEMediaData* reopened = m_mgr->CreateNormalUnitData(c.kind, c.sub, nullptr, 1, u"Reopened", 0, 40, -1);
        ASSERT_NE(reopened, nullptr);
        {
            // Called for its effect on doc, so the returned text is dropped. The document then
            // holds the edited form for loading.
            Saved(media->GetProducer(nullptr), doc);
            // A temporary unit over the second clip receives the saved values. It is gone at the
            // end of the block, before a pane opens on that clip.
            std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), reopened->GetProducer(nullptr)));
            CZEProjElement element(doc.RootElement());
            EXPECT_EQ(unit->LoadXml(&element), 1);
        }
        tinyxml2::XMLDocument again;
        // The two media have different names, so equal text also shows that the saved form holds
        // nothing of the name.
        EXPECT_EQ(Saved(reopened->GetProducer(nullptr), again), edited);
        // This ends the first pane, so the panel fetched from it must not be used any more and the
        // check asks the new pane for its own.
        pane = OpenPane(c.kind, reopened);
        ASSERT_NE(pane, nullptr);
        c.check(dynamic_cast<CZEGenericUnitAdjust*>(pane->GetUnitWnd()->GetPanel()));
        // Closes the pane before the next case clears the history and makes new media.
        m_pane.reset();
    }
}


// Every one of the 34 through its pane: its first value or colour row moved,
// OK is one step, undo and redo give the two saved forms, and a unit loaded
// from the saved form shows the moved value.
TEST_F(ShapePanes, EachPanelsEditSurvivesUndoRedoAndReopen)
{
    // Repeats the round trip for all the records with a generic edit, where the test above uses
    // chosen edits with known attributes.
    int panes = 0;
    for (const SZE_UNIT_ADJUST_RECORD& record : ZE_UnitAdjustRecords()) {
        if (!IsFamily(record))
            continue;
        SCOPED_TRACE(record.className);
        m_history.Clear();
        CZEMediaData* media = m_mgr->CreateNormalUnitData(record.kind, record.subKind, nullptr, 1, u"Edited", 0, 40, -1);
        ASSERT_NE(media, nullptr);
        CZEUnitPropertyDlg* pane = OpenPane(record.kind, media);
        ASSERT_NE(pane, nullptr);
        auto* panel = dynamic_cast<CZEGenericUnitAdjust*>(pane->GetUnitWnd()->GetPanel());
        ASSERT_NE(panel, nullptr);
        // Looks for the first bound value or colour row. Pop-ups, pairs and switches are passed
        // over, so the digital clock is edited by its size in row 1.
        int row = -1;
        for (int i = 0; i < panel->Rows().Count() && row < 0; ++i) {
            const SZE_ADJUST_ROW& r = panel->Rows().RowAt(i);
            if (r.id >= 0 && (r.kind == ZE_ADJ_VALUE || r.kind == ZE_ADJ_COLOR))
                row = i;
        }
        // The index is used without further checks below, so a record with no such row must stop
        // here.
        ASSERT_GE(row, 0);
        tinyxml2::XMLDocument doc;
        const std::string opening = Saved(media->GetProducer(nullptr), doc);
        // Kept in a variable because it is compared again after the panel it came from has been
        // replaced.
        const int moved = MovedValue(panel->Rows().RowAt(row), panel->Rows().ValueAt(row));
        panel->Rows().SetValueAt(row, moved);
        Moved(panel, panel->Rows().WindowAt(row));
        pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_OK_ID, 0);
        EXPECT_EQ(m_history.GetDoneCount(), 1);
        const std::string edited = Saved(media->GetProducer(nullptr), doc);
        // No attribute name is known for a generic edit, so it must be enough that the text
        // changed. This also guards the undo check, which would pass with nothing written.
        EXPECT_NE(edited, opening);
        ZE_Undo();
        EXPECT_EQ(Saved(media->GetProducer(nullptr), doc), opening);
        ZE_Redo();
        EXPECT_EQ(Saved(media->GetProducer(nullptr), doc), edited);
        CZEMediaData* reopened =
            m_mgr->CreateNormalUnitData(record.kind, record.subKind, nullptr, 1, u"Reopened", 0, 40, -1);
        ASSERT_NE(reopened, nullptr);
        {
            // Refills the document with the edited form as the source for the second clip.
            Saved(media->GetProducer(nullptr), doc);
            std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), reopened->GetProducer(nullptr)));
            CZEProjElement element(doc.RootElement());
            EXPECT_EQ(unit->LoadXml(&element), 1);
        }
        pane = OpenPane(record.kind, reopened);
        ASSERT_NE(pane, nullptr);
        // The old pointer died with the first pane, so it is fetched again and checked again.
        panel = dynamic_cast<CZEGenericUnitAdjust*>(pane->GetUnitWnd()->GetPanel());
        ASSERT_NE(panel, nullptr);
        // The row index is still right, because both panels are built from the same record.
        EXPECT_EQ(panel->Rows().ValueAt(row), moved);
        m_pane.reset();
        ++panes;
    }
    // Shows that all the panels went through the whole round trip, since the counter rises at the
    // very end of each turn.
    EXPECT_EQ(panes, 34);
}

} // namespace
