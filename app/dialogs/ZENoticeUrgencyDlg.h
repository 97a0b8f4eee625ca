// CZENoticeUrgencyDlg: the urgent notice (template 509), a web page the
// maker publishes, shown in a pane over a check box "do not show again
// today" and OK. The pane stays hidden until its page has loaded; without a
// web engine (or offline) only the check box and OK show on the dark face.
// Without a page (no web engine, or the page failed) a line says that a
// notice is published and a button opens it in the user's browser instead.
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
    enum : int { ID_SEPARATOR = 11158, ID_CHECK = 11277, ID_OK = 11278, ID_NOTE = 11279, ID_OPEN = 11280 };

    // address: the notice page.
    CZENoticeUrgencyDlg(const CVXWString& address, ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    // The pane's page loaded: the pane shows; failed: the fallback shows.
    ui::LRESULT OnWorkState(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void Layout(int cx, int cy);
    // "UrgentTime" when the box is on.
    void StoreShownTime();
    // The line and the open button in the page's place, or neither.
    void ShowFallback(bool show);

    CZEWBrowserEx m_web;
    CZEStatic m_separator;
    CZECheckRadioButton m_check;
    CZERoundButton m_btnOK;
    CZEStatic m_note;
    CZERoundButton m_btnOpen;
    CVXWString m_strAddress;

protected:
    int OnCreate(ui::CREATESTRUCTW* create) override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
