// CZEShortcutPanes: what the main frame's shortcut dispatch asks of the panes
// (the preview's player, the contents window, the timeline dock and its track
// header bar). Until those panes land the frame has none, and the rows that
// act on them do nothing and answer "not handled". The panes' owner sets it
// on the frame and keeps it alive while set. UI thread only.
#pragma once

class CZEShortcutPanes {
public:
    virtual ~CZEShortcutPanes() = default;
    // The preview plays; Pause stops it (every shortcut but Space pauses
    // first).
    virtual bool IsPlaying() const = 0;
    virtual void Pause() = 0;
    // A pane condition of a row that depends on the selection (46: effect
    // items selected and no clips; 47: transition filters selected and
    // neither clips nor effect items).
    virtual bool Allows(int oper) const = 0;
    // Acts on operation oper (the frame has checked its common conditions);
    // answers whether it was handled.
    virtual bool OnPaneShortcut(int oper, int repeat) = 0;
};
