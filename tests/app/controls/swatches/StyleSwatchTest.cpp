// The text-style swatches: the two-row layout at the process's scale, the
// mouse protocol (one selection, the delete corner, inert swatches), and
// previews rendered by the real engine's text actor (colours converted from
// the style records, the dark square without an actor, the rings).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "EngineTestServices.h"
#include "ProcessScale.h"
#include "VXIEG.h"
#include "VXMltTest.h"
#include "ZEScale.h"
#include "ZEStyleCtrl.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// A panel that paints its swatches on 0x222222 and hands them its mouse.
class SwatchHost : public testkit::SpyParent {
public:
    // The base is constructed before the swatches, so the control receives a parent whose base
    // part already exists, and it is destroyed before that base.
    SwatchHost() : testkit::SpyParent({}, 320, 160), swatches(this) {}
    CZEUserStyleCtrl swatches;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Unpacked for every message, but only the three mouse cases read it. The macros keep the
        // sign, so a point left of or above the panel stays negative.
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // EndPaint is called only when BeginPaint gave a context; without one the message
            // still counts as handled.
            if (gdi::Dc* dc = BeginPaint(m_hWnd, &ps)) {
                RECT client;
                GetClientRect(&client);
                // The background goes down first because the swatches are drawn over it, and the
                // rendered pictures are compared by exact colour.
                dc->FillSolidRect(client, 0x222222);
                swatches.DrawAll(dc);
                EndPaint(m_hWnd, &ps);
            }
            // Painting ends here, whereas the mouse cases break out of the switch, so the base
            // still gets those messages after the swatches have acted on them.
            return 0;
        }
        case WM_LBUTTONDOWN:
            swatches.OnMouseDown(p);
            break;
        case WM_LBUTTONUP:
            swatches.OnMouseUp(p);
            break;
        case WM_MOUSEMOVE:
            swatches.OnMouseMove(p);
            break;
        default:
            break;
        }
        return testkit::SpyParent::WindowProc(message, wParam, lParam);
    }
};

// A style with a solid text fill (colour as the records keep it, 0xAABBGGRR)
// and the second brush off.
std::unique_ptr<CZEStyleData> SolidStyle(uint32_t abgr)
{
    auto style = std::make_unique<CZEStyleData>();
    style->m_fillBrush.m_nFlags = 1;
    style->m_fillBrush.m_nBrushType = ZE_GC_BRUSH_SOLID;
    style->m_fillBrush.m_nSolidColor = abgr;
    return style;
}

class StyleSwatchTest : public vxtest::MltTest {
protected:
    static void SetUpTestSuite()
    {
        EnsureProcessScale();
        // The last argument 0 keeps a driver already chosen in the environment. It is set before
        // the media environment starts, so that it is in place for whatever opens audio there.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        vxtest::MltEnvironment::Start();
        vxtest::RegisterEngineStandIns();
        // Loaded once and shared by every test of the suite; SetUp fails each test if this gave
        // null.
        s_engine = VXIEG_Load(nullptr);
    }
    static void TearDownTestSuite()
    {
        VXIEG_Unload();
        vxmlcore_factory_init(nullptr);
    }
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        ASSERT_NE(s_engine, nullptr);
        // The font cache and the resources come before the host, and TearDown releases them in the
        // opposite order.
        ZE_CreateUIFontCache();
        resources = std::make_unique<CZEUIResources>();
        host = std::make_unique<SwatchHost>();
        host->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The host goes first, then the messages still posted are drained while the resources and
        // fonts exist.
        host.reset();
        testkit::DrainPosted();
        resources.reset();
        ZE_ReleaseUIFontCache();
    }
    // The user styles given (their colours), swatches built from (10, 20).
    void Build(std::initializer_list<uint32_t> colours, CVXInterface* engine)
    {
        auto& styles = resources->GetTextStyles();
        styles.clear();
        for (uint32_t c : colours)
            styles.push_back(SolidStyle(c));
        // Fills rects with the swatches' places, which the tests use to aim clicks and pick
        // pixels. A null engine builds swatches without previews.
        host->swatches.BuildSwatches(gdi::RECT{10, 20, 300, 150}, &rects, engine);
        host->Invalidate();
        // Let the messages from building and painting run, then forget them, so that the next
        // Notices() holds only what a test causes.
        testkit::DrainPosted();
        host->Clear();
    }
    CZEStyleCtrl& Swatch(int i) { return *host->swatches.m_swatches[size_t(i)]; }
    static POINT Centre(const gdi::RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    void Click(POINT down, POINT up)
    {
        // Press and release take separate points, so a test can press on one swatch and let go
        // elsewhere.
        host->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
        host->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
    }
    // (code, swatch index) of the notices since the last Clear.
    std::vector<std::pair<int, int>> Notices()
    {
        std::vector<std::pair<int, int>> out;
        for (const auto& m : host->Of(ZE_CTRL_NOTIFY)) {
            // The notice carries its sender's address in lParam. An index of -1 means no current
            // swatch sent it, which would fail the comparison with the expected list.
            int index = -1;
            for (size_t i = 0; i < host->swatches.m_swatches.size(); ++i)
                if (reinterpret_cast<LPARAM>(host->swatches.m_swatches[i].get()) == m.lParam)
                    index = int(i);
            out.push_back({int(m.wParam), index});
        }
        // Clearing here makes each call return only the notices since the one before.
        host->Clear();
        return out;
    }

    static inline CVXInterface* s_engine = nullptr;
    std::unique_ptr<CZEUIResources> resources;
    std::unique_ptr<SwatchHost> host;
    std::vector<gdi::RECT> rects;
};

