// The object pages' add mark over the real engine and the real frame: a
// text item of the shipped databases (copied into a private data folder)
// goes onto the active track at the cursor as one object clip in one undo
// step; Ctrl+Z takes it off, Ctrl+Y puts it back. Object clips, backgrounds
// and generated units of the media bin come back from a saved project into
// a fresh frame with their values.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QKeyEvent>
#include <QString>
#include <gtest/gtest.h>

#include "TrackSectionText.h"
#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "ShippedAssets.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEContentsWnd.h"
#include "ZEDBMgr.h"
#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "ZEDocumentServices.h"
#include "ZEEIFGPUnit.h"
#include "ZEEffectCategoryWnd.h"
#include "ZEEffectContentWnd.h"
#include "ZEGPObject.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEObjListCtrl.h"
#include "ZEProjDoc.h"
#include "ZEProjElement.h"
#include "ZEQtText.h"
#include "ZEMediaPools.h"
#include "ZEObjectCategoryWnd.h"
#include "ZEObjectContentWnd.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoOClip.h"
#include "ZEUndoRun.h"
#include "ui/Input.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/DragDrop.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

namespace fs = std::filesystem;

class ObjectFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    CZETrackDockWnd* Dock() const { return m_pDock; }
    CZEMainContentsWnd* Contents() const { return m_pContents; }
};

