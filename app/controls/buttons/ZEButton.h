// The program's push buttons over the kit's button: CZEButton keeps the state
// colours, the content-flag decorations, the mouse forwarding to the parent
// and the drop-down state (whose release bit is the swallow-click mark that
// CZEWnd and CZEDialog honour); CZESegBGButton paints a skin background in
// the state's face colour with an optional pressed frame and glyph;
// CZERoundButton and CZEXRoundButton are its rounded rows. The window
// objects belong to their creators; UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "ZECtrlBG.h"
#include "ZEImageHelpers.h"
#include "ZEImgData.h"
#include "ZEWnd.h"
#include "ui/kit/Button.h"

class CZEToolTipCtrl;

// Content flags and mouse forwarding bits.
inline constexpr uint32_t ZE_BTN_FRAME = 0x1, ZE_BTN_PRESSED_BAR = 0x2, ZE_BTN_BOTTOM_LINE = 0x4;
inline constexpr uint32_t ZE_FWD_MOVE = 0x1, ZE_FWD_DOWN = 0x2, ZE_FWD_UP = 0x4;
// Style bits.
inline constexpr uint32_t ZE_BTN_STYLE_FRAMED = 0x1, ZE_BTN_STYLE_DROPDOWN = 0x2;

// The kind of tooltip a button makes.
inline constexpr int ZE_TOOLTIP_BUTTON = 64;

class CZEButton : public ui::kit::Button, public CZEDropStateSource {
public:
    explicit CZEButton(bool framed = false);
    ~CZEButton() override;

    // With a text and a window: makes the button's tooltip (once) and gives
    // it the text; it shows while the pointer rests on the button. Otherwise
    // nothing.
    void SetTooltipText(const std::u16string& text);
    CZEToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }
    // The description line under the title (multi-text buttons).
    void SetDescription(const std::u16string& text) { m_strDescription = text; }
    const std::u16string& GetDescription() const { return m_strDescription; }

    virtual void SetFaceColors(gdi::COLORREF normal, gdi::COLORREF hot, gdi::COLORREF held, gdi::COLORREF disabled,
                               bool redraw);
    uint32_t GetDropState() const override { return m_nDropState; }

    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
    // The kit's text and then the content-flag decorations.
    virtual void OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state);
    // The face of the state (else the normal one) when the owner set one;
    // without any, the surface is cleared so what lies under it may show.
    void PaintFaceOrClear(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state);

    gdi::COLORREF m_clrNormalFace = 0x353535;
    gdi::COLORREF m_clrHeldFace = 0x2D2D2D;
    gdi::COLORREF m_clrPushedFrameSwitch = 0x452BC2;
    gdi::COLORREF m_clrHoverFrameSwitch = 0x6B4EF4;
    gdi::COLORREF m_clrHotFace = 0x444444;
    gdi::COLORREF m_clrDisabledFace = 0x2D2D2D;
    int m_nHorzInset = 0;
    int m_nVertInset = 0;
    uint32_t m_nDropState = 0;
    uint32_t m_nContentFlags = 0;
    uint32_t m_nForwardBits = 0;
    gdi::COLORREF m_clrBottomLine = 0x666666;
    int m_nBottomLineWidth = 2;
    uint32_t m_nStyle = 0;
    // The description's font (null: the button's).
    gdi::HFONT m_hSecondFont = nullptr;

    // The timer that shows the tooltip after the pointer rests.
    static constexpr uintptr_t kTooltipTimer = 0x5A71;
    static constexpr uint32_t kTooltipDelay = 500;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void TrackTooltip(bool wasHot);

    std::unique_ptr<CZEToolTipCtrl> m_pToolTip;
    std::u16string m_strDescription;
};

class CZESegBGButton : public CZEButton {
public:
    CZESegBGButton(gdi::COLORREF outer, bool framed, gdi::COLORREF pushedFace = ZE_NO_COLOR);

    void SetBackImage(int imageId);
    void SetFrameImages(int cornerId, int topId, int sideId);
    // The face colour and glyph tint of a state (the rules' first set colour).
    gdi::COLORREF FaceColor(const ui::kit::ButtonPaint& state) const;
    gdi::COLORREF GlyphTint(const ui::kit::ButtonPaint& state) const;

    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;

    gdi::COLORREF m_clrOuter;
    gdi::COLORREF m_clrGlyph = ZE_NO_COLOR;
    gdi::COLORREF m_clrPushedFace;
    gdi::COLORREF m_clrFrame = ZE_NO_COLOR;
    std::unique_ptr<CZEImgData> m_pBackground;
    std::unique_ptr<CZEImgData> m_pGlyph;
    std::unique_ptr<CZEImgData> m_pFrame;
    // Draws at the right end (a drop-down arrow) and takes its room.
    std::unique_ptr<CZECtrlExtOper> m_pExtraPainter;
};

// The state bits an extra painter is handed.
uint32_t ZE_ExtStateBits(const ui::kit::ButtonPaint& state);

class CZERoundButton : public CZESegBGButton {
public:
    CZERoundButton(gdi::COLORREF outer, bool framed, bool frameWanted, gdi::COLORREF pushedFace = ZE_NO_COLOR,
                   int style = 0);
};

class CZERoundBDerButton : public CZERoundButton {
public:
    using CZERoundButton::CZERoundButton;
};

// Rounded at the corners of its mask (1 top-left, 2 top-right, 4 bottom-left,
// 8 bottom-right; 0 square without a background record); a framed one gets
// the pressed frame of its mask (15, 5, 10 and 0; others none).
class CZEXRoundButton : public CZESegBGButton {
public:
    CZEXRoundButton(int cornerMask, bool framed, bool frameWanted, gdi::COLORREF outer);
    int m_nCornerMask;
};
