// The undo of edits of the clips of track rows: each edit records its row
// steps in order (a clip inserted, a clip removed, a clip split, a section
// changed) as they are made; undo takes them back from the last to the first
// and redo makes them again from the first to the last, through the timeline
// window. Records name rows and items by numbers and clips by placement
// (CZEClipIndex), never by pointer. UI thread.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ZEClipMgr.h"
#include "ZEUndoSeams.h"

class CZEEIFFeatureUnit;
class CZEFilterData;
class CZEMediaDataArray;
class CZETrackListCtrl;
class CZETrackWnd;

// The kinds of a row step.
enum EZE_TCLIP_RECORD : int {
    ZE_TCLIP_REC_INSERTED = 1, // a clip was inserted at the index
    ZE_TCLIP_REC_REMOVED = 2,  // the clip at the index was removed
    ZE_TCLIP_REC_SPLIT = 7,    // the clip at the index was split at the position
    ZE_TCLIP_REC_SECTION = 11, // the clip at the index got a new section
    ZE_TCLIP_REC_MUTE = 12,    // the clip's mute flag: m_clip's before, m_nNewIn after
    ZE_TCLIP_REC_FORM = 13,    // the clip's speed or own length: m_forms before and after
    ZE_TCLIP_REC_TF_RANGE = 14,   // a trans-filter's range and links: m_tf before and after
    ZE_TCLIP_REC_TF_REMOVED = 15, // a trans-filter left the track: m_tf[0] and its copy
    ZE_TCLIP_REC_TF_ADDED = 17,   // a trans-filter came onto the track: m_tf[0] and its copy
    ZE_TCLIP_REC_FILTERS = 16, // the clip's filters: m_pFilters before, m_pNewFilters after
    ZE_TCLIP_REC_RUN = 18,     // a run of media clips from the index on: m_poolIndexes, in order
    ZE_TCLIP_REC_VALUES = 19,  // the values of the clip's filter at m_nPosition: m_pValues (both sides)
    ZE_TCLIP_REC_LEVEL = 24,   // the clip's level and mute: m_clip's before, m_nNewOut and m_nNewIn after
    // Effect rows: transitions of the effect row of the record's track, each
    // found by its index and range; m_pTransFilter then holds a copy of the
    // transition (its values), m_tf[0] its place before and m_tf[1] after.
    ZE_TCLIP_REC_TE_INSERTED = 20, // a transition came at m_tf[0]
    ZE_TCLIP_REC_TE_REMOVED = 21,  // the transition at m_tf[0] left
    ZE_TCLIP_REC_TE_RANGE = 22,    // the transition at m_tf[0] moved to m_tf[1] (index and range)
    ZE_TCLIP_REC_TE_SHIFT = 23,    // the transitions from m_nIndex on moved by m_nPosition frames
};

// A trans-filter on a track: its index in the track's list, its range
// [start, end) and the clips it lies over (start of startClip, end of
// endClip; -1 none).
struct SZE_TCLIP_TF {
    int index = -1;
    int start = -1;
    int end = -1;
    int startClip = -1;
    int endClip = -1;
};

// One row step: its row (kind 0 video, 1 audio, and index), the item index,
// the clip's placement (inserted or removed clips: the clip; a split or a
// section change: the section before in m_nIn, m_nOut and after in
// m_nNewIn, m_nNewOut), the split position, and copies of a removed or
// inserted clip's filters.
class CUndoValueData;

class CZEUndoTClipRecord {
public:
    CZEUndoTClipRecord() = default;
    CZEUndoTClipRecord(CZEUndoTClipRecord&&) noexcept;
    CZEUndoTClipRecord& operator=(CZEUndoTClipRecord&&) noexcept;
    ~CZEUndoTClipRecord();

    int m_nKind = 0;
    int m_nTrackKind = 0;
    int m_nTrackIndex = -1;
    int m_nIndex = -1;
    int m_nPosition = -1;
    int m_nNewIn = -1;
    int m_nNewOut = -1;
    CZEClipIndex m_clip;
    std::unique_ptr<CZEFilterData> m_pFilters;
    SZE_TCLIP_FORM m_forms[2];
    SZE_TCLIP_TF m_tf[2];
    std::unique_ptr<CZEEIFFeatureUnit> m_pTransFilter; // a removed trans-filter's copy
    std::unique_ptr<CZEFilterData> m_pNewFilters;
    // A run's media, each by its number in the media pool.
    std::vector<int> m_poolIndexes;
    // A filter's values before and after (its own undo record).
    std::unique_ptr<CUndoValueData> m_pValues;
};

