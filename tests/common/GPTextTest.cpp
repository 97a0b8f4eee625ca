/*
 * Exercises a rich text whose lines hold runs, each run pointing at a reference-counted attribute
 * set (font, border, fill, shadow) listed in a pool that belongs to the text. A fake picker stands
 * at both ends: it serves lines of runs for loading, and it records what the text hands out when
 * walked. The tests then follow the sets through updating, merging, splitting, cloning and keeping
 * runs, mostly by comparing reference counts, pool sizes and hashes. Calls that take a set use up
 * the caller's reference, so a test that wants to go on using a set adds one first. The last test
 * realises sets as drawing units and needs the unit manager to be created before and deleted after
 * them.
 */
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GuiApp.h"
#include "VXGCUnitMgr.h"
#include "VXGPText.h"
#include "VXGPTextAtt.h"
#include "VXGPUnitPicker.h"
#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogObjValue.h"
#include "VXLogShadow.h"
#include "VXRGPStrAtt.h"
#include "VXWString.h"

namespace {

// A null buffer becomes an empty string, so an empty run compares equal to u"".
std::u16string Str(const CVXWString& text) { return text.GetString() ? std::u16string(text.GetString()) : u""; }

// Serves as input and as record. In a recorded run, fill carries the hash of the attribute set
// instead of a colour, and 0 means that no set came along.
struct RunSpec {
    std::u16string text;
    uint32_t fill = 0; // 0: no fill part
};
using Lines = std::vector<std::vector<RunSpec>>;

// Serves lines of runs (font "Sans" 40 on every run) and, when feeding,
// records what a text hands over, giving each attribute straight back.
class FakeTextPicker final : public CVXIFGPTextUnitPicker {
public:
    explicit FakeTextPicker(Lines lines = {}) : m_lines(std::move(lines)) {}
    // Gives back a set that is still held, so the text named in GiveBackTo must outlive this
    // picker.
    ~FakeTextPicker() override { ResetGPString(); }

    // Each call makes a new object that the caller owns. Border and shadow have no case here and
    // come out as null, which leaves those parts of a set at their starting values.
    CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE type) override
    {
        if (type == EVX_GPOBJ_CUNIT_BGBRUSH)
            return background ? background->Clone() : nullptr;
        if (type == EVX_GPOBJ_CUNIT_FONT)
            return new CVXLogFont(u"Sans", 0, 40);
        // Reads the run under the cursor, so a brush may be asked for only after a successful
        // move. A colour of 0 can't be served, as it stands for no fill.
        if (type == EVX_GPOBJ_CUNIT_BRUSH && Current().fill)
            return new CVXLogSolidBrush(Current().fill);
        return nullptr;
    }
    void GetOffset(ST_FPOINT& offset) override { offset = {}; }
    void GetScale(ST_FSIZE& scale) override { scale = {1.0f, 1.0f}; }
    EVX_POS_TYPE GetPosType() override { return EVX_POS_CENTER; }
    int GetPageRes(ST_SIZE&) override { return 0; }

    int GetGPLineCount() override { return int(m_lines.size()); }
    int FirstGPLine() override { return Move(0, 0); }
    int NextGPLine() override { return Move(m_nLine + 1, 0); }
    // At the end of a line this answers 0 and leaves the cursor on the last run, so NextGPLine
    // still counts on from the right line.
    int NextGPString() override { return Move(m_nLine, m_nRun + 1); }
    // Opens a new record line. It has to come before SetGPString, which appends to the last one.
    void SetGPLine(int index) override
    {
        ResetGPString();
        m_nLine = index;
        fed.emplace_back();
    }
    void SetGPString(int index, const VXWChar* text, int length, CVXRGPStrAtt* attribute) override
    {
        // The set of the previous run goes back before the new one is held, so at most one
        // reference is out at a time.
        ResetGPString();
        m_nRun = index;
        fed.back().push_back({text ? std::u16string(text, size_t(length)) : u"", attribute ? attribute->GetHashCode() : 0});
        m_pHeld = attribute;
    }
    EVX_HOR_ALIGN_TYPE GeHorTextAlign() override { return EVX_HOR_ALIGN_RIGHT; }
    void ResetGPString() override
    {
        // The release also nulls m_pHeld, so a second reset, or the destructor after a reset,
        // doesn't give the same reference back twice.
        if (m_pHeld && m_pGiveBack)
            m_pGiveBack->ReleaseStrAtt(&m_pHeld);
        m_nRun = -1;
    }
    // With lends set, the objects GetCUnitObject would give, one kept object
    // for each part type and value (a text's runs share them).
    int LendCUnitObject(EVX_GPOBJ_CUNIT_TYPE type, const CVXLogObject*& part) override
    {
        part = nullptr;
        // The answer 0 means that nothing is lent. The answer 1 with a null part means that
        // lending works but the run has no such part.
        if (!lends)
            return 0;
        ++lentCount;
        std::unique_ptr<CVXLogObject> made(GetCUnitObject(type));
        if (!made)
            return 1;
        // The key is part type and hash. For two runs with the same green fill, the second object
        // made is dropped at the end of the call and the first one is lent again, at the same
        // address.
        auto& kept = lent[{int(type), made->GetHashCode()}];
        if (!kept)
            kept = std::move(made);
        part = kept.get();
        return 1;
    }

