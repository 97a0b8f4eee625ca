// The text page's face combo over the real font catalogue and a settings
// store of the recent faces: a chosen face goes to the title's selection and
// first into the recent list (a fifth drops the oldest of four, one already
// listed keeps the order, each change saved); a recent face no longer
// installed shows no row and the rows below keep their faces.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "PropertiesSuite.h"
#include "ZEEIFGPAtt.h"
#include "ZELogGCUnit.h"
#include "ZEFontFaces.h"
#include "ZEFontInfo.h"
#include "ZEFontInfoMgr.h"
#include "ZESettingStore.h"
#include "ZETextAttrDlg.h"
#include "ui/kit/ComboBox.h"

using namespace proptest;

namespace {

// Keeps the recent faces in memory in place of saved settings. The list lives under section 5, key
// 5; reads of other lists leave the caller's vector as it was, and writes to them are dropped.
class RecentStore final : public CZESettingStore {
public:
    // Leaves the caller's value untouched, so whatever it held before the call stays in force.
    void GetValue(int, int, uint8_t&) const override {}
    void GetValue(int, int, CVXWString& value) const override { value.Empty(); }
    void GetValue(int section, int key, std::vector<CVXWString>& value) const override
    {
        if (section == 5 && key == 5)
            value = recent;
    }
    void SetValue(int section, int key, const std::vector<CVXWString>& value) override
    {
        if (section == 5 && key == 5)
            recent = value;
    }
    // Reports success and counts the call, which lets a test tell a saved change from a choice
    // that changed nothing.
    bool Save() override
    {
        ++saves;
        return true;
    }
    std::vector<CVXWString> recent;
    int saves = 0;
};

// Turns the list into standard strings that can be compared and printed; a null string becomes an
// empty one.
std::vector<std::u16string> Names(const std::vector<CVXWString>& list)
{
    std::vector<std::u16string> names;
    for (const CVXWString& n : list)
        names.emplace_back(n.GetString() ? n.GetString() : u"");
    return names;
}

// Registers its own catalogue and store as the program's current ones for the length of a test.
class FaceCombo : public PropertiesSuite {
protected:
    void SetUp() override
    {
        PropertiesSuite::SetUp();
        ASSERT_TRUE(m_catalogue.Start());
        ASSERT_TRUE(m_catalogue.WaitLoaded());
        ZE_SetFontFaceCatalogue(&m_catalogue);
        ZE_SetSettingStore(&m_store);
        // Takes up to five face names, the Hangul pool first. The size check sits in the inner
        // loop's condition, so once five are found the second pool adds none.
        for (CZESysFontInfoPool* pool : {&m_catalogue.GetHangulPool(), &m_catalogue.GetOtherPool()})
            for (int i = 0; i < pool->GetCount() && m_faces.size() < 5; ++i)
                if (CZEFontInfo* face = pool->Get(i); face && face->GetFaceName())
                    m_faces.emplace_back(face->GetFaceName());
    }
    // The page goes first, while the catalogue and store are still registered. Both registrations
    // are then cleared, because they point at members that die with the fixture.
    void TearDown() override
    {
        if (m_page) {
            m_page->DestroyWindow();
            m_page.reset();
        }
        ZE_SetSettingStore(nullptr);
        ZE_SetFontFaceCatalogue(nullptr);
        PropertiesSuite::TearDown();
    }
    // Answers null when any step fails. A test that needs a recent list fills the store before
    // this call.
    CZETextAttrDlg* Open()
    {
        m_page = std::make_unique<CZETextAttrDlg>(m_parent.get());
        if (!m_page->Create(463, m_parent.get()))
            return nullptr;
        m_page->MoveWindow(0, 0, 460, 600, ui::TRUE);
        m_title = NewTitle(u"Qor");
        return m_title && m_page->BindTextUnit(m_title) ? m_page.get() : nullptr;
    }
    // The user picks face's catalogue row, as the list reports it.
    void Choose(const std::u16string& face)
    {
        CZEFontComboBox& combo = m_page->GetFaceCombo();
        const int row = m_page->FaceRow(face.c_str());
        ASSERT_GE(row, 0) << std::string(face.begin(), face.end());
        combo.SetCurSel(row);
        // Selecting the row in code stands in for the click, so both notices are sent by hand,
        // with the notice code in the high word and the control's id in the low word.
        for (ui::WPARAM notice : {ui::kit::CBN_SELENDOK, ui::kit::CBN_SELCHANGE})
            m_page->SendMessage(ui::WM_COMMAND, (notice << 16) | CZETextAttrDlg::ID_FACE,
                                reinterpret_cast<ui::LPARAM>(combo.GetSafeHwnd()));
        ui::testkit::DrainPosted();
    }
    std::vector<std::u16string> RecentRows()
    {
        std::vector<std::u16string> rows;
        // The recent faces start at row 1, so row 0 is left out. Each row's item data is read as
        // its font entry.
        for (int i = 1; i <= m_page->GetRecentShown(); ++i) {
            const auto* face = reinterpret_cast<const CZEFontInfo*>(m_page->GetFaceCombo().GetItemData(i));
            rows.emplace_back(face && face->GetFaceName() ? face->GetFaceName() : u"");
        }
        return rows;
    }

