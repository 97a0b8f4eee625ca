/*
 * Applies fonts, brushes and style sources to a selection, checks how runs are split, joined and
 * compared, and pins down the hash of an attribute set. A change to a range cuts runs at its
 * edges, restyles the pieces inside, joins neighbours that have become equal and renumbers the
 * selection to cover the same characters. The setters answer 0 when the part was applied, 4 when a
 * font was lowered to fit, 3 when it can't be fitted and 2 when there is nothing to apply. Parts
 * are numbered 1 font, 2 border, 4 brush and 6 shadow.
 */
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TextObjectTest.h"
#include "VXGCUnitMgr.h"
#include "VXGPStrSelAtt.h"
#include "VXGPText.h"
#include "VXGPUnitPicker.h"
#include "VXHash.h"
#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogShadow.h"
#include "VXLogObjValue.h"
#include "VXRGPStrAtt.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000u;

// A style source handing out a new object per part it knows.
class StylePicker final : public CVXIFGPObjUnitAttPicker {
public:
    CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE type) override
    {
        const auto it = m_parts.find(type);
        return it == m_parts.end() ? nullptr : it->second();
    }
    // Holds factories instead of objects, so each request makes a fresh object and the picker
    // keeps no pointer to what it gave out.
    std::map<int, std::function<CVXLogObject*()>> m_parts;
};

using AttRef = std::unique_ptr<CVXRGPStrAtt, CVXRGPUnitAtt::Releaser>;

// A text on a 1920x1080 page with page limit 1920 (maximum page 4096).
class GPTextStyleTest : public vxtest::TextObjectTest {
protected:
    // Not const, so that tests can write line, run and char indices straight into the linker, -1
    // included, without going through positions.
    ST_GPTEXT_SEL& Sel() { return m_text.GetLinker()->m_sel; }
    CVXGPString& Run(int line, int run) { return *m_text.GetLines()->Get(line)->Get(run); }
    int Runs(int line) { return m_text.GetLines()->Get(line)->GetCount(); }
    static uint32_t FillOf(const CVXRGPStrAtt* att)
    {
        // The cast only lets GetObject be called, and the set isn't changed. A missing brush or
        // one that isn't solid gives 0, so 0 is no use as an expected colour.
        auto* brush = dynamic_cast<CVXLogSolidBrush*>(const_cast<CVXRGPStrAtt*>(att)->GetObject(4));
        return brush ? brush->GetColor() : 0;
    }
    uint32_t Fill(int line, int run) { return FillOf(Run(line, run).m_pAtt); }
    int SetFill(uint32_t colour)
    {
        CVXLogSolidBrush brush(colour);
        return m_text.SetCurCUnitObject(EVX_GPOBJ_CUNIT_BRUSH, &brush);
    }
    // "ABCDEFGHIJK" as runs of five and six characters, the second in font.
    void TwoRuns(CVXLogFont& font)
    {
        ASSERT_EQ(m_text.InputString(u"ABCDEFGHIJK", -1), 11);
        // Chars 5 to 11 are "FGHIJK", so the cut leaves 5 + 6 characters. The font must differ
        // from the first run's, or the runs would be joined again. Callers then set a selection of
        // their own.
        Sel() = {0, 0, 5, 0, 0, 11};
        ASSERT_EQ(m_text.SetCurCUnitObject(EVX_GPOBJ_CUNIT_FONT, &font), 0);
        ASSERT_EQ(Runs(0), 2);
    }
};

TEST_F(GPTextStyleTest, FillOfASubRangeSplitsIntoThreeRunsAndMergesBack)
{
    ASSERT_EQ(m_text.InputString(u"abcdef", -1), 6);
    const uint32_t original = Fill(0, 0);
    Sel() = {0, 0, 2, 0, 0, 4};
    ASSERT_EQ(SetFill(kRed), 0);
    ASSERT_EQ(Runs(0), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Run(0, r).GetLength(), 2);
    EXPECT_EQ(Fill(0, 0), original);
    EXPECT_EQ(Fill(0, 1), kRed);
    EXPECT_EQ(Fill(0, 2), original);
    // The same c and d now make up the whole of run 1, so the run index rises by one and the chars
    // restart at 0.
    EXPECT_EQ(Sel(), (ST_GPTEXT_SEL{0, 1, 0, 0, 1, 2}));

    ASSERT_EQ(SetFill(original), 0);
    ASSERT_EQ(Runs(0), 1);
    EXPECT_EQ(Run(0, 0).GetLength(), 6);
    EXPECT_EQ(Sel(), (ST_GPTEXT_SEL{0, 0, 2, 0, 0, 4}));
}