    std::unique_ptr<CVXLogObject> background;
    bool lends = false;
    // Counts requests, including those answered with a null part.
    size_t lentCount = 0;
    // Owns the lent objects until the picker goes, so a text that deleted one would cause a double
    // delete.
    std::map<std::pair<int, uint32_t>, std::unique_ptr<CVXLogObject>> lent;
    std::vector<std::vector<RunSpec>> fed; // text and attribute hash per run

private:
    // Doesn't check the cursor: after ResetGPString the run is -1 and must be moved before this is
    // used.
    const RunSpec& Current() const { return m_lines[size_t(m_nLine)][size_t(m_nRun)]; }
    int Move(int line, int run)
    {
        // A failed move changes nothing. A line without runs fails as well, since run 0 is already
        // past its end, and so a walk stops there.
        if (line < 0 || line >= int(m_lines.size()) || run >= int(m_lines[size_t(line)].size()))
            return 0;
        m_nLine = line;
        m_nRun = run;
        const std::u16string& text = m_lines[size_t(line)][size_t(run)].text;
        // An empty run is served as a null pointer with length 0. Otherwise the pointer goes
        // straight into m_lines, which must stay unchanged during a walk.
        m_pText = text.empty() ? nullptr : text.c_str();
        m_nLength = int(text.size());
        return 1;
    }

    Lines m_lines;
    CVXGPText* m_pGiveBack = nullptr;
    // A reference handed over by SetGPString and owed to m_pGiveBack.
    CVXRGPStrAtt* m_pHeld = nullptr;

public:
    void GiveBackTo(CVXGPText* text) { m_pGiveBack = text; }
};

// Gives each test a text fresh from Create, with one empty run and one listed set. Pool counts in
// the tests include that set unless a load has replaced the run.
class GPTextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_text.Create(&m_font), 1); }

    CVXGPStrLine& Line(int i) { return *m_text.GetLines()->Get(i); }
    CVXGPString& Run(int line, int run) { return *Line(line).Get(run); }
    std::vector<std::u16string> Texts(int line)
    {
        std::vector<std::u16string> texts;
        for (const CVXGPString* run : Line(line))
            texts.push_back(Str(run->m_strText));
        return texts;
    }
    // Counts listed sets, not their holders: two runs sharing one set count once.
    int PoolCount() { return m_text.GetTextAtt()->GetPoolCount(); }

    CVXLogFont m_font{u"Sans", 0, 40};
    CVXGPText m_text{nullptr};
};

} // namespace

TEST_F(GPTextTest, CreatedTextHasOneEmptyRunWithAPooledAttribute)
{
    EXPECT_EQ(m_text.GetGPLineCount(), 1);
    ASSERT_EQ(Line(0).GetCount(), 1);
    EXPECT_EQ(Run(0, 0).GetLength(), 0);
    EXPECT_EQ(Run(0, 0).IsChanged(), 1);
    ASSERT_NE(Run(0, 0).m_pAtt, nullptr);
    EXPECT_EQ(Run(0, 0).m_pAtt->GetRef(), 1);
    EXPECT_EQ(Run(0, 0).m_pAtt->GetFontHeight(), 40);
    EXPECT_EQ(PoolCount(), 1);
    // One line with one empty run doesn't count as data, even though the line count is 1.
    EXPECT_EQ(m_text.IsHasData(), 0);
    EXPECT_EQ(m_text.IsInvalidData(), 1);
    EXPECT_EQ(m_text.GetLinker()->m_sel, ST_GPTEXT_SEL::Caret(0, 0, 0));
    // Starts with content to show that an empty text clears the target and doesn't just leave it
    // alone.
    CVXWString text(u"stale");
    EXPECT_EQ(m_text.GetString(text), 0);
    EXPECT_TRUE(text.IsEmpty());

    // Without a font, Create fails and the text stays without lines. Later calls must then answer
    // 0 or null, and Load doesn't make up for the missing creation.
    CVXGPText never(nullptr);
    EXPECT_EQ(never.Create(nullptr), 0);
    EXPECT_EQ(never.GetGPLineCount(), 0);
    EXPECT_EQ(never.GetUnitLinker(), nullptr);
    EXPECT_EQ(never.Clone(), nullptr);
    FakeTextPicker picker({{{u"A"}}});
    EXPECT_EQ(never.Load(&picker), 0);
}

