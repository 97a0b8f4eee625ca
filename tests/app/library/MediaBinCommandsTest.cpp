// The media bin's commands on the real engine with ffmpeg-made media: the
// context menu's enable mask by selection and clipboard, the menu opened by
// the list's right button, copy, paste and duplicate of generated units with
// undo, removal with undo and redo, and open and show in folder through the
// desktop's opener.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "EngineSuite.h"
#include "ShippedAssets.h"
#include "ZEAppState.h"
#include "ZEClipboardData.h"
#include "ZEDBMgr.h"
#include "ZEDesktopOpen.h"
#include "ZEFileDetailInfoDlg.h"
#include "ZEProjElement.h"
#include "ZEMediaCategoryWnd.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEMediaBar.h"
#include "ZEViewTypeNotifier.h"
#include "ZEMediaWnd.h"
#include "ZEObjListCtrl.h"
#include "ZEPopupMenu.h"
#include "ZETabWnd.h"
#include "ZEUIResources.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"
#include "UnitValues.h"

namespace {

using ui::testkit::MessageBoxAnswers;

std::string Narrow(const VXWChar* text) { return QString::fromUtf16(text ? text : u"").toStdString(); }

class MediaBinCommands : public plantest::EngineSuite {
protected:
    void SetUp() override
    {
        plantest::EngineSuite::SetUp();
        ZE_SetUndoHistory(&m_history);
        ZE_CreateContextMenuMgr();
        m_clipboard = std::make_unique<CZEClipboard>(m_mgr.get());
        ZE_SetClipboard(m_clipboard.get());
        MakePane();
    }
    void MakePane()
    {
        m_pane = std::make_unique<CZEMediaWnd>();
        ASSERT_TRUE(m_pane->CreatePane(&m_parent));
        m_pane->MoveWindow(0, 0, 800, 500, ui::TRUE);
        Bin()->SetClipMgr(m_mgr.get());
        m_mgr->SetWindows(nullptr, m_pane.get(), nullptr);
    }
    void TearDown() override
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        m_history.Clear();
        m_clipboard.reset();
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        m_pane.reset();
        ZE_ReleaseContextMenuMgr();
        ZE_SetUndoHistory(nullptr);
        ZE_SetDesktopOpener(nullptr);
        plantest::EngineSuite::TearDown();
    }
    CZEMediaDlg* Bin() const { return m_pane->GetBin(); }
    CZEObjListCtrl* List() const { return Bin()->GetMediaList(); }
    int PoolCount() const { return m_mgr->GetNormalPool()->GetCount(); }
    void Import(const std::vector<std::string>& files)
    {
        std::vector<CVXWString> paths, failed;
        for (const std::string& file : files)
            paths.push_back(vxtest::WidePath(file));
        ASSERT_EQ(Bin()->ImportFiles(paths, failed, false), int(files.size()));
    }
    // A generated unit of kind (8 background, 9 shape) added to the bin.
    CZEMediaData* AddUnit(int kind, const char16_t* title)
    {
        CZEMediaData* unit = m_mgr->CreateNormalUnitData(kind, kind == 9 ? 1 : 0, nullptr, 1, title, 0, 50, -1);
        EXPECT_NE(unit, nullptr);
        EXPECT_GE(Bin()->AddMediaItem(unit, false, false, true), 0);
        return unit;
    }
    // Selects the list's items at the indices (the first becomes the focus).
    void Select(const std::vector<int>& indices)
    {
        List()->SelectItem(-1, 0, false);
        for (size_t i = 0; i < indices.size(); ++i)
            List()->SelectItem(indices[i], i == 0 ? 0x22 : 0x42, false);
        Bin()->UpdateSelectionState();
    }
    std::vector<std::string> PoolTitles() const
    {
        std::vector<std::string> titles;
        for (int i = 0; i < PoolCount(); ++i) {
            CZEMediaData* media = m_mgr->GetNormalPool()->GetAt(i);
            titles.push_back(Narrow(media->GetPath() && *media->GetPath() ? media->GetPath() : media->GetName()));
        }
        return titles;
    }

