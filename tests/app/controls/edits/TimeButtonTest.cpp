// The time button: typing two digits per field and moving on, the field
// limits, stepping by hours at 30 fps, the NTSC rate and the default maximum,
// clamping on commit, and one code-9 notice per changed commit (focus loss,
// a click outside, Enter). Runs at the process's scale (1.0, and 1.5 in a
// process of its own).
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEPopupTracker.h"
#include "ZETimeButton.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Clicks, types and steps through a four-field time control and compares its shown, committed and
// limiting times as text. Make creates the button and discards the creation messages, Click
// chooses a field, and Keys types into it. What is typed changes the shown time at once, but the
// parent hears of it only at a commit, and Notices counts those. The fixture also provides the
// font cache and the popup tracker, through which the button learns of presses outside it. Keep
// Clear between two counts, since reading the notices does not remove them.
SZE_TIMECODE Time(int h, int m, int s, int f) { return SZE_TIMECODE{uint8_t(h), uint8_t(m), uint8_t(s), uint8_t(f)}; }

std::string Text(const SZE_TIMECODE& t)
{
    // Values up to 255 print as at most three digits: 12 digits, 3 separators and the terminator
    // make 16, just the size of the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d;%02d", t.hours, t.minutes, t.seconds, t.frames);
    return text;
}

class TimeButtonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        // Remembers whether the tracker was there before, since the create call below would hide
        // the difference. TearDown releases it only if this test brought it in.
        m_ownTracker = ZE_GetPopupTracker() == nullptr;
        ZE_CreatePopupTracker();
    }
    void TearDown() override
    {
        // Queued messages run while the tracker still exists.
        testkit::DrainPosted();
        if (m_ownTracker)
            ZE_ReleasePopupTracker();
    }

    void Make(CZETimeButton& button)
    {
        // The size is scaled because the same tests run at scale 1.0 and 1.5; expected widths are
        // scaled the same way and never written as plain pixels.
        ASSERT_TRUE(button.Create(u"", WS_VISIBLE, RECT{10, 10, 10 + ZE_ScaleInt(120), 10 + ZE_ScaleInt(26)},
                                  &m_parent, 9));
        testkit::DrainPosted();
        m_parent.Clear();
    }
    // Clicks the middle of field k.
    void Click(CZETimeButton& button, int k)
    {
        const RECT r = button.FieldRect(k);
        // FieldRect is in client coordinates, as mouse messages expect, so the middle needs no
        // conversion.
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        button.SendMessage(WM_LBUTTONUP, 0, at);
    }
    static void Keys(CZETimeButton& button, const char* keys)
    {
        // The virtual-key codes of 0 to 9 equal their ASCII codes, so a digit can be passed as it
        // is. This does not hold for punctuation or lower-case letters.
        for (const char* k = keys; *k; ++k)
            button.SendMessage(WM_KEYDOWN, WPARAM(*k), 0);
    }
    int Notices()
    {
        int count = 0;
        for (const testkit::SpyMessage& m : m_parent.Of(ZE_CTRL_NOTIFY)) {
            // Doubles as a check: a notice with another code, or one posted instead of sent, fails
            // the test that is counting.
            EXPECT_EQ(m.wParam, ZE_NOTIFY_TIME_COMMITTED);
            EXPECT_FALSE(m.posted);
            count += m.wParam == ZE_NOTIFY_TIME_COMMITTED;
        }
        return count;
    }

    CZEUIResources m_resources;
    testkit::SpyParent m_parent;
    bool m_ownTracker = false;
};

TEST_F(TimeButtonTest, TheFieldsLieCentredAndEachZoneChoosesItsField)
{
    CZETimeButton button(0x222222, 30.0f);
    Make(button);
    SIZE ideal{};
    ASSERT_TRUE(button.CalcIdealSize(ideal, true));
    // Four fields, three separators and six pads, with no frame; the call with false below adds
    // the frame on the left and right.
    EXPECT_EQ(ideal.cx, 6 * button.m_nSepPad + 3 * button.m_nSepWidth + 4 * button.m_nFieldWidth);
    RECT client;
    button.GetClientRect(&client);
    EXPECT_EQ(button.m_rcText.Width(), ideal.cx);
    EXPECT_EQ(button.m_rcText.left, (client.Width() - ideal.cx) / 2);
    SIZE framed{};
    ASSERT_TRUE(button.CalcIdealSize(framed, false));
    EXPECT_EQ(framed.cx, ideal.cx + 2 * ZE_ScaleInt(2));
    // The non-client frame takes 2 scaled pixels on every side.
    RECT window;
    button.GetWindowRect(&window);
    EXPECT_EQ(window.Width() - client.Width(), 2 * ZE_ScaleInt(2));
    for (int k = 0; k < 4; ++k) {
        const RECT r = button.FieldRect(k);
        EXPECT_EQ(button.FieldAt(POINT{(r.left + r.right) / 2, 3}), k);
    }
    EXPECT_EQ(button.FieldAt(POINT{0, 3}), 0); // zone 0 starts at the client's left edge
    // The first zone reaches out to the left edge of the client, but the space behind the frames
    // belongs to no field.
    EXPECT_EQ(button.FieldAt(POINT{client.right - 1, 3}), -1);
}

