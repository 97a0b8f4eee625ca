// The dock's notification protocol on the real engine, one table: codes 1,
// 18 and 26 by sender and kind, what each runs and that only code 26's
// records are freed (ASan sees a leak or a bad free otherwise); the wheel
// with Ctrl and no zoom bar, the listeners a destroyed dock leaves, and a
// size without width or height.
#include <functional>
#include <string>

#include "TimelineSuite.h"
#include "ZENotify.h"
#include "ZEPlayInfo.h"
#include "ZEPopupTracker.h"
#include "ZETrackHeader.h"
#include "ZETrackHeaderCtrlBar.h"
#include "ZEZoomCtrlBar.h"
#include "ui/Input.h"

namespace {

class DockMessages : public timelinetest::TimelineSuite {
protected:
    int Tracks(int kind) const { return m_dock->GetHeaderColumn()->GetCount(kind); }
    ui::LRESULT Notify(ui::WPARAM code, ui::LPARAM payload)
    {
        const ui::LRESULT answer = m_dock->SendMessage(ui::ZE_CTRL_NOTIFY, code, payload);
        ui::testkit::DrainPosted();
        return answer;
    }
    // A heap record as a bar sends it: the dock frees it.
    template <class T>
    ui::LPARAM Record(int32_t kind, const T& value, void* sender)
    {
        return reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(kind, sizeof(T) == 1 ? 5 : 4, &value, sender));
    }
    ui::Wnd* Sender(const char* who)
    {
        const std::string name = who;
        if (name == "ruler")
            return Ruler();
        if (name == "h-bar")
            return &m_dock->GetHScrollBar();
        if (name == "v-bar")
            return &m_dock->GetVScrollBar();
        if (name == "header bar")
            return m_dock->GetHeaderBar();
        if (name == "zoom bar")
            return m_dock->GetZoomBar();
        return &m_stranger;
    }

    ui::testkit::SpyParent m_stranger;
};

