// The extended colour dialog: the hex entry (as typed, partial pairs, a bad
// character restoring the last good text), SetRGB reaching every part, the
// field and the strip driving each other, the user colours (added once, the
// oldest dropped, nothing stored for a colour already there), a user swatch
// click, the eyedropper's keys and clicks with an injected screen reader,
// and the modal run's result. Run at 1.0 and, in a process of its own, at 1.5.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include "ProcessScale.h"
#include "ZEColorExtDlg.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZESettingStore.h"
#include "ZEUIResources.h"
#include "ui/kit/Edit.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class StoredColors : public CZESettingStore {
public:
    void GetValue(int, int, uint8_t&) const override {}
    void GetValue(int, int, CVXWString&) const override {}
    void GetValue(int section, int key, std::vector<uint32_t>& value) const override
    {
        if (section == 5 && key == 0)
            value = list;
    }
    void SetValue(int section, int key, const std::vector<uint32_t>& value) override
    {
        if (section == 5 && key == 0)
            list = value, ++writes;
    }
    std::vector<uint32_t> list;
    int writes = 0;
};

struct Rgb {
    int r, g, b;
};

class ColorExt : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureProcessScale();
        ZE_SetSettingStore(&store);
    }
    void TearDown() override
    {
        dlg.reset();
        testkit::DrainPosted();
        ZE_SetSettingStore(nullptr);
        ZE_SetScreenPixelReader(nullptr);
    }
    CZEColorExtDlg& Open(uint32_t color)
    {
        dlg = std::make_unique<CZEColorExtDlg>(color, &parent);
        EXPECT_TRUE(dlg->Create(ZE_COLOR_EXT_TEMPLATE, &parent));
        testkit::DrainPosted();
        return *dlg;
    }
    Rgb Channels() const { return {dlg->m_red.m_nValue, dlg->m_green.m_nValue, dlg->m_blue.m_nValue}; }
    void Type(const std::u16string& text) { dlg->m_hex.SetWindowText(text.c_str()); }
    void Command(int id) { dlg->SendMessage(WM_COMMAND, WPARAM(id), 0); }

    CZEUIResources resources;
    StoredColors store;
    testkit::SpyParent parent;
    std::unique_ptr<CZEColorExtDlg> dlg;
};

TEST_F(ColorExt, TheHexEntryKeepsWhatIsTypedAndRestoresTheLastGoodText)
{
    const struct {
        std::u16string typed;
        Rgb rgb;
        std::u16string shown;
        uint32_t colour;
    } cases[] = {
        {u"ff", {255, 0, 0}, u"ff", 0x0000FF},
        {u"abc", {0xAB, 0x0C, 0}, u"abc", 0x000CAB},
        {u"12g", {0x11, 0x22, 0x33}, u"112233", 0x332211}, // a bad character: the last good six digits
        {u"ZZ", {0x11, 0x22, 0x33}, u"112233", 0x332211},
        {u"", {0x11, 0x22, 0x33}, u"", 0x332211}, // empty: left alone
        {u"A0b1C2", {0xA0, 0xB1, 0xC2}, u"A0b1C2", 0xC2B1A0},
    };
    for (const auto& c : cases) {
        Open(0x332211);
        EXPECT_EQ(dlg->m_hex.GetWindowText(), u"112233");
        Type(c.typed);
        const Rgb rgb = Channels();
        EXPECT_EQ(rgb.r, c.rgb.r) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(rgb.g, c.rgb.g);
        EXPECT_EQ(rgb.b, c.rgb.b);
        EXPECT_EQ(dlg->m_hex.GetWindowText(), c.shown);
        EXPECT_EQ(dlg->GetColor(), c.colour);
        EXPECT_EQ(dlg->m_pNewSwatch->m_nColor, c.colour);
    }
    EXPECT_EQ(dlg->m_hex.GetLimitText(), 6u);
}

