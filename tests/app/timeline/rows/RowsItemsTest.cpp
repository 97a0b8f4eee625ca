// Clip rows and their items on the real engine (insert, hit zones, locked
// rows, speed badges, the project element), the timeline window's notices,
// the rows' switches, the multi-selection's pools, the field list and the
// floating unit items.
#include <chrono>
#include <set>
#include <thread>

#include <tinyxml2.h>

#include "TrackSectionText.h"
#include "TimelineSuite.h"
#include "ZEEIFClipUnit.h"
#include "ZEFieldList.h"
#include "ZEFloatUnitItem.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZENotify.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZEThumbMaker.h"
#include "ZETrackItem.h"
#include "ZEBitmap.h"
#include "ZETrackData.h"
#include "ui/Input.h"
#include "ui/kit/Edit.h"

namespace {

// Fixture of the row tests. A test usually builds its rows in two steps: m_mgr puts the media into
// the engine's track and returns a record, then the row makes an item of that record. AddClip does
// both for ordinary clips; blanks and speed copies are inserted by hand.
class RowsItems : public timelinetest::TimelineSuite {
protected:
    // Kind 0 picks the video rows and kind 1 the audio rows; index counts within the kind, so (0,
    // 1) is the second video row. The result is not checked here.
    CZETrackListCtrl* Row(int kind, int index) const { return Rows()->GetTrackRow(kind, index); }
    // The second video row at one pixel per frame, made narrow enough for
    // the items to lie in view.
    void OnePixelPerFrame()
    {
        // The rows are recalculated last, so that they are laid out from the new length and zoom.
        // At zoom 20 a section of 50 frames then gets an m_nExtent of 50, which the pixel
        // positions in the tests rely on.
        Ruler()->SetLength(1000);
        Ruler()->SetZoom(20, false);
        Rows()->RecalcAllRows();
    }
    // Drains the queue until the thumbnail maker's pictures for every item
    // of row arrived (a long bound only against a hang).
    bool WaitForPictures(CZETrackListCtrl* row)
    {
        // The steady clock is used because a change of the system time cannot stretch or cut the
        // wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;) {
            // Draining comes before the flags are read, so a picture posted since the last pass
            // already counts in this one.
            ui::testkit::DrainPosted();
            bool waiting = false;
            // One wanted picture keeps the whole row waiting. An empty row has no flags to read
            // and succeeds after a single drain.
            for (int i = 0; i < row->GetItemCount(); ++i)
                waiting |= (static_cast<CZETrackItem*>(row->GetItem(i))->m_nItemFlags & ZE_ITEM_THUMB_WANTED) != 0;
            if (!waiting)
                return true;
            // The bound is tested only after the flags, so pictures that arrive in the last pass
            // still give success.
            if (std::chrono::steady_clock::now() > end)
                return false;
            // Yielding lets other threads run between two passes without a fixed sleep that would
            // slow each test down.
            std::this_thread::yield();
        }
    }
};

TEST_F(RowsItems, ABlankInsertedWithSelectSelectsNothing)
{
    // The index goes into the manager's call by variable and the same variable is then handed to
    // the row, so engine track and row speak of the same place.
    int index = -1;
    CZETrackData* gap =
        m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 1, m_mgr->GetNormalPool()->GetBlank(), 0, index, 0, 29);
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(Row(0, 1)->InsertClipItem(gap, index, true, true), 0);
    EXPECT_EQ(Row(0, 1)->GetTrackItem(0)->GetLength(), 30) << "section (0, 29) is 30 frames";
    EXPECT_EQ(Row(0, 1)->GetSelectedCount(), 0);
    EXPECT_EQ(Rows()->GetMultiSel()->GetListCount(), 0);
    // A clip after it is selected and makes the row the only member.
    AddClip(0, 1, LoadVideo(), 0, 49);
    EXPECT_EQ(Row(0, 1)->GetSelectedCount(), 1);
    // The clip's section 0..49 is 50 frames and follows the 30 frames of the blank: it starts at
    // 30 and the row ends at 30 + 50 = 80. Selection frames 1 and 2 differ by one, as an inclusive
    // and an exclusive end do.
    EXPECT_EQ(Row(0, 1)->GetSelectionFrame(0), 30);
    EXPECT_EQ(Row(0, 1)->GetSelectionFrame(2), Row(0, 1)->GetSelectionFrame(1) + 1);
    EXPECT_EQ(Row(0, 1)->GetRowEnd(), 80);
    // Both sides of the cut are probed: frame 29 is the blank's last, frame 30 the clip's first.
    EXPECT_EQ(Row(0, 1)->ItemAtFrame(29), 0);
    EXPECT_EQ(Row(0, 1)->ItemAtFrame(30), 1);
    // Asserted rather than expected, since the next line dereferences the pointer.
    ASSERT_NE(Rows()->GetMultiSel()->GetOnlyList(), nullptr);
    EXPECT_EQ(Rows()->GetMultiSel()->GetOnlyList()->m_pRow, Row(0, 1));
    // A null unit changes nothing.
    EXPECT_EQ(Row(0, 1)->InsertClipItem(nullptr, -1, true, true), -1);
    EXPECT_EQ(Row(0, 1)->GetItemCount(), 2);
}

// Fixes the answers callers must be ready for when a row has no items: the end is frame 0, lookups
// give -1, and a range asked for index -1 gives 0. HitTest also takes a null result pointer when
// only the hit code is wanted.
TEST_F(RowsItems, AnEmptyRowAnswersNothing)
{
    CZETrackListCtrl* row = Row(0, 1);
    EXPECT_EQ(row->GetRowEnd(), 0);
    EXPECT_EQ(row->ItemAtX(10), -1);
    EXPECT_EQ(row->ItemAtFrame(0), -1);
    int start = 0, end = 0;
    EXPECT_EQ(row->GetItemRange(-1, start, end), 0);
    EXPECT_EQ(row->HitTest(ui::POINT{10, 10}, nullptr), 0);
}

