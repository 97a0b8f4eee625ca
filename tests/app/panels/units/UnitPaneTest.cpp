// The background and shape-clip panes over real units: the preset window
// of each background sub-kind (its thumbnails, columns and first
// selection), the Preset button's switch, a thumbnail applying its preset
// with the window kept, OK (code 9, then 5 with 0, one undo step that undo
// and redo replay) and Cancel (5 with 1, the opening values back).
#include <tinyxml2.h>

#include "UnitPanelSuite.h"
#include "ZEProjElement.h"
#include "ZEBaseBkPresetWnd.h"
#include "ZEBaseUnitAdjust.h"
#include "ZEObjListCtrl.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ZEUnitPropertyDlg.h"
#include "ZEUnitPropertyWnd.h"

using namespace unitpaneltest;

namespace {

class UnitPanes : public UnitPanelSuite {
protected:
    void SetUp() override
    {
        UnitPanelSuite::SetUp();
        ZE_SetUndoHistory(&m_history);
        m_spy = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 440, 640);
    }
    void TearDown() override
    {
        m_pane.reset();
        m_spy.reset();
        ZE_SetUndoHistory(nullptr);
        m_history.Clear();
        UnitPanelSuite::TearDown();
    }
    // The background pane on a new bin background of subKind.
    CZEBackgroundPropertyDlg* Open(int subKind)
    {
        m_media = m_mgr->CreateNormalUnitData(8, subKind, nullptr, 1, u"Background", 0, 40, -1);
        if (!m_media)
            return nullptr;
        auto pane = std::make_unique<CZEBackgroundPropertyDlg>();
        if (!pane->CreatePane(m_spy.get()))
            return nullptr;
        pane->MoveWindow(0, 0, 440, 640, ui::TRUE);
        pane->Bind(m_media->GetName());
        EXPECT_EQ(pane->LoadUnit(m_media->GetProducer(nullptr), m_media, false), 1);
        pane->ShowWindow(ui::SW_SHOW);
        m_pane = std::move(pane);
        return static_cast<CZEBackgroundPropertyDlg*>(m_pane.get());
    }
    int ValueOf(int id) const
    {
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), m_media->GetProducer(nullptr)));
        int32_t v = 0;
        unit->GetUnit()->GetValue(id, &v, 0);
        return v;
    }
    // The codes the pane sent its parent, in order (with their lParam).
    std::vector<std::pair<ui::WPARAM, ui::LPARAM>> Sent() const
    {
        std::vector<std::pair<ui::WPARAM, ui::LPARAM>> codes;
        for (const auto& m : m_spy->Of(ui::ZE_CTRL_NOTIFY))
            codes.emplace_back(m.wParam, m.lParam);
        return codes;
    }

    CZEUndoMgr m_history;
    std::unique_ptr<ui::testkit::SpyParent> m_spy;
    std::unique_ptr<CZEUnitPropertyDlg> m_pane;
    CZEMediaData* m_media = nullptr;
};

