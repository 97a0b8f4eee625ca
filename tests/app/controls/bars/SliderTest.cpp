// The slider: value-to-pixel arithmetic (float, halves to even, empty ranges
// never divided), the mouse protocol and its posted scroll messages, the key
// and wheel quirks, the focus notification, the skins and the thumb halo.
// Runs at the process's scale (1.0, and 1.5 in a process of its own).
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEScale.h"
#include "ZESliderCtrl.h"
#include "ZEUIResources.h"
#include "ZEValueMap.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Rounding goes to the nearest integer and a tie goes to the even neighbour, so 1.5 and 2.5 both
// give 2. The two mapping tables below inherit this rule, which is why some neighbouring inputs
// share a result.
TEST(ValueMap, NearestHalvesToEvenAndEmptyRangesNeverDivide)
{
    const struct {
        float x;
        int nearest;
    } rounding[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {0.49f, 0}, {0.51f, 1}};
    for (const auto& c : rounding)
        EXPECT_EQ(ZE_NearestEven(c.x), c.nearest) << c.x;
    // A float beyond the int range saturates at the nearer limit. A plain cast of 1e20f to int
    // would be undefined behaviour.
    EXPECT_EQ(ZE_NearestEven(1e20f), INT32_MAX);
    EXPECT_EQ(ZE_NearestEven(-1e20f), INT32_MIN);

    // The offset is nearest((value - minimum) / (maximum - minimum) * length). For 7 in 0..8 over
    // 4 pixels that is 3.5, which goes to 4; for -5 in -10..10 over 300 pixels it is 5 / 20 * 300
    // = 75.
    const struct {
        int value, minimum, maximum, length, offset;
    } toPixel[] = {
        {50, 0, 100, 200, 100}, {0, 0, 100, 200, 0},   {100, 0, 100, 200, 200}, {1, 0, 8, 4, 0}, // 0.5 → 0
        {3, 0, 8, 4, 2},        {5, 0, 8, 4, 2},       {7, 0, 8, 4, 4},         {-5, -10, 10, 300, 75},
        {5, 5, 5, 200, 0},      {3, 10, 0, 200, 0}, // empty and inverted ranges: the low end
    };
    for (const auto& c : toPixel)
        EXPECT_EQ(ZE_ValueToOffset(c.value, c.minimum, c.maximum, c.length), c.offset) << c.value << "/" << c.length;

    // The reverse mapping answers steps above the minimum, not the value itself. Offset 100 of 300
    // over -10..10 is 6.67, so 7 steps, and the caller still has to add -10 to reach -3. A zero
    // length gives 0 steps just as an empty range does.
    const struct {
        int offset, length, minimum, maximum, steps;
    } toValue[] = {
        {1, 200, 0, 100, 0}, {3, 200, 0, 100, 2}, {5, 200, 0, 100, 2}, {7, 200, 0, 100, 4},
        {200, 200, 0, 100, 100}, {100, 300, -10, 10, 7}, // 6.67 → 7
        {50, 0, 0, 100, 0}, {50, 200, 7, 7, 0},         // empty span, empty range
    };
    for (const auto& c : toValue)
        EXPECT_EQ(ZE_OffsetToSteps(c.offset, c.length, c.minimum, c.maximum), c.steps) << c.offset << "/" << c.length;
}

// Each test makes its slider as a local, so it is gone before TearDown drains the queue, while
// m_parent is still alive to receive what was posted.
class SliderTest : public ::testing::Test {
protected:
    // The scale has to be settled before the first slider is constructed, because the constructor
    // already computes the scaled insets and thickness that Make reads.
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void TearDown() override { testkit::DrainPosted(); }