TEST_F(GPTextStyleTest, RangeOverLinesChangesOnlySelectedCharacters)
{
    ASSERT_EQ(m_text.InputString(u"abcdef\nghij", -1), 12);
    const uint32_t original = Fill(0, 0);
    // From the end of line 0 (nothing of it selected) to (1, 0, 2).
    Sel() = {0, 0, 6, 1, 0, 2};
    ASSERT_EQ(SetFill(kRed), 0);
    EXPECT_EQ(Runs(0), 1);
    EXPECT_EQ(Fill(0, 0), original);
    ASSERT_EQ(Runs(1), 2);
    EXPECT_EQ(Fill(1, 0), kRed);
    EXPECT_EQ(Fill(1, 1), original);
    EXPECT_EQ(Sel(), (ST_GPTEXT_SEL{0, 0, 6, 1, 0, 2}));
}

TEST_F(GPTextStyleTest, CaretInsideALineChangesTheLineAndAtItsEndOnlyThePendingRun)
{
    ASSERT_EQ(m_text.InputString(u"abcdef", -1), 6);
    const uint32_t original = Fill(0, 0);
    m_text.SetCurSel({3, 3});
    ASSERT_EQ(SetFill(kRed), 0);
    ASSERT_EQ(Runs(0), 1);
    EXPECT_EQ(Fill(0, 0), kRed);
    EXPECT_EQ(Sel(), ST_GPTEXT_SEL::Caret(0, 0, 3));

    // Puts the old fill back while the caret is still inside the line; otherwise the check below
    // couldn't tell whether the next change touched the line.
    ASSERT_EQ(SetFill(original), 0);
    m_text.SetCurSel({6, 6});
    ASSERT_EQ(SetFill(kRed), 0);
    EXPECT_EQ(Runs(0), 1);
    EXPECT_EQ(Fill(0, 0), original);
    // The caller has to give this set back, and AttRef does so through Releaser even when an
    // ASSERT leaves the test early.
    AttRef att(m_text.GetCurStrAtt());
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(FillOf(att.get()), kRed);
}

TEST_F(GPTextStyleTest, FontBeyondThePageIsFittedOrRefused)
{
    m_text.SetMaxPageSize(1024); // limit 480, set before the limit is first read
    ASSERT_EQ(m_text.InputString(u"Title", -1), 5);
    Sel() = {0, 0, 0, 0, 0, -1};
    CVXLogFontValue record;
    record.SetHeight(1000);
    ASSERT_EQ(m_text.SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_FONT, &record), 4);
    ASSERT_NE(record.GetHeight(), nullptr);
    const int fitted = *record.GetHeight();
    EXPECT_LT(fitted, 1000);
    EXPECT_EQ(Run(0, 0).m_pAtt->GetFontHeight(), fitted);

    // Nothing above the run's fitted height fits: the font stays as asked.
    const uint32_t before = Run(0, 0).GetAttHash();
    CVXLogFont big(u"DejaVu Sans", 0, 1000);
    // The search doesn't go below the run's present height, which is already the largest that
    // fits. So the answer is 3 instead of 4, and both the font passed in and the run stay as they
    // were.
    EXPECT_EQ(m_text.SetCurCUnitObject(EVX_GPOBJ_CUNIT_FONT, &big), 3);
    EXPECT_EQ(big.GetHeight(), 1000);
    EXPECT_EQ(Runs(0), 1);
    EXPECT_EQ(Run(0, 0).GetAttHash(), before);

    CVXLogFont smaller(u"DejaVu Sans", 0, fitted - 10);
    EXPECT_EQ(m_text.SetCurCUnitObject(EVX_GPOBJ_CUNIT_FONT, &smaller), 0);
    EXPECT_EQ(Run(0, 0).m_pAtt->GetFontHeight(), fitted - 10);
}

