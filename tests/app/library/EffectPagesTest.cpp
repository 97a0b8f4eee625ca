// The effect pages of the contents window over preset rows as the asset
// loader leaves them and the shipped attribute database copied into a
// private folder: categories (flagged rows in
// category 1 too, one category per table), new-category marks that stay
// cleared after a restart, the favourites (toggle order, the favourites
// section), the search with its notices, the frame commands of an item
// click and of its add mark, and the drag payload.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QString>
#include <tinyxml2.h>

#include "FavouritesFuzz.h"
#include "ProcessScale.h"
#include "ShippedAssets.h"
#include "TempDir.h"
#include "ZEAppState.h"
#include "ZEContentBar.h"
#include "ZEContentsWnd.h"
#include "ZEMediaDlg.h"
#include "ZEMediaWnd.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEDataSource.h"
#include "ZEDropData.h"
#include "ZEEffectCategoryWnd.h"
#include "ZEEffectContentWnd.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEThreadMainWindow.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

namespace fs = std::filesystem;
using namespace ui;

using vxtest::ShippedData;

class EffectPages : public ::testing::Test {
protected:
    // The databases are written and opened once for the suite: each open of
    // an encrypted file derives its key, which is slow under the sanitizers.
    static void SetUpTestSuite()
    {
        EnsureProcessScale();
        testkit::EnsureApp();
        s_dir = new TempDir;
        s_resources = new CZEUIResources;
        ASSERT_TRUE(s_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        WriteRows();
        OpenSet();
    }
    static void TearDownTestSuite()
    {
        delete s_frame;
        s_frame = nullptr;
        CloseSet();
        delete s_resources;
        s_resources = nullptr;
        delete s_dir;
        s_dir = nullptr;
    }
    static fs::path Common() { return s_dir->Path() / "common"; }
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        ASSERT_NE(g_pZEDBMgr, nullptr);
        if (!s_frame)
            s_frame = new testkit::SpyParent({}, 200, 100);
        ZE_SetThreadMainWindow(s_frame->GetSafeHwnd());
    }
    void TearDown() override
    {
        m_page.reset();
        testkit::DrainPosted();
        ZE_SetThreadMainWindow(nullptr);
        ZE_ReleaseUIFontCache();
    }
    // Effects in two tables (the second row flagged, the third with a
    // badge), one overlay, one transition filter, one transition, held in
    // memory as the loader leaves them; titles as resolved from text ids.
    // The attribute database is the shipped file in a private common folder,
    // given tables in which the effects' first category is marked new.
    static void WriteRows()
    {
        CZEUTAttDB att;
        fs::create_directories(Common());
        fs::copy_file(ShippedData() / "zeutattdb.dat", Common() / "zeutattdb.dat");
        ASSERT_TRUE(att.Open(vxtest::WidePath(Common()).GetString()));
        for (const char* table : {"T1", "T2", "T3", "T4", "T5"})
            ASSERT_NE(att.Exec((std::string("CREATE TABLE ") + table + " (Title TEXT, NotiOpt INT, OPT INT)").c_str()), 0);
        ASSERT_NE(att.Exec("INSERT INTO T2 VALUES ('a', 1, 0)"), 0);
        ASSERT_NE(att.Exec("INSERT INTO T2 VALUES ('b', 0, 0)"), 0);
        att.Close();
    }
    static void OpenSet()
    {
        s_set = new CZEDBMgr;
        for (int i = 0; i < 9; ++i)
            s_set->m_presetPool.Add(s_set->m_presetPool.CreateDB(i));
        const struct {
            int db, table, type, sub, title, opt;
        } rows[] = {{2, 0, 1, 5, 6407, 0}, {2, 0, 1, 6, 6406, 2}, {2, 1, 1, 7, 6412, 1},
                    {3, 0, 2, 1, 6414, 0}, {4, 0, 4, 2, 6453, 0}, {5, 0, 3, 1, 6452, 0},
                    {7, 0, 0, 3, 6417, 0}};
        for (const auto& r : rows) {
            CZEDB* db = s_set->m_presetPool[r.db];
            while (db->m_tables.GetCount() <= r.table)
                db->AddTable(db->m_tables.GetCount() == 0 ? "Basic" : "Second");
            CQFDBTable* table = db->m_tables[r.table];
            auto* row = new CZEDBTUnitData(table);
            row->m_nType = int16_t(r.type);
            row->m_nSubType = int16_t(r.sub);
            row->m_nOpt = r.opt;
            row->m_strTitle = QString::fromStdU16String(ZE_LoadString(r.title).GetString()).toStdString();
            table->m_rows.Add(row);
        }
        s_set->m_pAttDB = std::make_unique<CZEUTAttDB>();
        ASSERT_TRUE(s_set->m_pAttDB->Open(vxtest::WidePath(Common()).GetString()));
        s_set->LoadAll();
        g_pZEDBMgr = s_set;
    }
    static void CloseSet()
    {
        g_pZEDBMgr = nullptr;
        if (s_set)
            ZE_ReleaseAssetDatabases(s_set);
        delete s_set;
        s_set = nullptr;
    }
    void MakePage(int type)
    {
        m_page.reset();
        m_page = std::make_unique<CZEEffectContentWnd>(type);
        ASSERT_TRUE(m_page->CreatePage(&m_parent));
        m_page->MoveWindow(0, 0, 900, 500, TRUE);
        m_page->ShowWindow(SW_SHOW);
        testkit::DrainPosted();
        s_frame->Clear();
    }
    CZEEffectCategoryDlg* Categories() const { return m_page->GetCategories(); }
    CZEContentsListCtrl* List() const { return m_page->GetListDlg()->GetList(); }
    // The titles the grid shows, in order.
    std::vector<std::u16string> Shown() const
    {
        std::vector<std::u16string> names;
        for (int i = 0; i < List()->GetItemCount(); ++i) {
            const VXWChar* name = List()->GetItem(i)->m_pData->GetName();
            names.push_back(name ? name : u"");
        }
        return names;
    }
    void ShowCategory(int category)
    {
        Categories()->SelectCategory(ZE_EFFECT_CATEGORY_FIRST_ID + category);
        testkit::DrainPosted();
    }
    void Search(const std::u16string& text)
    {
        m_page->GetBar()->m_strSearchA = text;
        m_page->GetBar()->m_strSearchB = text;
        m_page->GetListDlg()->Refresh(m_page->GetListDlg()->GetCategory(), true);
    }
    // The list's code for its current item (19 favourite, 20 add, 4 click).
    void Mark(int index, WPARAM code)
    {
        List()->SelectItem(index, 0x22, false);
        m_page->GetListDlg()->SendMessage(ZE_CTRL_NOTIFY, code, reinterpret_cast<LPARAM>(List()));
        testkit::DrainPosted();
    }

