// The object pages' add mark over the real engine and the real frame: a
// text item of the shipped databases (copied into a private data folder)
// goes onto the active track at the cursor as one object clip in one undo
// step; Ctrl+Z takes it off, Ctrl+Y puts it back. Object clips, backgrounds
// and generated units of the media bin come back from a saved project into
// a fresh frame with their values.
#include <algorithm>
#include <filesystem>
#include <fstream>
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
#include "ZEGPObject.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEObjListCtrl.h"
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
#include "ZEUndoRun.h"
#include "ui/Input.h"
#include "ui/kit/Dialog.h"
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

} // namespace
