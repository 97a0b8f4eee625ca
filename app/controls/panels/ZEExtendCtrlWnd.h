// CZEExtendCtrlWnd: the header bar of a collapsible section in a property
// dialog: an arrow button, an optional check box that switches the section's
// feature, and a caption on a rounded bar. A click on the arrow or the
// caption toggles the bar and a click on the check box is reported; both
// reach the parent as ZE_CTRL_NOTIFY code 26 (sent), record kind 25, value
// type 0 pointing at an int valid only during the call: 0 after a toggle
// (already applied), 1 after a check-box click (the receiver reads the check
// box). The window owns its three children; UI thread only.
#pragma once

#include "ZEBtnContents.h"
#include "ZECheckRadioButton.h"
#include "ZELineStatic.h"
#include "ZEWnd.h"

inline constexpr ui::UINT ZE_EXTEND_ARROW_ID = 10925, ZE_EXTEND_CHECK_ID = 10926, ZE_EXTEND_CAPTION_ID = 10539;
// The record kind of the bar's code-26 notifications.
inline constexpr int32_t ZE_EXTEND_NOTIFY_KIND = 25;

class CZEExtendCtrlWnd : public CZEWnd {
public:
    static constexpr gdi::COLORREF kBarColor = 0x353535, kBackground = 0x222222;
    static constexpr gdi::COLORREF kExpandedText = 0xFFFFFF, kCollapsedText = 0xAAAAAA;

    CZEExtendCtrlWnd(int captionTextId, bool withCheckBox);
    ~CZEExtendCtrlWnd() override;

    // The arrow's pictures, the caption's colour and the arrow's selected
    // state follow the state; the owner calls it once after creation.
    void SetExpanded(bool expanded);
    bool IsExpanded() const { return m_bExpanded; }

    // WM_SETREDRAW on the bar and its children; on also redraws the bar now.
    virtual void SetRedrawAll(bool on);
    // The caption's text from its id, the bar colour behind every child, the
    // check box hidden when the bar has none.
    virtual void ApplyCaption();

    CZEImageButton m_arrow{true};
    CZECheckRadioButton m_check;
    CZELineStatic m_caption;
    gdi::COLORREF m_crBar = kBarColor;
    gdi::COLORREF m_crBackground = kBackground;
    int m_nCaptionTextId;
    bool m_bExpanded = true;
    bool m_bWithCheckBox;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int width, int height);
    void Paint();
    void Notify(int value);
};
