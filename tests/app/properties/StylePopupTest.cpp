// The text-style pop-up: the twenty built-in styles against the list as
// written for them (carried values of parts left off too), the swatch rows,
// a choice applied to the real title's selection, a choice for an owner that
// is no text page, and the user styles (an eleventh drops the oldest, a
// delete of the only one leaves ten empty swatches).
#include <gtest/gtest.h>

#include "PropertiesSuite.h"
#include "ZEAppPopups.h"
#include "ZEEIFGPAtt.h"
#include "ZELogGCUnit.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEStylePopupDlg.h"
#include "ZETextAttrDlg.h"

using namespace proptest;

namespace {

// RRGGBB, alpha -> the records' form (red low).
uint32_t C(uint32_t rgb, uint32_t alpha = 0xFF)
{
    // Red and blue trade places while green stays: C(0xFF2544) gives 0xFF4425FF. rgb must fit in
    // 24 bits, since higher bits would spill through the last shift into green.
    return (alpha << 24) | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16);
}

// One row of kStyles. The rows are filled by position, so a field added or moved here shifts the
// values of all twenty rows.
struct Expected {
    const char16_t* face;
    // fill selects what the test compares: 2 checks gradient and both colours, another value
    // checks colour1 alone as the solid colour. Solid rows therefore leave colour2 at 0, and their
    // gradient is not looked at.
    int flags, fill, gradient;
    uint32_t colour1, colour2;
    // Stands for bit 0 of the border's flags. The colour and width are compared even when this is
    // false: the sixteenth row has no border but still expects the 0x410E0E and 0.3 of the row
    // before it.
    bool border;
    uint32_t borderColour;
    float width;
    bool shadow;
    uint32_t shadowColour;
    float size;
    // Compared with the shadow's m_nValueB, also where the shadow is off: 0 in the first fifteen
    // rows, 9 in the next two.
    int kind;
};

// Transcribed from the style list; parts off carry the previous style's values.
const Expected kStyles[20] = {
    {u"", 2, 2, 1, C(0xF70000), C(0x000000), true, C(0xFFFFFF), 0.15f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 1, 1, C(0xFFA235), 0, true, C(0x000000), 0.15f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 1, 1, C(0xE1FF7E), 0, true, C(0x000000), 0.15f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 1, 1, C(0x97FCFB), 0, true, C(0x000000), 0.15f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 1, 1, C(0xFD43E9), 0, true, C(0x000000), 0.15f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 1, 1, C(0x000000), 0, true, C(0xFFE400), 0.3f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 1, 1, C(0xFF2544), 0, true, C(0xFFF584), 0.3f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 1, 1, C(0x055B11), 0, true, C(0x54FF00), 0.3f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 1, 1, C(0x006CFF), 0, true, C(0x00FFEA), 0.3f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 1, 1, C(0x4400C1), 0, true, C(0xB690FD), 0.3f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 1, 1, C(0x0381A9), 0, true, C(0xFFFFFF), 0.3f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 2, 1, C(0xFFFB00), C(0xFF7802), true, C(0x410E0E), 0.3f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 2, 1, C(0x8AFC6E), C(0x0FA136), true, C(0x000000), 0.3f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 2, 1, C(0xFFFFFF), C(0x3791CF), true, C(0x220427), 0.3f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"", 2, 2, 1, C(0xFEC4FF), C(0xFF0EFF), true, C(0x410E0E), 0.3f, false, 0xFFFFFFFF, 0.0f, 0},
    {u"THE명품고딕M", 0, 1, 1, C(0xFFFFFF), 0, false, C(0x410E0E), 0.3f, true, C(0x000000, 200), 0.17f, 9},
    {u"THE겨울조각", 0, 1, 1, C(0xFFFFFF), 0, true, C(0x000000, 153), 0.39f, false, C(0x000000, 200), 0.17f, 9},
    {u"궁서", 0, 1, 1, C(0x000000), 0, true, C(0xFD0D1B), 0.48f, true, C(0x1A0000), 0.35f, 9},
    {u"Od딸기샤벳", 0, 2, 2, C(0xFFEDBC), C(0xED4264), false, C(0xFD0D1B), 0.48f, true, C(0xFFF2F2), 0.4f, 5},
    {u"Od고방유리명조", 0, 2, 2, C(0xFFEB3B), C(0x0EED25), false, C(0xFD0D1B), 0.48f, true, C(0x023806), 0.4f, 6},
};

