// The library pages' add marks over the real engine: frame commands 30 (an
// effect on the selected clip), 32 (a transition at the cursor), 41 (a
// trans-filter at the end of the selected clip) and sub-command 24 (every
// filter of the clip off) each make one undo step; Ctrl+Z gives back the
// saved track section from before, Ctrl+Y the one from after. The effect
// changes the picture the player shows; the shipped effect page's "Blur"
// blurs it.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "TrackSectionText.h"
#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXInterface.h"
#include "VXMltTest.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ShippedAssets.h"
#include "ZEContentsPreSet.h"
#include "ZEContentsWnd.h"
#include "ZEDB.h"
#include "ZEEIFEffectRecords.h"
#include "ZEEffectContentWnd.h"
#include "ZEEngineEvents.h"
#include "ZEMainContentsWnd.h"
#include "ZEPropertiesDlg.h"
#include "ZEMediaDlg.h"
#include "ZEObjEditModeData.h"
#include "ZEPropertyPaneDlg.h"
#include "ZETextPropertyDlg.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewWnd.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIResources.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/Input.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

// A library item as the pages hold it: a preset row of type and sub-type.
struct LibraryItem {
    LibraryItem(int type, int subType) : row(nullptr)
    {
        row.m_nType = int16_t(type);
        row.m_nSubType = int16_t(subType);
        item = std::make_unique<CZEExtraRegObjData>(0, 0, &row);
    }
    ~LibraryItem() { item->m_pRow = nullptr; }
    CZEDBTUnitData row;
    std::unique_ptr<CZEExtraRegObjData> item;
};

class FrameLibraryEffects : public frametest::EngineFrameTest<frametest::TimelineFrame, true> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ui::SetFocus(*m_frame);
    }
    void TearDown() override
    {
        frametest::StopPreview(m_plant);
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
    }
    // Runs a step that must open no message box: one that opens is closed
    // (a refusal would otherwise wait for a person) and fails the test.
    static void WithoutBox(const std::function<void()>& step)
    {
        ui::testkit::MessageBoxAnswers none({});
        step();
        for (const ui::kit::ShownMessageBox& shown : none.Shown())
            ADD_FAILURE() << "a message box: " << testing::PrintToString(shown.text);
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        WithoutBox([&] { frametest::TypeKey(m_frame.get(), key, mods); });
    }
    // The page's add mark: the command posted with the item, then run.
    void PostRun(EZE_FRAME_COMMAND command, const LibraryItem& item)
    {
        m_frame->PostMessage(ui::ZE_FRAME_COMMAND, command, reinterpret_cast<ui::LPARAM>(item.item.get()));
        ui::testkit::DrainPosted();
    }
    void Post(EZE_FRAME_COMMAND command, const LibraryItem& item)
    {
        WithoutBox([&] { PostRun(command, item); });
    }
    // The track section as the project file holds it.
    std::string Section() const
    {
        return vxtest::SavedTrackSection(m_frame->Dock());
    }
    // Ctrl+Z gives before back, Ctrl+Y after.
    void ExpectUndoRedo(const std::string& before, const std::string& after)
    {
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Section(), before);
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Section(), after);
    }
    // An addition previewed as a preset on the timeline was kept and its
    // preset edit closed: no anchor open, no clip still marked.
    void ExpectPresetEnded() const
    {
        EXPECT_EQ(m_manager->GetPresetAnchor(), nullptr);
        EXPECT_EQ(Window()->GetPresetAnchor()->GetMode(), 0);
        EXPECT_FALSE(ZE_GetAppState()->GetDocumentWord() & ZE_DOC_EDIT_OPEN);
        for (int i = 0; i < Row()->GetItemCount(); ++i)
            EXPECT_EQ(Row()->GetTrackItem(i)->m_nFlags & 0x04, 0) << "clip " << i << " still marked";
    }
    QImage Picture(int position) { return frametest::ShownPicture(m_frame.get(), position); }
    CZETrackWnd* Window() const { return m_frame->TimelineWindow(); }
    CZEMainContentsWnd* Contents() const { return m_frame->m_pContents; }
    CZETrackListCtrl* Row() const { return Window()->GetTrackRow(0, 1); }
    CZETrackData* Unit(int index) const { return Row()->GetTrackItem(index)->GetUnit(); }
    std::vector<int> FilterIds(int index) const
    {
        std::vector<int> ids;
        for (int i = 0; Unit(index)->m_pFilters && i < Unit(index)->m_pFilters->GetCount(); ++i)
            ids.push_back(Unit(index)->m_pFilters->GetAt(i)->GetEffectId());
        return ids;
    }
};

