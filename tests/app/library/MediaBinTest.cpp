// The media bin on the real engine with ffmpeg-made media: import (good,
// duplicate and unusable files, one undo step), and its section of the
// project file written, read back into a fresh clip manager and written
// again.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QString>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "EngineSuite.h"
#include "ShippedAssets.h"
#include "VXIFObjUnit.h"
#include "ZEBadFileDlg.h"
#include "ZEDBMgr.h"
#include "ZEWorkProc.h"
#include "ZEEIFGPUnit.h"
#include "ZEGPObject.h"
#include "ZEMediaPools.h"
#include "ZEMediaDlg.h"
#include "ZEMediaThumb.h"
#include "ZEFrameCommands.h"
#include "ZEMediaWnd.h"
#include "ZEMessagePump.h"
#include "ZEObjListCtrl.h"
#include "ZEProjElement.h"
#include "ZEThreadMainWindow.h"
#include "ZEUIResources.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/ClassRegistry.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"
#include "UnitValues.h"
#include "LibraryInputFuzz.h"

namespace {

using ui::testkit::MessageBoxAnswers;

// A file of bytes in the media folder.
std::string Bytes(const std::string& name, const std::string& bytes)
{
    const std::string path = vxtest::Media::Folder() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string ToXml(tinyxml2::XMLDocument& document)
{
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}

class MediaBin : public plantest::EngineSuite {
protected:
    void SetUp() override
    {
        plantest::EngineSuite::SetUp();
        ZE_SetUndoHistory(&m_history);
        m_saved = CZEMediaDlg::s_pShowBadFiles;
        CZEMediaDlg::s_pShowBadFiles = [](const std::vector<CVXWString>& paths, int mode, ui::HWND) {
            s_badFiles = paths;
            s_badMode = mode;
            ++s_badReports;
        };
        s_badFiles.clear();
        s_badReports = 0;
        MakePane();
    }
    void TearDown() override
    {
        m_history.Clear();
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        m_pane.reset();
        ZE_SetUndoHistory(nullptr);
        CZEMediaDlg::s_pShowBadFiles = m_saved;
        plantest::EngineSuite::TearDown();
    }
    void MakePane()
    {
        m_pane = std::make_unique<CZEMediaWnd>();
        ASSERT_TRUE(m_pane->CreatePane(&m_parent));
        m_pane->MoveWindow(0, 0, 800, 500, ui::TRUE);
        Bin()->SetClipMgr(m_mgr.get());
        m_mgr->SetWindows(nullptr, m_pane.get(), nullptr);
    }
    CZEMediaDlg* Bin() const { return m_pane->GetBin(); }
    int PoolCount() const { return m_mgr->GetNormalPool()->GetCount(); }
    int Import(std::vector<std::string> files)
    {
        std::vector<CVXWString> paths, failed;
        for (const std::string& file : files)
            paths.push_back(vxtest::WidePath(file));
        const int added = Bin()->ImportFiles(paths, failed, false);
        s_badFiles = failed;
        return added;
    }

    CZEUIResources m_resources; // the texts and the dialog templates
    static inline std::vector<CVXWString> s_badFiles;
    static inline int s_badMode = -1;
    static inline int s_badReports = 0;
    ui::testkit::SpyParent m_parent{{26}, 1000, 600};
    CZEUndoMgr m_history;
    std::unique_ptr<CZEMediaWnd> m_pane;
    void (*m_saved)(const std::vector<CVXWString>&, int, ui::HWND) = nullptr;
};

// Good files are added and selected with one undo step; unusable ones go
// to the bad-file list; undo and redo take the batch out and put it back.
TEST_F(MediaBin, ImportsAMixAsOneUndoStep)
{
    const std::vector<std::string> good = {vxtest::Media::Pattern(), vxtest::Media::Tone(),
                                           vxtest::Media::Still("still.png")};
    const std::vector<std::string> bad = {Bytes("empty.mp4", ""), Bytes("text.mov", "not a movie at all\n"),
                                          vxtest::Media::Folder() + "/vanished.mp4"};
    std::vector<CVXWString> paths, failed;
    for (const auto* list : {&good, &bad})
        for (const std::string& file : *list)
            paths.push_back(vxtest::WidePath(file));
    EXPECT_EQ(Bin()->ImportFiles(paths, failed, false), 3);
    EXPECT_TRUE(paths.empty());
    ASSERT_EQ(failed.size(), bad.size());
    for (size_t i = 0; i < bad.size(); ++i)
        EXPECT_EQ(QString::fromUtf16(failed[i].GetString()).toStdString(), bad[i]);
    EXPECT_EQ(PoolCount(), 3);
    EXPECT_EQ(Bin()->GetMediaList()->GetItemCount(), 3);
    EXPECT_EQ(Bin()->GetSelectedMedia().size(), 3u);
    const int kinds[] = {3, 4, 2};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_mgr->GetNormalPool()->GetAt(i)->GetKind(), kinds[i]);
    EXPECT_EQ(m_history.GetDoneCount(), 1);

    m_history.Undo();
    EXPECT_EQ(PoolCount(), 0);
    EXPECT_EQ(Bin()->GetMediaList()->GetItemCount(), 0);
    m_history.Redo();
    EXPECT_EQ(PoolCount(), 3);
    EXPECT_EQ(Bin()->GetMediaList()->GetItemCount(), 3);
    EXPECT_EQ(m_mgr->GetNormalPool()->GetAt(1)->GetKind(), 4);
}

// A path equal ignoring case to a pool item's is skipped, and however many
// there were, 6780 shows once.
TEST_F(MediaBin, SkipsDuplicatesWithOneNotice)
{
    const std::string clip = vxtest::Media::Clip("red");
    ASSERT_EQ(Import({clip}), 1);
    std::string upper = clip;
    const size_t slash = upper.rfind('/');
    for (size_t i = slash + 1; i < upper.size(); ++i)
        upper[i] = char(std::toupper(upper[i]));
    MessageBoxAnswers answers({MessageBoxAnswers::kClose, MessageBoxAnswers::kClose});
    EXPECT_EQ(Import({clip, upper, vxtest::Media::Clip("blue")}), 1);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(PoolCount(), 2);
    EXPECT_EQ(m_history.GetDoneCount(), 2);
}

// An import its message pump stops keeps the paths it did not reach, in
// order; when an outside command the frame took over stopped it the user is
// told which files were left out, when a close did nobody is asked.
TEST_F(MediaBin, AStoppedImportKeepsAndNamesTheFilesItDidNotReach)
{
    ui::testkit::SpyParent frame;
    frame.onMessage = [](const ui::testkit::SpyMessage& m) {
        if (m.message == ui::ZE_EXT_COMMAND_FORWARD)
            *reinterpret_cast<int*>(m.lParam) = 1; // taken over: the operation stops
    };
    ZE_SetThreadMainWindow(frame);
    ASSERT_EQ(ZE_GetMainWindow(), frame.GetSafeHwnd());
    struct Case {
        const char* name;
        bool close;
        const char* files[3];
    };
    const Case cases[] = {{"outside command", false, {"red", "green", "blue"}},
                          {"close", true, {"cyan", "magenta", "yellow"}}};
    int pool = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.close)
            frame.PostMessage(ui::WM_CLOSE);
        else
            ui::PostMessage(frame, ui::RegisterWindowMessage(ZE_EXT_COMMAND_MESSAGE_NAME), 1, 0);
        std::vector<CVXWString> paths, failed;
        for (const char* file : c.files)
            paths.push_back(vxtest::WidePath(vxtest::Media::Clip(file)));
        MessageBoxAnswers answers({MessageBoxAnswers::kClose});
        EXPECT_EQ(Bin()->ImportFiles(paths, failed, false), 1);
        EXPECT_EQ(PoolCount(), ++pool);
        EXPECT_TRUE(failed.empty());
        ASSERT_EQ(paths.size(), 2u);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(QString::fromUtf16(paths[i].GetString()).toStdString(), vxtest::Media::Clip(c.files[i + 1]));
        if (c.close) {
            EXPECT_TRUE(answers.Shown().empty());
        } else {
            ASSERT_EQ(answers.Shown().size(), 1u);
            const QString text = QString::fromStdU16String(answers.Shown()[0].text);
            for (const CVXWString& left : paths)
                EXPECT_TRUE(text.contains(QString::fromUtf16(left.GetString()))) << text.toStdString();
            EXPECT_FALSE(text.contains(QString::fromStdString(vxtest::Media::Clip(c.files[0]))));
        }
        ui::testkit::DrainPosted();
    }
    EXPECT_EQ(m_history.GetDoneCount(), 2);
    ZE_SetThreadMainWindow(nullptr);
}

