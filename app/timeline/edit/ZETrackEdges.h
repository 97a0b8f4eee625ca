// The rules that keep a clip's edges valid after its length changed: how the
// trans-filters at its start and end fit it again, how a cut trans-filter is
// centred on its cut after a split, and the joining of neighbouring blanks
// around one unit. Ranges are [start, end) in timeline frames. UI thread.
#pragma once

#include <memory>
#include <vector>

class CZEClipMgr;
class CZEClipTrack;
class CZEEIFFeatureUnit;
class CZEEIFTransFilter;
class CZETrackListCtrl;
class CZETrackWnd;
class CZEUndoTClipMakeAdt;
struct SZE_TCLIP_TF;

// One trans-filter at a clip's edge: present, its range [lo, hi) and its
// engine length.
struct SZE_TF_SPAN {
    bool present = false;
    int lo = 0;
    int hi = 0;
    int len = 0;
};

// What becomes of the clip's trans-filters: which one gets [a, b) (0 none,
// 1 the in trans-filter, 2 the out one) and which one goes (0 none, 1, 2).
struct SZE_TF_REFIT {
    int which = 0;
    int a = 0;
    int b = 0;
    int removed = 0;
    bool operator==(const SZE_TF_REFIT&) const = default;
};

// The refit of a clip [S, E) whose start (startMoved) or end moved, with its
// in and out trans-filters after the cut one at the moved edge went.
SZE_TF_REFIT ZE_RefitTransFilters(int S, int E, bool startMoved, const SZE_TF_SPAN& in, const SZE_TF_SPAN& out);

// A trans-filter from near to far over the cut: centred on the cut with the
// shorter side's width (one frame less before the cut for an odd sum);
// equal sides keep [near, far).
void ZE_CentreOnCut(int near, int cut, int far, int& a, int& b);

// The range [a, z) of an n-frame trans-filter across the cut at cut, its
// room [lo, hi) (the clips' far ends, or their other trans-filters):
// centred with the odd frame before the cut; when the shorter side has m
// frames and 2m < n, twice m (plus one frame before the cut when the side
// before is the longer one).
void ZE_CutTransFilterRange(int cut, int n, int lo, int hi, int& a, int& z);

// Joins the blanks among the units i - 1 to i + 1 of row (and drops a
// trailing blank when asked), unrecorded; nothing for an invalid index.
void ZE_MergeBlanksAround(CZETrackWnd* window, CZETrackListCtrl* row, int trackIndex, int index, bool removeTrailing);

// Trans-filter row
// A trans-filter's place on row: its index in the track, range and the
// clips it is linked to.
SZE_TCLIP_TF ZE_DescribeTransFilter(CZETrackListCtrl* row, CZEClipTrack* track, CZEEIFTransFilter* filter);
// Links the trans-filter to the start of startClip and the end of endClip
// only (-1: none; lying over both it is shared) and tells it that side.
void ZE_LinkTransFilter(CZETrackListCtrl* row, CZEEIFTransFilter* filter, int startClip, int endClip);
// The trans-filter at the place's index gets the place's range and links;
// false when the engine refused.
bool ZE_PlaceTransFilter(CZEClipMgr* manager, CZETrackListCtrl* row, int trackIndex, const SZE_TCLIP_TF& place);
// Takes the trans-filter off its clips and its track, recording its place
// and a copy of it in adapter (when given).
void ZE_TakeTransFilterOff(CZEClipMgr* manager, CZETrackListCtrl* row, int trackIndex, CZEClipTrack* track,
                           CZEEIFTransFilter* filter, CZEUndoTClipMakeAdt* adapter);
// A new trans-filter made from copy on the place's range, linked to the
// place's clips, recorded with copy in adapter (when given); its index in
// the track, or -1 when it could not be made or placed.
int ZE_PutTransFilterCopy(CZEClipMgr* manager, CZETrackListCtrl* row, int trackIndex, SZE_TCLIP_TF place,
                          std::unique_ptr<CZEEIFFeatureUnit> copy, CZEUndoTClipMakeAdt* adapter);

// The trans-filters of a row held to the clip edges they lie at (the start
// of the clip a trans-filter begins or lies across the cut before, else
// the end of the clip it closes), taken before an edit that pushes clips
// along the row; Follow moves each one by as much as its edge moved since,
// recording each move in adapter (when given), and answers how many moved.
// One the edit took off the track is passed over. An edit that fits the
// trans-filters at the clip edges it moved itself (a trim, a speed or length
// change: refitPlaced) leaves one whose range it changed where it put it.
class CZETransFilterAnchors {
public:
    CZETransFilterAnchors(CZEClipMgr* manager, CZETrackListCtrl* row, int trackIndex, bool refitPlaced = false);
    int Follow(CZEUndoTClipMakeAdt* adapter);

private:
    struct SZE_ANCHOR {
        const CZEEIFTransFilter* filter;
        bool atStart;
        int edge;
        int lo, hi; // its range when taken
    };
    // The frame of the edge filter keeps to on the row now; false when it
    // is linked to no clip.
    bool EdgeOf(const CZEEIFTransFilter* filter, bool& atStart, int& edge) const;

    CZEClipMgr* m_pManager;
    CZETrackListCtrl* m_pRow;
    int m_nTrack;
    bool m_bRefitPlaced;
    std::vector<SZE_ANCHOR> m_anchors;
};