TEST_F(FrameLibraryEffects, AddMarksPutEffectsTransitionsAndTransFiltersOnAsOneUndoStepEach)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    // Two clips on the upper video track, the one with an effect row.
    Window()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_EQ(Row()->GetItemCount(), 2);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    ASSERT_NE(history, nullptr);

    // 30: a blur on the selected second clip, seen in the preview.
    const QImage plain = Picture(80);
    ASSERT_FALSE(plain.isNull());
    const LibraryItem blur(1, 19);
    std::string before = Section();
    int done = history->GetDoneCount();
    Row()->SelectItem(1, 0x22, false);
    Post(ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, blur);
    EXPECT_EQ(FilterIds(1), std::vector<int>{19});
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    ExpectPresetEnded();
    std::string after = Section();
    EXPECT_NE(after.find("CRFilter"), std::string::npos) << after;
    const QImage blurred = Picture(80);
    ASSERT_FALSE(blurred.isNull());
    EXPECT_NE(blurred, plain) << "the effect shows in the preview";
    ExpectUndoRedo(before, after);
    // The same effect again adds nothing.
    Post(ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, blur);
    EXPECT_EQ(FilterIds(1), std::vector<int>{19});

    // 32: a fade (id 0, the first of the ids) at the cursor on the effect
    // row; the bottom track has none.
    const LibraryItem fade(0, 0);
    m_frame->Dock()->SetPlayCursorPos(50, true);
    ui::testkit::DrainPosted();
    before = Section();
    done = history->GetDoneCount();
    Post(ZE_FRAME_CMD_ADD_TRANSITION, fade);
    CZEClipTrack* track = m_manager->GetClipTrack(0, 1);
    ASSERT_EQ(track->m_transitions.GetCount(), 1);
    EXPECT_EQ(track->GetTransition(0)->GetSectionStart(), 50);
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    ExpectPresetEnded();
    after = Section();
    EXPECT_NE(after.find("CRTransition"), std::string::npos) << after;
    ExpectUndoRedo(before, after);
    Window()->SetActiveTrackAt(0, 0);
    {
        ui::testkit::MessageBoxAnswers answers({1});
        PostRun(ZE_FRAME_CMD_ADD_TRANSITION, fade);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_NE(answers.Shown()[0].text.find(u"no row for transitions"), std::u16string::npos) << "6776";
    }
    Window()->SetActiveTrackAt(0, 1);

    // 41: a trans-filter at the end of the first clip, as long as the
    // setting's two seconds at 25 frames a second; one there is replaced.
    const LibraryItem push(0, 3);
    Row()->SelectItem(0, 0x22, false);
    before = Section();
    done = history->GetDoneCount();
    Post(ZE_FRAME_CMD_TRANSITION_AT_END, push);
    CZEEIFTransFilter* filter = Unit(0)->m_pEndTransFilter;
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetSectionStart(), 10);
    EXPECT_EQ(filter->GetSectionEnd(), 60);
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    after = Section();
    EXPECT_NE(after.find("CRTransFilter"), std::string::npos) << after;
    ExpectUndoRedo(before, after);
    const LibraryItem fadeFilter(0, 0);
    const std::string withPush = Section();
    Post(ZE_FRAME_CMD_TRANSITION_AT_END, fadeFilter);
    ASSERT_EQ(track->m_transFilters.GetCount(), 1);
    EXPECT_EQ(track->GetTransFilter(0)->GetId(), 0);
    const std::string withFade = Section();
    ExpectUndoRedo(withPush, withFade);
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(track->m_transFilters.GetCount(), 1);
    EXPECT_EQ(track->GetTransFilter(0)->GetId(), 3) << "the replaced one came back";
    Key(Qt::Key_Y, Qt::ControlModifier);

    // Sub-command 24: three filters leave as one command and come back in
    // their order.
    Row()->SelectItem(1, 0x22, false);
    Post(ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, LibraryItem(0, 1));
    Post(ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, LibraryItem(1, 1));
    ASSERT_EQ(FilterIds(1), (std::vector<int>{19, 1, 1}));
    before = Section();
    done = history->GetDoneCount();
    WithoutBox([&] {
        m_frame->PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_REMOVE_CLIP_FILTERS);
        ui::testkit::DrainPosted();
    });
    EXPECT_TRUE(FilterIds(1).empty());
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    after = Section();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(FilterIds(1), (std::vector<int>{19, 1, 1}));
    EXPECT_EQ(Unit(1)->m_pFilters->GetAt(0)->GetCategory(), 1);
    EXPECT_EQ(Unit(1)->m_pFilters->GetAt(1)->GetCategory(), 0);
    EXPECT_EQ(Section(), before);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Section(), after);
}

