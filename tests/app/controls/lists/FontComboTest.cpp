// The font combo: each record's item in its own face except the symbol
// fonts (by exact name), header items bold at the base size + 10, the kind-2
// badge at the left pushing the name right, and the list image only on
// items with a record.
#include <gtest/gtest.h>

#include <memory>

#include "ZEFontComboBox.h"
#include "ZEFontInfo.h"
#include "ZEScale.h"
#include "ui/Window.h"
#include "ui/kit/ListBox.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class PoolFont : public CZESysFontInfo {
public:
    PoolFont(const VXWChar* face, int kind) : CZESysFontInfo(face), m_kind(kind) {}
    int GetKind() const override { return m_kind; }
    int m_kind;
};

QImage Solid(int w, int h, QColor c)
{
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(c);
    return picture;
}

class FontComboTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 400, 400);
        spy->ShowWindow(SW_SHOW);
        combo = std::make_unique<CZEFontComboBox>(17, 0x1C1C1C);
        ASSERT_TRUE(combo->Create(WS_VISIBLE | kit::CBS_DROPDOWNLIST, RECT{10, 10, 260, 300}, spy.get(), 3));
        combo->m_kindBadge = Solid(12, 12, QColor(0xF2, 0x36, 0x56));
        combo->m_listImage = Solid(8, 8, QColor(0x20, 0xC0, 0x20));
        const char16_t* names[] = {u"Recent fonts", u"Wingdings", u"wingdings", u"DejaVu Sans", u"Symbol"};
        for (const char16_t* name : names)
            combo->AddString(name);
        combo->SetItemData(1, reinterpret_cast<uintptr_t>(&wingdings));
        combo->SetItemData(2, reinterpret_cast<uintptr_t>(&lower));
        combo->SetItemData(3, reinterpret_cast<uintptr_t>(&pooled));
        combo->SetItemData(4, reinterpret_cast<uintptr_t>(&symbol));
    }
    void TearDown() override
    {
        combo.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    // Measures item index (no dc): the font chosen and where the text starts.
    std::pair<gdi::LOGFONTW, int> Measure(int index)
    {
        RECT rect{0, 0, 250, 24};
        combo->DrawItemContent(nullptr, index, rect, 0xAAAAAA, combo->GetItemData(index));
        return {combo->m_lastItemFont, rect.left};
    }

    PoolFont wingdings{u"Wingdings", 0}, lower{u"wingdings", 0}, pooled{u"DejaVu Sans", 2}, symbol{u"Symbol", 1};
    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<CZEFontComboBox> combo;
};

TEST_F(FontComboTest, ItemsUseTheirOwnFaceButSymbolFontsAndHeadersDoNot)
{
    const struct {
        int index;
        const char16_t* face; // empty: not its own face
        int weight;
        int textLeft;
    } cases[] = {
        {0, u"", 700, 10},                 // a header: bold
        {1, u"", 400, 10},                 // "Wingdings": the list font
        {2, u"wingdings", 400, 10},        // another spelling is not the symbol font
        {3, u"DejaVu Sans", 400, 10 + 12 + 5}, // the pool badge comes first
        {4, u"", 400, 10},
    };
    for (const auto& c : cases) {
        const auto [font, left] = Measure(c.index);
        EXPECT_EQ(font.lfFaceName, c.face) << c.index;
        EXPECT_EQ(font.lfWeight, c.weight) << c.index;
        EXPECT_EQ(left, c.textLeft) << c.index;
        if (!font.lfFaceName.empty())
            EXPECT_EQ(font.lfHeight, ZE_ScaleInt(18));
    }
    EXPECT_TRUE(ZE_IsSymbolFontFace(u"HoloLens MDL2 Assets"));
    EXPECT_FALSE(ZE_IsSymbolFontFace(u"Wingdings 4"));
}

TEST_F(FontComboTest, TheOpenListShowsTheBadgeAndTheListImage)
{
    combo->ShowDropDown(TRUE);
    const HWND list = combo->GetListWindow();
    ASSERT_TRUE(list);
    RECT header, pooledItem;
    SendMessage(list, kit::LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&header));
    SendMessage(list, kit::LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&pooledItem));
    const QImage shot = testkit::Render(list);
    const int badgeX = pooledItem.left + 10 + 6, midY = (pooledItem.top + pooledItem.bottom) / 2;
    const int imageX = pooledItem.right - ZE_ScaleInt(10) - 4;
    EXPECT_EQ(shot.pixel(badgeX, midY) & 0xFFFFFF, 0xF23656u);
    EXPECT_EQ(shot.pixel(imageX, midY) & 0xFFFFFF, 0x20C020u);
    const int headerY = (header.top + header.bottom) / 2;
    EXPECT_NE(shot.pixel(imageX, headerY) & 0xFFFFFF, 0x20C020u); // a header has no list image
    combo->ShowDropDown(FALSE);
}

} // namespace