class FrameObjectClips : public frametest::EngineFrameTest<ObjectFrame, true> {
protected:
    void SetUp() override
    {
        m_assets = std::make_unique<vxtest::ShippedAssets>();
        ASSERT_TRUE(m_assets->IsOpen());
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ui::SetFocus(*m_frame);
    }
    void TearDown() override
    {
        if (m_plant)
            m_plant->ShowProducer(nullptr);
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
        m_assets.reset();
    }
    void Key(int key, Qt::KeyboardModifiers mods)
    {
        auto send = [&](QEvent::Type type, int k, Qt::KeyboardModifiers m) {
            frametest::SendKey(m_frame.get(), type, k, m);
        };
        send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
        send(QEvent::KeyPress, key, mods);
        send(QEvent::KeyRelease, key, mods);
        send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
        ui::testkit::DrainPosted();
    }
    std::string Section() const
    {
        return vxtest::SavedTrackSection(m_frame->Dock());
    }
    CZEObjectContentWnd* TextPage() const
    {
        CZEContentsWnd* contents = m_frame->Contents() ? m_frame->Contents()->GetContentsWnd() : nullptr;
        return contents ? dynamic_cast<CZEObjectContentWnd*>(contents->GetTabDlg()->GetPage(1)) : nullptr;
    }
    CZETrackListCtrl* Row() const { return m_frame->TimelineWindow()->GetTrackRow(0, 1); }
    CZEObjectContentWnd* ObjectPage(int index) const
    {
        CZEContentsWnd* contents = m_frame->Contents() ? m_frame->Contents()->GetContentsWnd() : nullptr;
        return contents ? dynamic_cast<CZEObjectContentWnd*>(contents->GetTabDlg()->GetPage(index)) : nullptr;
    }
    // The first item of an object page added by its add mark.
    void AddFirstItem(int page)
    {
        CZEObjectContentWnd* wnd = ObjectPage(page);
        ASSERT_NE(wnd, nullptr);
        CZEObjectContentListDlg* list = wnd->GetListDlg();
        ASSERT_GT(list->GetList()->GetItemCount(), 0) << "page " << page;
        // At the row's end, after what the row holds.
        int end = 0;
        for (int i = 0; i < Row()->GetItemCount(); ++i)
            end = std::max(end, Row()->GetTrackItem(i)->m_nOut + 1);
        m_frame->Dock()->SetPlayCursorPos(end, true);
        ui::testkit::DrainPosted();
        const int owned = m_manager->GetOwnedPool()->GetCount();
        list->GetList()->GetItem(0)->m_nHitPart = ZE_OBJ_HIT_BADGE2;
        list->GetList()->SelectItem(0, 0x22, false);
        list->SendMessage(ui::ZE_CTRL_NOTIFY, 20, reinterpret_cast<ui::LPARAM>(list->GetList()));
        ui::testkit::DrainPosted();
        ASSERT_EQ(m_manager->GetOwnedPool()->GetCount(), owned + 1) << "page " << page;
    }
    std::unique_ptr<CZEEIFClipUnit> UnitOf(CVXIFObject* producer) const
    {
        return std::unique_ptr<CZEEIFClipUnit>(ZE_NewClipUnitOf(m_manager->Engine(), producer));
    }
    // A unit's values as its wrapper writes them.
    std::string ValuesOf(CVXIFObject* producer) const
    {
        std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(producer);
        if (!unit)
            return "no unit";
        tinyxml2::XMLDocument document;
        tinyxml2::XMLElement* element = document.NewElement("Unit");
        document.InsertEndChild(element);
        CZEProjElement wrapper(element);
        if (!unit->SaveXml(&wrapper))
            return "not saved";
        tinyxml2::XMLPrinter printer;
        document.Print(&printer);
        return printer.CStr();
    }
    static std::string Utf8(const VXWChar* text) { return text ? ZE_ToUtf8(text) : std::string(); }
    // Every clip of the video rows: kind, place, name, the values of the unit
    // it plays and those the track's clip keeps.
    std::vector<std::string> TimelineClips() const
    {
        std::vector<std::string> clips;
        CVXInterface* engine = m_manager->Engine();
        for (CZETrackListCtrl* row : m_frame->TimelineWindow()->GetRows(0))
            for (int i = 0; i < row->GetItemCount(); ++i) {
                CZETrackItem* item = row->GetTrackItem(i);
                CZETrackData* unit = item->GetUnit();
                if (item->IsBlank() || !unit || !unit->m_pMedia)
                    continue;
                CVXIFObject* clip = engine->GetTrackClip(row->GetEngineTrack(), i);
                clips.push_back(std::to_string(unit->m_pMedia->GetKind()) + " " + std::to_string(item->m_nIn) + "-" +
                                std::to_string(item->m_nOut) + " " + Utf8(unit->m_pMedia->GetName()) + " " +
                                ValuesOf(unit->m_pMedia->GetProducer(nullptr)) + ValuesOf(clip));
                if (clip)
                    engine->ReleaseObject(&clip);
            }
        return clips;
    }
    // The media bin's list: kind, title and values of each item.
    std::vector<std::string> BinItems() const
    {
        std::vector<std::string> items;
        CZEObjListCtrl* list = m_frame->MediaBin()->GetMediaList();
        CZEMediaDataPool* pool = m_manager->GetNormalPool();
        for (int i = 0; i < pool->GetCount(); ++i) {
            CZEMediaData* media = pool->GetAt(i);
            items.push_back(std::to_string(media->GetKind()) + " " + Utf8(media->GetName()) + " " +
                            ValuesOf(media->GetProducer(nullptr)) +
                            (list->IndexOfData(media) >= 0 ? " listed" : " not listed"));
        }
        return items;
    }
    void TypeText(CVXIFObject* producer, const char16_t* text) const
    {
        std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(producer);
        auto* feature = unit ? dynamic_cast<CVXIFGPTextUnitFeature*>(unit->GetUnit()->m_pFeature) : nullptr;
        ASSERT_NE(feature, nullptr);
        feature->InputString(text, -1);
    }
    // A background of the library (the entry's type, sub-type, picture and
    // title, as its add mark makes it) in the bin.
    CZEMediaData* AddBackground(size_t entry) const
    {
        CZEMediaDlg* bin = m_frame->MediaBin();
        int type = 3, thumb = 0, params[1] = {-1};
        CVXWString title(u"Sky");
        if (bin->GetBackgrounds().size() > entry) {
            CZEExtraRegObjData* background = bin->GetBackgrounds()[entry].get();
            type = background->GetType();
            thumb = background->GetThumbID();
            params[0] = background->GetSubType();
            title = background->GetName();
        }
        CZEMediaData* media = m_manager->CreateNormalUnitData(8, type, params[0] == -1 ? nullptr : params, thumb,
                                                              title.GetString(), 0, -1, -1);
        if (!media || bin->AddMediaItem(media, false, false, true) < 0)
            return nullptr;
        ui::testkit::DrainPosted();
        return media;
    }
    std::string Saved(const std::string& path) const
    {
        EXPECT_TRUE(m_frame->SaveProject(ZE_FromQString(QString::fromStdString(path)).GetString()));
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::unique_ptr<vxtest::ShippedAssets> m_assets;
};

TEST_F(FrameObjectClips, TheAddMarkPutsATextOnTheTimelineAsOneUndoStep)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    m_frame->Dock()->SetPlayCursorPos(20, true);
    ui::testkit::DrainPosted();
    CZEObjectContentWnd* page = TextPage();
    ASSERT_NE(page, nullptr);
    CZEObjectContentListDlg* list = page->GetListDlg();
    ASSERT_EQ(list->GetClipMgr(), m_manager) << "the page took the program's clip manager";
    ASSERT_GT(list->GetList()->GetItemCount(), 0);

    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    const std::string before = Section();
    const int items = Row()->GetItemCount();
    // The add mark of the first item, not selected before.
    list->GetList()->GetItem(0)->m_nHitPart = ZE_OBJ_HIT_BADGE2;
    list->GetList()->SelectItem(0, 0x22, false);
    list->SendMessage(ui::ZE_CTRL_NOTIFY, 20, reinterpret_cast<ui::LPARAM>(list->GetList()));
    ui::testkit::DrainPosted();

