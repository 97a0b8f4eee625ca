// CZEZoomCtrlBar: the timeline's zoom bar, a small child dialog of the dock
// (template 152) with a zoom-out-all button, a minus button, the zoom slider
// (0-100) and a plus button. Every change of the zoom value is posted to the
// parent as ZE_CTRL_NOTIFY code 26 with a record of kind 5 (the value as a
// float); the zoom-out-all button adds a kind-30 record after it. Ctrl and
// the wheel zoom by 5 per notch. A change the user makes marks the project
// modified (the zoom is saved with the project); the report at
// initialisation and a wheel step that changes nothing do not. Owned by the
// dock; UI thread.
#pragma once

#include "ZETimelineButton.h"
#include "ZEBarDialog.h"
#include "ZESliderCtrl.h"

inline constexpr ui::UINT ZE_ZOOMBAR_TEMPLATE = 152;
inline constexpr ui::UINT ZE_ZOOMBAR_OUT_ALL = 10018, ZE_ZOOMBAR_MINUS = 10019, ZE_ZOOMBAR_PLUS = 10020,
                          ZE_ZOOMBAR_SLIDER = 10023;
// The record kinds of the bar's reports (ZE_CTRL_NOTIFY code 26).
inline constexpr int ZE_ZOOM_REPORT_VALUE = 5, ZE_ZOOM_REPORT_RESET = 30;
inline constexpr gdi::COLORREF ZE_ZOOMBAR_FACE = 0x111111;

class CZEZoomCtrlBar : public CZEBarDialog {
public:
    explicit CZEZoomCtrlBar(ui::Wnd* parent);
    ~CZEZoomCtrlBar() override;

    ui::BOOL Create(ui::Wnd* parent);
    ui::BOOL OnInitDialog() override;

    int GetZoom() const { return m_nZoom; }
    // The value the bar starts with (the dock sets 25); moves the slider
    // without a report.
    void SetZoom(int zoom);
    // Marks the project modified when asked, then posts the kind-5 report.
    void NotifyZoom(bool modified);

    CZETimelineButton m_btnOutAll;
    CZETimelineButton m_btnMinus;
    CZETimelineButton m_btnPlus;
    CZESliderCtrl m_slider;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int cx, int cy) override;
    void Paint() override;
    bool OnBarCommand(ui::UINT id) override;
    void OnCommand(ui::UINT id);
    // Sets the value from a user change (clamped); true when it changed.
    bool ChangeZoom(int value);
    ui::LRESULT OnWheel(ui::WPARAM wParam);

    int m_nZoom = 25;
};