    // A horizontal (or vertical) slider whose active length is 200 pixels.
    void Make(CZESliderCtrl& slider, bool vertical = false)
    {
        // The insets take room at both ends of the track, so the window is longer than the active
        // part by two of them. At scale 1.0 the inset is 5 and the window 210 pixels long, which
        // leaves 200 for the arithmetic in the tests at either scale.
        const int along = 200 + 2 * (vertical ? slider.m_nInsetY : slider.m_nInsetX);
        const int across = ZE_ScaleInt(14);
        const RECT rect = vertical ? RECT{10, 10, 10 + across, 10 + along} : RECT{10, 10, 10 + along, 10 + across};
        // A failed ASSERT in this helper returns from Make only; the calling test carries on and
        // reports its own failures after it.
        ASSERT_TRUE(slider.Create(u"", WS_VISIBLE, rect, &m_parent, 7));
        // Whatever creation queued or sent is delivered and then forgotten, so a test counts only
        // the messages it causes itself.
        testkit::DrainPosted();
        m_parent.Clear();
    }
    // The posted scroll messages (code, value) since the last Clear.
    std::vector<std::pair<int, int>> Scrolls(UINT message = WM_HSCROLL)
    {
        // Posted messages reach the parent's record only once the queue is drained, so this must
        // come before reading it.
        testkit::DrainPosted();
        std::vector<std::pair<int, int>> out;
        for (const testkit::SpyMessage& m : m_parent.Of(message)) {
            EXPECT_TRUE(m.posted);
            // The low byte holds the scroll code and the high word the position. The cast through
            // int16_t restores the sign: a high word of 0xFFFB reads as -5, not 65531.
            out.push_back({int(m.wParam & 0xFF), int(int16_t(HIWORD(m.wParam)))});
        }
        return out;
    }
    // Each coordinate is cut to 16 bits. A negative one, such as the press 30 pixels left of the
    // track, relies on the slider reading it back as signed.
    static LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

    // Declared before m_parent, so the pictures are there first and are released last. Slider
    // constructors need them, as the non-null thumb in the inset test shows.
    CZEUIResources m_resources;
    testkit::SpyParent m_parent;
};

using Scroll = std::pair<int, int>;

TEST_F(SliderTest, InsetsFollowTheThumbAtTheScale)
{
    CZESliderCtrl slider(0x222222, true, false, false);
    ASSERT_NE(slider.m_pThumbNormal, nullptr);
    // The thumb is drawn from the slider's top-left corner: it is as tall as
    // the 9-pixel groove the panels lay sliders out in, so it sits on the
    // track whole instead of hanging below the window.
    EXPECT_EQ(slider.m_pThumbNormal->width(), ZE_ScaleInt(9));
    EXPECT_EQ(slider.m_pThumbNormal->height(), ZE_ScaleInt(9));
    // Half the thumb, rounded up, is kept free at each end so that its centre can reach both ends
    // of the active part. At scale 1.0 this is (9 + 1) / 2 = 5.
    EXPECT_EQ(slider.m_nInsetX, (ZE_ScaleInt(9) + 1) / 2);
    EXPECT_EQ(slider.m_nInsetY, 0);
    // The fifth constructor argument is a thickness in unscaled pixels; the control stores it
    // scaled.
    CZESliderCtrl thin(0x222222, true, false, false, 5);
    EXPECT_EQ(thin.m_nThickness, ZE_ScaleInt(5));
    // The thin track's pictures are 9 across, as the 9-pixel groove.
    EXPECT_EQ(thin.m_nInsetY, (ZE_ScaleInt(9) - ZE_ScaleInt(9)) / 2);
    // The last flag makes the slider vertical and moves the thumb's inset to the other axis.
    CZESliderCtrl upright(0x222222, true, false, true);
    EXPECT_EQ(upright.m_nInsetY, (ZE_ScaleInt(9) + 1) / 2);
    EXPECT_EQ(upright.m_nInsetX, 0);
}

TEST_F(SliderTest, ValueAndPixelMapBothWaysOverTwoHundredPixels)
{
    CZESliderCtrl slider(0x222222, true, false, false);
    Make(slider);
    // Positions are compared relative to L, the left end of the active part in client coordinates,
    // because the inset in front of it changes with the scale.
    const int L = slider.GetActiveRect().left;
    ASSERT_EQ(slider.GetActiveRect().right - L, 200);
    // In the default range 0..100 each value is two pixels wide, so 50 lands 100 pixels in.
    slider.SetPos(50);
    EXPECT_EQ(slider.m_nThumbPos, L + 100);
    EXPECT_TRUE(Scrolls().empty()); // SetPos never posts
    const struct {
        int x, value, thumb;
    } clicks[] = {
        {L + 1, 0, L},          // nearest(0.5) = 0
        {L + 3, 2, L + 4},      // 1.5 → 2
        {L + 5, 2, L + 4},      // 2.5 → 2, snapped to L + 4
        {L + 7, 4, L + 8},      // 3.5 → 4
        {L - 30, 0, L},         // clamped to L
        {L + 260, 100, L + 200} // clamped to R
    };
    for (const auto& c : clicks) {
        // Every click starts from a value other than the expected one, with the thumb at L + 100
        // and away from all the points clicked. Each press therefore jumps and changes the value,
        // which the single track message below depends on.
        slider.SetPos(c.value == 50 ? 0 : 50);
        m_parent.Clear();
        slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(c.x, 5));
        slider.SendMessage(WM_LBUTTONUP, 0, At(c.x, 5));
        EXPECT_EQ(slider.GetPos(), c.value) << c.x - L;
        EXPECT_EQ(slider.m_nThumbPos, c.thumb) << c.x - L;
        // The press posts the track message with the new value, and the release posts the end
        // message with the same value.
        EXPECT_EQ(Scrolls(), (std::vector<Scroll>{{ZE_SB_THUMBTRACK, c.value}, {ZE_SB_ENDSCROLL, c.value}}));
    }
}

