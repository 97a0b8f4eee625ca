// CZEHomeCtrlBar: the home screen's left column (template 428): the
// new-project tile, the open button and, at the bottom, the notices entry
// and four web pages. Each button posts a frame command or opens a page
// (offline: message 6897 and nothing opened). UI thread only.
#pragma once

#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZEDialog.h"

class CZEHomeCtrlBar : public CZEDialog {
public:
    enum : int {
        ID_NEW = 11179,
        ID_OPEN = 11180,
        ID_TUTORIAL = 11182,
        ID_GUIDE = 11183,
        ID_CENTRE = 11184,
        ID_SUPPORT = 11185,
        ID_NOTICE = 11346,
    };

    explicit CZEHomeCtrlBar(ui::Wnd* parent = nullptr);

    ui::BOOL Create(ui::Wnd* parent);
    // What a button does (the command handler; tests call it too).
    void RunButton(int id);

    ui::BOOL OnInitDialog() override;

    // The home frame's mode, handed on with the new-project command.
    int m_nHomeMode = 1;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int width, int height);
    void Paint();

    CZERoundIconTextButton m_btnNew;
    CZERoundButton m_btnOpen;
    CZERoundIconTextButton m_help[5]; // notice, tutorial, guide, centre, support
};
