// CZEClipMgr: the main program's model of the project's contents. It owns
// the media pools, the proxy-media list and the video, audio and removed
// track arrays, and carries out every timeline change on the engine through
// the clip plant, keeping the clip records and the media's referrer counts in
// step. One per main frame (made right after the plant, which outlives it);
// reachable through ZE_GetClipMgr(). UI thread only.
//
// Removed tracks wait in the removed array until the engine has shown a frame
// without them (the plant posts ZE_ENGINE_EVT_DELETE_TRACKS), because the
// consumer thread may still render with them.
#pragma once

#include <cstdint>
#include <functional>

#include "VXArray.h"
#include "ZEBookmarkData.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipTrack.h"
#include "ZEMediaPools.h"
#include "ZEPlayerSeams.h"
#include "ZEProxyMediaList.h"
#include "ZETrackData.h"
#include "ZEUndoSeams.h"

class CVXIFObjUnit;
class CZEEIFClipUnit;
class CZEMediaDataArray;
class CVXIFTransition;
class CZEClipPlant;
class CZETransFilterPackData;
class VXValue;
struct ST_RANGE;
struct ST_SIZE;
struct SVX_MTIME;

using CZEClipTrackArray = CVXPTRArray<CZEClipTrack>;

// Which media a placement uses (type 0 plain media, normal unit or blank, 1
// speed copy, 2 reference copy, 3 owned unit, 4 media made from a unit; the
// pool index, -1 none: the blank for type 0) and how: section, level, length,
// speed percent (-1 source speed), mute and reverse. Undo records keep it in
// place of media pointers, which a later media deletion and its undo replace.
class CZEClipIndex {
public:
    virtual ~CZEClipIndex() = default;
    int32_t m_nType = 0;
    int32_t m_nMediaIndex = 0;
    int32_t m_nIn = -1;
    int32_t m_nOut = -1;
    int32_t m_nLevel = 0;
    int32_t m_nLength = 0;
    int32_t m_nSpeed = -1;
    int32_t m_nMute = 0;
    int32_t m_nReverse = 0;
    CZETransFilterPackData* m_pTransFilters = nullptr; // not owned
};

class CZETransFilterUnitData;

// Clip placement options.
struct SZE_TRACK_CLIP_OPT {
    CZEClipIndex clipIndex;
    int32_t in = -1;
    int32_t out = -1;
    int32_t unitValueA = 0;
    int32_t referenceValue = 0;
    int32_t speedPercent = -1; // -1 or 100: normal speed
    int32_t unitValueB = 0;
    int32_t reverse = 0;
    CZETransFilterUnitData* transFilters = nullptr; // not read here
};

// What makes a clip play as it does: kind 0 its media, 1 a copy at value
// percent (reverse), 2 an engine copy of value frames, 3 an owned unit of
// value frames; and its section.
struct SZE_TCLIP_FORM {
    int kind = 0;
    int value = -1;
    int reverse = 0;
    int in = -1;
    int out = -1;
};

// Export settings the proxy switching reads.
struct SZE_EXPORT_SOURCE {
    int width = 0;
    int height = 0;
    int sourceKind = 0;            // 1: one media
    CZEMediaData* media = nullptr; // the media of a one-media export
};

// The timeline's time ruler as a profile change updates it (the timeline
// window registers its ruler; none until then).
class CZETimeRulerSeam {
public:
    virtual ~CZETimeRulerSeam() = default;
    virtual void SetFrameRate(double rate) = 0;
};

// The rate arithmetic of the time ruler: the display rate (30000/1001 shown
// as 30), frames per minute and per hour, and the length in frames of a
// length in seconds (-1 stays -1).
class CZERulerRate : public CZETimeRulerSeam {
public:
    void SetFrameRate(double rate) override;

    double m_rate = 0;
    float m_displayRate = 0;
    float m_perMinute = 0;
    float m_perHour = 0;
    uint8_t m_flags = 0; // 2: lay out again
    int m_nSeconds = -1;
    int m_nFrames = -1;
};

class CZEClipMgr {
public:
    explicit CZEClipMgr(CZEClipPlant* plant);
    CZEClipMgr(const CZEClipMgr&) = delete;
    CZEClipMgr& operator=(const CZEClipMgr&) = delete;
    // Deletes every track (removed ones and those still on the timeline)
    // while the engine is loaded, then the pools.
    ~CZEClipMgr();

