// CZENoticeUrgencyDlg: the urgent notice (template 509), a web page the
// maker publishes, shown in a pane over a check box "do not show again
// today" and OK. The pane stays hidden until its page has loaded; without a
// web engine (or offline) only the check box and OK show on the dark face.
// OK or the close box store "UrgentTime" (the low 32 bits of now, seconds
// since 1970) when the box is on, then close. UI thread; modal on the
// frame's stack.
#pragma once

#include "ZEButton.h"
#include "ZECheckRadioButton.h"
#include "ZEDialog.h"
#include "ZEStatic.h"
#include "ZEWBrowser.h"

inline constexpr ui::UINT ZE_URGENT_NOTICE_TEMPLATE = 509;

class CZENoticeUrgencyDlg : public CZEWaitLogoDialog {
public:
    enum : int { ID_SEPARATOR = 11158, ID_CHECK = 11277, ID_OK = 11278 };

    // address: the notice page.
    CZENoticeUrgencyDlg(const CVXWString& address, ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    // The pane's page loaded: the pane shows.
    ui::LRESULT OnWorkState(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void Layout(int cx, int cy);
    // "UrgentTime" when the box is on.
    void StoreShownTime();

    CZEWBrowserEx m_web;
    CZEStatic m_separator;
    CZECheckRadioButton m_check;
    CZERoundButton m_btnOK;
    CVXWString m_strAddress;

protected:
    int OnCreate(ui::CREATESTRUCTW* create) override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
