/*
 * Runs the strip of controls under the player's picture and keeps it in step with the plant, which
 * does the playing and seeking. Clicks enter through WindowProc and OnCommand, bar drags and typed
 * times through the two notify handlers, and they end in SeekTo, ChangePlayState or PauseLocked.
 * In the other direction RefreshTimeDisplay loads length and position into the section bar, whose
 * cursor and range then decide which buttons are enabled and where playback starts. A preview mode
 * change passes through OnPreviewModeChanged. With no plant set, the strip shows zero times and
 * disabled transport buttons.
 */
#include "ZEPlayerCtrlPanel.h"

#include <algorithm>

#include "VXInterface.h"
#include "VXMIDefs.h"
#include "ZEAppState.h"
#include "ZEChildInput.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZENotifyCodes.h"
#include "ZEPlayerWnd.h"
#include "ZEPopupTracker.h"
#include "ZEPreviewPanel.h"
#include "ZEPreviewWnd.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEVolumeBar.h"
#include "ui/Input.h"

namespace {

constexpr gdi::COLORREF kPanelFace = 0x1C1C1C;
constexpr int kVolumeSection = 4, kVolumeKey = 9;

// Pictures in the order normal, hover, pressed, disabled.
struct Look {
    int normal, hover, pressed, disabled;
};
constexpr Look kPlayLook{2874, 2873, 2872, 2879}, kPauseLook{606, 605, 604, 607};
constexpr Look kStartLook{2886, 2885, 2884, 2887}, kStartTimelineLook{2882, 2881, 2880, 2883};
constexpr Look kEndLook{2866, 2865, 2864, 2867}, kEndTimelineLook{2862, 2861, 2860, 2863};
// Disabled repeats the normal picture, so whether repeat is on stays readable while
// UpdatePlayButtons disables the button during playback.
constexpr Look kRepeatOff{2878, 2876, 2875, 2878}, kRepeatOn{986, 983, 982, 986};
// The second look of a mode button has one picture for its four states, so hovering or pressing
// does not change it.
constexpr Look kOverlayLook{897, 896, 0, 898}, kOverlayPressed{956, 956, 956, 956};
constexpr Look kPlacedLook{900, 899, 0, 901}, kPlacedOther{957, 957, 957, 957};
constexpr Look kMuted{3025, 3024, 3023, 3026}, kSilent{634, 633, 632, 635}, kSound{636, 631, 630, 637};
// The "on" picture is the one the tool's row in kButtons uses for hover.
constexpr int kZoomToolOn = 2893, kZoomToolOff = 2894;

// The buttons with their first look and tooltip text.
struct ButtonRow {
    int id;
    CZEPlayerButton CZEPlayerCtrlPanel::*button;
    Look look;
    int tooltip;
};
// InitControls creates the buttons from this table and ButtonOf resolves command ids with it, so a
// button left out would be neither created nor answered.
const ButtonRow kButtons[] = {
    {ZE_PLAYER_ID_OVERLAY, &CZEPlayerCtrlPanel::m_overlay, kOverlayLook, 6182},
    {ZE_PLAYER_ID_PLACED, &CZEPlayerCtrlPanel::m_placed, kPlacedLook, 6183},
    {ZE_PLAYER_ID_ZOOM_TOOL, &CZEPlayerCtrlPanel::m_zoomTool, {2894, 2893, 2892, 2895}, 6794},
    {ZE_PLAYER_ID_START, &CZEPlayerCtrlPanel::m_start, kStartLook, 6795},
    {ZE_PLAYER_ID_BACK, &CZEPlayerCtrlPanel::m_back, {2890, 2889, 2888, 2891}, 6797},
    {ZE_PLAYER_ID_PLAY, &CZEPlayerCtrlPanel::m_play, kPlayLook, 6097},
    {ZE_PLAYER_ID_FORWARD, &CZEPlayerCtrlPanel::m_forward, {2870, 2869, 2868, 2871}, 6798},
    {ZE_PLAYER_ID_END, &CZEPlayerCtrlPanel::m_end, kEndLook, 6796},
    {ZE_PLAYER_ID_SNAPSHOT, &CZEPlayerCtrlPanel::m_snapshot, {2858, 2857, 2856, 2859}, 6154},
    {ZE_PLAYER_ID_VOLUME, &CZEPlayerCtrlPanel::m_volume, kSound, 7479},
    {ZE_PLAYER_ID_REPEAT, &CZEPlayerCtrlPanel::m_repeat, kRepeatOff, 6800},
};

void SetLook(CZEImageButton& button, const Look& look)
{
    // SetImages takes its arguments in another order than Look: disabled comes before pressed,
    // with a zero between them.
    button.SetImages(look.normal, look.hover, look.disabled, 0, look.pressed);
}

void SetTooltip(CZEImageButton& button, int id)
{
    const CVXWString text = ZE_LoadString(id);
    // A null string becomes an empty tooltip, because a std::u16string must not be built from a
    // null pointer.
    button.SetTooltipText(text.GetString() ? std::u16string(text.GetString()) : std::u16string());
}

void Enable(ui::Wnd& w, bool on)
{
    // A control without a window is skipped, so the update methods may run before creation or
    // after destruction.
    if (w.GetSafeHwnd())
        w.EnableWindow(on ? ui::TRUE : ui::FALSE);
}

SZE_TIMECODE ToTimecode(const SZE_PLAY_TIME& t) { return SZE_TIMECODE{t.hours, t.minutes, t.seconds, t.frames}; }

using zeui::S;

// The shell's application state behind the UI foundation's words.
CZEAppState* AppState() { return dynamic_cast<CZEAppState*>(ZE_GetAppStateWords()); }

// Works in screen coordinates, as GetWindowRect does, so the point must be a screen point. A null
// or windowless window contains nothing.
bool Contains(const ui::Wnd* w, const QPoint& point)
{
    if (!w || !w->GetSafeHwnd())
        return false;
    ui::RECT r;
    w->GetWindowRect(&r);
    return r.Contains(ui::POINT{point.x(), point.y()});
}

} // namespace

void CZEPlayerButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    // The panel cuts its children out of its own fill, so the button has to paint the face behind
    // its picture itself.
    dc->FillSolidRect(rect, kPanelFace);
    CZEBtnContents::Draw(dc, rect, ZE_ContentStateBits(state));
}

std::u16string ZE_ZoomText(int percent)
{
    const int r = percent % 100;
    const int fraction = r % 10 == 0 ? r / 10 : r;
    const std::string text = std::to_string(percent / 100) + "." + std::to_string(fraction) + "x";
    // Digits, the dot and the "x" are ASCII, so widening character by character keeps the text
    // intact.
    return std::u16string(text.begin(), text.end());
}

// The time display assumes 25 frames a second until SetPlant supplies the engine's rate.
CZEPlayerCtrlPanel::CZEPlayerCtrlPanel(CZEPlayerWnd* player)
    : CZEDialog(ZE_PLAYER_PANEL_TEMPLATE, player), m_time(kPanelFace, 25.0f), m_pPlayer(player)
{
}

// The window is destroyed here, while the object is still of this class, so WM_DESTROY reaches
// this WindowProc. That handler repeats the first two calls, which then find nothing left to do.
CZEPlayerCtrlPanel::~CZEPlayerCtrlPanel()
{
    ShowVolumeBar(false);
    ReleaseListeners();
    if (GetSafeHwnd())
        DestroyWindow();
}

void CZEPlayerCtrlPanel::ReleaseListeners()
{
    // Both WM_DESTROY and the destructor come here; the flag makes the second call a no-op.
    if (!m_bRegistered)
        return;
    m_bRegistered = false;
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker()) {
        CZEMouseCmdListener* self = this;
        // The tracker can hold this panel in three places: the hit test list, the outside handler
        // and the current listener. The last two are cleared only if they still point here, so
        // another listener's registration survives.
        std::erase(tracker->m_hitTestListeners, self);
        if (tracker->m_pOutsideHandler == static_cast<CZEListener*>(self))
            tracker->m_pOutsideHandler = nullptr;
        if (tracker->m_pCurrent == self)
            tracker->ClearCurrent();
    }
    if (CZEAppState* state = AppState())
        state->GetListenerPool().RemoveListener(static_cast<CZEStateListener*>(this));
}

void CZEPlayerCtrlPanel::SetPlant(CZEClipPlant* plant)
{
    m_pPlant = plant;
    // The rate is set before the refresh below puts new times into the display.
    if (plant && plant->GetEngine())
        m_time.SetFrameRate(float(plant->GetEngine()->GetFPS()));
    // Before the window exists the plant is only stored; OnInitDialog does the first refresh.
    if (m_hWnd)
        RefreshTimeDisplay(plant ? plant->GetPreviewMode() : 0);
}

ui::BOOL CZEPlayerCtrlPanel::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    // The controls must exist before the refresh fills them and before the listeners are
    // registered, since a callback such as HitTest looks at the child windows.
    InitControls();
    RefreshTimeDisplay(2);
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker()) {
        tracker->m_pOutsideHandler = static_cast<CZEMouseCmdListener*>(this);
        tracker->AddHitTestListener(this);
    }
    if (CZEAppState* state = AppState())
        state->GetListenerPool().AddListener(static_cast<CZEStateListener*>(this), 0);
    m_bRegistered = true;
    return result;
}

// Creates the children with empty rectangles; their places come from LayoutControls, either at the
// end of this method or on a later WM_SIZE.
void CZEPlayerCtrlPanel::InitControls()
{
    const ui::RECT empty{0, 0, 0, 0};
    const CZEUIResources* resources = CZEUIResources::Get();
    const int base = resources ? resources->GetFontSizeBase() : 0;
    const gdi::HFONT font = ZE_GetUIFont(m_nFontSize, 0);
    const gdi::HFONT zoomFont = ZE_GetUIFont(base + 8, 0);

    m_section.Create(u"", ui::WS_VISIBLE, empty, this, ZE_PLAYER_ID_SECTION);
    m_duration.m_clrText = 0x666666;
    m_duration.m_clrBack = kPanelFace;
    m_duration.m_clrBackground = kPanelFace;
    m_duration.m_nMode = 1;
    m_duration.Create(u"", ui::WS_VISIBLE | ui::SS_RIGHT, empty, this, ZE_PLAYER_ID_DURATION);
    m_zoomText.m_clrText = 0xAAAAAA;
    m_zoomText.m_clrBack = kPanelFace;
    m_zoomText.m_clrBackground = kPanelFace;
    m_zoomText.Create(u"", ui::WS_VISIBLE, empty, this, ZE_PLAYER_ID_ZOOM_TEXT);
    m_time.Create(u"", ui::WS_VISIBLE, empty, this, ZE_PLAYER_ID_TIME);
    if (font) {
        m_duration.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        m_time.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
    }
    if (zoomFont)
        m_zoomText.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(zoomFont), 0);
    // Measured once for a two-decimal sample; LayoutControls reserves this room whatever the
    // current zoom text is.
    m_zoomTextSize = gdi::SIZE{ZE_GetTextWidth(u"0.00x", zoomFont), ZE_GetFontLineHeight(zoomFont)};

    for (const ButtonRow& row : kButtons) {
        CZEImageButton& button = this->*row.button;
        button.m_clrNormalFace = button.m_clrHotFace = button.m_clrHeldFace = button.m_clrDisabledFace = kPanelFace;
        button.Create(u"", ui::WS_VISIBLE, empty, this, ui::UINT(row.id));
        SetLook(button, row.look);
        SetTooltip(button, row.tooltip);
    }
    m_overlay.ShowWindow(ui::SW_HIDE);
    m_placed.ShowWindow(ui::SW_HIDE);
    // Describes the looks just given: neither mode button shown, overlay not pressed, placed in
    // its normal look.
    m_nModeButtons = ZE_MODEBTN_PLACED_NORMAL;
    UpdateVolumeButton();
    UpdateZoomText(nullptr);
    ui::RECT client;
    GetClientRect(&client);
    if (client.Width() > 0)
        LayoutControls(client.Width());
}