TEST_F(UnitPanes, EachBackgroundGetsItsPresetWindow)
{
    struct Case {
        int sub, columns, first, count;
    };
    const Case cases[] = {{1, 3, 1204, 60}, {2, 3, 2239, 60}, {3, 3, 1264, 15}, {4, 3, 2299, 15},
                          {11, 4, 1481, 40}, {12, 4, 1481, 40}, {13, 3, 2314, 5}, {29, 3, 2209, 30},
                          {5, 0, 0, 0},      {17, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        CZEBackgroundPropertyDlg* pane = Open(c.sub);
        ASSERT_NE(pane, nullptr);
        CZEBaseBkPresetWnd* presets = pane->GetPresetWnd();
        const bool button = (pane->GetPresetButton().GetStyle() & ui::WS_VISIBLE) != 0;
        if (c.count == 0) {
            EXPECT_EQ(presets, nullptr);
            EXPECT_FALSE(button);
            EXPECT_EQ(pane->GetUnitWnd()->GetPanel() != nullptr, c.sub != 17);
            continue;
        }
        ASSERT_NE(presets, nullptr);
        EXPECT_TRUE(button);
        EXPECT_EQ(presets->GetList()->GetItemCount(), c.count);
        EXPECT_EQ(presets->GetList()->m_nViewMode, c.columns);
        EXPECT_EQ(presets->GetList()->m_current.index, 0);
        EXPECT_EQ(presets->GetFirstId(), c.first);
        // The panel shows first.
        EXPECT_FALSE(presets->GetStyle() & ui::WS_VISIBLE);
        EXPECT_TRUE(pane->GetUnitWnd()->GetStyle() & ui::WS_VISIBLE);
    }
    // A background without presets after one with them hides the button.
    Open(1);
    CZEBackgroundPropertyDlg* pane = Open(5);
    EXPECT_FALSE(pane->GetPresetButton().GetStyle() & ui::WS_VISIBLE);
}

// A preset window keeps its count of columns however wide the pane is: its
// tiles share the width, their pictures keeping the tiles' shape.
TEST_F(UnitPanes, APresetWindowKeepsItsColumnsAtEveryWidth)
{
    struct Case {
        int sub, columns, thumbW, thumbH; // the thumbnail's shape
    };
    const Case cases[] = {{1, 3, 16, 9}, {29, 3, 16, 9}, {11, 4, 1, 1}};
    for (const Case& c : cases)
        for (const int width : {440, 700, 1000}) {
            SCOPED_TRACE(testing::Message() << "subkind " << c.sub << " at " << width);
            CZEBackgroundPropertyDlg* pane = Open(c.sub);
            ASSERT_NE(pane, nullptr);
            pane->MoveWindow(0, 0, width, 640, ui::TRUE);
            pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_PRESET_ID, 0);
            CZEObjListCtrl* list = pane->GetPresetWnd()->GetList();
            ASSERT_TRUE(pane->GetPresetWnd()->GetStyle() & ui::WS_VISIBLE);
            const ui::RECT client = list->m_rcClient;
            ASSERT_GT(client.Width(), width / 2);
            const ui::RECT first = list->GetItemRect(0), last = list->GetItemRect(c.columns - 1);
            EXPECT_EQ(last.top, first.top) << "one row holds every column";
            EXPECT_GT(list->GetItemRect(c.columns).top, first.top) << "the next tile starts a row";
            EXPECT_EQ(list->GetItemRect(c.columns).left, first.left);
            // The row spans the width, short of it by less than a tile's
            // share of the rounding.
            EXPECT_LE(last.right, client.right);
            EXPECT_LT(client.right - last.right, c.columns);
            const ui::RECT thumb = list->m_rcThumb;
            EXPECT_NEAR(double(thumb.Width()) * c.thumbH / c.thumbW, thumb.Height(), 1.0);
            EXPECT_LE(thumb.right, first.Width());
            EXPECT_LE(thumb.bottom, first.Height());
        }
}

TEST_F(UnitPanes, PresetSwitchesAndAThumbnailApplies)
{
    CZEBackgroundPropertyDlg* pane = Open(1);
    ASSERT_NE(pane, nullptr);
    CZEBaseBkPresetWnd* presets = pane->GetPresetWnd();
    ASSERT_NE(presets, nullptr);
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_PRESET_ID, 0);
    EXPECT_TRUE(presets->GetStyle() & ui::WS_VISIBLE);
    EXPECT_FALSE(pane->GetUnitWnd()->GetStyle() & ui::WS_VISIBLE);
    EXPECT_EQ(presets->GetList()->m_current.index, -1) << "shown again with no selection";
    // Thumbnail 1210 (the seventh): its two colours, the window stays.
    presets->GetList()->SelectItem(6, 0x22, false);
    presets->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_CLICKED, reinterpret_cast<ui::LPARAM>(presets->GetList()));
    EXPECT_EQ(ValueOf(100), 0x72C3FF);
    EXPECT_EQ(ValueOf(101), 0x6F5FFF);
    EXPECT_TRUE(presets->GetStyle() & ui::WS_VISIBLE);
    // A click beside the thumbnails sends no record: nothing changes.
    presets->GetList()->SelectItem(-1, 0, false);
    presets->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_CLICKED, reinterpret_cast<ui::LPARAM>(presets->GetList()));
    EXPECT_EQ(ValueOf(100), 0x72C3FF);
    // Preset again: the panel, the button's text back.
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_PRESET_ID, 0);
    EXPECT_TRUE(pane->GetUnitWnd()->GetStyle() & ui::WS_VISIBLE);
    EXPECT_FALSE(presets->GetStyle() & ui::WS_VISIBLE);
    EXPECT_EQ(pane->GetPresetButton().GetWindowText(),
              std::u16string(ZE_GetResText(6150).GetString()));
}

