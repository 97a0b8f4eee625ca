/*
 * Hosts the preview above a strip of play controls and passes calls between them and the rest of
 * the program. Position, range and marks are not kept here: the getters and setters work on the
 * control panel's section bar. The plant is likewise read back from the panel, which therefore has
 * to receive it before anything asks for it. Clip and preset edits are joined as anchors this
 * window registers with; their updates go on to the preview, and their end detaches them again.
 */
#include "ZEPlayerWnd.h"

#include <algorithm>

#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEObjFrmHandler.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPreviewPanel.h"
#include "ZEPreviewWnd.h"
#include "ZEScale.h"
#include "ZEUIShared.h"

namespace {

constexpr gdi::COLORREF kFace = 0x1C1C1C, kFrame = 0x2D2D2D;
constexpr int kStrip = 117, kMargin = 8;

using zeui::S;

} // namespace

// Only the objects are made here; their windows follow in OnCreate. Until then the pointers are
// valid but have no handle, hence the GetSafeHwnd tests below.
CZEPlayerWnd::CZEPlayerWnd()
    : m_pPreview(std::make_unique<CZEPreviewPanel>(this)), m_pCtrlPanel(std::make_unique<CZEPlayerCtrlPanel>(this))
{
}

CZEPlayerWnd::~CZEPlayerWnd()
{
    // An edit outliving the window must not call it.
    if (m_pClipAnchor)
        m_pClipAnchor->RemoveParter(this);
    if (m_pPresetAnchor)
        m_pPresetAnchor->RemoveParter(this);
    // The children go before this window, because destroying a parent also destroys its child
    // windows while their objects still exist.
    if (m_pPreview && m_pPreview->GetSafeHwnd())
        m_pPreview->DestroyWindow();
    m_pPreview.reset();
    m_pCtrlPanel.reset();
    if (GetSafeHwnd())
        DestroyWindow();
}

// Null until the preview's window really exists, so a caller needs to test only the pointer.
CZEPreviewWnd* CZEPlayerWnd::GetPreviewWnd() const
{
    CZEPreviewWnd* window = m_pPreview ? m_pPreview->GetPreviewWnd() : nullptr;
    return window && window->GetSafeHwnd() ? window : nullptr;
}

void CZEPlayerWnd::SetClipManager(CZEClipMgr* manager)
{
    m_pClipMgr = manager;
    m_pPreview->SetClipManager(manager);
}

void CZEPlayerWnd::SetPlant(CZEClipPlant* plant)
{
    m_pPreview->SetPlant(plant);
    // The panel must have the plant before RefreshContentSize, which asks the panel for it.
    m_pCtrlPanel->SetPlant(plant);
    RefreshContentSize();
}

// Without a plant or engine the preview keeps the content size it had.
void CZEPlayerWnd::RefreshContentSize()
{
    CZEClipPlant* plant = m_pCtrlPanel->GetPlant();
    CVXInterface* engine = plant ? plant->GetEngine() : nullptr;
    if (!engine)
        return;
    int size[2] = {0, 0};
    engine->GetProfileSize(size);
    m_pPreview->SetContentSize(size[0], size[1]);
}

// A result of -1 from WM_CREATE makes window creation fail, so a missing child leaves no
// half-built player.
int CZEPlayerWnd::OnCreate()
{
    if (!ZE_CreateZEWnd(m_pPreview.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 1))
        return -1;
    if (!m_pCtrlPanel->Create(ZE_PLAYER_PANEL_TEMPLATE, this))
        return -1;
    m_pCtrlPanel->ShowWindow(ui::SW_SHOW);
    return 0;
}

// Returns 0 and leaves size untouched while the preview has no window, otherwise 1 with width and
// height filled in.
int CZEPlayerWnd::GetMinSize(int size[2]) const
{
    if (!m_pPreview->GetSafeHwnd())
        return 0;
    // The fixed parts add up to 499 before S is applied, plus the measured zoom text, so a wider
    // text raises the minimum. The height below is 180 for the preview plus 117 for the strip.
    const int wide = m_pCtrlPanel->GetZoomTextWidth() + 2 * S(18) + 2 * S(12) + S(26) + S(100) + S(55) + 3 * S(18) +
                     5 * S(20) + 4 * S(26);
    size[0] = std::max(S(320), wide);
    size[1] = S(180) + S(kStrip);
    return 1;
}

