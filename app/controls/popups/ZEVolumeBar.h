// The player's volume pop-up: CZEVolumeBarWnd, a rounded layered pop-up of
// 39 x 150 pixels, shows CZEVolumeBar, the dialog holding a vertical volume
// slider over a mute button. A slider move sets the preview volume at once
// (gain (volume / 100)^2) and clears the mute; the button toggles the mute,
// which keeps the slider and dims its fill. Every change goes to the engine
// through the clip plant and into the settings value (4, 9) as
// mute x 65536 + volume. The pop-up owns its dialog; UI thread only.
#pragma once

#include <cstdint>

#include "ZEBtnContents.h"
#include "ZEDialog.h"
#include "ZESliderCtrl.h"
#include "ZEXLayWnd.h"

class CZEClipPlant;

inline constexpr ui::UINT ZE_VOLUME_SLIDER_ID = 10280, ZE_VOLUME_MUTE_ID = 10281;
inline constexpr ui::UINT ZE_VOLUME_TEMPLATE = 148;

// The volume slider: the kit slider without changes of its own.
class CZEFCHSliderCtrl : public CZESliderCtrl {
public:
    using CZESliderCtrl::CZESliderCtrl;
};

class CZEVolumeBar : public CZEDialog {
public:
    explicit CZEVolumeBar(ui::Wnd* parent);

    // The stored value (absent: 100, not muted; a volume above 100 counts as
    // 100, any mute word as muted), the slider and the button.
    ui::BOOL OnInitDialog() override;
    // The engine's volume and mute, then the stored value.
    void ApplyVolume();
    // The mute button's pictures for the state.
    void UpdateMuteImages();
    // The mute button's normal picture id (the state's table row).
    int MuteImageId() const;

    int m_nMute = 0;
    uint16_t m_nVolume = 100;
    CZEClipPlant* m_pClipPlant = nullptr;
    CZEFCHSliderCtrl m_slider{0x383838, false, true, true};
    CZEImageButton m_btnMute;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int width, int height);
    void SetMuteLook();
};

class CZEVolumeBarWnd : public CZERoundRectWnd {
public:
    // The player panel's pop-up: background 0x383838 and picture 3332.
    explicit CZEVolumeBarWnd(ui::Wnd* owner = nullptr);
    ~CZEVolumeBarWnd() override;

    // The no-activate layered pop-up for owner, 39 x 150 (scaled).
    ui::BOOL Create(ui::Wnd* owner) override;
    // Makes the dialog as the pop-up's content, with insets of at least
    // 10 x 13 (scaled) or the frame picture's margins.
    int InitLayout() override;

    CZEVolumeBar* Bar() const;
};