// Each row sends one notice and checks what changed; every answer is 1.
TEST_F(DockMessages, EachNoticeRunsWhatItsSenderAndKindSay)
{
    Ruler()->SetLength(20000);
    Ruler()->SetZoom(20, false);
    m_dock->UpdateHScroll();
    for (int i = 0; i < 6; ++i)
        m_dock->AddTrack(0, false, true); // a column taller than the rows' view
    struct Row {
        const char* name;
        ui::WPARAM code;
        const char* sender;
        std::function<ui::LPARAM(ui::Wnd*)> payload; // before the notice
        std::function<void()> expect;
    };
    const int video = Tracks(0), audio = Tracks(1);
    const auto unchanged = [this, video, audio]() {
        EXPECT_EQ(Tracks(0), video);
        EXPECT_EQ(Tracks(1), audio);
        EXPECT_EQ(Ruler()->m_nZoomAnchor, 7);
        EXPECT_EQ(m_dock->GetHScrollPos(), 0);
        EXPECT_EQ(m_dock->GetVScrollPos(), 0);
    };
    const auto self = [](ui::Wnd* sender) { return reinterpret_cast<ui::LPARAM>(sender); };
    const Row rows[] = {
        // Code 1: the ruler reports the cursor; its payload is the ruler.
        {"cursor", 1, "ruler", self, unchanged},
        {"cursor from a stranger", 1, "stranger", self, unchanged},
        // Code 18: a bar the user moved; the payload is the bar.
        {"horizontal bar", 18, "h-bar",
         [this](ui::Wnd*) {
             CZEScrollCtrlBar& bar = m_dock->GetHScrollBar();
             bar.SetScrollState(bar.m_nRange, bar.m_nPage, 900);
             return reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(&bar));
         },
         [this]() {
             EXPECT_EQ(m_dock->GetHScrollPos(), 900);
             EXPECT_EQ(Ruler()->GetScrollPos(), 900);
             EXPECT_EQ(Ruler()->m_nZoomAnchor, 7) << "the pointer is not over a bar";
         }},
        {"horizontal bar under the pointer", 18, "h-bar",
         [this](ui::Wnd*) {
             m_dock->m_nDockFlags |= ZE_DOCK_OVER_SCROLLBAR;
             CZEScrollCtrlBar& bar = m_dock->GetHScrollBar();
             bar.SetScrollState(bar.m_nRange, bar.m_nPage, 300);
             return reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(&bar));
         },
         [this]() {
             EXPECT_EQ(m_dock->GetHScrollPos(), 300);
             EXPECT_EQ(Ruler()->m_nZoomAnchor, -1);
         }},
        {"vertical bar", 18, "v-bar",
         [this](ui::Wnd*) {
             CZEScrollCtrlBar& bar = m_dock->GetVScrollBar();
             bar.SetScrollState(bar.m_nRange, bar.m_nPage, 40);
             return reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(&bar));
         },
         [this]() { EXPECT_EQ(m_dock->GetVScrollPos(), 40); }},
        {"a bar's code from a stranger", 18, "stranger", self, unchanged},
        // Code 26: records, freed here whoever sent them.
        {"header bar adds an audio track", 26, "header bar",
         [this](ui::Wnd* s) { return Record(ZE_HDRBAR_ADD_TRACK, int32_t(1), s); },
         [this, video, audio]() {
             EXPECT_EQ(Tracks(0), video);
             EXPECT_EQ(Tracks(1), audio + 1);
         }},
        {"header bar adds a video track", 26, "header bar",
         [this](ui::Wnd* s) { return Record(ZE_HDRBAR_ADD_TRACK, int32_t(0), s); },
         [this, video, audio]() {
             EXPECT_EQ(Tracks(0), video + 1);
             EXPECT_EQ(Tracks(1), audio);
         }},
        {"header bar deletes the active track", 26, "header bar",
         [this, video](ui::Wnd* s) {
             Rows()->SetActiveTrackAt(0, video - 1);
             return Record(ZE_HDRBAR_DELETE_TRACK, int32_t(0), s);
         },
         [this, video]() { EXPECT_EQ(Tracks(0), video - 1); }},
        {"header bar's other kind", 26, "header bar",
         [this](ui::Wnd* s) { return Record(7, int32_t(0), s); }, unchanged},
        {"zoom bar's value", 26, "zoom bar",
         [this](ui::Wnd* s) { return Record(ZE_ZOOM_REPORT_VALUE, 100.f, s); },
         [this]() { EXPECT_FLOAT_EQ(Ruler()->GetPixelsPerFrame(), 25.f); }},
        {"zoom bar's reset", 26, "zoom bar",
         [this](ui::Wnd* s) { return Record(ZE_ZOOM_REPORT_RESET, int32_t(0), s); },
         [this]() {
             EXPECT_EQ(Ruler()->m_nZoomAnchor, 0);
             EXPECT_FLOAT_EQ(Ruler()->GetPixelsPerFrame(), 1.f);
         }},
        {"zoom bar's other kind", 26, "zoom bar",
         [this](ui::Wnd* s) { return Record(9, 100.f, s); }, unchanged},
        {"a stranger's add", 26, "stranger",
         [this](ui::Wnd* s) { return Record(ZE_HDRBAR_ADD_TRACK, int32_t(1), s); }, unchanged},
        {"no record", 26, "stranger", [](ui::Wnd*) { return ui::LPARAM(0); }, unchanged},
        {"another code", 27, "header bar",
         [](ui::Wnd* s) { return reinterpret_cast<ui::LPARAM>(s); }, unchanged},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The same start for each row: no scroll, zoom 20, the anchor a mark.
        m_dock->m_nDockFlags &= ~ZE_DOCK_OVER_SCROLLBAR;
        m_dock->ApplyZoom(20);
        m_dock->SetHScrollPos(0, false);
        m_dock->SetVScrollPos(0);
        Ruler()->m_nZoomAnchor = 7;
        ui::testkit::DrainPosted();
        const int videoNow = Tracks(0), audioNow = Tracks(1);
        const ui::LPARAM payload = row.payload(Sender(row.sender));
        EXPECT_EQ(Notify(row.code, payload), 1);
        row.expect();
        // Put the tracks back for the next row.
        while (Tracks(1) > audioNow)
            m_dock->RemoveTrack(1, Tracks(1) - 1);
        while (Tracks(0) > videoNow)
            m_dock->RemoveTrack(0, Tracks(0) - 1);
        while (Tracks(0) < videoNow)
            m_dock->AddTrack(0, false, true);
    }
}