void CZEPlayerCtrlPanel::LayoutControls(int width)
{
    // WM_SIZE can arrive before InitControls has created the children.
    if (!m_section.GetSafeHwnd())
        return;
    // The content runs from x0 to u. Unscaled, a width of 500 gives x0 = 27 and u = 472, so the
    // section bar is 445 wide.
    const int x0 = S(27), y0 = S(11), u = width - S(28);
    gdi::SIZE time{S(100), S(20)};
    // The ideal size is worked out first because the rows below are stacked on the resulting
    // height: with a time 20 high the bar starts at 11 + 20 + 6 = 37 and the buttons at 37 + 21 +
    // 17 = 75.
    m_time.CalcIdealSize(time, false);
    // The rounded face is the button's frame: repainted with the new size.
    m_time.SetWindowPos(nullptr, x0, y0, time.cx, time.cy, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE | ui::SWP_FRAMECHANGED);
    gdi::SIZE duration{S(100), S(16)};
    m_duration.CalcIdealSize(duration);
    m_duration.MoveWindow(u - duration.cx, y0 + (time.cy - duration.cy) / 2, duration.cx, duration.cy, ui::TRUE);
    const int barTop = y0 + time.cy + S(6);
    m_section.MoveWindow(x0, barTop, u - x0, S(21), ui::TRUE);
    const int yb = barTop + S(21) + S(17);
    const int size = S(20), gap = S(26);
    // Centres the five transport buttons: unscaled they take 5 * 20 + 4 * 26 = 204, so in a width
    // of 500 they start at 148 and end at 352.
    int x = (width - (5 * size + 4 * gap)) / 2;
    for (CZEImageButton* b : {&m_start, &m_back, &m_play, &m_forward, &m_end}) {
        b->MoveWindow(x, yb, size, size, ui::TRUE);
        x += size + gap;
    }
    // The side buttons are smaller, 18 against 20 unscaled, and are centred on the transport row,
    // here one pixel lower.
    const int g = S(18), y1 = yb + (size - g) / 2;
    m_zoomTool.MoveWindow(x0, y1, g, g, ui::TRUE);
    m_zoomText.MoveWindow(x0 + g + S(4), y1 + g - m_zoomTextSize.cy, m_zoomTextSize.cx, m_zoomTextSize.cy, ui::TRUE);
    const int modeX = x0 + g + S(4) + m_zoomTextSize.cx + S(22);
    // Both mode buttons get the same place; OnPreviewModeChanged shows them in different modes, so
    // they do not appear together.
    m_overlay.MoveWindow(modeX, y1 + g - S(20), g, S(20), ui::TRUE);
    m_placed.MoveWindow(modeX, y1 + g - S(20), g, S(20), ui::TRUE);
    // The right group is placed backwards from u: with u = 472 unscaled, repeat starts at 454,
    // volume at 424 and snapshot at 394.
    m_repeat.MoveWindow(u - g, y1, g, g, ui::TRUE);
    m_volume.MoveWindow(u - 2 * g - S(12), y1, g, g, ui::TRUE);
    m_snapshot.MoveWindow(u - 3 * g - 2 * S(12), y1, g, g, ui::TRUE);
}

void CZEPlayerCtrlPanel::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::HDC dc = ui::BeginPaint(m_hWnd, &ps);
    if (dc) {
        // The face around the visible children.
        ZE_ExcludeChildrenFromClip(m_hWnd, dc);
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, kPanelFace);
    }
    ui::EndPaint(m_hWnd, &ps);
}

// Locks or unlocks plant and engine together. The lock is a plain on and off, so a caller that
// sets it must clear it again.
void CZEPlayerCtrlPanel::SetRefreshLock(bool on)
{
    if (!m_pPlant)
        return;
    m_pPlant->SetRefreshLock(on);
    if (CVXInterface* engine = m_pPlant->GetEngine())
        engine->SetRefreshLock(on ? 1 : 0);
}

// The lock covers the button update alone and is off again before the plant is told to pause;
// ChangePlayState keeps the same order.
void CZEPlayerCtrlPanel::PauseLocked()
{
    SetRefreshLock(true);
    UpdatePlayButtons(ZE_PLAY_PAUSED);
    SetRefreshLock(false);
    if (m_pPlant)
        m_pPlant->Pause();
}

// Reloads range, position, times and buttons from the plant. The mode is passed in and selects
// only where the length comes from; without a plant everything is set to zero.
void CZEPlayerCtrlPanel::RefreshTimeDisplay(int mode)
{
    if (!m_pPlant) {
        m_section.SetRange(0, 0, -1, true);
        m_time.SetMaxFrame(0);
        m_time.SetTime(nullptr, true);
        m_duration.m_nHours = m_duration.m_nMinutes = m_duration.m_nSeconds = m_duration.m_nFrames = 0;
        if (m_duration.GetSafeHwnd())
            m_duration.UpdateText();
        UpdatePlayButtons(0);
        return;
    }
    int length = 0;
    SZE_PLAY_TIME duration;
    CZEPlayTarget* target = m_pPlant->GetPlayTarget();
    // The timeline's length is worked out afresh by the plant, while another mode takes the
    // duration stored in the play target. With neither, length and duration stay at their initial
    // values.
    if (mode == ZE_PREVIEW_TIMELINE) {
        length = m_pPlant->UpdatePlayTime(&duration, nullptr);
    } else if (target) {
        length = target->m_nDuration;
        duration = target->m_durationTime;
    }
    const int position = target ? target->GetPosition() : 0;
    SZE_PLAY_TIME current;
    if (!target || !m_pPlant->GetPlayTimeAt(target->m_pProducer, position, &current))
        current = SZE_PLAY_TIME{};
    // Length counts frames and the range holds indexes: 100 frames give 0 to 99. A length below 1
    // is passed unchanged, so an empty clip gives 0 to 0 and not -1.
    m_section.SetRange(0, length < 1 ? length : length - 1, -1, false);
    m_section.SetPos(position);
    Invalidate();
    const SZE_TIMECODE maximum = ToTimecode(duration), now = ToTimecode(current);
    m_time.SetMaxTime(&maximum);
    m_time.SetTime(&now, true);
    m_duration.m_nHours = duration.hours;
    m_duration.m_nMinutes = duration.minutes;
    m_duration.m_nSeconds = duration.seconds;
    m_duration.m_nFrames = duration.frames;
    if (m_duration.GetSafeHwnd())
        m_duration.UpdateText();
    ui::RECT client;
    // The comma expression fills client before its width is tested. The layout is repeated because
    // the ideal sizes of the time and duration displays may have changed with their contents.
    if (m_hWnd && (GetClientRect(&client), client.Width() > 0))
        LayoutControls(client.Width());
    // Comes last because the buttons are enabled by comparing the section's cursor with its range,
    // both set above.
    UpdatePlayButtons(m_pPlant->GetPlayState());
}