// Every refusal of the add marks, one table: each case sets the timeline up,
// runs the command and must show exactly its message and change nothing.
TEST_F(FrameLibraryEffects, RefusalsShowTheirMessageAndChangeNothing)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    const std::string tonePath = vxtest::Media::Make("sine_2s.wav", {"-f", "lavfi", "-i", "sine=frequency=440:duration=2"});
    CZEMediaData* tone = m_manager->LoadMediaFile(ZE_FromUtf8(tonePath.c_str()).GetString(), -1, -1);
    ASSERT_NE(tone, nullptr);
    int unitIndex = -1;
    CZEMediaData* text = m_manager->CreateOwnedUnitData(12, 0, -1, u"Title", 50, unitIndex);
    ASSERT_NE(text, nullptr);
    // Video track 0: the video; track 1: the video, then the title; audio
    // track 0: the tone.
    Window()->SetActiveTrackAt(0, 0);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    Window()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_TRUE(m_frame->AddMediaToTimeline({text}, 0));
    Window()->SetActiveTrackAt(1, 0);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({tone}, 0));
    ASSERT_EQ(Row()->GetItemCount(), 2);

    const LibraryItem blur(1, 19), fadeOut(2, 1), fade(0, 0), fadeTo(1, 1);
    const auto clearSelection = [&] {
        Window()->GetMultiSel()->Clear();
        for (const int kind : {0, 1})
            for (CZETrackListCtrl* row : Window()->GetRows(kind))
                row->SelectItem(-1, 0x22, false);
    };
    // Selects item of a row and makes its track the active one.
    const auto select = [&](int kind, int track, int item) {
        clearSelection();
        Window()->SetActiveTrackAt(kind, track);
        Window()->GetTrackRow(kind, track)->SelectItem(item, 0x22, false);
        ui::testkit::DrainPosted();
    };
    struct Case {
        const char* what;
        std::function<void()> setUp;
        EZE_FRAME_COMMAND command;
        const LibraryItem* item;
        int message;
    } cases[] = {
        {"locked track", [&] { select(0, 1, 0); Window()->SetTrackLocked(true, 0, 1); },
         ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, &blur, 6773},
        {"several clips", [&] {
             clearSelection();
             Window()->SetActiveTrackAt(0, 1);
             CZETrackListCtrl* lower = Window()->GetTrackRow(0, 0);
             Window()->GetMultiSel()->Clear();
             lower->SelectItem(0, 0x44, false);
             Row()->SelectItem(0, 0x44, false);
             Window()->GetMultiSel()->AddTrackRow(lower);
             Window()->GetMultiSel()->AddTrackRow(Row());
             ASSERT_TRUE(Window()->HasMultiSelection());
         }, ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, &blur, 7862},
        {"nothing selected", [&] { clearSelection(); Window()->SetActiveTrackAt(0, 1); },
         ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, &blur, 6775},
        {"no clip on the active track", [&] {
             select(0, 0, 0);
             Window()->SetActiveTrackAt(0, 1);
             Row()->SelectItem(-1, 0x22, false);
             ui::testkit::DrainPosted();
         }, ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, &blur, 6777},
        {"video effect on an audio track", [&] { select(1, 0, 0); }, ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, &blur, 6778},
        {"audio effect on a title", [&] { select(0, 1, 1); }, ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, &fadeOut, 6779},
        {"effect pane with nothing selected", [&] { clearSelection(); Window()->SetActiveTrackAt(0, 1); },
         ZE_FRAME_CMD_SHOW_EFFECT_PANE, &blur, 6775},
        {"effect pane of an audio effect on a title", [&] { select(0, 1, 1); }, ZE_FRAME_CMD_SHOW_EFFECT_PANE,
         &fadeOut, 6779},
        {"transition on the bottom track", [&] { select(0, 0, 0); }, ZE_FRAME_CMD_ADD_TRANSITION, &fade, 6776},
        {"transition pane on the bottom track", [&] { select(0, 0, 0); }, ZE_FRAME_CMD_SHOW_TRANSITION_PANE, &fade,
         6776},
        {"trans-filter on an audio clip", [&] { select(1, 0, 0); }, ZE_FRAME_CMD_TRANSITION_AT_END, &fadeTo, 7521},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(c.setUp());
        const std::string before = Section();
        const int done = ZE_GetUndoHistory()->GetDoneCount();
        ui::testkit::MessageBoxAnswers answers({1});
        PostRun(c.command, *c.item);
        ASSERT_EQ(answers.Shown().size(), 1u);
        const CVXWString expected = ZE_LoadString(c.message);
        EXPECT_EQ(answers.Shown()[0].text, std::u16string(expected.GetString())) << c.message;
        EXPECT_EQ(Section(), before);
        EXPECT_EQ(ZE_GetUndoHistory()->GetDoneCount(), done);
        EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd()) << "no pane shown";
        Window()->SetTrackLocked(false, 0, 1);
    }
}

// The audio fade-out added from the page runs one second of the project's
// frames, truncated: 30 at 30 fps, 29 at 29.97; other effects get no value.
TEST_F(FrameLibraryEffects, TheAudioFadeOutTakesTheTruncatedFrameRate)
{
    const std::string tonePath = vxtest::Media::Make("sine_2s.wav", {"-f", "lavfi", "-i", "sine=frequency=440:duration=2"});
    for (const double rate : {30.0, 30000.0 / 1001.0}) {
        SCOPED_TRACE(rate);
        const int size[2] = {160, 90};
        m_manager->ChangeProfile(size, rate, false);
        CZEMediaData* tone = m_manager->LoadMediaFile(ZE_FromUtf8(tonePath.c_str()).GetString(), -1, -1);
        ASSERT_NE(tone, nullptr);
        Window()->SetActiveTrackAt(1, 0);
        CZETrackListCtrl* row = Window()->GetTrackRow(1, 0);
        m_frame->Dock()->SetPlayCursorPos(0, true);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({tone}, 0));
        row->SelectItem(0, 0x22, false);
        ui::testkit::DrainPosted();
        Post(ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, LibraryItem(2, 1));
        CZETrackData* unit = row->GetTrackItem(0)->GetUnit();
        ASSERT_TRUE(unit->m_pFilters && unit->m_pFilters->GetCount() == 1);
        EXPECT_EQ(unit->m_pFilters->GetAt(0)->GetAuxValue(), int(rate));
        ZE_Undo();
        ZE_Undo();
        ui::testkit::DrainPosted();
        ASSERT_EQ(row->GetItemCount(), 0);
    }
}

TEST_F(FrameLibraryEffects, TransitionRangesStayInsideTheTimelineAndBeforeTheNextOne)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    Window()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_EQ(m_frame->Dock()->GetTimelineLength(), 60);
    // Two transitions: the later one is cut to the timeline, the earlier
    // one to the later one.
    ASSERT_EQ(Window()->AddTEffectAtPos(0, 1, 40), 0);
    ASSERT_EQ(Window()->AddTEffectAtPos(0, 1, 0), 0);
    CZEClipTrack* track = m_manager->GetClipTrack(0, 1);
    ASSERT_EQ(track->m_transitions.GetCount(), 2);
    EXPECT_EQ(track->GetTransition(0)->GetSectionEnd(), 40);
    EXPECT_EQ(track->GetTransition(1)->GetSectionEnd(), 60);
    EXPECT_EQ(Window()->AddTEffectAtPos(0, 1, 60), -1) << "nothing past the end";
    struct Case {
        int index, n, apply, answer;
    } cases[] = {
        {0, 0, 1, 0},  // no length
        {0, 5, 0, 0},  // not applied
        {0, 40, 1, 0}, // runs into the next transition (40)
        {0, 9, 1, 1},  // [0, 10)
        {1, 20, 1, 0}, // the last one: s + n reaches the timeline's length (60)
        {1, 10, 1, 1}, // [40, 51)
        {2, 5, 1, 0},  // no such transition
    };
    for (const Case& c : cases)
        EXPECT_EQ(Window()->ApplyTransitionRange(0, 1, c.index, c.n, c.apply), c.answer) << c.index << " " << c.n;
    EXPECT_EQ(track->GetTransition(0)->GetSectionEnd(), 10);
    EXPECT_EQ(track->GetTransition(1)->GetSectionEnd(), 51);
    // Each addition was one undo step; undone, the row is empty again.
    ZE_Undo();
    ZE_Undo();
    EXPECT_EQ(track->m_transitions.GetCount(), 0);
    EXPECT_EQ(Window()->GetEffectRow(0, 1)->GetList().GetCount(), 0);
}