TEST_F(GPTextTest, RunAttributeStartsWithNullBorderAndWhiteFill)
{
    CVXRGPStrAtt* att = Run(0, 0).m_pAtt;
    // Part types are plain numbers: 1 is the font, 2 the border, 4 the fill and 6 the shadow.
    auto* fill = dynamic_cast<CVXLogSolidBrush*>(att->GetObject(4));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->GetHashCode(), CVXLogSolidBrush(0xFFFFFFFFu).GetHashCode());
    ASSERT_NE(att->GetObject(2), nullptr);
    EXPECT_EQ(att->GetObject(6), nullptr);
    EXPECT_EQ(att->IsBGMode(), 0);
    // The hash text: font, fill, border and an empty shadow entry.
    EXPECT_EQ(att->MakeHashCode(1, &m_font), att->GetHashCode());
}

TEST_F(GPTextTest, InterningSharesEqualSetsAndCopiesSharedOnes)
{
    CVXRGPStrAtt* att = Run(0, 0).m_pAtt;
    CVXLogFont sameFont(u"Sans", 0, 40);
    // Stands in for a second holder, which is what makes the set count as shared in the updates
    // below.
    att->AddRef();
    EXPECT_EQ(m_text.UpdateStrAtt(att, 1, &sameFont), att); // nothing changes: same set, same references
    EXPECT_EQ(att->GetRef(), 2);

    // Shared by two holders: a change makes a listed copy.
    CVXLogSolidBrush red(0xFFFF0000u);
    // The update uses up one of the two references on the old set and returns the copy with a
    // reference of its own, so the run's set drops from 2 to 1 and stays as it was.
    CVXRGPStrAtt* redSet = m_text.UpdateStrAtt(att, 4, &red);
    ASSERT_NE(redSet, att);
    EXPECT_EQ(att->GetRef(), 1);
    EXPECT_EQ(PoolCount(), 2);

    // Another holder asking for the same change gets the listed copy.
    att->AddRef();
    CVXRGPStrAtt* second = m_text.UpdateStrAtt(att, 4, &red);
    EXPECT_EQ(second, redSet);
    EXPECT_EQ(redSet->GetRef(), 2);

    // Adding a listed set returns the same pointer with one more reference, here 3, and the
    // release brings it back to 2 while nulling the caller's pointer.
    CVXRGPStrAtt* sole = m_text.AddStrAtt(redSet);
    EXPECT_EQ(sole, redSet);
    m_text.ReleaseStrAtt(&sole);
    EXPECT_EQ(sole, nullptr);

    m_text.ReleaseStrAtt(&redSet);
    EXPECT_EQ(PoolCount(), 2); // one holder left
    EXPECT_EQ(m_text.GetTextAtt()->FindStrAtt(red.GetHashCode()), nullptr); // sets, not brushes, are keyed
    // The last reference goes here, and with it the listing: the pool falls from 2 sets to the
    // run's own.
    m_text.ReleaseStrAtt(&second);
    EXPECT_EQ(PoolCount(), 1);
}

TEST_F(GPTextTest, ASoleHoldersChangeKeepsTheHashItsPartsMake)
{
    // The set changes in place and keeps the hash taken before the change:
    // it must be the one its parts make afterwards, which a copy recomputes.
    CVXLogFont larger(u"Sans", 0, 60);
    CVXLogSolidBorder border(0xFF000000u, 0.2f);
    CVXLogSolidBrush red(0xFFFF0000u);
    CVXLogShadow shadow(0x80000000u, 3, 0.2f);
    const std::pair<int, CVXLogObject*> changes[] = {{1, &larger}, {2, &border}, {4, &red}, {6, &shadow}};
    // The changes pile up on one set, so each pass checks the hash of a set that already holds the
    // parts from earlier passes.
    for (const auto& [type, object] : changes) {
        SCOPED_TRACE(type);
        CVXRGPStrAtt* att = Run(0, 0).m_pAtt;
        // Being the only holder is the condition for a change in place. With a second holder the
        // update would return another set.
        ASSERT_EQ(att->GetRef(), 1);
        ASSERT_EQ(m_text.UpdateStrAtt(att, type, object), att);
        EXPECT_EQ(att->GetObject(type)->GetHashCode(), object->GetHashCode());
        // Sets are reference counted, so the copy is let go through the Releaser and not by a
        // plain delete.
        std::unique_ptr<CVXRGPUnitAtt, CVXRGPUnitAtt::Releaser> copy(att->Clone(nullptr));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(att->GetHashCode(), copy->GetHashCode());
    }
    EXPECT_EQ(PoolCount(), 1);
}