    static inline TempDir* s_dir = nullptr;
    static inline CZEUIResources* s_resources = nullptr;
    static inline CZEDBMgr* s_set = nullptr;
    CZEAppState m_state;
    // The main window the frame commands go to (one for the suite: a window
    // handle may come back to a later window).
    static inline testkit::SpyParent* s_frame = nullptr;
    testkit::SpyParent m_parent{{}, 1000, 600};
    std::unique_ptr<CZEEffectContentWnd> m_page;
};

// Every row is in "all items" in load order, each table in its own category,
// the flagged row in category 1 too; the column starts on all items; the
// row's option bit 0 gives the badge.
TEST_F(EffectPages, CategoriesFromTheDatabases)
{
    MakePage(4);
    ASSERT_EQ(Categories()->GetItems().size(), 3u);
    EXPECT_EQ(Categories()->GetButtonCount(), 14);
    EXPECT_EQ(m_page->GetListDlg()->GetCategory(), 2);
    EXPECT_EQ(m_page->GetBar()->GetCategory(), 2);
    EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"Blur", u"Colour", u"Retro"}));
    struct Case {
        int category;
        std::vector<std::u16string> names;
    };
    for (const Case& c : {Case{3, {u"Blur", u"Colour"}}, Case{4, {u"Retro"}}, Case{1, {u"Colour"}}, Case{5, {}},
                          Case{0, {}}, Case{2, {u"Blur", u"Colour", u"Retro"}}}) {
        ShowCategory(c.category);
        EXPECT_EQ(m_page->GetListDlg()->GetCategory(), c.category);
        EXPECT_EQ(Shown(), c.names) << c.category;
    }
    const auto& items = Categories()->GetItems();
    EXPECT_EQ(items[2]->m_nFlags & 0x2, 0x2);
    EXPECT_EQ(items[1]->m_nFlags & 0x2, 0);
    EXPECT_TRUE(items[0]->IsMatch(1, 5));
    // Selecting the current button sends nothing: the list, put on another
    // category behind the column's back, stays there (a choice sent would
    // put it back on the column's).
    m_page->GetListDlg()->Refresh(3, false);
    ASSERT_EQ(m_page->GetListDlg()->GetCategory(), 3);
    EXPECT_EQ(Categories()->SelectCategory(ZE_EFFECT_CATEGORY_FIRST_ID + 2), 0);
    testkit::DrainPosted();
    EXPECT_EQ(m_page->GetListDlg()->GetCategory(), 3);
    // Another button's choice reaches the list.
    EXPECT_EQ(Categories()->SelectCategory(ZE_EFFECT_CATEGORY_FIRST_ID + 4), 1);
    testkit::DrainPosted();
    EXPECT_EQ(m_page->GetListDlg()->GetCategory(), 4);

    // The other pages: their own database, first table category and column.
    struct Page {
        int type, buttons, firstCategory;
        std::u16string name;
    };
    for (const Page& p : {Page{5, 10, 14, u"Frames"}, Page{6, 13, 3, u"Wipe"}, Page{7, 15, 3, u"Fade"}}) {
        MakePage(p.type);
        EXPECT_EQ(Categories()->GetButtonCount(), p.buttons) << p.type;
        EXPECT_EQ(Shown(), (std::vector<std::u16string>{p.name})) << p.type;
        ShowCategory(p.firstCategory);
        EXPECT_EQ(Shown(), (std::vector<std::u16string>{p.name})) << p.type;
    }
}

