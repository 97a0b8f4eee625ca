// CZEEaseCtrlWnd: the easing selector of the object panels: an optional
// label at the left and a drop button at the right whose picture is the
// chosen easing curve (item n shows picture 1096 + n - 1). The button opens
// the easing pop-up of its kind (0 unless told: every curve but steps) under
// itself, right-aligned
// when asked and the main window's panes are swapped; a choice becomes the
// current ease, the button's picture, and ZE_CTRL_NOTIFY code 26 (a kind-25
// record without a value, sent) to the parent; a second click or a click
// outside closes the pop-up silently. The window object belongs to its
// creator; it owns its label and pop-up. UI thread only.
#pragma once

#include <memory>

#include "ZEAppPopups.h"
#include "ZEBtnContents.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_EASECTRL_BUTTON_ID = 10536, ZE_EASECTRL_LABEL_ID = 10334;

class CZEEaseCtrlWnd : public CZEWnd {
public:
    CZEEaseCtrlWnd(int ease, bool withLabel, bool rightAlignedPopup, int popupKind = 0);
    ~CZEEaseCtrlWnd() override;

    virtual void SetRedrawAll(bool redraw);
    virtual void ApplySettings();
    void EnableControl(bool enable);
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument) override;

    CZEXRDropImgButton m_btnEase{0x1C1C1C};
    std::unique_ptr<CZEEaseGraphPopupWnd> m_pPopup;
    std::unique_ptr<CZEStatic> m_pLabel;
    int m_nInitialEase;
    int m_nCurrentEase;
    int m_nFirstImage = 1096;
    int m_nPopupKind;
    gdi::COLORREF m_crBackground = 0x222222;
    bool m_bWithLabel;
    bool m_bRightAligned;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int width, int height);
    void Paint();
    void TogglePopup(bool open);
};
