// CZEInfoUpdateDlg: the update dialog (template 406). A newer version
// exists: a picture, the update notes page of the language in a covered
// pane, and two buttons, update (IDOK) and close (IDCANCEL). Without a web
// engine, or offline, the pane's dark cover stands where the notes would
// be, with the question whether to update now on it; the buttons still
// work. What follows IDOK is the frame's. UI
// thread; modal on the frame's stack.
#pragma once

#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZEStatic.h"
#include "ZEWBrowser.h"

inline constexpr ui::UINT ZE_UPDATE_TEMPLATE = 406;

class CZEInfoUpdateDlg : public CZEDialog {
public:
    enum : int { ID_PICTURE = 11030, ID_UPDATE = 11033, ID_CLOSE = 2, ID_NOTE = 11034 };

    explicit CZEInfoUpdateDlg(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    // The pane first while it has a page; then the dialog's key rules.
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    // A failed page: the question stands in its place.
    ui::LRESULT OnWorkState(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void Layout(int cx, int cy);

    CZEStatic m_picture, m_note;
    CZERoundButton m_btnUpdate, m_btnClose;
    CZESTWBrowser m_web;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void InitControls();
};
