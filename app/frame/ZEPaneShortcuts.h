// CZEPaneShortcuts: the frame's one CZEShortcutPanes, made with the frame's
// window: the shortcut operations that act on the panes, one row each, and
// the pause of a playing preview (frame command 0 with 2). The player's rows
// (Space, the transport keys) act through the control panel's buttons, only
// while those are enabled. Operations whose panes have not landed have no
// row and answer "not handled". Owned by the main frame; UI thread only.
#pragma once

#include "ZEShortcutPanes.h"
#include "ui/UiTypes.h"

class CZEPlayerCtrlPanel;
class CZETrackDockWnd;

class CZEPaneShortcuts final : public CZEShortcutPanes {
public:
    explicit CZEPaneShortcuts(ui::HWND frame) : m_hFrame(frame) {}

    bool IsPlaying() const override;
    void Pause() override;
    // No row has a selection condition yet.
    bool Allows(int oper) const override { return (void)oper, false; }
    bool OnPaneShortcut(int oper, int repeat) override;

    // The player's control panel (null: none); the frame sets it while the
    // panel lives.
    void SetPlayer(CZEPlayerCtrlPanel* panel) { m_pPlayer = panel; }
    CZEPlayerCtrlPanel* GetPlayer() const { return m_pPlayer; }
    // The timeline dock (null: none), set while it lives.
    void SetDock(CZETrackDockWnd* dock) { m_pDock = dock; }
    CZETrackDockWnd* GetDock() const { return m_pDock; }
    ui::HWND GetFrame() const { return m_hFrame; }

private:
    ui::HWND m_hFrame;
    CZEPlayerCtrlPanel* m_pPlayer = nullptr;
    CZETrackDockWnd* m_pDock = nullptr;
};