    // A library row: database, table, type, sub-type and title.
    struct LibraryRow {
        int db, table, type, subType;
        const char* title;
    };
    // Fills set's eight databases with rows and makes the pane again over it
    // (the pane reads its library when made).
    void PaneOverLibrary(CZEDBMgr& set, std::initializer_list<LibraryRow> rows)
    {
        for (int i = 0; i < 8; ++i)
            set.m_presetPool.Add(set.m_presetPool.CreateDB(i));
        for (const LibraryRow& r : rows) {
            CZEDB* db = set.m_presetPool[r.db];
            while (db->m_tables.GetCount() <= r.table)
                db->AddTable("Basic");
            auto* row = new CZEDBTUnitData(db->m_tables[r.table]);
            row->m_nType = int16_t(r.type);
            row->m_nSubType = int16_t(r.subType);
            row->m_strTitle = r.title;
            db->m_tables[r.table]->m_rows.Add(row);
        }
        set.LoadAll();
        g_pZEDBMgr = &set;
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        m_pane.reset();
        MakePane();
        g_pZEDBMgr = nullptr;
    }

    CZEUIResources m_resources;
    CZEAppState m_state;
    ui::testkit::SpyParent m_parent{{26}, 1000, 600};
    CZEUndoMgr m_history;
    std::unique_ptr<CZEClipboard> m_clipboard;
    std::unique_ptr<CZEMediaWnd> m_pane;
};

// Which menu items a selection enables: a video, a picture, a sample, a
// background, a video with a picture, two backgrounds; paste only with
// media items on the clipboard. Properties for one video or picture.
TEST_F(MediaBinCommands, TheMenuMaskFollowsTheSelectionAndTheClipboard)
{
    Import({vxtest::Media::Pattern(), vxtest::Media::Still("still.png")});
    ASSERT_NE(m_mgr->LoadAudioFileKind10(vxtest::WidePath(vxtest::Media::Tone()).GetString(), u"Sample", 3), nullptr);
    Bin()->RefillMediaList();
    AddUnit(8, u"Back A");
    AddUnit(8, u"Back B");
    ASSERT_EQ(List()->GetItemCount(), 5);
    const struct {
        const char* name;
        std::vector<int> selection;
        uint16_t mask;
    } cases[] = {
        {"nothing", {}, 0x0000},
        {"video", {0}, 0x018B},
        {"picture", {1}, 0x018A},
        {"sample", {2}, 0x0180},
        {"background", {3}, 0x03B4},
        {"video and picture", {0, 1}, 0x0080},
        {"two backgrounds", {3, 4}, 0x02B0},
        {"background and picture", {3, 1}, 0x0080},
    };
    for (const auto& c : cases) {
        Select(c.selection);
        EXPECT_EQ(Bin()->ComputeCommandMask(), c.mask) << c.name;
    }
    // With media items on the clipboard paste joins.
    Select({3});
    ASSERT_TRUE(Bin()->CopySelectionToClipboard(false));
    Select({0});
    EXPECT_EQ(Bin()->ComputeCommandMask(), 0x01CB);
    Select({});
    EXPECT_EQ(Bin()->ComputeCommandMask(), 0x0040);
}