    // Inserted at the cursor: the video split around the text.
    ASSERT_EQ(Row()->GetItemCount(), items + 2);
    EXPECT_EQ(m_manager->GetOwnedPool()->GetCount(), 1);
    bool text = false;
    for (int i = 0; i < Row()->GetItemCount(); ++i)
        if (CZETrackData* unit = Row()->GetTrackItem(i)->GetUnit(); unit && unit->m_pMedia)
            text = text || unit->m_pMedia->GetKind() == 12;
    EXPECT_TRUE(text) << "a text object clip";
    // The unit's creation and the insert, chained: one Ctrl+Z takes both.
    EXPECT_EQ(history->GetDoneCount(), done + 2);
    const std::string after = Section();
    EXPECT_NE(after, before);

    // Three rounds: the redo finds the unit the undo left in the pool
    // instead of making another each time.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Row()->GetItemCount(), items);
        EXPECT_EQ(Section(), before);
        EXPECT_EQ(history->GetDoneCount(), done);
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Row()->GetItemCount(), items + 2);
        EXPECT_EQ(Section(), after);
        ui::testkit::DrainPosted();
        EXPECT_EQ(m_manager->GetOwnedPool()->GetCount(), 1) << "one text unit, however often redone";
    }
}

// Q adds the selected tile of the object page that shows, as its add mark
// does (a clicked text or sticker tile added nothing, and the media bin's
// selection, hidden under the page, would have gone in its place); on the
// media page Q adds the bin's selection as before.
TEST_F(FrameObjectClips, QAddsTheSelectedTileOfTheObjectPageThatShows)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    CZEMediaDlg* bin = m_frame->MediaBin();
    ASSERT_NE(bin, nullptr);
    ASSERT_GE(bin->AddMediaItem(video, false, false, true), 0);
    bin->GetMediaList()->SelectItem(0, 0x22, false);
    bin->UpdateSelectionState();
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 1);
    ui::testkit::DrainPosted();
    auto kinds = [&] {
        std::vector<int> out;
        for (int i = 0; i < Row()->GetItemCount(); ++i)
            if (CZETrackData* unit = Row()->GetTrackItem(i)->GetUnit(); unit && unit->m_pMedia)
                out.push_back(unit->m_pMedia->GetKind());
        return out;
    };
    auto typeQ = [&] {
        ui::SetFocus(*m_frame);
        frametest::TypeKey(m_frame.get(), Qt::Key_Q);
    };
    // The text page shows; its first tile clicked (not on a mark).
    CZEContentsWnd* contents = m_frame->Contents()->GetContentsWnd();
    contents->GetTabBar()->SendMessage(ui::WM_COMMAND, ui::WPARAM(g_zeContentsTabs[1].buttonId), 0);
    ui::testkit::DrainPosted();
    CZEObjectContentListDlg* list = TextPage()->GetListDlg();
    ASSERT_GT(list->GetList()->GetItemCount(), 0);
    list->GetList()->GetItem(0)->m_nHitPart = 0;
    list->GetList()->SelectItem(0, 0x22, false);
    ui::testkit::DrainPosted();
    ASSERT_EQ(list->GetCurrentItem(), list->GetList()->GetItem(0)->m_pData);
    typeQ();
    EXPECT_EQ(kinds(), std::vector<int>{12}) << "the text tile, not the bin's video";
    EXPECT_EQ(m_manager->GetOwnedPool()->GetCount(), 1);

    // Back on the media page, Q adds the bin's video after it.
    contents->GetTabBar()->SendMessage(ui::WM_COMMAND, ui::WPARAM(g_zeContentsTabs[0].buttonId), 0);
    ui::testkit::DrainPosted();
    typeQ();
    EXPECT_EQ(kinds(), (std::vector<int>{12, video->GetKind()}));
}