// Undo of a removal and redo of an import make media again: five or more
// show the frame's busy layer (code 33 with a record, then without), four
// do not.
TEST_F(MediaBin, RemakingFiveMediaShowsTheBusyLayerAndFourDoNot)
{
    ui::testkit::SpyParent frame;
    std::vector<bool> busy; // each code 33: with a record (on) or without (off)
    frame.onMessage = [&](const ui::testkit::SpyMessage& m) {
        if (m.message == ui::ZE_FRAME_COMMAND && m.wParam == ZE_FRAME_CMD_LOADING_ROUND)
            busy.push_back(m.lParam != 0);
    };
    ZE_SetThreadMainWindow(frame);
    ASSERT_EQ(ZE_GetMainWindow(), frame.GetSafeHwnd());
    const char* colours[] = {"red", "green", "blue", "cyan", "magenta"};
    for (int count : {4, 5}) {
        SCOPED_TRACE(count);
        m_history.Clear();
        std::vector<std::string> files;
        for (int i = 0; i < count; ++i)
            files.push_back(vxtest::Media::Clip(colours[i]));
        ASSERT_EQ(Import(files), count);
        const std::vector<bool> shown = count >= 5 ? std::vector<bool>{true, false} : std::vector<bool>{};
        const struct {
            const char* step;
            std::function<void()> run;
            int pool;
        } steps[] = {{"remove", [&] { ASSERT_EQ(Bin()->RemoveSelected(), 1); }, 0},
                     {"undo of the removal", [&] { m_history.Undo(); }, count},
                     {"redo of the removal", [&] { m_history.Redo(); }, 0},
                     {"undo of the removal again", [&] { m_history.Undo(); }, count},
                     {"undo of the import", [&] { m_history.Undo(); }, 0},
                     {"redo of the import", [&] { m_history.Redo(); }, count}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.step);
            busy.clear();
            step.run();
            EXPECT_EQ(PoolCount(), step.pool);
            const bool remakes = std::string(step.step).rfind("undo of the removal", 0) == 0 ||
                                 std::string(step.step) == "redo of the import";
            EXPECT_EQ(busy, remakes ? shown : std::vector<bool>{});
        }
        // Empty again for the next count.
        m_history.Undo();
        m_history.Undo();
        ASSERT_EQ(PoolCount(), 0);
    }
    ZE_SetThreadMainWindow(nullptr);
}

