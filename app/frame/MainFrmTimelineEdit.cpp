// The main frame's layout hold and the hold of the timeline dock around a
// timeline edit (frame commands 2 and 3): the preview must not play on while
// rows change under it, and the layout-frozen bit tells the state listeners
// that an edit is under way.
#include "MainFrm.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEClipPlant.h"
#include "ZETrackDockWnd.h"

namespace {

void ChangeLayoutFrozen(bool on)
{
    if (CZEAppState* state = ZE_GetAppState())
        state->ChangeState(ZE_WORD_DOCUMENT, on ? ZE_DOC_LAYOUT_FROZEN : 0, on ? 0 : ZE_DOC_LAYOUT_FROZEN);
}

} // namespace

// The player panel's held look, the dock's own layout hold and the contents
// window's update lock belong to holds from other sources; those panes have
// no held state yet, so only the pause and the document bit are kept here.
void CMainFrame::BeginLayoutHold(ui::Wnd*, bool, bool)
{
    CZEClipPlant* plant = ZE_GetClipPlant();
    if (plant && plant->GetPlayState() == ZE_PLAY_PLAYING)
        ChangePlayState(ZE_PLAY_PAUSED);
    ChangeLayoutFrozen(true);
}

// Playback stays paused: the user resumes it.
void CMainFrame::EndLayoutHold(ui::Wnd*, bool, bool) { ChangeLayoutFrozen(false); }

void CMainFrame::BeginTimelineEdit(bool redraw) { BeginLayoutHold(m_pDock, redraw, true); }

void CMainFrame::EndTimelineEdit(bool redraw) { EndLayoutHold(m_pDock, redraw, true); }