// Properties: a clip's details from the engine (the H.264 clip at 29.97
// fps with its stereo AAC, a clip without audio whose audio rows stay
// empty), a picture's from its file; the path's "&" doubled for the static.
TEST_F(MediaBinCommands, PropertiesShowTheDetailsOfTheFocusItem)
{
    const std::string hd = vxtest::Media::HdClip("R&D hd.mp4");
    Import({hd, vxtest::Media::SilentClip(), vxtest::Media::Picture("details.jpg")});
    ASSERT_EQ(List()->GetItemCount(), 3);
    const struct {
        const char* name;
        int index;
        const char16_t *size, *rate, *channels, *sampleRate, *format;
    } cases[] = {
        {"hd clip", 0, u"1280 x 720", u"29.97 fps", u"2", u"48000", nullptr},
        {"silent clip", 1, u"160 x 90", u"25.00 fps", u"", u"", nullptr},
        {"picture", 2, u"320 x 240", nullptr, nullptr, nullptr, u"JPG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select({c.index});
        ASSERT_TRUE(Bin()->ComputeCommandMask() & 0x0008);
        int runs = 0;
        ui::testkit::OnNextModal([&](ui::HWND dialog) {
            ++runs;
            auto* details = dynamic_cast<CZEFileDetailInfoDlg*>(ui::Wnd::FromHandle(dialog));
            ASSERT_NE(details, nullptr);
            EXPECT_EQ(details->IsPictureMode(), c.format != nullptr);
            EXPECT_EQ(details->Row(10038).GetWindowText(), c.size);
            if (c.format) {
                EXPECT_EQ(details->Row(10042).GetWindowText(), c.format);
                return;
            }
            EXPECT_EQ(details->Row(10036).GetWindowText(), c.rate);
            EXPECT_EQ(details->Row(10042).GetWindowText(), u"h264");
            EXPECT_EQ(details->Row(10045).GetWindowText(), c.channels);
            EXPECT_EQ(details->Row(10047).GetWindowText(), c.sampleRate);
            EXPECT_EQ(details->Row(10049).GetWindowText().empty(), *c.channels == 0);
            if (c.index == 0)
                EXPECT_NE(details->Row(10031).GetWindowText().find(u"R&&D hd.mp4"), std::u16string::npos);
        });
        EXPECT_TRUE(Bin()->OnBinCommand(ZE_MEDIA_CMD_PROPERTIES));
        EXPECT_EQ(runs, 1);
    }
}

// The right button on an item opens menu 101 with the mask's items enabled;
// choosing Delete removes the item as one undo step.
TEST_F(MediaBinCommands, TheRightButtonOpensTheMenuWhoseDeleteRemovesTheItem)
{
    Import({vxtest::Media::Clip("red"), vxtest::Media::Clip("blue")});
    Select({}); // the import left both selected
    const ui::RECT cell = List()->GetItemRect(1);
    List()->SendMessage(ui::WM_RBUTTONDOWN, ui::MK_RBUTTON,
                        ui::MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    ui::testkit::DrainPosted();
    CZEPopupMenu* menu = CZEPopupMenu::GetActive();
    ASSERT_NE(menu, nullptr);
    std::vector<std::pair<ui::UINT, bool>> items;
    int deleteAt = -1;
    for (size_t i = 0; i < menu->Items().size(); ++i) {
        const auto& item = menu->Items()[i];
        if (item.id == 0)
            continue; // a separator
        items.emplace_back(item.id, !(item.flags & ui::MF_GRAYED));
        if (item.id == ZE_MEDIA_CMD_DELETE)
            deleteAt = int(i);
    }
    const std::vector<std::pair<ui::UINT, bool>> expected = {
        {ZE_MEDIA_CMD_OPEN, true},   {ZE_MEDIA_CMD_SHOW_FOLDER, true}, {ZE_MEDIA_CMD_EDIT, false},
        {ZE_MEDIA_CMD_PROPERTIES, true},  {ZE_MEDIA_CMD_CUT, false},    {ZE_MEDIA_CMD_COPY, false},
        {ZE_MEDIA_CMD_PASTE, false}, {ZE_MEDIA_CMD_DUPLICATE, false},   {ZE_MEDIA_CMD_DELETE, true},
        {ZE_MEDIA_CMD_SNAPSHOT, true}};
    EXPECT_EQ(items, expected);
    ASSERT_GE(deleteAt, 0);
    menu->Invoke(deleteAt);
    ui::testkit::DrainPosted();
    EXPECT_EQ(CZEPopupMenu::GetActive(), nullptr);
    ASSERT_EQ(PoolCount(), 1);
    EXPECT_EQ(PoolTitles(), std::vector<std::string>{vxtest::Media::Clip("red")});
    EXPECT_EQ(List()->GetItemCount(), 1);
    m_history.Undo();
    EXPECT_EQ(PoolTitles(), (std::vector<std::string>{vxtest::Media::Clip("red"), vxtest::Media::Clip("blue")}));
}

// Removing one or several items is one undo step; undo brings each back at
// its old place (a picture with its length, a sample with its title), selected;
// redo removes them again, and undo after redo brings them back once more.
TEST_F(MediaBinCommands, RemovalIsUndoneAndRedoneInOneStep)
{
    const std::string video = vxtest::Media::Pattern(), still = vxtest::Media::Still("still.png"),
                      tone = vxtest::Media::Tone();
    const struct {
        const char* name;
        std::vector<int> removed;
    } cases[] = {{"one in the middle", {1}}, {"the first and the last", {0, 3}}, {"all", {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_history.Clear();
        m_mgr->ClearMediaPools();
        Bin()->RefillMediaList();
        Import({video, still, tone});
        ASSERT_NE(m_mgr->LoadMediaFile(vxtest::WidePath(vxtest::Media::Clip("green")).GetString(), -1, -1), nullptr);
        Bin()->RefillMediaList();
        const std::vector<std::string> before = PoolTitles();
        CVXInterface* engine = Engine();
        const int stillLength = engine->GetClipLength(m_mgr->GetNormalPool()->GetAt(1)->GetProducer(nullptr));
        const int done = m_history.GetDoneCount();
        Select(c.removed);
        ASSERT_EQ(Bin()->RemoveSelected(), 1);
        EXPECT_EQ(PoolCount(), 4 - int(c.removed.size()));
        EXPECT_EQ(List()->GetItemCount(), PoolCount());
        EXPECT_EQ(m_history.GetDoneCount(), done + 1) << "one step";
        for (int round = 0; round < 2; ++round) {
            m_history.Undo();
            EXPECT_EQ(PoolTitles(), before);
            EXPECT_EQ(List()->GetItemCount(), 4);
            EXPECT_EQ(Bin()->GetSelectedMedia().size(), c.removed.size());
            EXPECT_EQ(engine->GetClipLength(m_mgr->GetNormalPool()->GetAt(1)->GetProducer(nullptr)), stillLength);
            m_history.Redo();
            EXPECT_EQ(PoolCount(), 4 - int(c.removed.size()));
            EXPECT_EQ(List()->GetItemCount(), PoolCount());
        }
        // The import's own undo takes back the items the removal's undo made
        // again.
        m_history.Undo();
        m_history.Undo();
        EXPECT_EQ(PoolTitles(), std::vector<std::string>{vxtest::Media::Clip("green")});
        EXPECT_EQ(List()->GetItemCount(), 1);
    }
}

// Copy and paste of generated units: one background and then two; each
// paste is one undo step; duplicate copies and pastes at once; a single
// shape copies nothing (it does not count as generated alone) and cut takes
// the copied items out of the bin.
TEST_F(MediaBinCommands, CopyPasteAndDuplicateOfUnitsAreUndoable)
{
    Import({vxtest::Media::Clip("red")});
    AddUnit(8, u"Back A");
    AddUnit(8, u"Back B");
    AddUnit(9, u"Shape");
    const struct {
        const char* name;
        std::vector<int> selection;
        bool duplicate;
        int added; // 0: nothing copied
    } cases[] = {
        {"one background", {1}, false, 1},
        {"two backgrounds", {1, 2}, false, 2},
        {"duplicate of one", {2}, true, 1},
        {"one shape", {3}, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_clipboard->Drop();
        Select(c.selection);
        const int pool = PoolCount(), done = m_history.GetDoneCount();
        bool pasted;
        if (c.duplicate) {
            pasted = Bin()->OnBinCommand((Bin()->ComputeCommandMask(), ZE_MEDIA_CMD_DUPLICATE));
        } else {
            EXPECT_EQ(Bin()->CopySelectionToClipboard(false), c.added > 0);
            pasted = Bin()->PasteFromClipboard();
        }
        EXPECT_EQ(pasted, c.added > 0);
        ASSERT_EQ(PoolCount(), pool + c.added);
        EXPECT_EQ(List()->GetItemCount(), PoolCount());
        if (!c.added)
            continue;
        EXPECT_EQ(m_history.GetDoneCount(), done + 1);
        // The copies come last, titled as their sources; the last is selected.
        for (int i = 0; i < c.added; ++i)
            EXPECT_EQ(Narrow(m_mgr->GetNormalPool()->GetAt(pool + i)->GetName()),
                      Narrow(m_mgr->GetNormalPool()->GetAt(c.selection[size_t(i)])->GetName()));
        EXPECT_EQ(Bin()->GetSelectedMedia().back(), m_mgr->GetNormalPool()->GetAt(pool + c.added - 1));
        m_history.Undo();
        EXPECT_EQ(PoolCount(), pool);
        EXPECT_EQ(List()->GetItemCount(), pool);
        m_history.Redo();
        EXPECT_EQ(PoolCount(), pool + c.added);
        EXPECT_EQ(List()->GetItemCount(), PoolCount());
    }
    // Cut: copied, then gone from the bin; a paste brings a copy back.
    const int pool = PoolCount();
    Select({1});
    ASSERT_TRUE(Bin()->CopySelectionToClipboard(true));
    EXPECT_EQ(PoolCount(), pool - 1);
    EXPECT_TRUE(m_state.GetWord(ZE_WORD_CONTENTS).GetValue() & ZE_MEDIA_STATE_COPIED);
    ASSERT_TRUE(Bin()->PasteFromClipboard());
    EXPECT_EQ(PoolCount(), pool);
    EXPECT_EQ(Narrow(m_mgr->GetNormalPool()->GetAt(pool - 1)->GetName()), "Back A");
}

// A pasted or duplicated unit is the unit as it was copied: a background
// and a shape with a moved value, a title with typed text and a picture
// unit showing a file keep them, though the source changes after the copy.
TEST_F(MediaBinCommands, PastedUnitsKeepTheValuesTheyWereCopiedWith)
{
    CVXInterface* engine = m_mgr->Engine();
    CZEMediaData* background = AddUnit(8, u"Back");
    CZEMediaData* shape = AddUnit(9, u"Shape");
    CZEMediaData* title = m_mgr->CreateNormalUnitData(12, 0, nullptr, -1, u"Title", 0, 40, -1);
    CZEMediaData* picture = m_mgr->CreateNormalUnitData(13, 0, nullptr, -1, u"Picture", 0, 40, -1);
    ASSERT_TRUE(background && shape && title && picture);
    for (CZEMediaData* unit : {title, picture})
        ASSERT_GE(Bin()->AddMediaItem(unit, false, false, true), 0);
    ASSERT_NO_FATAL_FAILURE(unittest::ChangeAValue(engine, background));
    ASSERT_NO_FATAL_FAILURE(unittest::ChangeAValue(engine, shape));
    ASSERT_NO_FATAL_FAILURE(unittest::TypeText(engine, title, u"Typed words"));
    ASSERT_NO_FATAL_FAILURE(unittest::ShowPicture(engine, picture, vxtest::Media::Still("pasted.png", 64, 48)));
    CZEMediaData* const sources[] = {background, shape, title, picture};
    for (const bool duplicate : {false, true})
        for (int i = 0; i < int(std::size(sources)); ++i) {
            SCOPED_TRACE(testing::Message() << (duplicate ? "duplicate of " : "paste of ") << i);
            CZEMediaData* source = sources[i];
            const std::string copied = unittest::ValuesOf(engine, source);
            ASSERT_NE(copied.find("VID"), std::string::npos) << copied;
            Select({List()->IndexOfData(source)});
            const int pool = PoolCount();
            if (duplicate) {
                ASSERT_TRUE(Bin()->OnBinCommand((Bin()->ComputeCommandMask(), ZE_MEDIA_CMD_DUPLICATE)));
            } else {
                ASSERT_TRUE(Bin()->CopySelectionToClipboard(false));
                // Changed after the copy: the paste still has the copied values.
                ASSERT_NO_FATAL_FAILURE(unittest::ChangeAValue(engine, source));
                ASSERT_TRUE(Bin()->PasteFromClipboard());
            }
            ASSERT_EQ(PoolCount(), pool + 1);
            CZEMediaData* pasted = m_mgr->GetNormalPool()->GetAt(pool);
            EXPECT_EQ(pasted->GetKind(), source->GetKind());
            EXPECT_NE(pasted->GetProducer(nullptr), source->GetProducer(nullptr));
            EXPECT_EQ(unittest::ValuesOf(engine, pasted), copied);
        }
}

// Open hands the desktop the file, show in folder its folder, each as a
// local path: no command line is made from the name.
TEST_F(MediaBinCommands, OpenAndShowInFolderHandTheDesktopPaths)
{
    const std::string clip = vxtest::Media::Clip("red");
    Import({clip});
    std::vector<std::string> opened;
    ZE_SetDesktopOpener([&](const CVXWString& path) {
        opened.push_back(Narrow(path.GetString()));
        return true;
    });
    Select({0});
    EXPECT_TRUE(Bin()->OpenSelectedFile());
    EXPECT_TRUE(Bin()->ShowSelectedInFolder());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], clip);
    EXPECT_EQ(opened[1], clip.substr(0, clip.rfind('/')));
    Select({});
    EXPECT_FALSE(Bin()->OpenSelectedFile());
    EXPECT_EQ(opened.size(), 2u);
}

// The library's entries join the pool: a sample's click plays it without
// adding it, its add mark adds it (one undo step) and turns the pane back to
// its media page; a background's add mark adds a unit of the entry; a
// project holding the sample opens again with it.
TEST_F(MediaBinCommands, SamplesAndBackgroundsJoinThePool)
{
    CZEDBMgr set;
    PaneOverLibrary(set, {{6, 0, 12, 2, "Red"}, {7, 0, 1, 8, "Fall"}});
    CZEObjListCtrl* samples = Bin()->GetSampleList();
    ASSERT_EQ(samples->GetItemCount(), 1);
    samples->SelectItem(0, 0x22, false);

    // A click plays the sample in the preview; the pool stays as it was.
    Bin()->OnChildNotify(4, ui::LPARAM(samples));
    EXPECT_EQ(PoolCount(), 0);
    ASSERT_NE(Bin()->GetPendingPreview(), nullptr);
    EXPECT_EQ(s_plant->GetPreviewMode(), ZE_PREVIEW_PRODUCER);
    // The add mark adds it and the media page shows it.
    Bin()->ShowPage(3, 0);
    samples->SelectItem(0, 0x22, false);
    const int done = m_history.GetDoneCount();
    Bin()->OnChildNotify(20, ui::LPARAM(samples));
    ASSERT_EQ(PoolCount(), 1);
    CZEMediaData* sample = m_mgr->GetNormalPool()->GetAt(0);
    EXPECT_EQ(sample->GetKind(), 10);
    EXPECT_EQ(sample->GetSampleId(), 8);
    EXPECT_EQ(Bin()->GetPage(), 0);
    EXPECT_EQ(List()->GetItemCount(), 1);
    EXPECT_EQ(m_history.GetDoneCount(), done + 1);
    // Added again: it is there already (7266) and is played instead.
    {
        MessageBoxAnswers answers({MessageBoxAnswers::kClose});
        Bin()->OnChildNotify(20, ui::LPARAM(samples));
        EXPECT_EQ(answers.Shown().size(), 1u);
    }
    EXPECT_EQ(PoolCount(), 1);

    // A background's add mark: a unit of the entry, kept as one undo step.
    CZEObjListCtrl* backgrounds = Bin()->GetBackgroundList();
    ASSERT_EQ(backgrounds->GetItemCount(), 1);
    backgrounds->SelectItem(0, 0x22, false);
    Bin()->OnChildNotify(20, ui::LPARAM(backgrounds));
    ASSERT_EQ(PoolCount(), 2);
    EXPECT_EQ(m_mgr->GetNormalPool()->GetAt(1)->GetKind(), 8);
    EXPECT_EQ(Narrow(m_mgr->GetNormalPool()->GetAt(1)->GetName()), "Red");
    EXPECT_EQ(m_history.GetDoneCount(), done + 2);
    m_history.Undo();
    EXPECT_EQ(PoolCount(), 1);
    m_history.Redo();
    EXPECT_EQ(PoolCount(), 2);

    // The section with the sample, read again into an emptied pool.
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Root");
    document.InsertEndChild(root);
    CZEProjElement element(root);
    ASSERT_EQ(Bin()->SaveClipArr(element), 1);
    m_history.Clear();
    m_mgr->ClearMediaPools();
    Bin()->RefillMediaList();
    CZEMediaDlg::ClipIndexMap map;
    ASSERT_EQ(Bin()->LoadClipArr(element.FirstChildElement().get(), map), 0);
    ASSERT_GE(PoolCount(), 1);
    EXPECT_EQ(m_mgr->GetNormalPool()->GetAt(0)->GetSampleId(), 8);
    EXPECT_EQ(map[0], std::make_pair(10, 0));
    EXPECT_EQ(m_history.GetDoneCount(), 0) << "reading records no undo step";
}

// The category column beside the bin turns its pages: the sample button
// lists every sample row ("All"), an entry of its row only that table's
// rows; the background button its rows; the media button the pool again.
TEST_F(MediaBinCommands, TheColumnsButtonsShowTheirPages)
{
    CZEDBMgr set;
    PaneOverLibrary(set, {{6, 0, 12, 2, "Red"}, {7, 0, 1, 8, "Fall"}, {7, 0, 1, 9, "Rain"}, {7, 1, 2, 20, "Opening"}});
    CZEMediaCategoryDlg* column = m_pane->GetCategoryWnd() ? m_pane->GetCategoryWnd()->GetDialog() : nullptr;
    ASSERT_NE(column, nullptr);
    const auto press = [&](ui::UINT id) { column->SendMessage(ui::WM_COMMAND, ui::WPARAM(id), 0); };
    const auto showing = [](CZEObjListCtrl* list) { return (list->GetStyle() & ui::WS_VISIBLE) != 0; };
    const auto shown = [&](CZEObjListCtrl* list) {
        std::vector<std::string> titles;
        for (int i = 0; i < list->GetItemCount(); ++i)
            titles.push_back(Narrow(list->GetItem(i)->m_pData->GetName()));
        return titles;
    };

    press(ZE_MCAT_SAMPLE_CLOSED);
    EXPECT_EQ(Bin()->GetPage(), 3);
    EXPECT_TRUE(showing(Bin()->GetSampleList()));
    EXPECT_FALSE(showing(List()));
    EXPECT_EQ(shown(Bin()->GetSampleList()), (std::vector<std::string>{"Fall", "Rain", "Opening"}));
    column->GetRow(3)->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_SUB_CATEGORY_FIRST_ID + 2), 0);
    EXPECT_EQ(Bin()->GetPage(), 3);
    EXPECT_EQ(shown(Bin()->GetSampleList()), (std::vector<std::string>{"Opening"}));

    press(ZE_MCAT_BACKGROUND_CLOSED);
    EXPECT_EQ(Bin()->GetPage(), 2);
    EXPECT_EQ(shown(Bin()->GetBackgroundList()), (std::vector<std::string>{"Red"}));
    press(ZE_MCAT_FAVOURITES);
    EXPECT_EQ(Bin()->GetPage(), 1);
    press(ZE_MCAT_MEDIA);
    EXPECT_EQ(Bin()->GetPage(), 0);
    EXPECT_TRUE(showing(List()));
    EXPECT_FALSE(showing(Bin()->GetSampleList()));
}

// The media bar's view button cycles the view mode every content list
// shares (2 tiles -> 0 rows -> 1 large tiles -> 2): the bin's four lists
// take each mode, and a bin made while rows are shown starts with rows.
TEST_F(MediaBinCommands, TheViewButtonTurnsEveryListOfTheBin)
{
    CZEViewTypeNotifier& notifier = CZEViewTypeNotifier::Get();
    ASSERT_EQ(notifier.GetViewType(), 2);
    struct Restore {
        ~Restore() { CZEViewTypeNotifier::Get().SetViewType(2); }
    } restore;
    const auto modes = [this] {
        std::vector<int> modes;
        for (CZEObjListCtrl* list : {List(), Bin()->GetFavouriteList(), Bin()->GetBackgroundList(), Bin()->GetSampleList()})
            modes.push_back(list->m_nViewMode);
        return modes;
    };
    EXPECT_EQ(modes(), std::vector<int>(4, 2));
    for (const int mode : {0, 1, 2}) {
        Bin()->GetMediaBar()->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_BAR_VIEW_TYPE), 0);
        EXPECT_EQ(notifier.GetViewType(), mode);
        EXPECT_EQ(modes(), std::vector<int>(4, mode)) << "after the press to " << mode;
    }

    Bin()->GetMediaBar()->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_BAR_VIEW_TYPE), 0);
    ASSERT_EQ(notifier.GetViewType(), 0);
    m_mgr->SetWindows(nullptr, nullptr, nullptr);
    m_pane.reset();
    MakePane();
    EXPECT_EQ(modes(), std::vector<int>(4, 0)) << "a new bin follows the shared mode";
}

} // namespace
