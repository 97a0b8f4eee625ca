// CZESliderCtrl: the owner-drawn slider of the panels, the player and the
// timeline. A horizontal or vertical track (three-segment skin images or a
// plain colour) with an optional filled part up to the thumb, one integer
// value in an integer range, and the thumb following the mouse. Movements are
// posted to the parent as WM_HSCROLL / WM_VSCROLL (SB_THUMBTRACK while the
// mouse changes the value, SB_ENDSCROLL on release, the value in the high
// word, lParam the slider's handle); losing the focus sends ZE_CTRL_NOTIFY
// code 7 with the slider itself. A button window with the control-background
// mix-in, whose background record is the track. The window object belongs to
// its creator; UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "ZECtrlBG.h"
#include "ZEImageHelpers.h"
#include "ZENotifyCodes.h"
#include "ui/kit/Button.h"

// Flag bits of CZESliderCtrl::m_nFlags.
inline constexpr uint32_t ZE_SLIDER_VERTICAL = 0x01, ZE_SLIDER_HOVER_TIMER = 0x02, ZE_SLIDER_DRAGGING = 0x04,
                          ZE_SLIDER_TRACK_IMAGES = 0x08, ZE_SLIDER_ALT_FILL = 0x10, ZE_SLIDER_VALUE_THUMB = 0x20,
                          ZE_SLIDER_ZERO_THUMB = 0x40, ZE_SLIDER_DISABLED_TRACK = 0x80;
// The scroll codes posted.
inline constexpr int ZE_SB_THUMBTRACK = 5, ZE_SB_ENDSCROLL = 8;

class CZESliderCtrl : public ui::kit::Button, public CZECtrlBG {
public:
    // thickness -1: the default skin; otherwise scaled by the UI factor.
    CZESliderCtrl(gdi::COLORREF background, bool trackImages, bool valueThumb, bool vertical, int thickness = -1);
    ~CZESliderCtrl() override;

    // Track skins 1-18 (their own colours); any other number changes nothing.
    void SetSkinType(int type);
    // The four thumb images (the disabled one only when its id is non-zero);
    // recomputeInsets recomputes the insets when the normal image exists.
    void SetThumbImages(int normalId, int hoverId, int pressedId, int disabledId, bool recomputeInsets);
    // Clamps to the range; repaints at once when the value changed; never
    // notifies the parent.
    void SetPos(int value);
    // Stores the bounds; the value is not re-clamped.
    void SetRange(int minimum, int maximum);
    int GetPos() const { return m_nValue; }
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    // Recomputes the thumb position from the value and answers it.
    int UpdateThumbPos();
    // Takes the value from a client point; answers whether it changed.
    bool SetPosFromPoint(ui::POINT point);
    gdi::RECT GetThumbRect();
    // The active rectangle (the client shrunk by the insets).
    gdi::RECT GetActiveRect();

    virtual void DoPaint(gdi::Dc* dc);
    virtual void DrawTrack(gdi::Dc* dc, const gdi::RECT& rect, bool vertical);
    virtual void DrawThumb(gdi::Dc* dc, const gdi::RECT& rect, bool hot, bool vertical);

    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;

    uint32_t m_nFlags = 0;
    gdi::COLORREF m_clrTrack = 0x353535;
    gdi::COLORREF m_clrFill = ZE_NO_COLOR;
    gdi::COLORREF m_clrAltFill = ZE_NO_COLOR;
    int m_nThickness = -1;
    int m_nInsetX = 0;
    int m_nInsetY = 0;
    bool m_bHover = false;
    bool m_bPressed = false;
    int m_nValue = 0;
    int m_nThumbPos = 0;
    int m_nMin = 0;
    int m_nMax = 100;
    std::unique_ptr<int[]> m_pEnabledIds;
    std::unique_ptr<int[]> m_pDisabledIds;
    ui::POINT m_ptPress{0, 0};
    ZEImagePtr m_pThumbNormal, m_pThumbHover, m_pThumbPressed, m_pThumbDisabled;
    bool m_bThumbHidden = false;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool IsVertical() const { return (m_nFlags & ZE_SLIDER_VERTICAL) != 0; }
    void LoadTrack(const int* ids);
    void UpdateValueThumb(bool recomputeInsets);
    int PixelOfValue(const gdi::RECT& active) const;
    int ValueOfPixel(int p, const gdi::RECT& active) const;
    void RedrawNow(bool erase);
    void PostScroll(int code);
};
