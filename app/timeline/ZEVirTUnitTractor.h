// CZEVirTUnitTractor: the drag layer of the timeline's multi-selection. A
// transparent layer over the whole timeline window, opened hidden at a press
// on a selected clip while several units are selected; the rows stay as they
// are while it paints the selected clips of every row (one pack per row) at
// the places the drag gives them, across tracks of the pressed row's kind,
// pulled onto the play cursor, bookmarks and other clips' edges (the packs
// then in the highlight colour), with the insert band over the group's span
// when the paste mode inserts. It scrolls the rows when the pointer leaves
// the window. Its release asks the timeline window for the one group move
// and posts notification 23, on which the window closes it. Owned by the
// multi-selection; UI thread.
#pragma once

#include <vector>

#include "ZETrackSelUnitMouse.h"

class CZEMultiSelTrackUnit;
class CZETrackListCtrl;
class CZETrackWnd;

// The insert band's colour (filled at alpha 51, framed opaque).
inline constexpr gdi::COLORREF ZE_INSERT_BAND_COLOR = 0xFFFFFF;

class CZEVirTUnitTractor : public CZETrackPointerLayer {
public:
    // The selected clips of one row, frames [start, end) as at the press.
    struct SZE_PACK {
        CZETrackListCtrl* source = nullptr;
        int kind = 0; // 1 audio
        int track = -1;
        std::vector<std::pair<int, int>> units;
    };

    CZEVirTUnitTractor(CZETrackWnd* window, CZEMultiSelTrackUnit* selection, const ui::RECT& layer,
                       ui::POINT screenPress, CZETrackListCtrl* pressed);

    // Makes the hidden layer over the layer rectangle, takes the packs of the
    // selected rows and the group's frames; false when there is nothing to
    // drag or the window cannot be made.
    bool Open();
    // Shown: pushed to the screen and the play information of the group's
    // range started; hidden: the capture released.
    void Show(bool show) override;
    // The rows scrolled horizontally to x: the press keeps its place on the
    // timeline.
    void OnRowsScrolled(int x);

    // Frames the group moves by, tracks its pressed kind moves by.
    int GetFrameShift() const { return m_nFirst - m_nPressFirst; }
    int GetTrackShift() const { return m_nTrackShift; }
    int GetKind() const { return m_nKind; }
    int GetPasteMode() const { return m_nPasteMode; }
    bool IsSnapped() const { return m_bSnapped; }
    const std::vector<SZE_PACK>& GetPacks() const { return m_packs; }
    // A pack's clip (index in its pack) where the layer paints it now, in
    // layer client coordinates; empty when it is off every row.
    ui::RECT GetUnitRect(const SZE_PACK& pack, int unit) const;
    // The insert band in layer client coordinates; empty unless inserting.
    ui::RECT GetInsertBand() const;

    int32_t m_nXScroll = 0;
    int32_t m_nYScroll = 0;
    ui::RECT m_rcLayer;
    ui::POINT m_ptPress;

private:
    // A pointer step (layer client coordinates): the group's frames and
    // tracks, snapping, auto-scroll, drawing.
    void OnPointerMove(ui::POINT p) override;
    void OnPointerUp() override;
    // The pressed kind's track shift for the row under screen y, limited so
    // that every pack of that kind stays on a track; unchanged off the rows.
    void FollowTrack(ui::POINT screen);
    // The group's first frame for pointer x, pulled onto a snap target.
    void FollowFrames(int x);
    CZETrackListCtrl* TargetRow(const SZE_PACK& pack) const;
    void Paint();

    CZETrackWnd* m_pWnd;
    CZEMultiSelTrackUnit* m_pSelection;
    CZETrackListCtrl* m_pPressed;
    int m_nKind = 0;
    int m_nPasteMode = 1;
    int m_nPressStartX = 0; // the group's first frame in timeline pixels at the press
    int m_nPressFirst = 0, m_nPressEnd = 0;
    int m_nFirst = 0;
    int m_nTrackShift = 0;
    bool m_bSnapped = false;
    std::vector<SZE_PACK> m_packs;
};