// The panel scrolls in a window lower than it; when the window grows with
// the panel scrolled to its end, the panel is pulled down so that no empty
// band shows below it, and never past the window's top.
TEST_F(UnitPanes, AShrunkPanelIsPulledDownNeverPastTheTop)
{
    CZEBackgroundPropertyDlg* pane = Open(1);
    ASSERT_NE(pane, nullptr);
    CZEUnitPropertyWnd* window = pane->GetUnitWnd();
    CZEBaseUnitAdjust* panel = window->GetPanel();
    ASSERT_NE(panel, nullptr);
    const auto top = [&] {
        ui::RECT r{};
        panel->GetWindowRect(&r);
        ui::POINT p{r.left, r.top};
        window->ScreenToClient(&p);
        return int(p.y);
    };
    window->MoveWindow(0, 0, 300, 100, ui::TRUE);
    const int height = panel->GetContentHeight();
    ASSERT_GT(height, 200);
    // Paged to its end (the last page stops there).
    for (int page = 0; page * 100 < height; ++page)
        window->SendMessage(ui::WM_VSCROLL, ui::SB_PAGEDOWN, 0);
    ASSERT_EQ(window->GetScrollPos(), height - 100);
    EXPECT_EQ(top(), 100 - height);
    window->MoveWindow(0, 0, 300, 200, ui::TRUE);
    EXPECT_EQ(top(), 200 - height) << "its end stays at the window's";
    EXPECT_EQ(window->GetScrollPos(), height - 200);
    window->MoveWindow(0, 0, 300, height + 100, ui::TRUE);
    EXPECT_EQ(top(), 0) << "pulled past the top";
    EXPECT_EQ(window->GetScrollPos(), 0);
}

TEST_F(UnitPanes, OkKeepsOneUndoStepAndCancelPutsTheValuesBack)
{
    CZEBackgroundPropertyDlg* pane = Open(1);
    ASSERT_NE(pane, nullptr);
    pane->GetUnitWnd()->ApplyPreset(1210);
    ASSERT_EQ(ValueOf(100), 0x72C3FF);
    m_spy->Clear();
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_OK_ID, 0);
    const std::vector<std::pair<ui::WPARAM, ui::LPARAM>> ok = {{ZE_NOTIFY_CONTENT_CHANGED, 0},
                                                               {ZE_NOTIFY_POPUP_CLOSE, 0}};
    EXPECT_EQ(Sent(), ok);
    EXPECT_EQ(m_history.GetDoneCount(), 1);
    EXPECT_EQ(pane->GetUnitWnd()->GetPanel(), nullptr);
    ZE_Undo();
    EXPECT_EQ(ValueOf(100), 0x00FFF7);
    EXPECT_EQ(ValueOf(101), 0xA436DB);
    ZE_Redo();
    EXPECT_EQ(ValueOf(100), 0x72C3FF);
    EXPECT_EQ(ValueOf(101), 0x6F5FFF);

    // An edit that changes nothing leaves no step.
    pane = Open(1);
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_OK_ID, 0);
    EXPECT_EQ(m_history.GetDoneCount(), 1);

    // Cancel: code 5 with 1 alone, the opening values back, no step.
    pane = Open(1);
    pane->GetUnitWnd()->ApplyPreset(1210);
    m_spy->Clear();
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_CANCEL_ID, 0);
    const std::vector<std::pair<ui::WPARAM, ui::LPARAM>> cancel = {{ZE_NOTIFY_POPUP_CLOSE, 1}};
    EXPECT_EQ(Sent(), cancel);
    EXPECT_EQ(ValueOf(100), 0x00FFF7);
    EXPECT_EQ(m_history.GetDoneCount(), 1);
    // The contents window ending the edit again changes nothing.
    pane->EndEdit(0);
    EXPECT_EQ(m_history.GetDoneCount(), 1);
}