// Undo of a removal of five or more media lets the waiting messages run
// after every fifth it makes again: a close waiting stops it there, stays
// queued for the program's loop, and the frame is asked to quit (code 14,
// 1). Four are made again without a look at the queue.
TEST_F(MediaBin, AWaitingCloseStopsTheRemakingAfterTheFifthMedia)
{
    ui::testkit::SpyParent frame;
    ZE_SetThreadMainWindow(frame);
    const struct {
        std::vector<const char*> colours;
        int remade;
    } cases[] = {{{"red", "green", "blue", "cyan"}, 4},
                 {{"magenta", "yellow", "white", "black", "orange", "purple", "pink"}, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colours.size());
        m_history.Clear();
        const int pool = PoolCount();
        std::vector<std::string> files;
        for (const char* colour : c.colours)
            files.push_back(vxtest::Media::Clip(colour));
        ASSERT_EQ(Import(files), int(files.size()));
        ASSERT_EQ(Bin()->RemoveSelected(), 1);
        ASSERT_EQ(PoolCount(), pool);
        ui::testkit::DrainPosted();
        ui::PostMessage(frame.GetSafeHwnd(), ui::WM_CLOSE, 0, 0);
        m_history.Undo();
        EXPECT_EQ(PoolCount(), pool + c.remade);
        bool closeWaits = false, quitAsked = false;
        ui::MSG msg;
        while (ui::PeekMessage(&msg, nullptr, 0, 0, ui::PM_REMOVE)) {
            if (msg.message == ui::WM_CLOSE) {
                closeWaits = true;
                continue;
            }
            quitAsked |= msg.message == ui::ZE_FRAME_COMMAND && msg.wParam == ZE_FRAME_CMD_QUIT && msg.lParam == 1;
            ui::DispatchMessage(&msg);
        }
        EXPECT_TRUE(closeWaits);
        EXPECT_EQ(quitAsked, c.remade < int(files.size()));
    }
    ZE_SetThreadMainWindow(nullptr);
}

// Dropped files wait in the bin's queue; code 24 imports them and lists the
// unusable ones in the bad-file dialog (mode 1).
TEST_F(MediaBin, DroppedFilesImportOnCode24)
{
    Bin()->QueueImport(vxtest::WidePath(vxtest::Media::Clip("green")));
    Bin()->QueueImport(vxtest::WidePath(Bytes("damaged.mp4", std::string(200, '\x07'))));
    m_pane->SendMessage(ui::ZE_CTRL_NOTIFY, 24, 0);
    EXPECT_EQ(PoolCount(), 1);
    EXPECT_EQ(s_badReports, 1);
    EXPECT_EQ(s_badMode, 1);
    ASSERT_EQ(s_badFiles.size(), 1u);
    // The queue is empty afterwards.
    m_pane->SendMessage(ui::ZE_CTRL_NOTIFY, 24, 0);
    EXPECT_EQ(s_badReports, 1);
    EXPECT_EQ(PoolCount(), 1);
}