TEST_F(ColorExt, SetRGBMovesEveryPartAndTheFieldAndStripFollowEachOther)
{
    Open(0xFFFFFF);
    EXPECT_EQ(dlg->m_pOldSwatch->m_nColor, 0xFFFFFFu);
    dlg->SetRGB(0, 0, 255, true); // blue: hue 2/3, full saturation and brightness
    const RECT f = dlg->m_pField->m_rect, s = dlg->m_pStrip->m_rect;
    EXPECT_EQ(dlg->m_pField->m_nMarkerX, f.right - f.left);
    EXPECT_EQ(dlg->m_pField->m_nMarkerY, 0);
    EXPECT_EQ(dlg->m_pStrip->m_nMarkerY, (s.bottom - s.top) - int(std::lround((s.bottom - s.top) * 2.0 / 3)));
    EXPECT_EQ(dlg->m_hex.GetWindowText(), u"0000ff");
    EXPECT_EQ(dlg->GetColor(), 0xFF0000u);
    EXPECT_EQ(dlg->m_pOldSwatch->m_nColor, 0xFFFFFFu); // the previous colour stays

    // The field's bottom-left, reached by a drag clamped from outside: black.
    dlg->SendMessage(WM_LBUTTONDOWN, 1, MAKELPARAM(f.left + 3, f.bottom - 3));
    dlg->SendMessage(WM_MOUSEMOVE, 1, MAKELPARAM(f.left - 5, f.bottom + 5));
    dlg->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(f.left - 5, f.bottom + 5));
    EXPECT_EQ(Channels().r + Channels().g + Channels().b, 0);
    EXPECT_EQ(dlg->m_hex.GetWindowText(), u"000000");

    // A grey stays grey while the hue strip is dragged.
    dlg->SetRGB(0x80, 0x80, 0x80, true);
    dlg->SendMessage(WM_LBUTTONDOWN, 1, MAKELPARAM(s.left + 2, s.top + (s.bottom - s.top) / 3));
    dlg->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(s.left + 2, s.top + (s.bottom - s.top) / 3));
    const Rgb grey = Channels();
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);

    // A number box's change goes through SetRGB with a formatted text.
    dlg->SetRGB(0, 0, 0, true);
    dlg->m_green.SetValue(0x40, false);
    dlg->SendMessage(WM_HSCROLL, 5, reinterpret_cast<LPARAM>(dlg->m_green.GetSafeHwnd()));
    EXPECT_EQ(dlg->m_hex.GetWindowText(), u"004000");
    EXPECT_EQ(dlg->GetColor(), 0x004000u);
}

TEST_F(ColorExt, UserColoursKeepEachColourOnceAndDropTheOldest)
{
    Open(0x112233);
    const auto colours = [&] {
        std::vector<uint32_t> out;
        for (const auto& s : dlg->m_pUserColors->m_swatches)
            out.push_back(s->m_nColor);
        return out;
    };
    std::vector<uint32_t> expected = ZE_GetDefaultUserColors();
    // Ten distinct colours: each goes first, the ninth slot's falls out.
    for (int i = 1; i <= 10; ++i) {
        dlg->SetRGB(i, 2 * i, 3 * i, true);
        Command(ZE_COLOREXT_ADD);
        expected.insert(expected.begin(), dlg->GetColor());
        expected.pop_back();
        EXPECT_EQ(colours(), expected) << i;
        EXPECT_EQ(store.list, expected) << i;
    }
    EXPECT_EQ(store.writes, 10);
    // A colour already in the row: nothing moves, nothing stored.
    dlg->SetRGB(5, 10, 15, true);
    Command(ZE_COLOREXT_ADD);
    EXPECT_EQ(colours(), expected);
    EXPECT_EQ(store.writes, 10);
    // A user swatch click makes its colour current; the empty slot does nothing.
    const RECT first = dlg->m_pUserColors->m_swatches[0]->m_rect;
    dlg->SendMessage(WM_LBUTTONDOWN, 1, MAKELPARAM(first.left + 3, first.top + 3));
    dlg->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(first.left + 3, first.top + 3));
    EXPECT_EQ(dlg->GetColor(), expected[0]);
    CZEColorCtrl empty(dlg.get());
    empty.Create(RECT{0, 0, 10, 10}, kZEEmptyUserColor, CZEColorCtrl::Single, 0);
    dlg->SendMessage(ZE_CTRL_NOTIFY, kZENotifyColorPicked, reinterpret_cast<LPARAM>(&empty));
    EXPECT_EQ(dlg->GetColor(), expected[0]);
    // Reset: the defaults, stored.
    Command(ZE_COLOREXT_RESET);
    EXPECT_EQ(colours(), ZE_GetDefaultUserColors());
    EXPECT_EQ(store.list, ZE_GetDefaultUserColors());
}