// The unit's saved form: OK, undo and redo move between the two saved
// forms; a unit loaded from the saved form saves the same and shows the
// edited values in its panel.
TEST_F(UnitPanes, TheEditSurvivesUndoRedoAndASaveAndReopen)
{
    const auto saved = [](CVXIFObject* clip, tinyxml2::XMLDocument& doc) {
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(ZE_GetClipMgr()->Engine(), clip));
        doc.Clear();
        CZEProjElement element(doc.NewElement("Unit"));
        doc.InsertEndChild(element.GetElement());
        EXPECT_EQ(unit->SaveXml(&element), 1);
        tinyxml2::XMLPrinter out;
        doc.Print(&out);
        return std::string(out.CStr());
    };
    tinyxml2::XMLDocument doc;
    CZEBackgroundPropertyDlg* pane = Open(1);
    ASSERT_NE(pane, nullptr);
    const std::string opening = saved(m_media->GetProducer(nullptr), doc);
    pane->GetUnitWnd()->ApplyPreset(1210);
    auto* panel = static_cast<CZEGenericUnitAdjust*>(pane->GetUnitWnd()->GetPanel());
    panel->Rows().SetValueAt(3, 640);
    Moved(panel, panel->Rows().WindowAt(3));
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_OK_ID, 0);
    const std::string edited = saved(m_media->GetProducer(nullptr), doc);
    EXPECT_NE(edited, opening);
    EXPECT_NE(edited.find("VID100=\"7521279\""), std::string::npos) << edited; // 0x72C3FF
    ZE_Undo();
    EXPECT_EQ(saved(m_media->GetProducer(nullptr), doc), opening);
    ZE_Redo();
    EXPECT_EQ(saved(m_media->GetProducer(nullptr), doc), edited);

    // Reopened: a new unit of the kind loads the saved element.
    CZEMediaData* reopened = m_mgr->CreateNormalUnitData(8, 1, nullptr, 1, u"Reopened", 0, 40, -1);
    ASSERT_NE(reopened, nullptr);
    {
        saved(m_media->GetProducer(nullptr), doc);
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), reopened->GetProducer(nullptr)));
        CZEProjElement element(doc.RootElement());
        EXPECT_EQ(unit->LoadXml(&element), 1);
    }
    tinyxml2::XMLDocument again;
    EXPECT_EQ(saved(reopened->GetProducer(nullptr), again), edited);
    m_media = reopened;
    pane = Open(1);
    ASSERT_NE(pane->LoadUnit(reopened->GetProducer(nullptr), reopened, false), 0);
    panel = static_cast<CZEGenericUnitAdjust*>(pane->GetUnitWnd()->GetPanel());
    EXPECT_EQ(panel->Rows().ValueAt(1), 0x72C3FF);
    EXPECT_EQ(panel->Rows().ValueAt(2), 0x6F5FFF);
    EXPECT_EQ(panel->Rows().ValueAt(3), 640);
}

TEST_F(UnitPanes, TheShapePaneShowsItsPanelAndSavesItsItem)
{
    m_media = m_mgr->CreateNormalUnitData(9, 2, nullptr, 1, u"Circle", 0, 40, -1);
    ASSERT_NE(m_media, nullptr);
    auto pane = std::make_unique<CZEShapeClipPropertyDlg>();
    ASSERT_TRUE(pane->CreatePane(m_spy.get()));
    pane->MoveWindow(0, 0, 440, 640, ui::TRUE);
    EXPECT_EQ(pane->LoadUnit(m_media->GetProducer(nullptr), m_media, false), 1);
    ASSERT_NE(pane->GetUnitWnd()->GetPanel(), nullptr);
    EXPECT_STREQ(pane->GetUnitWnd()->GetPanel()->GetClassName(), "CZEShapeCircleClip");
    m_spy->Clear();
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_SAVE_ID, 0);
    const std::vector<std::pair<ui::WPARAM, ui::LPARAM>> save = {
        {ZE_NOTIFY_SAVE_OBJECT, reinterpret_cast<ui::LPARAM>(m_media)}};
    EXPECT_EQ(Sent(), save);
    m_pane = std::move(pane);
}

} // namespace