TEST_F(GPTextTest, LastReleaseUnlistsTheSet)
{
    CVXLogSolidBrush red(0xFFFF0000u);
    // AddStrAtt takes a second reference, which forces the update to copy. The update spends that
    // reference, so only the result has to be released.
    CVXRGPStrAtt* made = m_text.UpdateStrAtt(m_text.AddStrAtt(Run(0, 0).m_pAtt), 4, &red);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(PoolCount(), 2);
    m_text.ReleaseStrAtt(&made);
    EXPECT_EQ(PoolCount(), 1);
    EXPECT_EQ(m_text.AddStrAtt(nullptr), nullptr);
    EXPECT_EQ(m_text.CreateStrAtt(nullptr), nullptr);
}

TEST_F(GPTextTest, MakingARunsSetInOneStepAnswersWhatPartByPartUpdatesDo)
{
    // Both ways, in turn on two texts: the same sets shared or listed anew,
    // with the same hashes and references, case after case on one pool.
    CVXLogFont larger(u"Sans", 0, 60);
    CVXLogNullBorder noBorder;
    CVXLogSolidBorder border(0xFF000000u, 0.2f);
    CVXLogSolidBrush white(0xFFFFFFFFu);
    CVXLogSolidBrush red(0xFFFF0000u);
    CVXLogShadow shadow(0x80000000u, 3, 0.2f);
    struct Case {
        const char* name;
        CVXLogFont* font;
        CVXLogObject* border;
        CVXLogObject* fill;
        CVXLogObject* shadow;
    };
    // The order matters: results stay held until the end, so a later case can meet the sets of an
    // earlier one, as "red fill again" does. The names tell what to expect, while the checks
    // compare the two ways with each other.
    const Case cases[] = {
        {"font only: a new listing", &m_font, nullptr, nullptr, nullptr},
        {"red fill", &m_font, nullptr, &red, nullptr},
        {"red fill again: shared", &m_font, nullptr, &red, nullptr},
        {"parts equal to the first ones: a new listing", &m_font, &noBorder, &white, nullptr},
        {"every part", &larger, &border, &red, &shadow},
        {"every part again: shared", &larger, &border, &red, &shadow},
        {"the border step of those", &larger, &border, nullptr, nullptr},
        {"every part past a shared step", &larger, &border, &red, &shadow},
        {"shadow only", &m_font, nullptr, nullptr, &shadow},
        {"a fill given as the border: left out", &m_font, &red, nullptr, nullptr},
        {"no font", nullptr, &border, nullptr, nullptr},
    };
    // A second text with the same font, so both pools start from one equal set and can be compared
    // by count after each case.
    CVXGPText oneStep(nullptr);
    ASSERT_EQ(oneStep.Create(&m_font), 1);
    std::vector<CVXRGPStrAtt*> updated, made;
    // The earlier case whose set a result is, or -1.
    const auto sameAs = [](const std::vector<CVXRGPStrAtt*>& held, CVXRGPStrAtt* att) {
        const auto it = std::find(held.begin(), held.end(), att);
        return it == held.end() ? -1 : int(it - held.begin());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVXRGPStrAtt* byParts = c.font ? m_text.CreateStrAtt(c.font) : nullptr;
        // Border, fill, shadow is the fixed order of the steps. Each update spends the reference
        // it is given, so its result has to replace byParts.
        for (const auto& [type, object] : {std::pair{2, c.border}, {4, c.fill}, {6, c.shadow}})
            if (object)
                byParts = m_text.UpdateStrAtt(byParts, type, object);
        CVXRGPStrAtt* inOne = oneStep.GetTextAtt()->MakeStrAtt(c.font, c.border, c.fill, c.shadow);
        ASSERT_EQ(inOne == nullptr, byParts == nullptr);
        EXPECT_EQ(sameAs(made, inOne), sameAs(updated, byParts));
        if (inOne) {
            EXPECT_EQ(inOne->GetHashCode(), byParts->GetHashCode());
            EXPECT_EQ(inOne->GetRef(), byParts->GetRef());
        }
        EXPECT_EQ(oneStep.GetTextAtt()->GetPoolCount(), PoolCount());
        // Null results are stored too, which keeps the positions in both lists equal to the case
        // numbers.
        updated.push_back(byParts);
        made.push_back(inOne);
    }
    // With the held references returned, both pools must be back at the first run's set. A set
    // left behind by an in-between step would show up here.
    for (CVXRGPStrAtt*& att : updated)
        m_text.ReleaseStrAtt(&att);
    for (CVXRGPStrAtt*& att : made)
        oneStep.ReleaseStrAtt(&att);
    EXPECT_EQ(PoolCount(), 1);
    EXPECT_EQ(oneStep.GetTextAtt()->GetPoolCount(), 1);
}

