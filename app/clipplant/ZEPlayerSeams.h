// What the clip manager moves in the windows around the preview when it
// switches, seeks and sets play ranges: small interfaces the player pane, the
// timeline dock and the main contents window implement when they land (the
// main frame hands them to the manager with SetWindows). Not owned; UI
// thread.
#pragma once

#include <vector>

#include "VXArray.h"

class CVXIFObject;
class CZEClipEditParter;
class CZEEIFClipUnit;
class CZEEIFFeatureUnit;
class CZEEIFFilter;
class CZEEIFTransition;
class CZEMediaData;
class CZEPreSetAnchor;
class CZEPreSetEditParter;
class CZETrackData;
class CZEUndoCmd;
class CZEUnodClipMakeAdt;
struct CZEUndoTBKClipInfo;
struct SZE_PLAY_TIME;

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
    // The engine's shown frame: the play time of the position; without a
    // time (null) the current-time display is reset.
    virtual void ShowPlayTime(const SZE_PLAY_TIME* time) { (void)time; }
    // The control panel's play-state change (1 play, 2 stopped or paused),
    // with the repeat rule or without it.
    virtual void ChangePlayState(int state, bool repeatRule) { (void)state, (void)repeatRule; }
    // Its parts in edits and presets (null until it takes part).
    virtual CZEClipEditParter* GetEditParter() { return nullptr; }
    virtual CZEPreSetEditParter* GetPresetParter() { return nullptr; }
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

    // --- The active row's selected clip and its effects, as the effect
    // panels reach them ---
    // The selected clip of the active row; null without one (or a blank).
    virtual CZETrackData* GetSelectedClip() const { return nullptr; }
    // Its first frame on the timeline, -1 without one.
    virtual int GetSelectedClipStart() const { return -1; }
    // Its length in frames, 0 without one.
    virtual int GetSelectedClipLength() const { return 0; }
    // Adds effect (kind, index) to the selected clip, recorded as its own
    // step unless a preset or an edit takes the addition over; null when none was added.
    virtual CZEEIFFilter* AddEffectToSelectedClip(int kind, int index) { return (void)kind, (void)index, nullptr; }
    // Moves the selected clip's effect from one place to another (to -1:
    // last) and removes one, on the engine and in the clip's list, without
    // an undo step of their own (the open clip edit records them); 1 done.
    virtual int MoveClipFilter(int from, int to) { return (void)from, (void)to, 0; }
    virtual int RemoveClipFilterAt(int index) { return (void)index, 0; }

    // --- Transitions on the active track's effect row ---
    // Adds transition (kind, index) at the cursor inside an edit batch; null
    // when it cannot be placed there.
    virtual CZEEIFTransition* AddEffectUnitAtCursor(int kind, int index) { return (void)kind, (void)index, nullptr; }
    // The longest transition the ruler offers, in frames (0: no ruler).
    virtual int GetFrameLimit() const { return 0; }
    // Resizes the active row's transition that begins at start (the selected
    // one, or the one just added at the cursor) to (start, last): refused (false) below
    // 2 frames, into the next transition or to the timeline's end.
    virtual bool ResizeSelectedTransition(int start, int last) { return (void)start, (void)last, false; }
    // The same for the transition at index of a row, keeping its start.
    virtual bool ResizeTransition(int trackKind, int row, int index, int lastOffset)
    {
        return (void)trackKind, (void)row, (void)index, (void)lastOffset, false;
    }

    // --- The player's play marks and the part range (end exclusive) ---
    // The active part range; false when there is none.
    virtual bool GetPartRange(int& start, int& end) const { return (void)start, (void)end, false; }
    // Moves the part range's start (start true) or end to frame.
    virtual void SetPartRangeEdge(bool start, int frame) { (void)start, (void)frame; }
    // Puts the timeline window's overlays back on top.
    virtual void RaiseOverlays() {}
    // The part-range guide's drag from the player's marks: begin with the
    // range (false without a guide), move an edge (4 start, 5 end), and end,
    // pushing one undo step of the change when asked.
    virtual bool BeginPartRangeDrag(int start, int end) { return (void)start, (void)end, false; }
    virtual void MovePartRangeDrag(int edge, int start, int end) { (void)edge, (void)start, (void)end; }
    virtual void EndPartRangeDrag(bool pushUndo) { (void)pushUndo; }

    // --- Edits of row items (trackKind 0 video, 1 audio; row the row's
    // index; index the item's index on the row or its effect row) ---
    virtual CZEClipEditParter* GetEditParter() { return nullptr; }
    virtual CZEPreSetEditParter* GetPresetParter() { return nullptr; }
    // The window's current preset anchor (null when none).
    virtual CZEPreSetAnchor* GetPresetAnchor() { return nullptr; }
    // The active row and its index; null when no row is active.
    virtual void* GetActiveRow(int& index) { return index = -1, nullptr; }
    // Where the effect row has room for (start, end exclusive), ignoring
    // unit; -1 when nowhere.
    virtual int FindFreeSlot(int trackKind, int row, int start, int end, const CZEEIFFeatureUnit* unit)
    {
        return (void)trackKind, (void)row, (void)start, (void)end, (void)unit, -1;
    }
    // Moves unit to index on its effect row with the range; its new index,
    // or -1.
    virtual int MoveEffectUnit(int trackKind, int row, CZEEIFFeatureUnit* unit, int index, int start, int end)
    {
        return (void)trackKind, (void)row, (void)unit, (void)index, (void)start, (void)end, -1;
    }
    // Moves a transition's start (which 0) or end edge to frame.
    virtual bool SetTransitionEdge(int trackKind, int row, int index, int frame, int which)
    {
        return (void)trackKind, (void)row, (void)index, (void)frame, (void)which, false;
    }
    // Gives a row's clip a new section.
    virtual bool SetClipSection(int trackKind, int row, int index, int in, int out)
    {
        return (void)trackKind, (void)row, (void)index, (void)in, (void)out, false;
    }
    // After an edit moved an item on a row: the timeline length, the rows
    // (the item's own, and the row before it when rowBefore), the player's
    // time display, the part range and the selection state.
    virtual void RefreshAfterEdit(int trackKind, int row, bool rowBefore)
    {
        (void)trackKind, (void)row, (void)rowBefore;
    }
    // Resizes a row's clip to length, pushing the clips after it along when
    // pushNext, else keeping them in place.
    virtual bool ResizeClip(int trackKind, int row, int index, CZETrackData* clip, CZEEIFClipUnit* unit, int length,
                            bool pushNext)
    {
        return (void)trackKind, (void)row, (void)index, (void)clip, (void)unit, (void)length, (void)pushNext, false;
    }
    // Places the edited transition again from its row item.
    virtual bool ApplyTransitionEdit(int trackKind, int row, int index)
    {
        return (void)trackKind, (void)row, (void)index, false;
    }
    // Applies a parameter to a trans-filter; code gets what to tell the
    // parters (0 nothing).
    virtual bool ApplyTransFilterParam(int trackKind, int row, int index, void* parameter, int& code)
    {
        return (void)trackKind, (void)row, (void)index, (void)parameter, code = 0, false;
    }
    // The row's state: whether it exists, its lock flag and its busy flag.
    virtual bool HasRow(int trackKind, int row) const { return (void)trackKind, (void)row, false; }
    virtual bool IsRowLocked(int trackKind, int row) const { return (void)trackKind, (void)row, false; }
    virtual void SetRowBusy(int trackKind, int row, bool busy) { (void)trackKind, (void)row, (void)busy; }
    // Deletes the window's previous clip-info record and makes a new one its
    // current one (null without an undo history).
    virtual CZEUndoTBKClipInfo* RenewClipInfo() { return nullptr; }
    // Undo and redo of the timeline's commands (0: not replayed): the
    // dock's track commands (kind 4) and track-document commands (kind 11),
    // the timeline window's unit commands (kinds 5-10, given the kind), and
    // the header column's layout with the scroll range after a tracks
    // command that added or removed tracks.
    virtual int UndoTrackCmd(CZEUndoCmd* command) { return (void)command, 0; }
    virtual int RedoTrackCmd(CZEUndoCmd* command) { return (void)command, 0; }
    virtual int UndoTrackDocCmd(CZEUndoCmd* command) { return (void)command, 0; }
    virtual int RedoTrackDocCmd(CZEUndoCmd* command) { return (void)command, 0; }
    virtual int UndoUnitCmd(int kind, CZEUndoCmd* command) { return (void)kind, (void)command, 0; }
    virtual int RedoUnitCmd(int kind, CZEUndoCmd* command) { return (void)kind, (void)command, 0; }
    virtual void RecalcHeaderLayout() {}
    // Sets a row clip's length; the result (0 failed).
    virtual int SetUnitLength(int trackKind, int row, int index, int length, int extra, CZEUndoTBKClipInfo* info)
    {
        return (void)trackKind, (void)row, (void)index, (void)length, (void)extra, (void)info, 0;
    }
};

// The main contents window: hands a play position to its visible panes.
class CZEContentsSeam {
public:
    virtual ~CZEContentsSeam() = default;
    virtual void SetPlayPosition(int position) = 0;
    // The engine's play state as the player takes it (a shown pane follows).
    virtual void SetPlayState(int state) { (void)state; }
    virtual CZEClipEditParter* GetEditParter() { return nullptr; }
    virtual CZEPreSetEditParter* GetPresetParter() { return nullptr; }
    // The result code of the window's current edit (0 none).
    virtual int GetEditResult() { return 0; }
    // Undo and redo of the media-bin and object-clip commands (kinds 1-3);
    // 0 when not replayed.
    virtual int UndoCmd(int kind, CZEUndoCmd* command) { return (void)kind, (void)command, 0; }
    virtual int RedoCmd(int kind, CZEUndoCmd* command) { return (void)kind, (void)command, 0; }
};
