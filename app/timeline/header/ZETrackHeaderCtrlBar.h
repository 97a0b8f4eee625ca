// CZETrackHeaderCtrlBar: the narrow bar above the track headers (template
// 153): the track menu's button and the column's title on the left, the
// drop-mode button (insert or overwrite, the settings' "DropMode") and the
// snap button on the right. It holds the timeline's snap switch, which the
// move and trim hit tests read and the project's track section saves, and
// the effect-rows-shown and all-expanded toggles of its menu. Owned by the
// dock; UI thread.
#pragma once

#include <cstdint>

#include "ZEBarDialog.h"
#include "ZEStatic.h"
#include "ZETimelineButton.h"

class CZETrackDockWnd;

inline constexpr ui::UINT ZE_HDRBAR_TEMPLATE = 153;
inline constexpr ui::UINT ZE_HDRBAR_MENU_BTN = 10345, ZE_HDRBAR_DROP_BTN = 10347, ZE_HDRBAR_SNAP_BTN = 11131,
                          ZE_HDRBAR_TITLE = 11128;
// The track menu (resource 100) and its commands.
inline constexpr int ZE_HDRBAR_MENU = 100;
inline constexpr ui::UINT ZE_CMD_ADD_VIDEO_TRACK = 40000, ZE_CMD_ADD_AUDIO_TRACK = 40001,
                          ZE_CMD_DELETE_SELECTED_TRACK = 40002, ZE_CMD_REMOVE_EMPTY_TRACKS = 40003,
                          ZE_CMD_SHOW_ALL_EFFECT_ROWS = 40095, ZE_CMD_EXPAND_ALL_TRACKS = 40101;
// The dock's code-26 payload kinds from this bar.
inline constexpr int32_t ZE_HDRBAR_ADD_TRACK = 3, ZE_HDRBAR_DELETE_TRACK = 4;

class CZETrackHeaderCtrlBar : public CZEBarDialog {
public:
    explicit CZETrackHeaderCtrlBar(CZETrackDockWnd* owner);
    ~CZETrackHeaderCtrlBar() override;

    ui::BOOL Create(ui::Wnd* parent);
    ui::BOOL OnInitDialog() override;

    // A button's or a menu item's command.
    void OnCommand(ui::UINT id);
    // The snap button's and the drop-mode button's pictures and tooltips
    // from the switch and the stored option.
    void RefreshSnapButton();
    void RefreshDropModeButton();
    bool IsSnapOn() const { return m_nSnap != 0; }
    void SetSnap(bool on);
    // The enable state the open menu shows for a command.
    bool IsMenuCommandEnabled(ui::UINT id) const;

    CZETimelineButton m_btnMenu, m_btnDropMode, m_btnSnap;
    CZEStatic m_title;
    int m_nDeleteTrackEnabled = 0;
    int m_nRemoveEmptyEnabled = 1;
    int m_nEffectRowsEnabled = 1;
    int m_nSnap = 1;
    int m_nEffectRowsShown = 1;
    int m_nAllExpanded = 1;

private:
    void Layout(int width, int height) override;
    void Paint() override;
    bool OnBarCommand(ui::UINT id) override
    {
        OnCommand(id);
        return true;
    }
    void OpenTrackMenu();
    void FlipDropMode();
    void ShowAllEffectRows();
    void ExpandAllTracks();

    CZETrackDockWnd* m_pOwner;
    gdi::HFONT m_hFont = nullptr;
};
