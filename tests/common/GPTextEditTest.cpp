/*
 * Drives a text object as an editor would, with characters, keys, strings and composition updates,
 * and checks the text, caret and runs that result. Positions count characters, a line break taking
 * two, and SetCurSel turns them into the line, run and char indices kept in the linker. An edit
 * works at that selection and moves it, so the steps within a test build on one another and can't
 * be reordered. The linker also holds the pending run, whose attributes go to the next character
 * typed.
 */
#include <string>

#include <gtest/gtest.h>

#include "TextObjectTest.h"
#include "VXGCUnitMgr.h"
#include "VXGPText.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXRGPStrAtt.h"
#include "VXWString.h"

namespace {

// A text on a 1920x1080 page with page limit L = 1920 (maximum page 4096).
class GPTextEditTest : public vxtest::TextObjectTest {
protected:
    std::u16string Text()
    {
        // GetString() may be null, and building a std::u16string from a null pointer is undefined,
        // so null becomes an empty string.
        CVXWString text;
        m_text.GetString(text);
        return text.GetString() ? std::u16string(text.GetString()) : u"";
    }
    void Type(const std::u16string& text)
    {
        // A failed ASSERT_EQ returns from this helper only; the calling test runs on with what was
        // typed so far.
        for (char16_t ch : text)
            ASSERT_EQ(m_text.InputChar(ch), 1);
    }
    const ST_GPTEXT_SEL& Sel() { return m_text.GetLinker()->m_sel; }
    void Select(int start, int end) { m_text.SetCurSel({start, end}); }
    CVXGPString& Run(int line, int run) { return *m_text.GetLines()->Get(line)->Get(run); }
    int Runs(int line) { return m_text.GetLines()->Get(line)->GetCount(); }
    // The selected run's fill becomes colour (as an attribute change does).
    void Fill(CVXGPString& run, uint32_t colour)
    {
        CVXLogSolidBrush brush(colour);
        // The set answered by UpdateStrAtt has to be stored back, or the run would keep its old
        // one. Part 4 is the brush.
        run.m_pAtt = m_text.UpdateStrAtt(run.m_pAtt, 4, &brush);
    }
};

TEST_F(GPTextEditTest, PositionsMapToLineRunAndChar)
{
    ASSERT_EQ(m_text.InputString(u"ab\ncd", -1), 6);
    struct Case {
        int start, end;
        ST_GPTEXT_SEL expected;
    };
    const Case cases[] = {
        {2, 2, ST_GPTEXT_SEL::Caret(0, 0, 2)},  {3, 3, ST_GPTEXT_SEL::Caret(0, 0, 2)},
        {4, 4, ST_GPTEXT_SEL::Caret(1, 0, 0)},  {6, 6, ST_GPTEXT_SEL::Caret(1, 0, 2)},
        {-3, -3, ST_GPTEXT_SEL::Caret(0, 0, 0)}, {99, 99, ST_GPTEXT_SEL::Caret(1, 0, 2)},
        {1, 5, {0, 0, 1, 1, 0, 1}},              {0, 99, {0, 0, 0, 1, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start * 100 + c.end);
        Select(c.start, c.end);
        EXPECT_EQ(Sel(), c.expected);
    }
}

TEST_F(GPTextEditTest, TypingEnterAndBackspaceEditLines)
{
    Type(u"AB");
    ASSERT_EQ(m_text.InputKey(13), 1);
    Type(u"CD");
    EXPECT_EQ(m_text.GetGPLineCount(), 2);
    EXPECT_EQ(Text(), u"AB\r\nCD");

    // Enter inside a run splits it; Backspace at the line start joins back.
    ASSERT_EQ(m_text.SetString(u"abcd", 4), 1);
    Select(2, 2);
    ASSERT_EQ(m_text.InputKey(13), 1);
    EXPECT_EQ(Text(), u"ab\r\ncd");
    EXPECT_EQ(Sel(), ST_GPTEXT_SEL::Caret(1, 0, 0));
    ASSERT_EQ(m_text.InputKey(8), 1);
    EXPECT_EQ(Text(), u"abcd");
    EXPECT_EQ(m_text.GetGPLineCount(), 1);
    EXPECT_EQ(Sel(), ST_GPTEXT_SEL::Caret(0, 0, 2));

    // Backspace and Delete inside a line.
    ASSERT_EQ(m_text.InputKey(8), 1);
    // Backspace took b from in front of the caret and left "acd" with the caret at 1; Delete takes
    // c from behind it and the caret stays.
    ASSERT_EQ(m_text.InputKey(46), 1);
    EXPECT_EQ(Text(), u"ad");
    EXPECT_EQ(Sel(), ST_GPTEXT_SEL::Caret(0, 0, 1));

    for (unsigned key : {0u, 9u, 27u, 37u, 127u})
        EXPECT_EQ(m_text.InputKey(key), 0) << key;
    EXPECT_EQ(Text(), u"ad");
}

TEST_F(GPTextEditTest, KeysAtTheTextEndsChangeNothing)
{
    ASSERT_EQ(m_text.InputString(u"ab\ncd", -1), 6);
    Select(0, 0);
    // The answer 1 means that the key was handled, not that the text changed: nothing stands
    // before position 0.
    EXPECT_EQ(m_text.InputKey(8), 1);
    EXPECT_EQ(Text(), u"ab\r\ncd");
    Select(6, 6);
    EXPECT_EQ(m_text.InputKey(46), 1);
    EXPECT_EQ(Text(), u"ab\r\ncd");

    // Enter at a line start opens an empty line above; Delete there joins it.
    Select(4, 4);
    ASSERT_EQ(m_text.InputKey(13), 1);
    EXPECT_EQ(Text(), u"ab\r\n\r\ncd");
    EXPECT_EQ(Sel(), ST_GPTEXT_SEL::Caret(2, 0, 0));
    // Position 4 is now the empty line: "ab" and its break fill 0 to 3, and "cd" has moved from 4
    // to 6.
    Select(4, 4);
    ASSERT_EQ(m_text.InputKey(46), 1);
    EXPECT_EQ(Text(), u"ab\r\ncd");
    EXPECT_EQ(Sel(), ST_GPTEXT_SEL::Caret(1, 0, 0));

    // Delete at a line end joins the next line.
    Select(2, 2);
    ASSERT_EQ(m_text.InputKey(46), 1);
    EXPECT_EQ(Text(), u"abcd");
    EXPECT_EQ(Sel(), ST_GPTEXT_SEL::Caret(0, 0, 2));
}

TEST_F(GPTextEditTest, RangesAreDeletedAcrossLines)
{
    // Both breaks count two, so 2 + 2 + 3 + 2 + 2 = 11; "cd" starts at 9, and position 10 lies
    // between c and d.
    ASSERT_EQ(m_text.InputString(u"ab\nmid\ncd", -1), 11);
    Select(1, 10); // from after "a" to after "c"
    ASSERT_EQ(m_text.InputKey(8), 1);
    EXPECT_EQ(Text(), u"ad");
    EXPECT_EQ(Sel(), ST_GPTEXT_SEL::Caret(0, 0, 1));

    // Typing over a range replaces it.
    Select(0, 1);
    ASSERT_EQ(m_text.InputChar(u'X'), 1);
    EXPECT_EQ(Text(), u"Xd");
}

TEST_F(GPTextEditTest, InputStringCountsBreaksAndHonoursItsLength)
{
    EXPECT_EQ(m_text.InputString(u"ab\ncd", -1), 6);
    EXPECT_EQ(m_text.GetGPLineCount(), 2);
    EXPECT_EQ(Sel(), ST_GPTEXT_SEL::Caret(1, 0, 2));

    ASSERT_EQ(m_text.SetString(u"", 0), 0);
    EXPECT_EQ(Text(), u"");
    EXPECT_EQ(m_text.InputString(u"abcdef", 3), 3);
    EXPECT_EQ(Text(), u"abc");
    // Each \r\n pair is one break of two, so this counts 1 + 2 + 2 + 1 = 6. It goes in at the
    // caret left behind "abc".
    EXPECT_EQ(m_text.InputString(u"x\r\n\r\ny", -1), 6);
    EXPECT_EQ(Text(), u"abcx\r\n\r\ny");
    EXPECT_EQ(m_text.InputString(nullptr, 4), 0);

    CVXGPText empty(nullptr);
    EXPECT_EQ(empty.InputString(u"a", 1), -1);
    EXPECT_EQ(empty.InputKey(8), 0);
    EXPECT_EQ(empty.InputChar(u'a'), 0);
}

TEST_F(GPTextEditTest, ThePageLimitCutsStringsAndRefusesCharacters)
{
    m_text.SetMaxPageSize(512); // L = 240
    const std::u16string wide(60, u'W');
    const int count = m_text.InputString(wide.c_str(), int(wide.size()));
    ASSERT_GT(count, 0);
    EXPECT_LT(count, 60);
    EXPECT_EQ(m_text.GetLinker()->FitsPageLen(m_text.GetRunWidth(Run(0, 0))), 1);
    const std::u16string before = Text();
    // The string was cut at the last W that fitted, so one more W is bound to be too wide; a
    // narrower character might still fit.
    EXPECT_EQ(m_text.InputChar(u'W'), 0);
    EXPECT_EQ(Text(), before);

    // Without a limit nothing is typed, but deleting still works.
    CVXGPText unlimited(nullptr);
    ASSERT_EQ(unlimited.Create(&m_font), 1);
    EXPECT_EQ(unlimited.InputChar(u'a'), 0);
    EXPECT_EQ(unlimited.InputString(u"abc", 3), 0);
    EXPECT_EQ(unlimited.InputKey(13), 0);
    EXPECT_EQ(unlimited.InputKey(8), 1);
}

TEST_F(GPTextEditTest, CompositionReplacesItsTextUntilCommitted)
{
    Type(u"a");
    ASSERT_EQ(m_text.CompositionString(u"x", 1, EVX_IME_COMPOSING), 1);
    // The composing text stays selected, chars 1 to 2, and the next update puts y in place of x
    // instead of adding it.
    EXPECT_EQ(Sel(), (ST_GPTEXT_SEL{0, 0, 1, 0, 0, 2}));
    ASSERT_EQ(m_text.CompositionString(u"y", 1, EVX_IME_COMPOSING), 1);
    EXPECT_EQ(Text(), u"ay");
    EXPECT_NE(m_text.GetLinker()->m_nFlags & CVXGPTextLinker::kComposing, 0);
    // The result replaces the composing y, or the text would become "ayy". It also clears the flag
    // and leaves a caret instead of a range.
    ASSERT_EQ(m_text.CompositionString(u"y", 1, EVX_IME_RESULT), 1);
    EXPECT_EQ(Text(), u"ay");
    EXPECT_EQ(Sel(), ST_GPTEXT_SEL::Caret(0, 0, 2));
    EXPECT_EQ(m_text.GetLinker()->m_nFlags & CVXGPTextLinker::kComposing, 0);

    // An empty update takes the composition away.
    ASSERT_EQ(m_text.CompositionString(u"z", 1, EVX_IME_COMPOSING), 1);
    EXPECT_EQ(m_text.CompositionString(u"", 0, EVX_IME_COMPOSING), 0);
    EXPECT_EQ(Text(), u"ay");
}

TEST_F(GPTextEditTest, APendingRunCarriesItsFillUntilTheCaretMoves)
{
    Type(u"ab");
    const uint32_t plain = Run(0, 0).GetAttHash();
    ASSERT_EQ(m_text.PreparePendingRun(), 1);
    Fill(*m_text.GetLinker()->m_pPendingRun, 0xFFFF0000u);
    const uint32_t red = m_text.GetLinker()->m_pPendingRun->GetAttHash();
    ASSERT_EQ(m_text.InputChar(u'c'), 1);
    ASSERT_EQ(Runs(0), 2);
    EXPECT_EQ(Run(0, 1).GetAttHash(), red);
    EXPECT_EQ(Text(), u"abc");

    // Moved away first: the pending run is dropped.
    Select(1, 1);
    ASSERT_EQ(m_text.PreparePendingRun(), 0); // not at a line end
    Select(3, 3);
    ASSERT_EQ(m_text.PreparePendingRun(), 1);
    // Moving the caret is enough to drop the pending run, so z takes no attributes from it and
    // lands between a and b.
    Select(1, 1);
    EXPECT_FALSE(m_text.GetLinker()->m_pPendingRun);
    ASSERT_EQ(m_text.InputChar(u'z'), 1);
    EXPECT_EQ(Run(0, 0).GetAttHash(), plain);
    EXPECT_EQ(Text(), u"azbc");
}

TEST_F(GPTextEditTest, ARemovedRunLeavesItsFillForTheNextText)
{
    Type(u"ab");
    ASSERT_EQ(m_text.PreparePendingRun(), 1);
    Fill(*m_text.GetLinker()->m_pPendingRun, 0xFF0000FFu);
    Type(u"c");
    const uint32_t blue = Run(0, 1).GetAttHash();
    ASSERT_EQ(m_text.InputKey(8), 1); // empties and removes the blue run
    EXPECT_EQ(Runs(0), 1);
    // The blue run is gone, but its attributes live on in the pending run, so the next character
    // typed looks like the deleted one.
    ASSERT_TRUE(m_text.GetLinker()->m_pPendingRun);
    Type(u"d");
    ASSERT_EQ(Runs(0), 2);
    EXPECT_EQ(Run(0, 1).GetAttHash(), blue);
    EXPECT_EQ(Text(), u"abd");
}

} // namespace