void CZEPlayerCtrlPanel::SetPreviewWord(int32_t set, int32_t clear)
{
    if (CZEAppState* state = AppState())
        state->ChangeState(ZE_WORD_PREVIEW, set, clear);
}

// Enables the buttons for a play state and publishes the state in the preview word. It starts or
// stops nothing itself; callers do that before or after.
void CZEPlayerCtrlPanel::UpdatePlayButtons(int state)
{
    CZEImageButton* transport[5] = {&m_start, &m_back, &m_play, &m_forward, &m_end};
    if (!m_pPlant) {
        for (CZEImageButton* b : transport)
            Enable(*b, false);
        Enable(m_repeat, false);
        UpdateSnapshotButton();
        return;
    }
    // Covers a one-frame clip as well as an empty one: RefreshTimeDisplay gives both the range 0
    // to 0, so there is nothing to step through or play.
    if (RangeMaximum() < 1) {
        if (m_pPlayer)
            m_pPlayer->SetFrameHideReason(2, true, -1);
        SetLook(m_play, kPlayLook);
        SetTooltip(m_play, 6097);
        for (CZEImageButton* b : transport)
            Enable(*b, false);
        Enable(m_repeat, false);
    } else if (state == ZE_PLAY_PLAYING) {
        if (m_pPlayer)
            m_pPlayer->SetFrameHideReason(2, true, -1);
        SetLook(m_play, kPauseLook);
        SetTooltip(m_play, 6801);
        // Play stays enabled as the pause button; stepping, jumping and repeat wait until playback
        // stops.
        for (CZEImageButton* b : transport)
            Enable(*b, b == &m_play);
        Enable(m_repeat, false);
    } else {
        if (m_pPlayer)
            m_pPlayer->SetFrameHideReason(2, state != ZE_PLAY_PAUSED, -1);
        SetLook(m_play, kPlayLook);
        SetTooltip(m_play, 6097);
        const int position = m_section.m_nCursor;
        // At frame 0 there is nothing before the cursor, and at the range maximum nothing after
        // it, so the buttons for that direction go off.
        Enable(m_start, position != 0);
        Enable(m_back, position != 0);
        Enable(m_play, EndOfPlay() > 0);
        Enable(m_forward, position != RangeMaximum());
        Enable(m_end, position != RangeMaximum());
        Enable(m_repeat, true);
    }
    m_bShowsPlaying = state == ZE_PLAY_PLAYING && RangeMaximum() >= 1;
    if (m_play.GetSafeHwnd())
        m_play.Invalidate();
    // Must precede UpdateSnapshotButton, which reads the playing bit back from this word.
    SetPreviewWord(state == ZE_PLAY_PLAYING ? ZE_PREVIEW_WORD_PLAYING : 0,
                   state == ZE_PLAY_PLAYING ? 0 : ZE_PREVIEW_WORD_PLAYING);
    UpdateSnapshotButton();
}

void CZEPlayerCtrlPanel::UpdateStepButtons()
{
    // Leaves the buttons alone while playing or with no range to step in, where UpdatePlayButtons
    // has disabled them; otherwise it refreshes just the four that depend on the cursor.
    if (!m_pPlant || m_pPlant->GetPlayState() == ZE_PLAY_PLAYING || RangeMaximum() < 1)
        return;
    const int position = m_section.m_nCursor;
    Enable(m_start, position != 0);
    Enable(m_back, position != 0);
    Enable(m_forward, position != RangeMaximum());
    Enable(m_end, position != RangeMaximum());
}

// A snapshot needs a plant, bit 8 of the document word clear and playback not running. Timeline
// mode then also asks for bit 1 of the track word, producer mode for a range maximum of at least
// 1; other modes leave it disabled.
void CZEPlayerCtrlPanel::UpdateSnapshotButton()
{
    int enabled = 0;
    const CZEAppState* state = AppState();
    const int32_t document = state ? state->GetDocumentWord() : 0;
    const int32_t preview = state ? state->GetWord(ZE_WORD_PREVIEW).GetValue() : 0;
    if (m_pPlant && !(document & 8) && !(preview & ZE_PREVIEW_WORD_PLAYING)) {
        const int mode = m_pPlant->GetPreviewMode();
        if (mode == ZE_PREVIEW_TIMELINE)
            enabled = state && (state->GetWord(ZE_WORD_TRACK).GetValue() & 1) ? 1 : 0;
        else if (mode == ZE_PREVIEW_PRODUCER)
            enabled = RangeMaximum() >= 1 ? 1 : 0;
    }
    m_nSnapshotState = enabled;
    // The main frame gets the number at each call, even when it has not changed.
    if (m_hWnd)
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PANEL_NUMBER, enabled);
    Enable(m_snapshot, enabled != 0);
}