TEST_F(GPTextTest, LoadsLinesCleansEmptyRunsAndStringJoinsThem)
{
    // Empty runs go away beside others, but the middle line has nothing else, so one of its two is
    // kept and the line still has a run.
    FakeTextPicker picker({{{u""}, {u"A"}, {u""}, {u"B", 0xFFFF0000u}}, {{u""}, {u""}}, {{u"CD"}}});
    CVXLogSolidBrush background(0xFF000080u);
    picker.background.reset(background.Clone());
    ASSERT_EQ(m_text.Load(&picker), 1);
    ASSERT_EQ(m_text.GetGPLineCount(), 3);
    EXPECT_EQ(Texts(0), (std::vector<std::u16string>{u"A", u"B"}));
    EXPECT_EQ(Texts(1), (std::vector<std::u16string>{u""}));
    EXPECT_EQ(Texts(2), (std::vector<std::u16string>{u"CD"}));
    EXPECT_NE(Run(0, 0).GetAttHash(), Run(0, 1).GetAttHash()); // B is red
    EXPECT_EQ(Run(0, 0).GetAttHash(), Run(2, 0).GetAttHash());
    EXPECT_EQ(m_text.GeHorTextAlign(), EVX_HOR_ALIGN_RIGHT);
    EXPECT_EQ(m_text.GetPosType(), EVX_POS_CENTER);
    ASSERT_NE(m_text.GetCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH), nullptr);
    EXPECT_EQ(m_text.GetCUnitObject(EVX_GPOBJ_CUNIT_FONT), nullptr); // runs hold fonts
    EXPECT_EQ(m_text.IsHasData(), 1);

    CVXWString text;
    // Lines are joined by two characters, and the empty line adds none of its own: 2 + 2 + 0 + 2 +
    // 2 = 8.
    EXPECT_EQ(m_text.GetString(text), 8);
    EXPECT_EQ(Str(text), u"AB\r\n\r\nCD");
}

// A text loaded from lent parts has the runs, sets and references one
// loaded from copies has, and leaves the lent objects to their picker.
TEST_F(GPTextTest, LoadsTheSameRunsFromLentPartsAsFromCopies)
{
    const Lines cases[] = {
        {{{u"A"}}},
        {{{u""}, {u"A"}, {u""}, {u"B", 0xFFFF0000u}}, {{u""}, {u""}}, {{u"CD"}}},
        {{{u"ab"}, {u"cd", 0xFF00FF00u}, {u"ef", 0xFF00FF00u}, {u"gh", 0xFFFFFFFFu}}},
        // Styles met again after others, and a fill equal to the one a set starts with.
        {{{u"a", 0xFF00FF00u}, {u"b"}, {u"c", 0xFFFF0000u}, {u"d", 0xFF00FF00u}}, {{u"e"}, {u"f", 0xFFFF0000u}},
         {{u"g", 0xFFFFFFFFu}, {u"h"}, {u"i", 0xFFFFFFFFu}}},
    };
    for (size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(c);
        CVXGPText copied{nullptr}, lentTo{nullptr};
        ASSERT_EQ(copied.Create(&m_font), 1);
        ASSERT_EQ(lentTo.Create(&m_font), 1);
        FakeTextPicker copying(cases[c]), lending(cases[c]);
        lending.lends = true;
        ASSERT_EQ(copied.Load(&copying), 1);
        ASSERT_EQ(lentTo.Load(&lending), 1);
        // Counted from the input, before empty runs are dropped: the second case has 4 + 2 + 1 = 7
        // runs and so expects 28 requests.
        size_t runs = 0;
        for (const auto& line : cases[c])
            runs += line.size();
        EXPECT_EQ(lending.lentCount, 4 * runs); // font, border, fill and shadow of every run
        for (const auto& [kind, part] : lending.lent)
            EXPECT_EQ(part->GetHashCode(), kind.second); // still the picker's, whole
        ASSERT_EQ(lentTo.GetGPLineCount(), copied.GetGPLineCount());
        EXPECT_EQ(lentTo.GetTextAtt()->GetPoolCount(), copied.GetTextAtt()->GetPoolCount());
        for (int l = 0; l < copied.GetGPLineCount(); ++l) {
            CVXGPStrLine& a = *copied.GetLines()->Get(l);
            CVXGPStrLine& b = *lentTo.GetLines()->Get(l);
            ASSERT_EQ(b.GetCount(), a.GetCount()) << "line " << l;
            for (int r = 0; r < a.GetCount(); ++r) {
                EXPECT_EQ(Str(b.Get(r)->m_strText), Str(a.Get(r)->m_strText)) << l << "/" << r;
                EXPECT_EQ(b.Get(r)->GetAttHash(), a.Get(r)->GetAttHash()) << l << "/" << r;
                // Equal counts show that both ways share sets between runs in the same places,
                // which equal hashes alone wouldn't tell.
                EXPECT_EQ(b.Get(r)->m_pAtt->GetRef(), a.Get(r)->m_pAtt->GetRef()) << l << "/" << r;
            }
        }
    }
}

