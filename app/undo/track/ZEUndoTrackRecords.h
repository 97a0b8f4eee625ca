// The undo of operations on whole tracks: a track added at the end, inserted
// or deleted, its name or state bits changed (command kind 4, replayed by
// the timeline dock), the empty tracks removed at once and the clips a media
// deletion takes from several tracks (groups in a command of kind 9). The
// objects name tracks by kind (0 video, 1 audio) and index, never by
// pointer; a deleted track's record keeps its state, its name and the
// records of every unit it held (clips, trans-filters, transitions), which
// the dock gives back in that order. UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZEUndoSeams.h"
#include "ZEUndoTClipRecords.h"
#include "ZEUndoTEffectRecords.h"

// Track state bits of the undo records: the header's lock (0x01), mute
// (0x02), hidden picture (0x04) and open effect row (0x10).
inline constexpr int32_t ZE_TRACKUNDO_LOCKED = 0x01, ZE_TRACKUNDO_MUTED = 0x02, ZE_TRACKUNDO_HIDDEN = 0x04,
                         ZE_TRACKUNDO_EFFECT_OPEN = 0x10;

// The kinds of the track objects (GetKind).
enum EZE_TRACK_UNDO : int {
    ZE_TRACKUNDO_ADD = 1,
    ZE_TRACKUNDO_INSERT = 2,
    ZE_TRACKUNDO_DELETE = 3,
    ZE_TRACKUNDO_DELETE_CLIPS = 4,
    ZE_TRACKUNDO_CHANGE = 6,
};
// The kinds of the groups (GetKind of a tracks command's object).
enum EZE_TRACKS_UNDO : int {
    ZE_TRACKSUNDO_DELETE_TRACKS = 1,
    ZE_TRACKSUNDO_DELETE_CLIPS = 2,
};

// ---- Track records ----

class CZEUndoTrackData {
public:
    virtual ~CZEUndoTrackData() = default;
};

// A track name (empty: the header's automatic label).
class CZEUndoNameTrackData : public CZEUndoTrackData {
public:
    explicit CZEUndoNameTrackData(std::u16string name) : m_name(std::move(name)) {}
    std::u16string m_name;
};

// A rename: undo and redo exchange the stored name with the header's.
class CZEUndoChangeNameTrackData : public CZEUndoNameTrackData {
public:
    using CZEUndoNameTrackData::CZEUndoNameTrackData;
};

// The track's state bits (ZE_TRACKUNDO_*).
class CZEUndoAttTrackData : public CZEUndoTrackData {
public:
    explicit CZEUndoAttTrackData(int32_t state) : m_nState(state) {}
    int32_t m_nState;
};

// A change of state bits: undo and redo exchange them with the track's.
class CZEUndoChangeAttTrackData : public CZEUndoAttTrackData {
public:
    using CZEUndoAttTrackData::CZEUndoAttTrackData;
};

// A deleted track's state, name and its row's flags (the project keeps
// whether the row was expanded and active, so the track comes back as it
// was saved).
class CZEUndoUnitTrackData : public CZEUndoTrackData {
public:
    CZEUndoUnitTrackData(int32_t state, std::u16string name, uint32_t rowFlags)
        : m_nState(state), m_name(std::move(name)), m_nRowFlags(rowFlags)
    {
    }
    int32_t m_nState;
    std::u16string m_name;
    uint32_t m_nRowFlags;
};

// A deleted empty track.
class CZEUndoDeleteUnitTrackData : public CZEUndoUnitTrackData {
public:
    using CZEUndoUnitTrackData::CZEUndoUnitTrackData;
};

// A deleted track with its units: the removal records of its items from
// the last to the first, its trans-filters (clip index and side) and its
// transitions, each in list order.
class CZEUndoUnitTrackUnitData : public CZEUndoUnitTrackData {
public:
    using CZEUndoUnitTrackData::CZEUndoUnitTrackData;
    CZEUndoTClipRecords m_clips;
    std::vector<std::unique_ptr<CZEUndoTEffectUnitData>> m_effects;
    std::vector<std::unique_ptr<CZEUndoTEffectUnitData>> m_transFilters;
};

class CZEUndoDeleteUnitTrackUnitData : public CZEUndoUnitTrackUnitData {
public:
    using CZEUndoUnitTrackUnitData::CZEUndoUnitTrackUnitData;
};