// Changes the play state from the user's side or, with fromEngine set, in answer to the engine. A
// disabled play button blocks both.
void CZEPlayerCtrlPanel::ChangePlayState(int state, int fromEngine)
{
    if (!IsEnabled(m_play))
        return;
    CZEPlayTarget* target = m_pPlant ? m_pPlant->GetPlayTarget() : nullptr;
    // With repeat on, a pause reported by the engine starts the section again and returns before
    // the buttons are touched, so they keep showing playback. A pause by the user has fromEngine 0
    // and is not turned into a restart.
    if (fromEngine && state == ZE_PLAY_PAUSED && target && target->IsRepeat()) {
        m_pPlant->PlayFrom(m_section.m_nStart);
        return;
    }
    const int position = m_section.m_nCursor;
    // Play starts over when the cursor is at the end. With a section of 20 to 60 in a range of 0
    // to 99, play at 60 starts from 20, while at 40 PlayFrom gets -1 in place of a frame. If the
    // section ends at the range maximum, EndOfPlay alone decides.
    const bool restart = position >= EndOfPlay() || (position == m_section.m_nEnd && m_section.m_nEnd != RangeMaximum());
    SetRefreshLock(true);
    UpdatePlayButtons(state);
    SetRefreshLock(false);
    if (!m_pPlant)
        return;
    if (state == ZE_PLAY_PLAYING) {
        m_pPlant->PlayFrom(restart ? m_section.m_nStart : -1);
    } else if (state == ZE_PLAY_PAUSED) {
        m_pPlant->Pause();
    } else {
        // Any state other than playing or paused stops: the target is detached before the engine
        // rewinds.
        m_pPlant->SetPlayState(ZE_PLAY_NONE);
        if (target)
            target->Attach(nullptr, 0);
        if (CVXInterface* engine = m_pPlant->GetEngine())
            engine->Rewind();
    }
}

void CZEPlayerCtrlPanel::OnPlayPause()
{
    if (!m_pPlant)
        return;
    // Reads the plant's state, not the button's look, to choose between pausing and playing.
    if (m_pPlant->GetPlayState() == ZE_PLAY_PLAYING && IsEnabled(m_play))
        PauseLocked();
    else
        ChangePlayState(ZE_PLAY_PLAYING, 0);
}

// Moves the player and its surroundings to a frame: the object frame first, then the timeline
// cursor in timeline mode, the plant, and last the contents. The section bar's cursor is not set
// here.
void CZEPlayerCtrlPanel::SeekTo(int frame, int flaggedSeek)
{
    CZEClipMgr* manager = m_pPlayer ? m_pPlayer->GetClipManager() : nullptr;
    if (m_pPlayer)
        m_pPlayer->SetFrameHideReason(4, true, frame);
    if (manager && m_pPlant && m_pPlant->GetPreviewMode() == ZE_PREVIEW_TIMELINE && manager->GetTimeline())
        manager->GetTimeline()->SetPlayCursorPos(frame);
    if (m_pPlant)
        m_pPlant->Seek(frame, flaggedSeek != 0);
    if (manager && manager->GetContents())
        manager->GetContents()->SetPlayPosition(frame);
}

void CZEPlayerCtrlPanel::ShowTimeAt(int frame)
{
    SZE_PLAY_TIME time;
    CZEPlayTarget* target = m_pPlant ? m_pPlant->GetPlayTarget() : nullptr;
    // Frame 0, a missing target and a failed conversion share the null time. The short-circuit
    // order also keeps the plant from being used when there is no target.
    if (frame == 0 || !target || !m_pPlant->GetPlayTimeAt(target->m_pProducer, frame, &time)) {
        m_time.SetTime(nullptr, true);
    } else {
        const SZE_TIMECODE shown = ToTimecode(time);
        m_time.SetTime(&shown, true);
    }
    // Reads the section's cursor, so a caller that moves it must do so before calling this.
    UpdateStepButtons();
}

// Every shown frame comes here; while paused the time stays, and the button
// is redrawn only when the time it shows changes.
void CZEPlayerCtrlPanel::ShowEngineTime(const SZE_PLAY_TIME* time)
{
    // A null time also sends the bar's cursor back to 0; with a real time the cursor is left
    // alone.
    if (!time) {
        m_time.SetTime(nullptr, false);
        m_section.SetPos(0);
        return;
    }
    const SZE_TIMECODE shown = ToTimecode(*time);
    m_time.SetTime(&shown, false);
}

// The timeline looks go with what OnCommand does there: start and end jump to clip edges, not to
// the ends of the whole range.
void CZEPlayerCtrlPanel::SetTransportLook(bool timeline)
{
    SetLook(m_start, timeline ? kStartTimelineLook : kStartLook);
    SetLook(m_end, timeline ? kEndTimelineLook : kEndLook);
    SetTooltip(m_start, timeline ? 6802 : 6795);
    SetTooltip(m_end, timeline ? 6803 : 6796);
}

// The two flags have opposite senses: overlay records that it is pressed, placed that it is
// normal. Showing a button returns it to its first look, so an earlier toggle does not carry over.
void CZEPlayerCtrlPanel::ShowModeButton(bool overlay, bool show)
{
    CZEImageButton& button = overlay ? m_overlay : m_placed;
    const uint8_t shown = overlay ? ZE_MODEBTN_OVERLAY_SHOWN : ZE_MODEBTN_PLACED_SHOWN;
    if (show) {
        SetLook(button, overlay ? kOverlayLook : kPlacedLook);
        m_nModeButtons |= shown;
        if (overlay)
            m_nModeButtons &= ~ZE_MODEBTN_OVERLAY_PRESSED;
        else
            m_nModeButtons |= ZE_MODEBTN_PLACED_NORMAL;
        button.ShowWindow(ui::SW_SHOW);
        return;
    }
    // A hidden button's look is reset to its other look.
    if (overlay && !(m_nModeButtons & ZE_MODEBTN_OVERLAY_PRESSED))
        SetLook(button, kOverlayPressed);
    if (!overlay && (m_nModeButtons & ZE_MODEBTN_PLACED_NORMAL)) {
        SetLook(button, kPlacedOther);
        m_nModeButtons &= ~ZE_MODEBTN_PLACED_NORMAL;
    }
    m_nModeButtons &= ~shown;
    button.ShowWindow(ui::SW_HIDE);
}