// Three text items dragged from their page onto an empty row: three object
// clips one after another, each of the previewed item's length, the units'
// creation and the drop one undo step. A drag that drops nothing leaves the
// pool and the history as they were; a press on a mark starts no drag.
TEST_F(FrameObjectClips, ThreeDraggedItemsGiveThreeClipsOfThePreviewedLength)
{
    CZEContentsWnd* contents = m_frame->Contents()->GetContentsWnd();
    contents->GetTabBar()->SendMessage(ui::WM_COMMAND, ui::WPARAM(g_zeContentsTabs[1].buttonId), 0);
    ui::testkit::DrainPosted();
    CZEObjectContentListDlg* list = TextPage()->GetListDlg();
    CZEUnitListCtrl* grid = list->GetList();
    ASSERT_GE(grid->GetItemCount(), 3);
    // A point of an item's picture or body, clear of its marks.
    const auto bodyOf = [&](int index) {
        const ui::RECT rect = grid->GetItemRect(index);
        for (int y = rect.top; y < rect.bottom; y += 3)
            for (int x = rect.left; x < rect.right; x += 3) {
                const int part = grid->HitTest(ui::POINT{x, y}, nullptr);
                if (part == ZE_OBJ_HIT_BODY || part == ZE_OBJ_HIT_THUMB)
                    return ui::POINT{x, y};
            }
        return ui::POINT{-1, -1};
    };
    const auto press = [&](int index, ui::UINT message, ui::WPARAM keys) {
        const ui::POINT point = bodyOf(index);
        grid->SendMessage(message, keys, ui::MAKELPARAM(point.x, point.y));
    };
    // The grid as the page lays it out when shown.
    if (grid->m_rcClient.Width() <= 0 || grid->m_nFirstVisible < 0) {
        grid->MoveWindow(0, 0, 700, 500, ui::TRUE);
        grid->UpdateLayout(false);
        ui::testkit::DrainPosted();
    }
    ASSERT_GE(bodyOf(1).x, 0) << "the second item is laid out";
    grid->SelectItem(0, 0x22, false);
    grid->SelectItem(2, 0x84, false);
    ui::testkit::DrainPosted();
    std::vector<int> selected;
    ASSERT_EQ(grid->GetSelectedIndices(selected), 3);
    CVXInterface* engine = m_manager->Engine();
    ASSERT_NE(list->GetPreviewUnit(), nullptr) << "the last chosen item shows in the player";
    const int length = engine->GetLength(list->GetPreviewUnit());
    ASSERT_GT(length, 0);

    CZETrackListCtrl* row = Row();
    ASSERT_EQ(row->GetItemCount(), 0);
    // The drop makes the row it lands on the active one, which no undo
    // changes back: it is the active one from the start.
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 1);
    ui::testkit::DrainPosted();
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    const int owned = m_manager->GetOwnedPool()->GetCount();
    const std::string before = Section();
    ui::POINT target{row->FrameToPixel(0, 1) + 2, 0};
    {
        ui::RECT client;
        row->GetClientRect(&client);
        target.y = client.Height() / 2;
        row->ClientToScreen(&target);
        ui::ScreenToClient(m_frame->GetSafeHwnd(), &target);
    }
    bool drop = false;
    int drags = 0;
    ui::kit::SetDragDriver([&](QMimeData& data, ui::HWND) {
        ++drags;
        return ui::testkit::ScriptDrag(m_frame->GetSafeHwnd(), target, data, drop);
    });
    // Let go outside the timeline: nothing made stays.
    press(1, ui::WM_LBUTTONDOWN, ui::MK_LBUTTON);
    EXPECT_EQ(grid->GetDragItems().size(), 3u) << "the press prepares the three";
    press(1, ui::WM_MOUSEMOVE, ui::MK_LBUTTON);
    press(1, ui::WM_LBUTTONUP, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(m_manager->GetOwnedPool()->GetCount(), owned);
    EXPECT_EQ(history->GetDoneCount(), done);
    EXPECT_EQ(Section(), before);
    EXPECT_EQ(ui::kit::LiveDragPayloadCount(), 0u);

    // The release collapsed the selection to the pressed item: the three
    // again.
    grid->SelectItem(0, 0x22, false);
    grid->SelectItem(2, 0x84, false);
    ui::testkit::DrainPosted();
    drop = true;
    press(1, ui::WM_LBUTTONDOWN, ui::MK_LBUTTON);
    press(1, ui::WM_MOUSEMOVE, ui::MK_LBUTTON);
    press(1, ui::WM_LBUTTONUP, 0);
    ui::testkit::DrainPosted();
    ui::kit::SetDragDriver(nullptr);
    EXPECT_EQ(drags, 2);
    // Where the pointer let go, one after another.
    frametest::Rows clips;
    std::vector<int> kinds;
    for (int i = 0; i < row->GetItemCount(); ++i)
        if (!row->GetTrackItem(i)->IsBlank()) {
            clips.push_back({row->GetTrackItem(i)->m_nStart, row->GetTrackItem(i)->GetLength()});
            kinds.push_back(row->GetTrackItem(i)->GetUnit()->m_pMedia->GetKind());
        }
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_LE(clips[0][0], 2);
    EXPECT_EQ(clips, (frametest::Rows{{clips[0][0], length},
                                      {clips[0][0] + length, length},
                                      {clips[0][0] + 2 * length, length}}));
    EXPECT_EQ(kinds, (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(m_manager->GetOwnedPool()->GetCount(), owned + 3);
    const std::string after = Section();
    // Three rounds: each redo makes the three units once, where the drop's
    // redo finds them.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Section(), before) << "one step takes the three off";
        EXPECT_EQ(history->GetDoneCount(), done);
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Section(), after);
        EXPECT_EQ(m_manager->GetOwnedPool()->GetCount(), owned + 3);
    }
}