// With Ctrl held the wheel belongs to the zoom bar: it zooms by a step, and
// without a zoom bar the dock answers 0 and nothing moves.
TEST_F(DockMessages, CtrlAndTheWheelWithoutAZoomBarAnswerZero)
{
    const auto wheel = [this](int delta) {
        const ui::WPARAM w = ui::WPARAM(ui::MK_CONTROL) | (ui::WPARAM(uint16_t(int16_t(delta))) << 16);
        return m_dock->SendMessage(ui::WM_MOUSEWHEEL, w, 0);
    };
    const int zoom = m_dock->GetZoomBar()->GetZoom();
    wheel(120);
    ui::testkit::DrainPosted();
    EXPECT_NE(m_dock->GetZoomBar()->GetZoom(), zoom) << "the bar's step";
    const float perFrame = Ruler()->GetPixelsPerFrame();
    m_dock->GetZoomBar()->DestroyWindow();
    for (int delta : {120, -120, 7, -32768})
        EXPECT_EQ(wheel(delta), 0) << delta;
    ui::testkit::DrainPosted();
    EXPECT_FLOAT_EQ(Ruler()->GetPixelsPerFrame(), perFrame);
}

// The dock and its bars leave the pools they joined when destroyed: the
// state's listeners, the play information's and the pop-up tracker's hit
// tests count as before the dock, and later changes and reports touch no
// freed bar (ASan).
TEST_F(DockMessages, ADestroyedDockLeavesNoListenerBehind)
{
    m_dock.reset();
    ui::testkit::DrainPosted();
    ZE_CreatePopupTracker();
    CZEPopupTracker* tracker = ZE_GetPopupTracker();
    ASSERT_NE(tracker, nullptr);
    const int states = m_state->GetListenerPool().GetCount();
    const int infos = ZE_GetPlayInfoPool().GetCount();
    const size_t hits = tracker->m_hitTestListeners.size();
    m_dock = std::make_unique<CZETrackDockWnd>();
    ASSERT_TRUE(m_dock->CreateDock(m_parent.get(), 7));
    m_dock->MoveWindow(0, 0, kDockWidth, kDockHeight, ui::TRUE);
    ui::testkit::DrainPosted();
    EXPECT_GT(m_state->GetListenerPool().GetCount(), states);
    EXPECT_GT(ZE_GetPlayInfoPool().GetCount(), infos);
    EXPECT_GT(tracker->m_hitTestListeners.size(), hits);
    m_dock->DestroyWindow();
    m_dock.reset();
    ui::testkit::DrainPosted();
    EXPECT_EQ(m_state->GetListenerPool().GetCount(), states);
    EXPECT_EQ(ZE_GetPlayInfoPool().GetCount(), infos);
    EXPECT_EQ(tracker->m_hitTestListeners.size(), hits);
    for (EZE_STATE_WORD word : {ZE_WORD_TRACK, ZE_WORD_EDIT_CMD, ZE_WORD_CONTENTS, ZE_WORD_DOCUMENT, ZE_WORD_PREVIEW}) {
        m_state->ChangeState(word, -1, 0);
        m_state->ChangeState(word, 0, -1);
    }
    CZEPlayInfo info;
    ZE_NotifyPlayInfo(info, 1);
    for (CZEMouseCmdListener* listener : tracker->m_hitTestListeners)
        listener->HitTest(QPoint(10, 10));
    ui::testkit::DrainPosted();
    ZE_ReleasePopupTracker();
}

// A size without width or height lays nothing out: the children and the
// recorded rectangles stay where the last layout put them.
TEST_F(DockMessages, AZeroSizeLaysNothingOut)
{
    const std::vector<ui::RECT> before = m_dock->GetLayoutRects();
    ASSERT_FALSE(before.empty());
    const auto place = [](ui::Wnd& w) {
        ui::RECT r;
        w.GetWindowRect(&r);
        return std::pair{r.Width(), r.Height()};
    };
    const auto ruler = place(*Ruler()), rows = place(*Rows()), bar = place(m_dock->GetHScrollBar());
    for (const auto& [w, h] : {std::pair{0, kDockHeight}, std::pair{kDockWidth, 0}, std::pair{0, 0}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        m_dock->MoveWindow(0, 0, w, h, ui::TRUE);
        ui::testkit::DrainPosted();
        EXPECT_EQ(m_dock->GetLayoutRects(), before);
        EXPECT_EQ(place(*Ruler()), ruler);
        EXPECT_EQ(place(*Rows()), rows);
        EXPECT_EQ(place(m_dock->GetHScrollBar()), bar);
    }
    m_dock->MoveWindow(0, 0, kDockWidth / 2, kDockHeight, ui::TRUE);
    EXPECT_NE(m_dock->GetLayoutRects(), before) << "a real size lays out again";
}

} // namespace