TEST_F(ColorExt, TheEyedropperPicksUnderThePointerAndEscapeRestores)
{
    // The screen reads as a colour made of the point.
    ZE_SetScreenPixelReader([](POINT p, uint32_t& colour) {
        colour = uint32_t(p.x & 0xFF) | uint32_t(p.y & 0xFF) << 8 | 0x400000;
        return true;
    });
    const struct {
        UINT message;
        WPARAM wParam;
        bool keeps;
    } endings[] = {{WM_KEYDOWN, VK_ESCAPE, false},
                   {WM_KEYDOWN, VK_RETURN, true},
                   {WM_RBUTTONDOWN, 0, true},
                   {WM_MBUTTONDOWN, 0, true},
                   {WM_LBUTTONDOWN, 0, true}};
    for (const auto& e : endings) {
        Open(0x010203);
        // Off the field, the strip and the swatches, so a left click only ends picking.
        const POINT client{ZE_ScaleInt(480), ZE_ScaleInt(320)};
        POINT at = client;
        dlg->ClientToScreen(&at);
        const uint32_t picked = uint32_t(at.x & 0xFF) | uint32_t(at.y & 0xFF) << 8 | 0x400000;
        dlg->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
        dlg->PostMessage(WM_KEYDOWN, 'A', 0); // dropped
        dlg->PostMessage(e.message, e.wParam, e.message == WM_LBUTTONDOWN ? MAKELPARAM(client.x, client.y) : 0);
        dlg->SendMessage(WM_COMMAND, ZE_COLOREXT_PICK, 0);
        EXPECT_EQ(dlg->m_nPicking, 0);
        EXPECT_EQ(dlg->GetColor(), e.keeps ? picked : 0x010203u) << e.message << " " << e.wParam;
    }
    // A pixel that cannot be read is white.
    ZE_SetScreenPixelReader([](POINT, uint32_t&) { return false; });
    EXPECT_EQ(ZE_ReadScreenPixel(POINT{1, 1}), 0xFFFFFFu);
}

TEST_F(ColorExt, TheModalRunLeavesTheColourOnOK)
{
    for (const int button : {kit::IDOK, kit::IDCANCEL}) {
        CZEColorExtDlg modal(0x445566, &parent);
        testkit::OnNextModal([&](HWND) {
            modal.SetRGB(0x12, 0x34, 0x56, true);
            modal.SendMessage(WM_COMMAND, WPARAM(button), 0);
        });
        EXPECT_EQ(modal.DoModal(), button);
        EXPECT_EQ(modal.GetColor(), 0x563412u);
        RECT r;
        (void)r;
    }
}

} // namespace

namespace {

// On an X server (the xvfb CTest entry): the default reader sees a window
// painted in one colour. Elsewhere there is no screen to read.
TEST(ColorScreenPixel, TheDefaultReaderSeesAPaintedWindow)
{
    ui::testkit::EnsureApp();
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs an X server";
    CZEShotColorWnd window(0x3355CC);
    ASSERT_TRUE(ZE_CreateZEWndEx(&window, 0, nullptr));
    window.SetWindowPos(nullptr, 200, 200, 120, 120, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    window.ShowWindow(ui::SW_SHOW);
    uint32_t seen = 0;
    // The server shows the window some round trips later: poll, bounded.
    for (int i = 0; i < 200 && seen != 0x3355CC; ++i) {
        ui::testkit::DrainPosted();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
        seen = ZE_ReadScreenPixel(ui::POINT{260, 260});
    }
    EXPECT_EQ(seen, 0x3355CCu);
    window.DestroyWindow();
}

} // namespace
