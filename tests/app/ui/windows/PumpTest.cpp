// The message pump of long operations: what it leaves queued and what it
// answers; and the helpers of the same family: row layout, number text and
// the hover timer.
#include <gtest/gtest.h>

#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/SpyParent.h"
#include "WindowTestApp.h"
#include "ZEAppStateWords.h"
#include "ZEHoverTimer.h"
#include "ZEMessagePump.h"
#include "ZENumberText.h"
#include "ZERowLayout.h"
#include "ZEScale.h"
#include "ZEThreadMainWindow.h"
#include "ZEWnd.h"

namespace {

using namespace ui;

// Lets a test choose the process flags that the pump reads through ZE_SetAppStateWords; the
// document word stays 0.
class StateWords : public CZEAppStateWords {
public:
    int32_t process = 0;
    int32_t GetProcessFlags() const override { return process; }
    int32_t GetDocumentWord() const override { return 0; }
};

// Plays both sides of the pump: m_frame is registered as the thread's main window and answers
// offers of the external command, while m_other stands for any other window whose messages wait in
// the same queue.
class Pump : public vxtest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Messages still posted from window creation have to go first, or the pump under test
        // would meet them before those that the test posts.
        testkit::DrainPosted();
        ZE_SetThreadMainWindow(m_frame);
        ZE_SetAppStateWords(&m_words);
        // The frame takes an external command over when told to.
        m_frame.onMessage = [this](const testkit::SpyMessage& m) {
            // The forwarded message carries a pointer to an int in lParam, and the receiver
            // answers by writing to it rather than by its return value.
            if (m.message == ZE_EXT_COMMAND_FORWARD)
                *reinterpret_cast<int*>(m.lParam) = m_takeOver;
        };
    }
    void TearDown() override
    {
        // Both registrations point at members of this fixture, so they are withdrawn before the
        // members are destroyed.
        ZE_SetAppStateWords(nullptr);
        ZE_SetThreadMainWindow(nullptr);
        WindowTest::TearDown();
    }
    // Registering the same name again yields the same message number, so the test and the pump
    // agree on it without sharing a constant.
    static UINT ExtCommand() { return RegisterWindowMessage(ZE_EXT_COMMAND_MESSAGE_NAME); }
    static bool Queued(UINT message)
    {
        MSG msg;
        // PM_NOREMOVE leaves the message where it is, so asking does not change the queue that is
        // being checked.
        return PeekMessage(&msg, nullptr, message, message, PM_NOREMOVE | PM_NOYIELD) != FALSE;
    }

    testkit::SpyParent m_frame;
    testkit::SpyParent m_other;
    StateWords m_words;
    // Written into each offer: 1 means that the frame takes the command over, 0 that it declines.
    int m_takeOver = 0;
};

