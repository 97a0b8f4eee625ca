// One-line edits that show one number:
// - CZEEditCenter: a kit edit whose text sits centred vertically inside a
//   skinned frame (margins computed once, on the frame change after
//   creation), with a focus frame and select-all on the first click; the
//   nine characters a file name refuses are dropped.
// - CZEEditNumExtra: digits only, with a unit suffix kept after the number
//   that Backspace and Delete cannot erase; ClampText keeps the value within
//   a minimum and an optional maximum, and a sideways drag (one step per two
//   pixels) or the wheel steps it.
// The window objects belong to their creators; UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ZECtrlBG.h"
#include "gdi/GdiObjects.h"
#include "ui/kit/Edit.h"

inline constexpr int ZE_EDIT_CENTER_ALWAYS_FRAMED = 2;

// The leading integer of text (blanks, then an optional sign and digits);
// runs beyond 32 bits saturate; 0 without digits.
int ZE_LeadingInt(const std::u16string& text);

class CZEEditCenter : public ui::kit::Edit, public CZECtrlBG {
public:
    CZEEditCenter();

    virtual void SelectText();
    void EnableFocusFrame();
    bool IsFramed() const;
    // The vertical margin the frame change computed (-1 before).
    int GetVerticalMargin() const { return m_nVMargin; }

    bool m_bCentreVertically = false;
    ui::RECT m_rcFrameCache{};
    int m_nOptions = 0;
    int m_nHMargin = 0; // at 100 %
    bool m_bSelectOnRelease = false;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int m_nVMargin = -1;
};

inline constexpr uint8_t ZE_NUMX_BUTTON_DOWN = 0x1, ZE_NUMX_OVER = 0x2, ZE_NUMX_DRAGGED = 0x4;

class CZEEditNumExtra : public CZEEditCenter {
public:
    CZEEditNumExtra();

    std::u16string GetTextWithoutSuffix() const;
    void ClampText(std::u16string text, bool moveCaret);
    virtual int Step(int delta);
    void SelectText() override;

    // The kit colour theme: background, text, focused text.
    gdi::COLORREF m_clrThemeBack = 0x111111;
    gdi::COLORREF m_clrThemeText = 0xAAAAAA;
    gdi::COLORREF m_clrThemeFocusText = 0xFFFFFF;
    std::u16string m_strSuffix;
    int m_nMin = -1;
    int m_nMax = -1; // -1: no maximum
    uint8_t m_nDragFlags = 0;
    int m_nLastX = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    // Whether every character of [start, end) is a digit.
    bool AllDigits(int start, int end) const;
    std::unique_ptr<gdi::Brush> m_pBackBrush;
};
