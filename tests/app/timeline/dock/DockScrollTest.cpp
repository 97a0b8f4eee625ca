// The dock's scroll bars on the real engine: where they sit, the play cursor
// scrolling the view after it (and not while the pointer is on a bar), and
// the bars moving the ruler, the rows and the header column.
#include <chrono>
#include <string>
#include <thread>

#include "TimelineSuite.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZETrackItem.h"
#include "ZEZoomCtrlBar.h"
#include "gdi/TextLayoutCache.h"
#include "ui/Screen.h"

namespace {

using timelinetest::S;

class DockScroll : public timelinetest::TimelineSuite {
protected:
    // One pixel per frame over a long timeline.
    void LongTimeline()
    {
        Ruler()->SetLength(20000);
        Ruler()->SetZoom(20, false);
        m_dock->UpdateHScroll();
    }
    // The dock's child rectangle in dock client coordinates.
    ui::RECT InDock(const ui::Wnd& child) const
    {
        ui::RECT rect;
        child.GetWindowRect(&rect);
        ui::POINT corner{rect.left, rect.top};
        ui::ScreenToClient(m_dock->GetSafeHwnd(), &corner);
        return ui::RECT{corner.x, corner.y, corner.x + rect.Width(), corner.y + rect.Height()};
    }
    QPoint CentreOf(const ui::Wnd& window) const
    {
        ui::RECT rect;
        window.GetWindowRect(&rect);
        return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
};

// The horizontal bar fills the bottom strip under the rows, the vertical one
// the strip right of them; the zoom bar keeps the corner under the headers.
TEST_F(DockScroll, TheBarsSitUnderAndBesideTheRows)
{
    const int v = ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    const int a = ui::Screen::GetSystemMetrics(ui::SM_CYHSCROLL);
    const int b = (S(24) - a) / 2 + a;
    const int left = S(1) + S(177);
    const int t2 = 2 * S(1) + S(40) + S(32) + S(1);
    const ui::RECT rows = InDock(*Rows());
    EXPECT_EQ(InDock(m_dock->GetHScrollBar()), (ui::RECT{left, kDockHeight - b, rows.right, kDockHeight}));
    EXPECT_EQ(InDock(m_dock->GetVScrollBar()), (ui::RECT{kDockWidth - v, t2, kDockWidth, kDockHeight - b}));
    EXPECT_EQ(rows.right, kDockWidth - v);
    EXPECT_EQ(InDock(*m_dock->GetZoomBar()).top, kDockHeight - b);
    if (S(1) == 1 && a == 17) {
        EXPECT_EQ(b, 20);
    }
}

// A cursor out of view scrolls by the ruler's decision: 30 % of a page just
// past an edge, a page further out, and beyond a page it lands at the left
// edge. The bar follows with the ruler's range and page.
TEST_F(DockScroll, ACursorOutOfViewScrollsTheViewAfterIt)
{
    LongTimeline();
    const int page = Ruler()->GetPageWidth();
    ASSERT_GT(page, 400);
    const int line = int(page * 0.3);
    const struct {
        int from, cursor, to;
    } cases[] = {
        {0, 500, 0},
        {0, page + 10, line},
        {0, page + 400, page},
        {0, page + 1200, page + 1200},
        {5000, 4990, 5000 - line},
        {5000, 4600, 5000 - page},
        {5000, 5000 - page - 100, 5000 - page - 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.cursor);
        m_dock->SetHScrollPos(c.from, false);
        m_dock->SetPlayCursorPos(c.from, true);
        m_dock->SetHScrollPos(c.from, false);
        m_dock->SetPlayCursorPos(c.cursor, false);
        EXPECT_EQ(Ruler()->GetCursorFrame(), c.cursor);
        EXPECT_EQ(m_dock->GetHScrollPos(), c.to);
        EXPECT_EQ(Ruler()->GetScrollPos(), c.to);
        const CZEScrollCtrlBar& bar = m_dock->GetHScrollBar();
        EXPECT_EQ(bar.m_nPos, c.to);
        EXPECT_EQ(bar.m_nPage, page);
        EXPECT_EQ(bar.m_nRange, Ruler()->GetTotalWidth());
        EXPECT_EQ(bar.m_nLineStep, line);
    }
}

// A press on either bar makes the next cursor move leave the view alone (the
// user is scrolling it); the move after that scrolls again. A press
// elsewhere clears the mark.
TEST_F(DockScroll, APressOnABarKeepsTheNextCursorMoveFromScrolling)
{
    LongTimeline();
    const int page = Ruler()->GetPageWidth();
    for (const CZEScrollCtrlBar* bar : {&m_dock->GetHScrollBar(), &m_dock->GetVScrollBar()}) {
        m_dock->SetHScrollPos(0, false);
        EXPECT_FALSE(m_dock->HitTest(CentreOf(*bar))) << "the press goes on to the bar";
        EXPECT_TRUE(m_dock->m_nDockFlags & ZE_DOCK_OVER_SCROLLBAR);
        m_dock->SetPlayCursorPos(page + 1200, false);
        EXPECT_EQ(Ruler()->GetCursorFrame(), page + 1200);
        EXPECT_EQ(m_dock->GetHScrollPos(), 0);
        EXPECT_FALSE(m_dock->m_nDockFlags & ZE_DOCK_OVER_SCROLLBAR);
        m_dock->SetPlayCursorPos(page + 1300, false);
        EXPECT_EQ(m_dock->GetHScrollPos(), page + 1300);
    }
    m_dock->HitTest(CentreOf(m_dock->GetHScrollBar()));
    m_dock->HitTest(CentreOf(*Rows()));
    EXPECT_FALSE(m_dock->m_nDockFlags & ZE_DOCK_OVER_SCROLLBAR);
}

// Moving a bar moves the ruler and the rows (horizontal; while the pointer
// is on the bar the zoom forgets its anchor) or the rows and the header
// column (vertical).
TEST_F(DockScroll, TheBarsMoveTheRulerRowsAndHeaders)
{
    LongTimeline();
    Ruler()->m_nZoomAnchor = 40;
    CZEScrollCtrlBar& across = m_dock->GetHScrollBar();
    EXPECT_TRUE(across.ScrollBy(ui::SB_THUMBPOSITION, 300, false));
    EXPECT_EQ(m_dock->GetHScrollPos(), 300);
    EXPECT_EQ(Ruler()->GetScrollPos(), 300);
    EXPECT_EQ(Ruler()->m_nZoomAnchor, 40);
    m_dock->m_nDockFlags |= ZE_DOCK_OVER_SCROLLBAR;
    EXPECT_TRUE(across.ScrollBy(ui::SB_LINEDOWN, 0, false));
    EXPECT_EQ(m_dock->GetHScrollPos(), 300 + across.m_nLineStep);
    EXPECT_EQ(Ruler()->m_nZoomAnchor, -1);
    m_dock->m_nDockFlags = 0;

    // Rows enough to scroll down.
    EXPECT_GT(Rows()->InsertTracks(0, 8, true, nullptr), 0);
    m_dock->OnTrackLayoutChanged();
    CZEScrollCtrlBar& down = m_dock->GetVScrollBar();
    ui::RECT client;
    Rows()->GetClientRect(&client);
    EXPECT_EQ(down.m_nRange, Rows()->GetContentRect().Height());
    EXPECT_EQ(down.m_nPage, client.Height());
    ASSERT_GT(down.m_nRange, down.m_nPage);
    EXPECT_TRUE(down.ScrollBy(ui::SB_LINEDOWN, 0, false));
    EXPECT_EQ(m_dock->GetVScrollPos(), 50);
    EXPECT_EQ(Rows()->GetVScrollOffset(), 50);
    EXPECT_EQ(m_dock->GetHeaderColumn()->m_nScrollOffset, 50);
    EXPECT_TRUE(down.ScrollBy(ui::SB_BOTTOM, 0, false));
    EXPECT_EQ(m_dock->GetVScrollPos(), down.m_nRange - down.m_nPage);
    // A position the dock sets moves the bar too.
    m_dock->SetVScrollPos(0);
    EXPECT_EQ(down.m_nPos, 0);
}

// Zoom steps keep the frame in the middle of the view where it was, step
// after step; the view and the bar follow.
TEST_F(DockScroll, RepeatedZoomStepsKeepTheMiddleFrame)
{
    LongTimeline();
    m_dock->GetZoomBar()->SetZoom(20);
    m_dock->SetHScrollPos(6000, false);
    Ruler()->m_nZoomAnchor = -1;
    const int middle = Ruler()->GetCenterFrame();
    Ruler()->m_nZoomAnchor = -1;
    for (int step = 0; step < 4; ++step) {
        m_dock->GetZoomBar()->SendMessage(ui::WM_COMMAND, ZE_ZOOMBAR_PLUS, 0);
        ui::testkit::DrainPosted();
        SCOPED_TRACE(m_dock->GetZoomBar()->GetZoom());
        EXPECT_NEAR(Ruler()->GetCenterFrame(), middle, 1);
        EXPECT_EQ(m_dock->GetHScrollPos(), Ruler()->GetScrollPos());
        EXPECT_EQ(m_dock->GetHScrollBar().m_nPos, Ruler()->GetScrollPos());
    }
    EXPECT_GT(m_dock->GetHScrollPos(), 6000);
}

// A timeline with clips (pictures, waveforms, titles cut at the left edge),
// an expanded row, closed effect strips over the rows, bookmarks, the cursor
// and a part range, every picture and waveform arrived (they would change
// pixels between two pictures compared), at the zoom given.
class DockPicture : public DockScroll {
protected:
    void Fill(float zoom)
    {
        m_dock->ApplyZoom(zoom);
        CZEMediaData* video = LoadVideo();
        CZEMediaData* tone = LoadWav();
        ASSERT_NE(video, nullptr);
        ASSERT_NE(tone, nullptr);
        for (int i = 0; i < 6; ++i) {
            AddClip(0, 0, video, i % 3, 60 + 7 * (i % 4), false);
            AddClip(0, 1, video, 5, 40 + 11 * (i % 3), false);
            AddClip(1, 0, tone, i % 5, 30 + 3 * (i % 4), false);
        }
        Rows()->GetTrackRow(0, 0)->SetExpanded(true);
        Rows()->RecalcLayout();
        m_dock->UpdateTimelineLength();
        m_dock->UpdateHScroll();
        for (int frame = 13; frame < 600; frame += 37) {
            m_dock->SetPlayCursorPos(frame, true);
            m_dock->AddBookmarkAtCursor();
        }
        m_dock->SetPartRange(120, 700);
        WaitForPictures();
        m_dock->SetPlayCursorPos(0, true);
        m_dock->SetHScrollPos(0, true);
        Picture(m_dock.get());
    }
    // Drains the queue until no item waits for the thumbnail maker's picture.
    // However long the maker takes on a loaded machine, the pictures compared
    // are the finished ones; a maker that never delivers is the entry's
    // timeout.
    void WaitForPictures()
    {
        for (;;) {
            ui::testkit::DrainPosted();
            bool waiting = false;
            for (int kind : {0, 1})
                for (CZETrackListCtrl* row : Rows()->GetRows(kind))
                    for (int i = 0; i < row->GetItemCount(); ++i)
                        waiting |= (row->GetTrackItem(i)->m_nItemFlags & ZE_ITEM_THUMB_WANTED) != 0;
            if (!waiting)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5)); // the maker's threads get the cores
        }
    }
    // The dock's picture as painted now against the picture after every
    // window of it is painted anew: where they differ ("" nowhere).
    std::string AgainstFullRepaint()
    {
        const QImage painted = Picture(m_dock.get());
        return Differ(painted, Repainted());
    }
    QImage Repainted()
    {
        m_dock->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
        return Picture(m_dock.get());
    }
    static std::string Differ(const QImage& painted, const QImage& repainted)
    {
        if (painted.size() != repainted.size())
            return "size";
        int differ = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixel(x, y) != repainted.pixel(x, y) && differ++ == 0)
                    first = QPoint(x, y);
        if (differ == 0)
            return "";
        return std::to_string(differ) + " pixels, first at " + std::to_string(first.x()) + ", " +
               std::to_string(first.y());
    }
};