// The column's height: three tall buttons and the rest short, each length
// scaled on its own (648 px at 1.5 for the fourteen effect buttons).
TEST_F(EffectPages, ColumnHeightsFollowTheScale)
{
    MakePage(4);
    const bool large = ZE_ScaleInt(10) == 15;
    EXPECT_EQ(Categories()->GetContentHeight(), large ? 648 : 432);
    RECT first, fourth;
    Categories()->GetButton(0)->GetWindowRect(&first);
    Categories()->GetButton(3)->GetWindowRect(&fourth);
    EXPECT_EQ(first.Height(), large ? 63 : 42);
    EXPECT_EQ(fourth.Height(), large ? 39 : 26);
}

// The effects' first table is marked new until it is opened; the mark is
// cleared in the attribute database, so it stays off after a restart.
TEST_F(EffectPages, ClearedNewMarkStaysClearedAfterRestart)
{
    CloseSet();
    {
        CZEUTAttDB att;
        ASSERT_TRUE(att.Open(vxtest::WidePath(Common()).GetString()));
        ASSERT_NE(att.Exec("UPDATE T2 SET NotiOpt = 1 WHERE rowid = 1"), 0);
    }
    OpenSet();
    MakePage(4);
    ASSERT_NE(Categories()->ButtonOfCategory(3), nullptr);
    EXPECT_TRUE(Categories()->ButtonOfCategory(3)->HasNewMark());
    EXPECT_FALSE(Categories()->ButtonOfCategory(4)->HasNewMark());
    ShowCategory(3);
    EXPECT_FALSE(Categories()->ButtonOfCategory(3)->HasNewMark());
    m_page.reset();
    CloseSet();
    OpenSet();
    MakePage(4);
    EXPECT_FALSE(Categories()->ButtonOfCategory(3)->HasNewMark());
}

// Search: any case, anywhere in the name; a search that finds nothing shows
// the search notice (one line under 15 characters, two from 15), also in the
// favourites, whose own notice shows only without a search.
TEST_F(EffectPages, SearchAndItsNotices)
{
    MakePage(4);
    Search(u"LU");
    EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"Blur"}));
    Search(u"o");
    EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"Colour", u"Retro"}));
    struct Notice {
        std::u16string text;
        bool twoLines;
    };
    for (const Notice& n : {Notice{u"abcdefghijklmn", false}, Notice{u"abcdefghijklmno", true}}) {
        Search(n.text);
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(List()->m_nNoticeImage, 3545);
        EXPECT_EQ(List()->m_strNoticeTitle.rfind(u"|\"" + n.text + u"\"|", 0), 0u);
        EXPECT_EQ(!List()->m_strNoticeText.empty(), n.twoLines) << n.text.size();
    }
    ShowCategory(0);
    Search(u"nothing");
    EXPECT_EQ(List()->m_nNoticeImage, 3545);
    Search(u"");
    EXPECT_EQ(List()->m_nNoticeImage, 3412);
}