// The category filters of the media page and the selection state.
TEST_F(MediaBin, CategoriesFilterTheList)
{
    ASSERT_EQ(Import({vxtest::Media::Pattern(), vxtest::Media::Tone(), vxtest::Media::Still("still.png")}), 3);
    const struct {
        int category;
        int count;
    } cases[] = {{1, 3}, {2, 1}, {3, 1}, {4, 1}, {5, 0}, {6, 0}};
    for (const auto& c : cases) {
        Bin()->SetMediaFilter(c.category, CVXWString());
        EXPECT_EQ(Bin()->GetMediaList()->GetItemCount(), c.count) << c.category;
    }
    Bin()->SetMediaFilter(1, CVXWString(u"PATTERN"));
    EXPECT_EQ(Bin()->GetMediaList()->GetItemCount(), 1);
}

// An import by path shows the unusable file in the bad-file dialog, mode 1,
// listing its path.
TEST_F(MediaBin, TheBadFileDialogListsWhatCouldNotBeImported)
{
    CZEMediaDlg::s_pShowBadFiles = [](const std::vector<CVXWString>& paths, int mode, ui::HWND owner) {
        ZE_ShowBadFiles(paths, mode, owner);
    };
    const std::string bad = Bytes("broken.mov", "plain text, no movie");
    int rows = -1;
    std::u16string title;
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        auto* box = dynamic_cast<CZEBadFileDlg*>(ui::Wnd::FromHandle(dialog));
        if (box) {
            rows = box->GetList().GetItemCount();
            title = ZE_GetResText(CZEBadFileDlg::TitleTextOf(1)).GetString();
            box->SendMessage(ui::WM_COMMAND, ZE_BADFILE_OK_ID, 0);
        }
    });
    EXPECT_TRUE(Bin()->ImportMedia(vxtest::WidePath(bad).GetString(), false));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(title, u"Some files could not be imported");
    ASSERT_EQ(Bin()->GetLastFailed().size(), 1u);
    EXPECT_EQ(PoolCount(), 0);
}