TEST_F(GPTextTest, FeedsAPickerRunByRunWithReferences)
{
    FakeTextPicker source({{{u"AB"}, {u"C", 0xFF00FF00u}}, {{u"D"}}});
    ASSERT_EQ(m_text.Load(&source), 1);
    const uint32_t plain = Run(0, 0).GetAttHash();
    const uint32_t green = Run(0, 1).GetAttHash();

    FakeTextPicker sink;
    sink.GiveBackTo(&m_text);
    // Feeds the first run of the line along with the line itself, so GetNextGPString goes on with
    // the second.
    ASSERT_EQ(m_text.GetFirstGPLine(&sink), 1);
    EXPECT_EQ(Run(0, 0).m_pAtt->GetRef(), 2); // the run's and the picker's
    EXPECT_EQ(m_text.GetGPStringCount(&sink), 2);
    EXPECT_EQ(m_text.GetNextGPString(&sink), 1);
    // The end of a line answers 0 and feeds nothing, so the sink still holds the set of "C" until
    // the next line starts.
    EXPECT_EQ(m_text.GetNextGPString(&sink), 0);
    EXPECT_EQ(m_text.GetNextGPLine(&sink), 1);
    EXPECT_EQ(m_text.GetNextGPString(&sink), 0);
    EXPECT_EQ(m_text.GetNextGPLine(&sink), 0);
    // Gives back the reference for "D", the last run fed. The one for "AB" went back when "C" was
    // fed.
    sink.ResetGPString();
    EXPECT_EQ(Run(0, 0).m_pAtt->GetRef(), 1);
    ASSERT_EQ(sink.fed.size(), 2u);
    EXPECT_EQ(sink.fed[0][0].text, u"AB");
    EXPECT_EQ(sink.fed[0][0].fill, plain);
    EXPECT_EQ(sink.fed[0][1].fill, green);
    EXPECT_EQ(sink.fed[1][0].text, u"D");
    EXPECT_EQ(m_text.GetFirstGPLine(nullptr), 0);
}

TEST_F(GPTextTest, MergingEqualNeighboursKeepsPositionsOnTheirCharacters)
{
    FakeTextPicker picker({{{u"ab"}, {u"cd"}, {u"ef", 0xFFFF0000u}}});
    ASSERT_EQ(m_text.Load(&picker), 1);
    // Character 1 of "cd" becomes 2 + 1 = 3 in "abcd". The position in "ef" keeps its character
    // and only moves down a run, from 2 to 1.
    ST_GPRUN_POS inSecond{1, 1};
    ST_GPRUN_POS inThird{2, 1};
    m_text.MergeRuns(Line(0), &inSecond, &inThird);
    EXPECT_EQ(Texts(0), (std::vector<std::u16string>{u"abcd", u"ef"}));
    EXPECT_EQ(inSecond.run, 0);
    EXPECT_EQ(inSecond.chr, 3);
    EXPECT_EQ(inThird.run, 1);
    EXPECT_EQ(inThird.chr, 1);
    EXPECT_EQ(Run(0, 0).m_pAtt->GetRef(), 1); // the merged run's reference went back

    // A character of -1 means the end of the run. It must be turned into 1, the length of "x",
    // since after the merge an end mark would point behind "xyz".
    ST_GPRUN_POS endOfFirst{0, -1};
    FakeTextPicker again({{{u"x"}, {u"yz"}}});
    ASSERT_EQ(m_text.Load(&again), 1);
    m_text.MergeRuns(Line(0), &endOfFirst, nullptr);
    EXPECT_EQ(endOfFirst.chr, 1);
}