using CZEUndoTClipRecords = std::vector<CZEUndoTClipRecord>;

// The kinds of a clip edit (the undo object's kind).
enum EZE_TCLIP_EDIT : int {
    ZE_TCLIP_EDIT_ADD = 1,
    ZE_TCLIP_EDIT_INSERT = 2,
    ZE_TCLIP_EDIT_OVERWRITE = 3,
    ZE_TCLIP_EDIT_INSERT_AFTER = 4,
    ZE_TCLIP_EDIT_INSERT_AT_BLANK = 5,
    ZE_TCLIP_EDIT_PASTE = 6,
    ZE_TCLIP_EDIT_MOVE = 7,
    ZE_TCLIP_EDIT_TRIM = 8,
    ZE_TCLIP_EDIT_SPLIT = 9,
    ZE_TCLIP_EDIT_LIFT = 10,
    ZE_TCLIP_EDIT_DELETE = 11,
    ZE_TCLIP_EDIT_DELETE_BLANK = 12,
    ZE_TCLIP_EDIT_MUTE = 13,
    ZE_TCLIP_EDIT_SPEED = 14,
    ZE_TCLIP_EDIT_LENGTH = 15,
    ZE_TCLIP_EDIT_FILTERS = 16,
    ZE_TCLIP_EDIT_TF_TRIM = 25, // a trans-filter's edge dragged
    ZE_TCLIP_EDIT_TF_MOVE = 26, // a trans-filter's body dragged to another place of its clips
};

// One edit: its kind, its steps, and the item each side selects afterwards
// (row kind, row index, item index; -1 none).
class CZEUndoTClipEdit : public CZEUndoObject {
public:
    CZEUndoTClipEdit(int kind, CZEUndoTClipRecords records) : m_nKind(kind), m_records(std::move(records)) {}
    int GetKind() const override { return m_nKind; }
    int GetIndex() const override { return m_nSelect[2]; }

    int m_nKind;
    CZEUndoTClipRecords m_records;
    int m_nSelect[3] = {0, -1, -1};
    // A paste that added tracks at the end: the video and audio track counts
    // before and after it (-1: none added). Undo removes the added tracks
    // after its steps, redo adds them before.
    int m_nTracksBefore[2] = {-1, -1};
    int m_nTracksAfter[2] = {-1, -1};
    // The part range (start, end exclusive) the edit closed or cut short by
    // moving the end of the content to or into it; undo shows it again.
    // -1, -1 when the edit left the range alone.
    int m_nPartRange[2] = {-1, -1};
    // The active track (kind, index) before and after an edit that made
    // another track active (a clip moved onto another row): undo makes the
    // one before active again, redo the one after. -1: the edit left it.
    int m_nActiveBefore[2] = {-1, -1};
    int m_nActiveAfter[2] = {-1, -1};
};

// The command of one clip edit (kind 6: the timeline window replays it).
class CZEUndoTClipCmd : public CZEUndoCmd {
public:
    using CZEUndoCmd::CZEUndoCmd;
    int GetKind() const override { return ZE_UNDO_CMD_TCLIP; }
};

// What an edit operation holds on its stack: it snapshots each row step
// before (removal, split, section) or after (insertion) it is made. Push
// hands the steps to the history as one command; Rollback takes back what
// was made when the edit fails halfway. Without records both do nothing.
class CZEUndoTClipMakeAdt {
public:
    // Takes the window's part range and active track as they are before
    // the edit.
    explicit CZEUndoTClipMakeAdt(CZETrackWnd* window);
    CZEUndoTClipMakeAdt(const CZEUndoTClipMakeAdt&) = delete;
    CZEUndoTClipMakeAdt& operator=(const CZEUndoTClipMakeAdt&) = delete;