// A clip edge's trim zone reaches 4 pixels (scaled) to either side of a free
// edge and is split 4 and 4 at a cut; a narrow clip keeps its middle third
// as its body, and while a press is tracked only bodies are hit.
TEST_F(RowsItems, ClipEdgesAreHitWithinFourPixelsSplitFairlyAtACut)
{
    OnePixelPerFrame();
    CZEMediaData* video = LoadVideo();
    CZETrackListCtrl* row = Row(0, 1);
    // A blank at x 0..19, clip 1 at 20..69, clip 2 at 70..119, clip 3 (7
    // pixels) at 120..126, then nothing.
    int index = -1;
    // Section 0..19 makes the blank 20 frames, so the first clip starts at x 20 with a free edge
    // on its left: a blank has no handles of its own.
    CZETrackData* gap =
        m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 1, m_mgr->GetNormalPool()->GetBlank(), 0, index, 0, 19);
    ASSERT_NE(gap, nullptr);
    ASSERT_EQ(row->InsertClipItem(gap, index, true, false), 0);
    AddClip(0, 1, video, 0, 49);
    AddClip(0, 1, video, 0, 49);
    AddClip(0, 1, video, 0, 6);
    // The clips added above came in selected; the zones are measured on a row without a selection.
    row->DropAllSelection(false, true);
    // Guards the scale. The x values in the table hold only while 50 frames are 50 pixels and 7
    // frames are 7 pixels.
    ASSERT_EQ(row->GetTrackItem(1)->m_nExtent, 50);
    ASSERT_EQ(row->GetTrackItem(3)->m_nExtent, 7);
    // Positions are written as pixels from the row's left edge. Around the free start at 20, x 17
    // still hits and x 15 does not. At the cut at 70, x 66..69 belong to the end of clip 1 and
    // 70..73 to the start of clip 2, so neither clip takes the other's handle. In the 7-pixel clip
    // at 120, x 121, 123 and 125 give start, body and end.
    const struct {
        const char* where;
        int x, hit, item;
    } cases[] = {
        {"1 pixel before a free start", 19, ZE_ITEM_HIT_START, 1},
        {"3 pixels before a free start", 17, ZE_ITEM_HIT_START, 1},
        {"5 pixels before a free start", 15, ZE_ITEM_HIT_NONE, -1},
        {"on a free start", 20, ZE_ITEM_HIT_START, 1},
        {"1 pixel into a start", 21, ZE_ITEM_HIT_START, 1},
        {"3 pixels into a start", 23, ZE_ITEM_HIT_START, 1},
        {"5 pixels into a start", 25, ZE_ITEM_HIT_BODY, 1},
        {"5 pixels before a cut", 65, ZE_ITEM_HIT_BODY, 1},
        {"4 pixels before a cut", 66, ZE_ITEM_HIT_END, 1},
        {"3 pixels before a cut", 67, ZE_ITEM_HIT_END, 1},
        {"1 pixel before a cut", 69, ZE_ITEM_HIT_END, 1},
        {"on a cut: the next clip's start", 70, ZE_ITEM_HIT_START, 2},
        {"1 pixel after a cut", 71, ZE_ITEM_HIT_START, 2},
        {"3 pixels after a cut", 73, ZE_ITEM_HIT_START, 2},
        {"5 pixels after a cut", 75, ZE_ITEM_HIT_BODY, 2},
        {"a 7-pixel clip: 2 pixels of start", 121, ZE_ITEM_HIT_START, 3},
        {"a 7-pixel clip: its middle", 123, ZE_ITEM_HIT_BODY, 3},
        {"a 7-pixel clip: 2 pixels of end", 125, ZE_ITEM_HIT_END, 3},
        {"1 pixel past a free end", 127, ZE_ITEM_HIT_END, 3},
        {"3 pixels past a free end", 129, ZE_ITEM_HIT_END, 3},
        {"5 pixels past a free end", 131, ZE_ITEM_HIT_NONE, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // A new result for each case, so that an index left from the case before cannot pass for
        // this one. The -1 of the missed cases is not compared.
        CZEItemSelect hit;
        EXPECT_EQ(row->HitTest(ui::POINT{c.x, 10}, &hit), c.hit);
        if (c.hit != ZE_ITEM_HIT_NONE)
            EXPECT_EQ(hit.index, c.item);
    }
    // While a press is tracked only bodies are hit.
    row->m_current.part = ZE_ITEM_HIT_BODY;
    EXPECT_EQ(row->HitTest(ui::POINT{71, 10}, nullptr), ZE_ITEM_HIT_BODY);
    EXPECT_EQ(row->HitTest(ui::POINT{129, 10}, nullptr), 0);
    // Reset first, because the tracking rule alone would also turn handles into bodies and hide
    // what the lock does.
    row->m_current.part = 0;
    // A locked row has no handles and paints 0x111111.
    Rows()->SetTrackLocked(true, 0, 1);
    // x 71 and x 69 lie on the two sides of the cut and gave start and end handles while the row
    // was unlocked.
    EXPECT_EQ(row->HitTest(ui::POINT{71, 10}, nullptr), ZE_ITEM_HIT_BODY);
    EXPECT_EQ(row->HitTest(ui::POINT{69, 10}, nullptr), ZE_ITEM_HIT_BODY);
    const QImage picture = Picture(row);
    // The mask drops the alpha byte, so only the colour is compared. The first point is near the
    // right edge, past the clips; the second, at x 30, lies inside clip 1 (20..69).
    EXPECT_EQ(picture.pixel(picture.width() - 5, 5) & 0xFFFFFF, 0x111111u);
    EXPECT_EQ(picture.pixel(30, picture.height() - 3) & 0xFFFFFF, 0x201D1Du) << "a locked clip's fill";
}