TEST_F(GPTextTest, SplittingSharesTheAttribute)
{
    FakeTextPicker picker({{{u"abcd"}}});
    ASSERT_EQ(m_text.Load(&picker), 1);
    // Splitting at 0 or at the length 4 makes no new run, while -1, the end mark, does split off
    // an empty one.
    const struct {
        int p, tail;
        std::vector<std::u16string> texts;
    } cases[] = {
        {1, 1, {u"a", u"bcd"}},
        {3, 0, {u"abc", u"d"}},
        {-1, 1, {u"abcd", u""}},
        {0, 1, {u"abcd"}},
        {4, 1, {u"abcd"}},
    };
    for (const auto& c : cases) {
        FakeTextPicker fresh({{{u"abcd"}}});
        ASSERT_EQ(m_text.Load(&fresh), 1);
        CVXGPString* made = m_text.SplitRun(Line(0), 0, c.p, c.tail);
        EXPECT_EQ(made != nullptr, c.texts.size() == 2) << c.p;
        EXPECT_EQ(Texts(0), c.texts) << c.p;
        // Both halves point at the same set, so its count equals the number of runs: 2 after a
        // split and 1 when nothing was split.
        EXPECT_EQ(Run(0, 0).m_pAtt->GetRef(), int(c.texts.size()));
    }
    EXPECT_EQ(m_text.SplitRun(Line(0), 5, 1, 1), nullptr);
}

TEST_F(GPTextTest, AppliesPartsAndFontValues)
{
    CVXGPString& run = Run(0, 0);
    // Cleared first, because a new run starts out as changed and the check after the update would
    // prove nothing.
    run.ClearChanged();
    // Carries a height to put into the run's present font, and isn't a whole font that replaces
    // it.
    CVXLogFontValue taller;
    taller.SetHeight(60);
    ASSERT_EQ(m_text.ApplyObject(run, 1, &taller), 1);
    EXPECT_EQ(run.m_pAtt->GetFontHeight(), 60);
    EXPECT_EQ(run.IsChanged(), 1);
    EXPECT_EQ(m_text.ApplyObject(run, 4, &taller), 0); // values change fonts only

    CVXLogSolidBrush red(0xFFFF0000u);
    EXPECT_EQ(m_text.ApplyObject(run, 4, &red), 1);
    EXPECT_EQ(run.m_pAtt->GetObject(4)->GetHashCode(), red.GetHashCode());
    // Type 3 isn't a part that can be replaced this way, so the call is refused.
    EXPECT_EQ(m_text.ApplyPart(run, 3, &red), 0);
    EXPECT_EQ(m_text.ApplyObject(run, 4, nullptr), 0);
    EXPECT_EQ(PoolCount(), 1); // changed in place: the run was the only holder
}

TEST_F(GPTextTest, CloneAndCopyKeepRunsBackgroundAndAlignment)
{
    FakeTextPicker picker({{{u"AB"}, {u"C", 0xFFFF0000u}}, {{u"D"}}});
    CVXLogSolidBrush background(0xFF000080u);
    picker.background.reset(background.Clone());
    ASSERT_EQ(m_text.Load(&picker), 1);
    m_text.SeHorTextAlign(EVX_HOR_ALIGN_CENTER);

    std::unique_ptr<CVXGPObject> object(m_text.Clone());
    auto* clone = dynamic_cast<CVXGPText*>(object.get());
    ASSERT_NE(clone, nullptr);
    CVXWString a, b;
    m_text.GetString(a);
    clone->GetString(b);
    EXPECT_EQ(Str(a), Str(b));
    EXPECT_EQ(clone->GetLines()->Get(0)->Get(1)->GetAttHash(), Run(0, 1).GetAttHash());
    EXPECT_NE(clone->GetLines()->Get(0)->Get(1)->m_pAtt, Run(0, 1).m_pAtt); // its own pool
    EXPECT_EQ(clone->GeHorTextAlign(), EVX_HOR_ALIGN_CENTER);
    EXPECT_EQ(clone->GetCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH)->GetHashCode(), background.GetHashCode());
    // Three runs but two sets: "AB" and "D" look alike and share one in the clone, and "C" has the
    // red one.
    EXPECT_EQ(clone->GetTextAtt()->GetPoolCount(), 2);

    CVXGPText copy(nullptr);
    // Differs from the source font, so a set left over from before the copy would add to the pool
    // count.
    CVXLogFont other(u"Serif", 0, 10);
    copy.Create(&other);
    EXPECT_EQ(copy.CopyData(nullptr), 0);
    ASSERT_EQ(copy.CopyData(&m_text), 1);
    copy.GetString(b);
    EXPECT_EQ(Str(b), u"ABC\r\nD");
    EXPECT_EQ(copy.GetTextAtt()->GetPoolCount(), 2); // the old run's set went with it
    EXPECT_EQ(copy.GetLinker()->m_sel, ST_GPTEXT_SEL::Caret(0, 0, 0));
}