// --- The shipped effect page ---

// The mean step between neighbouring grey pixels inside a 4-pixel margin:
// high where edges are sharp, low where a blur took them.
double Sharpness(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    int count = 0;
    for (int y = 4; y + 5 < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        const uchar* below = grey.constScanLine(y + 1);
        for (int x = 4; x + 5 < grey.width(); ++x, ++count)
            sum += std::abs(line[x + 1] - line[x]) + std::abs(below[x] - line[x]);
    }
    return count ? sum / count : 0;
}

class PageFrame : public frametest::TimelineFrame {
public:
    using TimelineFrame::TimelineFrame;
    CZEMainContentsWnd* Contents() const { return m_pContents; }
};

// The frame over the shipped asset databases, their titles in English.
class FrameEffectPage : public frametest::EngineFrameTest<PageFrame, true> {
protected:
    void SetUp() override
    {
        m_resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(m_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        m_assets = std::make_unique<vxtest::ShippedAssets>();
        ASSERT_TRUE(m_assets->IsOpen());
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ui::SetFocus(*m_frame);
    }
    void TearDown() override
    {
        frametest::StopPreview(m_plant);
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
        m_assets.reset();
        m_resources.reset();
    }
    CZEEffectContentListDlg* EffectList() const
    {
        CZEContentsWnd* contents = m_frame->Contents() ? m_frame->Contents()->GetContentsWnd() : nullptr;
        auto* page = contents ? dynamic_cast<CZEEffectContentWnd*>(contents->GetTabDlg()->GetPage(4)) : nullptr;
        return page ? page->GetListDlg() : nullptr;
    }
    CZETrackListCtrl* Row() const { return m_frame->TimelineWindow()->GetTrackRow(0, 1); }

    std::unique_ptr<CZEUIResources> m_resources;
    std::unique_ptr<vxtest::ShippedAssets> m_assets;
};

TEST_F(FrameEffectPage, TheAddMarkOfTheBlurTileBlursTheSelectedClip)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    Row()->SelectItem(0, 0x22, false);
    // The first paints after the clip lands may still be the empty
    // timeline's; the plain picture is the one that shows the clip.
    QImage plain;
    vxtest::WaitFor([&] {
        plain = frametest::ShownPicture(m_frame.get(), 30);
        return !plain.isNull() && Sharpness(plain) > 1.0;
    }, std::chrono::seconds(300));
    ASSERT_FALSE(plain.isNull());
    const double sharp = Sharpness(plain);
    ASSERT_GT(sharp, 1.0) << "the test picture has edges";

    // The page's tile titled "Blur", by its add mark.
    CZEEffectContentListDlg* list = EffectList();
    ASSERT_NE(list, nullptr);
    int tile = -1;
    for (int i = 0; i < list->GetList()->GetItemCount() && tile < 0; ++i)
        if (CZEItemData* item = list->GetList()->GetItem(i)->m_pData;
            item && item->GetName() && std::u16string(item->GetName()) == u"Blur")
            tile = i;
    ASSERT_GE(tile, 0) << "the page shows a Blur tile";
    list->GetList()->GetItem(tile)->m_nHitPart = ZE_OBJ_HIT_BADGE2;
    list->GetList()->SelectItem(tile, 0x22, false);
    {
        ui::testkit::MessageBoxAnswers none({});
        list->SendMessage(ui::ZE_CTRL_NOTIFY, 20, reinterpret_cast<ui::LPARAM>(list->GetList()));
        ui::testkit::DrainPosted();
        EXPECT_TRUE(none.Shown().empty()) << "refused";
    }
    CZETrackData* unit = Row()->GetTrackItem(0)->GetUnit();
    ASSERT_TRUE(unit->m_pFilters && unit->m_pFilters->GetCount() == 1);
    const SZE_VIDEO_EFFECT_RECORD* added = ZE_GetVideoEffectRecord(unit->m_pFilters->GetAt(0)->GetEffectId());
    ASSERT_NE(added, nullptr);
    EXPECT_STREQ(added->name, "Blur");

    // The player's picture loses a good part of its edges.
    double blurred = sharp;
    EXPECT_TRUE(vxtest::WaitFor([&] {
        const QImage shown = frametest::ShownPicture(m_frame.get(), 30);
        blurred = shown.isNull() ? sharp : Sharpness(shown);
        return blurred < 0.75 * sharp;
    }, std::chrono::seconds(300))) << "edges: " << blurred << " with the blur, " << sharp << " without";
}

} // namespace