TEST_F(Pump, DispatchesWaitingMessagesInOrder)
{
    // wParam numbers the posts 1 to 3, so the entry at index i must hold i + 1 if the order was
    // kept.
    for (WPARAM i = 1; i <= 3; ++i)
        m_other.PostMessage(WM_USER, i, 0);
    EXPECT_EQ(ZE_PumpPendingMessages(), 0);
    const auto seen = m_other.Of(WM_USER);
    ASSERT_EQ(seen.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(seen[i].wParam, i + 1);
}

TEST_F(Pump, DueTimersRunDuringTheOperation)
{
    testkit::Clock clock;
    ASSERT_EQ(SetTimer(m_other, 7, 10, nullptr), 7u);
    // The timer's interval is 10, so moving the clock by 10 makes it due exactly once while a
    // posted message is waiting too.
    clock.Move(10);
    m_other.PostMessage(WM_USER, 1, 0);
    EXPECT_EQ(ZE_PumpPendingMessages(), 0);
    EXPECT_EQ(m_other.Of(WM_USER).size(), 1u);
    ASSERT_EQ(m_other.Of(WM_TIMER).size(), 1u);
    EXPECT_EQ(m_other.Of(WM_TIMER)[0].wParam, 7u);
    // A window timer repeats until it is killed, so it must not outlive the test.
    KillTimer(m_other, 7);
}

TEST_F(Pump, APendingCloseStaysQueuedAndStopsTheOperation)
{
    m_other.PostMessage(WM_USER, 1, 0);
    m_frame.PostMessage(WM_CLOSE);
    m_other.PostMessage(WM_USER, 2, 0);
    // The close sits between two ordinary messages: the first one is dispatched, then the pump
    // meets WM_CLOSE, leaves it queued and answers 2, so the second is not reached.
    EXPECT_EQ(ZE_PumpPendingMessages(), 2);
    EXPECT_EQ(m_other.Of(WM_USER).size(), 1u) << "what came before the close ran";
    EXPECT_TRUE(Queued(WM_CLOSE));
    EXPECT_TRUE(m_frame.Of(WM_CLOSE).empty());
    EXPECT_EQ(ZE_PumpPendingMessages(), 2) << "and it still stops the next call";
    // The close and the second WM_USER are still queued here and must not leak into later tests.
    testkit::DrainPosted();
}

TEST_F(Pump, TheExternalCommandIsOfferedToTheMainFrame)
{
    struct Case {
        int takeOver;
        int answer;
        bool stays;
    };
    // Taken over, the command stays queued and the pump answers 1 so that the operation stops;
    // declined, it is removed and the answer is 0.
    for (const Case c : {Case{1, 1, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.takeOver);
        m_frame.Clear();
        m_takeOver = c.takeOver;
        PostMessage(m_frame, ExtCommand(), 1, 0);
        // Posted behind the command to show where the pump stops: it is still undelivered in both
        // cases.
        m_other.PostMessage(WM_USER, 9, 0);
        EXPECT_EQ(ZE_PumpPendingMessages(), c.answer);
        const auto offers = m_frame.Of(ZE_EXT_COMMAND_FORWARD);
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(offers[0].wParam, 1u);
        // The offer has to be sent, not posted, because the pump needs the written answer before
        // it can decide what to do with the command.
        EXPECT_FALSE(offers[0].posted);
        EXPECT_EQ(Queued(ExtCommand()), c.stays);
        EXPECT_TRUE(m_frame.Of(ExtCommand()).empty()) << "the pump never dispatches it";
        EXPECT_TRUE(m_other.Of(WM_USER).empty()) << "the pump returns at once";
        // The WM_USER left over in both cases, and the command left over in the first, would
        // otherwise be met by the next case. Draining delivers the WM_USER to m_other, so its
        // record is cleared after that.
        testkit::DrainPosted();
        m_other.Clear();
    }
}

TEST_F(Pump, AWindowPostingItselfOnEachMessageDoesNotHoldTheOperation)
{
    // As the loading layer's animation does when a busy machine makes each
    // frame slower than its interval: the next message is posted before the
    // one handled returns.
    int handled = 0;
    bool chain = true;
    m_other.onMessage = [&](const testkit::SpyMessage& m) {
        // The limit of 10000 ends the chain even if the pump never gives up, so a failure shows as
        // a wrong count and not as a hang. Once chain is false, the short circuit stops both the
        // counting and the posting.
        if (m.message == WM_USER && chain && ++handled < 10000)
            m_other.PostMessage(WM_USER, WPARAM(handled), 0);
    };
    m_other.PostMessage(WM_USER, 0, 0);
    EXPECT_EQ(ZE_PumpPendingMessages(), 0);
    EXPECT_GE(handled, 1) << "what waited ran";
    // The bound is loose on purpose of the check: any small number of handled messages passes, and
    // only following the chain fails.
    EXPECT_LT(handled, 100) << "the operation was held while the window kept posting";
    // The chain has to be cut before draining, or each drained message would post another one.
    chain = false;
    testkit::DrainPosted();
}

TEST_F(Pump, AnEmptyQueueAnswersTheClosePendingBit)
{
    EXPECT_EQ(ZE_PumpPendingMessages(), 0);
    // The extra bit 1 shows that the close bit is tested on its own and not by comparing the whole
    // word.
    m_words.process = ZE_PROCESS_CLOSE_PENDING | 1;
    EXPECT_EQ(ZE_PumpPendingMessages(), 2);
    m_words.process = 0x100;
    EXPECT_EQ(ZE_PumpPendingMessages(), 0);
    // Without registered state words the pump must still work, and it answers as if no close were
    // pending.
    ZE_SetAppStateWords(nullptr);
    EXPECT_EQ(ZE_PumpPendingMessages(), 0);
}

// Creates one real control in a parent, so that the tests can compare where the layout put it with
// the row rectangle that the layout handed back.
class RowLayout : public vxtest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(ZE_CreateZEWnd(&m_control, WS_CHILD | WS_VISIBLE, nullptr, &m_parent, 1));
    }
    RECT Placed() const
    {
        RECT r;
        GetWindowRect(m_control, &r);
        // GetWindowRect answers in screen coordinates; subtracting the screen position of the
        // parent's client origin gives the coordinates in which the rows are written.
        POINT origin{0, 0};
        ClientToScreen(m_parent, &origin);
        return RECT{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
    }

    testkit::SpyParent m_parent;
    CZEWnd m_control;
};

TEST_F(RowLayout, LabeledKindsPlaceTheControlInTheRow)
{
    // The label id has no text here, so a check box is 20 + 6 wide.
    struct Case {
        int kind;
        RECT row;
        bool right;
        RECT control;
        RECT rowAfter;
    };
    // In a row 30 high, kind 1 is 9 high and starts at 20 + 21 / 2 = 30, rounded down. Kind 3 is
    // 20 high, so it starts at 25; its width of 26 ends at 36 from the left or starts at 84 from
    // the right, and is cut to 20 in the narrow row. Only kind 3 shrinks the row to the control's
    // width; kind 7 fills the row.
    const Case cases[] = {
        {1, {10, 20, 110, 50}, false, {10, 30, 110, 39}, {10, 20, 110, 50}},
        {3, {10, 20, 110, 50}, false, {10, 25, 36, 45}, {10, 20, 36, 50}},
        {3, {10, 20, 110, 50}, true, {84, 25, 110, 45}, {84, 20, 110, 50}},
        {3, {10, 20, 30, 50}, false, {10, 25, 30, 45}, {10, 20, 30, 50}},
        {7, {10, 20, 110, 50}, false, {10, 20, 110, 50}, {10, 20, 110, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RECT row = c.row;
        ZE_PlaceLabeledCtrlInRow(&m_control, &row, c.kind, 999999, c.right);
        EXPECT_EQ(Placed(), c.control);
        EXPECT_EQ(row, c.rowAfter);
    }
    // A null control or a null row must be tolerated; there is no result to check, only that the
    // calls return.
    RECT row{0, 0, 10, 10};
    ZE_PlaceLabeledCtrlInRow(nullptr, &row, 1, 0, false);
    ZE_PlaceLabeledCtrlInRow(&m_control, nullptr, 1, 0, false);
}

TEST_F(RowLayout, TypedButtonsTakeTheirSizePlusTheLabelColumn)
{
    struct Case {
        int kind;
        RECT row; // afterwards, from {5, 6, 500, 400} with a label column of 40
    };
    // Kinds 2 and 5 are 59 wide and kind 4 is 64; with the label column of 40 the right edges are
    // 5 + 99 = 104 and 5 + 104 = 109. All are 30 high.
    for (const Case c : {Case{2, {5, 6, 104, 36}}, Case{5, {5, 6, 104, 36}}, Case{4, {5, 6, 109, 36}}}) {
        RECT row{5, 6, 500, 400};
        ZE_PlaceTypedButton(c.kind, &m_control, &row, 40);
        EXPECT_EQ(row, c.row) << c.kind;
        EXPECT_EQ(Placed(), c.row);
    }
    // Kinds that are not typed buttons leave the row as it was.
    for (int kind : {0, 1, 3, 6}) {
        RECT row{5, 6, 500, 400};
        ZE_PlaceTypedButton(kind, &m_control, &row, 40);
        EXPECT_EQ(row, (RECT{5, 6, 500, 400})) << kind;
    }
}

TEST(NumberText, TypedNumbersAreCheckedConvertedAndRewritten)
{
    const SZE_NUMBER_RANGE range{-10.0f, 100.0f};
    struct Case {
        const char16_t* text;
        float divisor;
        int decimals;
        bool minus;
        bool useRange;
        float value;
        int rewriteAfter;
        const char16_t* textAfter;
    };
    // Rejected text gives the fallback 3.0 and is rewritten from it with the allowed number of
    // decimals, hence "3", "3.0" or "3.00". Out-of-range text is rewritten from the limit instead.
    // The divisor changes only the returned value: "250" by 10 reads 25 and keeps its text.
    const Case cases[] = {
        {u"12.5", 1, 1, false, true, 12.5f, 0, u"12.5"},
        {u"-1.5", 1, 1, true, true, -1.5f, 0, u"-1.5"},
        {u"1-5", 1, 1, true, true, 3.0f, 1, u"3.0"},      // minus after the first character
        {u"--1", 1, 1, true, true, 3.0f, 1, u"3.0"},      // a second minus
        {u"-1", 1, 1, false, true, 3.0f, 1, u"3.0"},      // minus not allowed
        {u"1.25", 1, 1, false, true, 3.0f, 1, u"3.0"},    // two decimals where one is allowed
        {u"1.2.", 1, 2, false, true, 3.0f, 1, u"3.00"},   // a second point
        {u"1a", 1, 0, false, true, 3.0f, 1, u"3"},
        {u".", 1, 1, false, true, 0.0f, 0, u"."},         // a lone point is valid and reads 0
        {u"", 1, 1, false, false, 0.0f, 1, u"0.0"},       // empty counts as changed
        {u"500", 1, 0, false, true, 100.0f, 1, u"100"},   // clamped to the maximum
        {u"-50", 1, 0, true, true, -10.0f, 1, u"-10"},    // clamped to the minimum
        {u"250", 10, 1, false, false, 25.0f, 0, u"250"},  // divided
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(reinterpret_cast<const char*>(QString::fromUtf16(c.text).toUtf8().constData()));
        CVXWString text(c.text);
        // The flag works both ways: 1 going in permits a rewrite, and coming back it tells whether
        // the text was changed.
        int rewrite = 1;
        const float value = ZE_ParseNumberText(text, 3.0f, c.divisor, c.decimals, c.minus, &rewrite,
                                               c.useRange ? &range : nullptr);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(rewrite, c.rewriteAfter);
        EXPECT_EQ(std::u16string(text.GetString()), std::u16string(c.textAfter));
    }
    // Without the rewrite flag the text is never touched.
    CVXWString text(u"1x");
    int rewrite = 0;
    EXPECT_FLOAT_EQ(ZE_ParseNumberText(text, 4.0f, 1, 1, false, &rewrite, nullptr), 4.0f);
    EXPECT_EQ(std::u16string(text.GetString()), u"1x");
    EXPECT_FLOAT_EQ(ZE_ParseNumberText(text, 4.0f, 1, 1, false, nullptr, nullptr), 4.0f);
}

TEST_F(Pump, TheHoverTimerPostsOneMouseLeaveWhenThePointerLeaves)
{
    testkit::Clock clock;
    testkit::SpyParent hovered(std::set<WPARAM>{}, 60, 40);
    SetWindowPos(hovered, nullptr, 300, 300, 60, 40, SWP_NOZORDER | SWP_NOACTIVATE);
    ZE_StartHoverTimer(hovered);
    // The window covers x 300 to 359 and y 300 to 339, so the pointer is inside it.
    SetCursorPos(320, 320);
    clock.Advance(ZE_HOVER_TIMER_MS);
    EXPECT_TRUE(hovered.Of(WM_MOUSELEAVE).empty()) << "still over the window";

    // Another window covers the point under the pointer.
    testkit::SpyParent cover(std::set<WPARAM>{}, 20, 20);
    // The pointer stays within the hovered window's rectangle, so this leave can only come from
    // asking which window is on top at that point.
    SetWindowPos(cover, HWND_TOP, 310, 310, 20, 20, SWP_NOACTIVATE);
    clock.Advance(ZE_HOVER_TIMER_MS);
    ASSERT_EQ(hovered.Of(WM_MOUSELEAVE).size(), 1u);
    EXPECT_TRUE(hovered.Of(WM_MOUSELEAVE)[0].posted);
    clock.Advance(ZE_HOVER_TIMER_MS * 3);
    EXPECT_EQ(hovered.Of(WM_MOUSELEAVE).size(), 1u) << "the timer stopped";

    // The timer ended with the leave it posted, so each new hover has to start it again.
    ZE_StartHoverTimer(hovered);
    SetCursorPos(10, 10);
    // With the cover gone, the pointer's position at 10, 10 is the only remaining cause for the
    // second leave.
    cover.DestroyWindow();
    clock.Advance(ZE_HOVER_TIMER_MS);
    EXPECT_EQ(hovered.Of(WM_MOUSELEAVE).size(), 2u) << "the pointer left the rectangle";
    ZE_StartHoverTimer(nullptr);
}

} // namespace
