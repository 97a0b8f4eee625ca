// CZEBEditCtrl: the base of the program's text edits. A kit edit that
// - paints its own non-client frame (background and frame records of
//   CZECtrlBG, or plain fills) in place of the system border,
// - keeps its text inside a formatting rectangle with its own margins,
// - shows up to two image buttons inside its right end (reset, folder) and
//   posts their clicks to the parent as ZE_EDIT_BUTTON_CLICK (3026) with the
//   edit object and the button's kind,
// - colours its text by state through the reflected WM_CTLCOLOR,
// - selects all text on the click that gives it the focus (option bit 1),
// - answers EM_UNDO with 0 and changes nothing.
// The object and its records belong to the creator; UI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ZECtrlBG.h"
#include "ui/kit/Edit.h"

// In-line button flags and kinds.
inline constexpr uint8_t ZE_EDIT_BTN_RESET = 0x1, ZE_EDIT_BTN_FOLDER = 0x2;
inline constexpr int ZE_EDIT_KIND_RESET = 1, ZE_EDIT_KIND_FOLDER = 2;
// Options.
inline constexpr uint32_t ZE_EDIT_OPT_SELECT_ALL = 0x1, ZE_EDIT_OPT_FRAME = 0x2;

struct CZEEditInBtn {
    ui::RECT rect;  // window coordinates, set when the buttons are painted
    int nKind = 0;  // 1 reset, 2 folder
};

class CZEBEditCtrl : public ui::kit::Edit, public CZECtrlBG {
public:
    CZEBEditCtrl(gdi::COLORREF outer, uint8_t buttonFlags);
    ~CZEBEditCtrl() override;

    // The formatting rectangle: the client rectangle inset by the margins.
    void ApplyMargins();
    void SetTextMargins(int vertical, int horizontal);
    // One text line high and centred vertically (full height without a font).
    void UpdateTextRect(int horizontal);

    // The in-line button under a point (client or screen coordinates), -1.
    int HitTestButton(ui::POINT pt, bool clientPoint) const;
    // The picture id a button shows in its state now.
    int ButtonImage(int index) const;

    uint8_t m_nButtonFlags;
    uint32_t m_nOptions = ZE_EDIT_OPT_SELECT_ALL;
    int m_nStripWidth = 0;
    int m_nBorder;
    int m_nHovered = -1;
    int m_nPressed = -1;
    int m_nLeftMargin, m_nTopMargin, m_nRightMargin, m_nBottomMargin;
    std::unique_ptr<CZEImgData> m_pFrameImg;
    gdi::COLORREF m_clrBack = 0x111111;
    gdi::COLORREF m_clrText = 0xAAAAAA;
    gdi::COLORREF m_clrFocusText = 0xFFFFFF;
    gdi::COLORREF m_clrDisabledText = 0x444444;
    gdi::COLORREF m_clrFrame = 0xFFFFFFFFu;
    gdi::COLORREF m_clrFocusFrame = 0x444444;
    gdi::Brush* m_pBackBrush = nullptr;
    std::vector<CZEEditInBtn> m_buttons;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void CreateInlineButtons();
    void PaintFrame();
    void DrawInlineButtons(gdi::Dc* dc, const ui::RECT& window);
    void UpdateHover(ui::POINT pt, bool clientPoint, bool leftDown);
    void RedrawFrame();
    ui::RECT WindowRectLocal() const;
    ui::POINT ClientOrigin() const;
};