// The contents pane's property panes: made with the window, hidden under the
// contents window, each with its template and name. Commands 8 and 10 show
// the library item's pane, 11 (a title's clip) opens the unit's edit in the
// text pane; the Done button, command 1 and a cancel each end it and bring
// the contents back, and a pane that changed nothing leaves no undo step.
// A clip edit opened on the timeline shows the clip's pane while it runs.
TEST_F(FrameLibraryEffects, PropertyPanesShowTheEditedItemAndGiveTheContentsBack)
{
    struct PaneRow {
        int pane;
        ui::UINT templateId;
        int name;
    };
    const PaneRow rows[] = {
        {CZEMainContentsWnd::PANE_TEXT, 112, 9704},        {CZEMainContentsWnd::PANE_EFFECT, 115, 9705},
        {CZEMainContentsWnd::PANE_IMAGE, 356, 9706},       {CZEMainContentsWnd::PANE_STICKER, 337, 9707},
        {CZEMainContentsWnd::PANE_BACKGROUND, 119, 9708},  {CZEMainContentsWnd::PANE_SHAPE, 248, 9709},
        {CZEMainContentsWnd::PANE_TRANSITION, 118, 9710},  {CZEMainContentsWnd::PANE_TRANSFILTER, 468, 9711},
        {CZEMainContentsWnd::PANE_AUDIO, 208, 9712},       {CZEMainContentsWnd::PANE_PROPERTIES, 207, 9713},
    };
    ASSERT_NE(Contents(), nullptr);
    ui::RECT contentsRect;
    Contents()->GetContentsWnd()->GetWindowRect(&contentsRect);
    for (const PaneRow& row : rows) {
        CZEPropertyPaneDlg* pane = Contents()->GetPane(row.pane);
        ASSERT_NE(pane, nullptr);
        ASSERT_TRUE(pane->GetSafeHwnd());
        EXPECT_EQ(pane->GetTemplateId(), row.templateId);
        EXPECT_FALSE(pane->IsWindowVisible());
        ui::RECT rect;
        pane->GetWindowRect(&rect);
        EXPECT_TRUE(rect.left == contentsRect.left && rect.top == contentsRect.top &&
                    rect.right == contentsRect.right && rect.bottom == contentsRect.bottom)
            << "the pane covers the contents window";
        if (row.pane == CZEMainContentsWnd::PANE_PROPERTIES || row.pane == CZEMainContentsWnd::PANE_EFFECT ||
            row.pane == CZEMainContentsWnd::PANE_TRANSITION || row.pane == CZEMainContentsWnd::PANE_TRANSFILTER ||
            row.pane == CZEMainContentsWnd::PANE_AUDIO) {
            // The clip effects pane: its title, OK and Cancel; the effect,
            // transition, trans-filter and audio panes: OK and Cancel.
            const CVXWString title = ZE_LoadString(6865);
            if (row.pane == CZEMainContentsWnd::PANE_PROPERTIES)
                EXPECT_EQ(pane->GetDlgItem(ZE_PROPS_TITLE_ID)->GetWindowText(), std::u16string(title.GetString()));
            EXPECT_EQ(pane->GetDlgItem(ZE_PROPS_OK_ID)->GetWindowText(), std::u16string(ZE_LoadString(6000).GetString()));
            EXPECT_EQ(pane->GetDlgItem(ZE_PROPS_CANCEL_ID)->GetWindowText(),
                      std::u16string(ZE_LoadString(6001).GetString()));
            continue;
        }
        if (row.pane == CZEMainContentsWnd::PANE_TEXT) {
            // The text pane: its title in simple mode, OK and Cancel.
            const std::u16string title = std::u16string(ZE_LoadString(7859).GetString()) + u" > " +
                                         ZE_LoadString(7860).GetString();
            EXPECT_EQ(pane->GetDlgItem(CZETextPropertyDlg::ID_TITLE)->GetWindowText(), title);
            EXPECT_EQ(pane->GetDlgItem(CZETextPropertyDlg::ID_OK)->GetWindowText(),
                      std::u16string(ZE_LoadString(6000).GetString()));
            EXPECT_EQ(pane->GetDlgItem(CZETextPropertyDlg::ID_CANCEL)->GetWindowText(),
                      std::u16string(ZE_LoadString(6001).GetString()));
            continue;
        }
        if (row.pane == CZEMainContentsWnd::PANE_BACKGROUND || row.pane == CZEMainContentsWnd::PANE_SHAPE) {
            // The unit panes: the title line, OK and Cancel.
            EXPECT_NE(pane->GetDlgItem(ZE_UNITPANE_TITLE_ID), nullptr);
            EXPECT_EQ(pane->GetDlgItem(ZE_UNITPANE_OK_ID)->GetWindowText(),
                      std::u16string(ZE_LoadString(6000).GetString()));
            EXPECT_EQ(pane->GetDlgItem(ZE_UNITPANE_CANCEL_ID)->GetWindowText(),
                      std::u16string(ZE_LoadString(6001).GetString()));
            continue;
        }
        if (row.pane == CZEMainContentsWnd::PANE_IMAGE || row.pane == CZEMainContentsWnd::PANE_STICKER) {
            // The picture panes: their title, OK and Cancel.
            const int title = row.pane == CZEMainContentsWnd::PANE_STICKER ? 7866 : 6967;
            EXPECT_EQ(pane->GetDlgItem(CZEPicturePropertyDlg::ID_TITLE)->GetWindowText(),
                      std::u16string(ZE_LoadString(title).GetString()));
            EXPECT_EQ(pane->GetDlgItem(CZEPicturePropertyDlg::ID_OK)->GetWindowText(),
                      std::u16string(ZE_LoadString(6000).GetString()));
            EXPECT_EQ(pane->GetDlgItem(CZEPicturePropertyDlg::ID_CANCEL)->GetWindowText(),
                      std::u16string(ZE_LoadString(6001).GetString()));
            continue;
        }
        const CVXWString name = ZE_LoadString(row.name);
        ASSERT_FALSE(name.IsEmpty());
        EXPECT_EQ(pane->GetDlgItem(ZE_PANE_TITLE_ID)->GetWindowText(), std::u16string(name.GetString()));
    }
    EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd());

    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    int unitIndex = -1;
    CZEMediaData* title = m_manager->CreateOwnedUnitData(12, 0, -1, u"Title", 50, unitIndex);
    ASSERT_NE(title, nullptr);
    Window()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_TRUE(m_frame->AddMediaToTimeline({title}, 0));
    Row()->SelectItem(0, 0x22, false);
    ui::testkit::DrainPosted();
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    const std::string section = Section();
    const auto contentsWord = [] { return ZE_GetAppState()->GetWord(ZE_WORD_CONTENTS).GetValue(); };
    const auto shows = [&](int pane) { return Contents()->GetShownPane() == Contents()->GetPane(pane); };
    const auto atRest = [&] {
        EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd());
        EXPECT_TRUE(Contents()->GetContentsWnd()->IsWindowVisible());
        EXPECT_EQ(contentsWord() & (ZE_CONTENTS_PANE_SHOWN | ZE_CONTENTS_UNIT_PANE), 0);
        EXPECT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 0);
    };
    const auto done5 = [&](CZEPropertyPaneDlg* pane) {
        // The Done button, as a click sends it.
        WithoutBox([&] {
            pane->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_PANE_DONE_ID), 0);
            ui::testkit::DrainPosted();
        });
    };

    // 8 and 10: the library item's pane with its name, then Cancel or Done.
    const LibraryItem blur(1, 19), fade(0, 0);
    blur.item->SetName(u"Blur");
    fade.item->SetName(u"Fade");
    Post(ZE_FRAME_CMD_SHOW_EFFECT_PANE, blur);
    ASSERT_TRUE(shows(CZEMainContentsWnd::PANE_EFFECT));
    EXPECT_TRUE(Contents()->GetPane(CZEMainContentsWnd::PANE_EFFECT)->IsWindowVisible());
    EXPECT_FALSE(Contents()->GetContentsWnd()->IsWindowVisible());
    EXPECT_EQ(Contents()->GetPane(CZEMainContentsWnd::PANE_EFFECT)->GetDlgItem(ZE_EFFPANE_NAME_ID)->GetWindowText(),
              u"Blur");
    EXPECT_TRUE(contentsWord() & ZE_CONTENTS_PANE_SHOWN);
    // Cancel takes the tried effect off again.
    WithoutBox([&] {
        Contents()->GetPane(CZEMainContentsWnd::PANE_EFFECT)
            ->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_EFFPANE_CANCEL_ID), 0);
        ui::testkit::DrainPosted();
    });
    atRest();
    Post(ZE_FRAME_CMD_SHOW_TRANSITION_PANE, fade);
    ASSERT_TRUE(shows(CZEMainContentsWnd::PANE_TRANSITION));
    EXPECT_EQ(Contents()->GetPane(CZEMainContentsWnd::PANE_TRANSITION)->GetItemName(), CVXWString(u"Fade"));
    // Cancel takes the tried transition off again.
    WithoutBox([&] {
        Contents()->GetPane(CZEMainContentsWnd::PANE_TRANSITION)
            ->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_TRANSPANE_CANCEL_ID), 0);
        ui::testkit::DrainPosted();
    });
    atRest();

    // 11 with the title's clip: an edit of the unit in the text pane. OK
    // accepts it, command 1 ends it with the pane's own code, and a cancel
    // ends it too; none changes the timeline, and only OK's naming of the
    // item after its text (the fixture's title is empty) is an undo step.
    CZETrackData* clip = Row()->GetTrackItem(1)->GetUnit();
    ASSERT_EQ(clip->GetKind(), 12);
    struct Ending {
        const char* what;
        std::function<void()> end;
    } endings[] = {
        {"OK", [&] {
             WithoutBox([&] {
                 Contents()->GetPane(CZEMainContentsWnd::PANE_TEXT)
                     ->SendMessage(ui::WM_COMMAND, ui::WPARAM(CZETextPropertyDlg::ID_OK), 0);
                 ui::testkit::DrainPosted();
             });
         }},
        {"command 1", [&] { WithoutBox([&] { m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_END_EDIT, 0); }); }},
        {"cancel", [&] { WithoutBox([&] { Contents()->SendMessage(ui::ZE_CTRL_NOTIFY, 5, 1); }); }},
    };
    const auto nameOf = [&] { return std::u16string(clip->m_pMedia->GetName() ? clip->m_pMedia->GetName() : u""); };
    int renamed = 0;
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.what);
        WithoutBox([&] {
            m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_CONTENTS_UNIT,
                                 reinterpret_cast<ui::LPARAM>(clip));
        });
        ASSERT_TRUE(shows(CZEMainContentsWnd::PANE_TEXT));
        // OK names the item after its text.
        EXPECT_EQ(Contents()->GetPane(CZEMainContentsWnd::PANE_TEXT)->GetItemName(), CVXWString(clip->m_pMedia->GetName()));
        EXPECT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 1);
        EXPECT_EQ(contentsWord() & (ZE_CONTENTS_PANE_SHOWN | ZE_CONTENTS_UNIT_PANE),
                  ZE_CONTENTS_PANE_SHOWN | ZE_CONTENTS_UNIT_PANE);
        EXPECT_TRUE(ZE_GetAppState()->GetDocumentWord() & ZE_DOC_EDIT_OPEN);
        const int before = history->GetDoneCount();
        const std::u16string nameBefore = nameOf();
        ending.end();
        atRest();
        const bool named = nameOf() != nameBefore;
        EXPECT_EQ(history->GetDoneCount() - before, named ? 1 : 0) << "a step only for the item's new name";
        renamed += named;
        EXPECT_FALSE(ZE_GetAppState()->GetDocumentWord() & ZE_DOC_EDIT_OPEN);
        EXPECT_FALSE(Contents()->GetPane(CZEMainContentsWnd::PANE_TEXT)->IsBound());
    }
    // A video's unit has no pane: nothing opens.
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_CONTENTS_UNIT,
                         reinterpret_cast<ui::LPARAM>(Row()->GetTrackItem(0)->GetUnit()));
    atRest();

    // A clip edit the timeline opens: the clip's pane (edit mode 1: the
    // audio pane) while it runs, the contents once it ends.
    for (const int origin : {2, 1}) {
        SCOPED_TRACE(origin);
        CZEClipTrack* track = m_manager->GetClipTrack(0, 1);
        CVXIFObject* trackClip = m_manager->Engine()->GetTrackClip(track->m_pTrack, 0);
        CZEClipEditAnchor* anchor = m_manager->BeginClipEdit(
            nullptr, new CZETClipEditModeData(m_manager->Engine(), 0, Row()->GetTrackItem(0)->GetUnit(), trackClip,
                                              0, 0, 1, origin));
        ASSERT_TRUE(shows(origin == 1 ? CZEMainContentsWnd::PANE_AUDIO : CZEMainContentsWnd::PANE_PROPERTIES));
        EXPECT_EQ(Contents()->GetEditAnchor(), anchor);
        anchor->EndEdit(nullptr, 0);
        atRest();
        EXPECT_EQ(Contents()->GetEditAnchor(), nullptr);
    }
    EXPECT_EQ(history->GetDoneCount(), done + renamed);
    EXPECT_EQ(Section(), section);
}

