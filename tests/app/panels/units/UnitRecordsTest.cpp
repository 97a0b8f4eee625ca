// The generated-clip panels' records and factory: the colour, pattern and
// scene backgrounds' rows against a transcription of their tables (kind,
// label, id, default, range, in screen order), every bound id in the unit's
// value list as an int and the engine's own default for it; the factory's
// table of classes and templates, and the identities that get no panel.
#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "UnitPanelSuite.h"
#include "VXRColorUnitRows.h"
#include "ZEEIFUnitValues.h"
#include "ZEUnitAdjustRecords.h"
#include "ZEUnitPanelClasses.h"
#include "ZEValueData.h"

using namespace unitpaneltest;

namespace {

// One row as the tables give it: kind letter (v value, c colour, p pair,
// u pop-up, k check, s strip, m combo, n note), label, id, default, min, max.
struct Row {
    char kind;
    // For colour and note rows the last two numbers are fillers, since the test compares no range
    // for those kinds.
    int label, id, def, minimum, maximum;
};
// sub is the number under kind 8 by which the record is looked up, and it also indexes the
// engine's unit array. The rows stand in screen order, because the test compares them by position.
struct Panel {
    int sub;
    const char* name;
    int templateId;
    std::vector<Row> rows;
};

// The table is built on the first call and returned by reference, so both record tests walk the
// same data. Sub numbers have gaps: 13 to 19 and 27 to 29 aren't listed, so look a panel up by its
// sub, not by its position here.
const std::vector<Panel>& Transcribed()
{
    // An id of -1 marks a row that binds no value, such as a note or the pop-up of panel 1. A pair
    // row gives its first id alone: in panel 2 the pair has 100 and the next value row has 102.
    // The pair's second id and default come from the record and are checked against the engine in
    // the second test.
    static const std::vector<Panel> panels = {
        {0, "CZEColorMonoBkgd", 176, {{'c', 0, 103, 0, 0, 0}, {'v', 6447, 100, 0, -100, 100}, {'v', 6107, 101, 0, -360, 360}, {'v', 6036, 102, 100, 0, 100}}},
        {1, "CZEColorLinear2Bkgd", 177, {{'u', 6035, -1, 1, 1, 6}, {'c', 6266, 100, 0x00FFF7, 0, 0}, {'c', 6267, 101, 0xA436DB, 0, 0}, {'v', 6271, 102, 500, 0, 1000}, {'v', 6107, 103, 0, -360, 360}, {'v', 6421, 104, 0, -100, 100}, {'v', 6114, 105, 0, -100, 100}}},
        {2, "CZEColorCircle2Bkgd", 178, {{'u', 6035, -1, 2, 1, 5}, {'c', 6266, 104, 0x60D2FF, 0, 0}, {'c', 6267, 105, 0x3053FF, 0, 0}, {'p', 6843, 100, 1000, 0, 1000}, {'v', 6274, 102, 150, 50, 250}, {'v', 6178, 103, 150, 0, 500}}},
        {3, "CZEColorLinear3Bkgd", 179, {{'c', 6266, 105, 0xCBFEA5, 0, 0}, {'c', 6267, 106, 0xFFBD20, 0, 0}, {'c', 6268, 107, 0xFF3354, 0, 0}, {'v', 6272, 101, 600, 0, 1000}, {'v', 6273, 102, 400, 0, 1000}, {'v', 6107, 100, 0, -360, 360}, {'v', 6398, 103, 0, -100, 100}, {'v', 6057, 104, 0, -100, 100}}},
        {4, "CZEColorRadial3Bkgd", 180, {{'c', 6266, 112, 0xFFF900, 0, 0}, {'p', 6843, 100, 500, 0, 1000}, {'v', 6274, 102, 100, 50, 250}, {'v', 6178, 103, 100, 0, 500}, {'c', 6267, 113, 0xF703FF, 0, 0}, {'p', 6843, 104, 1000, 0, 1000}, {'v', 6274, 106, 100, 50, 250}, {'v', 6178, 107, 100, 0, 500}, {'c', 6268, 114, 0x57A0FF, 0, 0}, {'p', 6843, 108, 0, 0, 1000}, {'v', 6274, 110, 100, 50, 250}, {'v', 6178, 111, 125, 0, 500}}},
        {5, "CZEColorLinear4Bkgd", 253, {{'c', 6266, 102, 0x00EAFF, 0, 0}, {'c', 6267, 103, 0x5700F5, 0, 0}, {'c', 6268, 104, 0xFF1F65, 0, 0}, {'c', 6269, 105, 0xFFE500, 0, 0}, {'v', 6173, 100, 100, 0, 100}, {'v', 6107, 101, 0, -360, 360}}},
        {6, "CZEColorRadial4Bkgd", 254, {{'c', 6266, 116, 0x4417FF, 0, 0}, {'p', 6843, 100, 0, 0, 1000}, {'v', 6274, 102, 10, 5, 25}, {'v', 6178, 103, 20, 0, 100}, {'c', 6267, 117, 0xFFB000, 0, 0}, {'p', 6843, 104, 1000, 0, 1000}, {'v', 6274, 106, 10, 5, 25}, {'v', 6178, 107, 20, 0, 100}, {'c', 6268, 118, 0x00EAFF, 0, 0}, {'p', 6843, 108, 800, 0, 1000}, {'v', 6274, 110, 10, 5, 25}, {'v', 6178, 111, 20, 0, 100}, {'c', 6269, 119, 0x0091FF, 0, 0}, {'p', 6843, 112, 200, 0, 1000}, {'v', 6274, 114, 10, 5, 25}, {'v', 6178, 115, 20, 0, 100}}},
        {7, "CZEColorLinear5Bkgd", 257, {{'c', 6266, 102, 0x3340EE, 0, 0}, {'c', 6267, 103, 0x3677F3, 0, 0}, {'c', 6268, 104, 0x98F4FC, 0, 0}, {'c', 6269, 105, 0x43C07B, 0, 0}, {'c', 6270, 106, 0xCF9203, 0, 0}, {'v', 6173, 100, 100, 0, 100}, {'v', 6107, 101, 0, -360, 360}}},
        {8, "CZEColorPastelBkgd", 183, {{'v', 6173, 100, 25, 0, 100}, {'v', 6386, 102, 0, 0, 100}, {'v', 6016, 101, 5, 0, 10}, {'n', 6431, -1, 0, 0, 0}}},
        {9, "CZEColorRainbow1Bkgd", 181, {{'c', 6381, 105, 0x0000FF, 0, 0}, {'c', 6382, 106, 0xFF005F, 0, 0}, {'p', 6843, 103, 500, 0, 1000}, {'v', 6173, 100, 100, 0, 100}, {'v', 6387, 102, 0, 0, 1000}, {'v', 6016, 101, 1, 0, 10}, {'n', 6431, -1, 0, 0, 0}}},
        {10, "CZEColorRainbow2Bkgd", 182, {{'u', 6017, 103, 1, 1, 4}, {'v', 6173, 100, 100, 0, 100}, {'v', 6386, 102, 50, 0, 1000}, {'v', 6016, 101, 1, 0, 10}, {'n', 6431, -1, 0, 0, 0}}},
        {11, "CZEPatternStripeBkgd", 184, {{'u', 6035, 101, 1, 1, 4}, {'k', 6255, 103, 0, 0, 1}, {'c', 6266, 104, 0xFFCCB2, 0, 0}, {'c', 6267, 105, 0xFFFFFF, 0, 0}, {'v', 6256, 100, 80, 5, 100}, {'v', 6016, 102, 1, 0, 10}, {'n', 6431, -1, 0, 0, 0}}},
        {12, "CZEPatternZigzagBkgd", 185, {{'u', 6035, 100, 1, 1, 3}, {'k', 6255, 104, 0, 0, 1}, {'c', 6266, 105, 0xF5B2FF, 0, 0}, {'c', 6267, 106, 0xFFFFFF, 0, 0}, {'v', 6061, 101, 5, 1, 10}, {'v', 6107, 103, 0, -360, 360}, {'v', 6016, 102, 1, 0, 10}, {'n', 6431, -1, 0, 0, 0}}},
        {20, "CZENatureSpace1Bkgd", 194, {{'v', 6079, 102, 0, -100, 100}, {'v', 6016, 100, 5, 0, 10}, {'n', 6431, -1, 0, 0, 0}, {'k', 6253, 101, 1, 0, 1}}},
        {21, "CZENatureSpace2Bkgd", 195, {{'v', 6079, 101, 0, -100, 100}, {'v', 6016, 100, 5, 0, 10}, {'n', 6431, -1, 0, 0, 0}}},
        {22, "CZENatureSpace3Bkgd", 196, {{'v', 6179, 101, 150, 100, 200}, {'v', 6079, 102, 50, -100, 100}, {'v', 6016, 100, 5, 0, 10}, {'n', 6431, -1, 0, 0, 0}}},
        {23, "CZENatureSunsetCloudBkgd", 193, {{'p', 6843, 100, 500, 0, 1000}, {'n', 6388, -1, 0, 0, 0}, {'v', 6421, 104, 0, -100, 100}, {'v', 6254, 103, 10, 1, 20}, {'v', 6016, 102, 3, -10, 10}, {'n', 6431, -1, 0, 0, 0}}},
        {24, "CZEEtcSmpteColor1Bkgd", 199, {{'n', 6035, -1, 0, 0, 0}, {'s', 0, 100, 0, 0, 2}, {'k', 6252, 101, 0, 0, 1}}},
        {25, "CZEEtcHeartBkgd", 197, {{'u', 6180, -1, 8, 1, 40}, {'c', 6266, 101, 0xD3BFFF, 0, 0}, {'c', 6267, 102, 0x6500FF, 0, 0}, {'v', 6016, 100, 5, 0, 10}, {'n', 6431, -1, 0, 0, 0}}},
        {26, "CZEEtcPaintBkgd", 198, {{'v', 6173, 100, 5, 1, 10}, {'v', 6016, 101, 5, 0, 10}, {'n', 6431, -1, 0, 0, 0}, {'v', 6254, 102, 50, 1, 100}, {'n', 6035, -1, 0, 0, 0}, {'m', 0, 103, 0, 0, 20}}},
        {30, "CZEEtcColorCheckerBkgd", 425, {{'v', 6139, 100, 5, 1, 10}}},
    };
    return panels;
}

// Turns the record's row kind into the letter the table uses. An unknown kind gives '?', which no
// table row has, so the comparison fails instead of passing unnoticed.
char KindLetter(const SZE_ADJUST_ROW& row)
{
    switch (row.kind) {
    case ZE_ADJ_VALUE: return 'v';
    case ZE_ADJ_COLOR: return 'c';
    case ZE_ADJ_PAIR: return 'p';
    case ZE_ADJ_POPUP: return 'u';
    case ZE_ADJ_CHECK: return 'k';
    case ZE_ADJ_STRIP: return 's';
    case ZE_ADJ_COMBO: return 'm';
    case ZE_ADJ_NOTE: return 'n';
    default: return '?';
    }
}

TEST(UnitRecords, TheTwentyOneBackgroundsMatchTheirTables)
{
    int withRows = 0;
    // HasRows counts as 0 or 1, so the sum is the number of records that have rows.
    for (const SZE_UNIT_ADJUST_RECORD& record : ZE_UnitAdjustRecords())
        withRows += record.HasRows();
    // 55 is also the number of panels the factory test makes (31 + 24), so a new record changes
    // both numbers.
    EXPECT_EQ(withRows, 55) << "every panel has its rows";
    for (const Panel& panel : Transcribed()) {
        SCOPED_TRACE(panel.name);
        const SZE_UNIT_ADJUST_RECORD* record = ZE_FindUnitAdjustRecord(8, panel.sub);
        // An assertion and not an expectation, because the next lines read through the pointer. A
        // missing record ends the test, and the panels after it go unchecked.
        ASSERT_NE(record, nullptr);
        EXPECT_STREQ(record->className, panel.name);
        EXPECT_EQ(record->templateId, panel.templateId);
        // The sizes must agree before the loop, which indexes the record's rows with the table's
        // row numbers.
        ASSERT_EQ(record->rows.size(), panel.rows.size());
        for (size_t i = 0; i < panel.rows.size(); ++i) {
            const Row& want = panel.rows[i];
            const SZE_ADJUST_ROW& row = record->rows[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(KindLetter(row), want.kind);
            EXPECT_EQ(row.label, want.label);
            EXPECT_EQ(row.id, want.id);
            EXPECT_EQ(row.def, want.def);
            // Colours and notes have no range to compare. The other kinds do, check boxes
            // included, with 0 to 1.
            if (want.kind != 'c' && want.kind != 'n') {
                EXPECT_EQ(row.minimum, want.minimum);
                EXPECT_EQ(row.maximum, want.maximum);
            }
        }
    }
}

// Each bound id is one the unit saves as an int, and the engine's unit
// starts with the panel's default under the property of that id.
TEST(UnitRecords, BoundIdsAreTheUnitsIntsWithTheEnginesDefaults)
{
    for (const Panel& panel : Transcribed()) {
        SCOPED_TRACE(panel.name);
        const SZE_UNIT_ADJUST_RECORD* record = ZE_FindUnitAdjustRecord(8, panel.sub);
        // The value lists number the groups differently from the records: backgrounds are kind 8
        // there and 2 here.
        const auto& values = ZE_GetUnitValueIds(2, panel.sub);
        // The engine's array is indexed by the sub number itself, so its order has to follow the
        // sub numbers.
        const SVX_BG_UNIT& engine = vxr_bg::kVXRColorUnits[panel.sub];
        for (const SZE_ADJUST_ROW& row : record->rows) {
            // A pair binds two ids and both are checked. Other kinds put -1 in second place, which
            // is skipped just like a row that binds nothing.
            for (int id : {row.id, row.kind == ZE_ADJ_PAIR ? row.id2 : -1}) {
                if (id < 0)
                    continue;
                SCOPED_TRACE(id);
                auto it = std::find_if(values.begin(), values.end(), [id](const auto& v) { return v.id == id; });
                // The iterator is read on the next line, so an id the unit doesn't save has to end
                // the test here.
                ASSERT_NE(it, values.end());
                EXPECT_EQ(it->type, ZE_VALUE_INT);
                // The engine keeps its properties from slot 0 while the ids start at 100: id 103
                // reads values[3], which needs a count of at least 4. The check comes before the
                // array is read.
                ASSERT_LT(id - 100, engine.count);
                // The second id of a pair has a default of its own, def2.
                const int def = id == row.id ? row.def : row.def2;
                EXPECT_EQ(engine.values[id - 100].defaultValue, def) << engine.values[id - 100].property;
            }
        }
    }
}

// The class names are the generic panel or its thin subclasses.
static_assert(std::is_same_v<CZEColorLinear2Bkgd, CZEGenericUnitAdjust>);
// These checks run at compile time. is_same means the two names are one type, so a class added in
// place of the alias stops the build.
static_assert(std::is_same_v<CZEColorRadial4Bkgd, CZEColorRadialBkgd>);
// is_base_of also holds when both names are the same class, so this line accepts an alias as well
// as a real subclass.
static_assert(std::is_base_of_v<CZEGenericUnitAdjust, CZEColorCircle2Bkgd>);
static_assert(std::is_base_of_v<CZEPolyFrameUnitAdjust, CZEShapeCustomRectClip>);
static_assert(std::is_same_v<CZEShapeLineClip, CZERectFrameUnitAdjust>);
static_assert(std::is_base_of_v<CZEFixRectFrameUnitAdjust, CZEPieChartClip>);

// Adds nothing to the suite but a test name of its own; the parent window and NewUnit come from
// the base.
class UnitFactory : public UnitPanelSuite {};

// Asks for panels in two ways: by sub number through the static calls, and through Create with a
// unit and a kind. An identity without a panel has to answer null.
TEST_F(UnitFactory, IdentitiesWithoutAPanelAnswerNone)
{
    EXPECT_EQ(CZEUnitCreator::CreateBackgroundPanel(17, m_parent.get()), nullptr);
    EXPECT_EQ(CZEUnitCreator::CreateBackgroundPanel(32, m_parent.get()), nullptr);
    EXPECT_EQ(CZEUnitCreator::CreateBackgroundPanel(-1, m_parent.get()), nullptr);
    EXPECT_EQ(CZEUnitCreator::CreateShapeClipPanel(24, m_parent.get()), nullptr);
    // A real background with a panel of its own, so the null answer below can come only from the
    // kind 7 passed with it.
    CZEEIFClipUnit* background = NewUnit(8, 0);
    ASSERT_NE(background, nullptr);
    CZEUnitCreator creator;
    EXPECT_EQ(creator.Create(background, 7, m_parent.get()), nullptr);
    EXPECT_EQ(creator.Create(nullptr, 8, m_parent.get()), nullptr);
    // The noise-emboss background has a unit but no panel.
    CZEEIFClipUnit* noise = NewUnit(8, 17);
    // Create also answers null for a null unit, so the unit must exist for the next line to prove
    // anything about sub number 17.
    ASSERT_NE(noise, nullptr);
    EXPECT_EQ(creator.Create(noise, 8, m_parent.get()), nullptr);
}

// Every other identity gets its record's class, created hidden and unbound
// from its template; marble and grunge share template 252; the textures and
// shapes without rows get the fallback over the unit's values.
TEST_F(UnitFactory, EveryOtherIdentityGetsItsClassHiddenAndUnbound)
{
    int made = 0;
    for (const SZE_UNIT_ADJUST_RECORD& record : ZE_UnitAdjustRecords()) {
        SCOPED_TRACE(record.className);
        // The unit is made from the record's own kind and sub number, so Create has to find its
        // way back to this same record.
        CZEEIFClipUnit* unit = NewUnit(record.kind, record.subKind);
        ASSERT_NE(unit, nullptr);
        CZEUnitCreator creator;
        // The test owns the panel that Create returns, and the pointer deletes it at the end of
        // each round.
        std::unique_ptr<CZEBaseUnitAdjust> panel(creator.Create(unit, record.kind, m_parent.get()));
        ASSERT_NE(panel, nullptr);
        ++made;
        // Several class names are aliases of one type, CZEColorLinear2Bkgd for
        // CZEGenericUnitAdjust among them, so the name has to be the record's and can't be told
        // from the C++ type.
        EXPECT_STREQ(panel->GetClassName(), record.className);
        // Compares addresses: the panel must point at the entry in the shared table, not at a copy
        // of it.
        EXPECT_EQ(panel->GetRecord(), &record);
        EXPECT_NE(panel->GetSafeHwnd(), nullptr);
        EXPECT_FALSE(ui::IsWindowVisible(panel->GetSafeHwnd()));
        // Create was given the unit but must not bind it; binding is a separate step.
        EXPECT_EQ(panel->GetUnit(), nullptr);
        // Wood2's column has no minimum.
        if (!record.bareColumn)
            EXPECT_GE(panel->GetLabelColumnWidth(), 75);
        // Rows() belongs to the generic panel, so the cast must succeed for each record, framed
        // shapes included.
        auto* generic = dynamic_cast<CZEGenericUnitAdjust*>(panel.get());
        ASSERT_NE(generic, nullptr);
        if (!record.HasRows()) {
            // The frame's values are the frame controls', not rows.
            int rows = 0;
            // Counts the values that should become rows. A poly frame leaves out ids 102 to 105,
            // any other frame leaves out ids up to 5, and without a frame each value counts. With
            // a rectangular frame, for example, id 5 adds nothing and id 6 adds one.
            for (const auto& value : ZE_GetUnitValueIds(record.kind == 8 ? 2 : 3, record.subKind))
                rows += record.frame == ZE_UNIT_FRAME_POLY ? value.id < 102 || value.id > 105
                        : record.frame != ZE_UNIT_FRAME_NONE ? value.id > 5
                                                             : 1;
            EXPECT_EQ(generic->Rows().Count(), rows);
        }
        // The window is destroyed while the panel object and the parent window still exist.
        panel->DestroyWindow();
    }
    // A fatal assertion leaves the test before this line, so the total proves that the loop
    // reached each record.
    EXPECT_EQ(made, 31 + 24);
    // Sub numbers 13 and 28 share this template, so a template id alone doesn't identify a panel.
    EXPECT_EQ(ZE_FindUnitAdjustRecord(8, 13)->templateId, 252);
    EXPECT_EQ(ZE_FindUnitAdjustRecord(8, 28)->templateId, 252);
    // Samples of the shapes, kind 9: number 5 has a rectangular frame with bar mode 0, number 11
    // has no frame.
    EXPECT_EQ(ZE_FindUnitAdjustRecord(9, 5)->frame, ZE_UNIT_FRAME_RECT);
    EXPECT_EQ(ZE_FindUnitAdjustRecord(9, 5)->barMode, 0);
    EXPECT_EQ(ZE_FindUnitAdjustRecord(9, 11)->frame, ZE_UNIT_FRAME_NONE);
}

} // namespace