// Edge cursors by unit kind, row kind and hit code; everything else, and no
// row, the arrow. The row shows what was answered.
TEST_F(RowsItems, HitCursorsFollowTheUnitKindAndTheEdge)
{
    CZETrackListCtrl* row = Row(0, 1);
    // Hit 4 is the start handle and 5 the end handle. For unit kind 1 the row's kind matters as
    // well: 3373 and 3374 on an audio row, 3377 and 3378 on another. Hits 1 and 0, and unit kind 0
    // even on a handle, fall back to the arrow.
    const struct {
        int hit, kind;
        bool audio;
        int32_t id;
    } cases[] = {{4, 1, true, 3373},  {5, 1, true, 3374},  {4, 1, false, 3377}, {5, 1, false, 3378},
                 {4, 2, false, 3375}, {5, 2, true, 3376},  {4, 3, false, 10011}, {5, 3, false, 10012},
                 {1, 1, false, ui::IDC_ARROW}, {0, 2, false, ui::IDC_ARROW}, {4, 0, false, ui::IDC_ARROW}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hit << ", " << c.kind << ", " << c.audio);
        // The call has two effects to check: the id it returns and the cursor it sets on the row's
        // window.
        EXPECT_EQ(ZE_SetTrackHitCursor(row, c.hit, c.kind, c.audio), c.id);
        EXPECT_EQ(ui::GetWindowCursor(row->GetSafeHwnd()), c.id);
    }
    EXPECT_EQ(ZE_SetTrackHitCursor(nullptr, 4, 1, false), ui::IDC_ARROW);
}

// The windows under screen points, and a mouse message at the cursor handed
// only to the active row when the cursor is over it: over an item's end
// handle the row shows the end cursor.
TEST_F(RowsItems, PointerRoutingFindsRowsAndReachesOnlyTheActiveRow)
{
    OnePixelPerFrame();
    AddClip(0, 1, LoadVideo(), 0, 59); // 60 pixels from x 0
    CZETrackListCtrl* top = Row(0, 1);
    CZETrackListCtrl* main = Row(0, 0);
    // The lookups take screen points, so each client position is converted through the window it
    // is meant for.
    auto screen = [](const ui::Wnd* window, int x, int y) {
        ui::POINT point{x, y};
        ui::ClientToScreen(window->GetSafeHwnd(), &point);
        return point;
    };
    EXPECT_EQ(Rows()->GetTrackRowAt(screen(top, 30, 5)), top);
    EXPECT_EQ(Rows()->GetTrackRowAt(screen(Row(1, 0), 30, 5)), Row(1, 0));
    EXPECT_EQ(Rows()->GetWindowAt(screen(top, 30, 5)), top);
    EXPECT_EQ(Rows()->GetWindowAt(screen(Ruler(), 30, 5)), Ruler());
    // The header column belongs to the dock, not to the windows this lookup knows, so the answer
    // is null rather than the nearest row.
    EXPECT_EQ(Rows()->GetWindowAt(screen(m_dock->GetHeaderColumn(), 30, 5)), nullptr);
    CZETrackEffectListCtrl* strip = Rows()->GetEffectRow(0, 1);
    ASSERT_NE(strip, nullptr);
    ui::RECT stripRect;
    strip->GetClientRect(&stripRect);
    // Half the strip's height is used so that the point lies in the strip whatever the scaling
    // makes of it.
    EXPECT_EQ(Rows()->GetWindowAt(screen(strip, 30, stripRect.Height() / 2)), strip) << "the strip over the row";
    ui::RECT rows;
    Rows()->GetRowsRect(&rows);
    // The rectangle is in the client coordinates of the rows' window, so the point 5 pixels under
    // the last row is converted through that window.
    ui::POINT below{rows.left + 30, rows.bottom + 5};
    ui::ClientToScreen(Rows()->GetSafeHwnd(), &below);
    EXPECT_EQ(Rows()->GetTrackRowAt(below), nullptr);

    // Over the end handle of the top row's clip.
    const ui::POINT edge = screen(top, 58, 10);
    ui::SetCursorPos(edge.x, edge.y);
    // The main row is made active while the cursor stands over the top row, so the message must
    // reach neither of them.
    Rows()->SetActiveTrackAt(0, 0);
    // The arrow is set beforehand, so that a cursor of 3378 later can only come from the routed
    // message.
    ui::SetWindowCursor(top->GetSafeHwnd(), ui::IDC_ARROW, nullptr, ui::POINT{});
    EXPECT_FALSE(Rows()->RouteMouseToActiveRow(ui::WM_MOUSEMOVE, 0)) << "the active row is not under the cursor";
    EXPECT_EQ(ui::GetWindowCursor(top->GetSafeHwnd()), ui::IDC_ARROW);
    EXPECT_EQ(ui::GetWindowCursor(main->GetSafeHwnd()), ui::IDC_ARROW);
    Rows()->SetActiveTrackAt(0, 1);
    // The cursor has not moved; only the active row changed. The row now handles the move itself,
    // which shows in the end cursor of a video clip and in the item's hover flag.
    EXPECT_TRUE(Rows()->RouteMouseToActiveRow(ui::WM_MOUSEMOVE, 0));
    EXPECT_EQ(ui::GetWindowCursor(top->GetSafeHwnd()), 3378);
    EXPECT_TRUE(top->GetTrackItem(0)->m_nFlags & ZE_LIST_ITEM_HOVERED);
    // Clearing takes the active track away, so routing has no target and returns false with the
    // cursor at the same place.
    Rows()->ClearAllRows();
    EXPECT_FALSE(Rows()->RouteMouseToActiveRow(ui::WM_MOUSEMOVE, 0)) << "no active track";
}

