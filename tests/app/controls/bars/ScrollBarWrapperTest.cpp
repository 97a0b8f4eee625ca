// The internal scroll-bar wrapper: the scroll styles and the left-bar bit it
// records at creation, and the dark skin it gives both window bars as drawn:
// each arrow's picture idle and pressed, the thumb idle and dragged, the
// track in the wrapper's background (0x1C1C1C, a colour set later, the
// object list's 0x222222). Pictures come from a source that answers each id
// with a square of its own colour.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include <QImage>

#include "ZEInternalScrollBarWrapperWnd.h"
#include "ZEItemData.h"
#include "ZEObjListCtrl.h"
#include "ZEWnd.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/kit/ScrollBars.h"
#include "ui/testkit/InputScript.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

using Wrapper = TZEInternalScrollBarWrapperWnd<CZEWnd>;

// The colour (0xRRGGBB, as QImage::pixel reads it) each picture id is drawn in.
const std::map<int, QRgb> kPictureColours = {
    {3060, 0x106010}, {3055, 0x105510}, {3054, 0x105410}, {3049, 0x104910},
    {3057, 0x205720}, {3059, 0x205920}, {3051, 0x205120}, {3053, 0x205320},
};

QRgb RgbOf(gdi::COLORREF c) { return QRgb(gdi::GetRValue(c)) << 16 | QRgb(gdi::GetGValue(c)) << 8 | gdi::GetBValue(c); }

QPoint Centre(const RECT& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

class ScrollBarWrapperTest : public ::testing::Test {
protected:
    static constexpr int kLeft = 100, kTop = 100;

    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        SetScrollPictureSource([](int id) {
            const auto found = kPictureColours.find(id);
            if (found == kPictureColours.end())
                return QImage();
            QImage square(6, 6, QImage::Format_RGB32);
            square.fill(found->second);
            return square;
        });
    }
    void TearDown() override
    {
        if (GetCapture())
            ReleaseCapture();
        wrapper.reset();
        SetScrollPictureSource(nullptr);
        testkit::DrainPosted();
    }

    void Make(uint32_t style, uint32_t exStyle = 0)
    {
        wrapper = std::make_unique<Wrapper>();
        const std::u16string cls = ZE_RegisterWndClass(u"CZEWND");
        ASSERT_TRUE(wrapper->CreateEx(exStyle, cls.c_str(), u"", WS_POPUP | WS_VISIBLE | style, kLeft, kTop, 200, 150,
                                      nullptr, 0));
    }
    // A range that needs scrolling, so the bar shows with a thumb at the start.
    void Range(int bar)
    {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = 299;
        info.nPage = 50;
        SetScrollInfo(*wrapper, bar, &info, TRUE);
    }
    ScrollBarParts Parts(int bar) const
    {
        ScrollBarParts parts{};
        EXPECT_TRUE(GetScrollBarParts(*wrapper, bar, &parts)) << bar;
        return parts;
    }
    QRgb At(const QImage& shot, QPoint p) const { return shot.pixel(p) & 0xFFFFFF; }
    // A point of the track between the thumb and the second arrow.
    static QPoint Track(const ScrollBarParts& parts, int bar)
    {
        return bar == SB_VERT ? QPoint(Centre(parts.bar).x(), (parts.thumb.bottom + parts.arrow2.top) / 2)
                              : QPoint((parts.thumb.right + parts.arrow2.left) / 2, Centre(parts.bar).y());
    }
    // Presses the part of bar at p (window coordinates), renders, releases.
    QImage Pressed(int bar, QPoint p)
    {
        const POINT screen{kLeft + p.x(), kTop + p.y()};
        wrapper->SendMessage(WM_NCLBUTTONDOWN, bar == SB_VERT ? HTVSCROLL : HTHSCROLL, MAKELPARAM(screen.x, screen.y));
        const QImage shot = testkit::Render(*wrapper);
        testkit::PlayInput(nullptr, {{WM_LBUTTONUP, screen}});
        testkit::DrainPosted();
        return shot;
    }

    std::unique_ptr<Wrapper> wrapper;
};