    // The catalogue and store are declared before the page, so they outlive it when the fixture is
    // destroyed.
    CZEFontInfoMgr m_catalogue;
    RecentStore m_store;
    std::vector<std::u16string> m_faces;
    std::unique_ptr<CZETextAttrDlg> m_page;
    CZEEIFGPTextUnit* m_title = nullptr;
};

TEST_F(FaceCombo, AFifthFaceDropsTheOldestAndAListedFaceKeepsTheOrder)
{
    if (m_faces.size() < 5)
        GTEST_SKIP() << "fewer than five installed faces";
    ASSERT_NE(Open(), nullptr);
    for (int i = 0; i < 5; ++i)
        Choose(m_faces[size_t(i)]);
    // After four choices the list is 3, 2, 1, 0; the fifth puts 4 in front and pushes 0 out.
    const std::vector<std::u16string> expected{m_faces[4], m_faces[3], m_faces[2], m_faces[1]};
    EXPECT_EQ(Names(m_store.recent), expected);
    EXPECT_EQ(m_store.saves, 5);
    EXPECT_EQ(RecentRows(), expected);
    // The selection has the face chosen last.
    m_title->GetAtt()->RefreshAll();
    CZEGPTextGCAttData look;
    m_title->GetAtt()->ApplyTo(look);
    EXPECT_EQ(std::u16string(look.m_font.m_strFace.GetString()), m_faces[4]);

    // This face is already third in the list, so neither the order nor the save count changes, but
    // the page's style still takes it.
    Choose(m_faces[2]);
    EXPECT_EQ(Names(m_store.recent), expected) << "a listed face keeps the order";
    EXPECT_EQ(m_store.saves, 5);
    EXPECT_EQ(std::u16string(m_page->GetStyle().m_font.m_strFace.GetString()), m_faces[2]);
}

TEST_F(FaceCombo, ARecentFaceNoLongerInstalledShowsNoRowAndTheRowsBelowKeepTheirFaces)
{
    if (m_faces.size() < 2)
        GTEST_SKIP() << "fewer than two installed faces";
    // Entries one and three aren't installed, so faces 1 and 0 move up to rows 1 and 2. The fifth
    // entry lies beyond the four that the list keeps.
    m_store.recent = {CVXWString(u"No Such Face Qor"), CVXWString(m_faces[1].c_str()), CVXWString(u"Gone Too"),
                      CVXWString(m_faces[0].c_str()), CVXWString(u"Past Four")};
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(RecentRows(), (std::vector<std::u16string>{m_faces[1], m_faces[0]}));
    for (const std::u16string& face : m_faces) {
        const int row = m_page->FaceRow(face.c_str());
        // The first two faces are also in the recent rows, yet FaceRow must give their catalogue
        // row, which lies below that block.
        ASSERT_GT(row, m_page->GetRecentShown());
        const auto* entry = reinterpret_cast<const CZEFontInfo*>(m_page->GetFaceCombo().GetItemData(row));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(std::u16string(entry->GetFaceName()), face);
    }
    EXPECT_EQ(m_page->FaceRow(u"No Such Face Qor"), -1);
}

} // namespace
