// CZEObjectPaneDlg: the common frame of the object property panes the main
// contents window shows (transition, trans-filter, audio): the dark face
// with its two separators under the header and over the OK row, the
// window procedure that hands creation, sizing, child notifications and
// commands to the pane, and the end request to the owner (ZE_CTRL_NOTIFY
// code 5). Owned by the contents window; UI thread only.
#pragma once

#include <string>

#include "ZEPropertyPaneBase.h"

class CZEObjectPaneDlg : public CZEPropertyPaneDlg {
public:
    static constexpr gdi::COLORREF kBack = 0x222222, kSeparator = 0x111111;
    // The header's and the footer's heights at 100 %.
    static constexpr int kHeader = 82, kFooter = 64;

    // header: the height of the header over its separator at 100 %.
    CZEObjectPaneDlg(ui::UINT templateId, int nameText, int header = kHeader)
        : CZEPropertyPaneDlg(templateId, nameText), m_nHeader(header)
    {
    }

    // The pane's controls placed in a client of cx by cy.
    virtual void Layout(int cx, int cy) = 0;

    // Text id on one line: every line end one blank.
    static std::u16string OneLine(int id);

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The client's layout; answers its height.
    int Layout() override;
    // After the dialog's creation: the pane's own children (0, or -1 to fail).
    virtual int OnCreate() { return 0; }
    // ZE_CTRL_NOTIFY from a child (answers what the message answers); the
    // dialog's handling unless the pane has its own.
    virtual ui::LRESULT OnChildNotify(ui::WPARAM code, ui::LPARAM lParam);
    // WM_COMMAND of a child id; true when handled.
    virtual bool OnCommand(ui::UINT id, ui::UINT code) { return (void)id, (void)code, false; }
    // Whether the face has the footer's separator over the OK row.
    virtual bool HasFooter() const { return true; }
    // Tells the owner the edit ends with result (0 OK, 1 Cancel).
    void NotifyParent(int result);

private:
    void Paint();

    int m_nHeader;
};