// The creation of a text unit, undone and redone three times: while the
// pool holds the unit, the redo makes no other; once the unit went, the redo
// makes it again at its index with its values. A unit of another kind gives
// no creation to undo.
TEST_F(FrameObjectClips, RedoingACreationMakesTheUnitOnlyWhenItIsGone)
{
    int index = -1;
    CZEMediaData* text = m_manager->CreateOwnedUnitData(12, 0, -1, u"Title", 50, index);
    ASSERT_NE(text, nullptr);
    ASSERT_NO_FATAL_FAILURE(TypeText(text->GetProducer(nullptr), u"Kept"));
    const std::string values = ValuesOf(text->GetProducer(nullptr));
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    ASSERT_NE(ZE_PushCreateOClipUndo(text, index), nullptr);
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    CZEOwneUnitDataPool* pool = m_manager->GetOwnedPool();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        history->Undo();
        EXPECT_EQ(pool->GetAt(index), text) << "the undo leaves the unit where it is";
        history->Redo();
        EXPECT_EQ(pool->GetCount(), 1);
        EXPECT_EQ(pool->GetAt(index), text);
    }
    history->Undo();
    m_manager->ReleaseMedia(text);
    ASSERT_EQ(pool->GetCount(), 0);
    history->Redo();
    ASSERT_EQ(pool->GetCount(), 1);
    ASSERT_NE(pool->GetAt(index), nullptr);
    EXPECT_EQ(pool->GetAt(index)->GetKind(), 12);
    EXPECT_EQ(ValuesOf(pool->GetAt(index)->GetProducer(nullptr)), values);

    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(ZE_PushCreateOClipUndo(video, 0), nullptr);
    EXPECT_EQ(history->GetDoneCount(), done + 1);
}

