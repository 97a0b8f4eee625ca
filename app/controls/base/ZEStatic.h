// CZEStatic: the program's label of every dialog and panel — text in the
// kit's static painting (optionally on a background colour with a border, or
// in the bold skin font), or a picture from a bitmap or a skin image,
// stretched or fitted keeping its aspect, with an optional selection frame,
// and an optional tooltip shown while the pointer rests on it.
// CZETimeStatic shows hours, minutes, seconds and frames in one of three
// formats. The window objects belong to their creators; a picture given as
// not owned stays its giver's. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ZEImageHelpers.h"
#include "gdi/GdiObjects.h"
#include "ui/kit/Static.h"

// Picture flags of CZEStatic.
inline constexpr uint8_t ZE_STATIC_NOT_OWNED = 0x01, ZE_STATIC_KEEP_ASPECT = 0x02, ZE_STATIC_SELECT_FRAME = 0x04;

// Where a w × h picture goes in area: stretched, or fitted keeping its aspect
// (even sizes, centred). Empty for a picture without width or height, which
// is not drawn.
gdi::RECT ZE_FitStaticPicture(const gdi::RECT& area, int w, int h, bool keepAspect);

class CZEToolTipCtrl;

class CZEStatic : public ui::kit::Static {
public:
    CZEStatic();
    ~CZEStatic() override;

    // Releases the old picture, then takes this one.
    void SetBitmap(gdi::HBITMAP bitmap, bool owned, bool keepAspect);
    void SetImage(ZEImagePtr image, bool keepAspect);
    void ReleaseImage();

    void OnDraw(gdi::Dc* dc, const ui::RECT& rect) override;

    // With a window: the label's tooltip (made once), shown kTooltipDelay ms
    // after the pointer comes onto the label and hidden when it leaves; an
    // empty text removes it.
    void SetTooltipText(const std::u16string& text);
    CZEToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }
    static constexpr uintptr_t kTooltipTimer = 0x5A72;
    static constexpr uint32_t kTooltipDelay = 500;

    uint8_t m_nPictureFlags = 0;
    gdi::HBITMAP m_hBitmap = nullptr;
    ZEImagePtr m_pImage;
    gdi::COLORREF m_clrBackground = 0xFFFFFFFFu;
    gdi::COLORREF m_clrBorder = 0xFFFFFFFFu;
    int m_bDirectText = 0;
    int m_bFrameSelected = 0;
    int m_bTextOverPicture = 0;
    int m_bBoldSkinFont = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void WithTextFont(const std::function<void()>& paint);
    // The pointer came onto the label or left it (the label holds the
    // capture meanwhile, to see it leave).
    void SetHover(bool hover);

    std::unique_ptr<CZEToolTipCtrl> m_pToolTip;
    bool m_bHover = false;
};

class CZETimeStatic : public CZEStatic {
public:
    CZETimeStatic();

    // The time in the mode's format as the label's text.
    void UpdateText();
    // The zero time's width in the control's font plus 2 + 2m and the line
    // height plus 2 + 2m (m = 2 scaled); false without a font.
    bool CalcIdealSize(gdi::SIZE& size) const;

    int m_nMode = 1;
    uint8_t m_nHours = 0;
    uint8_t m_nMinutes = 0;
    uint8_t m_nSeconds = 0;
    uint8_t m_nFrames = 0;
};
