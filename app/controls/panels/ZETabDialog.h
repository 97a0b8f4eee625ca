// CZETabDialog: a dialog whose whole client area is one tab window holding
// page dialogs. It always accepts a switch the tab window asks for and keeps
// the index of the shown page. Subclasses call OnCreate from their own
// WM_CREATE handling. The dialog object belongs to its creator; the pages to
// the subclass. UI thread only.
#pragma once

#include "ZEDialog.h"
#include "ZETabWnd.h"

class CZETabDialog : public CZEDialog {
public:
    CZETabDialog(ui::UINT templateId, ui::Wnd* parent);
    ~CZETabDialog() override;

    // Switches the tab window without asking when index differs.
    void SetActiveTab(int index);
    virtual void SelectTab(int index) { SetActiveTab(index); }

    ui::BOOL OnInitDialog() override;

    int m_nActiveTab = -1;
    CZETabWnd m_wndTab;

protected:
    // The kit's creation, then the tab window (empty rectangle); -1 when
    // either fails.
    virtual int OnCreate(ui::CREATESTRUCTW* create);
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