    CZEClipPlant* GetPlant() const { return m_pPlant; }
    CVXInterface* Engine() const;
    CZENormalMDataPool* GetNormalPool() { return &m_normalPool; }
    CZEOwneUnitDataPool* GetOwnedPool() { return &m_ownedPool; }
    CZERefineMDataPool* GetRefinePool() { return &m_refinePool; }
    CZEProxyMediaList* GetProxyList() { return &m_proxyList; }
    CZEBMarkDataPool* GetBookmarks() { return &m_bookmarks; }
    CZEClipTrackArray& GetVideoTracks() { return m_videoTracks; }
    CZEClipTrackArray& GetAudioTracks() { return m_audioTracks; }
    const CZEClipTrackArray& GetRemovedTracks() const { return m_removedTracks; }

    // --- Pools and tracks ---
    void ClearMediaPools();
    CVXIFObject* AppendTrack(int kind);
    // index -1 appends.
    CVXIFObject* AddTrack(int kind, int index);
    void RemoveTrack(CZEClipTrackArray& tracks, int index, int offset);
    void RemoveItemByData(CZEClipTrackArray& tracks, CVXIFObject* track, int offset);
    void DeleteRemovedTracks();
    CZEClipTrack* GetClipTrack(int kind, int index);
    CZEMediaData* GetPoolMediaAt(int index, bool owned);
    // The engine's index of a track (video first, then audio).
    int EngineTrackIndex(const CZEClipTrackArray& tracks, int index) const;
    int OffsetOf(const CZEClipTrackArray& tracks) const { return &tracks == &m_audioTracks ? m_videoTracks.GetCount() : 0; }
    CZEClipTrackArray& TracksOfKind(int kind) { return kind == 1 ? m_audioTracks : m_videoTracks; }

    // --- Media ---
    CZEMediaData* LoadMediaFile(const VXWChar* path, int length, int position);
    CZEMediaData* LoadUnitFile(const VXWChar* path, int length, int position);
    CZEMediaData* LoadAudioFileKind10(const VXWChar* path, const VXWChar* name, int sampleId);
    CZEMediaData* CreateNormalUnitData(int kind, int subKind, int* params, int unitNumber, const VXWChar* name,
                                       int show, int length, int position);
    // A generated unit (kinds 9, 12, 13) at the end of the owned-unit pool;
    // index receives its position there (-1 when none was made).
    CZEMediaData* CreateOwnedUnitData(int kind, int subKind, int unitNumber, const VXWChar* name, int length,
                                      int& index);
    CZEMediaData* CreateSpeedCopy(CZEMediaData* source, float speed, int reverse);
    CZEMediaData* CreateReferenceCopy(CZEMediaData* source, int value);
    CZEMediaData* DuplicateMedia(CZEMediaData* media, int length);
    int AddMediaAndShow(CZEMediaData* media);
    // Unlinks media from the pool of its store kind and deletes it; nothing
    // for a record no pool of this manager holds.
    void ReleaseMedia(CZEMediaData* media);
    void ReleaseMediaChecked(CZEMediaData* media);
    // Removes a media from the timeline (no undo) and releases it.
    void RemoveRefineMData(CZEMediaData* media);
    // Runs the timeline's row operation on every track of the kind that uses
    // media; true when one did.
    bool RemoveMediaFromRows(int kind, CZEMediaData* media);
    // The undoable removals: one user deletion makes one undo group, however
    // many media and tracks it touches (flag goes to the deletion command).
    void RemoveMediaWithUndo(CZEMediaData* media, int flag);
    void RemoveMediaListWithUndo(const CVXPTRArray<CZEMediaData>& media);
    void RemoveMediaFromTimelineWithUndo(CZEMediaData* media, CZEUnodClipMakeAdt& adapter);
    // true when a track of the kind used the media; tracksCmd is made on
    // first need and shared by the later tracks.
    bool RemoveMediaFromRowsWithUndo(int kind, CZEMediaData* media, CZEUnodClipMakeAdt& adapter,
                                     CZEUndoCmd*& tracksCmd);
    bool RemoveMediaListFromRowsWithUndo(int kind, const CVXPTRArray<CZEMediaData>& media,
                                         CZEUnodClipMakeAdt& adapter, CZEUndoCmd*& tracksCmd);
    void RemoveMediaListFromTimeline(const CVXPTRArray<CZEMediaData>& media, CZEUnodClipMakeAdt& adapter);
    // The timeline length and the preview's position and packed play time.
    void GetTimelineLength(int& length, int& playPosition, int& playTime);
    // Gives the media of every finished proxy job their new proxy file;
    // nothing while an export runs or the program is busy (process flags
    // 0x100, 0x400, 0x800). Answers the jobs taken.
    int ApplyReadyProxies();
    void BeginExportProxies(const SZE_EXPORT_SOURCE& source);
    void EndExportProxies(const SZE_EXPORT_SOURCE& source);
    void ChangeProfile(const int size[2], double rate, bool notify);
    void SetTimeRuler(CZETimeRulerSeam* ruler) { m_pRuler = ruler; }