// The grid's paints, counted through its window procedure while a refill
// runs.
class GridPaints {
public:
    explicit GridPaints(HWND grid) : m_grid(grid)
    {
        s_paints = 0;
        s_proc = SetWindowProc(grid, &Count);
    }
    ~GridPaints() { SetWindowProc(m_grid, s_proc); }
    GridPaints(const GridPaints&) = delete;
    GridPaints& operator=(const GridPaints&) = delete;
    int Take() { return std::exchange(s_paints, 0); }

private:
    static LRESULT Count(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PAINT)
            ++s_paints;
        return CallWindowProc(s_proc, hwnd, message, wParam, lParam);
    }
    HWND m_grid;
    static inline WNDPROC s_proc = nullptr;
    static inline int s_paints = 0;
};

// A refill, a search or a category switch, paints the grid once, when it
// is whole (setting the new scroll range painted it first).
TEST_F(EffectPages, ARefillPaintsTheGridOnce)
{
    MakePage(4);
    GridPaints paints(List()->GetSafeHwnd());
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"refill", [&] { m_page->GetListDlg()->Refresh(2, true); }},
        {"search", [&] { Search(u"o"); }},
        {"no match", [&] { Search(u"nothing"); }},
        {"search cleared", [&] { Search(u""); }},
        {"category", [&] { m_page->GetListDlg()->Refresh(1, true); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.step();
        EXPECT_EQ(paints.Take(), 1);
    }
}

// An item click posts 8 (10 on the transition page, nothing on the
// transition-filter page) and empties the selection; the add mark posts 30,
// 41 or 32; each carries the item.
TEST_F(EffectPages, ClickAndAddMarkPostFrameCommands)
{
    struct Case {
        int type, click, add;
    };
    for (const Case& c : {Case{4, 8, 30}, Case{5, 8, 30}, Case{6, -1, 41}, Case{7, 10, 32}}) {
        MakePage(c.type);
        ShowCategory(2);
        ASSERT_GE(List()->GetItemCount(), 1);
        CZEItemData* item = List()->GetItem(0)->m_pData;
        for (const auto& [code, command] : {std::pair<WPARAM, int>{4, c.click}, {20, c.add}}) {
            s_frame->Clear();
            Mark(0, code);
            const auto posted = s_frame->Of(ZE_FRAME_COMMAND);
            if (command < 0) {
                EXPECT_TRUE(posted.empty()) << c.type;
                continue;
            }
            ASSERT_EQ(posted.size(), 1u) << c.type << " " << code;
            EXPECT_EQ(int(posted[0].wParam), command);
            EXPECT_EQ(reinterpret_cast<CZEItemData*>(posted[0].lParam), item);
        }
    }
    MakePage(4);
    Mark(0, 4);
    std::vector<int> selected;
    EXPECT_EQ(List()->GetSelectedIndices(selected), 0);
}

// The favourite mark: newest first; in the favourites it takes the item out
// at once, elsewhere the list stays. A favourites section toggles each
// entry, so a doubled one is left out; "Count" 0 reads nothing.
TEST_F(EffectPages, Favourites)
{
    MakePage(4);
    Mark(0, 19); // Blur
    Mark(2, 19); // Retro
    EXPECT_EQ(Shown().size(), 3u);
    ShowCategory(0);
    EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"Retro", u"Blur"}));
    Mark(0, 19);
    EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"Blur"}));
    EXPECT_EQ(Categories()->GetItems()[2]->m_nFlags & 0x1, 0);

    MakePage(4);
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse("<CREffectArr Count=\"3\"><CRFilter Type=\"1\" ID=\"5\"/><Other/>"
                        "<CRFilter Type=\"1\" ID=\"7\"/><CRFilter Type=\"1\" ID=\"5\"/>"
                        "<CRFilter Type=\"9\" ID=\"9\"/></CREffectArr>"),
              tinyxml2::XML_SUCCESS);
    Categories()->LoadFavourites(doc.RootElement());
    ASSERT_EQ(Categories()->GetFavourites().size(), 1u);
    EXPECT_EQ(std::u16string(Categories()->GetFavourites()[0]->GetName()), u"Retro");
    doc.RootElement()->SetAttribute("Count", 0);
    Categories()->LoadFavourites(doc.RootElement());
    EXPECT_EQ(Categories()->GetFavourites().size(), 1u);
}