void CZEPlayerCtrlPanel::OnPreviewModeChanged()
{
    const int mode = m_pPlant ? m_pPlant->GetPreviewMode() : 0;
    // Comes before UpdateSectionByMode, which reuses the section's minimum and maximum set by this
    // refresh.
    RefreshTimeDisplay(mode);
    UpdateSectionByMode(mode);
    SetTransportLook(mode == ZE_PREVIEW_TIMELINE);
    ShowModeButton(true, mode == ZE_PREVIEW_OBJECT_FRAMES);
    ShowModeButton(false, mode == ZE_PREVIEW_TRACK_CLIP);
    m_overlay.Invalidate();
    m_placed.Invalidate();
    // The clear mask is whichever of the two bits is not being set, so producer mode sets one and
    // clears the object bit, and a mode outside these three clears both.
    const int32_t set = (mode == ZE_PREVIEW_PRODUCER ? ZE_PREVIEW_WORD_PRODUCER : 0) |
                        (mode == ZE_PREVIEW_OBJECT_FRAMES || mode == ZE_PREVIEW_TRACK_CLIP ? ZE_PREVIEW_WORD_OBJECT : 0);
    SetPreviewWord(set, (ZE_PREVIEW_WORD_PRODUCER | ZE_PREVIEW_WORD_OBJECT) & ~set);
}

void CZEPlayerCtrlPanel::UpdateSectionByMode(int mode)
{
    m_section.m_nFlags &= ~ZE_SECTION_DISABLED; // the bar's drag-in-progress bit
    const bool editing = m_pPlayer && m_pPlayer->IsInEdit();
    // Section handles appear in mode 3 and in producer mode when the player is not in edit; other
    // cases go on to the play marks.
    if (mode == 3 || (mode == ZE_PREVIEW_PRODUCER && !editing)) {
        m_section.m_nFlags |= ZE_SECTION_HANDLES;
        m_section.SetRange(m_section.m_nMin, m_section.m_nMax, m_section.m_nEndLimit, true);
        return;
    }
    m_section.m_nFlags &= ~ZE_SECTION_HANDLES;
    m_section.SetRange(m_section.m_nMin, m_section.m_nMax, m_section.m_nEndLimit, true);
    const CZEAppState* state = AppState();
    if (mode != ZE_PREVIEW_PRODUCER && state && (state->GetWord(ZE_WORD_TRACK).GetValue() & 0x800)) {
        m_section.ShowMarks(true);
        // Marks still unset start at the two ends of the range. If either has a value both are
        // kept, so repeating this call does not undo the user's choice.
        if (m_section.m_nMarkIn == -1 && m_section.m_nMarkOut == -1) {
            m_section.SetMark(ZE_SECTION_MARK_IN, m_section.m_nMin);
            m_section.SetMark(ZE_SECTION_MARK_OUT, m_section.m_nMax);
        }
        return;
    }
    // This forgets the mark values as well, so marks shown again later start from the full range.
    m_section.ResetMarks();
    Invalidate();
}

void CZEPlayerCtrlPanel::UpdateZoomText(const int* percent)
{
    // A given percentage wins, then the preview's own zoom; without either the text is that of
    // 100, "1.0x".
    int p = 100;
    if (percent)
        p = *percent;
    else if (m_pPlayer && m_pPlayer->GetPreviewPanel())
        p = m_pPlayer->GetPreviewPanel()->GetZoom();
    const std::u16string text = ZE_ZoomText(p);
    if (m_zoomText.GetSafeHwnd()) {
        m_zoomText.SetWindowText(text.c_str());
        m_zoomText.Invalidate();
    }
}

void CZEPlayerCtrlPanel::UpdateVolumeButton()
{
    int32_t stored = 100;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(kVolumeSection, kVolumeKey, stored);
    // The low 16 bits hold the level and anything above them means muted: 100 shows the sound
    // picture, 0 the silent one and 0x10064 the muted one with its level of 100 kept. Muted is
    // tested first, so a muted level of 0 shows as muted. The unsigned cast makes a negative
    // number count as muted too.
    const uint32_t value = uint32_t(stored);
    const Look& look = value >= 0x10000 ? kMuted : (value & 0xFFFF) == 0 ? kSilent : kSound;
    SetLook(m_volume, look);
    m_nVolumeImage = look.normal;
}

// A non-null m_pVolumeBar means the bar is open. OnCommand toggles on that, so a failed creation
// resets the pointer. Asking for the state it is already in does nothing.
void CZEPlayerCtrlPanel::ShowVolumeBar(bool open)
{
    if (open) {
        if (m_pVolumeBar)
            return;
        m_pVolumeBar = std::make_unique<CZEVolumeBarWnd>(this);
        if (!m_pVolumeBar->Create(this)) {
            m_pVolumeBar.reset();
            return;
        }
        ui::RECT button;
        // The bar is anchored at the volume button's top left corner in screen coordinates.
        m_volume.GetWindowRect(&button);
        const ui::POINT at{button.left, button.top};
        CZEXLayWnd::ShowAt(m_pVolumeBar.get(), true, &at);
        return;
    }
    if (!m_pVolumeBar)
        return;
    // Reads the stored volume again, so the button picks up what was set while the bar was open.
    UpdateVolumeButton();
    // The tracker lets go of its current listener before the bar's window is destroyed.
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker())
        tracker->ClearCurrent();
    CZEXLayWnd::ShowAt(m_pVolumeBar.get(), false, nullptr);
    if (m_pVolumeBar->GetSafeHwnd())
        m_pVolumeBar->DestroyWindow();
    m_pVolumeBar.reset();
}

void CZEPlayerCtrlPanel::SetZoomTool(bool on)
{
    CZEPreviewPanel* preview = m_pPlayer ? m_pPlayer->GetPreviewPanel() : nullptr;
    CZEPreviewWnd* window = preview ? preview->GetPreviewWnd() : nullptr;
    const bool current = window && window->IsZoomTool();
    CZEPopupTracker* tracker = ZE_GetPopupTracker();
    if (tracker) {
        // The tracker is set even when the tool's state does not change, so it follows the last
        // request. Switching off clears the listener and the button mask together.
        tracker->m_pCurrent = on ? static_cast<CZEMouseCmdListener*>(this) : nullptr;
        tracker->m_nMask = on ? (ZE_MOUSE_LDOWN | ZE_MOUSE_RDOWN) : 0;
        tracker->m_nMode = 0;
    }
    if (current == on || !window)
        return;
    // While the tool is on, the hover picture becomes the normal one and the button looks lit.
    const Look look{on ? kZoomToolOn : kZoomToolOff, 2893, 2892, 2895};
    SetLook(m_zoomTool, look);
    window->SetZoomTool(on);
    // Reason 8 keeps the object frame hidden for as long as the zoom tool is on.
    if (m_pPlayer)
        m_pPlayer->SetFrameHideReason(8, on, -1);
    Invalidate();
}