    // Each answers whether the step was recorded (false: the clip cannot be
    // described; the edit then goes on unrecorded).
    bool RecordInserted(CZETrackListCtrl* row, int trackIndex, int index);
    bool RecordRemoved(CZETrackListCtrl* row, int trackIndex, int index);
    bool RecordSplit(CZETrackListCtrl* row, int trackIndex, int index, int position);
    bool RecordSection(CZETrackListCtrl* row, int trackIndex, int index, int newIn, int newOut);
    bool RecordMute(CZETrackListCtrl* row, int trackIndex, int index, int newMute);
    // The clip's level and mute (in that order) before and after an edit.
    bool RecordLevel(CZETrackListCtrl* row, int trackIndex, int index, const int before[2], const int after[2]);
    // A run of media added as whole clips from index on, kept by their pool
    // numbers; false (nothing recorded) when one is in no media pool.
    bool RecordRun(CZETrackListCtrl* row, int trackIndex, int index, const CZEMediaDataArray& media);
    // A clip's form, a trans-filter's range and links, and a trans-filter
    // leaving its track (copy: a copy of it, taken over).
    void RecordForm(int trackKind, int trackIndex, int index, const SZE_TCLIP_FORM& before,
                    const SZE_TCLIP_FORM& after);
    void RecordTransFilterRange(int trackKind, int trackIndex, const SZE_TCLIP_TF& before, const SZE_TCLIP_TF& after);
    void RecordTransFilterRemoved(int trackKind, int trackIndex, const SZE_TCLIP_TF& place, CZEEIFFeatureUnit* copy);
    void RecordTransFilterAdded(int trackKind, int trackIndex, const SZE_TCLIP_TF& place, CZEEIFFeatureUnit* copy);
    // The clip's filters changed: before is the list they had (null: none),
    // the clip's present list is copied as the one after.
    bool RecordFilters(CZETrackListCtrl* row, int trackIndex, int index, std::unique_ptr<CZEFilterData> before);
    // The values of the clip's filter at filter changed: values holds both
    // sides (taken over).
    bool RecordValues(CZETrackListCtrl* row, int trackIndex, int index, int filter,
                      std::unique_ptr<CUndoValueData> values);

    // Forgets the last step (its change was refused after all).
    void DropLast()
    {
        if (!m_records.empty())
            m_records.pop_back();
    }
    bool IsEmpty() const { return m_records.empty(); }
    // Hands the recorded steps over (a track's undo keeps them) and forgets them.
    CZEUndoTClipRecords TakeRecords() { return std::exchange(m_records, {}); }
    int GetCount() const { return int(m_records.size()); }
    // The video and audio track counts before and after an edit that added
    // tracks at the end; Push hands them to the command.
    void NoteTrackCounts(const int before[2], const int after[2])
    {
        for (int kind = 0; kind < 2; ++kind) {
            m_nTracksBefore[kind] = before[kind];
            m_nTracksAfter[kind] = after[kind];
        }
    }
    // Pushes the steps as one command of the kind, selecting the given item
    // on redo; 1 when pushed.
    int Push(int kind, int selectKind, int selectRow, int selectIndex);

    // Effect rows: the steps of transition edits (unit: the transition,
    // copied), pushed as one transition command of the kind (CZEUndoTEffect
    // kinds) selecting transition select of the row on redo.
    void RecordTEffectInserted(int trackKind, int trackIndex, int index, const CZEEIFFeatureUnit* unit);
    void RecordTEffectRemoved(int trackKind, int trackIndex, int index, const CZEEIFFeatureUnit* unit);
    void RecordTEffectRange(int trackKind, int trackIndex, const SZE_TCLIP_TF& before, const SZE_TCLIP_TF& after);
    void RecordTEffectShift(int trackKind, int trackIndex, int index, int amount);
    int PushTEffect(int kind, int trackKind, int trackIndex, int select);
    // Takes every recorded step back (last to first) and forgets them.
    void Rollback();

private:
    // Appends a record of kind describing the clip at index of row; the
    // record, or null when the clip cannot be described.
    CZEUndoTClipRecord* Add(int kind, CZETrackListCtrl* row, int trackIndex, int index);

    CZETrackWnd* m_pWnd;
    CZEUndoTClipRecords m_records;
    int m_nTracksBefore[2] = {-1, -1};
    int m_nTracksAfter[2] = {-1, -1};
    int m_nPartBefore[2] = {-1, -1};
    int m_nActiveBefore[2] = {-1, -1};
};