    // --- The timeline's questions to the engine (ZEClipMgrEngine.cpp) ---
    // The engine's answers by its own names; without an engine each answers
    // nothing (0, null, false) and each write does nothing.
    bool HasEngine() const { return Engine() != nullptr; }
    int GetLength(CVXIFObject* object) const;
    int GetClipLength(CVXIFObject* object) const;
    int GetSection(CVXIFObject* object, int* in, int* out) const;
    void GetClipResolution(CVXIFObject* object, int* width, int* height) const;
    int GetPlayTime(CVXIFObject* object, SVX_MTIME* time) const;
    double GetFPS() const;
    int64_t GetProjectSize(ST_SIZE* size) const;
    int GetMaxTimelineSeconds() const;
    int GetEngineTimelineLength() const;
    void SetTimelineLength(int frames);
    int SetFixedTimelineLength(int flag);
    int GrowTimelineLength();
    void SetPlayLoopRange(ST_RANGE* range, int loop);
    void ClearPlayLoopRange();
    void RefreshPreview();
    // A track's clip at index, held until ReleaseObject.
    CVXIFObject* GetTrackClip(CVXIFObject* track, int index) const;
    int GetClipStartPosition(CVXIFObject* track, int index) const;
    int GetClipWarpSpeed(CVXIFObject* trackClip) const;
    int GetClipWarpReverse(CVXIFObject* trackClip) const;
    int GetTrackClipWarpSpeed(CVXIFObject* track, int index) const;
    int GetTrackClipWarpReverse(CVXIFObject* track, int index) const;
    int SetUnlimitedClipLength(CVXIFObject* track, int index, int length, int flag);
    void SetTrackHide(CVXIFObject* track, int audio, int hide);
    void BeginTrackAppends(CVXIFObject* track);
    void EndTrackAppends(CVXIFObject* track);
    int PlantTransition(CVXIFTransition* transition, int trackIndex);
    void ReleaseObject(CVXIFObject** object);
    void ReleaseObjUnit(CVXIFObjUnit** unit);
    VXValue CallNamedCommand(const char* name, VXValue argument);
    // A clip's facts: its unit's wrapper (owned by the caller; null when
    // the clip has none) and the length a run of media takes on a track.
    CZEEIFClipUnit* NewClipUnitOf(CVXIFObject* clip) const;
    CZEEIFClipUnit* WrapClipUnit(CVXIFObjUnit* unit) const;
    int GetTotalLength(const CZEMediaDataArray& media) const;

    // --- Undo replay ---
    // Hands a command to the window of its kind (kinds 1-3 the contents
    // window, 4 and 11 the timeline dock, 5-10 the timeline window), one
    // table for both sides; 0 for an unknown kind or when no window took it.
    int UndoCmd(CZEUndoCmd* command) { return ReplayCmd(command, false); }
    int RedoCmd(CZEUndoCmd* command) { return ReplayCmd(command, true); }
    int ReplayCmd(CZEUndoCmd* command, bool redo);

    // --- Preview, seeking and play ranges ---
    void SetWindows(CZETimelineSeam* timeline, CZEContentsSeam* contents, CZEPlayerSeam* player);
    CZETimelineSeam* GetTimeline() const { return m_pTimeline; }
    CZEContentsSeam* GetContents() const { return m_pContents; }
    CZEPlayerSeam* GetPlayer() const { return m_pPlayer; }
    // Mode 1 shows producer (null: nothing); other modes the timeline at
    // *position (null or -1: the timeline cursor).
    void SetPreviewMode(int mode, CVXIFObject* producer, const int* position);
    void PreviewObjectFrames(CZEMediaData* media);
    void PreviewClipAt(int kind, CVXIFObject* trackClip, int trackIndex, int position);
    // The player follows unless updateMode is 0, the timeline cursor unless
    // it is 1.
    void SeekTo(int position, int updateMode, bool quiet);
    void GoToStartOrEnd(bool start, bool quiet);
    void GoToClipEdge(bool backward);
    void SetScrubbing(int sourceKind, bool on);
    void SetPlaySectionAndSeek(int in, int out, bool seekToIn);
    void SetPlaySectionMark(bool in, int position);
    // end exclusive.
    void SetPlayRange(int start, int end, bool timelineOnly);

