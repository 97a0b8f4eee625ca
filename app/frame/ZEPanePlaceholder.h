// CZEPanePlaceholder: a pane of the main frame whose real window has not
// landed yet (preview, contents, timeline dock, home screen). It paints the
// frame's dark pane colour with its name in the middle (and, for the panes
// that follow playback, what they follow under it), answers every program
// message neutrally (1) and reports a minimum size of its own. Owned by the
// main frame; UI thread only.
#pragma once

#include <string>

#include "ZEWnd.h"

class CZEPanePlaceholder : public CZEWnd {
public:
    CZEPanePlaceholder(std::u16string name, gdi::COLORREF face, int minCx = 0, int minCy = 0);

    const std::u16string& GetName() const { return m_name; }
    // The minimum size the layout keeps (scaled).
    void GetMinimumSize(int& cx, int& cy) const;
    // Whether dropped media files are taken here; no stand-in takes them
    // (the media bin takes them once it lands).
    virtual bool TakesMediaFiles() const { return false; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // A second line under the name (empty: none).
    virtual std::u16string StateText() const { return {}; }
    // Drawn over the face before the texts.
    virtual void PaintMarks(gdi::Dc& dc, const ui::RECT& client) { (void)dc, (void)client; }

private:
    void Paint();

    std::u16string m_name;
    gdi::COLORREF m_face;
    int m_minCx;
    int m_minCy;
};