void CZEPlayerWnd::Layout(int cx, int cy)
{
    if (!m_pPreview->GetSafeHwnd())
        return;
    if (m_pCtrlPanel->GetSafeHwnd())
        m_pCtrlPanel->MoveWindow(0, cy - S(kStrip), cx, S(kStrip), ui::TRUE);
    // Before S is applied, a client area of 800 by 600 puts the strip at y 483 and the preview at
    // 8, 8 with 783 by 467. That leaves 9 at the right and 8 above the strip.
    m_pPreview->MoveWindow(S(kMargin), S(kMargin), cx - S(9) - S(kMargin), cy - S(kStrip) - S(kMargin) - S(kMargin),
                           ui::TRUE);
    // The frame around the preview is painted by this window, so it has to be redrawn when the
    // preview moves.
    RedrawWindow();
}

void CZEPlayerWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::HDC dc = ui::BeginPaint(m_hWnd, &ps);
    if (dc) {
        ui::RECT client;
        GetClientRect(&client);
        ui::RECT preview{0, 0, 0, 0};
        if (m_pPreview->GetSafeHwnd()) {
            m_pPreview->GetWindowRect(&preview);
            // GetWindowRect gives screen coordinates, while the drawing below needs client ones.
            ui::POINT corners[2] = {{preview.left, preview.top}, {preview.right, preview.bottom}};
            ui::MapWindowPoints(nullptr, m_hWnd, corners, 2);
            preview = ui::RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        }
        // Must precede both fills: it keeps them off the preview and leaves just a one-pixel edge
        // of the frame rectangle visible.
        dc->ExcludeClipRect(preview);
        dc->FillSolidRect(client, kFace);
        // The one-pixel frame around the preview.
        dc->FillSolidRect(ui::RECT{preview.left - 1, preview.top - 1, preview.right + 1, preview.bottom + 1}, kFrame);
    }
    ui::EndPaint(m_hWnd, &ps);
}

void CZEPlayerWnd::SetSectionMark(bool in, int frame)
{
    CZEPlaySectionCtrl& bar = m_pCtrlPanel->m_section;
    // The in mark stays between the minimum and the out mark, the out mark between the in mark and
    // the maximum. With in at 40 and a maximum of 100, an out mark of 20 becomes 40 and 150
    // becomes 100. The inner std::max keeps the upper bound from falling below the lower, which
    // std::clamp requires.
    const int value = in ? std::clamp(frame, bar.m_nMin, std::max(bar.m_nMin, bar.m_nMarkOut))
                         : std::clamp(frame, bar.m_nMarkIn, std::max(bar.m_nMarkIn, bar.m_nMax));
    if (bar.SetMark(in ? ZE_SECTION_MARK_IN : ZE_SECTION_MARK_OUT, value) && bar.GetSafeHwnd())
        bar.UpdateWindow();
}

int CZEPlayerWnd::GetPos() const { return m_pCtrlPanel->m_section.m_nCursor; }
// Taken from the look of the play button: 1 while it shows playing, 2 in every other case.
int CZEPlayerWnd::GetPlayState() const { return m_pCtrlPanel->GetShownPlayState(); }

int CZEPlayerWnd::GetMinimum() const { return m_pCtrlPanel->m_section.m_nMin; }
int CZEPlayerWnd::GetMaximum() const { return m_pCtrlPanel->m_section.m_nMax; }

int CZEPlayerWnd::GetMark(int handle) const
{
    const CZEPlaySectionCtrl& bar = m_pCtrlPanel->m_section;
    switch (handle) {
    case ZE_SECTION_START: return bar.m_nStart;
    case ZE_SECTION_END: return bar.m_nEnd;
    case ZE_SECTION_MARK_IN: return bar.m_nMarkIn;
    case ZE_SECTION_MARK_OUT: return bar.m_nMarkOut;
    default: return -1;
    }
}

// Unlike SetSectionMark, this passes the value on without clamping it here. An unknown handle is
// ignored.
void CZEPlayerWnd::SetMark(int handle, int value)
{
    CZEPlaySectionCtrl& bar = m_pCtrlPanel->m_section;
    if (handle == ZE_SECTION_START)
        bar.MoveHandle(handle, bar.m_nStartPixel, bar.m_nStart, value);
    else if (handle == ZE_SECTION_END)
        bar.MoveHandle(handle, bar.m_nEndPixel, bar.m_nEnd, value);
    else if (handle == ZE_SECTION_MARK_IN || handle == ZE_SECTION_MARK_OUT) {
        if (!bar.MarksShown())
            bar.ShowMarks(true);
        bar.SetMark(handle, value);
    }
}

void CZEPlayerWnd::SetPos(int position)
{
    // Each shown frame reports its position: a frame shown again where the
    // cursor stands (a refresh while paused) leaves the bar as it is.
    CZEPlaySectionCtrl& bar = m_pCtrlPanel->m_section;
    if (position != bar.m_nCursor || !bar.GetSafeHwnd())
        bar.SetPos(position);
    m_pCtrlPanel->UpdateStepButtons();
}

void CZEPlayerWnd::ShowPlayTimeAt(int position) { m_pCtrlPanel->ShowTimeAt(position); }