// A text and a shape put on by their add marks: undone and redone three
// times, the timeline's clips, the owned pool and the saved project are as
// they were before the first undo.
TEST_F(FrameObjectClips, RedoneObjectClipsAreTheClipsThatWereUndone)
{
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 1);
    for (const int page : {1, 3})
        ASSERT_NO_FATAL_FAILURE(AddFirstItem(page));
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    const int owned = m_manager->GetOwnedPool()->GetCount();
    ASSERT_EQ(owned, 2);
    const std::vector<std::string> clips = TimelineClips();
    ASSERT_EQ(clips.size(), 2u);
    const std::string section = Section();
    const std::string path = m_home.File("redone.qvxp");
    const std::string saved = Saved(path);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Key(Qt::Key_Z, Qt::ControlModifier);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(TimelineClips().empty());
        Key(Qt::Key_Y, Qt::ControlModifier);
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(history->GetDoneCount(), done);
        EXPECT_EQ(m_manager->GetOwnedPool()->GetCount(), owned);
        EXPECT_EQ(TimelineClips(), clips);
        EXPECT_EQ(Section(), section);
        EXPECT_EQ(Saved(path), saved);
    }
}

// A title whose text was changed, a sticker, a shape and a changed
// background on the timeline, another background and a title in the bin:
// saved and opened again (pools, bin and timeline emptied first), every
// clip and bin item is back with its values, and saving again writes the
// same file.
TEST_F(FrameObjectClips, GeneratedUnitsComeBackFromASavedProject)
{
    const int size[2] = {160, 90};
    m_manager->ChangeProfile(size, 25, false);
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 1);
    for (const int page : {1, 3})
        ASSERT_NO_FATAL_FAILURE(AddFirstItem(page));
    {
        // A sticker showing a picture file (its saved form names the file;
        // a shipped sticker names its pack picture), put where the sticker
        // page sends its items.
        int index = -1;
        CZEMediaData* sticker = m_manager->CreateOwnedUnitData(13, 0, -1, u"Sticker", 50, index);
        ASSERT_NE(sticker, nullptr);
        std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(sticker->GetProducer(nullptr));
        auto* picture = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
        ASSERT_NE(picture, nullptr);
        CZEGPImg image;
        auto* source = new CZELogGCImg;
        source->m_strPath = ZE_FromUtf8(vxtest::Media::Still("sticker.png", 64, 48).c_str());
        image.GetImgAtt()->SetUnit(7, source);
        ASSERT_EQ(picture->LoadEngineObject(image), 1);
        int end = 0;
        for (int i = 0; i < Row()->GetItemCount(); ++i)
            end = std::max(end, Row()->GetTrackItem(i)->m_nOut + 1);
        m_frame->Dock()->SetPlayCursorPos(end, true);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({sticker}, 0));
    }
    ASSERT_EQ(m_manager->GetOwnedPool()->GetCount(), 3);
    // The text of the title the timeline's clip plays changed.
    bool typed = false;
    for (int i = 0; i < Row()->GetItemCount() && !typed; ++i) {
        CZETrackData* unit = Row()->GetTrackItem(i)->GetUnit();
        if (!unit || !unit->m_pMedia || unit->m_pMedia->GetKind() != 12)
            continue;
        ASSERT_NO_FATAL_FAILURE(TypeText(unit->m_pMedia->GetProducer(nullptr), u" changed"));
        typed = true;
    }
    ASSERT_TRUE(typed);
    CZEMediaData* onTimeline = AddBackground(0);
    ASSERT_NE(onTimeline, nullptr);
    {
        // A value of its own: the colour unit's first value moved.
        std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(onTimeline->GetProducer(nullptr));
        auto* values = dynamic_cast<CZEEIFUnit*>(unit.get());
        ASSERT_NE(values, nullptr);
        const std::string before = ValuesOf(onTimeline->GetProducer(nullptr));
        for (const SZE_UNIT_VALUE_ID& value : values->GetValueIds()) {
            union {
                int32_t whole;
                float pair[2];
            } cell{};
            unit->GetUnit()->GetValue(value.id, &cell, 0);
            if (value.type == ZE_VALUE_INT)
                cell.whole ^= 1;
            else
                cell.pair[0] = cell.pair[0] > 0.5f ? cell.pair[0] - 0.125f : cell.pair[0] + 0.125f;
            unit->GetUnit()->SetValue(value.id, &cell, 0);
            if (value.saved && ValuesOf(onTimeline->GetProducer(nullptr)) != before)
                break;
        }
        ASSERT_NE(ValuesOf(onTimeline->GetProducer(nullptr)), before);
    }
    m_frame->Dock()->SetPlayCursorPos(0, true);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({onTimeline}, 0));
    ASSERT_NE(AddBackground(1), nullptr);
    CZEMediaData* binTitle = m_manager->CreateNormalUnitData(12, 0, nullptr, -1, u"Bin title", 0, 40, -1);
    ASSERT_NE(binTitle, nullptr);
    ASSERT_NO_FATAL_FAILURE(TypeText(binTitle->GetProducer(nullptr), u"Kept in the bin"));
    ASSERT_GE(m_frame->MediaBin()->AddMediaItem(binTitle, false, false, true), 0);
    ui::testkit::DrainPosted();

    const std::vector<std::string> clips = TimelineClips(), bin = BinItems();
    ASSERT_EQ(clips.size(), 4u);
    ASSERT_EQ(bin.size(), 3u);
    const std::string path = m_home.File("units.qvxp");
    const std::string first = Saved(path);
    EXPECT_NE(first.find(" changed"), std::string::npos) << first;
    EXPECT_NE(first.find("Kept in the bin"), std::string::npos) << first;

    // Opened again: the timeline, the pools and the bin are emptied first,
    // then filled from the file alone. The edits are undo steps, so the open
    // asks to save them first: No.
    m_frame->m_strPendingProject = ZE_FromQString(QString::fromStdString(path));
    {
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDNO});
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, 25, 0);
        ui::testkit::DrainPosted();
    }
    ASSERT_EQ(ZE_ToUtf8(ZE_GetDocumentServices()->Projects().GetProjectPath()), path);

    EXPECT_EQ(m_manager->GetOwnedPool()->GetCount(), 3);
    EXPECT_EQ(TimelineClips(), clips);
    EXPECT_EQ(BinItems(), bin);
    EXPECT_EQ(Saved(path), first);
}

