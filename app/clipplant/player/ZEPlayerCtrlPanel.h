// CZEPlayerCtrlPanel: the strip of play controls under the preview: current
// time, duration, the section bar with the play cursor and marks, transport,
// the zoom tool and its text, the mode buttons, volume, repeat and snapshot.
// It turns clicks into calls on the clip plant and the clip manager, and the
// main frame reflects playback in it (engine events, frame commands 0, 4 and
// 5). A press anywhere else pauses playback (the pop-up tracker's outside
// handler); state changes recompute the snapshot button. Made by the player
// window from template 158 and owned by it; UI thread only.
#pragma once

#include <memory>

#include "ZEBtnContents.h"
#include "ZEDialog.h"
#include "ZEListener.h"
#include "ZEPlaySectionCtrl.h"
#include "ZEStateListener.h"
#include "ZEStatic.h"
#include "ZETimeButton.h"

class CZEClipPlant;
class CZEPlayerWnd;
class CZEVolumeBarWnd;
struct SZE_PLAY_TIME;

// Controls of the panel.
enum : int {
    ZE_PLAYER_ID_OVERLAY = 10389,
    ZE_PLAYER_ID_SECTION = 10390,
    ZE_PLAYER_ID_BACK = 10391,
    ZE_PLAYER_ID_PLAY = 10392,
    ZE_PLAYER_ID_FORWARD = 10393,
    ZE_PLAYER_ID_TIME = 10394,
    ZE_PLAYER_ID_PLACED = 10476,
    ZE_PLAYER_ID_ZOOM_TOOL = 10477,
    ZE_PLAYER_ID_START = 10504,
    ZE_PLAYER_ID_END = 10505,
    ZE_PLAYER_ID_VOLUME = 10506,
    ZE_PLAYER_ID_SNAPSHOT = 10507,
    ZE_PLAYER_ID_REPEAT = 10534,
    ZE_PLAYER_ID_DURATION = 10622,
    ZE_PLAYER_ID_ZOOM_TEXT = 10988,
};
inline constexpr ui::UINT ZE_PLAYER_PANEL_TEMPLATE = 158;
// The panel's mode-button flags.
inline constexpr uint8_t ZE_MODEBTN_PLACED_SHOWN = 0x01, ZE_MODEBTN_PLACED_NORMAL = 0x02,
                         ZE_MODEBTN_OVERLAY_SHOWN = 0x04, ZE_MODEBTN_OVERLAY_PRESSED = 0x08;
// Bits of the application state's preview word.
inline constexpr int32_t ZE_PREVIEW_WORD_PRODUCER = 0x1, ZE_PREVIEW_WORD_PLAYING = 0x2,
                         ZE_PREVIEW_WORD_OBJECT = 0x4;

// The panel's picture buttons: the picture of the state on the panel's face
// (the kit's push-button face would frame them).
class CZEPlayerButton : public CZEImageButton {
public:
    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
};

class CZEPlayerCtrlPanel : public CZEDialog, public CZEMouseCmdListener, public CZEStateListener {
public:
    explicit CZEPlayerCtrlPanel(CZEPlayerWnd* player);
    ~CZEPlayerCtrlPanel() override;

    void SetPlant(CZEClipPlant* plant);
    CZEClipPlant* GetPlant() const { return m_pPlant; }

    void InitControls();
    void LayoutControls(int width);
    void RefreshTimeDisplay(int mode);
    void ChangePlayState(int state, int fromEngine);
    void SeekTo(int frame, int flaggedSeek);
    void UpdatePlayButtons(int playState);
    void UpdateStepButtons();
    void UpdateSnapshotButton();
    void OnPreviewModeChanged();
    void UpdateSectionByMode(int mode);
    void ShowTimeAt(int frame);
    // The engine's shown frame: its time (null: reset) and the bar's position.
    void ShowEngineTime(const SZE_PLAY_TIME* time);
    void UpdateZoomText(const int* percent);
    void ShowVolumeBar(bool open);
    void SetZoomTool(bool on);
    void UpdateVolumeButton();
    // The zoom text's measured width ("0.00x").
    int GetZoomTextWidth() const { return m_zoomTextSize.cx; }
    // What the play button shows: ZE_PLAY_PLAYING (its pause look), else
    // ZE_PLAY_PAUSED.
    int GetShownPlayState() const { return m_bShowsPlaying ? 1 : 2; }

    // The play/pause button's command, and the panel's own command handler.
    void OnPlayPause();
    void OnCommand(int id);
    bool IsButtonEnabled(int id) { CZEImageButton* b = ButtonOf(id); return b && IsEnabled(*b); }
    CZEPlayerWnd* GetPlayer() const { return m_pPlayer; }

    // CZEMouseCmdListener: the pop-up tracker's outside press, hit test and
    // the zoom tool's tracked clicks.
    int OnMouseCommand(int code, uint32_t mask) override;
    bool HitTest(const QPoint& point) override;
    void OnOutsideClick(uint32_t bits, const QPoint& point, int flag) override;
    // CZEStateListener.
    int OnAppStateChanged(int32_t kind, int32_t word, int32_t changed) override;

    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify2(ui::WPARAM wParam, ui::LPARAM lParam) override;

    CZEPlaySectionCtrl m_section;
    CZETimeStatic m_duration;
    CZEStatic m_zoomText;
    CZERoundTimeButton m_time;
    CZEPlayerButton m_overlay, m_placed, m_zoomTool, m_start, m_back, m_play, m_forward, m_end, m_snapshot, m_volume,
        m_repeat;
    uint8_t m_nModeButtons = 0;
    gdi::SIZE m_zoomTextSize{0, 0};
    int m_nSnapshotState = 0; // the last value handed to the frame (command 43)
    int m_nVolumeImage = 0;   // the volume button's normal picture

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    CZEImageButton* ButtonOf(int id);
    bool IsEnabled(const ui::Wnd& w) const { return w.GetSafeHwnd() && ui::IsWindowEnabled(w.GetSafeHwnd()); }
    // Pauses under the refresh lock (the buttons change first).
    void PauseLocked();
    void SetRefreshLock(bool on);
    int RangeMaximum() const { return m_section.m_nMax; }
    int EndOfPlay() const { return m_section.m_nEndLimit >= 0 ? m_section.m_nEndLimit : m_section.m_nMax; }
    void SetTransportLook(bool timeline);
    void ShowModeButton(bool overlay, bool show);
    void SetPreviewWord(int32_t set, int32_t clear);
    void Paint();
    void ReleaseListeners();

    CZEClipPlant* m_pPlant = nullptr;
    CZEPlayerWnd* m_pPlayer;
    std::unique_ptr<CZEVolumeBarWnd> m_pVolumeBar;
    bool m_bRegistered = false;
    bool m_bShowsPlaying = false;
};

// The zoom text of a percent: 100 1.0x, 125 1.25x, 25 0.25x.
std::u16string ZE_ZoomText(int percent);