// A background added to the bin opens a preset edit the contents window
// joins: the bin's click shows the unit's pane without a clip edit, Done
// keeps the unit as one undo step, a cancel takes it out of the bin again;
// either ends the edit everywhere.
TEST_F(FrameLibraryEffects, ANewBinUnitsPresetEditEndsThroughItsPane)
{
    CZEMediaDlg* bin = Contents()->GetBin();
    ASSERT_NE(bin, nullptr);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int pool = m_manager->GetNormalPool()->GetCount();
    for (const int result : {1, 0}) {
        SCOPED_TRACE(result == 0 ? "Done" : "cancel");
        const int done = history->GetDoneCount();
        ASSERT_GE(bin->AddBackgroundUnit(12, u"Red", 0, 2), 0);
        CZEPreSetAnchor* preset = m_manager->GetPresetAnchor();
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(preset, bin->GetPreSet());
        EXPECT_EQ(preset->GetPresetKind(), 1);
        EXPECT_EQ(Contents()->GetJoinedPreset(), preset);
        EXPECT_TRUE(ZE_GetAppState()->GetDocumentWord() & ZE_DOC_EDIT_OPEN);
        WithoutBox([&] { m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_PRESET_UNIT, 0); });
        ASSERT_EQ(Contents()->GetShownPane(), Contents()->GetPane(CZEMainContentsWnd::PANE_BACKGROUND));
        EXPECT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 0) << "the preset edit is the only one";
        WithoutBox([&] {
            Contents()->SendMessage(ui::ZE_CTRL_NOTIFY, 5, result);
            ui::testkit::DrainPosted();
        });
        EXPECT_EQ(m_manager->GetPresetAnchor(), nullptr);
        EXPECT_EQ(bin->GetPreSet()->GetPresetKind(), 0);
        EXPECT_EQ(Contents()->GetJoinedPreset(), nullptr);
        EXPECT_FALSE(ZE_GetAppState()->GetDocumentWord() & ZE_DOC_EDIT_OPEN);
        EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd());
        EXPECT_EQ(history->GetDoneCount(), done + (result == 0 ? 1 : 0));
        EXPECT_EQ(m_manager->GetNormalPool()->GetCount(), pool + (result == 0 ? 1 : 0));
    }
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_manager->GetNormalPool()->GetCount(), pool) << "undo takes the kept unit out";
}