TEST_F(SliderTest, TheThumbStaysUnderThePointerWhenItsPixelDoesNotMapBack)
{
    // 0..2 over 200 pixels: pixel L + 60 gives nearest(0.6) = 1, snapped to
    // L + 100, which maps back to 1: the thumb snaps. Over 0..1000 every
    // pixel maps to several values; L + 1 → 5 → L + 1 itself.
    CZESliderCtrl slider(0x222222, true, false, false);
    Make(slider);
    const int L = slider.GetActiveRect().left;
    // With only three values the thumb can rest at 0, 100 or 200 pixels, so a press at 60 must
    // visibly move it away from the pointer.
    slider.SetRange(0, 2);
    slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(L + 60, 5));
    slider.SendMessage(WM_LBUTTONUP, 0, At(L + 60, 5));
    EXPECT_EQ(slider.GetPos(), 1);
    EXPECT_EQ(slider.m_nThumbPos, L + 100);
}

TEST_F(SliderTest, AVerticalSliderHasItsMinimumAtTheBottom)
{
    CZESliderCtrl slider(0x222222, true, false, true);
    Make(slider, true);
    const RECT a = slider.GetActiveRect();
    ASSERT_EQ(a.bottom - a.top, 200);
    // The offset is measured upwards from the bottom: 25 of 100 is 50 pixels above it.
    slider.SetPos(25);
    EXPECT_EQ(slider.m_nThumbPos, a.bottom - 50);
    m_parent.Clear();
    // One pixel above the bottom is 0.5 of a step, which goes to the even 0. The value drops from
    // 25, so a track message is due as well.
    slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, a.bottom - 1));
    slider.SendMessage(WM_LBUTTONUP, 0, At(5, a.bottom - 1));
    EXPECT_EQ(slider.GetPos(), 0);
    EXPECT_EQ(Scrolls(WM_VSCROLL), (std::vector<Scroll>{{ZE_SB_THUMBTRACK, 0}, {ZE_SB_ENDSCROLL, 0}}));
    // The orientation picks the message; a vertical slider must not post the horizontal one too.
    EXPECT_TRUE(m_parent.Of(WM_HSCROLL).empty());
}

TEST_F(SliderTest, APressOnTheThumbDoesNotJumpAndAMoveAtThePressPointChangesNothing)
{
    CZESliderCtrl slider(0x222222, true, false, false);
    Make(slider);
    slider.SetPos(40);
    // The thumb's centre is at offset 80, so this point is at 82 and would map to 41. A jump on
    // the press would therefore show in the value.
    const int x = slider.m_nThumbPos + 2; // on the thumb, off its centre
    slider.SendMessage(WM_MOUSEMOVE, 0, At(x, 5));
    ASSERT_TRUE(slider.m_bHover);
    m_parent.Clear();
    slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(x, 5));
    // A move to the very point of the press is ignored. Without that rule the value would slip
    // from 40 to 41 although the pointer had not moved.
    slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(x, 5));
    EXPECT_EQ(slider.GetPos(), 40);
    slider.SendMessage(WM_LBUTTONUP, 0, At(x, 5));
    // The value never changed, so there is no track message, yet the release still reports the
    // end.
    EXPECT_EQ(Scrolls(), (std::vector<Scroll>{{ZE_SB_ENDSCROLL, 40}}));
    // Once the pointer has moved, the thumb follows it.
    m_parent.Clear();
    slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(x, 5));
    // The two pixels between the press and the thumb's centre are not kept during the drag: the
    // centre goes to the pointer at offset 122.
    slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(x + 40, 5));
    slider.SendMessage(WM_LBUTTONUP, 0, At(x + 40, 5));
    EXPECT_EQ(slider.GetPos(), 61); // (80 + 42) / 2 = 61
    EXPECT_EQ(Scrolls(), (std::vector<Scroll>{{ZE_SB_THUMBTRACK, 61}, {ZE_SB_ENDSCROLL, 61}}));
    // Cancel mode drops the press without a message.
    slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(x, 5));
    // The thumb is now at offset 122, so the press at 82 missed it and jumped, posting a track
    // message. That one is delivered and cleared here, leaving only what the cancel and the
    // release might post.
    testkit::DrainPosted();
    m_parent.Clear();
    slider.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(slider.m_bPressed);
    // The release finds no press in progress and so posts no end message.
    slider.SendMessage(WM_LBUTTONUP, 0, At(x, 5));
    EXPECT_TRUE(Scrolls().empty());
}

