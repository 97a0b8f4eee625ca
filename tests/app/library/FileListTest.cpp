// The media file list: items added, found by category and removed, the
// information line of real media, the import invitation, the focus, right
// button and drag preparation, and what an item draws without a thumbnail.
#include <gtest/gtest.h>

#include <memory>

#include "EngineSuite.h"
#include "ZEBitmap.h"
#include "ZEDataSource.h"
#include "ZEDropData.h"
#include "ZEFileListCtrl.h"
#include "ZEMediaData.h"
#include "ZEMediaDataArray.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Runs a CZEFileListCtrl as the child of a spy window, so that what the list tells its parent can
// be read back as recorded messages. Each test starts from an empty list with an import
// invitation, fills it with real media loaded through m_mgr or with bare records the fixture owns,
// and drives it by direct calls and mouse messages. Notices can arrive as posted messages, so the
// queue has to be drained before the spy is read. The list works with plain pointers to the
// records, which therefore have to outlive it.
class FileList : public plantest::EngineSuite {
protected:
    void SetUp() override
    {
        // The base fixture is set up first because the list below is given its m_mgr.
        EngineSuite::SetUp();
        ZE_CreateUIFontCache();
        resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        // These are the two codes the tests read back through Notices: 26 for import requests and
        // focus changes, 12 for the right button.
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{26, 12}, 600, 400);
        spy->SetValueSize(12, 0, 2 * sizeof(int32_t)); // the right button's screen point
        spy->ShowWindow(SW_SHOW);
        list = std::make_unique<CZEFileListCtrl>();
        ASSERT_TRUE(list->Create(WS_VISIBLE, RECT{0, 0, 517, 360}, spy.get(), 1));
        list->SetClipMgr(m_mgr.get());
        list->SetEmptyNotice(3412, u"No files added yet", u"Add media files", ZE_FILE_LIST_IMPORT_NOTICE);
        // Creating and showing the windows may leave messages behind; draining and clearing here
        // lets a test count only what it caused itself.
        testkit::DrainPosted();
        spy->Clear();
    }
    void TearDown() override
    {
        // The order matters: the list is a child of the spy and goes first, then messages still
        // queued are drained, and only then are the records freed, since list items and notices
        // point at them.
        list.reset();
        spy.reset();
        testkit::DrainPosted();
        media.clear();
        resources.reset();
        ZE_ReleaseUIFontCache();
        EngineSuite::TearDown();
    }
    // Takes a UTF-8 path. The record is not put into media, so the fixture does not free it;
    // callers check for null before using it.
    CZEMediaData* Load(const std::string& path)
    {
        return m_mgr->LoadMediaFile(ZE_FromUtf8(path.c_str()).GetString(), -1, -1);
    }
    // A record without producer or thumbnail.
    CZEMediaData* Bare(int kind)
    {
        // Each record has its own allocation, so the pointer handed out stays valid when a later
        // call makes the vector grow.
        media.push_back(std::make_unique<CZENormalMData>(uint8_t(kind), u"/nowhere/x", nullptr, u"Bare"));
        return media.back().get();
    }
    // Returns copies in the order they were recorded, so back() is the latest notice with that
    // code.
    std::vector<testkit::SpyMessage> Notices(WPARAM code) const
    {
        std::vector<testkit::SpyMessage> out;
        for (const auto& m : spy->Of(ZE_CTRL_NOTIFY))
            if (m.wParam == code)
                out.push_back(m);
        return out;
    }
    // Sends only the press, at client coordinates, and drains the queue so that posted notices
    // have reached the spy on return. A test that needs the button released sends WM_LBUTTONUP
    // itself.
    void Press(POINT p, UINT message = WM_LBUTTONDOWN)
    {
        list->SendMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(p.x, p.y));
        testkit::DrainPosted();
    }
    // Joins the two texts with a bar so that one comparison covers both: "00:00:02|" means the
    // second text is empty.
    static std::string Info(CZEFileListCtrl& list, int index)
    {
        std::u16string first, second;
        static_cast<CZEFileListItem*>(list.GetItem(index))->GetInfoText(first, second);
        return ZE_ToUtf8(first.c_str()) + "|" + ZE_ToUtf8(second.c_str());
    }

    std::unique_ptr<CZEUIResources> resources;
    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<CZEFileListCtrl> list;
    std::vector<std::unique_ptr<CZEMediaData>> media;
};