TEST_F(StyleSwatchTest, TenSwatchesInTwoRowsFromTheOrigin)
{
    Build({}, nullptr);
    ASSERT_EQ(rects.size(), 10u);
    // The top offset is one pixel, or two above a scale of 1.25. It is not a plain scaled value,
    // hence the separate rule.
    const int size = ZE_ScaleInt(41), gap = ZE_ScaleInt(5), one = ZE_GetScaleFactor() > 1.25 ? 2 : 1;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Five to a row. At scale 1.0 the pitch is 41 + 5 = 46, so swatch 7 (column 2, row 1) has
        // left 10 + 92 = 102 and top 21 + 46 = 67.
        const int left = 10 + (i % 5) * (size + gap), top = 20 + one + (i / 5) * (size + gap);
        EXPECT_EQ(rects[size_t(i)], (gdi::RECT{left, top, left + size, top + size}));
        const CZEStyleCtrl& s = Swatch(i);
        EXPECT_EQ(s.m_nCommandId, -1);
        EXPECT_EQ(s.m_pStyle, nullptr);
        EXPECT_TRUE(s.m_bDeletable);
        // The frame lies outside the swatch on all four sides, while the delete corner lies inside
        // it at the top right.
        const int grow = ZE_ScaleInt(2), corner = ZE_ScaleInt(13);
        EXPECT_EQ(s.m_rcFrame, (gdi::RECT{left - grow, top - grow, left + size + grow, top + size + grow}));
        EXPECT_EQ(s.m_rcDelete, (gdi::RECT{left + size - corner, top, left + size, top + corner}));
    }
    // Plain numbers check the result apart from the formulas above, but they hold only at scale
    // 1.0. The frame's width is 41 + 2 * 2 = 45.
    if (ZE_GetScaleFactor() == 1.0) {
        const int xs[] = {10, 56, 102, 148, 194};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(rects[size_t(i)].left, xs[i]);
        EXPECT_EQ(rects[0].top, 21);
        EXPECT_EQ(rects[5].top, 67);
        EXPECT_EQ(Swatch(0).m_rcFrame.right - Swatch(0).m_rcFrame.left, 45);
    }
}

TEST_F(StyleSwatchTest, AClickSelectsOneSwatchAndTheDeleteCornerSends21)
{
    Build({0xFF0000FF, 0xFF00FF00, 0xFFFF0000}, nullptr); // three styles; swatches 3-9 inert
    const POINT a = Centre(rects[0]), b = Centre(rects[1]);
    // This point is inside the second swatch as well, so a click there shows that the corner takes
    // precedence over selecting.
    const POINT corner = Centre(Swatch(1).m_rcDelete);
    const POINT inert = Centre(rects[4]);
    const POINT outside{5, 150};
    // The steps run in order on the same swatches and each starts from the selection the last one
    // left. The fourth needs the second swatch selected by the third, and the fifth shows that the
    // corner works on an unselected swatch too.
    const struct {
        const char* name;
        POINT down, up;
        std::vector<std::pair<int, int>> notices;
        int selected; // the one selected swatch, -1 none
    } steps[] = {
        {"a click on the first", a, a, {{17, 0}}, 0},
        {"a click on the second unselects the first", b, b, {{17, 1}}, 1},
        {"a second click on a selected swatch sends 17 again", b, b, {{17, 1}}, 1},
        {"the delete corner of the selected swatch", corner, corner, {{21, 1}}, -1},
        {"the delete corner released elsewhere still deletes", corner, outside, {{21, 1}}, -1},
        {"a swatch without a style never notifies", inert, inert, {}, -1},
        {"a press outside released on a swatch selects it", outside, a, {{17, 0}}, 0},
        {"a click outside unselects silently", outside, outside, {}, -1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        Click(s.down, s.up);
        EXPECT_EQ(Notices(), s.notices);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ((Swatch(i).m_nState & ZE_STYLE_SELECTED) != 0, i == s.selected) << i;
            // No pressed flag may outlast the release, even when the button is let go outside the
            // swatch that was pressed.
            EXPECT_EQ(Swatch(i).m_nState & (ZE_STYLE_PRESSED | ZE_STYLE_DELETE_PRESSED), 0u) << i;
        }
    }
    host->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(a.x, a.y));
    EXPECT_TRUE(Swatch(0).m_nState & ZE_STYLE_HOVER);
    // Moving onto a swatch without a style must clear the old hover and yet not take it over.
    host->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(inert.x, inert.y));
    EXPECT_FALSE(Swatch(0).m_nState & ZE_STYLE_HOVER);
    EXPECT_FALSE(Swatch(4).m_nState & ZE_STYLE_HOVER);
}

