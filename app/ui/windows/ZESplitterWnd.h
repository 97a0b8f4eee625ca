// CZESplitterWnd: the splitter of the main window's panes. It tells its
// notify target of a drag (ZE_CTRL_NOTIFY 22 at the start, 26 with a kind-15
// record {dx, dy} at every size step, 23 when a drag is accepted; a cancelled
// drag ends silently), keeps both panes next to the dragged bar at their
// minimum sizes, and draws its bars in the kit's colours. Owned by the
// window that creates it; the notify target is only referred to. UI thread.
#pragma once

#include "ZENotifyCodes.h"
#include "ui/kit/Splitter.h"
#include "ui/Wnd.h"

// The record kind of the splitter.
inline constexpr int32_t ZE_NOTIFY_KIND_SPLITTER = 15;

class CZESplitterWnd : public ui::kit::SplitterWnd {
public:
    // The window that receives the notifications (null: none are sent).
    void SetNotifyTarget(ui::Wnd* target) { m_pNotifyTarget = target; }
    ui::Wnd* GetNotifyTarget() const { return m_pNotifyTarget; }

    ui::Wnd* m_pNotifyTarget = nullptr;
    // Set only while an accepted drag repaints the bar area.
    bool m_bRepaintBackground = false;

protected:
    void StartTracking(int hit) override;
    void StopTracking(bool accept) override;
    void TrackColumnSize(int x, int column) override;
    void TrackRowSize(int y, int row) override;
    void OnTrackMouseMove(ui::UINT flags, ui::POINT point) override;
    void OnDrawSplitter(gdi::Dc* dc, ESplitType type, const ui::RECT& rect) override;
    ui::LRESULT OnEraseBackground(gdi::Dc* dc) override;

private:
    void SendSelf(ui::WPARAM code);
    void SendStep(int dx, int dy);
    // Keeps value (x or y of the pointer) where both panes next to the bar
    // after pane keep their minimum sizes.
    int ClampToPanes(int value, int pane, bool columns) const;
};