    // --- Engine events ---
    // What the main frame does with a ZE_ENGINE_EVENT (EZE_ENGINE_EVENT;
    // a shown frame carries the plant's play target). Export progress is the
    // export dialog's. Answers 0.
    int OnEngineEvent(int code, intptr_t argument);

    // --- Edits ---
    CZEClipEditAnchor* GetEditAnchor() { return &m_anchor; }
    // The preset anchor of the timeline's last preset select (not owned).
    CZEPreSetAnchor* GetPresetAnchor() const { return m_pPresetAnchor; }
    // The open preset edit's anchor; null once it ended.
    void SetPresetAnchor(CZEPreSetAnchor* anchor) { m_pPresetAnchor = anchor; }
    // Opens the edit of the item record names (the edit data takes record)
    // with sender as the primary parter; the other windows join.
    CZEClipEditAnchor* BeginClipEdit(CZEClipEditParter* sender, CZEObjEditModeData* record);
    // Begins a preset of kind 2 or 3 on the timeline's active row.
    void SelectTimelineObject(CZEPreSetEditParter* sender, int kind);
    // Sets the edited track clip's length on its row; 1 done, 0 refused
    // (no row, or a locked one).
    int SetEditedClipLength(CZETClipEditData* edit, int length, int extra);

    // --- Clips on tracks ---
    CZETrackData* InsertTrackMedia(CZEClipTrackArray& tracks, int trackIndex, CZEMediaData* media, int clipKind,
                                   int& clipIndex, int in, int out);
    CZETrackData* InsertTrackMediaWithOptions(CZEClipTrackArray& tracks, int trackIndex, CZEMediaData* media,
                                              int clipKind, int& clipIndex, const SZE_TRACK_CLIP_OPT* options);
    CZETrackData* SplitTrackClip(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, int position,
                                 CZETrackData* record);
    // Sets the clip's section; with written (and the clip's record) also
    // answers the form the clip then has.
    int SetTrackClipSection(int kind, int trackIndex, int clipIndex, int in, int out,
                            const CZETrackData* record = nullptr, SZE_TCLIP_FORM* written = nullptr);
    int MoveTrackClip(CZEClipTrackArray& tracks, int trackIndex, int from, int to);
    // The media the clip then plays, null when refused; with written also the
    // form the clip then has.
    CZEMediaData* SetTrackClipSpeed(CVXIFObject* track, int clipIndex, CZETrackData* record, float speed, int reverse,
                                    SZE_TCLIP_FORM* written = nullptr);
    // The form of the clip at clipIndex of the engine track whose record is
    // record; false without the clip or its media, or for a store kind no
    // form names.
    bool ReadTrackClipForm(CVXIFObject* track, int clipIndex, const CZETrackData* record, SZE_TCLIP_FORM& form);
    CZEMediaData* ReplaceTrackClipByCopy(CVXIFObject* track, int clipIndex, CZETrackData* record, int value, int last);
    // Removes the clip and deletes record; the media's remaining use count
    // on the track.
    int RemoveTrackClipAt(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, CZETrackData* record);
    // The placement of the clip at clipIndex whose record is record (false
    // for a copy whose making is not kept: an engine copy or a media unit).
    bool DescribeTrackClip(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, CZETrackData* record,
                           CZEClipIndex& clip);
    // Puts a clip described by clip back at clipIndex (-1 appends), with
    // copies of filters (may be null) attached; the new record, null when the
    // media is no longer in its pool or the engine refused (clipIndex -1).
    // Sets the mute flag of a track clip's unit (mute -1 only reads it);
    // the flag before, -1 without a clip or unit.
    int SetTrackClipMute(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, int mute);
    // Sets a track clip's level (dB) and mute flag; 0 without a clip or unit.
    int SetTrackClipLevel(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, int level, int mute);
    // Reads them; false without a clip or unit.
    bool GetTrackClipLevel(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, int& level, int& mute);
    CZETrackData* ReinsertTrackClip(CZEClipTrackArray& tracks, int trackIndex, int& clipIndex,
                                    const CZEClipIndex& clip, const CZEFilterData* filters);
    int RemoveTrackClip(int trackIndex, int clipIndex, CZETrackData* record);
    CZETrackData* LiftTrackClip(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, CZETrackData* record);
    void ReattachClipFilters(CZETrackData* record, CVXIFObject* track, int clipIndex);
    void RemoveClipTransFilters(CZEClipTrack* track, CZETrackData* record);
    // After a clip left a track: gives its media's use back, deletes the
    // record (and a copy or media unit no other clip plays).
    int ReleaseTrackClipMedia(CVXIFObject* track, CZETrackData* record);
    // Reports to the usage statistics how often the pool's background units
    // (kind 8) and multi-track image files (kind 11) are used.
    void ReportUnitUsage();