// A picture whose pixels do not read (a damaged IDAT, or a size past what
// the picture reader takes) is not imported as a black tile: it is listed
// with its reason, and the good picture beside it comes in.
TEST_F(MediaBin, DamagedAndOverLargePicturesAreListedWithTheirReason)
{
    const std::string good = vxtest::Media::Still("whole.png");
    std::ifstream in(good, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t data = png.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    std::string damaged = png;
    for (size_t i = data + 8; i < data + 40 && i < damaged.size(); ++i)
        damaged[i] = char(damaged[i] ^ 0x5a);
    // The header claims 30000 x 30000 pixels, its checksum made again.
    std::string large = png;
    for (size_t at : {size_t(16), size_t(20)}) {
        const uint32_t side = 30000;
        for (int b = 0; b < 4; ++b)
            large[at + size_t(b)] = char((side >> (24 - 8 * b)) & 0xff);
    }
    uint32_t crc = 0xffffffffu;
    for (size_t i = 12; i < 29; ++i) {
        crc ^= uint8_t(large[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xffffffffu;
    for (int b = 0; b < 4; ++b)
        large[29 + size_t(b)] = char((crc >> (24 - 8 * b)) & 0xff);
    const std::string damagedPath = Bytes("damaged.png", damaged), largePath = Bytes("large.png", large);

    EXPECT_EQ(Import({damagedPath, largePath, good}), 1);
    EXPECT_EQ(PoolCount(), 1);
    ASSERT_EQ(s_badFiles.size(), 2u);
    const struct {
        std::string path;
        int reason;
    } listed[] = {{damagedPath, ZE_TEXT_PICTURE_DAMAGED}, {largePath, ZE_TEXT_PICTURE_TOO_LARGE}};
    for (size_t i = 0; i < 2; ++i) {
        const std::string entry = ZE_ToUtf8(s_badFiles[i]);
        EXPECT_EQ(entry.rfind(listed[i].path, 0), 0u) << entry;
        EXPECT_NE(entry.find(ZE_ToUtf8(ZE_GetResText(listed[i].reason))), std::string::npos) << entry;
    }
}

// The library entries are read once the asset loader is done: rows it
// appends while the bin is being made are all there.
TEST_F(MediaBin, BackgroundsWaitForTheAssetLoader)
{
    CZEDBMgr set;
    for (int i = 0; i < 8; ++i)
        set.m_presetPool.Add(set.m_presetPool.CreateDB(i));
    CZEDB* backgrounds = set.m_presetPool[6];
    backgrounds->AddTable("Basic");
    ASSERT_EQ(backgrounds->m_tables.GetCount(), 1);
    CQFDBTable* table = backgrounds->m_tables[0];
    constexpr int kRows = 300;
    g_pZEDBMgr = &set;
    // The set's own loader (the bin waits only for a loader that runs),
    // appending its rows before it signals the end.
    struct Load {
        CZEDBMgr* set;
        CQFDBTable* table;
    } load{&set, table};
    set.m_pLoader = std::make_unique<CZEWorkProc>(
        [](void* data) {
            const Load& load = *static_cast<Load*>(data);
            for (int i = 0; i < kRows; ++i) {
                auto* row = new CZEDBTUnitData(load.table);
                row->m_nType = 12;
                row->m_nSubType = int16_t(i);
                row->m_strTitle = "Colour " + std::to_string(i);
                load.table->m_rows.Add(row);
            }
            return load.set->LoadAll();
        },
        &load);
    ASSERT_EQ(set.m_pLoader->Start(), 1);
    m_pane.reset();
    MakePane();
    set.m_pLoader->Stop();
    g_pZEDBMgr = nullptr;
    EXPECT_EQ(Bin()->GetBackgrounds().size(), size_t(kRows));
    ASSERT_NE(Bin()->FindBackground(12, 2), nullptr);
    EXPECT_EQ(Bin()->FindBackground(12, 2)->m_nCategory, 1);
    m_pane.reset();
    MakePane();
}

class MediaBinSection : public MediaBin {
protected:
    // The bin's two sections under a fresh root, as XML.
    std::string Save()
    {
        tinyxml2::XMLDocument document;
        tinyxml2::XMLElement* root = document.NewElement("Root");
        document.InsertEndChild(root);
        CZEProjElement element(root);
        EXPECT_EQ(Bin()->SaveClipArr(element), 1);
        EXPECT_EQ(Bin()->SaveOwneUnitArr(element), 1);
        return ToXml(document);
    }
    int Load(const std::string& xml, CZEMediaDlg::ClipIndexMap& map)
    {
        tinyxml2::XMLDocument document;
        EXPECT_EQ(document.Parse(xml.c_str()), tinyxml2::XML_SUCCESS);
        CZEProjElement root(document.RootElement());
        auto clips = root.FirstChildElement();
        return Bin()->LoadClipArr(clips.get(), map);
    }
    // Both sections as the project loader hands them: the media pool, then
    // the owned units; the first non-zero answer.
    int LoadBoth(const std::string& xml, CZEMediaDlg::ClipIndexMap& map)
    {
        tinyxml2::XMLDocument document;
        EXPECT_EQ(document.Parse(xml.c_str()), tinyxml2::XML_SUCCESS);
        CZEProjElement root(document.RootElement());
        auto section = root.FirstChildElement();
        if (const int answer = Bin()->LoadClipArr(section.get(), map))
            return answer;
        return section && section->NextSiblingElement() ? Bin()->LoadOwneUnitArr(section.get()) : 3;
    }
    std::unique_ptr<CZEEIFClipUnit> UnitOf(CZEMediaData* media) const { return unittest::UnitOf(m_mgr->Engine(), media); }
    std::string ValuesOf(CZEMediaData* media) const { return unittest::ValuesOf(m_mgr->Engine(), media); }
    // Kind, shown name and values of every record of a pool, in order.
    std::vector<std::string> Describe(CZEMediaDataPool* pool) const
    {
        std::vector<std::string> records;
        for (int i = 0; i < pool->GetCount(); ++i) {
            CZEMediaData* media = pool->GetAt(i);
            const VXWChar* title = media->GetTitle() ? media->GetTitle() : media->GetName();
            records.push_back(std::to_string(media->GetKind()) + " " +
                              QString::fromStdU16String(title ? title : u"").toStdString() + " " + ValuesOf(media));
        }
        return records;
    }
    void TypeText(CZEMediaData* media, const char16_t* text) const { unittest::TypeText(m_mgr->Engine(), media, text); }
    void ChangeAValue(CZEMediaData* media) const { unittest::ChangeAValue(m_mgr->Engine(), media); }
    void ShowPicture(CZEMediaData* media, const std::string& png) const
    {
        unittest::ShowPicture(m_mgr->Engine(), media, png);
    }
    // A fresh clip manager and bin, as a project opened after a restart.
    void Fresh()
    {
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        m_pane.reset();
        m_mgr.reset();
        m_mgr = std::make_unique<CZEClipMgr>(s_plant);
        MakePane();
    }
};

// A video, a picture of 125 frames and sample number 3.
TEST_F(MediaBinSection, WritesTheExampleAndReadsItBack)
{
    const std::string video = vxtest::Media::Pattern(), picture = vxtest::Media::Still("still.png");
    ASSERT_TRUE(m_mgr->LoadMediaFile(vxtest::WidePath(video).GetString(), -1, -1));
    ASSERT_TRUE(m_mgr->LoadMediaFile(vxtest::WidePath(picture).GetString(), 125, -1));
    ASSERT_TRUE(m_mgr->LoadAudioFileKind10(vxtest::WidePath(vxtest::Media::Tone()).GetString(), u"Sample", 3));
    const std::string xml = Save();
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(xml.c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* clips = document.RootElement()->FirstChildElement("CRClipArr");
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(clips->IntAttribute("Count"), 3);
    const tinyxml2::XMLElement* clip = clips->FirstChildElement("CRClip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->IntAttribute("Type"), 3);
    EXPECT_STREQ(clip->Attribute("Path"), video.c_str());
    clip = clip->NextSiblingElement("CRClip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->IntAttribute("Type"), 2);
    EXPECT_STREQ(clip->Attribute("Path"), picture.c_str());
    EXPECT_EQ(clip->IntAttribute("ClipLength"), 125);
    EXPECT_STREQ(clip->FirstAttribute()->Name(), "Type");
    clip = clip->NextSiblingElement("CRClip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->IntAttribute("Type"), 10);
    EXPECT_EQ(clip->IntAttribute("Sample"), 1);
    EXPECT_EQ(clip->IntAttribute("ID"), 3);
    EXPECT_EQ(clip->Attribute("Path"), nullptr);
}

// Files round-trip: save, open into a fresh clip manager, save: the same
// XML; the index map holds pool positions, also for items the list's
// category hides.
TEST_F(MediaBinSection, RoundTripsFilesWithPoolPositions)
{
    ASSERT_EQ(Import({vxtest::Media::Pattern(), vxtest::Media::Tone(), vxtest::Media::Still("still.png")}), 3);
    const std::string first = Save();
    Fresh();
    Bin()->SetMediaFilter(2, CVXWString()); // videos only
    CZEMediaDlg::ClipIndexMap map;
    ASSERT_EQ(Load(first, map), 0);
    EXPECT_EQ(PoolCount(), 3);
    EXPECT_EQ(Bin()->GetMediaList()->GetItemCount(), 1);
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0], std::make_pair(3, 0));
    EXPECT_EQ(map[1], std::make_pair(4, 1));
    EXPECT_EQ(map[2], std::make_pair(2, 2));
    EXPECT_EQ(Save(), first);
}

// Generated units in the media pool (a background, a shape, a two-line
// title, a picture, among files) and owned by the timeline (a title, a
// shape, a sticker) come back into a fresh clip manager with their names and
// values; the index map holds pool positions; saving again gives the same
// XML.
TEST_F(MediaBinSection, GeneratedUnitsComeBackWithTheirValues)
{
    const std::string png = vxtest::Media::Still("sticker.png", 64, 48);
    ASSERT_EQ(Import({vxtest::Media::Pattern()}), 1);
    CZEMediaData* background = m_mgr->CreateNormalUnitData(8, 3, nullptr, 1571, u"Sky", 0, 50, -1);
    CZEMediaData* shape = m_mgr->CreateNormalUnitData(9, 1, nullptr, 7, u"Frame", 0, 40, -1);
    CZEMediaData* title = m_mgr->CreateNormalUnitData(12, 0, nullptr, -1, u"Two\r\nlines", 0, 60, -1);
    CZEMediaData* picture = m_mgr->CreateNormalUnitData(13, 0, nullptr, -1, u"Picture", 0, 45, -1);
    ASSERT_TRUE(background && shape && title && picture);
    ASSERT_NO_FATAL_FAILURE(ChangeAValue(background));
    ASSERT_NO_FATAL_FAILURE(ChangeAValue(shape));
    ASSERT_NO_FATAL_FAILURE(TypeText(title, u"In the bin"));
    ASSERT_NO_FATAL_FAILURE(ShowPicture(picture, png));
    int index = -1;
    CZEMediaData* ownedTitle = m_mgr->CreateOwnedUnitData(12, 0, -1, u"Title", 70, index);
    CZEMediaData* ownedShape = m_mgr->CreateOwnedUnitData(9, 2, -1, u"Star", 30, index);
    CZEMediaData* sticker = m_mgr->CreateOwnedUnitData(13, 0, -1, u"Sticker", 35, index);
    ASSERT_TRUE(ownedTitle && ownedShape && sticker);
    EXPECT_EQ(index, 2);
    ASSERT_NO_FATAL_FAILURE(TypeText(ownedTitle, u"Changed words"));
    ASSERT_NO_FATAL_FAILURE(ChangeAValue(ownedShape));
    ASSERT_NO_FATAL_FAILURE(ShowPicture(sticker, png));
    Bin()->RefillMediaList();

    const std::string first = Save();
    EXPECT_NE(first.find("Name=\"Two lines\""), std::string::npos) << "a line break is written as a blank";
    EXPECT_NE(first.find("In the bin"), std::string::npos) << first;
    EXPECT_NE(first.find("Changed words"), std::string::npos) << first;
    // The descriptor's identity comes first, the unit's values after it.
    EXPECT_NE(first.find("<CRCUnitArr ThumbID=\"1571\" ClipLength=\"50\" Name=\"Sky\" Type=\"2\" ID=\"3\" VID"),
              std::string::npos)
        << first;
    std::vector<std::string> media = Describe(m_mgr->GetNormalPool());
    media[3] = "12 Two lines " + ValuesOf(title);
    const std::vector<std::string> owned = Describe(m_mgr->GetOwnedPool());

    Fresh();
    CZEMediaDlg::ClipIndexMap map;
    ASSERT_EQ(LoadBoth(first, map), 0);
    EXPECT_EQ(Describe(m_mgr->GetNormalPool()), media);
    EXPECT_EQ(Describe(m_mgr->GetOwnedPool()), owned);
    EXPECT_EQ(Bin()->GetMediaList()->GetItemCount(), 5) << "the units show in the bin";
    const std::pair<int, int> positions[] = {{3, 0}, {8, 1}, {9, 2}, {12, 3}, {13, 4}};
    ASSERT_EQ(map.size(), std::size(positions));
    for (int i = 0; i < int(std::size(positions)); ++i)
        EXPECT_EQ(map[i], positions[i]) << i;
    CVXWString text;
    std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(m_mgr->GetOwnedPool()->GetAt(0));
    ASSERT_NE(dynamic_cast<CZEEIFGPTextUnit*>(unit.get()), nullptr);
    static_cast<CZEEIFGPTextUnit&>(*unit).GetText(text);
    EXPECT_EQ(std::u16string(text.GetString()), u"Changed words");
    EXPECT_EQ(Save(), first);
}

// Files written before the descriptors carried the units' values still
// open: the units come back with the values they are made with, in their
// places, so the timeline's clip indexes still meet them.
TEST_F(MediaBinSection, DescriptorsWithoutValuesStillOpen)
{
    const std::string video = vxtest::Media::Pattern();
    const std::string xml =
        "<Root><CRClipArr Count=\"3\"><CRClip Type=\"8\"><CRCUnitArr ThumbID=\"1\" Name=\"\" ClipLength=\"50\"/>"
        "</CRClip><CRClip Type=\"12\"><CRCUnitArr ThumbID=\"1\" Name=\"Words\" ClipLength=\"40\"/></CRClip>"
        "<CRClip Type=\"3\" Path=\"" + video + "\"/></CRClipArr><CROwneUnitArr Count=\"2\"><CROwneUnit Type=\"12\">"
        "<CRCUnitArr ThumbID=\"-1\" Name=\"\" ClipLength=\"60\"/></CROwneUnit><CROwneUnit Type=\"9\">"
        "<CRCUnitArr ThumbID=\"-1\" Name=\"\" ClipLength=\"30\"/></CROwneUnit></CROwneUnitArr></Root>";
    CZEMediaDlg::ClipIndexMap map;
    ASSERT_EQ(LoadBoth(xml, map), 0);
    EXPECT_EQ(PoolCount(), 3);
    EXPECT_EQ(m_mgr->GetOwnedPool()->GetCount(), 2);
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0], std::make_pair(8, 0));
    EXPECT_EQ(map[1], std::make_pair(12, 1));
    EXPECT_EQ(map[2], std::make_pair(3, 2));
    EXPECT_EQ(m_mgr->GetNormalPool()->GetAt(1)->GetKind(), 12);
    EXPECT_EQ(m_mgr->GetOwnedPool()->GetAt(1)->GetKind(), 9);
    EXPECT_EQ(m_mgr->Engine()->GetClipLength(m_mgr->GetOwnedPool()->GetAt(0)->GetProducer(nullptr)), 60);

    // A unit without its descriptor is damage: what came before stays.
    const struct {
        const char* name;
        std::string body;
        int media, owned;
    } damaged[] = {
        {"background without descriptor",
         "<CRClipArr Count=\"2\"><CRClip Type=\"3\" Path=\"" + video + "\"/><CRClip Type=\"8\"/></CRClipArr>", 1, 0},
        {"owned unit with another child",
         "<CRClipArr Count=\"0\"/><CROwneUnitArr Count=\"2\"><CROwneUnit Type=\"13\"><CRCUnitArr/></CROwneUnit>"
         "<CROwneUnit Type=\"9\"><CRClip/></CROwneUnit></CROwneUnitArr>",
         0, 1},
        {"owned unit misnamed", "<CRClipArr Count=\"0\"/><CROwneUnitArr Count=\"1\"><CRUnit Type=\"9\"/></CROwneUnitArr>", 0, 0},
    };
    for (const auto& c : damaged) {
        Fresh();
        map.clear();
        EXPECT_EQ(LoadBoth("<Root>" + c.body + "</Root>", map), 3) << c.name;
        EXPECT_EQ(PoolCount(), c.media) << c.name;
        EXPECT_EQ(m_mgr->GetOwnedPool()->GetCount(), c.owned) << c.name;
    }
}

// A damaged section answers 3 and keeps what was read before the damage.
// A reopened bin lists its items at once; their pictures are made while
// the UI is idle, a painted tile's first, none for an item removed
// meanwhile, and every tile has its picture in the end.
TEST_F(MediaBinSection, AReopenedBinListsItsItemsAtOnceAndThePicturesFollow)
{
    ZE_InstallMediaThumbMaker(); // as the program does
    ASSERT_EQ(Import({vxtest::Media::Clip("red"), vxtest::Media::Clip("green"), vxtest::Media::Clip("blue"),
                      vxtest::Media::Clip("yellow"), vxtest::Media::Still("still.png")}),
              5);
    const std::string saved = Save();
    Fresh();
    Bin()->SetMediaFilter(4, CVXWString()); // pictures only: the still is the one painted tile
    CZEMediaDlg::ClipIndexMap map;
    ASSERT_EQ(Load(saved, map), 0);
    CZENormalMDataPool* pool = m_mgr->GetNormalPool();
    ASSERT_EQ(pool->GetCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pool->GetAt(i)->GetThumbImage(), nullptr) << i;
    EXPECT_EQ(Bin()->GetQueuedThumbCount(), 5u);
    CZEMediaData* still = pool->GetAt(4);
    ui::testkit::Render(Bin()->GetMediaList()->GetSafeHwnd());
    EXPECT_EQ(Bin()->MakeQueuedThumbs(0), 4u); // a slice makes at least one: the painted still
    EXPECT_NE(still->GetThumbImage(), nullptr);
    EXPECT_EQ(pool->GetAt(0)->GetThumbImage(), nullptr);
    // The first video leaves the pool before its turn.
    CZEMediaData* gone = pool->GetAt(0);
    Bin()->SetMediaFilter(1, CVXWString());
    ASSERT_TRUE(Bin()->GetMediaList()->SelectItem(0, 0x22, false));
    EXPECT_EQ(Bin()->RemoveSelected(), 1);
    ASSERT_EQ(pool->IndexOf(gone), -1);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (Bin()->GetQueuedThumbCount() > 0 && std::chrono::steady_clock::now() < limit) {
        ui::testkit::DrainPosted();
        std::this_thread::yield();
    }
    EXPECT_EQ(Bin()->GetQueuedThumbCount(), 0u);
    ASSERT_EQ(pool->GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(pool->GetAt(i)->GetThumbImage(), nullptr) << i;
}

TEST_F(MediaBinSection, DamagedSectionsKeepWhatWasRead)
{
    const std::string clip = vxtest::Media::Clip("yellow");
    const std::string good = "<CRClip Type=\"3\" Path=\"" + clip + "\"/>";
    // A file that is there but no decoder reads.
    const std::string unreadable = vxtest::Media::Folder() + "/unreadable.mp4";
    std::ofstream(unreadable, std::ios::binary) << std::string(4096, '\x5a');
    const struct {
        const char* name;
        std::string body;
        int kept;
    } cases[] = {
        {"missing file", good + "<CRClip Type=\"3\" Path=\"" + vxtest::Media::Folder() + "/gone.mp4\"/>", 1},
        {"wrong name", good + "<CRClp Type=\"3\" Path=\"" + clip + "\"/>", 1},
        {"unknown sample", good + "<CRClip Type=\"10\" Sample=\"1\" ID=\"99\"/>", 1},
        {"no path", "<CRClip Type=\"2\"/>" + good, 0},
        {"a file that cannot be opened", good + "<CRClip Type=\"3\" Path=\"" + unreadable + "\"/>" + good, 1},
    };
    for (const auto& c : cases) {
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        Fresh();
        CZEMediaDlg::ClipIndexMap map;
        EXPECT_EQ(Load("<Root><CRClipArr Count=\"99999999\">" + c.body + "</CRClipArr></Root>", map), 3) << c.name;
        EXPECT_EQ(PoolCount(), c.kept) << c.name;
    }
    // Without "Type" an element is skipped and takes no position.
    Fresh();
    CZEMediaDlg::ClipIndexMap map;
    EXPECT_EQ(Load("<Root><CRClipArr Count=\"2\"><CRClip Path=\"x\"/>" + good + "</CRClipArr></Root>", map), 0);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0], std::make_pair(3, 0));
    EXPECT_EQ(Bin()->LoadClipArr(nullptr, map), 3);
}

} // namespace

namespace {

// Replays the library fuzz target's kept inputs (damaged stored items of
// each kind, damaged sections of both kinds) through the steps the target
// runs, each into a fresh bin on the real engine: each is read without a
// fault.
TEST_F(MediaBinSection, EveryKeptFuzzInputIsReadWithoutAFault)
{
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QV_LIBRARY_FUZZ_INPUTS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Fresh();
        vx::fuzz::RunLibraryInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), *Bin(), *m_mgr);
        ++replayed;
    }
    EXPECT_GE(replayed, 12);
}

} // namespace