TEST(BuiltInTextStyles, TheTwentyStylesAreTheListsRecordsAndAreBuiltOnce)
{
    const std::vector<CZEStyleData>& styles = ZE_GetBuiltInTextStyles();
    // Stops the test on a wrong count, because the loop indexes the list up to 19.
    ASSERT_EQ(styles.size(), 20u);
    // The same address from a second call shows that one list is shared, not a fresh one returned
    // each time.
    EXPECT_EQ(&ZE_GetBuiltInTextStyles(), &styles);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i + 1);
        const CZEStyleData& s = styles[size_t(i)];
        const Expected& e = kStyles[i];
        // A null string counts as an empty face here, since building a std::u16string from null is
        // undefined.
        EXPECT_EQ(std::u16string(s.m_font.m_strFace.GetString() ? s.m_font.m_strFace.GetString() : u""), e.face);
        EXPECT_EQ(s.m_font.m_nStyle, e.flags);
        EXPECT_EQ(s.m_font.m_nSize, 100);
        EXPECT_EQ(s.m_fillBrush.m_nFlags & 1, 1);
        EXPECT_EQ(s.m_fillBrush.m_nBrushType, e.fill);
        if (e.fill == 2) {
            EXPECT_EQ(s.m_fillBrush.m_nGradientMode, e.gradient);
            EXPECT_EQ(s.m_fillBrush.m_nGradientColor1, e.colour1);
            EXPECT_EQ(s.m_fillBrush.m_nGradientColor2, e.colour2);
        } else {
            EXPECT_EQ(s.m_fillBrush.m_nSolidColor, e.colour1);
        }
        // Only bit 0 is compared, so other bits set in the flags do not fail the test.
        EXPECT_EQ((s.m_border.m_nFlags & 1) != 0, e.border);
        EXPECT_EQ(s.m_border.m_nColor, e.borderColour);
        EXPECT_FLOAT_EQ(s.m_border.m_fWidth, e.width);
        EXPECT_EQ((s.m_shadow.m_nFlags & 1) != 0, e.shadow);
        EXPECT_EQ(s.m_shadow.m_nColor, e.shadowColour);
        EXPECT_FLOAT_EQ(s.m_shadow.m_fValueA, e.size);
        EXPECT_EQ(s.m_shadow.m_nValueB, e.kind);
        EXPECT_EQ(s.m_secondBrush.m_nBrushType, ZE_GC_BRUSH_NONE);
    }
}

// Opens a text page with its style pop-up, and reaches the pop-up's content through the page.
// Tests drive it by window messages, then read the result from the title, the page or the list of
// user styles.
class StylePopup : public PropertiesSuite {
protected:
    void SetUp() override
    {
        PropertiesSuite::SetUp();
        ZE_CreatePopupTracker();
        // The test of the user styles counts from an empty list, so entries that are already there
        // must go.
        m_resources->GetTextStyles().clear();
    }
    // Undoes the set-up backwards: the pop-up and the page go first, messages still queued are
    // handled while the tracker exists, and the base class comes last because the page was created
    // on its m_parent.
    void TearDown() override
    {
        if (m_page) {
            m_page->ToggleStylePopup(false);
            m_page->DestroyWindow();
            m_page.reset();
        }
        ui::testkit::DrainPosted();
        ZE_ReleasePopupTracker();
        PropertiesSuite::TearDown();
    }
    // With bind false the page has no title, and m_title stays null. A null return means that a
    // step failed; whether the pop-up opened is for Content() to tell.
    CZETextAttrDlg* OpenPage(bool bind)
    {
        m_page = std::make_unique<CZETextAttrDlg>(m_parent.get());
        if (!m_page->Create(463, m_parent.get()))
            return nullptr;
        m_page->MoveWindow(0, 0, 460, 600, ui::TRUE);
        m_page->ShowWindow(ui::SW_SHOW);
        if (bind) {
            m_title = NewTitle();
            if (!m_title || !m_page->BindTextUnit(m_title))
                return nullptr;
        }
        // A button click as the page receives it: the notice in the high word, the control's id in
        // the low word.
        m_page->SendMessage(ui::WM_COMMAND, (ui::WPARAM(ui::BN_CLICKED) << 16) | CZETextAttrDlg::ID_STYLE, 0);
        ui::testkit::DrainPosted();
        return m_page.get();
    }
    // Null when there is no page, no open pop-up, or a companion of another type. The pop-up owns
    // the content, so the pointer must not be used once the pop-up has closed.
    CZEStylePopupDlg* Content()
    {
        CZEStylePopupWnd* popup = m_page ? m_page->GetStylePopup() : nullptr;
        return popup ? dynamic_cast<CZEStylePopupDlg*>(popup->m_pCompanion.get()) : nullptr;
    }
    // Presses and releases at the centre of r, given in the window's own coordinates, and handles
    // what that posted before returning.
    void ClickAt(ui::Wnd& window, const gdi::RECT& r)
    {
        const ui::LPARAM at = ui::MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        window.SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, at);
        window.SendMessage(ui::WM_LBUTTONUP, 0, at);
        ui::testkit::DrainPosted();
    }

    std::unique_ptr<CZETextAttrDlg> m_page;
    CZEEIFGPTextUnit* m_title = nullptr;
};

