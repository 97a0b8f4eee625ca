// CZEVirTUnitTractor: the drag layer of the timeline's multi-selection. A
// transparent layer over the whole timeline window, opened hidden at a press
// on a selected clip or transition while several units are selected; the
// rows stay as they are while it paints the selected clips of every clip row
// and the selected transitions of every effect row (one pack per row) at the
// places the drag gives them, across the tracks (the other kind's packs follow by the same
// number of tracks when all of them can), pulled onto the play cursor,
// bookmarks and other units' edges (the packs then in the highlight colour),
// with the insert band over the group's span when the paste mode inserts.
// While shown it holds the frame's timeline hold and publishes the group's
// range as play information. It scrolls the rows when the pointer leaves the
// window. Its release asks the timeline window for the one group move and
// posts notification 23, on which the window closes it. Owned by the
// multi-selection; UI thread.
#pragma once

#include <vector>

#include "QFSnap.h"
#include "ZETrackSelUnitMouse.h"

class CZEMultiSelTrackUnit;
class CZETrackEffectListCtrl;
class CZETrackListCtrl;
class CZETrackWnd;

// The insert band's colour (filled at alpha 51, framed opaque).
inline constexpr gdi::COLORREF ZE_INSERT_BAND_COLOR = 0xFFFFFF;

class CZEVirTUnitTractor : public CZETrackPointerLayer {
public:
    // The selected units of one row, frames [start, end) as at the press:
    // the clips of a clip row (source) or the transitions of an effect row
    // (effects).
    struct SZE_PACK {
        CZETrackListCtrl* source = nullptr;
        CZETrackEffectListCtrl* effects = nullptr;
        int kind = 0; // 1 audio
        int track = -1;
        std::vector<std::pair<int, int>> units;
    };

    CZEVirTUnitTractor(CZETrackWnd* window, CZEMultiSelTrackUnit* selection, const ui::RECT& layer,
                       ui::POINT screenPress, CZETrackListCtrl* pressed);
    // A layer closed while shown lets the frame's hold go.
    ~CZEVirTUnitTractor() override;

    // Makes the hidden layer over the layer rectangle, takes the packs of the
    // selected rows and the group's frames; false when there is nothing to
    // drag or the window cannot be made.
    bool Open();
    // Shown: pushed to the screen, the frame's timeline hold taken and the
    // play information of the group's range started; hidden: the capture
    // released.
    void Show(bool show) override;
    // The rows scrolled horizontally to x: the press keeps its place on the
    // timeline.
    void OnRowsScrolled(int x);

    // Frames the group moves by, tracks its pressed kind (or kind) moves by.
    int GetFrameShift() const { return m_nFirst - m_nPressFirst; }
    int GetTrackShift() const { return GetTrackShift(m_nKind); }
    int GetTrackShift(int kind) const { return m_nTrackShift[kind == 1 ? 1 : 0]; }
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
    // that every pack of that kind stays on a track (transitions off the
    // bottom video track's hidden row); the other kind follows by as many
    // tracks when every pack of it can, else stays. Unchanged off the rows.
    void FollowTrack(ui::POINT screen);
    // The shifts [low, high] every pack of kind can take.
    std::pair<int, int> TrackShiftLimits(int kind) const;
    // The group's first frame for pointer x, pulled onto a snap target.
    void FollowFrames(int x);
    // The frames the group at first moves by to put the nearest edge of any
    // of its units onto a snap target: the play cursor, a bookmark or an
    // edge of a unit outside the group within the catch width ahead (0
    // without one, when only exact coincidences count).
    int SnapChange(int first);
    ui::Wnd* TargetRow(const SZE_PACK& pack) const;
    void Paint();
    // The frame's timeline hold (taken while shown) let go.
    void Thaw();

    CZETrackWnd* m_pWnd;
    CZEMultiSelTrackUnit* m_pSelection;
    CZETrackListCtrl* m_pPressed;
    int m_nKind = 0;
    int m_nPasteMode = 1;
    int m_nPressStartX = 0; // the group's first frame in timeline pixels at the press
    int m_nPressFirst = 0, m_nPressEnd = 0;
    int m_nFirst = 0;
    int m_nTrackShift[2] = {0, 0}; // video, audio
    bool m_bSnapped = false;
    bool m_bFrozen = false;
    std::vector<SZE_PACK> m_packs;
    // The snap finder's references: both edges of every unit at the press
    // (frames) and where the drag puts them (content pixels, frames); sized
    // once, as the finder keeps pointers into them.
    CQFSnapFinder m_finder;
    std::vector<int> m_edgeFrames, m_refXs, m_refFrames;
};