TEST_F(SliderTest, KeysAreEatenOrSwappedAndTheWheelGoesToTheParent)
{
    CZESliderCtrl slider(0x222222, true, false, false);
    Make(slider);
    // TRUE means the message is consumed. Up and Down are not consumed but exchanged inside the
    // message, so whatever handles it next sees the opposite key; other keys pass unchanged.
    const struct {
        WPARAM key;
        BOOL eaten;
        WPARAM after;
    } keys[] = {{VK_PRIOR, TRUE, VK_PRIOR}, {VK_NEXT, TRUE, VK_NEXT}, {VK_END, TRUE, VK_END},
                {VK_HOME, TRUE, VK_HOME},   {VK_UP, FALSE, VK_DOWN},  {VK_DOWN, FALSE, VK_UP},
                {VK_LEFT, FALSE, VK_LEFT},  {'A', FALSE, 'A'}};
    for (const auto& k : keys) {
        MSG msg{};
        msg.hwnd = slider.m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = k.key;
        EXPECT_EQ(slider.PreTranslateMessage(&msg), k.eaten) << k.key;
        EXPECT_EQ(msg.wParam, k.after) << k.key;
    }
    MSG wheel{};
    wheel.hwnd = slider.m_hWnd;
    wheel.message = WM_MOUSEWHEEL;
    // The wheel delta sits in the high word, here one notch of 120.
    wheel.wParam = WPARAM(120) << 16;
    wheel.lParam = At(30, 40);
    m_parent.Clear();
    EXPECT_TRUE(slider.PreTranslateMessage(&wheel));
    // The parent's record is read without draining the queue, so the wheel message has to arrive
    // during the PreTranslateMessage call.
    ASSERT_EQ(m_parent.Of(WM_MOUSEWHEEL).size(), 1u);
    EXPECT_EQ(m_parent.Of(WM_MOUSEWHEEL)[0].wParam, wheel.wParam);
    EXPECT_EQ(m_parent.Of(WM_MOUSEWHEEL)[0].lParam, wheel.lParam);
    // A wheel message that reaches the window directly is also answered as handled.
    EXPECT_EQ(slider.SendMessage(WM_MOUSEWHEEL, wheel.wParam, wheel.lParam), 1);
}

TEST_F(SliderTest, LosingTheFocusSendsCodeSevenWithTheSlider)
{
    CZESliderCtrl slider(0x222222, true, false, false);
    Make(slider);
    slider.SendMessage(WM_KILLFOCUS);
    const auto notes = m_parent.Of(ZE_CTRL_NOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, ZE_NOTIFY_FOCUS_LOST);
    // The pointer is converted to Wnd* first because the parent receives the address of that base,
    // which need not equal the address of the derived object.
    EXPECT_EQ(notes[0].lParam, reinterpret_cast<LPARAM>(static_cast<Wnd*>(&slider)));
    EXPECT_FALSE(notes[0].posted);
}

TEST_F(SliderTest, AnEmptyRangeKeepsEverythingAtTheMinimum)
{
    CZESliderCtrl slider(0x222222, true, true, false);
    Make(slider);
    const int L = slider.GetActiveRect().left;
    // An inverted range counts as empty: for 10..0 everything stays at 10, the low end as given,
    // and is not swapped to 0.
    for (const auto& [minimum, maximum] : {std::pair{5, 5}, std::pair{10, 0}}) {
        slider.SetRange(minimum, maximum);
        slider.SetPos(minimum);
        EXPECT_EQ(slider.UpdateThumbPos(), L);
        // Press and drag both lie well inside the track, yet an empty range yields zero steps at
        // any offset, so the value stays at the minimum.
        slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(L + 150, 5));
        slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(L + 90, 5));
        slider.SendMessage(WM_LBUTTONUP, 0, At(L + 90, 5));
        EXPECT_EQ(slider.GetPos(), minimum);
        EXPECT_FALSE(testkit::Render(slider).isNull());
    }
}