TEST_F(RowsItems, ClipsPaintTheirFillFrameAndTitle)
{
    OnePixelPerFrame();
    // This clip comes in selected and the audio clip below, added with false, does not, so one
    // test sees both frame colours. The 100 frames cover x 0..99: x 50 is inside the clip and x
    // 150 behind it.
    AddClip(0, 1, LoadVideo(), 0, 99);
    AddClip(1, 0, LoadWav(), 0, 49, false);
    const QImage video = Picture(Row(0, 1));
    EXPECT_EQ(video.pixel(50, video.height() - 5) & 0xFFFFFF, 0x373030u) << "a video clip's fill";
    EXPECT_EQ(video.pixel(0, video.height() / 2) & 0xFFFFFF, 0xFD948Du) << "the selected frame";
    EXPECT_EQ(video.pixel(150, video.height() / 2) & 0xFFFFFF, 0x1C1C1Cu) << "the row after the clip";
    // Title pixels are counted by a threshold of 200 in each channel, since the exact shades of
    // smoothed glyphs depend on the font. The frame colour 0xFD948D has a green of 148 and is
    // therefore not counted.
    int title = 0;
    for (int y = 0; y < ZE_ScaleInt(ZE_ITEM_HEADER_CY); ++y)
        for (int x = 20; x < 99; ++x)
            if (qRed(video.pixel(x, y)) > 200 && qGreen(video.pixel(x, y)) > 200 && qBlue(video.pixel(x, y)) > 200)
                ++title;
    EXPECT_GT(title, 5) << "the selected clip's title in white";
    const QImage audio = Picture(Row(1, 0));
    // Probed at y 3 because the part under the header band is where an expanded audio row draws
    // its waveform.
    EXPECT_EQ(audio.pixel(25, 3) & 0xFFFFFF, 0x383247u) << "an audio clip's fill (its header band)";
    EXPECT_EQ(audio.pixel(0, audio.height() / 2) & 0xFFFFFF, 0x444444u) << "an unselected frame";
}

// The header keeps its elided title from paint to paint: a new title, a new
// width (the zoom) and the old width again each show on the next paint.
TEST_F(RowsItems, AClipsTitleFollowsItsTextAndWidthOnTheNextPaint)
{
    OnePixelPerFrame();
    AddClip(0, 1, LoadVideo(), 0, 99);
    CZETrackListCtrl* row = Row(0, 1);
    CZETrackItem* item = row->GetTrackItem(0);
    // Kept as the reference width: 100 frames at zoom 20. Later steps compare the zoomed item with
    // it.
    const int extent = item->m_nExtent;
    // Where the selected clip's white title ends in the header band.
    auto inkEnd = [&] {
        // The title is changed directly in the item, which by itself asks for no repaint.
        row->Invalidate(ui::FALSE);
        const QImage picture = Picture(row);
        // Stays -1 when no white pixel is found, which the check of the first measurement catches
        // before the value is used as a baseline.
        int end = -1;
        for (int y = 0; y < ZE_ScaleInt(ZE_ITEM_HEADER_CY); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200)
                    end = std::max(end, x);
            }
        return end;
    };
    // Forty wide letters overrun the item at both zooms used here, so the drawn end depends on the
    // item's width and not on the text.
    const std::u16string longTitle(40, u'W');
    // A new zoom (the view kept at the timeline's start); the items read
    // their titles from the clips again, so the long one is put back.
    auto zoom = [&](float z) {
        // Order matters: the items need the new zoom before they are recalculated, and the scroll
        // range must fit the new width before the position is set. Position 0 keeps the item at
        // the left edge, so the ink ends of different zooms can be compared. The title goes in
        // after the queue is drained, or it could be read over again.
        Ruler()->SetZoom(z, false);
        Rows()->RecalcAllRows();
        m_dock->UpdateHScroll();
        m_dock->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
        item->m_title = longTitle;
    };
    item->m_title = longTitle;
    const int narrow = inkEnd();
    ASSERT_GT(narrow, 0);
    EXPECT_LT(narrow, extent) << "elided inside the item";

    item->m_title = u"W";
    // The margin of two scaled 10-pixel steps rules out a difference of a pixel or two in drawing:
    // a single letter must end clearly before the elided title did.
    EXPECT_LT(inkEnd(), narrow - 2 * ZE_ScaleInt(10)) << "the short title, not the long one's elision";

    item->m_title = longTitle;
    EXPECT_EQ(inkEnd(), narrow) << "the long title again";
    zoom(40);
    // Makes sure that the zoom really widened the item before its title is judged.
    ASSERT_GT(item->m_nExtent, 3 * extent);
    // An elision kept from the old width would end at narrow again. The new one must reach at
    // least a whole old item width further.
    EXPECT_GT(inkEnd(), narrow + extent) << "the wider item shows more of its title";
    zoom(20);
    ASSERT_EQ(item->m_nExtent, extent);
    // Going back to a width seen before must give the same pixel as the first time, so a title
    // kept for the wide item may not survive either.
    EXPECT_EQ(inkEnd(), narrow) << "the first width elides as at first";
}

TEST_F(RowsItems, ASpeedCopyShowsItsSpeed)
{
    CZEMediaData* video = LoadVideo();
    // In and out are both inclusive, so 0..59 takes 60 source frames; the speed is given in
    // percent.
    SZE_TRACK_CLIP_OPT options;
    options.in = 0;
    options.out = 59;
    options.clipIndex.m_nType = 1; // a speed copy
    options.speedPercent = 150;
    int index = -1;
    CZETrackData* clip = m_mgr->InsertTrackMediaWithOptions(m_mgr->GetVideoTracks(), 1, video, 0, index, &options);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(Row(0, 1)->InsertClipItem(clip, index, true, true), 0);
    // The type asked for in the options comes back as the store kind of the record's media. The
    // speed is then followed from the engine's clip to the item that shows it.
    EXPECT_EQ(clip->m_pMedia->GetStoreKind(), 1);
    EXPECT_EQ(Engine()->GetTrackClipWarpSpeed(m_mgr->GetClipTrack(0, 1)->m_pTrack, 0), 150);
    EXPECT_EQ(Row(0, 1)->GetTrackItem(0)->m_nSpeed, 150);
    // The badge turns percent into a factor with two decimals: 150 / 100 gives 1.50x, and a value
    // below 100 keeps its leading zero.
    EXPECT_EQ(CZETrackItem::SpeedText(150), u"1.50x");
    EXPECT_EQ(CZETrackItem::SpeedText(50), u"0.50x");
}