TEST_F(TimeButtonTest, DigitsFillTwoPerFieldAndMoveOnUpToTheLimits)
{
    CZETimeButton button(0x222222, 30.0f);
    Make(button);
    Click(button, 0);
    EXPECT_EQ(button.m_nField, 0);
    // 12, 34 and 56 each complete a field and pass the choice on, which leaves the frames chosen
    // and still at 00.
    Keys(button, "123456");
    EXPECT_EQ(Text(button.m_shown), "12:34:56;00");
    EXPECT_EQ(button.m_nField, 3);
    Keys(button, "99");
    EXPECT_EQ(Text(button.m_shown), "12:34:56;29"); // the last frame of a second at 30
    EXPECT_EQ(button.m_nField, 3);                  // frames stay chosen
    // The rows build on one another: each starts from the time the row before left, so their order
    // matters. In the last one a 7 over 56 gives 07, not 67: typing starts the field afresh.
    const struct {
        int field;
        const char* keys;
        const char* shown;
        int chosen;
    } cases[] = {
        {1, "99", "12:59:56;29", 2}, // 59 in minutes, seconds chosen
        {0, "99", "23:59:56;29", 1}, // 23 in hours
        {2, "7", "23:59:07;29", 2},  // one digit: the field, still chosen
    };
    for (const auto& c : cases) {
        Click(button, c.field);
        Keys(button, c.keys);
        EXPECT_EQ(Text(button.m_shown), c.shown) << c.keys;
        EXPECT_EQ(button.m_nField, c.chosen) << c.keys;
    }
    // The numeric pad types too; at 25 fps frames stop at 24.
    CZETimeButton pal(0x222222, 25.0f);
    Make(pal);
    Click(pal, 3);
    pal.SendMessage(WM_KEYDOWN, VK_NUMPAD0 + 9, 0);
    pal.SendMessage(WM_KEYDOWN, VK_NUMPAD0 + 9, 0);
    EXPECT_EQ(pal.m_shown.frames, 24);
}