TEST_F(StylePopup, TheSwatchesLieInTheirRowsAndAChoiceSetsTheSelectionsLook)
{
    ASSERT_NE(OpenPage(true), nullptr);
    CZEStylePopupDlg* content = Content();
    ASSERT_NE(content, nullptr);
    // Tops of the four rows of five, before scaling: i / 5 puts tiles 0 to 4 at 5 and tiles 15 to
    // 19 at 153. The last step is 56, the others 46.
    const int rows[] = {5, 51, 97, 153};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(content->GetBuiltInTile(i)->m_rect.top, ZE_ScaleInt(rows[i / 5])) << i;
    // Built-in 7: solid FF2544 with a FFF584 outline of 0.3, bold.
    ClickAt(*content, content->GetBuiltInTile(6)->m_rect);
    EXPECT_EQ(m_page->GetStylePopup(), nullptr) << "a choice closes the pop-up";
    // The look is read back from the title itself, refreshed first, so the checks cover what
    // reached the selection and not just the page's copy.
    m_title->GetAtt()->RefreshAll();
    CZEGPTextGCAttData look;
    m_title->GetAtt()->ApplyTo(look);
    EXPECT_EQ(look.m_fillBrush.m_nBrushType, ZE_GC_BRUSH_SOLID);
    // The mask drops alpha, leaving 0x4425FF on the expected side.
    EXPECT_EQ(look.m_fillBrush.m_nSolidColor & 0xFFFFFF, C(0xFF2544) & 0xFFFFFF);
    EXPECT_TRUE(look.m_outline.m_nFlags & 1);
    EXPECT_EQ(look.m_outline.m_nColor & 0xFFFFFF, C(0xFFF584) & 0xFFFFFF);
    EXPECT_NEAR(look.m_outline.m_fWidth, 0.3f, 1e-4);
    EXPECT_EQ(look.m_font.m_nStyle & 2, 2);
    // The page's current style has to follow the choice as well, not only the title.
    EXPECT_EQ(m_page->GetStyle().m_fillBrush.m_nSolidColor & 0xFFFFFF, C(0xFF2544) & 0xFFFFFF);
}

TEST_F(StylePopup, APressOutsideTheSwatchesChoosesNothingAndAnOwnerWithoutTitleGetsNoChoice)
{
    ASSERT_NE(OpenPage(false), nullptr);
    CZEStylePopupDlg* content = Content();
    ASSERT_NE(content, nullptr);
    ClickAt(*content, content->GetBuiltInTile(3)->m_rect);
    EXPECT_NE(m_page->GetStylePopup(), nullptr) << "no title: no choice";
    // Pressed between swatches, released over one.
    const gdi::RECT tile = content->GetBuiltInTile(0)->m_rect;
    // ClickAt presses and releases at one point, so this case sends its own pair: down two pixels
    // right of the first tile, up at its centre.
    content->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(tile.right + 2, tile.top + 2));
    content->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM((tile.left + tile.right) / 2, (tile.top + tile.bottom) / 2));
    ui::testkit::DrainPosted();
    EXPECT_NE(m_page->GetStylePopup(), nullptr);
}

TEST_F(StylePopup, AnEleventhUserStyleDropsTheOldestAndDeletingTheLastLeavesEmptySwatches)
{
    ASSERT_NE(OpenPage(true), nullptr);
    CZEStylePopupDlg* content = Content();
    ASSERT_NE(content, nullptr);
    // A reference to the list itself, so the saves and the delete below show in it directly.
    auto& styles = m_resources->GetTextStyles();
    for (int i = 0; i < 11; ++i) {
        m_page->GetStyle().m_font.m_nSize = 100 + i; // not saved: the look is face, flags and parts
        // The width marks each save: 0.01 for the first, 0.11 for the eleventh. It comes back as
        // the saved style's border width, so with 0.01 dropped the ten left run from 0.11 down to
        // 0.02.
        m_page->GetStyle().m_outline.m_fWidth = 0.01f * float(i + 1);
        content->SaveCurrentLook();
    }
    ASSERT_EQ(styles.size(), 10u);
    EXPECT_FLOAT_EQ(styles.front()->m_border.m_fWidth, 0.11f) << "the newest first";
    EXPECT_FLOAT_EQ(styles.back()->m_border.m_fWidth, 0.02f) << "the oldest dropped";
    // The swatch points at the list's own object, not at a copy.
    EXPECT_EQ(content->GetUserStrip()->m_swatches[0]->m_pStyle, styles.front().get());
    // Keeps only the newest style, the one the first swatch shows, so that the delete below
    // removes the last one.
    styles.resize(1);
    // The notice names the swatch by its address. It is sent, not posted, so the list can be
    // checked at once.
    content->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_ROW_DELETE,
                         reinterpret_cast<ui::LPARAM>(content->GetUserStrip()->m_swatches[0].get()));
    EXPECT_TRUE(styles.empty());
    for (const auto& swatch : content->GetUserStrip()->m_swatches) {
        EXPECT_EQ(swatch->m_pStyle, nullptr);
        EXPECT_EQ(swatch->m_nIndex, -1);
    }
}

} // namespace
