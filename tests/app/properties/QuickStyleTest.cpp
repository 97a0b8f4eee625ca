// The text page's quick style controls on a real title: a part's check box
// switches the part on the selection on and off; a chip's colour becomes the
// part's colour with the chip's opacity as alpha (50 % writes 128 and shows
// 50), an outline never sized gets 0.1 and a shadow never sized 0.15, so
// the colour shows.
#include <gtest/gtest.h>

#include "PropertiesSuite.h"
#include "ZEEIFGPAtt.h"
#include "ZELogGCUnit.h"
#include "ZETextAttrDlg.h"

using namespace proptest;

namespace {

class QuickStyle : public PropertiesSuite {
protected:
    void TearDown() override
    {
        if (m_page) {
            m_page->DestroyWindow();
            m_page.reset();
        }
        PropertiesSuite::TearDown();
    }
    CZETextAttrDlg* Open()
    {
        m_page = std::make_unique<CZETextAttrDlg>(m_parent.get());
        if (!m_page->Create(463, m_parent.get()))
            return nullptr;
        m_page->MoveWindow(0, 0, 460, 600, ui::TRUE);
        m_title = NewTitle(u"Qor");
        if (!m_title || !m_page->BindTextUnit(m_title))
            return nullptr;
        // The whole text is the selection.
        m_page->GetEdit().SetSel(0, -1);
        m_page->SyncSelection(false);
        return m_page.get();
    }
    CZEGPTextGCAttData Look()
    {
        m_title->GetAtt()->RefreshAll();
        CZEGPTextGCAttData look;
        m_title->GetAtt()->ApplyTo(look);
        return look;
    }
    void Command(int id, ui::WPARAM notice)
    {
        m_page->SendMessage(ui::WM_COMMAND, (notice << 16) | ui::WPARAM(id), 0);
        ui::testkit::DrainPosted();
    }
    void Pick(int group, int chipId, gdi::COLORREF colour, int opacity)
    {
        m_page->GetChip(group).m_nColor = colour;
        m_page->GetChip(group).m_nOpacity = opacity;
        Command(chipId, 0);
    }

    std::unique_ptr<CZETextAttrDlg> m_page;
    CZEEIFGPTextUnit* m_title = nullptr;
};

TEST_F(QuickStyle, ACheckBoxSwitchesThePartAndAChipColoursIt)
{
    ASSERT_NE(Open(), nullptr);
    // The outline: on, then coloured at 50 %.
    const bool outlineBefore = Look().m_outline.m_nFlags & 1;
    Command(11434, ui::BN_CLICKED);
    EXPECT_EQ((Look().m_outline.m_nFlags & 1) != 0, !outlineBefore);
    if (!(Look().m_outline.m_nFlags & 1))
        Command(11434, ui::BN_CLICKED);
    ASSERT_TRUE(Look().m_outline.m_nFlags & 1);
    Pick(1, 10088, 0x2050F0, 50);
    CZEGPTextGCAttData look = Look();
    EXPECT_EQ(look.m_outline.m_nColor, 0x802050F0u);
    EXPECT_GT(look.m_outline.m_fWidth, 0.0f);
    EXPECT_EQ(m_page->GetChip(1).m_nOpacity, 50);
    EXPECT_EQ(m_page->GetChip(1).GetColor(), 0x2050F0u);

    // The shadow: switched on, coloured; a shadow never sized gets 0.15.
    if (!(Look().m_shadow.m_nFlags & 1))
        Command(11436, ui::BN_CLICKED);
    ASSERT_TRUE(Look().m_shadow.m_nFlags & 1);
    const float size = Look().m_shadow.m_fValueA;
    Pick(3, 10090, 0x101010, 100);
    look = Look();
    EXPECT_EQ(look.m_shadow.m_nColor, 0xFF101010u);
    EXPECT_FLOAT_EQ(look.m_shadow.m_fValueA, size > 0 ? size : 0.15f);

    // The fill chip makes a solid fill.
    Pick(0, 10087, 0x00FF00, 100);
    look = Look();
    EXPECT_EQ(look.m_fillBrush.m_nBrushType, ZE_GC_BRUSH_SOLID);
    EXPECT_EQ(look.m_fillBrush.m_nSolidColor, 0xFF00FF00u);

    // Off again: the part goes from the selection.
    Command(11434, ui::BN_CLICKED);
    EXPECT_FALSE(Look().m_outline.m_nFlags & 1);
    EXPECT_FALSE(ui::IsWindowEnabled(m_page->GetChip(1).GetSafeHwnd()));
}

} // namespace