TEST_F(ScrollBarWrapperTest, RecordsTheScrollStylesAndTheLeftBarAtCreation)
{
    const struct {
        uint32_t style, exStyle;
        bool left;
    } cases[] = {{0, 0, false},
                 {WS_VSCROLL, 0, false},
                 {WS_HSCROLL, 0, false},
                 {WS_VSCROLL | WS_HSCROLL, WS_EX_LEFTSCROLLBAR, true},
                 {WS_VSCROLL, WS_EX_LEFTSCROLLBAR, true}};
    for (const auto& c : cases) {
        Make(c.style, c.exStyle);
        EXPECT_EQ(wrapper->GetScrollStyle(), c.style) << std::hex << c.style;
        EXPECT_EQ(wrapper->IsScrollBarLeft(), c.left) << std::hex << c.style;
        if (c.left) {
            Range(SB_VERT);
            EXPECT_EQ(Parts(SB_VERT).bar.left, 0) << "the vertical bar stands on the left";
        }
    }
}

TEST_F(ScrollBarWrapperTest, BothBarsDrawTheSkinsPicturesAndThumbsOverTheBackground)
{
    Make(WS_VSCROLL | WS_HSCROLL);
    Range(SB_VERT);
    Range(SB_HORZ);
    EXPECT_EQ(wrapper->GetScrollBarBackground(), 0x1C1C1Cu);
    const struct {
        int bar;
        int arrow1, arrow2, pressed1, pressed2;
    } bars[] = {{SB_VERT, 3060, 3055, 3054, 3049}, {SB_HORZ, 3057, 3059, 3051, 3053}};

    // Another look first: setting the background gives back the whole skin.
    for (const auto& b : bars)
        SetScrollOwnerDrawData(*wrapper, b.bar, 0, 0, 0x0000FF, 0, 0, 0x00FF00, 0x123456);
    wrapper->SetScrollBarColors(0x1C1C1C);
    for (const gdi::COLORREF background : {gdi::COLORREF(0x1C1C1C), gdi::COLORREF(0x2A3B4C)}) {
        wrapper->SetScrollBarColors(background);
        const QImage shot = testkit::Render(*wrapper);
        for (const auto& b : bars) {
            const ScrollBarParts parts = Parts(b.bar);
            EXPECT_EQ(At(shot, Centre(parts.arrow1)), kPictureColours.at(b.arrow1)) << b.bar;
            EXPECT_EQ(At(shot, Centre(parts.arrow2)), kPictureColours.at(b.arrow2)) << b.bar;
            EXPECT_EQ(At(shot, Centre(parts.thumb)), RgbOf(0x444444)) << b.bar;
            EXPECT_EQ(At(shot, Track(parts, b.bar)), RgbOf(background)) << b.bar;
        }
    }

    // Pressed, an arrow shows its second picture and the thumb its second colour.
    for (const auto& b : bars) {
        const ScrollBarParts parts = Parts(b.bar);
        EXPECT_EQ(At(Pressed(b.bar, Centre(parts.arrow1)), Centre(parts.arrow1)), kPictureColours.at(b.pressed1)) << b.bar;
        EXPECT_EQ(At(Pressed(b.bar, Centre(parts.arrow2)), Centre(parts.arrow2)), kPictureColours.at(b.pressed2)) << b.bar;
        const ScrollBarParts now = Parts(b.bar); // the arrows moved the thumb
        EXPECT_EQ(At(Pressed(b.bar, Centre(now.thumb)), Centre(now.thumb)), RgbOf(0x555555)) << b.bar;
    }
}

TEST_F(ScrollBarWrapperTest, TheObjectListsTrackIsItsOwnBackground)
{
    testkit::SpyParent parent(std::set<WPARAM>{}, 600, 400);
    parent.ShowWindow(SW_SHOW);
    CZEObjListCtrl list(0, true);
    EXPECT_EQ(list.GetScrollBarBackground(), 0x222222u);
    ASSERT_TRUE(list.Create(WS_VISIBLE, RECT{0, 0, 300, 200}, &parent, 3));
    // The list keeps its bar itself: enough objects to scroll make it show.
    std::vector<std::unique_ptr<CZEItemData>> data;
    for (int i = 0; i < 40; ++i) {
        data.push_back(std::make_unique<CZEItemData>(1));
        list.AddItem(data.back().get(), false);
    }
    list.UpdateLayout(true);
    ScrollBarParts parts{};
    ASSERT_TRUE(GetScrollBarParts(list, SB_VERT, &parts));
    const QImage shot = testkit::Render(list);
    EXPECT_EQ(shot.pixel(Track(parts, SB_VERT)) & 0xFFFFFF, RgbOf(0x222222));
    EXPECT_EQ(shot.pixel(Centre(parts.arrow1)) & 0xFFFFFF, kPictureColours.at(3060));
}

} // namespace