// ---- Single track objects (command kind 4) ----

// The track an operation was about.
class CZEUndoTrack : public CZEUndoObject {
public:
    CZEUndoTrack(int trackKind, int trackIndex) : m_nTrackKind(trackKind), m_nTrackIndex(trackIndex) {}
    int m_nTrackKind;
    int m_nTrackIndex;
};

class CZEUndoNativeTrack : public CZEUndoTrack {
public:
    using CZEUndoTrack::CZEUndoTrack;
};

// A track added at the end: undo removes it, redo adds one again.
class CZEUndoAddTrack : public CZEUndoNativeTrack {
public:
    using CZEUndoNativeTrack::CZEUndoNativeTrack;
    int GetKind() const override { return ZE_TRACKUNDO_ADD; }
};

// A track inserted at its index: undo removes it, redo makes it again.
class CZEUndoInsertTrack : public CZEUndoNativeTrack {
public:
    using CZEUndoNativeTrack::CZEUndoNativeTrack;
    int GetKind() const override { return ZE_TRACKUNDO_INSERT; }
};

// A track object with its record (owned).
class CZEUndoUnitTrack : public CZEUndoNativeTrack {
public:
    CZEUndoUnitTrack(int trackKind, int trackIndex, std::unique_ptr<CZEUndoTrackData> record)
        : CZEUndoNativeTrack(trackKind, trackIndex), m_pRecord(std::move(record))
    {
    }
    std::unique_ptr<CZEUndoTrackData> m_pRecord;
};

// A deleted track: undo makes it again with its record's contents, redo
// removes it again.
class CZEUndoDeleteUnitTrack : public CZEUndoUnitTrack {
public:
    using CZEUndoUnitTrack::CZEUndoUnitTrack;
    int GetKind() const override { return ZE_TRACKUNDO_DELETE; }
};

// A rename or a change of state bits (by its record's kind).
class CZEUndoChangeAttTrack : public CZEUndoUnitTrack {
public:
    using CZEUndoUnitTrack::CZEUndoUnitTrack;
    int GetKind() const override { return ZE_TRACKUNDO_CHANGE; }
};

class CZEUndoTrackCmd : public CZEUndoCmd {
public:
    explicit CZEUndoTrackCmd(CZEUndoTrack* object) : CZEUndoCmd(object) {}
    int GetKind() const override { return ZE_UNDO_CMD_TRACK; }
};

// ---- Groups (command kind 9) ----

// The clips one run of a deletion took from one track: their removal
// records in recording order.
class CZEUndoDeleteClipTrack : public CZEUndoTrack {
public:
    using CZEUndoTrack::CZEUndoTrack;
    int GetKind() const override { return ZE_TRACKUNDO_DELETE_CLIPS; }
    CZEUndoTClipRecords m_records;
};

// Members undo from the last to the first and redo from the first to the
// last; a group without members replays nothing (answers 0).
class CZEUndoTracks : public CZEUndoObject {
public:
    std::vector<std::unique_ptr<CZEUndoTrack>> m_members;
};

// The tracks one action deleted (CZEUndoDeleteUnitTrack members).
class CZEUndoDeleteTracks : public CZEUndoTracks {
public:
    int GetKind() const override { return ZE_TRACKSUNDO_DELETE_TRACKS; }
};

// The clips a deletion of media took from the tracks: a new member starts
// whenever the track changes.
class CZEUndoDeleteClipTracks : public CZEUndoTracks {
public:
    int GetKind() const override { return ZE_TRACKSUNDO_DELETE_CLIPS; }
    // Appends a clip's removal record to the last member when it is about
    // the same track, else to a new member; 0 for a record of no track.
    int Record(CZEUndoTClipRecord record);
};

class CZEUndoTracksCmd : public CZEUndoCmd {
public:
    explicit CZEUndoTracksCmd(CZEUndoTracks* group) : CZEUndoCmd(group) {}
    int GetKind() const override { return ZE_UNDO_CMD_TRACKS; }
    CZEUndoTracks* GetGroup() const { return static_cast<CZEUndoTracks*>(GetObject()); }
};

// The undo service's tracks maker: an empty group of deleted clips in a new
// command, filled while the clip manager takes the clips of media from the
// rows (kind and first index are those of the first track it touches).
std::unique_ptr<CZEUndoCmd> ZE_MakeDeleteClipTracksCmd(int kind, int firstIndex);