TEST_F(RowsItems, ItemsWriteTheirProjectElements)
{
    CZEMediaData* video = LoadVideo();
    int index = -1;
    CZETrackData* gap =
        m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 1, m_mgr->GetNormalPool()->GetBlank(), 0, index, 0, 20);
    ASSERT_EQ(Row(0, 1)->InsertClipItem(gap, index, true, false), 0);
    AddClip(0, 1, video, 5, 34);
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* list = document.NewElement("CRTrackList");
    // The elements belong to the document from here on, so none of them is freed by hand.
    document.InsertEndChild(list);
    EXPECT_EQ(vxtest::WriteItemXml(Row(0, 1)->GetTrackItem(0), list, 0), 1);
    EXPECT_EQ(vxtest::WriteItemXml(Row(0, 1)->GetTrackItem(1), list, 1), 1);
    const tinyxml2::XMLElement* blank = list->FirstChildElement("CRTrackClip");
    ASSERT_NE(blank, nullptr);
    // The defaults 99 and -9 are values the writer would not produce here, so a missing attribute
    // fails the check instead of passing as the expected value.
    EXPECT_EQ(blank->IntAttribute("Type", 99), 0);
    EXPECT_EQ(blank->IntAttribute("ClipIndex", 99), -1);
    EXPECT_EQ(blank->FirstChildElement("CRFilterArr"), nullptr);
    // Elements stand in the order they were written, so the blank comes first and the clip is its
    // next sibling.
    const tinyxml2::XMLElement* clip = blank->NextSiblingElement("CRTrackClip");
    ASSERT_NE(clip, nullptr);
    // Section 5..34 is stored as a start and a count: Pos 5 and Length 34 - 5 + 1 = 30. Speed and
    // ClipLength are -1 for a clip at normal speed.
    EXPECT_EQ(clip->IntAttribute("Pos", -9), 5);
    EXPECT_EQ(clip->IntAttribute("Length", -9), 30);
    EXPECT_EQ(clip->IntAttribute("Speed", -9), -1);
    EXPECT_EQ(clip->IntAttribute("ClipLength", -9), -1);
    EXPECT_EQ(clip->FirstChildElement("CRFilterArr"), nullptr) << "a clip without filters";
}

// An item's mute badge and its element's "Mute" and "Level" are its clip
// unit's: a change on the unit shows once the item is refreshed, both ways.
TEST_F(RowsItems, ItemsReadTheirMuteAndLevelFromTheClipsUnit)
{
    CZEMediaData* video = LoadVideo();
    AddClip(0, 1, video, 0, 29);
    CZETrackListCtrl* row = Row(0, 1);
    CZETrackItem* item = row->GetTrackItem(0);
    EXPECT_EQ(item->m_nItemFlags & ZE_ITEM_MUTED, 0);
    auto setOnUnit = [&](int mute, int level) {
        // The unit is reached through the engine, past the row and its item, so the item cannot
        // know of the change until it is refreshed.
        CVXIFObject* clip = Engine()->GetTrackClip(row->GetEngineTrack(), 0);
        // Inside a lambda an assertion leaves only the lambda; the test itself goes on to its own
        // checks.
        ASSERT_NE(clip, nullptr);
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), clip));
        ASSERT_NE(unit, nullptr) << "the clip has a unit";
        unit->SetMute(mute);
        unit->SetLevel(level);
        // The clip pointer was handed out by the engine and has to be given back to it, while the
        // unit is owned by the unique_ptr.
        Engine()->ReleaseObject(&clip);
        // The item keeps its own copy of the mute flag, so without this call the badge would stay
        // as it was.
        row->RefreshItem(0, true);
    };
    auto element = [&](tinyxml2::XMLDocument& document) {
        // The caller passes its own document in because the returned element lives only as long as
        // the document that owns it.
        tinyxml2::XMLElement* list = document.NewElement("CRTrackList");
        document.InsertEndChild(list);
        EXPECT_EQ(vxtest::WriteItemXml(item, list, 0), 1);
        return list->FirstChildElement("CRTrackClip");
    };
    // The second pair runs on the state the first one left, so it shows that the badge goes away
    // again and that a negative level is kept with its sign.
    for (const auto& [mute, level] : {std::pair{1, 7}, std::pair{0, -3}}) {
        SCOPED_TRACE(mute);
        setOnUnit(mute, level);
        EXPECT_EQ((item->m_nItemFlags & ZE_ITEM_MUTED) != 0, mute == 1);
        tinyxml2::XMLDocument document;
        const tinyxml2::XMLElement* clip = element(document);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->IntAttribute("Mute", -9), mute);
        EXPECT_EQ(clip->IntAttribute("Level", -99), level);
    }
}

TEST_F(RowsItems, NoticesFromOtherSendersChangeNothingAndFreeTheirRecords)
{
    AddClip(0, 1, LoadVideo(), 0, 24);
    CZETrackListCtrl* active = Rows()->GetActiveRow();
    ui::testkit::SpyParent stranger;
    // Code 26 from a stranger: freed (ASan sees a leak otherwise), nothing
    // changes.
    ui::SZE_NOTIFY_DATA* record = ZE_NewNotifyData(1, 0, nullptr, &stranger);
    Rows()->SendMessage(ui::ZE_CTRL_NOTIFY, 26, reinterpret_cast<ui::LPARAM>(record));
    EXPECT_EQ(Rows()->GetActiveRow(), active);
    const int value = 1;
    record = ZE_NewNotifyData(0, 4, &value, Row(0, 1));
    Rows()->SendMessage(ui::ZE_CTRL_NOTIFY, 11, reinterpret_cast<ui::LPARAM>(record));
    // Code 23 with anything but the window's multi-selection: nothing.
    Rows()->SendMessage(ui::ZE_CTRL_NOTIFY, 23, reinterpret_cast<ui::LPARAM>(&stranger));
    // A row's selection change activates its row.
    Rows()->ActivateRow(Row(0, 0), true);
    Row(0, 1)->SelectItem(0, 0x22, false);
    EXPECT_EQ(Rows()->GetActiveRow(), Row(0, 1));
    // The deferred commands scroll the dock.
    Rows()->SendMessage(ui::ZE_DEFERRED_COMMAND, 0, 40);
    // The target is clamped to what can be scrolled. With a total of 1000 over a page of 970 the
    // position would be 30 instead of 40, and 0 if the whole length fits the page.
    EXPECT_EQ(m_dock->GetHScrollPos(), std::min(40, std::max(0, Ruler()->GetTotalWidth() - Ruler()->GetPageWidth())));
}