TEST_F(GPTextStyleTest, NothingToApplyAnswersTwoAndBackgroundGoesToTheText)
{
    CVXGPText bare(nullptr);
    CVXLogSolidBrush brush(kRed);
    CVXLogFontValue record;
    EXPECT_EQ(bare.SetCurCUnitObject(EVX_GPOBJ_CUNIT_BRUSH, &brush), 2);
    EXPECT_EQ(bare.SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_FONT, &record), 2);
    EXPECT_EQ(bare.GetCurStrAtt(), nullptr);
    EXPECT_EQ(bare.GetMultiSelStrAtt(nullptr), nullptr);
    bare.SetGCUnitAtt(nullptr);

    EXPECT_EQ(m_text.SetCurCUnitObject(EVX_GPOBJ_CUNIT_BRUSH, nullptr), 2);
    EXPECT_EQ(m_text.SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_FONT, nullptr), 2);
    Sel() = ST_GPTEXT_SEL{};
    EXPECT_EQ(SetFill(kRed), 2);
    EXPECT_EQ(m_text.GetCurStrAtt(), nullptr);
    // The background needs no selection, so this answers 0 where the fill above answered 2. The
    // run's own brush has to stay white.
    EXPECT_EQ(m_text.SetCurCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH, &brush), 0);
    EXPECT_EQ(FillOf(Run(0, 0).m_pAtt), 0xFFFFFFFFu);
}

TEST_F(GPTextStyleTest, StyleUnitMakesEachTouchedLineOneRun)
{
    CVXLogFont second(u"DejaVu Sans", 0, 60);
    TwoRuns(second);
    Sel() = {0, 0, 3, 0, 1, 3};
    StylePicker picker;
    picker.m_parts[1] = [] { return new CVXLogFont(u"DejaVu Sans", 0, 50); };
    picker.m_parts[4] = [] { return new CVXLogSolidBrush(kRed); };
    m_text.SetGCUnitAtt(&picker);
    ASSERT_EQ(Runs(0), 1);
    EXPECT_EQ(Run(0, 0).GetLength(), 11);
    // Run 1 began at char 5 of the line, so its char 3 is now 5 + 3 = 8. The style covers all 11
    // characters, not just the selected five.
    EXPECT_EQ(Sel(), (ST_GPTEXT_SEL{0, 0, 3, 0, 0, 8}));
    EXPECT_EQ(Run(0, 0).m_pAtt->GetFontHeight(), 50);
    EXPECT_EQ(Fill(0, 0), kRed);
}

TEST_F(GPTextStyleTest, StyleUnitWithoutFontOnlyJoinsTheRuns)
{
    CVXLogFont second(u"DejaVu Sans", 0, 60);
    TwoRuns(second);
    Sel() = {0, 0, 3, 0, 1, 3};
    const uint32_t first = Run(0, 0).GetAttHash();
    StylePicker picker;
    picker.m_parts[4] = [] { return new CVXLogSolidBrush(kRed); };
    m_text.SetGCUnitAtt(&picker);
    ASSERT_EQ(Runs(0), 1);
    EXPECT_EQ(Run(0, 0).GetLength(), 11);
    // With no font from the source its brush isn't used either: the joined run carries the first
    // run's set unchanged, so the hashes agree.
    EXPECT_EQ(Run(0, 0).GetAttHash(), first);
}