CZEImageButton* CZEPlayerCtrlPanel::ButtonOf(int id)
{
    for (const ButtonRow& row : kButtons)
        if (row.id == id)
            return &(this->*row.button);
    // Ids of children that are not buttons, such as the section bar or the time display, end here,
    // and OnCommand ignores them.
    return nullptr;
}

void CZEPlayerCtrlPanel::OnCommand(int id)
{
    CZEImageButton* button = ButtonOf(id);
    // The enabled test is made here as well, so a command for a disabled button has no effect.
    if (!button || !IsEnabled(*button))
        return;
    CZEClipMgr* manager = m_pPlayer ? m_pPlayer->GetClipManager() : nullptr;
    const bool timeline = m_pPlant && m_pPlant->GetPreviewMode() == ZE_PREVIEW_TIMELINE;
    switch (id) {
    case ZE_PLAYER_ID_PLAY: OnPlayPause(); break;
    case ZE_PLAYER_ID_BACK:
        // This test and its counterpart for forward keep single steps between 0 and the range
        // maximum.
        if (m_pPlant && m_section.m_nCursor > 0)
            SeekTo(m_section.m_nCursor - 1, 0);
        break;
    case ZE_PLAYER_ID_FORWARD:
        if (m_pPlant && m_section.m_nCursor < RangeMaximum())
            SeekTo(m_section.m_nCursor + 1, 0);
        break;
    case ZE_PLAYER_ID_START:
    case ZE_PLAYER_ID_END:
        if (!manager)
            break;
        if (timeline)
            manager->GoToClipEdge(id == ZE_PLAYER_ID_START);
        else
            manager->GoToStartOrEnd(id == ZE_PLAYER_ID_START, false);
        break;
    case ZE_PLAYER_ID_REPEAT:
        if (CZEPlayTarget* target = m_pPlant ? m_pPlant->GetPlayTarget() : nullptr) {
            target->ToggleRepeat();
            // The look and the tooltip are read back from the target after the toggle, so they
            // show its actual state.
            SetLook(m_repeat, target->IsRepeat() ? kRepeatOn : kRepeatOff);
            SetTooltip(m_repeat, target->IsRepeat() ? 6799 : 6800);
            m_repeat.Invalidate();
        }
        break;
    case ZE_PLAYER_ID_SNAPSHOT: ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SNAPSHOT); break;
    case ZE_PLAYER_ID_VOLUME: ShowVolumeBar(!m_pVolumeBar); break;
    case ZE_PLAYER_ID_ZOOM_TOOL: {
        CZEPreviewPanel* preview = m_pPlayer ? m_pPlayer->GetPreviewPanel() : nullptr;
        SetZoomTool(!(preview && preview->GetPreviewWnd()->IsZoomTool()));
        break;
    }
    case ZE_PLAYER_ID_OVERLAY: {
        CVXInterface* engine = m_pPlant ? m_pPlant->GetEngine() : nullptr;
        // Holds the state before the click. A pressed button goes back to its first look and the
        // engine shows the overlay tracks in any mode; an unpressed one becomes pressed and hides
        // them, but only in object frames mode.
        const bool pressed = (m_nModeButtons & ZE_MODEBTN_OVERLAY_PRESSED) != 0;
        if (m_nModeButtons & ZE_MODEBTN_OVERLAY_SHOWN)
            SetLook(m_overlay, pressed ? kOverlayLook : kOverlayPressed);
        m_nModeButtons ^= ZE_MODEBTN_OVERLAY_PRESSED;
        if (engine && (pressed || m_pPlant->GetPreviewMode() == ZE_PREVIEW_OBJECT_FRAMES))
            engine->ShowOverlayTracks(pressed ? 1 : 0);
        break;
    }
    case ZE_PLAYER_ID_PLACED: {
        CVXInterface* engine = m_pPlant ? m_pPlant->GetEngine() : nullptr;
        // Again the state before the click, but here leaving the normal look passes 1 to the
        // engine, and only in track clip mode; returning to it passes 0 in any mode.
        const bool normal = (m_nModeButtons & ZE_MODEBTN_PLACED_NORMAL) != 0;
        if (m_nModeButtons & ZE_MODEBTN_PLACED_SHOWN)
            SetLook(m_placed, normal ? kPlacedOther : kPlacedLook);
        m_nModeButtons ^= ZE_MODEBTN_PLACED_NORMAL;
        if (engine && (!normal || m_pPlant->GetPreviewMode() == ZE_PREVIEW_TRACK_CLIP))
            engine->ShowPlacedTracks(normal ? 1 : 0);
        break;
    }
    default: break;
    }
}

ui::LRESULT CZEPlayerCtrlPanel::OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument)
{
    // A click outside closes the volume bar. A committed time is accepted only from this panel's
    // own display and becomes a seek.
    if (code == ZE_NOTIFY_POPUP_OUTSIDE && m_pVolumeBar)
        ShowVolumeBar(false);
    else if (code == ZE_NOTIFY_TIME_COMMITTED &&
             argument == reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(&m_time)))
        SeekTo(int(m_time.GetFrame()), 0);
    return 1;
}