TEST_F(FileList, TheInformationLineHoldsDurationAndPictureSize)
{
    // One frame per second for 180 seconds keeps the encode down to 180 frames and still gives the
    // 00:03:00 expected below.
    const std::string threeMinutes = vxtest::Media::Make(
        "testsrc2_1280x720_180s.mp4", {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=1:duration=180", "-c:v",
                                       "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    CZEMediaData* video = Load(threeMinutes);
    CZEMediaData* picture = Load(plantest::TestMedia::Png());
    CZEMediaData* sound = Load(plantest::TestMedia::Wav());
    ASSERT_NE(video, nullptr);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(picture->GetKind(), 2);
    ASSERT_EQ(sound->GetKind(), 4);
    // AddMedia returns the index of the new row, here 0, 1 and 2; a null record gives -1.
    EXPECT_EQ(list->AddMedia(video, -1, true), 0);
    EXPECT_EQ(list->AddMedia(picture, -1, true), 1);
    EXPECT_EQ(list->AddMedia(sound, -1, true), 2);
    EXPECT_EQ(list->AddMedia(nullptr, -1, true), -1);
    EXPECT_EQ(list->m_nFirstVisible, 0);

    EXPECT_EQ(Info(*list, 0), "00:03:00 / 1280x720|");
    // The first eight characters are the still's duration in the form 00:00:00. Its value is left
    // open, so the comparison starts behind it.
    const std::string still = Info(*list, 1);
    EXPECT_EQ(still.substr(8), " / 64x48|") << still;
    EXPECT_EQ(Info(*list, 2), "00:00:02|");
    // Without the clip manager nothing can be asked of the engine.
    list->SetClipMgr(nullptr);
    EXPECT_EQ(Info(*list, 0), "|");
}

TEST_F(FileList, FindRemoveAndTheCategoryFilter)
{
    CZEMediaData* video = Bare(3);
    CZEMediaData* audio = Bare(4);
    CZEMediaData* picture = Bare(2);
    for (CZEMediaData* m : {video, audio, picture})
        list->AddMedia(m, -1, false);
    struct Case {
        int filter;
        int video, audio, picture;
    };
    // The index is a position among all items, not among those passing the filter: the picture is
    // still 2 when only pictures match. The unknown filter 9 matches nothing.
    const Case cases[] = {{ZE_MEDIA_FILTER_ALL, 0, 1, 2},   {ZE_MEDIA_FILTER_VIDEO, 0, -1, -1},
                          {ZE_MEDIA_FILTER_AUDIO, -1, 1, -1}, {ZE_MEDIA_FILTER_PICTURE, -1, -1, 2},
                          {ZE_MEDIA_FILTER_BACKGROUND, -1, -1, -1}, {9, -1, -1, -1}};
    for (const Case& c : cases) {
        list->m_nMediaFilter = c.filter;
        EXPECT_EQ(list->FindMediaIndex(video), c.video) << c.filter;
        EXPECT_EQ(list->FindMediaIndex(audio), c.audio) << c.filter;
        EXPECT_EQ(list->FindMediaIndex(picture), c.picture) << c.filter;
    }
    list->m_nMediaFilter = ZE_MEDIA_FILTER_ALL;
    EXPECT_EQ(list->FindMediaIndex(nullptr), -1);
    EXPECT_EQ(list->FindMediaIndex(Bare(8)), -1) << "not listed";

    // The filter rule alone, as the bin applies it to pool records.
    const std::pair<int, int> passes[] = {{2, 3}, {3, 4}, {3, 10}, {4, 2}, {5, 11}, {6, 8}};
    // Each filter is also tried with a kind it must refuse: kind 2, or kind 3 for filter 4, which
    // accepts 2.
    for (const auto& [filter, kind] : passes) {
        EXPECT_TRUE(CZEFileListCtrl::IsFilterMatch(filter, kind)) << filter << "/" << kind;
        EXPECT_FALSE(CZEFileListCtrl::IsFilterMatch(filter, kind == 2 ? 3 : 2)) << filter;
    }

    // With three items, 3 is one past the end; an index out of range returns null and removes
    // nothing, as the count of 2 after the one real removal confirms.
    EXPECT_EQ(list->RemoveMedia(3, true), nullptr);
    EXPECT_EQ(list->RemoveMedia(-1, true), nullptr);
    list->SelectItem(1, 0x24, true);
    // Removal hands the record back without freeing it, as media still owns it. The picture behind
    // it moves from index 2 to 1.
    EXPECT_EQ(list->RemoveMedia(1, true), audio);
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->FindMediaIndex(picture), 1);
    std::vector<int> selected;
    list->GetSelectedIndices(selected);
    EXPECT_TRUE(selected.empty()) << "the removed item left the selection";
}

TEST_F(FileList, AClickOnTheEmptyListAsksForAnImportAndSelectsNothing)
{
    // The hand shows over the invitation's frame only.
    const struct {
        // All three points lie inside the 517 by 360 list: one on the frame, one below it and one
        // to its left.
        POINT at;
        int cursor;
    } cursors[] = {{{200, 150}, IDC_HAND}, {{200, 350}, IDC_ARROW}, {{3, 150}, IDC_ARROW}};
    for (const auto& c : cursors) {
        list->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(c.at.x, c.at.y));
        EXPECT_EQ(GetWindowCursor(*list), c.cursor) << c.at.x << "," << c.at.y;
    }
    Press(POINT{200, 150});
    const auto requests = Notices(26);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, ZE_NOTIFY_KIND_IMPORT_MEDIA);
    EXPECT_TRUE(requests[0].posted);
    EXPECT_EQ(requests[0].valuePointer, nullptr);
    EXPECT_EQ(list->m_pDataSource, nullptr);
    list->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(200, 150));

    // With an item the same click is an ordinary one.
    list->AddMedia(Bare(3), -1, true);
    spy->Clear();
    Press(POINT{500, 340});
    // Other kinds may arrive under code 26 here, such as a focus change; only the import request
    // must be absent.
    for (const auto& m : Notices(26))
        EXPECT_NE(m.kind, ZE_NOTIFY_KIND_IMPORT_MEDIA);
}