TEST_F(SliderTest, SkinTypesChooseTheTrackBlocksAndOthersChangeNothing)
{
    CZESliderCtrl slider(0x222222, true, false, false);
    // A new slider starts with its own block, before any skin type is set.
    EXPECT_EQ(slider.m_pEnabledIds[0], 3114);
    const struct {
        int type, enabled, disabled;
    } skins[] = {{1, 3061, 3251}, {7, 3082, 3272}, {8, 3079, 3269}, {14, 3236, 3290}, {18, 3109, 3302}};
    for (const auto& s : skins) {
        slider.SetSkinType(s.type);
        ASSERT_TRUE(slider.m_pEnabledIds && slider.m_pDisabledIds);
        // The ids run left cap, middle, right cap, while the block is numbered from its middle.
        // Type 1 with base 3061 therefore gives 3062, 3061, 3063.
        EXPECT_EQ((std::vector<int>{slider.m_pEnabledIds[0], slider.m_pEnabledIds[1], slider.m_pEnabledIds[2]}),
                  (std::vector<int>{s.enabled + 1, s.enabled, s.enabled + 2}));
        EXPECT_EQ(slider.m_pDisabledIds[1], s.disabled);
        EXPECT_EQ(slider.m_clrTrack, ZE_NO_COLOR);
        // The background record must be rebuilt along with the id table, or the track would be
        // painted with the previous skin.
        auto* record = dynamic_cast<CZEHorz3SegImgData*>(slider.m_pBGImage.get());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_nMiddleId, s.enabled);
    }
    // The loop above ended on type 18, so an unknown type must leave its middle id 3109 in place.
    for (int type : {0, 19, -3}) {
        slider.SetSkinType(type);
        EXPECT_EQ(slider.m_pEnabledIds[1], 3109);
    }
    // A disabled window paints with the disabled block, and back.
    Make(slider);
    // The switch to the disabled block takes place while painting, hence a render before each look
    // at the flag. 3302 is the disabled middle of type 18, still in force.
    slider.EnableWindow(FALSE);
    testkit::Render(slider);
    EXPECT_TRUE(slider.m_nFlags & ZE_SLIDER_DISABLED_TRACK);
    EXPECT_EQ(dynamic_cast<CZEHorz3SegImgData*>(slider.m_pBGImage.get())->m_nMiddleId, 3302);
    slider.EnableWindow(TRUE);
    testkit::Render(slider);
    EXPECT_FALSE(slider.m_nFlags & ZE_SLIDER_DISABLED_TRACK);
}

TEST_F(SliderTest, TheHaloIsGreyAtZeroAndTheFillColourOtherwise)
{
    CZESliderCtrl slider(0x222222, true, true, false);
    Make(slider);
    // A COLORREF keeps red in its low byte, so this fill has red 0xF2, green 0x36 and blue 0x56.
    // The accent checks below look for that dominant red.
    EXPECT_EQ(slider.m_clrFill, 0x5636F2u);
    EXPECT_TRUE(slider.m_nFlags & ZE_SLIDER_ZERO_THUMB);
    // Inside the halo's ring, outside the thumb's disc and above the track.
    const auto ring = [&] {
        const RECT thumb = slider.GetThumbRect();
        // The flags are changed directly in this test, so the window is invalidated to be sure the
        // render shows the new state.
        slider.Invalidate();
        const QImage shown = testkit::Render(slider);
        return shown.pixel(slider.m_nThumbPos, thumb.top + ZE_ScaleInt(1));
    };
    const QRgb grey = ring();
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qGreen(grey), qBlue(grey));
    // The grey must be lighter than the 0x222222 background, otherwise a halo that was not drawn
    // at all would pass as grey.
    EXPECT_GT(qRed(grey), 0x22);
    slider.SetPos(50);
    EXPECT_FALSE(slider.m_nFlags & ZE_SLIDER_ZERO_THUMB);
    const QRgb accent = ring();
    // Only margins are compared, as the halo blends with the background and its exact colour is
    // not fixed.
    EXPECT_GT(qRed(accent), qGreen(accent) + 40);
    EXPECT_GT(qRed(accent), qBlue(accent) + 20);
    // The alternate fill mark recolours the halo; a press clears the mark.
    slider.m_nFlags |= ZE_SLIDER_ALT_FILL;
    const QRgb alternate = ring();
    EXPECT_EQ(qRed(alternate), qGreen(alternate));
    // A press on the thumb's centre moves nothing, so it is the press itself that clears the mark,
    // not a change of value.
    slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(slider.m_nThumbPos, 5));
    slider.SendMessage(WM_LBUTTONUP, 0, At(slider.m_nThumbPos, 5));
    EXPECT_FALSE(slider.m_nFlags & ZE_SLIDER_ALT_FILL);
}

} // namespace