void CZEPlayerWnd::Redraw()
{
    if (m_pCtrlPanel->m_section.GetSafeHwnd())
        m_pCtrlPanel->m_section.Invalidate();
}

void CZEPlayerWnd::SetFrameHideReason(int reason, bool on, int position)
{
    if (reason == ZE_FRAME_HIDE_OUTSIDE) {
        // The object's frame shows only inside its time range: it comes back
        // when the position returns into it.
        const CZEObjFrmHandler* handler = m_pPreview->GetFrameHandler();
        // Even with on set, a position inside the range clears this reason. Without a frame
        // handler there is no range to test and nothing changes.
        if (handler)
            m_pPreview->SetFrameHidden(ZE_FRAME_HIDE_OUTSIDE, on && handler->IsOutside(position));
        return;
    }
    m_pPreview->SetFrameHidden(uint8_t(reason), on);
}

uint8_t CZEPlayerWnd::GetFrameHideReasons() const
{
    const CZEObjFrmHandler* handler = m_pPreview->GetFrameHandler();
    return handler ? handler->m_link.m_nHide : m_pPreview->GetHideReasons();
}

// Only kinds 1 and 2 are joined; a null anchor counts as 0. The anchor is not owned, so the
// pointer is held until OnEditEnd clears it or the destructor unregisters.
void CZEPlayerWnd::JoinEdit(CZEClipEditAnchor* anchor, CZEObjEditModeData* record)
{
    (void)record;
    const int kind = anchor ? anchor->GetEditKind() : 0;
    if (kind != 1 && kind != 2)
        return;
    m_pClipAnchor = anchor;
    anchor->AddParter(this);
    m_pPreview->SetAnchors(m_pClipAnchor, m_pPresetAnchor);
    if (CZEClipPlant* plant = m_pCtrlPanel->GetPlant())
        m_pCtrlPanel->UpdateSectionByMode(plant->GetPreviewMode());
}

void CZEPlayerWnd::JoinPreset(CZEPreSetAnchor* anchor, int kind)
{
    if (!anchor || (kind != 1 && kind != 2))
        return;
    m_pPresetAnchor = anchor;
    anchor->AddParter(this);
    m_pPreview->SetAnchors(m_pClipAnchor, m_pPresetAnchor);
    if (CZEClipPlant* plant = m_pCtrlPanel->GetPlant())
        m_pCtrlPanel->UpdateSectionByMode(plant->GetPreviewMode());
}

// Callers clear their own anchor first, so SetAnchors hands the preview whichever one is left.
void CZEPlayerWnd::LeaveEdit()
{
    m_pPreview->DeleteFrameHandler();
    m_pPreview->SetAnchors(m_pClipAnchor, m_pPresetAnchor);
    if (CZEClipPlant* plant = m_pCtrlPanel->GetPlant())
        m_pCtrlPanel->UpdateSectionByMode(plant->GetPreviewMode());
}

void CZEPlayerWnd::OnEditEnd(int result)
{
    (void)result;
    // A repeated end notice stops here and does not delete the frame handler again.
    if (!m_pClipAnchor)
        return;
    m_pClipAnchor = nullptr;
    LeaveEdit();
}

void CZEPlayerWnd::OnPresetEnd(int result)
{
    (void)result;
    if (!m_pPresetAnchor)
        return;
    m_pPresetAnchor = nullptr;
    LeaveEdit();
}

void CZEPlayerWnd::OnEditUpdate(int code)
{
    // Updates arriving after the edit has ended are dropped.
    if (m_pClipAnchor)
        m_pPreview->OnParterUpdate(code);
}

void CZEPlayerWnd::OnEditValueChanged(int code)
{
    if (m_pClipAnchor)
        m_pPreview->OnParterUpdate(code);
}

void CZEPlayerWnd::OnPresetUpdate(int code)
{
    if (m_pPresetAnchor)
        m_pPreview->OnParterUpdate(code);
}

void CZEPlayerWnd::ShowPlayTime(const SZE_PLAY_TIME* time) { m_pCtrlPanel->ShowEngineTime(time); }

// The repeat rule travels as the panel's fromEngine argument, 1 or 0.
void CZEPlayerWnd::ChangePlayState(int state, bool repeatRule) { m_pCtrlPanel->ChangePlayState(state, repeatRule ? 1 : 0); }

ui::LRESULT CZEPlayerWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        if (CZEWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case ui::WM_SIZE:
        // A minimized window reports 0 by 0, which would give the preview a negative size, so the
        // last layout stays.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            Layout(int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam)));
        break;
    case ui::WM_ERASEBKGND:
        // Claims the erase as done, since Paint fills the background itself; erasing first would
        // flicker.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