    // --- Transitions, trans-filters and clip filters ---
    int InsertTrackTransition(CZEClipTrack* track, int trackIndex, int start, CZEEIFTransition* transition);
    void RemoveTrackTransition(bool audio, int trackIndex, int index);
    void RemoveAllTrackTransitions(bool audio, int trackIndex);
    int InsertTrackTransFilter(CZEEIFTransFilter* filter, bool audio, int trackIndex, int start, int end);
    int SetTrackTransFilterSection(bool audio, int trackIndex, int index, int in, int out);
    void RemoveTrackTransFilter(bool audio, int trackIndex, int index);
    void DetachTrackTransFilter(bool audio, int trackIndex, CZEEIFTransFilter* filter);
    CZEEIFFilter* AddClipFilter(CVXIFObject* track, int clipIndex, CZETrackData* record, int category, int id);
    int MoveClipFilter(CVXIFObject* track, int clipIndex, CZETrackData* record, int from, int to);
    void RemoveClipFilter(CVXIFObject* track, int clipIndex, CZETrackData* record, int index);

    uint8_t m_nSuppressNotify = 0;
    std::function<void(const int* size, const double* rate)> m_profileChanged;
    uint8_t m_nScrubFlags = 0;

private:
    CZEClipTrack* TrackAt(CZEClipTrackArray& tracks, int index) const;
    // SetTrackClipSpeed's change of the clip's source.
    CZEMediaData* ReplaceClipSpeed(CVXIFObject* track, int clipIndex, CZETrackData* record, float speed, int reverse);
    CZEMediaDataPool* PoolOf(CZEMediaData* media);
    // Whether clips on the rows play media (a normal media, an owned unit
    // or a copy; never a media unit).
    bool IsOnTimeline(CZEMediaData* media);
    void SwitchPreviewOffIfShown(CZEMediaData* media);
    // The filters and unit a clip leaving a track used.
    void ReportClipUsage(CZETrackData* record);
    // The rows, part range and preview after clips left the timeline.
    void RefreshAfterRemoval(bool audio, bool video);
    // Inserts producer; on refusal gives back what was taken.
    int InsertProducer(CZEClipTrack* track, CVXIFObject* producer, int in, int out, int index);
    // Marks media as being removed for the scope's length.
    class CRemovingScope {
    public:
        CRemovingScope(CZEClipMgr* mgr, CZEMediaData* const* media, int count) : m_pMgr(mgr), m_nCount(count)
        {
            for (int i = 0; i < count; ++i)
                mgr->m_removing.Add(media[i]);
        }
        CRemovingScope(CZEClipMgr* mgr, CZEMediaData* media) : CRemovingScope(mgr, &media, 1) {}
        CRemovingScope(const CRemovingScope&) = delete;
        CRemovingScope& operator=(const CRemovingScope&) = delete;
        ~CRemovingScope() { m_pMgr->m_removing.Remove(m_pMgr->m_removing.GetCount() - m_nCount, m_nCount); }

    private:
        CZEClipMgr* m_pMgr;
        int m_nCount;
    };
    // A new unit of media's kind with its values (kinds 8, 9, 12 and 13;
    // not an owned background) in the pool of its store kind.
    CZEMediaData* DuplicateUnit(CZEMediaData* media, int length);
    CZEMediaData* InsertCopy(CZEClipTrack* track, CZEMediaData* copy, int in, int out, int& clipIndex);
    void DeleteTrack(CZEClipTrack* track);

    CZEClipPlant* m_pPlant;
    CZENormalMDataPool m_normalPool;
    CZEOwneUnitDataPool m_ownedPool;
    CZERefineMDataPool m_refinePool;
    CZEProxyMediaList m_proxyList {this};
    CZEBMarkDataPool m_bookmarks;
    CZEClipTrackArray m_videoTracks;
    CZEClipTrackArray m_audioTracks;
    CZEClipTrackArray m_removedTracks;
    CZETimeRulerSeam* m_pRuler = nullptr;
    CZETimelineSeam* m_pTimeline = nullptr;
    CZEContentsSeam* m_pContents = nullptr;
    CZEPlayerSeam* m_pPlayer = nullptr;
    int m_nEditState = 0; // export bit 4 while proxies are switched for an export
    CZEClipEditAnchor m_anchor {this};
    // Media a removal takes off the rows and then releases itself: the row
    // steps leave them alone.
    CVXPTRArray<CZEMediaData> m_removing;
    CZEPreSetAnchor* m_pPresetAnchor = nullptr;
};

CZEClipMgr* ZE_GetClipMgr();