// An opened project of "1, 0, 0, 3" or older: the owned units its sections
// listed before the tracks are deleted, but for one a track clip plays
// (before "1, 0, 0, 3" a clip played the listed unit itself); a clip of a
// "1, 0, 0, 3" file plays a unit of its own (the current version keeps its
// list: GeneratedUnitsComeBackFromASavedProject). Saved again, it opens as
// it was saved.
TEST_F(FrameObjectClips, AnOldProjectsListedUnitsGoButForThoseItsClipsPlay)
{
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 1);
    ASSERT_NO_FATAL_FAILURE(AddFirstItem(1));
    int index = -1;
    ASSERT_NE(m_manager->CreateOwnedUnitData(12, 0, -1, u"Spare", 50, index), nullptr) << "no clip plays it";
    CZEOwneUnitDataPool* pool = m_manager->GetOwnedPool();
    ASSERT_EQ(pool->GetCount(), 2);
    const std::string current = Saved(m_home.File("current.qvxp"));
    const std::string mark = std::string("Version=\"") + ZE_PROJECT_VERSION + "\"";
    const size_t at = current.find(mark);
    ASSERT_NE(at, std::string::npos);
    const auto open = [&](const std::string& path) {
        m_frame->m_strPendingProject = ZE_FromQString(QString::fromStdString(path));
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDNO}); // keep no edits
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, 25, 0);
        ui::testkit::DrainPosted();
        EXPECT_EQ(ZE_ToUtf8(ZE_GetDocumentServices()->Projects().GetProjectPath()), path);
    };
    // The one clip's unit: its place in the owned list and its name.
    const auto played = [&] {
        for (int i = 0; i < Row()->GetItemCount(); ++i)
            if (CZETrackData* unit = Row()->GetTrackItem(i)->GetUnit(); unit && unit->m_pMedia)
                return std::to_string(pool->IndexOf(unit->m_pMedia)) + " " + Utf8(unit->m_pMedia->GetName());
        return std::string("none");
    };
    const std::string title = played();
    ASSERT_EQ(title.rfind("0 ", 0), 0u) << title;
    const struct {
        const char* version;
        int owned;
        const char* plays;
        bool saveAgain;
    } cases[] = {
        {"1, 0, 0, 3", 1, "its own, the list's first", true},
        {"1, 0, 0, 2", 1, "the listed title", false},
    };
    int modals = 0;
    ui::testkit::OnNextModal([&](ui::HWND) { ++modals; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        std::string text = current;
        text.replace(at, mark.size(), std::string("Version=\"") + c.version + "\"");
        const std::string path = m_home.File("old.qvxp");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        open(path);
        EXPECT_EQ(pool->GetCount(), c.owned);
        const std::string clips = played();
        EXPECT_EQ(clips.substr(0, 2), "0 ") << c.plays << ": " << clips;
        const std::vector<std::string> before = TimelineClips();
        EXPECT_EQ(before.size(), 1u);
        if (!c.saveAgain)
            continue;
        const std::string again = m_home.File("again.qvxp");
        const std::string saved = Saved(again);
        open(again);
        EXPECT_EQ(pool->GetCount(), c.owned);
        EXPECT_EQ(TimelineClips(), before);
        EXPECT_EQ(Saved(again), saved);
    }
    ui::testkit::OnNextModal(nullptr);
    EXPECT_EQ(modals, 0) << "neither version brings the units notice";
}