// An effect added to a timeline clip while a new bin unit's preset edit is
// open is kept as its own undo step and leaves that edit open: still the
// manager's anchor, the player and the contents window still in it, the
// edit-open bit still set; Done then keeps the unit as the next step.
TEST_F(FrameLibraryEffects, AnEffectAddedDuringABinUnitsPresetEditLeavesThatEditOpen)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    Window()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    Row()->SelectItem(0, 0x22, false);
    ui::testkit::DrainPosted();
    CZEMediaDlg* bin = Contents()->GetBin();
    ASSERT_NE(bin, nullptr);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    const int pool = m_manager->GetNormalPool()->GetCount();
    ASSERT_GE(bin->AddBackgroundUnit(12, u"Red", 0, 2), 0);
    CZEPreSetAnchor* preset = m_manager->GetPresetAnchor();
    ASSERT_EQ(preset, bin->GetPreSet());
    ASSERT_EQ(m_frame->m_pPreview->GetPresetAnchor(), preset);

    const LibraryItem blur(1, 19);
    Post(ZE_FRAME_CMD_ADD_LIBRARY_EFFECT, blur);
    EXPECT_EQ(FilterIds(0), std::vector<int>{19});
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    EXPECT_EQ(m_manager->GetPresetAnchor(), preset);
    EXPECT_EQ(preset->GetPresetKind(), 1);
    EXPECT_EQ(Contents()->GetJoinedPreset(), preset);
    EXPECT_EQ(m_frame->m_pPreview->GetPresetAnchor(), preset);
    EXPECT_TRUE(ZE_GetAppState()->GetDocumentWord() & ZE_DOC_EDIT_OPEN);
    EXPECT_EQ(Window()->GetPresetAnchor()->GetMode(), 0) << "the timeline's own preset ended";

    WithoutBox([&] { m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_PRESET_UNIT, 0); });
    ASSERT_EQ(Contents()->GetShownPane(), Contents()->GetPane(CZEMainContentsWnd::PANE_BACKGROUND));
    WithoutBox([&] {
        Contents()->SendMessage(ui::ZE_CTRL_NOTIFY, 5, 0);
        ui::testkit::DrainPosted();
    });
    EXPECT_EQ(m_manager->GetPresetAnchor(), nullptr);
    EXPECT_EQ(preset->GetPresetKind(), 0);
    EXPECT_EQ(m_frame->m_pPreview->GetPresetAnchor(), nullptr);
    EXPECT_FALSE(ZE_GetAppState()->GetDocumentWord() & ZE_DOC_EDIT_OPEN);
    EXPECT_EQ(history->GetDoneCount(), done + 2);
    EXPECT_EQ(m_manager->GetNormalPool()->GetCount(), pool + 1);
}