// A scroll moves the pixels the ruler and the rows showed and paints only the
// strip it uncovers: the dock then shows what it shows painted anew, for
// scrolls either way, by a pixel, by a fraction of a frame's width and by
// more than a page.
TEST_F(DockPicture, AScrolledViewShowsWhatAFullRepaintShows)
{
    // 1.5625 pixels a frame: scrolls land between frames.
    Fill(25);
    const int page = Ruler()->GetPageWidth();
    ASSERT_GT(Ruler()->GetTotalWidth(), 700 + page);
    const struct {
        int cursor, scroll;
    } steps[] = {{40, 62}, {41, 63}, {79, 100}, {60, 37}, {500, 700}, {300, 200}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "cursor " << step.cursor << ", scroll " << step.scroll);
        m_dock->SetPlayCursorPos(step.cursor, false);
        m_dock->SetHScrollPos(step.scroll, false);
        ASSERT_EQ(Ruler()->GetScrollPos(), step.scroll);
        EXPECT_EQ(AgainstFullRepaint(), "");
    }
}

// A resize repaints only what changed (the rows the strip they gain, the
// bars and the header column none of their children): the dock then shows
// what it shows painted anew, narrower, wider, lower, higher and both, at a
// zoom whose scale stays (1.5625 pixels a frame) and at one whose scale
// follows the page width (below 1), scrolled.
TEST_F(DockPicture, AResizedDockShowsWhatAFullRepaintShows)
{
    Fill(25);
    for (const float zoom : {25.0f, 10.0f}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        m_dock->ApplyZoom(zoom);
        m_dock->SetPlayCursorPos(90, false);
        m_dock->SetHScrollPos(40, false);
        WaitForPictures();
        Picture(m_dock.get());
        const struct {
            int width, height;
        } sizes[] = {{kDockWidth - 300, kDockHeight},      {kDockWidth, kDockHeight},
                     {kDockWidth, kDockHeight - 120},      {kDockWidth, kDockHeight},
                     {kDockWidth - 217, kDockHeight - 61}, {kDockWidth, kDockHeight}};
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
            m_dock->MoveWindow(0, 0, size.width, size.height, ui::TRUE);
            // A picture the resize asked for lands in both pictures or in neither.
            WaitForPictures();
            EXPECT_EQ(AgainstFullRepaint(), "");
        }
    }
}

// The dock's texts (clip titles, ruler labels, headers, bars) drawn from
// kept layouts, when laid out and again from the cache, show what Qt's own
// layout shows, at a fixed zoom and at one following the (narrower) width.
TEST_F(DockPicture, KeptTextLayoutsShowWhatQtsLayoutShows)
{
    Fill(25);
    const struct {
        float zoom;
        int width;
    } views[] = {{25.0f, kDockWidth}, {10.0f, kDockWidth - 217}};
    for (const auto& [zoom, width] : views) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", width " << width);
        m_dock->ApplyZoom(zoom);
        m_dock->MoveWindow(0, 0, width, kDockHeight, ui::TRUE);
        m_dock->SetHScrollPos(40, false);
        WaitForPictures();
        gdi::TextLayoutCache::SetEnabled(false);
        const QImage qt = Repainted();
        gdi::TextLayoutCache::SetEnabled(true);
        EXPECT_EQ(Differ(Repainted(), qt), "");
        EXPECT_GT(gdi::TextLayoutCache::Count(), 0);
        EXPECT_EQ(Differ(Repainted(), qt), "");
    }
}

} // namespace