// A press on an item's body prepares the payload: effects carry -1, a
// transition the default length in frames; a press on a mark prepares
// nothing.
TEST_F(EffectPages, DragPayload)
{
    EXPECT_EQ(CZEContentsListCtrl::DurationFrames(2, 30000.0 / 1001.0), 60);
    EXPECT_EQ(CZEContentsListCtrl::DurationFrames(2, 25), 50);
    MakePage(4);
    List()->SelectItem(0, 0x22, false);
    List()->GetItem(0)->m_nHitPart = 2;
    List()->PrepareDrag();
    ASSERT_NE(List()->GetDragSource(), nullptr);
    auto* payload = dynamic_cast<CZEDropContentsObjData*>(List()->GetDragSource()->GetPayload());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->m_nKind, 1);
    EXPECT_EQ(payload->m_nLength, -1);
    EXPECT_EQ(payload->m_pObject, List()->GetItem(0)->m_pData);
    // The drag carries the payload's reference under the library format.
    ASSERT_NE(List()->GetDragSource()->GetCache(), nullptr);
    CZETargetDropData target;
    EXPECT_EQ(target.ReadDataObject(List()->GetDragSource()->GetCache()), 1);
    EXPECT_EQ(target.GetKind(), 8);

    MakePage(7);
    List()->SelectItem(0, 0x22, false);
    List()->GetItem(0)->m_nHitPart = 4;
    List()->PrepareDrag();
    EXPECT_EQ(List()->GetDragSource(), nullptr);
    List()->GetItem(0)->m_nHitPart = 3;
    List()->PrepareDrag();
    ASSERT_NE(List()->GetDragSource(), nullptr);
    payload = dynamic_cast<CZEDropContentsObjData*>(List()->GetDragSource()->GetPayload());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->m_nKind, 2);
}