// Walks the switches through their keys: 1 locks, 3 quiets, 4 lets the selection be cleared. Each
// send applies the values held at that moment, so the steps below build on one another.
TEST_F(RowsItems, TheEnableParameterLocksQuietsAndClears)
{
    CQFEnableParam param;
    param.SetValue(1, 1);
    param.SetValue(3, 1);
    // Setting key 1 again replaces its value, so three calls leave two entries.
    param.SetValue(1, 1);
    EXPECT_EQ(param.m_values.size(), 2u) << "a key occurs once";
    AddClip(0, 1, LoadVideo(), 0, 24);
    CZETrackListCtrl* row = Row(0, 1);
    ASSERT_EQ(row->GetSelectedCount(), 1);
    Rows()->SendEnableParam(&param);
    EXPECT_EQ(row->GetSelectedCount(), 1) << "without key 4 nothing is cleared";
    EXPECT_TRUE(row->m_nState & ZE_LIST_LOCKED);
    EXPECT_TRUE(row->m_nState & ZE_LIST_QUIET);
    // The lock reaches the field list of the effect row that belongs to the track as well as the
    // clip row.
    EXPECT_TRUE(Rows()->GetEffectRow(0, 1)->GetList().m_nFlags & ZE_FIELD_LOCKED);
    // The selection is emptied first; otherwise the old one would hide that the new one is
    // refused.
    row->DropSelection(-1, false);
    row->SelectItem(0, 0x22, false);
    EXPECT_EQ(row->GetSelectedCount(), 0) << "a locked row refuses selections";
    param.SetValue(4, 1);
    // Only key 1 changes to 0. Key 3 is still held with 1, so the row is unlocked but stays quiet.
    param.SetValue(1, 0);
    Rows()->SendEnableParam(&param);
    EXPECT_FALSE(row->m_nState & ZE_LIST_LOCKED);
    EXPECT_TRUE(row->m_nState & ZE_LIST_QUIET);
    param.RemoveValue(4);
    // Removing a key that is already gone must do no harm.
    param.RemoveValue(4);
    EXPECT_EQ(param.FindValue(4), nullptr);
    param.SetValue(3, 0);
    Rows()->SendEnableParam(&param);
    EXPECT_FALSE(row->m_nState & ZE_LIST_QUIET);
    row->SelectItem(0, 0x22, false);
    EXPECT_EQ(row->GetSelectedCount(), 1);
}

TEST_F(RowsItems, PoolsKeepTheirListsInTrackOrder)
{
    CZETrackUnitListPool pool(1);
    // The integers only lend distinct addresses. The pool may compare the row pointers cast from
    // them but must not look behind them.
    int rows[3] = {};
    // Arrival in the order 2, 0, 1 has to come out as 0, 1, 2.
    for (int index : {2, 0, 1})
        pool.InsertSorted(std::make_unique<CZETClipUnitList>(index, reinterpret_cast<CZETrackListCtrl*>(&rows[index])));
    ASSERT_EQ(pool.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pool.GetAt(i)->m_nTrackIndex, i);
    // Equal indices keep their order of arrival.
    int other = 0;
    pool.InsertSorted(std::make_unique<CZETClipUnitList>(1, reinterpret_cast<CZETrackListCtrl*>(&other)));
    // The order is now 0, 1, 1, 2, and the newcomer stands at position 2, behind the list of equal
    // index.
    EXPECT_EQ(pool.GetAt(2)->m_pRow, &other);
    // Lists are found by their window pointer and not by index, so the other list with index 1
    // stays. The second call finds nothing and returns false.
    EXPECT_TRUE(pool.RemoveWnd(&other));
    EXPECT_FALSE(pool.RemoveWnd(&other));
    EXPECT_EQ(pool.Take(&rows[0])->m_nTrackIndex, 0);
    // Four lists less the removed and the taken one.
    EXPECT_EQ(pool.GetCount(), 2);
}

TEST_F(RowsItems, TheMultiSelectionsMembershipFollowsTheRows)
{
    CZEMediaData* video = LoadVideo();
    AddClip(0, 1, video, 0, 24);
    // Added without a selection, so only the second video row is a member at first.
    AddClip(0, 0, video, 0, 24, false);
    AddClip(1, 0, LoadWav(), 0, 24, false);
    CZEMultiSelTrackUnit* selection = Rows()->GetMultiSel();
    EXPECT_EQ(selection->GetKinds(), ZE_MSEL_VIDEO_ROWS);
    Row(1, 0)->SelectItem(0, 0x22, false);
    selection->AddTrackRow(Row(1, 0));
    EXPECT_EQ(selection->GetKinds(), ZE_MSEL_VIDEO_ROWS | ZE_MSEL_AUDIO_ROWS);
    EXPECT_TRUE(selection->IsSeveral());
    int audio = -1;
    // The return value is the index of the selected video row, and the reference receives that of
    // the audio row.
    EXPECT_EQ(selection->GetFirstSelIndex(audio), 1);
    EXPECT_EQ(audio, 0);
    // Selecting one row only clears the others' selections.
    selection->SelectOnlyTrackRow(Row(1, 0));
    // The video bit must go together with the selection in that row, or the kinds would name rows
    // that have nothing selected.
    EXPECT_EQ(selection->GetKinds(), ZE_MSEL_AUDIO_ROWS);
    EXPECT_EQ(Row(0, 1)->GetSelectedCount(), 0);
    EXPECT_FALSE(selection->IsSeveral());
    // A trans-filter list clears the clip rows' pools.
    CZEFieldList filters;
    selection->AddTransFilterList(&filters, Row(0, 1));
    EXPECT_EQ(selection->GetKinds(), ZE_MSEL_VIDEO_FILTERS);
    EXPECT_EQ(Row(1, 0)->GetSelectedCount(), 0);
    selection->RemoveTransFilterList(&filters);
    EXPECT_EQ(selection->GetKinds(), 0u);
    // Busy: membership changes are ignored.
    selection->m_nFlags |= ZE_MSEL_BUSY;
    selection->AddTrackRow(Row(0, 0));
    EXPECT_EQ(selection->GetListCount(), 0);
    selection->m_nFlags &= ~ZE_MSEL_BUSY;
    // An effect row joins under its own kind bit.
    selection->AddEffectRow(Rows()->GetEffectRow(0, 1));
    EXPECT_EQ(selection->GetKinds(), ZE_MSEL_VIDEO_EFFECTS);
    selection->Clear();
    EXPECT_EQ(selection->GetKinds(), 0u);
}

