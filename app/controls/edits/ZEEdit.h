// CZEEdit: the flat edit of the dark skin over the kit edit. Its frame
// follows the focus when focus framing is on; its text colour follows the
// state; it tells its parent (ZE_CTRL_NOTIFY code 9, posted) whenever its
// text may have changed, so the parent re-reads it; a click into it while
// another window has the focus focuses it and selects all its text; a
// character for it while it lacks the focus is dropped. CZEBaseEdit adds the
// tooltip fields. Objects belong to their creators; UI thread only.
#pragma once

#include <string>

#include "ui/kit/Edit.h"

class CZEBaseEdit : public ui::kit::Edit {
public:
    bool m_bTooltip = false;
    std::u16string m_strTooltip;
};

class CZEEdit : public CZEBaseEdit {
public:
    CZEEdit();
    ~CZEEdit() override;

    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    // The theme's background colour, with the brush the edit paints with.
    void SetBackColor(gdi::COLORREF color);

    int m_nFrameImage = 0;
    gdi::COLORREF m_clrFocusText = 0xFFFFFF;
    gdi::COLORREF m_clrDisabledText = 0x555555;
    gdi::COLORREF m_clrFrame = 0xFFFFFFFFu;
    gdi::COLORREF m_clrFocusFrame = 0x444444;
    bool m_bFocusFrame = false;
    std::u16string m_strTextAtFocusLoss;
    bool m_bSelectOnClick = true;
    // The kit colour theme: background and text.
    gdi::COLORREF m_clrBack = 0x111111;
    gdi::COLORREF m_clrText = 0xAAAAAA;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void PaintFrame();
    gdi::Brush* m_pBrush;
};