TEST_F(GPTextTest, KeptAndPendingRunsHoldTheirAttributeUntilDropped)
{
    CVXGPTextLinker* linker = m_text.GetLinker();
    // The second argument picks the slot: 1 fills the kept run and 0 the pending run. Each slot
    // adds its own reference, so the count goes 1, 2, 3 and back to 2 when the pending run is
    // dropped.
    linker->KeepRun(&Run(0, 0), 1);
    ASSERT_TRUE(linker->m_pKeptRun);
    EXPECT_EQ(linker->m_pKeptRun->m_pAtt, Run(0, 0).m_pAtt);
    EXPECT_EQ(Run(0, 0).m_pAtt->GetRef(), 2);
    linker->KeepRun(&Run(0, 0), 0);
    EXPECT_TRUE(linker->m_pPendingRun);
    EXPECT_EQ(Run(0, 0).m_pAtt->GetRef(), 3);
    linker->DropPendingRun();
    EXPECT_EQ(Run(0, 0).m_pAtt->GetRef(), 2);
    // The kept run is given back when the text goes (no leak under ASan).
}

TEST(GPStrAttRealiseTest, FontsScaleWithThePageAndBordersWithTheFont)
{
    vxtest::EnsureGuiApp();
    CVXGCUnitMgr::Create();
    {
        CVXGPText text(nullptr);
        CVXLogFont font(u"DejaVu Sans", 0, 40);
        ASSERT_EQ(text.Create(&font), 1);
        CVXRGPStrAtt* att = text.GetLines()->Get(0)->Get(0)->m_pAtt;

        CVXGCFont* plain = att->GetGCFont(); // no page: the font as it is
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->GetHashCode(), font.GetHashCode());
        EXPECT_FLOAT_EQ(att->GetFontHeightByRatio(), 40.0f);

        // Reaches sets that already exist: the same att now answers 28 for its font of 40, a ratio
        // of 0.7. The unit fetched earlier stays valid and still needs its own release.
        text.SetPageRes({1920, 1080});
        CVXGCFont* scaled = att->GetGCFont();
        ASSERT_NE(scaled, nullptr);
        EXPECT_NE(scaled, plain);
        EXPECT_FLOAT_EQ(att->GetFontHeightByRatio(), 28.0f);

        CVXGCFont* measured = att->GetMeasureGCFont(20, 0);
        ASSERT_NE(measured, nullptr);
        EXPECT_NE(measured, scaled);
        EXPECT_EQ(att->GetFontHeight(), 40); // the set's own font is unchanged

        EXPECT_EQ(att->GetGCBorder(), nullptr); // the null border draws nothing
        CVXLogSolidBorder border(0xFF000000u, 0.2f);
        // The added reference makes the update copy the set, so att keeps its null border and
        // bordered is a set to be released separately.
        CVXRGPStrAtt* bordered = text.UpdateStrAtt(text.AddStrAtt(att), 2, &border);
        CVXGCBorder* realised = bordered->GetGCBorder();
        ASSERT_NE(realised, nullptr);
        EXPECT_NE(realised->GetHashCode(), border.GetHashCode()); // widened by the font

        // Each unit fetched is given back once through the set it came from, and before that set
        // is released.
        for (CVXGCFont* unit : {plain, scaled, measured})
            att->ReleaseGCFont(unit);
        bordered->ReleaseGCBorder(realised);
        text.ReleaseStrAtt(&bordered);
    }
    // Zero owners shows that the fonts and the border went back, which has to be settled before
    // the manager is deleted.
    EXPECT_EQ(CVXGCUnitMgr::GetPtr()->GetOwnerCount(), 0);
    CVXGCUnitMgr::Delete();
}
