// CZEPopupCtrlWnd: the labelled pop-up selector of the parameter panels, a
// label and a drop button whose face shows the chosen picture. The button
// opens a grid of picture buttons (CZEBasePopupWnd) laid out by a preset kind;
// a choice becomes the selection (and the face unless the face is kept) and
// is reported to the parent as ZE_CTRL_NOTIFY code 26 with a kind-25 record
// without a value. The pop-up lives only while open. The window object
// belongs to its creator; UI thread only.
#pragma once

#include <memory>

#include "ZEBasePopupWnd.h"
#include "ZEStatic.h"
#include "ZEBtnContents.h"

inline constexpr ui::UINT ZE_POPUPCTRL_LABEL_ID = 10212, ZE_POPUPCTRL_BUTTON_ID = 10396;

class CZEPopupCtrlWnd : public CZEWnd {
public:
    // selection: 1-based; presetKind 0-37 (any other leaves an empty grid).
    CZEPopupCtrlWnd(int selection, int presetKind, bool keepFace);
    ~CZEPopupCtrlWnd() override;

    virtual void SetRedrawAll(bool redraw);
    virtual void InitContents();

    void ApplyPreset(int kind);
    void SetLabelText(int textId);
    void EnableControl(bool enable);
    // Opens the pop-up when none is open, else closes it.
    void ShowPopup();
    void ClosePopup();
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument) override;

    std::unique_ptr<CZEBasePopupWnd> m_pPopup;
    CZEXRDropImgButton m_btnDrop{0x222222};
    CZEStatic m_label;
    int m_nSelection = 1;
    int m_nFirstId = 0;
    int m_nCount = 0;
    int m_nColumns = 0;
    int m_nRows = 0;
    int m_nItemWidth = 0;
    int m_nItemHeight = 0;
    int m_nKeepFace = 0;
    int m_nFaceId = 0; // the picture the button shows
    gdi::COLORREF m_crBackground = 0x222222;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int width, int height);
};