// The favourites document: every section is written, empty ones with
// "Count" 0; the media units first to last, the effect favourites last to
// first, so that a load (each entry put at the front) gives the same lists;
// a section named in another case is skipped.
TEST_F(EffectPages, FavouritesDocumentRoundTrip)
{
    CZEContentsWnd contents;
    ASSERT_TRUE(contents.CreateWnd(&m_parent));
    testkit::DrainPosted();
    CZEContentsTabDlg* pages = contents.GetTabDlg();
    tinyxml2::XMLDocument empty;
    tinyxml2::XMLElement* root = empty.InsertFirstChild(empty.NewElement("CBRANWEKF"))->ToElement();
    pages->SaveXml(root);
    std::vector<std::string> names;
    for (tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        names.push_back(e->Name());
        EXPECT_EQ(e->IntAttribute("Count", -1), 0) << e->Name();
        EXPECT_EQ(e->FirstChildElement(), nullptr) << e->Name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"CRCUnitArr", "CRTextArr", "CRImageArr", "CRObjectArr", "CREffectArr",
                                               "CROverlayArr", "CRTransFilterArr", "CRTransArr"}));

    // The sample S and the effects [Retro, Blur] (Retro marked last).
    CZEMediaDlg* bin = pages->GetMediaWnd()->GetBin();
    ASSERT_NE(bin->FindSample(3), nullptr);
    bin->ToggleFavourite(bin->FindSample(3), false);
    auto* effects = static_cast<CZEEffectContentWnd*>(pages->GetPage(4))->GetCategories();
    effects->ToggleFavourite(effects->GetItems()[0].get());
    effects->ToggleFavourite(effects->GetItems()[2].get());
    tinyxml2::XMLDocument doc;
    root = doc.InsertFirstChild(doc.NewElement("CBRANWEKF"))->ToElement();
    pages->SaveXml(root);
    tinyxml2::XMLElement* media = root->FirstChildElement("CRCUnitArr");
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(media->IntAttribute("Count"), 1);
    ASSERT_NE(media->FirstChildElement("CRSampleMedia"), nullptr);
    EXPECT_EQ(media->FirstChildElement("CRSampleMedia")->IntAttribute("ID"), 3);
    tinyxml2::XMLElement* section = root->FirstChildElement("CREffectArr");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->IntAttribute("Count"), 2);
    std::vector<int> ids;
    for (tinyxml2::XMLElement* e = section->FirstChildElement("CRFilter"); e; e = e->NextSiblingElement("CRFilter"))
        ids.push_back(e->IntAttribute("Type") * 100 + e->IntAttribute("ID"));
    EXPECT_EQ(ids, (std::vector<int>{105, 107}));

    CZEContentsWnd again;
    ASSERT_TRUE(again.CreateWnd(&m_parent));
    testkit::DrainPosted();
    again.GetTabDlg()->LoadXml(root->FirstChildElement());
    auto* loaded = static_cast<CZEEffectContentWnd*>(again.GetTabDlg()->GetPage(4))->GetCategories();
    ASSERT_EQ(loaded->GetFavourites().size(), 2u);
    EXPECT_EQ(std::u16string(loaded->GetFavourites()[0]->GetName()), u"Retro");
    EXPECT_EQ(std::u16string(loaded->GetFavourites()[1]->GetName()), u"Blur");
    EXPECT_EQ(again.GetTabDlg()->GetMediaWnd()->GetBin()->GetFavourites().size(), 1u);

    // Another case is another name.
    CZEContentsWnd third;
    ASSERT_TRUE(third.CreateWnd(&m_parent));
    testkit::DrainPosted();
    section->SetName("CREFFECTARR");
    third.GetTabDlg()->LoadXml(root->FirstChildElement());
    EXPECT_TRUE(static_cast<CZEEffectContentWnd*>(third.GetTabDlg()->GetPage(4))->GetCategories()->GetFavourites().empty());
}

// Every kept input of the favourites fuzz target read into fresh pages
// without a fault: refused files (damaged, another root, newer, without a
// version) give no favourites, doubled entries toggle, unknown entries and
// sections are passed over, a huge or negative "Count" reads what is there,
// a "Count" of 0 adds nothing.
TEST_F(EffectPages, EveryKeptFavouritesInputIsReadAsFarAsItCan)
{
    const std::map<std::string, size_t> effects = {
        {"every-section.dat", 2}, {"damaged.dat", 0},     {"other-root.dat", 0},  {"newer.dat", 0},
        {"no-version.dat", 0},    {"unknown-entries.dat", 1}, {"doubled-entries.dat", 1},
        {"huge-count.dat", 1},    {"other-case.dat", 0},  {"zero-counts.dat", 0}, {"binary.dat", 0}};
    const fs::path scratch = s_dir->Path() / "favority.dat";
    // A read file sets the favourites version the object pages go by.
    const SZE_VERSION_RANGE version = ZE_GetVersionRecord(ZE_VERSION_FAVORITY);
    int replayed = 0;
    for (const auto& entry : fs::directory_iterator(QV_FAVOURITES_FUZZ_INPUTS)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Each as the first file of a process: a read file names the
        // favourites version record after itself.
        ZE_SetVersionRecord(ZE_VERSION_FAVORITY, version);
        CZEContentsWnd contents;
        ASSERT_TRUE(contents.CreateWnd(&m_parent));
        testkit::DrainPosted();
        vx::fuzz::RunFavouritesInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                     *contents.GetTabDlg(), scratch);
        testkit::DrainPosted();
        auto* page = static_cast<CZEEffectContentWnd*>(contents.GetTabDlg()->GetPage(4));
        if (const auto expected = effects.find(name); expected != effects.end()) {
            EXPECT_EQ(page->GetCategories()->GetFavourites().size(), expected->second);
        }
        ++replayed;
    }
    ZE_SetVersionRecord(ZE_VERSION_FAVORITY, version);
    EXPECT_GE(replayed, 12);
}

} // namespace
