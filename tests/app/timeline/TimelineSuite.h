// The timeline tests' base: the clip plant on the real engine for the whole
// suite (EngineSuite), and per test the application state, the UI resources
// (templates, menus, texts, pictures), a clip manager and a timeline dock in
// a test parent window at a fixed size. Helpers put ffmpeg-made media on the
// rows through the clip manager and the rows, as the edits will.
#pragma once

#include <cstdlib>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "ZEAppState.h"
#include "ZEMediaData.h"
#include "ZEScale.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEUIResources.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace timelinetest {

// The process's UI scale: 1.0, or the factor of VX_WND_TEST_DPI (120 gives
// 1.25, 144 gives 1.5) when CTest runs the program in a process of its own.
inline void EnsureProcessScale()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    ui::testkit::EnsureApp();
    if (const char* dpi = std::getenv("VX_WND_TEST_DPI")) {
        ui::ScreenOverride screen;
        screen.dpi = std::atoi(dpi);
        screen.monitors.push_back({ui::RECT{0, 0, 1920, 1080}, ui::RECT{0, 0, 1920, 1040}});
        ui::Screen::SetOverride(screen);
        CZEScaleInfo info;
        info.Init();
    }
}

// A length of the 1.0 layout at the process's scale.
inline int S(int n) { return ZE_ScaleInt(n); }

class TimelineSuite : public plantest::EngineSuite {
protected:
    static constexpr int kDockWidth = 1200, kDockHeight = 520;

    static void SetUpTestSuite()
    {
        EnsureProcessScale();
        EngineSuite::SetUpTestSuite();
    }
    void SetUp() override
    {
        EngineSuite::SetUp();
        // Activating a row switches the preview to the timeline unless the
        // plant holds its seeks: the tests that show frames clear it.
        s_plant->SetFlags(ZE_PLANT_SEEK_LOCK);
        m_state = std::make_unique<CZEAppState>();
        m_resources = std::make_unique<CZEUIResources>();
        m_parent = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, kDockWidth, kDockHeight);
        m_dock = std::make_unique<CZETrackDockWnd>();
        ASSERT_TRUE(m_dock->CreateDock(m_parent.get(), 7));
        m_dock->MoveWindow(0, 0, kDockWidth, kDockHeight, ui::TRUE);
        ui::testkit::DrainPosted();
    }
    void TearDown() override
    {
        m_dock.reset();
        m_parent.reset();
        ui::testkit::DrainPosted();
        m_resources.reset();
        m_state.reset();
        EngineSuite::TearDown();
    }

    CZETrackWnd* Rows() const { return m_dock->GetTrackWnd(); }
    CZETrackRulerWnd* Ruler() const { return m_dock->GetRuler(); }
    int32_t TrackWord() const { return m_state->GetWord(ZE_WORD_TRACK).GetValue(); }
    int32_t EditWord() const { return m_state->GetWord(ZE_WORD_EDIT_CMD).GetValue(); }
    bool Modified() const { return (m_state->GetWord(ZE_WORD_DOCUMENT).GetValue() & ZE_DOC_MODIFIED) != 0; }

    // Puts frames [in, out] of media at the end of a row (kind 0 video, 1
    // audio) and makes its item; the item index.
    int AddClip(int kind, int track, CZEMediaData* media, int in, int out, bool select = true)
    {
        int index = -1;
        CZETrackData* unit = m_mgr->InsertTrackMedia(m_mgr->TracksOfKind(kind), track, media, kind, index, in, out);
        EXPECT_NE(unit, nullptr);
        if (!unit)
            return -1;
        CZETrackListCtrl* row = Rows()->GetTrackRow(kind, track);
        const int item = row->InsertClipItem(unit, index, true, select);
        EXPECT_EQ(item, index);
        return item;
    }
    CZEMediaData* LoadWav()
    {
        return m_mgr->LoadMediaFile(ZE_FromUtf8(plantest::TestMedia::Wav().c_str()).GetString(), -1, -1);
    }
    // The window's client picture.
    QImage Picture(ui::Wnd* window) const { return ui::testkit::Render(window->GetSafeHwnd()); }

    std::unique_ptr<CZEAppState> m_state;
    std::unique_ptr<CZEUIResources> m_resources;
    std::unique_ptr<ui::testkit::SpyParent> m_parent;
    std::unique_ptr<CZETrackDockWnd> m_dock;
};

// A row's rectangle in its window's parent (the timeline window).
inline ui::RECT RowRect(const ui::Wnd* row)
{
    ui::RECT rect;
    row->GetWindowRect(&rect);
    ui::POINT corner{rect.left, rect.top};
    ui::ScreenToClient(ui::GetParent(row->GetSafeHwnd()), &corner);
    return ui::RECT{corner.x, corner.y, corner.x + rect.Width(), corner.y + rect.Height()};
}

} // namespace timelinetest