// Handles drags on the section bar. A handle or cursor drag produces a target frame to seek to; a
// mark drag changes the loop range and the timeline's part range without seeking.
ui::LRESULT CZEPlayerCtrlPanel::OnCtrlNotify2(ui::WPARAM code, ui::LPARAM argument)
{
    auto* record = reinterpret_cast<CZECNotifyData*>(argument);
    if (!record)
        return 1;
    std::unique_ptr<CZECNotifyData> owned(record); // deleted once, whoever sent it
    // The sender and the record's type are both checked before its fields are used; a record that
    // does not fit is still deleted on return.
    auto* section = dynamic_cast<CZENotifySectionData*>(record);
    if (code != ZE_NOTIFY2_POSITION || !section || record->m_pSender != static_cast<ui::Wnd*>(&m_section))
        return 1;
    // Dragging takes over from playback, so it is paused before anything moves.
    if (IsEnabled(m_play))
        PauseLocked();
    CZEClipMgr* manager = m_pPlayer ? m_pPlayer->GetClipManager() : nullptr;
    CZETimelineSeam* timeline = manager ? manager->GetTimeline() : nullptr;
    // Stays -1 for the marks, which is how the code after the switch tells a seek from a range
    // change.
    int target = -1;
    switch (section->m_nHandle) {
    case ZE_SECTION_START:
    case ZE_SECTION_END: {
        target = section->m_nHandle == ZE_SECTION_START ? section->m_nValue : section->m_nValue2;
        // Dragging a section end takes the cursor along. It is set before ShowTimeAt, whose button
        // update reads it.
        m_section.SetPos(target);
        CZEPlayTarget* play = m_pPlant ? m_pPlant->GetPlayTarget() : nullptr;
        if (play && play->m_pProducer && m_pPlant->GetEngine())
            m_pPlant->GetEngine()->SetSection(play->m_pProducer, 0, section->m_nValue2);
        ShowTimeAt(target);
        break;
    }
    case ZE_SECTION_CURSOR:
    case ZE_SECTION_BAR:
        target = section->m_nValue;
        ShowTimeAt(target);
        break;
    case ZE_SECTION_MARK_IN:
    case ZE_SECTION_MARK_OUT: {
        if (CVXInterface* engine = m_pPlant ? m_pPlant->GetEngine() : nullptr) {
            // The marks include their last frame and the range ends one past it: marks at 10 and
            // 20 give the range 10 to 21. The timeline calls below add 1 for the same reason.
            ST_RANGE range{section->m_nValue, section->m_nValue2 + 1};
            engine->SetPlayLoopRange(&range, 0);
        }
        if (timeline) {
            if (section->m_nHandle == ZE_SECTION_MARK_IN)
                timeline->SetPartRangeEdge(true, section->m_nValue);
            else
                timeline->SetPartRangeEdge(false, section->m_nValue2 + 1);
            timeline->RaiseOverlays();
        }
        break;
    }
    default: break;
    }
    if (target >= 0) {
        // The first step switches scrubbing on and seeks with the flag set, later steps seek
        // without it, and the release clears the quiet seek flag and ends scrubbing.
        if (section->m_nPhase == ZE_DRAG_PHASE_FIRST) {
            if (m_pPlayer)
                m_pPlayer->SetFrameHideReason(16, true, -1);
            if (manager)
                manager->SetScrubbing(3, true);
            SeekTo(target, 1);
        } else {
            SeekTo(target, 0);
            if (section->m_nPhase == ZE_DRAG_PHASE_RELEASE) {
                if (m_pPlant)
                    m_pPlant->ClearFlags(ZE_PLANT_QUIET_SEEK);
                if (manager)
                    manager->SetScrubbing(3, false);
            }
        }
    } else if (timeline && (section->m_nHandle == ZE_SECTION_MARK_IN || section->m_nHandle == ZE_SECTION_MARK_OUT)) {
        const int start = section->m_nValue, end = section->m_nValue2 + 1;
        // The timeline expects begin, then moves, then an end; any phase that is neither first nor
        // move ends the drag.
        if (section->m_nPhase == ZE_DRAG_PHASE_FIRST)
            timeline->BeginPartRangeDrag(start, end);
        else if (section->m_nPhase == ZE_DRAG_PHASE_MOVE)
            timeline->MovePartRangeDrag(section->m_nHandle == ZE_SECTION_MARK_IN ? 4 : 5, start, end);
        else
            timeline->EndPartRangeDrag(true);
    }
    return 1;
}

// The arguments are not looked at: whatever mouse command arrives pauses a running playback.
int CZEPlayerCtrlPanel::OnMouseCommand(int, uint32_t)
{
    if (m_pPlant && m_pPlant->GetPlayState() == ZE_PLAY_PLAYING && IsEnabled(m_play))
        PauseLocked();
    return 0;
}

// Only the section bar and the play button count as hits, not the rest of the panel.
bool CZEPlayerCtrlPanel::HitTest(const QPoint& point)
{
    if (!m_hWnd)
        return false;
    return Contains(this, point) && (Contains(&m_section, point) || Contains(&m_play, point));
}

void CZEPlayerCtrlPanel::OnOutsideClick(uint32_t, const QPoint& point, int)
{
    CZEPreviewPanel* preview = m_pPlayer ? m_pPlayer->GetPreviewPanel() : nullptr;
    // The zoom button is exempt because its own command toggles the tool: if the click switched
    // the tool off here, that command would switch it straight on again. The preview is exempt
    // because the tool is used there.
    if (!Contains(preview, point) && !Contains(&m_zoomTool, point))
        SetZoomTool(false);
}

int CZEPlayerCtrlPanel::OnAppStateChanged(int32_t, int32_t, int32_t)
{
    // The snapshot button depends on several state words, so it is worked out again whichever one
    // changed.
    UpdateSnapshotButton();
    return 0;
}

ui::LRESULT CZEPlayerCtrlPanel::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        if (ZE_IsSwallowedClick(wParam, lParam))
            return 0;
        // A zero high word with a window in lParam is a control's click; menu commands have no
        // window and go on to the base class.
        if (ui::HIWORD(wParam) == 0 && lParam) {
            OnCommand(int(ui::LOWORD(wParam)));
            return 0;
        }
        break;
    case ui::WM_SIZE:
        // A width of 0, as when minimised, is skipped so the children keep their last places.
        if (ui::LOWORD(lParam))
            LayoutControls(int(ui::LOWORD(lParam)));
        break;
    case ui::WM_ERASEBKGND:
        // Paint fills the whole face, so erasing first would only add flicker.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_DESTROY:
        // The bar and the listeners go while the window handle is still valid, and the destructor
        // may safely ask for both again.
        ShowVolumeBar(false);
        ReleaseListeners();
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