// From the pages: an effect of the shipped effect page by its add mark (30)
// on the selected clip, a transition of the transition page at the cursor
// (32) and a text by its add mark, each one undo step: undone, the saved
// track section is the one from before it, redone the one from after. The
// saved project, opened again, gives the same timeline.
TEST_F(FrameObjectClips, EffectTransitionAndTextFromThePagesRoundTrip)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    CZEContentsWnd* contents = m_frame->Contents()->GetContentsWnd();
    const auto firstOf = [&](int page) -> CZEItemData* {
        auto* wnd = dynamic_cast<CZEEffectContentWnd*>(contents->GetTabDlg()->GetPage(page));
        return wnd && !wnd->GetCategories()->GetItems().empty() ? wnd->GetCategories()->GetItems()[0].get() : nullptr;
    };
    CZEItemData* effect = firstOf(4);
    CZEItemData* transition = firstOf(7);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(transition, nullptr);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    std::vector<std::string> sections{Section()};
    const auto step = [&](const std::function<void()>& action) {
        const int done = history->GetDoneCount();
        {
            ui::testkit::MessageBoxAnswers none({});
            action();
            ui::testkit::DrainPosted();
            EXPECT_TRUE(none.Shown().empty()) << "a refusal";
        }
        EXPECT_EQ(history->GetDoneCount() > done, true);
        sections.push_back(Section());
        EXPECT_NE(sections.back(), sections[sections.size() - 2]);
    };
    Row()->SelectItem(0, 0x22, false);
    step([&] { m_frame->PostMessage(ui::ZE_FRAME_COMMAND, 30, reinterpret_cast<ui::LPARAM>(effect)); });
    EXPECT_NE(sections.back().find("CRFilter"), std::string::npos) << sections.back();
    m_frame->Dock()->SetPlayCursorPos(30, true);
    ui::testkit::DrainPosted();
    step([&] { m_frame->PostMessage(ui::ZE_FRAME_COMMAND, 32, reinterpret_cast<ui::LPARAM>(transition)); });
    EXPECT_NE(sections.back().find("CRTransition"), std::string::npos) << sections.back();
    step([&] { AddFirstItem(1); });

    for (size_t i = sections.size() - 1; i > 0; --i) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Section(), sections[i - 1]) << "undo to " << i - 1;
    }
    for (size_t i = 1; i < sections.size(); ++i) {
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Section(), sections[i]) << "redo to " << i;
    }

    const std::vector<std::string> clips = TimelineClips();
    const std::string path = m_home.File("pages.qvxp");
    const std::string saved = Saved(path);
    m_frame->m_strPendingProject = ZE_FromQString(QString::fromStdString(path));
    {
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDNO});
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, 25, 0);
        ui::testkit::DrainPosted();
    }
    ASSERT_EQ(ZE_ToUtf8(ZE_GetDocumentServices()->Projects().GetProjectPath()), path);
    EXPECT_EQ(Section(), sections.back());
    EXPECT_EQ(TimelineClips(), clips);
    EXPECT_EQ(Saved(path), saved);
}

} // namespace
