// What the clip manager moves in the windows around the preview when it
// switches, seeks and sets play ranges: small interfaces the player pane, the
// timeline dock and the main contents window implement when they land (the
// main frame hands them to the manager with SetWindows). Not owned; UI
// thread.
#pragma once

#include <vector>

#include "VXArray.h"

class CZEMediaData;
class CZEUndoCmd;
class CZEUnodClipMakeAdt;

// The player pane: its position control (value range; handles 1, 2 the play
// section's in and out marks, 5, 6 the part range's start and end) and the
// object-frame layer over the preview.
class CZEPlayerSeam {
public:
    virtual ~CZEPlayerSeam() = default;
    virtual int GetMinimum() const = 0;
    virtual int GetMaximum() const = 0;
    virtual int GetMark(int handle) const = 0;
    virtual void SetMark(int handle, int value) = 0;
    virtual void SetPos(int position) = 0;
    virtual void ShowPlayTimeAt(int position) = 0;
    virtual void Redraw() = 0;
    // Sets or clears a hide reason of the preview's object frame: 4 outside
    // the object's range (set only when position is outside it), 16 scrub.
    virtual void SetFrameHideReason(int reason, bool on, int position) = 0;
};

// The timeline dock with its ruler and its active row.
class CZETimelineSeam {
public:
    virtual ~CZETimelineSeam() = default;
    virtual int GetCursor() const = 0;
    virtual void SetPlayCursorPos(int position) = 0;
    // The dock's own quiet seek (moves the ruler, then the plant).
    virtual void SeekTo(int position, bool quiet) = 0;
    // The length in frames the ruler's scale was last computed for.
    virtual int GetTimelineLength() const = 0;
    // The lengths of the active row's clips in order (blanks included);
    // false without an active row.
    virtual bool GetActiveRowClipLengths(std::vector<int>& lengths) const = 0;
    virtual void SetPartRange(int start, int end) = 0;
    virtual void UpdateSelectionState() = 0;
    // The row operation of a media removal: removes every clip of the row
    // (kind 0 video, 1 audio) whose media, or whose copy's source, is in
    // media, taking a media out of the list once the row no longer uses it.
    // The list borrows its media.
    virtual void RemoveMediaClipsFromRow(int kind, int index, CVXPTRArray<CZEMediaData>& media)
    {
        (void)kind, (void)index, (void)media;
    }
    // Recomputes the rows after a removal (audio, then video, as changed).
    virtual void RefreshRows(bool audio, bool video) { (void)audio, (void)video; }
    // The undoable row operation of a media removal: as
    // RemoveMediaClipsFromRow, recording the removed clips into tracksCmd
    // (null without an undo history) under the deletion's adapter.
    virtual void ApplyToTrackClips(int kind, int index, CVXPTRArray<CZEMediaData>& media,
                                   CZEUnodClipMakeAdt* adapter, CZEUndoCmd* tracksCmd)
    {
        (void)kind, (void)index, (void)media, (void)adapter, (void)tracksCmd;
    }
    // Recomputes which edit commands are enabled.
    virtual void UpdateEditCommandState() {}
};

// The main contents window: hands a play position to its visible panes.
class CZEContentsSeam {
public:
    virtual ~CZEContentsSeam() = default;
    virtual void SetPlayPosition(int position) = 0;
};