// A flow that needs no edit open asks first: without an open edit nothing
// is asked; with one, No or closing the box keeps the edit and refuses, Yes
// ends it as accepted (a new bin unit becomes an undo step) and every
// window that joined it is back at rest.
TEST_F(FrameLibraryEffects, TheEndEditQuestionEndsTheOpenEditOnlyOnYes)
{
    {
        ui::testkit::MessageBoxAnswers none({});
        EXPECT_TRUE(m_frame->ConfirmEndEdit());
        EXPECT_TRUE(none.Shown().empty());
    }
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    Window()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ui::testkit::DrainPosted();
    CZEMediaDlg* bin = Contents()->GetBin();
    ASSERT_NE(bin, nullptr);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const auto editOpen = [] { return (ZE_GetAppState()->GetDocumentWord() & ZE_DOC_EDIT_OPEN) != 0; };
    struct Edit {
        const char* what;
        int pane;
        std::function<void()> open;
        int kept; // undo steps and bin units Yes keeps
    } edits[] = {
        {"a new bin unit's preset edit", CZEMainContentsWnd::PANE_BACKGROUND,
         [&] {
             ASSERT_GE(bin->AddBackgroundUnit(12, u"Red", 0, 2), 0);
             m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_PRESET_UNIT, 0);
         },
         1},
        {"a timeline clip's edit", CZEMainContentsWnd::PANE_PROPERTIES,
         [&] {
             CVXIFObject* clip = m_manager->Engine()->GetTrackClip(m_manager->GetClipTrack(0, 1)->m_pTrack, 0);
             m_manager->BeginClipEdit(nullptr, new CZETClipEditModeData(m_manager->Engine(), 0, Unit(0), clip, 0,
                                                                         0, 1, 2));
         },
         0},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        const int done = history->GetDoneCount();
        const int pool = m_manager->GetNormalPool()->GetCount();
        ASSERT_NO_FATAL_FAILURE(edit.open());
        ASSERT_EQ(Contents()->GetShownPane(), Contents()->GetPane(edit.pane));
        for (const int answer : {int(ui::kit::IDNO), ui::testkit::MessageBoxAnswers::kClose}) {
            ui::testkit::MessageBoxAnswers answers({answer});
            EXPECT_FALSE(m_frame->ConfirmEndEdit());
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, std::u16string(ZE_LoadString(6939).GetString()));
            EXPECT_TRUE(editOpen());
            EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetPane(edit.pane));
        }
        ui::testkit::MessageBoxAnswers yes({ui::kit::IDYES});
        EXPECT_TRUE(m_frame->ConfirmEndEdit());
        EXPECT_EQ(yes.Shown().size(), 1u);
        ui::testkit::DrainPosted();
        EXPECT_FALSE(editOpen());
        EXPECT_EQ(m_manager->GetPresetAnchor(), nullptr);
        EXPECT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 0);
        EXPECT_EQ(Contents()->GetJoinedPreset(), nullptr);
        EXPECT_EQ(Contents()->GetEditAnchor(), nullptr);
        EXPECT_EQ(m_frame->m_pPreview->GetPresetAnchor(), nullptr);
        EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd());
        EXPECT_EQ(history->GetDoneCount(), done + edit.kept);
        EXPECT_EQ(m_manager->GetNormalPool()->GetCount(), pool + edit.kept);
    }
}

// A new bin unit's preset edit and a timeline clip's edit open together:
// whichever ends first, the other keeps the edit-open bit, so the frame still
// asks before a flow that needs no edit open; once both ended it asks nothing.
TEST_F(FrameLibraryEffects, TheEditOpenBitStaysWhileAnyEditIsOpen)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    Window()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ui::testkit::DrainPosted();
    CZEMediaDlg* bin = Contents()->GetBin();
    ASSERT_NE(bin, nullptr);
    const auto editOpen = [] { return (ZE_GetAppState()->GetDocumentWord() & ZE_DOC_EDIT_OPEN) != 0; };
    const auto endPreset = [&] {
        CZEPreSetAnchor* preset = m_manager->GetPresetAnchor();
        ASSERT_NE(preset, nullptr);
        preset->EndEdit(nullptr, 0);
        m_manager->SetPresetAnchor(nullptr);
    };
    const auto endClipEdit = [&] { m_manager->GetEditAnchor()->EndEdit(nullptr, 1); };
    const struct {
        const char* what;
        std::function<void()> first, second;
    } orders[] = {
        {"the preset edit ends first", endPreset, endClipEdit},
        {"the clip edit ends first", endClipEdit, endPreset},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.what);
        ASSERT_GE(bin->AddBackgroundUnit(12, u"Red", 0, 2), 0);
        CVXIFObject* clip = m_manager->Engine()->GetTrackClip(m_manager->GetClipTrack(0, 1)->m_pTrack, 0);
        m_manager->BeginClipEdit(nullptr,
                                 new CZETClipEditModeData(m_manager->Engine(), 0, Unit(0), clip, 0, 0, 1, 2));
        ASSERT_NE(m_manager->GetPresetAnchor(), nullptr);
        ASSERT_EQ(m_manager->GetPresetAnchor()->GetPresetKind(), 1);
        ASSERT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 2);

        WithoutBox([&] { order.first(); });
        ui::testkit::DrainPosted();
        EXPECT_TRUE(editOpen()) << "one edit stays open";
        {
            ui::testkit::MessageBoxAnswers no({int(ui::kit::IDNO)});
            EXPECT_FALSE(m_frame->ConfirmEndEdit());
            EXPECT_EQ(no.Shown().size(), 1u);
        }
        WithoutBox([&] { order.second(); });
        ui::testkit::DrainPosted();
        EXPECT_FALSE(editOpen());
        ui::testkit::MessageBoxAnswers none({});
        EXPECT_TRUE(m_frame->ConfirmEndEdit());
        EXPECT_TRUE(none.Shown().empty());
    }
}