TEST_F(GPTextStyleTest, MultiSelectionReportsTheKeysThatDiffer)
{
    CVXLogFont second(u"DejaVu Sans", 0, 60);
    TwoRuns(second);
    CVXRGPStrAtt* base = Run(0, 0).m_pAtt;
    struct Case {
        ST_GPTEXT_SEL sel;
        bool answers;
    };
    const Case cases[] = {
        {{0, 0, 1, 0, 1, 2}, true},
        {{0, 0, 0, 0, -1, -1}, true}, // -1 is the last run, not the first
        {{0, 1, 1, 0, 1, 4}, false},  // inside one run
        {{0, 0, 0, 0, 0, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sel.endRun * 10 + c.sel.endChar);
        Sel() = c.sel;
        // The caller owns the answer. It is null when the selection lies within one run, so it has
        // to be tested before use.
        std::unique_ptr<CVXGPStrSelAtt> multi(m_text.GetMultiSelStrAtt(base));
        ASSERT_EQ(multi != nullptr, c.answers);
        if (!multi)
            continue;
        EXPECT_EQ(multi->IsNull(), 0);
        EXPECT_EQ(multi->IsMultiSelAtt(1, EVX_OT_FONT_HEIGHT), 1);
        EXPECT_EQ(multi->IsMultiSelAtt(1, EVX_OT_FONT_NAME), 0);
        EXPECT_EQ(multi->IsMultiSelAtt(4, EVX_OT_BRUSH_SOLID_COLOR), 0);
        EXPECT_EQ(multi->IsMultiSelAtt(6, EVX_OT_SHADOW_COLOR), 0);
    }
}

TEST_F(GPTextStyleTest, MultiSelectionOfEqualRunsIsNull)
{
    ASSERT_EQ(m_text.InputString(u"ab\ncd", -1), 6);
    Sel() = {0, 0, 1, 1, 0, 1};
    // The range touches two runs, one in each line, but nothing differs between them, so null
    // comes back and not an empty record.
    EXPECT_EQ(std::unique_ptr<CVXGPStrSelAtt>(m_text.GetMultiSelStrAtt(Run(0, 0).m_pAtt)), nullptr);
}

TEST(GPStrSelAttTest, RecordsFontBorderAndShadowAgainstTheBase)
{
    vxtest::EnsureGuiApp();
    CVXLogFont font(u"DejaVu Sans", 0, 40);
    CVXRGPStrAtt* base = new CVXRGPStrAtt(nullptr);
    ASSERT_EQ(base->Create(&font), 1);
    {
        // The inner block ends the life of sel before base is released, since sel was built on
        // that set.
        CVXGPStrSelAtt sel(base);
        EXPECT_EQ(sel.IsNull(), 1);
        EXPECT_EQ(sel.IsFull(), 0);
        CVXLogFont other(u"Other", 0, 40);
        sel.RegSelOther(1, &other);
        EXPECT_EQ(sel.IsMultiSelAtt(1, EVX_OT_FONT_NAME), 1);
        EXPECT_EQ(sel.IsMultiSelAtt(1, EVX_OT_FONT_HEIGHT), 0);
        EXPECT_EQ(sel.IsNull(), 0);
        sel.RegSelOther(3, &other); // a part that carries nothing
        sel.RegSelOther(nullptr);
        CVXGPStrSelAtt none(nullptr);
        none.RegSelOther(1, &other);
        EXPECT_EQ(none.IsNull(), 1);
    }
    base->Release();
}

// A run's set is pooled by the hash of its text: one "<part><hash>:" entry
// each for font, brush, border and shadow in that order ("00:" for none),
// whether the set hashes itself or the set it would become.
TEST(GPStrAttHashTest, TheHashIsThatOfTheEntriesInOrder)
{
    vxtest::EnsureGuiApp();
    const auto entry = [](int part, const CVXLogObject* object) {
        // The hash is written as a signed number: for the brush 0xFFFFFFFF would give "4-1:" and
        // not "44294967295:".
        return object ? std::to_string(part) + std::to_string(int32_t(object->GetHashCode())) + ":" : "00:";
    };
    CVXLogFont font(u"DejaVu Sans", 0, 40);
    CVXLogSolidBrush white(0xFFFFFFFFu), brush(0xFF336699u); // a new set's brush is white
    CVXLogNullBorder none;                                     // and its border none
    CVXLogSolidBorder border(0x80FFFFFFu, 0.1f);
    CVXLogShadow shadow(0xFF000000u, 2, 0.25f);
    AttRef att(new CVXRGPStrAtt(nullptr));
    ASSERT_EQ(att->Create(&font), 1);
    // The border's entry isn't "00:", because a null border is still an object with a hash; only
    // the shadow is missing.
    const std::string created = entry(1, &font) + entry(4, &white) + entry(2, &none) + "00:";
    EXPECT_EQ(att->GetHashCode(), vx::HashBytes(created.c_str()));
    // The steps add up, each text holding the parts set before it. Parts are set in the order 6,
    // 4, 2 while their entries keep fixed places, so the order of setting doesn't show in the
    // hash.
    const struct {
        int part;
        CVXLogObject* object;
        std::string text;
    } steps[] = {
        {6, &shadow, entry(1, &font) + entry(4, &white) + entry(2, &none) + entry(6, &shadow)},
        {4, &brush, entry(1, &font) + entry(4, &brush) + entry(2, &none) + entry(6, &shadow)},
        {2, &border, entry(1, &font) + entry(4, &brush) + entry(2, &border) + entry(6, &shadow)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        const uint32_t expected = vx::HashBytes(step.text.c_str());
        // Has to come before SetObject, while the set still holds the old part, or it wouldn't
        // show that the new hash is known in advance.
        EXPECT_EQ(att->MakeHashCode(step.part, step.object), expected);
        ASSERT_EQ(att->SetObject(step.part, step.object), 1);
        EXPECT_EQ(att->GetHashCode(), expected);
    }
}

} // namespace