TEST_F(FileList, FocusRightButtonAndDragOfTheSelection)
{
    CZEMediaData* first = Bare(3);
    CZEMediaData* second = Bare(2);
    list->AddMedia(first, -1, true);
    list->AddMedia(second, -1, true);
    const RECT r = list->GetItemRect(1);
    const POINT inSecond{r.left + 20, r.top + 20};

    Press(inSecond);
    auto focus = Notices(26);
    // One press may report the focus more than once, so only the last notice is compared.
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().kind, ZE_NOTIFY_KIND_FOCUS_MEDIA);
    EXPECT_EQ(focus.back().valuePointer, second);
    // A press on the selection prepares a drag of its media.
    ASSERT_NE(list->m_pDataSource, nullptr);
    auto* payload = list->m_pDataSource->GetPayload();
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(list->m_pDataSource->GetKind(), 4);
    list->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(inSecond.x + 1, inSecond.y));
    EXPECT_EQ(list->m_pDataSource, nullptr) << "a move without the button drops the drag";
    list->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(inSecond.x, inSecond.y));

    // The quiet flag keeps focus changes from the parent.
    list->m_nFlags |= ZE_FILE_LIST_QUIET_FOCUS;
    spy->Clear();
    // The press above left the focus on item 1, so selecting item 0 is a real change that would
    // otherwise be reported.
    list->SelectItem(0, 0x24, true);
    testkit::DrainPosted();
    EXPECT_TRUE(Notices(26).empty());
    list->m_nFlags &= ~ZE_FILE_LIST_QUIET_FOCUS;

    // The right button selects the item under it and posts the screen point.
    spy->Clear();
    Press(inSecond, WM_RBUTTONDOWN);
    const auto menus = Notices(12);
    ASSERT_EQ(menus.size(), 1u);
    // Eight bytes are two int32_t, x then y, the size SetUp registered for code 12.
    ASSERT_EQ(menus[0].value.size(), 8u);
    POINT screen = inSecond;
    list->ClientToScreen(&screen);
    const auto* xy = reinterpret_cast<const int32_t*>(menus[0].value.data());
    EXPECT_EQ(std::pair(xy[0], xy[1]), std::pair(int32_t(screen.x), int32_t(screen.y)));
    // Item 0 was selected just before, so finding 1 alone shows that the right press moved the
    // selection.
    std::vector<int> selected;
    list->GetSelectedIndices(selected);
    EXPECT_EQ(selected, std::vector<int>{1});
}

