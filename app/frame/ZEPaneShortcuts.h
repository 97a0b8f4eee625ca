// CZEPaneShortcuts: the frame's one CZEShortcutPanes, made with the frame's
// window: the shortcut operations that act on the panes, one row each, and
// the pause of a playing preview (frame command 0 with 2). Operations whose
// panes have not landed have no row and answer "not handled". Owned by the
// main frame; UI thread only.
#pragma once

#include "ZEShortcutPanes.h"
#include "ui/UiTypes.h"

class CZEPaneShortcuts final : public CZEShortcutPanes {
public:
    explicit CZEPaneShortcuts(ui::HWND frame) : m_hFrame(frame) {}

    bool IsPlaying() const override;
    void Pause() override;
    // No row has a selection condition yet.
    bool Allows(int oper) const override { return (void)oper, false; }
    bool OnPaneShortcut(int oper, int repeat) override;

private:
    ui::HWND m_hFrame;
};