TEST_F(TimeButtonTest, RatesNtscCountsAsThirtyAndBadRatesKeepThePrevious)
{
    // 30000 / 1001 is about 29.97 and counts as 30 frames a second, yet its default maximum ends
    // one frame earlier than that of a true 30.
    CZETimeButton button(0x222222, 30000.0f / 1001.0f);
    EXPECT_EQ(button.m_rates.perSecond, 30.0f);
    EXPECT_EQ(Text(button.m_max), "23:59:59;28");
    CZETimeButton thirty(0x222222, 30.0f);
    EXPECT_EQ(Text(thirty.m_max), "23:59:59;29");
    // NaN compares false with everything, so a test for zero or less would let it through; that is
    // why it stands beside 0 and -25. The hourly rate stays at 30 * 3600 = 108000.
    for (float bad : {0.0f, -25.0f, std::numeric_limits<float>::quiet_NaN()}) {
        thirty.SetFrameRate(bad);
        EXPECT_EQ(thirty.m_fFrameRate, 30.0f);
        EXPECT_EQ(thirty.m_rates.perHour, 108000.0f);
    }
    // Here no earlier rate exists to keep, so the constructor falls back to 30.
    CZETimeButton fallback(0x222222, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(fallback.m_rates.perSecond, 30.0f);
}

TEST_F(TimeButtonTest, StepsByTheChosenFieldWithinTheBounds)
{
    CZETimeButton button(0x222222, 30.0f);
    Make(button);
    // An hour is 108000 frames at this rate, so one step up from 100 gives 108100.
    button.SetFrame(100);
    Click(button, 0);
    button.SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(button.GetFrame(), 108100);
    EXPECT_EQ(Notices(), 0); // stepping does not commit
    button.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    // The step would lead to -107900. It is dropped as a whole and the value stays at 100, instead
    // of being pulled to 0.
    button.SendMessage(WM_KEYDOWN, VK_DOWN, 0); // below 0: ignored
    EXPECT_EQ(button.GetFrame(), 100);
    button.SetFrame(button.m_nMaxFrame);
    button.SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(Text(button.m_shown), "23:59:59;29");
    // Arrow keys wrap the chosen field.
    const struct {
        int from;
        WPARAM key;
        int to;
    } moves[] = {{0, VK_LEFT, 3}, {3, VK_RIGHT, 0}, {1, VK_HOME, 0}, {1, VK_END, 3}, {2, VK_RIGHT, 3}};
    for (const auto& m : moves) {
        // The click sets the starting field again, so these rows do not depend on one another.
        Click(button, m.from);
        button.SendMessage(WM_KEYDOWN, m.key, 0);
        EXPECT_EQ(button.m_nField, m.to) << m.from;
    }
}

TEST_F(TimeButtonTest, ACommitClampsAndNotifiesOncePerChange)
{
    CZETimeButton button(0x222222, 30.0f);
    Make(button);
    EXPECT_EQ(button.SetMaxFrame(1000), 1000);
    // 33 seconds take 990 of the 1000 frames, and 10 are left over.
    EXPECT_EQ(Text(button.m_max), "00:00:33;10");
    // Focus loss commits a changed time, clamped to the maximum.
    Click(button, 0);
    // Twelve hours are 1296000 frames, far above the maximum of 1000. The excess may stand while
    // typing and is cut at the commit.
    Keys(button, "12");
    button.SendMessage(WM_KILLFOCUS);
    EXPECT_EQ(button.m_nField, -1);
    EXPECT_EQ(Text(button.m_shown), "00:00:33;10");
    EXPECT_EQ(Text(button.m_committed), "00:00:33;10");
    EXPECT_EQ(Notices(), 1);
    // The button is also a mouse listener, so its base classes may lie at different addresses. The
    // notice carries the address of the Wnd part, and the cast picks the same one.
    EXPECT_EQ(m_parent.Of(ZE_CTRL_NOTIFY)[0].lParam, reinterpret_cast<LPARAM>(static_cast<Wnd*>(&button)));
    // Unchanged: nothing.
    m_parent.Clear();
    Click(button, 2);
    button.SendMessage(WM_KILLFOCUS);
    EXPECT_EQ(Notices(), 0);
    // Enter commits, is eaten and gives up the focus.
    Click(button, 3);
    Keys(button, "5");
    MSG enter{};
    enter.hwnd = button.m_hWnd;
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    EXPECT_TRUE(button.PreTranslateMessage(&enter));
    EXPECT_EQ(Text(button.m_shown), "00:00:33;05");
    EXPECT_NE(GetFocus(), button.m_hWnd);
    // Giving up the focus after Enter must not commit a second time, hence exactly one notice.
    // 33;05 is frame 995 and needs no clamping.
    EXPECT_EQ(Notices(), 1);
    // A click outside ends the edit; one inside does not.
    m_parent.Clear();
    Click(button, 2);
    Keys(button, "1");
    CZEPopupTracker* tracker = ZE_GetPopupTracker();
    // While a field is being edited the button is the tracker's current listener; ending the edit
    // takes it off again, as checked below.
    ASSERT_EQ(tracker->m_pCurrent, static_cast<CZEMouseCmdListener*>(&button));
    RECT window;
    button.GetWindowRect(&window);
    MSG press{};
    press.message = WM_LBUTTONDOWN;
    // The tracker works with screen positions, like GetWindowRect. This point is 2 pixels inside
    // the corner, the next one 5 pixels beyond the right edge.
    press.pt = POINT{window.left + 2, window.top + 2};
    tracker->OnMouseMessage(press);
    EXPECT_EQ(button.m_nField, 2);
    press.pt = POINT{window.right + 5, window.top + 2};
    tracker->OnMouseMessage(press);
    EXPECT_EQ(button.m_nField, -1);
    EXPECT_EQ(tracker->m_pCurrent, nullptr);
    EXPECT_EQ(Text(button.m_shown), "00:00:01;05");
    EXPECT_EQ(Notices(), 1);
}

TEST_F(TimeButtonTest, SettersClampWithoutNotifying)
{
    CZETimeButton button(0x222222, 30.0f);
    Make(button);
    EXPECT_EQ(button.SetMinFrame(90), 90);
    EXPECT_EQ(Text(button.m_min), "00:00:03;00");
    // Moves away from 90 first, so that the next call has to bring the value back to the minimum
    // itself.
    button.SetFrame(500);
    button.SetFrame(90);
    EXPECT_EQ(Text(button.m_shown), "00:00:03;00");
    const SZE_TIMECODE late = Time(30, 0, 0, 0);
    // 30 hours are cut to the maximum. The same call again answers false because the clamped time
    // is already shown; with true it answers true even so. A null time then gives the minimum.
    EXPECT_TRUE(button.SetTime(&late, false));
    EXPECT_EQ(Text(button.m_shown), "23:59:59;29");
    EXPECT_FALSE(button.SetTime(&late, false));
    EXPECT_TRUE(button.SetTime(&late, true));
    EXPECT_TRUE(button.SetTime(nullptr, false));
    EXPECT_EQ(Text(button.m_shown), "00:00:03;00");
    EXPECT_EQ(button.SetMaxFrame(10), 90); // not above the minimum: the minimum
    EXPECT_EQ(button.SetMaxTime(nullptr), 90);
    EXPECT_EQ(Notices(), 0);
}

TEST_F(TimeButtonTest, TheChosenFieldIsPaintedInTheAccent)
{
    CZETimeButton button(0x222222, 30.0f);
    Make(button);
    Click(button, 1);
    const RECT r = button.FieldRect(1);
    const QImage shown = testkit::Render(button);
    // Render covers the window; the client starts after the 2-pixel frame.
    const int m = ZE_ScaleInt(2);
    // One pixel inside the field's corner, so the sample is the background and not a digit. The
    // mask drops the alpha byte.
    EXPECT_EQ(shown.pixel(r.left + m + 1, r.top + m + 1) & 0xFFFFFF, 0xF23656u);
    EXPECT_EQ(shown.pixel(m + 1, m + 1) & 0xFFFFFF, 0x111111u);
}

} // namespace