// A field list with fields at frames [0,10), [10,20), [30,40), [50,60), one
// pixel per frame.
class FieldList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The area is 200 pixels wide and the content only 100, so scrolling is impossible until a
        // test narrows the area. 100 frames over 100 pixels give the one pixel per frame.
        m_list.SetArea(ui::RECT{0, 0, 200, 20});
        m_list.m_nFrameEnd = 100;
        m_list.m_nContentWidth = 100;
        // The ranges exclude their end: the first two fields touch at 10, while 20..29 and 40..49
        // stay free. The list takes each item over, and -1 appends it.
        for (auto [start, end] : {std::pair{0, 10}, {10, 20}, {30, 40}, {50, 60}}) {
            auto item = std::make_unique<CZEFieldItem>();
            item->m_nStart = start;
            item->m_nEnd = end;
            m_list.InsertItem(std::move(item), -1);
        }
        m_list.Relayout();
    }
    std::vector<int> Selected() const
    {
        std::vector<int> out;
        m_list.GetSelectedIndices(out);
        return out;
    }
    // Builds the press target a hit test would deliver, with index, part and item, so that the
    // selection tests need no coordinates.
    CZEFieldSelect At(int index) const { return CZEFieldSelect{index, 1, m_list.GetItem(index)}; }

    CZEFieldList m_list;
};

TEST_F(FieldList, CtrlOnASelectedFieldSplitsItsRange)
{
    m_list.OnPress(true, At(0), false);
    // The press before left field 0 as the anchor, and Shift selects from there to the pressed
    // field.
    m_list.OnPress(true, At(3), false, true, false); // Shift: 0..3
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, 3}));
    m_list.OnPress(true, At(1), false, false, true); // Ctrl on a selected one
    // The range falls into 0 and 2..3; the fields behind the gap must stay selected.
    EXPECT_EQ(Selected(), (std::vector<int>{0, 2, 3}));
    m_list.OnPress(true, At(1), false, false, true); // Ctrl adds it back
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(FieldList, APlainPressInTheSelectionIsDecidedAtTheRelease)
{
    m_list.OnPress(true, At(0), false);
    m_list.OnPress(true, At(2), false, false, true);
    ASSERT_EQ(Selected(), (std::vector<int>{0, 2}));
    // A plain press on a field that is already selected leaves the group whole for the moment.
    m_list.OnPress(true, At(2), false);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 2})) << "kept until the release";
    // x 35 lies in field 2, [30,40). As no move came between, the release reduces the selection to
    // that field.
    m_list.OnRelease(true, ui::POINT{35, 5});
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
}

TEST_F(FieldList, ShiftWithoutAnAnchorStartsAtThePressedField)
{
    // With nothing selected before, the pressed field becomes the anchor too. The next Shift press
    // at 0 therefore extends backwards from 2.
    m_list.OnPress(true, At(2), false, true, false);
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    m_list.OnPress(true, At(0), false, true, false);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));
}

TEST_F(FieldList, HitZonesScrollingAndRemoval)
{
    CZEFieldSelect hit;
    // Three pixels into a 10-pixel field is already body, while x 31, one pixel in, and x 39, the
    // last pixel, are on the edges.
    EXPECT_EQ(m_list.HitTest(ui::POINT{3, 5}, &hit), ZE_FIELD_HIT_BODY) << "inside a 10-pixel field";
    EXPECT_EQ(m_list.HitTest(ui::POINT{31, 5}, &hit), ZE_FIELD_HIT_IN);
    EXPECT_EQ(m_list.HitTest(ui::POINT{39, 5}, &hit), ZE_FIELD_HIT_OUT);
    // Seven pixels leave no room for edges: even the first pixel, x 70, has to answer as body so
    // that the field can still be taken hold of.
    auto narrow = std::make_unique<CZEFieldItem>();
    narrow->m_nStart = 70;
    narrow->m_nEnd = 77;
    m_list.InsertItem(std::move(narrow), -1);
    EXPECT_EQ(m_list.HitTest(ui::POINT{70, 5}, &hit), ZE_FIELD_HIT_BODY) << "7 pixels: no edges";
    // A view wider than the content never scrolls; a narrower one clamps.
    EXPECT_EQ(m_list.Scroll(50), 0);
    m_list.SetArea(ui::RECT{0, 0, 40, 20});
    m_list.Relayout();
    // The range is now 100 - 40 = 60. The request for 500 stops there, and the returned -60 is the
    // way the content moved, to the left.
    EXPECT_EQ(m_list.Scroll(500), -60);
    EXPECT_EQ(m_list.GetScroll(), 60);
    // Removing a field before the focused one keeps the focus on it.
    m_list.SelectItem(3, 0x22, false);
    m_list.RemoveItem(1);
    EXPECT_EQ(m_list.GetCurrent().index, 2);
    EXPECT_EQ(m_list.GetCurrent().item->m_nStart, 50);
    // Moved ranges fit between the neighbours.
    int range[2] = {};
    EXPECT_EQ(m_list.FitMovedRange(0, 25, range), 1);
    EXPECT_EQ(range[0], 25);
    EXPECT_EQ(range[1], 35);
}

