// The text page's quick style controls on a real title: a part's check box
// switches the part on the selection on and off; a chip's colour becomes the
// part's colour with the chip's opacity as alpha (50 % writes 128 and shows
// 50), an outline never sized gets 0.1 and a shadow never sized 0.15 and
// never placed the lower right, so that it shows on the title's picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <framework/mlt.h>

#include "PropertiesSuite.h"
#include "VXFrame.h"
#include "VXIFObject.h"
#include "VXMIDefs.h"
#include "ZEEIFGPAtt.h"
#include "ZEMediaData.h"
#include "ZELogGCUnit.h"
#include "ZEStylePopupDlg.h"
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
        m_media = m_mgr->CreateNormalUnitData(12, 0, nullptr, 1, u"Qor", 0, 40, -1);
        if (!m_media)
            return nullptr;
        m_units.emplace_back(ZE_NewClipUnitOf(Engine(), m_media->GetProducer(nullptr)));
        m_title = dynamic_cast<CZEEIFGPTextUnit*>(m_units.back().get());
        auto* feature = m_title ? dynamic_cast<CVXIFGPTextUnitFeature*>(m_title->GetFeature()) : nullptr;
        if (!feature || feature->InputString(u"Qor", -1) != 3 || !m_page->BindTextUnit(m_title))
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

    // The title's picture as the raster module draws it for a frame (the
    // player and the export lay it over the frame): its alpha, row by row.
    std::vector<int> Picture(int& width, int& height)
    {
        std::vector<int> alpha;
        CVXIFObject* frame = Engine()->GetClipFrame(m_media->GetProducer(nullptr), 30);
        SVX_IMGDATA image;
        if (frame && Engine()->RenderFrameImage(frame, 0, 2, &image)) {
            mlt_frame handle = static_cast<CVXFrame*>(frame->GetObject(EVX_IFOBJ_FRAME))->GetFrameHandle();
            mlt_properties properties = MLT_FRAME_PROPERTIES(handle);
            int bytes = 0;
            const auto* drawn = static_cast<const uint8_t*>(mlt_properties_get_data(properties, "DREND.TextImg", &bytes));
            width = mlt_properties_get_int(properties, "DREND.TextImg.cx");
            height = mlt_properties_get_int(properties, "DREND.TextImg.cy");
            if (drawn && width > 0 && height > 0 && bytes >= width * height * 4)
                for (int i = 0; i < width * height; ++i)
                    alpha.push_back(drawn[size_t(i) * 4 + 3]);
        }
        Engine()->ReleaseObject(&frame);
        return alpha;
    }

    std::unique_ptr<CZETextAttrDlg> m_page;
    CZEMediaData* m_media = nullptr;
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

// A shadow switched on by its check box, never placed nor sized (a new
// title's), casts a shadow on the title's picture to the lower right of the
// text; so does one switched on by its header in the detailed mode, and one
// whose chip coloured it first. Before, it was saved on with placement 0,
// which draws nothing.
TEST_F(QuickStyle, AShadowSwitchedOnCastsAShadowToTheLowerRight)
{
    struct Case {
        const char* how;
        bool header, pickFirst;
        int style;    // a built-in style first (its index), or -1
        double least; // the ink the shadow adds at least, of the text's
    };
    // Built-in style 7: a wide outline (0.3) that covers most of a shadow of
    // 0.15, which shows as a rim (about 3 % of the ink; more than the text's
    // own ink without an outline).
    for (const Case c : {Case{"check box", false, false, -1, 0.5}, Case{"header", true, false, -1, 0.5},
                         Case{"chip first", false, true, -1, 0.5}, Case{"over a wide outline", false, false, 6, 0.01}}) {
        SCOPED_TRACE(c.how);
        // Drawn at the player's size.
        m_previewSize.reset();
        m_previewSize.emplace(640, 360);
        ASSERT_NE(Open(), nullptr);
        if (c.style >= 0)
            m_page->ApplyStyle(ZE_GetBuiltInTextStyles()[size_t(c.style)]);
        ASSERT_FALSE(Look().m_shadow.m_nFlags & 1) << "a new title has no shadow";
        int width = 0, height = 0;
        const std::vector<int> plain = Picture(width, height);
        ASSERT_EQ(plain.size(), size_t(width) * height);
        if (c.pickFirst)
            Pick(3, 10090, 0x000000, 100);
        if (c.header) {
            m_page->SetMode(0);
            CZEExtendCtrlWnd& header = m_page->GetSectionHeader(3);
            header.m_check.SetCheck(ui::kit::BST_CHECKED);
            header.SendMessage(ui::WM_COMMAND, (ui::WPARAM(ui::BN_CLICKED) << 16) | ui::WPARAM(ZE_EXTEND_CHECK_ID), 0);
            ui::testkit::DrainPosted();
        } else {
            Command(11436, ui::BN_CLICKED);
        }
        const CZEGPTextGCAttData look = Look();
        ASSERT_TRUE(look.m_shadow.m_nFlags & 1);
        EXPECT_EQ(look.m_shadow.m_nValueB, 9) << "placed to the lower right";
        EXPECT_GT(look.m_shadow.m_fValueA, 0.0f);
        const std::vector<int> shadowed = Picture(width, height);
        ASSERT_EQ(shadowed.size(), plain.size());
        // The ink the shadow adds, and where it lies against the text's.
        double ink = 0, inkX = 0, inkY = 0, added = 0, addedX = 0, addedY = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const size_t i = size_t(y) * width + x;
                ink += plain[i], inkX += double(plain[i]) * x, inkY += double(plain[i]) * y;
                const int more = std::max(0, shadowed[i] - plain[i]);
                added += more, addedX += double(more) * x, addedY += double(more) * y;
            }
        ASSERT_GT(ink, 0.0) << "the title draws";
        EXPECT_GT(added, ink * c.least) << "the shadow shows";
        if (added > 0) {
            EXPECT_GT(addedX / added, inkX / ink) << "right of the text";
            EXPECT_GT(addedY / added, inkY / ink) << "below the text";
        }
        m_page->DestroyWindow();
        m_page.reset();
    }
}

} // namespace