TEST_F(StyleSwatchTest, PreviewsAreTheTextActorsPictureAndWithoutOneTheDarkSquare)
{
    // Red and blue change places while alpha and green stay: 0x80123456 has the colour bytes 12 34
    // 56 and becomes 0x80563412.
    EXPECT_EQ(ZE_AbgrToArgb(0xFF0000FF), 0xFFFF0000u);
    EXPECT_EQ(ZE_AbgrToArgb(0x80123456), 0x80563412u);

    // Red and blue as the records keep them (0xAABBGGRR).
    Build({0xFF0000FF, 0xFFFF0000}, s_engine);
    const int box = ZE_ScaleInt(39);
    const QImage shot = testkit::Render(host->GetSafeHwnd());
    ASSERT_FALSE(shot.isNull());
    // Count strongly red and strongly blue pixels inside a swatch's preview box.
    auto count = [&](int swatch, bool red) {
        // Reads the one picture taken above, whose pixels are in the host's client coordinates, as
        // the rectangles are.
        const gdi::RECT r = rects[size_t(swatch)];
        int n = 0;
        for (int y = r.top + 2; y < r.top + box; ++y)
            for (int x = r.left + 2; x < r.left + box; ++x) {
                const QColor c = shot.pixelColor(x, y);
                const int main = red ? c.red() : c.blue(), other = red ? c.blue() : c.red();
                // The limits are strict enough to leave out the grey backgrounds and the blended
                // edges of the letters.
                n += main > 200 && other < 80 && c.green() < 80;
            }
        return n;
    };
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(Swatch(i).m_pPreview, nullptr) << i;
        EXPECT_EQ(Swatch(i).m_pPreview->GetSize().cx, box);
        EXPECT_EQ(Swatch(i).m_pPreview->GetSize().cy, box);
    }
    // Some pixels of the style's own colour show that text was drawn; none of the other colour
    // shows that red and blue were not exchanged on the way to the actor.
    EXPECT_GT(count(0, true), 20);
    EXPECT_EQ(count(0, false), 0);
    EXPECT_GT(count(1, false), 20);
    EXPECT_EQ(count(1, true), 0);
    // The second brush is off: the actor fills the box with 0x353535.
    const POINT corner{rects[0].left + ZE_ScaleInt(4), rects[0].bottom - ZE_ScaleInt(5)};
    // 0x35 tells the actor's own background from the 0x2D square drawn when there is no preview.
    EXPECT_EQ(shot.pixelColor(corner.x, corner.y), QColor(0x35, 0x35, 0x35));
    // A swatch without a style: the plain dark square.
    const POINT empty = Centre(rects[7]);
    EXPECT_EQ(shot.pixelColor(empty.x, empty.y), QColor(0x2D, 0x2D, 0x2D));

    // No text actor: no preview, the dark square.
    Build({0xFF0000FF}, nullptr);
    EXPECT_EQ(Swatch(0).m_pPreview, nullptr);
    const QImage plain = testkit::Render(host->GetSafeHwnd());
    const POINT centre = Centre(rects[0]);
    EXPECT_EQ(plain.pixelColor(centre.x, centre.y), QColor(0x2D, 0x2D, 0x2D));

    // Hover draws the ring over the frame's edge.
    const int y = centre.y;
    // One pixel inside the frame's left edge, so outside the swatch itself: at scale 1.0 the
    // swatch starts at 10, the frame at 8, and this reads x = 9.
    const QColor before = plain.pixelColor(Swatch(0).m_rcFrame.left + 1, y);
    host->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    const QImage hovered = testkit::Render(host->GetSafeHwnd());
    EXPECT_NE(hovered.pixelColor(Swatch(0).m_rcFrame.left + 1, y), before);
}

} // namespace