TEST_F(RowsItems, FloatingItemsReleaseOnce)
{
    int placement[2] = {3, 4};
    // The item is given a record newly made over the pool's blank, together with a placement to
    // start from.
    auto item = std::make_unique<CZETrackFloatTClipItem>(
        new CZETrackData(m_mgr->GetNormalPool()->GetBlank(), 0), nullptr, nullptr, placement);
    EXPECT_EQ(item->m_pTransFilters, nullptr) << "no trans-filters, no pair";
    EXPECT_EQ(item->m_placement[0], 3);
    // Releasing drops the unit and sets the placement to -1, which leaves the second call nothing
    // to let go of.
    item->Release();
    EXPECT_EQ(item->m_placement[0], -1);
    EXPECT_EQ(item->m_pUnit, nullptr);
    item->Release();
    CZETrackFloatTClipItemPool pool;
    pool.Add(std::make_unique<CZETrackFloatTClipItem>(new CZETrackData(m_mgr->GetNormalPool()->GetBlank(), 0),
                                                      nullptr, nullptr, nullptr));
    // A null placement gives the same -1 that a released item has.
    EXPECT_EQ(pool.GetAt(0)->m_placement[0], -1);
}

} // namespace

namespace {

TEST_F(RowsItems, AnExpandedAudioRowDrawsItsClipsWaveform)
{
    OnePixelPerFrame();
    CZEMediaData* tone = LoadWav();
    ASSERT_NE(tone, nullptr);
    AddClip(1, 0, tone, 0, 49, false);
    // The audio row is expected to start expanded; the waveform is drawn only then, so the test
    // stops here otherwise.
    ASSERT_TRUE(Row(1, 0)->GetFlags() & ZE_ROW_EXPANDED);
    // The waveform is made apart from the insert, so a picture taken earlier could lack it.
    ASSERT_TRUE(WaitForPictures(Row(1, 0)));
    const QImage picture = Picture(Row(1, 0));
    // Only pixels in the exact wave colour count. The columns start at 1 and end at 48 to leave
    // out the clip's frame.
    int wave = 0;
    for (int y = ZE_ScaleInt(ZE_ITEM_HEADER_CY); y < picture.height(); ++y)
        for (int x = 1; x < 49; ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0x664E96u)
                ++wave;
    EXPECT_GT(wave, 100) << "the tone's waveform under the header band";
    {
        // The maker keeps the media's levels, read once.
        CZEThumbMaker* maker = Rows()->GetThumbMaker();
        // The levels are shared with the maker's work and may be read only under its lock. The
        // braces end the lock before the next clip is added, since a std::mutex cannot be locked
        // twice by one thread.
        std::lock_guard<std::mutex> lock(maker->GetLock());
        const CZEAudioThumbData* held = maker->FindThumbData(tone);
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE(held->Covers(0, 49, 100));
        EXPECT_GE(held->m_levels.GetCount(), 50) << "a level per frame of the clip at least";
        EXPECT_GT(held->m_levels[20], 0);
    }
    // A second clip within the kept range draws at once, without a job.
    AddClip(1, 0, tone, 10, 29, false);
    // Section 10..29 lies inside the kept 0..49, so the item is ready without any wait or drain in
    // between; its 20 frames give an image 20 pixels wide.
    auto* second = static_cast<CZETrackItem*>(Row(1, 0)->GetItem(1));
    EXPECT_FALSE(second->m_nItemFlags & ZE_ITEM_THUMB_WANTED);
    ASSERT_NE(second->GetUnit()->GetThumbImage(), nullptr);
    EXPECT_EQ(second->GetUnit()->GetThumbImage()->GetSize().cx, 20);
    // A collapsed row draws no strip.
    Row(1, 0)->SetExpanded(false);
    Rows()->RecalcLayout();
    const QImage collapsed = Picture(Row(1, 0));
    wave = 0;
    // Counted from the very top this time, since a collapsed row may show the wave nowhere.
    for (int y = 0; y < collapsed.height(); ++y)
        for (int x = 1; x < 49; ++x)
            wave += (collapsed.pixel(x, y) & 0xFFFFFF) == 0x664E96u;
    EXPECT_EQ(wave, 0);
}

TEST_F(RowsItems, AnExpandedVideoRowShowsTheClipsFirstFrameFromTheMaker)
{
    OnePixelPerFrame();
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    AddClip(0, 0, video, 0, 99, false);
    // The row is expanded and laid out before the wait, so that the picture is looked for in the
    // state in which it is drawn.
    Row(0, 0)->SetExpanded(true);
    Rows()->RecalcLayout();
    ASSERT_TRUE(WaitForPictures(Row(0, 0)));
    auto* item = static_cast<CZETrackItem*>(Row(0, 0)->GetItem(0));
    ASSERT_NE(item->GetUnit()->GetThumbImage(), nullptr);
    EXPECT_EQ(item->GetUnit()->GetThumbImage()->GetSize().cx, 142);
    const QImage picture = Picture(Row(0, 0));
    // testsrc2 is colourful: the strip holds more than the row's fills.
    std::set<QRgb> colours;
    for (int y = ZE_ScaleInt(ZE_ITEM_HEADER_CY); y < picture.height(); ++y)
        for (int x = 1; x < 60; ++x)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << "the first frame under the header band";
}

TEST_F(RowsItems, APictureForARemovedItemIsDropped)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    AddClip(0, 0, video, 0, 99, false);
    auto* item = static_cast<CZETrackItem*>(Row(0, 0)->GetItem(0));
    // The id is read while the item still exists; after the removal it is the only handle left to
    // ask by.
    const uint64_t id = item->GetUnit()->m_nOwnerId;
    // Shows that the picture is still outstanding. Were it already there, the removal would test
    // nothing.
    ASSERT_TRUE(item->m_nItemFlags & ZE_ITEM_THUMB_WANTED);
    // The record leaves the row while its picture is being made.
    std::unique_ptr<CZETrackData> taken(Row(0, 0)->RemoveClipItem(0));
    ASSERT_NE(taken, nullptr);
    ui::testkit::DrainPosted();
    EXPECT_EQ(Rows()->FindItemByOwner(id), nullptr);
    EXPECT_EQ(Rows()->GetThumbMaker()->TakeResult(id), nullptr) << "nothing kept for the gone owner";
    EXPECT_EQ(taken->m_pPendingThumb, nullptr) << "the record was not written to";
}

} // namespace