TEST_F(FileList, ItemsWithoutAThumbnailDrawByTheirKind)
{
    list->ChangeViewMode(0, true, true);
    list->AddMedia(Bare(3), -1, true); // video: nothing but the row
    list->AddMedia(Bare(4), -1, true); // audio: the default sound picture
    CZEMediaData* still = Bare(2);
    // The low byte of the colour is red, so 0x0000FF reads back from the image as QColor(0xFF, 0,
    // 0).
    still->m_pThumb = new CZEBitmap(gdi::SIZE{90, 90}, 0x0000FF, 255); // red, square
    list->AddMedia(still, -1, true);
    const QImage shot = testkit::Render(*list);
    ASSERT_FALSE(shot.isNull());
    const auto boxOf = [&](int index) {
        const RECT item = list->GetItemRect(index);
        // m_rcThumb is relative to the item's corner and serves every row, so it is shifted by the
        // item's position.
        const RECT& t = list->m_rcThumb;
        return RECT{item.left + t.left, item.top + t.top, item.left + t.right, item.top + t.bottom};
    };
    const auto pixel = [&](int x, int y) { return QColor(shot.pixel(x, y)); };
    const RECT video = boxOf(0), audio = boxOf(1), picture = boxOf(2);
    // The video's box is the row's background.
    EXPECT_EQ(pixel(video.left + 48, video.top + 40), QColor(0x22, 0x22, 0x22));
    // The audio's box holds a picture (not the background, not plain black).
    bool drawn = false;
    for (int x = audio.left; x < audio.right && !drawn; x += 3)
        for (int y = audio.top; y < audio.bottom && !drawn; y += 3)
            drawn = pixel(x, y) != QColor(0x22, 0x22, 0x22) && pixel(x, y) != QColor(0, 0, 0);
    EXPECT_TRUE(drawn);
    // That picture is a sound's: a waveform across it (a play mark in its
    // middle would say video): most columns of the box hold a stroke.
    int stroked = 0;
    // Every column is visited and counted at most once. The limit 0x30 lies above the row
    // background's lightness of 0x22, so background alone never counts; a box 96 wide would need
    // more than 72 lit columns.
    for (int x = audio.left; x < audio.right; ++x) {
        bool lit = false;
        for (int y = audio.top; y < audio.bottom && !lit; ++y)
            lit = pixel(x, y).lightness() > 0x30;
        stroked += lit ? 1 : 0;
    }
    EXPECT_GT(stroked, (audio.right - audio.left) * 3 / 4) << "the default sound picture shows a waveform";
    // The square picture is fitted into the middle of a black box.
    EXPECT_EQ(pixel((picture.left + picture.right) / 2, picture.top + 40), QColor(0xFF, 0, 0));
    // A picture stretched over the whole box would be red in this corner too; black shows that its
    // proportions were kept.
    EXPECT_EQ(pixel(picture.left + 2, picture.bottom - 2), QColor(0, 0, 0));
}

} // namespace
