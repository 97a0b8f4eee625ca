// CZETrackWnd: the timeline window, the dock's child that holds one clip row
// per track and one effect row per video track. It keeps the active track,
// lays the rows out (the highest video track at the top, then the audio
// tracks; 45 or 72 pixels high with 1-pixel gaps; an open effect row adds
// 1 + 26 under its clip row, a closed one is a 20-pixel strip over the clip
// row's bottom edge), paints the gaps, passes horizontal scrolling to the
// rows, publishes the track-state and edit-command words, owns the
// multi-selection, makes and deletes tracks together with the clip manager's
// model, and keeps the part range's guide (its range) clipped to the
// project's play length. Owned by the dock; UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "VXArray.h"
#include "ZEThumbMaker.h"
#include "ZETrackColumnWnd.h"
#include "ZETrackPreSet.h"
#include "ZETrackSection.h"
#include "ZETrackState.h"
#include "ZETrackUnitPlayInfo.h"

class CQFEnableParam;
class CZEClipEditAnchor;
class CZETClipBackData;
class CZETClipEditModeData;
class CZECBUTClip;
class CZETrackPartGuideLayer;
class CZEClipIndex;
class CZEClipMgr;
class CZEDropGuideCtrl;
class CZEMediaDataArray;
class CZETargetDropData;
class CZEEIFFeatureUnit;
class CZEEIFFilter;
class CZEEIFFeatureUnit;
class CZEEIFTransFilter;
class CZEEIFTransition;
class CZEUndoDeleteClipTracks;
class CZEUndoTEffectUnitData;
class CZEUndoUnitTrackData;
class CZEUndoUnitTrackUnitData;
class CZEFilterData;
class CZEMediaData;
class CZEMultiSelTrackUnit;
class CZETrackData;
class CZETrackHitPos;
class CZETrackItem;
class CZETrackSnapUnit;
class CZETransFilterAnchors;
class CZETrackDockWnd;
class CZETrackEffectListCtrl;
class CZETrackHeader;
class CZETrackListCtrl;
class CZETrackRulerWnd;
class CZEUndoDocAdt;
class CZEUndoCmd;
class CZEUndoTClipMakeAdt;
class CZEUndoTClipRecord;
struct SZE_TCLIP_TF;
struct CZEUndoTBKClipInfo;
struct SZE_TCLIP_FORM;
struct ST_SECTION;
class CZEXmlTextWriter;
namespace tinyxml2 {
class XMLElement;
}

// Track-state bits.
inline constexpr int32_t ZE_TRACKSTATE_MAIN = 0x1, ZE_TRACKSTATE_LOCKED = 0x2, ZE_TRACKSTATE_AUDIO = 0x4,
                         ZE_TRACKSTATE_NO_EFFECTS = 0x8, ZE_TRACKSTATE_TOO_LONG = 0x10;
// Edit-command bits.
inline constexpr int32_t ZE_EDITCMD_UNITS = 0x1, ZE_EDITCMD_EFFECT_UNITS = 0x2, ZE_EDITCMD_SEL_CLIPS = 0x4,
                         ZE_EDITCMD_SEL_EFFECTS = 0x8, ZE_EDITCMD_SEL_FILTERS = 0x10, ZE_EDITCMD_SPLIT = 0x20,
                         ZE_EDITCMD_PASTE = 0x40, ZE_EDITCMD_ONE_AV = 0x80, ZE_EDITCMD_ONE_FREE = 0x100,
                         ZE_EDITCMD_ONE_OWNED = 0x200, ZE_EDITCMD_SEVERAL = 0x400, ZE_EDITCMD_PART_RANGE = 0x800;
using CZETrackRowArray = std::vector<CZETrackListCtrl*>;

// A transition lifted off its effect row by a group move: a copy of its
// values, the frames [start, end) it lands on and the transition made there.
struct SZE_FLOAT_TEFFECT {
    std::unique_ptr<CZEEIFFeatureUnit> unit;
    int start = 0, end = 0;
    const CZEEIFTransition* placed = nullptr;
};
using CZEEffectRowArray = std::vector<CZETrackEffectListCtrl*>;

// The row of a non-empty array at index (0 or -1: the first, beyond: the
// last). An empty array is an invalid argument (std::invalid_argument):
// callers check the count first.
CZETrackListCtrl* ZE_GetRowClamped(const CZETrackRowArray& rows, int index);

// The cursor over a unit edge: with a row, hit code 4 (start) or 5 (end) of a
// unit kind (1 clip, 2 transition, 3 trans-filter) shows its edge cursor;
// everything else the arrow. The id shown (IDC_ARROW for the arrow).
int32_t ZE_SetTrackHitCursor(ui::Wnd* row, int hit, int unitKind, bool audio);

// Offer a hit position the snap targets of rows: the item ends of clip rows
// (blanks too), the clips' ranges, the effect items' ranges; a skipped row
// offers none, and none is offered once an exact hit was found.
void ZE_ScanClipRowEnds(const CZETrackRowArray& rows, const CZETrackListCtrl* skippedRow, CZETrackHitPos* hitPos);
void ZE_ScanEffectRowRanges(const CZEEffectRowArray& rows, const CZETrackEffectListCtrl* skippedRow,
                            CZETrackHitPos* hitPos);
void ZE_ScanClipRowRanges(const CZETrackRowArray& rows, CZETrackHitPos* hitPos);
void ZE_ScanEffectRowRangesAll(const CZEEffectRowArray& rows, CZETrackHitPos* hitPos);

class CZETrackWnd : public CZETrackColumnWnd {
public:
    CZETrackWnd(CZETrackDockWnd* dock, CZEClipMgr* manager, CZETrackRulerWnd* ruler);
    ~CZETrackWnd() override;

    // A visible child of the dock.
    ui::BOOL CreateWnd(ui::Wnd* parent, ui::UINT id);

    CZETrackRulerWnd* GetRuler() const { return m_pRuler; }
    CZETrackDockWnd* GetDock() const { return m_pDock; }
    CZEClipMgr* GetManager() const { return m_pManager; }
    CZEMultiSelTrackUnit* GetMultiSel() const { return m_pMultiSel.get(); }
    // The target of a preset previewed on the timeline (mode 0: none).
    // A previewed filter preset (mode 2) ended: the filter taken off again
    // (remove) or kept, the clip's edit mark cleared. Unrecorded.
    void EndPresetTarget(bool remove);
    // The previewed filter kept as one add-filter undo step; 1 recorded, 0
    // not (no filter preview).
    int CommitPresetTarget();
    CZETrackPreSet* GetPresetAnchor() { return &m_preset; }
    // The active track's snapshot around the replay of undo objects.
    CZETrackState& GetTrackState() { return m_trackState; }
    // The maker of the clip items' pictures and waveforms (with the audio
    // levels the audio items draw from).
    CZEThumbMaker* GetThumbMaker() const { return m_pThumbMaker.get(); }
    // The clip item whose record has the owner id, or null.
    CZETrackItem* FindItemByOwner(uint64_t ownerId) const;
    const CZETrackRowArray& GetRows(int kind) const { return kind == 1 ? m_audioRows : m_videoRows; }
    const CZEEffectRowArray& GetEffectRows(int kind) const { return kind == 1 ? m_audioEffects : m_videoEffects; }
    int GetVScrollOffset() const { return m_nVScroll; }
    void SetVScrollOffset(int offset) { m_nVScroll = offset; }

    // --- Layout and painting ---
    // resized: laid out for a new size of this window (WM_SIZE); the rows
    // repaint only what each gains (see the definition).
    void RecalcLayout(bool resized = false) override;
    void GetRowsRect(ui::RECT* out) const;
    const ui::RECT& GetContentRect() const { return m_rcContent; }
    // Paints the clip rows under a closed effect strip into the strip's dc.
    void PaintOverlappingRows(gdi::Dc* dc, CZETrackEffectListCtrl* strip);
    // A clip row painted (area: the part painted, row client coordinates;
    // null: all of it): the closed effect strips over its edges show the row
    // through them, so they paint again over it.
    void InvalidateStripsOver(CZETrackListCtrl* row, const ui::RECT* area = nullptr);

    // --- Rows ---
    CZETrackListCtrl* GetTrackRow(int kind, int index) const;
    CZETrackEffectListCtrl* GetEffectRow(int kind, int index) const;
    int IndexOfRow(bool audio, const CZETrackListCtrl* row) const;
    int IndexOfEffectRow(bool audio, const CZETrackEffectListCtrl* row) const;
    CZETrackListCtrl* GetTrackRowClamped(int kind, int index) const;
    CZETrackListCtrl* FindTrackRowAtY(int screenY) const;
    // --- Pointer routing (screen coordinates) ---
    // The clip row whose window holds the point (video rows first), or null.
    CZETrackListCtrl* GetTrackRowAt(const ui::POINT& screen) const;
    // The ruler, an effect row or a clip row under the point, or null.
    ui::Wnd* GetWindowAt(const ui::POINT& screen) const;
    // Sends a mouse message at the cursor position to the active track's
    // transition under it, else to the active clip row when the cursor is
    // over it; to no other row. Whether a row got it.
    bool RouteMouseToActiveRow(ui::UINT message, ui::WPARAM wParam);
    // The row a notice names (null when it is none of the window's rows).
    CZETrackListCtrl* FindRow(const void* window) const;
    CZETrackEffectListCtrl* FindEffectRow(const void* window) const;

    // --- Active track ---
    CZETrackListCtrl* GetActiveRow() const;
    int GetActiveIndex() const { return m_nActive; }
    // 0 video, 1 audio; -1 without an active track.
    int GetActiveKind() const;
    CZETrackEffectListCtrl* GetActiveEffectRow() const;
    CZETrackData* GetActiveSelectedUnit() const;
    int GetActiveSelectedPos() const;
    bool SetActiveTrack(CZETrackListCtrl* row);
    void SelectActiveRow(CZETrackListCtrl* row);
    void SetActiveTrackAt(int kind, int index);
    int ActivateRow(CZETrackListCtrl* row, bool republish);
    void ActivateEffectRow(CZETrackEffectListCtrl* row);
    // Ends the running preset preview on the timeline (kept as one undo
    // step) and the clip manager's running clip edit (taken over by its
    // parters), as a press elsewhere on the timeline does.
    void EndRunningEdits();
    // The active track's header and row drawn again for the pane's selection.
    void RefreshActiveHighlight();

    // --- Published state ---
    void UpdateActiveTrackState(bool direct);
    void UpdateEditCommandState(bool direct);
    void UpdateSelectionState(int cursor);
    void SetTrackLocked(bool lock, int kind, int index);
    bool CheckAddLengthLimit(CZEMediaData* media, int mode, int position);
    // The same for length frames added by the mode.
    bool ExceedsAddLength(int length, int mode, int position);
    // The edit-command word's value as it would be published.
    int32_t ComputeEditCommandBits() const;

    // --- Scrolling ---
    void SetRowsScrollPos(int x);
    int SnapRowX(int& x, bool leftEdge) const;

    // --- Refreshing ---
    void RefreshAll();
    // The video rows' pictures of media's clips made again.
    void RemakePicturesOf(const CZEMediaData* media);
    void RecalcAllRows();

    // --- Tracks ---
    int AppendTrackRows(int kind, CZETrackHeader* header, int headerIndex, bool relayout, bool main, bool expanded);
    int CreateTrackRows(int kind, CZETrackHeader* header, int index);
    int InsertTracks(int kind, int count, bool expanded, const CQFEnableParam* options);
    int DeleteActiveTrack(int& kind);
    int DeleteTrackRows(int kind, int index);
    int DeleteRowAt(CZETrackRowArray& rows, int index, CZEUndoDocAdt* adapter);
    void DeleteRow(CZETrackListCtrl* row, int index, CZEUndoDocAdt* adapter);
    void DeleteEffectRow(CZEEffectRowArray& rows, int index, CZEUndoDocAdt* adapter);
    void DeleteAllEffectRows(CZEEffectRowArray& rows, int kind);
    void DeleteAllRows(CZETrackRowArray& rows);
    void ClearAllRows();
    int HasRemovableTrack() const;
    // Removes every track that is neither main nor locked and holds no unit;
    // the removed indices of each kind, highest first. Non-zero when one was
    // removed; the row now at the active index (or the last of its kind)
    // becomes active.
    int RemoveEmptyTracks(std::vector<int>& video, std::vector<int>& audio);
    bool RemoveEmptyRows(CZETrackRowArray& rows, CZEEffectRowArray& effects, std::vector<int>& removed,
                         int& tracked);

    // --- Part range ---
    // The range (start, end exclusive) the guide holds; false when inactive.
    bool GetPartRange(int& start, int& end) const;
    int ShowPartGuideLayer(int start, int end);
    // record, when given, gets the range that was active.
    int ClosePartGuideLayer(int* record);
    void ClampPartRange();
    // The play length of the timeline the preview shows (the end of the
    // content); 0 without an engine or a timeline shown.
    int GetContentEnd() const;
    // One edge of the active range to frame, nothing else told (the player
    // that moved it knows); true when it changed.
    bool MovePartGuideEdge(bool start, int frame);

    // --- Track arrays of the project file (1 written, 0 failed; readers
    // 0 read, 3 damaged, else the message pump's stop) ---
    int WriteTrackArray(CZEXmlTextWriter& out, const CZETrackRowArray& rows);
    int WriteEffectTrackArray(CZEXmlTextWriter& out, const CZEEffectRowArray& rows, bool audio);
    int ReadTrackArray(tinyxml2::XMLElement* array, int kind, const CZEClipIndexMap& map);
    int ReadEffectTrackArray(tinyxml2::XMLElement* array, bool audio);
    // Geometry, thumbnails and a refresh after the arrays were read.
    int FinishTrackLoad();
    // Clips of the arrays read since the last reset whose media the index
    // map did not resolve: each was read as a blank of its length.
    int GetLostMediaClips() const { return m_nLostMediaClips; }
    void CountLostMediaClip() { ++m_nLostMediaClips; }
    void ResetLostMediaClips() { m_nLostMediaClips = 0, m_droppedClips.clear(); }
    // The clips the last track read could not place where the file put them
    // (each starting past the end of its media, read as a blank of its
    // length), as entries naming the media and why.
    const std::vector<CVXWString>& GetDroppedClips() const { return m_droppedClips; }
    void AddDroppedClip(const CVXWString& entry) { m_droppedClips.push_back(entry); }
    // The trans-filters of a track as "CRTrackTransEFList" (nothing without
    // any), and back; a child that cannot be placed is dropped.
    int WriteTransFilters(CZEXmlTextWriter& out, int kind, int index);
    int ReadTransFilters(const tinyxml2::XMLElement* list, int kind, int index);
    // The transitions of an effect row as "CRTrackEFList", and back.
    int WriteTransitions(CZEXmlTextWriter& out, CZETrackEffectListCtrl* row, int index, bool audio);
    int ReadTransitions(const tinyxml2::XMLElement* list, CZETrackEffectListCtrl* row, int index, bool audio);

    // --- Rows' switches ---
    // Hands the parameter to every video and audio clip row, then to the
    // transition list of every video and audio effect row.
    void SendEnableParam(const CQFEnableParam* param);

    // --- Clip edits on the active row (1 done, 0 refused; each one undo
    // step). Add modes: 0 append, 1 insert, 2 overwrite, 3 after the
    // selected clip, 4 insert at a blank; a section of (-1, -1) is the
    // media's own. ---
    // The first video or picture on a timeline without clips may set the
    // project's profile first (AskMatchProfile).
    int AddTClipByMode(int mode, CZEMediaData* media, const ST_SECTION& section, int position, int moveCursor);
    int AddTClip(CZEMediaData* media, const ST_SECTION& section);
    int InsertTClip(CZEMediaData* media, const ST_SECTION* section, int position, bool refreshPreview,
                    bool moveCursor);
    int OverwriteTClip(CZEMediaData* media, const ST_SECTION& section, int position, bool refreshPreview,
                       bool moveCursor);
    int InsertTClipAfterSel(CZEMediaData* media, const ST_SECTION& section);
    int InsertTClipAtBlank(CZEMediaData* media, const ST_SECTION& section, int position, bool refreshPreview);
    // Splits the selected clip of the active row at position (after its
    // first frame).
    int SplitTClipAtPos(int position);
    // The selected clip leaves a blank of its length / closes its gap.
    int LiftSelTClip();
    int DeleteSelTClip();
    // Form 0: the blank at blankIndex; form 1: every blank of the row.
    int DeleteBlanks(int form, int blankIndex = -1);
    // Pastes the clip the program's clipboard holds at position on the
    // active row: mode 1 inserts, 2 overwrites (others paste nothing).
    int PasteClipboard(int position, int mode);
    // Puts the selected clip of the active row on the program's clipboard;
    // CopyOrCut with cut lifts it afterwards.
    int CopySelectedTClip();
    int CopyOrCut(bool cut);
    // Moves: the clip at itemIndex of the active row by shift frames, on
    // its row or onto the row at targetRowIndex of the same kind; mode is
    // the paste mode (0 insert at a blank, 1 insert, 2 overwrite). The
    // clip's old place becomes a blank; a failed step puts everything back.
    // With snap, the clip's landing edges are first pulled onto the nearest
    // snap target.
    int MoveTClip(int itemIndex, int shift, int mode, bool snap = false);
    int MoveTClipToTrack(int targetRowIndex, int itemIndex, int shift, int mode, bool snap = false);
    // The row step of both: the clip's new index on target, -1 on failure
    // (the caller rolls the adapter back); shift gets the actual shift.
    int MoveTClipToRow(int mode, CZETrackListCtrl* source, int sourceTrack, CZETrackListCtrl* target,
                       int targetTrack, int itemIndex, int* shift, CZEUndoTClipMakeAdt* adapter);
    // Trims: the clip at itemIndex of the active row loses d frames at its
    // start or end (d < 0 lengthens it into the blank there); the other end
    // stays in place, the blank next to the trimmed end follows.
    // With snap, the trimmed edge is first pulled onto the nearest snap
    // target of another row.
    int TrimTClipStart(int itemIndex, int d, bool snap = false);
    int TrimTClipEnd(int itemIndex, int d, bool snap = false);
    int TrimTClipStartOnRow(CZETrackListCtrl* row, int trackIndex, int itemIndex, int* d,
                            CZEUndoTClipMakeAdt* adapter);
    int TrimTClipEndOnRow(CZETrackListCtrl* row, int trackIndex, int itemIndex, int* d, CZEUndoTClipMakeAdt* adapter);
    // --- Snapping of a dragged unit (1 snapped or already snapped, 0 not):
    // the ruler's targets first, then the rows in the order of the drag's
    // kind, each later group only while nothing was hit exactly. A move's
    // excluded list goes to the ruler's visit. ---
    int SnapTClipTrim(CZETrackSnapUnit* unit);
    int SnapTEffectTrim(CZETrackSnapUnit* unit);
    int SnapTClipMove(CZETrackSnapUnit* unit, const void* excludedList);
    int SnapTEffectMove(CZETrackSnapUnit* unit);
    // The dock's snap setting (on without a dock).
    bool IsSnapOn() const;
    // Where the last snap put the dock's guides (ruler content x of the edge
    // that caught and of a moved unit's other edge; -1 none); the next play
    // information step places them.
    void SetSnapGuides(int first, int second) { m_snapGuides[0] = first, m_snapGuides[1] = second; }
    // --- Play information of a running trim, move or range drag (kind 4 the
    // start edge, 5 the end edge, else the whole): published to the
    // play-information listeners at every change, shown by the control bar. ---
    void BeginClipTrimInfo(int kind, int start, int end, int in, int out);
    void UpdateClipTrimInfo(int kind, int first, int end);
    // A transition's drag (snapped by its row, the guides shown as for
    // clips) and a trans-filter's (not snapped; a cut one's trim moves
    // the range).
    void BeginTransitionTrimInfo(int kind, const CZEEIFFeatureUnit& transition);
    void UpdateTransitionTrimInfo(int kind, int first, int end);
    void BeginTransFilterTrimInfo(int kind, const CZEEIFTransFilter& filter);
    void UpdateTransFilterTrimInfo(int kind, int first, int end, bool cut);
    void StartRangePlayInfo(int first, int end);
    void UpdateRangePlayInfo(int kind, int first, int end);
    void EndPlayInfo();
    void EndRangePlayInfo();
    const CZETrackUnitPlayInfo* GetTrimPlayInfo() const { return m_pTrimInfo.get(); }
    // The part range's layer of handles over the rows; null without a range.
    CZETrackPartGuideLayer* GetPartGuideLayer() const { return m_pPartGuide.get(); }
    // The trim amount d of the clip at itemIndex of row (start or end) and
    // a move's shift, pulled onto the nearest snap target.
    void SnapTrimAmount(CZETrackListCtrl* row, int itemIndex, bool start, int& d);
    void SnapMoveShift(CZETrackListCtrl* row, int itemIndex, int& shift);
    // --- A clip dragged with the mouse ---
    // Offers the drag of row's clip at a screen point to the clip row of the
    // kind under it; whether another row took it (and shows it).
    bool PassDraggedClipItem(CZETrackListCtrl* row, const ui::POINT& screen);
    // The release of a clip move: the clip at itemIndex of source by shift
    // frames onto target (source's row or another of the kind) in mode; one
    // undo step. 1 done, 0 refused or unchanged.
    int MoveDraggedTClip(CZETrackListCtrl* source, int itemIndex, CZETrackListCtrl* target, int shift, int mode);
    // Switches the mute flag of the selected clip of the active row.
    int ToggleSelectedClipMute();
    // The selected clip's start to the play cursor (the last clip's without
    // a selection): form 0 pushes it later when the cursor lies after its
    // start, form 1 pulls it earlier when the cursor lies in the blank before
    // it; the blank before it takes the change. One undo step.
    int MoveSelectedClipToCursor(int form);

    // --- The multi-selection's clips (several units on one or more rows) ---
    // The clip rows in the multi-selection, video rows first.
    std::vector<CZETrackListCtrl*> GetMultiSelClipRows() const;
    // The effect rows in the multi-selection, video rows first.
    std::vector<CZETrackEffectListCtrl*> GetMultiSelEffectRows() const;
    // Whether a group move may take transitions off row or put them on it:
    // not locked and not the hidden row of the bottom video track.
    static bool TakesGroupEffects(const CZETrackEffectListCtrl* row);
    // Whether several units are selected on clip rows.
    bool HasMultiSelection() const;
    // Several units selected on clip rows, effect rows or both: what the
    // edit commands work on as a group.
    bool HasMultiSelUnits() const;
    // The clip rows whose trans-filters are in the multi-selection, video
    // rows first.
    std::vector<CZETrackListCtrl*> GetMultiSelTransFilterRows() const;
    // Trans-filters selected on several rows: lift and ripple delete take
    // them off as a group.
    bool HasMultiSelTransFilters() const;
    // The rubber band (window client coordinates): the multi-selection
    // becomes every clip under it, row by row.
    void SelectUnitsInBand(const ui::RECT& band);
    // Adds every clip of row meeting band (row client coordinates) to its
    // selection; 1 when one was added, 0 on a locked row.
    int SelectClipsInRect(CZETrackListCtrl* row, const ui::RECT& band);
    // Select all: the multi-selection becomes every clip of the clip rows
    // and every item of the effect rows (locked rows keep out); 1 when any
    // joined.
    int SelectAllUnits();
    // Each one undo step over all rows; 0 without a multi-selection or when
    // nothing changed. Lift leaves blanks, ripple delete closes the gaps,
    // split cuts per row the selected clip under position.
    int LiftMultiSelection();
    int RippleDeleteMultiSelection();
    int SplitMultiSelection(int position);
    // Moves every selected clip and every selected transition of the effect
    // rows by shift frames, the video rows' packs by videoTracks tracks and
    // the audio rows' by audioTracks; mode 2 overwrites, any other inserts
    // the group's span on every row it lands on. One undo step; a refused
    // step puts every unit back and records nothing (0).
    int MoveMultiSelection(int shift, int videoTracks, int audioTracks, int mode);
    // Puts the multi-selection's clips on the program's clipboard as one
    // unit tractor; 0 without a multi-selection.
    int CopyMultiSelection();
    // Pastes the clipboard's tractor from the active row at position: mode
    // 2 overwrites, any other inserts the copied span on every row; packs
    // past the last track of their kind land on tracks added at the end,
    // taken away again by the paste's undo. 0 when the clipboard holds none
    // or a pack would land above the first track or on a locked row.
    int PasteMultiSelection(int position, int mode);
    // Adds tracks at the end or removes the last ones until each kind
    // (video, audio) has its count; false when the dock refuses a step.
    bool SetTrackCounts(const int counts[2]);
    // Whether a row takes media (unlocked, kinds fit).
    bool AcceptsMedia(const CZETrackListCtrl* row, CZEMediaData* media) const;
    // Before media go onto a timeline whose video rows hold no clip: when
    // the media's picture size or frame rate (at most 4096 on a side, 23.97
    // to 60 fps) differs from the project's, the user is asked whether the
    // project takes them; 1 with size and rate when accepted, else 0. No
    // question for audio, an audio row, or media without a usable picture.
    int AskMatchProfile(CZEMediaData* media, int size[2], double& rate);
    // Asks AskMatchProfile for media the active row takes and changes the
    // project's profile when accepted; true when it changed.
    bool OfferProfileOf(CZEMediaData* media);
    // AddTClipByMode without the question (refreshPreview: the preview
    // shows the edit unless a profile change refreshes it anyway).
    int PutTClipByMode(int mode, CZEMediaData* media, const ST_SECTION& section, int position, int moveCursor,
                       bool refreshPreview);

    // --- Row-level steps (the new item's index or -1; adapter may be null:
    // nothing recorded) ---
    int InsertTClipOnRow(CZETrackListCtrl* row, int trackIndex, CZEMediaData* media, const ST_SECTION* section,
                         int position, CZEUndoTClipMakeAdt* adapter);
    int OverwriteTClipOnRow(CZETrackListCtrl* row, int trackIndex, CZEMediaData* media, const ST_SECTION* section,
                            int position, CZEUndoTClipMakeAdt* adapter);
    int InsertTClipAtBlankOnRow(CZETrackListCtrl* row, int trackIndex, CZEMediaData* media,
                                const ST_SECTION* section, int position, CZEUndoTClipMakeAdt* adapter);
    // Room for a clip of length frames at position; the item index where it
    // goes. movedIndex is not followed: a moved clip leaves its row first.
    int MakeInsertRoom(CZETrackListCtrl* row, int trackIndex, int* movedIndex, int length, int position,
                       CZEUndoTClipMakeAdt* adapter);
    int MakeOverwriteRoom(CZETrackListCtrl* row, int trackIndex, int* movedIndex, int length, int position,
                          CZEUndoTClipMakeAdt* adapter);
    int MakeInsertAtBlankRoom(CZETrackListCtrl* row, int trackIndex, int* movedIndex, int length, int position,
                              CZEUndoTClipMakeAdt* adapter);
    // The room a mode makes: 1 insert, 2 overwrite, any other insert at a
    // blank.
    int MakeRoomByMode(int mode, CZETrackListCtrl* row, int trackIndex, int length, int position,
                       CZEUndoTClipMakeAdt* adapter);
    // Splits a clip at a position (the new part selected when asked); the
    // row is only invalidated: the edit's end repaints it once.
    int SplitTClipAt(CZETrackListCtrl* row, int trackIndex, int index, int position, bool selectNew,
                     CZEUndoTClipMakeAdt* adapter);
    int RemoveTClipAt(CZETrackListCtrl* row, int trackIndex, int index, CZEUndoTClipMakeAdt* adapter);
    // A lone blank on the row goes; whether one went.
    bool RemoveOnlyClipIfMatching(CZETrackListCtrl* row, int trackIndex, CZEUndoTClipMakeAdt* adapter);
    // Joins neighbouring blanks (and drops a trailing one when asked).
    void MergeBlanks(CZETrackListCtrl* row, int trackIndex, bool removeTrailing, CZEUndoTClipMakeAdt* adapter);
    // The timeline length, the row, the part range and the edit commands
    // after an edit of row (readBack: the row's items read from the engine
    // again first).
    void RefreshAfterClipEdit(CZETrackListCtrl* row, bool readBack = true);

    // --- A clip's speed and length, and its edges (trans-filters, blanks) ---
    // The selected clip of the active row at speed percent (-1: the
    // source's own speed), played backwards when reverse; one undo step.
    // The clip gets the whole length of its section at that speed; what
    // follows fits it as FitUnitsAfterRetimedClip says.
    int SetClipSpeed(int speed, int reverse);
    // The row steps of SetClipSpeed (1 done, 0 the engine refused).
    int ResetClipSpeed(CZETrackListCtrl* row, int trackIndex, int index, bool refresh, CZEUndoTClipMakeAdt* adapter);
    int ApplyClipSpeed(CZETrackListCtrl* row, int trackIndex, int index, int speed, int reverse, bool refresh,
                       CZEUndoTClipMakeAdt* adapter);
    // The units after the clip at index, whose end moved from oldEnd: a
    // shorter clip leaves a blank (a blank after it widens), so what follows
    // keeps its place; a longer one takes a blank after it first, then, by
    // the drop mode, moves what follows later (insert) or covers it
    // (overwrite), as an add in that mode does.
    void FitUnitsAfterRetimedClip(CZETrackListCtrl* row, int trackIndex, int index, int oldEnd,
                                  CZEUndoTClipMakeAdt* adapter);
    // The selected clip of the active row (a picture or a unit of free
    // length) gets length frames and the section; one undo step.
    bool SetClipLength(int length, const ST_SECTION& section, bool keepFollowing);
    // The same for the clip at index of a row; the result flags (0 refused).
    int ResizeClipLength(CZETrackListCtrl* row, int trackIndex, int index, int length, const ST_SECTION& section,
                         bool keepFollowing, CZEUndoTBKClipInfo* note);
    // The clip at index (-1: the last) of row gets length frames of its
    // own and the section (out < length); the following units follow unless
    // keepFollowing. flags get ZE_UNITLEN_*; note what became of the unit
    // after it. 1 done, 0 refused.
    int SetUnitLength(CZETrackListCtrl* row, int trackIndex, int index, int length, const ST_SECTION& section,
                      bool keepFollowing, int* flags, CZEUndoTBKClipInfo* note, CZEUndoTClipMakeAdt* adapter);
    // The clip's edit pane gives the clip at index of row the section (in,
    // out) of at most maxLength frames of its source: a blank after it gives
    // way or fills what it frees; never into a clip after it. 1 done, 0
    // refused (nothing changed).
    int ApplyClipRange(CZETrackListCtrl* row, int trackIndex, int index, int in, int out, int maxLength,
                       CZEUndoTClipMakeAdt* adapter);
    // The cut trans-filters of the clip at index on sides (1 its start, 2 its
    // end) leave the track; 1 when one did.
    int RemoveClipTransFilters(CZETrackListCtrl* row, int trackIndex, int index, int sides,
                               CZEUndoTClipMakeAdt* adapter);
    // After the clip's start (startSide) or end moved: the trans-filters at
    // its edges fit it again; 1 when one changed.
    int RefitClipTransitions(CZETrackListCtrl* row, int trackIndex, int index, bool startSide,
                             CZEUndoTClipMakeAdt* adapter);
    // After the clip at index was split: its in trans-filter ends by the
    // split point (centred on its cut), its out one goes to the second half.
    void RefitTransFiltersAfterSplit(CZETrackListCtrl* row, int trackIndex, int index, CZEUndoTClipMakeAdt* adapter);
    // Runs MergeBlanks (dropping trailing blanks, unrecorded) on the video and
    // audio rows of the named track indices.
    void MergeBlanksOfTracks(const std::vector<int>& video, const std::vector<int>& audio);
    // The form of a clip and the row step that gives it one (replay).
    bool ReadClipForm(CZETrackListCtrl* row, int trackIndex, int index, SZE_TCLIP_FORM& form) const;
    bool ApplyClipForm(CZETrackListCtrl* row, int trackIndex, int index, const SZE_TCLIP_FORM& form);
    // The replay of the speed, length and trans-filter records.
    bool ReplayTClipEdgeRecord(const CZEUndoTClipRecord& record, bool forward);

    // --- Effects, transitions and trans-filters on the timeline (each
    // addition or removal one undo step unless said otherwise) ---
    // A filter (category 0 colour, 1 video effect, 2 audio) of id on the
    // selected clip of the active row; the filter or null (locked row, no
    // clip, refused by the engine). Records nothing: the caller does (a
    // previewed preset is committed or taken back as a whole).
    CZEEIFFilter* AddEffectToSelectedClip(int category, int id);
    // The same, recorded as one undo step.
    CZEEIFFilter* AddEffectToSelectedClipRecorded(int category, int id);
    // Every filter of the selected clip goes, as one undo step.
    void RemoveAllClipFilters();
    // A transition of id at position on the active track's effect row, cut
    // to the next transition and to the timeline's end; its index or -1.
    int AddTEffectAtPos(int kind, int id, int position);
    // Transition index of the effect row (kind, trackIndex) gets the range
    // [its start, its start + n + 1); 0 when refused (n < 1, apply 0, the
    // next transition or the timeline's end in the way).
    int ApplyTransitionRange(int kind, int trackIndex, int index, int n, int apply);
    // A trans-filter of id on the start (atStart) or end side of the
    // selected clip of the active video row, as long as the setting says
    // and the clip allows; one there is replaced. The trans-filter or null.
    CZEEIFTransFilter* AddTransFilterToSelectedClip(int kind, int id, bool atStart);
    // The trans-filter length a new one gets (the setting's seconds at the
    // engine's rate).
    int DefaultTransFilterLength() const;
    // A length in seconds as whole frames (at least one).
    static int TransFilterFrames(double seconds, double fps);
    // Replays transition (8) and trans-filter (10) commands.
    int ReplayEffectCmd(int kind, CZEUndoCmd* command, bool redo);

    // Effect rows
    // Transitions on the effect rows (row: an effect row, trackIndex: its
    // track's index among the tracks of its kind; range: {start, end
    // exclusive}). Each edit with undo is one step (1 done, 0 refused,
    // nothing changed). The row steps answer the unit's index or -1 and
    // record into adapter (may be null); values, when given, is the
    // transition whose values a new one takes.
    int InsertCutTEffect(CZETrackEffectListCtrl* row, int trackIndex, int kind, int id, const int range[2]);
    int OverwriteTEffect(CZETrackEffectListCtrl* row, int trackIndex, int kind, int id, const int range[2]);
    int InsertTEffectAtBlank(CZETrackEffectListCtrl* row, int trackIndex, int kind, int id, const int range[2]);
    int InsertCutTEffectOnRow(CZETrackEffectListCtrl* row, int trackIndex, int kind, int id, const int range[2],
                              CZEUndoTClipMakeAdt* adapter, const CZEEIFFeatureUnit* values = nullptr);
    int OverwriteTEffectOnRow(CZETrackEffectListCtrl* row, int trackIndex, int kind, int id, const int range[2],
                              CZEUndoTClipMakeAdt* adapter, const CZEEIFFeatureUnit* values = nullptr);
    int InsertTEffectAtBlankOnRow(CZETrackEffectListCtrl* row, int trackIndex, int kind, int id, const int range[2],
                                  CZEUndoTClipMakeAdt* adapter, const CZEEIFFeatureUnit* values = nullptr);
    // Room for range: the index where a unit of it goes. movedIndex (may be
    // null) names a unit being moved on the row, kept and followed.
    int MakeInsertCutRoom(CZETrackEffectListCtrl* row, int trackIndex, int* movedIndex, int range[2],
                          CZEUndoTClipMakeAdt* adapter);
    int MakeEffectOverwriteRoom(CZETrackEffectListCtrl* row, int trackIndex, int* movedIndex, int range[2],
                                CZEUndoTClipMakeAdt* adapter);
    using TEffectRoomMaker = int (CZETrackWnd::*)(CZETrackEffectListCtrl*, int, int*, int[2], CZEUndoTClipMakeAdt*);
    // A new transition of id where makeRoom made room for range; its index
    // or -1.
    int CreateTEffectInRoom(CZETrackEffectListCtrl* row, int trackIndex, int id, const int range[2],
                            CZEUndoTClipMakeAdt* adapter, const CZEEIFFeatureUnit* values, TEffectRoomMaker makeRoom);
    // May move range onto the nearer edge of a unit its start lies in.
    int MakeEffectAtBlankRoom(CZETrackEffectListCtrl* row, int trackIndex, int* movedIndex, int range[2],
                              CZEUndoTClipMakeAdt* adapter);
    // Unit index becomes [start, position) and a copy of it [position, end).
    int SplitTEffectAt(CZETrackEffectListCtrl* row, int trackIndex, int index, int position,
                       CZEUndoTClipMakeAdt* adapter);
    // On the active effect row's selected unit.
    int SplitTEffectAtPos(int position);
    int DeleteSelTEffect();
    int RippleDeleteSelTEffect();
    // Trims of unit index of the active effect row by amount frames (start:
    // later for amount > 0; end: earlier for amount > 0), held by the
    // neighbours, frame 0 and the timeline's length.
    int TrimTEffectStart(int index, int amount);
    int TrimTEffectEnd(int index, int amount);
    int TrimTEffectStartOnRow(CZETrackEffectListCtrl* row, int trackIndex, int index, int amount,
                              CZEUndoTClipMakeAdt* adapter);
    int TrimTEffectEndOnRow(CZETrackEffectListCtrl* row, int trackIndex, int index, int amount,
                            CZEUndoTClipMakeAdt* adapter);
    // Moves of unit index of the active effect row by shift frames in the
    // paste mode's room (0 at a blank, 1 insert-cut, 2 overwrite), on the
    // row or onto the effect row targetRowIndex of the kind.
    int MoveTEffect(int index, int shift);
    int MoveTEffectToTrack(int targetRowIndex, int index, int shift);
    int MoveTEffectOnRow(int mode, CZETrackEffectListCtrl* row, int trackIndex, int index, int* shift, int* oldStart,
                         CZEUndoTClipMakeAdt* adapter);
    // Unit index goes to list index target (before the move) with range.
    int MoveEffectUnit(CZETrackEffectListCtrl* row, int trackIndex, int index, int target, const int range[2],
                       CZEUndoTClipMakeAdt* adapter);
    int MoveTEffectToRow(int mode, CZETrackEffectListCtrl* source, int sourceTrack, CZETrackEffectListCtrl* target,
                         int targetTrack, int index, int* shift, CZEUndoTClipMakeAdt* adapter);
    // A copy of source's unit index at targetIndex of target moved by
    // shift, the unit leaving source; targetIndex, or -1 when refused.
    int PutTEffectOnRow(CZETrackEffectListCtrl* source, int sourceTrack, int index, CZETrackEffectListCtrl* target,
                        int targetTrack, int targetIndex, int shift, CZEUndoTClipMakeAdt* adapter);
    // The selected unit of the active effect row when the multi-selection
    // holds an effect row, else -1.
    int GetSelectedTEffect() const;
    // The edit commands on a selected transition and the paste of one at
    // position; -1 when they are not about transitions.
    int CopyOrCutTEffect(bool cut);
    int PasteTEffect(int position);
    // The replay of a transition step and of a transition command.
    bool ReplayTEffectRecord(const CZEUndoTClipRecord& record, bool forward);
    int ReplayTEffectSteps(CZEUndoCmd* command, bool redo);
    // The rows, the timeline length, the part range, the edit commands and
    // the preview after an edit of row.
    void RefreshAfterEffectEdit(CZETrackEffectListCtrl* row);
    // The effect row's track kind (0 video, 1 audio).
    static int EffectRowKind(const CZETrackEffectListCtrl* row);

    // Trans-filter row
    // The selected trans-filter of the active row (and the row), or null.
    CZEEIFTransFilter* GetSelectedTransFilter(CZETrackListCtrl** row = nullptr) const;
    // The selected trans-filter goes / goes to the clipboard / both, each
    // removal one undo step; 1 done.
    int DeleteSelTransFilter();
    int CopySelectedTransFilter();
    int CutSelTransFilter();
    // The clipboard's trans-filter at the end of the selected clip (or of
    // the clip of the selected trans-filter) with its own length, what is
    // in the way replaced; one undo step, 1 done.
    int PasteTransFilter();
    // The selected trans-filter becomes one of id over the same range and
    // clips; one undo step, 1 done.
    int ReplaceSelectedTransFilter(int kind, int id);
    // Trans-filter index of row gets the place's range and links (a trim
    // or a move by the pointer; edit kind ZE_TCLIP_EDIT_TF_TRIM or _MOVE),
    // as one undo step; 0 when refused (locked row, no change, the range
    // meeting another trans-filter, the engine). A move in an insert paste
    // mode is cut short between its neighbours instead, refused when
    // nothing is left.
    int ApplyTransFilterEdit(CZETrackListCtrl* row, int index, const SZE_TCLIP_TF& place, int kind);
    // Place cut to [lo, hi) keeping its clip's edge or its cut; false when
    // nothing (or no valid form) is left.
    static bool ClampTransFilterPlace(CZETrackListCtrl* row, SZE_TCLIP_TF& place, int lo, int hi);
    // The trans-filters of the clip at index leave it and its track, each
    // recorded with a copy (a removed clip's come back on undo); the count.
    int TakeClipTransFiltersOff(CZETrackListCtrl* row, int trackIndex, int index, CZEUndoTClipMakeAdt* adapter);
    // A trans-filter on the start (side 1) or end (2) side of clip, or (16)
    // across the cut after it, length frames at most, made from copy (null:
    // a new one of id); the ones in its way replaced and recorded. Null when
    // refused, nothing changed.
    CZEEIFTransFilter* PutTransFilterOnClip(CZETrackListCtrl* row, int clip, int side, int length, int kind, int id,
                                            const CZEEIFFeatureUnit* copy);

    // --- Edit modes of the selected clip, its length or speed dialog ---
    // Type 0 the media attributes (volume and mute) of a media clip, 1 its
    // filters shown alone, 2 its filters, 3 its property panel (the main
    // frame's code 11, the unit under the cursor first). Nothing on a locked
    // row or without a selected clip; types 0-2 begin their edit once the
    // dock takes part in clip edits (until then they end the running ones).
    void EnterClipEditMode(int type);
    // The edit of the active row's selected trans-filter, with the dock as
    // its primary parter: nothing on a locked row or without a selection.
    void EnterTransFilterEditMode();
    // A trans-filter's parameter of its edit (length, form, a range put
    // back, or nothing but the form read): placed without an undo step, the
    // form written back into the parameter; false when refused.
    bool ApplyTransFilterParam(int trackKind, int trackIndex, int index, void* parameter, int& code);
    // The place of the trans-filter at index in form state (0 start, 1 end,
    // 2 cut) over [start, end) at its cut; index -1 when the form has no clip.
    SZE_TCLIP_TF TransFilterPlaceInForm(int trackKind, int trackIndex, int index, int state, int start, int end) const;
    // The selected transition of the active effect row in its edit (kind 3),
    // which the contents window's transition pane joins.
    void EnterTransitionEditMode();
    // The dock's side of a running edit: a change of the edited item, and
    // its end, recorded as one undo step (non-zero when pushed).
    void OnEditUpdate(int flags);
    int OnEditTakeOver(CZEClipEditAnchor* anchor);
    // The take-over of a clip's effect edit: one value step per changed
    // effect, or the list step when effects moved, came or went.
    int TakeOverClipEdit(CZEClipEditAnchor* anchor);
    // A transition edit that changed the range or the values: one step
    // that takes the old transition off and puts the new one on.
    int TakeOverTransitionEdit(CZEClipEditAnchor* anchor);
    // An attribute edit (edit mode 1) that changed the level or mute: one
    // step with both before and after.
    int TakeOverLevelEdit(CZETClipEditModeData* record, const CZETClipBackData* snapshot);
    // The length dialog for a clip of free length, else the speed dialog;
    // OK applies the result as one undo step. 1 when applied.
    int EditClipLengthOrSpeed();
    // Seeks to the selected unit of the active row (the last without a
    // selection): which 0 its first frame, 1 its last, 2 the one after it.
    // The frame, or -1.
    int SeekToSelectedUnit(int which);
    // Shows the timeline at the cursor in the preview again.
    void RefreshPreviewAtCursor();
    // Ends, without taking it over, an edit of the active track's selected
    // clip or transition.
    void EndEditOfSelectedUnits();
    // How far the clip at index of row may run: the next unit's start, the
    // frame after a following blank, -1 when nothing follows.
    int GetClipEditLimit(CZETrackListCtrl* row, int index) const;

    // --- Drops from the media bin and the library pages (ZETrackWndDrop.cpp;
    // points in screen coordinates, the guide's place record a
    // CZETrackDropPlace). Enter and over answer 1 when the drop would be
    // taken and let the row under the point place the guide; a refusal parks
    // it. The drop is one undo step: 1 done, 0 refused after the message
    // (6773 locked row, 7374 past the length limit). ---
    int DragEnterUnits(CZETargetDropData* drag, CZEDropGuideCtrl* guide, ui::POINT screen);
    int DragOverUnits(CZETargetDropData* drag, CZEDropGuideCtrl* guide, ui::POINT screen);
    int DropUnits(CZETargetDropData* drag, CZEDropGuideCtrl* guide, ui::POINT screen);
    int DropMediaItems(CZETargetDropData* drag, CZEDropGuideCtrl* guide, ui::POINT screen);
    int DropClipFilter(CZETargetDropData* drag, CZEDropGuideCtrl* guide);
    int CanDropTransFilter(CZETargetDropData* drag, CZETrackListCtrl* row, int screenX);
    int CanDropClipFilter(CZETargetDropData* drag, CZETrackListCtrl* row, int screenX);
    int CanDropEffectUnit(CZETargetDropData* drag, CZETrackEffectListCtrl* row);
    // The guide to the snapped x of the point with no target.
    void ParkDropGuide(CZEDropGuideCtrl* guide, ui::POINT screen);
    // The time codes of media dropped at position (their first and last
    // frame) to the play-information listeners (the control bar).
    void ReportDropSpan(const CZEMediaDataArray& media, int position);
    // The effect row whose window holds the screen y, or null.
    CZETrackEffectListCtrl* FindEffectRowAtY(int screenY) const;
    // The list at position on the active row, one clip after the other, as
    // one undo step (modes of AddTClipByMode); 1 when one was added or
    // the list is empty. The first item may set the project's profile.
    int AddTClipsByMode(int mode, const CZEMediaDataArray& media, int position);
    // The modes of AddTClipsByMode without the question and the length
    // limit: one room of the list's summed length, the clips in list order
    // (all selected, the row alone in the multi-selection), one undo step.
    int AddTClips(const CZEMediaDataArray& media);
    int InsertTClips(const CZEMediaDataArray& media, int position);
    int OverwriteTClips(const CZEMediaDataArray& media, int position);
    int InsertTClipsAfterSel(const CZEMediaDataArray& media);
    int InsertTClipsAtBlank(const CZEMediaDataArray& media, int position);
    int PutTClipsByMode(int mode, const CZEMediaDataArray& media, int position);
    // Row level: the room of the mode, then PutTClipsOnRow; the first new
    // clip's index or -1.
    int AddTClipsOnRowByMode(int mode, CZETrackListCtrl* row, int trackIndex, const CZEMediaDataArray& media,
                             int position, CZEUndoTClipMakeAdt* adapter);
    // The media as whole clips from index (-1 or past the end: the end) on,
    // in list order, recorded as one run; the index, or -1 with the row as
    // it was (an insert refused).
    int PutTClipsOnRow(CZETrackListCtrl* row, int trackIndex, int index, const CZEMediaDataArray& media,
                       CZEUndoTClipMakeAdt* adapter);

    // --- Undo and redo of the unit commands (kinds 5-10) ---
    int UndoCmd(int kind, CZEUndoCmd* command) { return ReplayCmd(kind, command, false); }
    int RedoCmd(int kind, CZEUndoCmd* command) { return ReplayCmd(kind, command, true); }
    int ReplayCmd(int kind, CZEUndoCmd* command, bool redo);
    // Makes the recorded steps again (redo, first to last) or takes them
    // back (last to first); 0 when a step failed (the rest are still tried).
    int ReplayTClipRecords(const std::vector<CZEUndoTClipRecord>& records, bool redo);

    // Track undo
    // A header's state as the track undo records it (ZE_TRACKUNDO_* bits;
    // 0 without a header), and the bits applied through its setters (only
    // those that differ).
    static int32_t GetTrackUndoState(const CZETrackHeader* header);
    static void SetTrackUndoState(CZETrackHeader* header, int32_t bits);
    // The record a deletion of the track (kind, index) needs to give it back:
    // its state bits, name and row flags, and when it holds units the records
    // of its items (last to first), trans-filters and transitions. Null
    // without the track or when one of its clips cannot be described.
    std::unique_ptr<CZEUndoUnitTrackData> MakeDeleteTrackRecord(int kind, int index);
    // Gives a track made again its units back: the clips, then the
    // trans-filters, then the transitions; 0 when one failed (the rest are
    // still tried).
    int RestoreTrackUnits(int kind, int index, const CZEUndoUnitTrackUnitData& record);
    // Takes the clips of row whose media (or whose copy's source) is listed
    // off the row from the last, recording each into group (may be null);
    // a media leaves the list once the row no longer uses it.
    void RemoveMediaClips(int kind, int index, CVXPTRArray<CZEMediaData>& media, CZEUndoDeleteClipTracks* group);
    // Replays a group of clips a deletion took from several tracks (undo:
    // members last to first); 0 without members.
    int ReplayDeleteClipTracks(const CZEUndoDeleteClipTracks& group, bool redo);

    // --- Notices ---
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument) override;
    ui::LRESULT OnDeferredCommand(ui::WPARAM code, ui::LPARAM argument) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void LayoutRows(CZETrackRowArray& rows, CZEEffectRowArray& effects, ui::RECT& running, bool audio,
                    bool resized);
    void OnActiveRowChanged(CZETrackListCtrl* previous, CZETrackListCtrl* row);
    // Activation inside a batch of the two state words (each told once).
    void ActivateInBatch(CZETrackListCtrl* row, CZETrackEffectListCtrl* effect);
    void ChangeTrackBits(int32_t set, int32_t clear, bool direct);
    void HandOverScroll(CZETrackListCtrl* row, CZETrackEffectListCtrl* effect);
    // The active row when it takes edits (exists, unlocked), else null.
    CZETrackListCtrl* GetEditRow() const;
    // Inserts media's frames [in, out] as a new clip at index (-1 the end).
    int InsertClipAt(CZETrackListCtrl* row, int trackIndex, int index, CZEMediaData* media, int in, int out,
                     bool select, CZEUndoTClipMakeAdt* adapter);
    // A blank of length frames at index (-1 the end).
    int InsertBlankAt(CZETrackListCtrl* row, int trackIndex, int index, int length, CZEUndoTClipMakeAdt* adapter);
    // Makes a described clip again at index, with copies of filters (may be
    // null).
    int InsertDescribedClip(CZETrackListCtrl* row, int trackIndex, int index, const CZEClipIndex& clip,
                            const CZEFilterData* filters, bool select, CZEUndoTClipMakeAdt* adapter);
    // Shows record, which the engine has just taken at clipIndex, as an item
    // of row (a clip selected when asked). Each of these answers the new
    // item's index, or -1 with the engine left as it was.
    int ShowInsertedClip(CZETrackListCtrl* row, int trackIndex, int clipIndex, CZETrackData* record, bool select,
                         CZEUndoTClipMakeAdt* adapter);
    // The section to insert: the given one, or the media's own for (-1, -1);
    // false when there is none to insert (no frames).
    static bool ResolveSection(CZEMediaData* media, const ST_SECTION* section, int& in, int& out);
    // The row step of the add modes 1, 2 and 4: media's section at position,
    // in the room of the mode.
    int AddTClipOnRow(int mode, CZETrackListCtrl* row, int trackIndex, CZEMediaData* media, const ST_SECTION* section,
                      int position, CZEUndoTClipMakeAdt* adapter);
    // The one frame of the add modes 1, 2 and 4.
    int AddAtPosition(int mode, CZEMediaData* media, const ST_SECTION* section, int position, bool moveCursor);
    // The engine redraws the preview unless the plant holds refreshes.
    void RefreshPreviewUnlessHeld();
    // Ends an edit of the active row: done, its steps go to the history as
    // one undo step selecting item select on redo and the preview follows;
    // else they are taken back. The row follows either way; 1 when done.
    // An edit that moves clip edges along the row (pushing or pulling clips,
    // trimming, re-timing) hands the anchors it took of the row's
    // trans-filters before: they follow their clip edges.
    int EndTClipEdit(CZEUndoTClipMakeAdt& adapter, bool done, int kind, CZETrackListCtrl* row, int select,
                     CZETransFilterAnchors* anchors = nullptr);
    // The blank at index gets length frames (none for 0 or less).
    bool SetBlankLength(CZETrackListCtrl* row, int trackIndex, int index, int length, CZEUndoTClipMakeAdt* adapter);
    bool SetClipSectionRecorded(CZETrackListCtrl* row, int trackIndex, int index, int in, int out,
                                CZEUndoTClipMakeAdt* adapter);
    // As SetClipSectionRecorded; a section longer than an extendable clip's
    // producer lengthens it first (recorded as the clip's form).
    bool SetClipSectionExtending(CZETrackListCtrl* row, int trackIndex, int index, int in, int out,
                                 CZEUndoTClipMakeAdt* adapter);
    // The lift, ripple delete (edit kinds) and split of the multi-selection.
    int EditMultiSelection(int kind, int position);
    // The selected trans-filters of row leave it and its track, each
    // recorded with a copy; the count (0 on a locked row).
    int TakeSelectedTransFiltersOff(CZETrackListCtrl* row, CZEUndoTClipMakeAdt* adapter);
    // Lands a row's share of a group move or paste, the clips in row order at
    // their positions: mode 2 overwrites clip by clip; any other opens
    // [spanStart, spanEnd) so every row stays in step, blanks keeping the gaps
    // between the clips. Each clip's record goes to its m_pPlaced; false when
    // a step fails (the caller rolls the adapter back).
    bool LandClips(CZETrackListCtrl* row, int track, std::vector<CZECBUTClip>& clips, int spanStart, int spanEnd,
                   int mode, CZEUndoTClipMakeAdt* adapter);
    // A group move's transitions of an effect row (indices in row order)
    // taken off it, each to land shift frames on; false when a step fails.
    bool LiftTEffects(CZETrackEffectListCtrl* row, int track, const std::vector<int>& indices, int shift,
                      std::vector<SZE_FLOAT_TEFFECT>& lifted, CZEUndoTClipMakeAdt* adapter);
    // Lands them on row as LandClips lands clips (mode 2 overwrites each
    // one's frames, any other cuts [spanStart, spanEnd) open once), each
    // placed transition noted; false when a step fails.
    // The multi-selection's lift (kind ZE_TCLIP_EDIT_LIFT: gaps kept),
    // ripple delete (ZE_TCLIP_EDIT_DELETE) or split at position
    // (ZE_TCLIP_EDIT_SPLIT: the selected transition under it) on one effect
    // row; whether it changed.
    bool EditSelectedTEffects(CZETrackEffectListCtrl* row, int kind, int position, CZEUndoTClipMakeAdt* adapter);
    bool LandTEffects(CZETrackEffectListCtrl* row, int track, std::vector<SZE_FLOAT_TEFFECT>& units, int spanStart,
                      int spanEnd, int mode, CZEUndoTClipMakeAdt* adapter);
    // Adds the landed clips to the row's selection; whether any was found.
    static bool SelectLandedClips(CZETrackListCtrl* row, const std::vector<CZECBUTClip>& clips);
    // --- Effect units ---
    // The clip's filters become copies of list (null: none).
    bool ReplaceClipFilters(CZETrackListCtrl* row, int trackIndex, int index, const CZEFilterData* list);
    // A transition / trans-filter made again from its record; the list
    // index or -1.
    int RecreateTransition(int trackKind, int trackIndex, const CZEUndoTEffectUnitData& record);
    int RecreateTransFilter(int trackKind, int trackIndex, const CZEUndoTEffectUnitData& record);
    // The unit starting at the record's start goes; false when none.
    bool RemoveRecordedTransition(int trackKind, int trackIndex, const CZEUndoTEffectUnitData& record);
    bool RemoveRecordedTransFilter(int trackKind, int trackIndex, const CZEUndoTEffectUnitData& record);
    // Unlinks a trans-filter from the clips of row and removes it.
    void RemoveTransFilter(CZETrackListCtrl* row, int trackIndex, CZEEIFTransFilter* filter);
    // Puts a recorded clip back at the record's index; the index or -1.
    int ReinsertRecordedClip(const CZEUndoTClipRecord& record);
    bool ReplayTClipRecord(const CZEUndoTClipRecord& record, bool forward);
    // The previewed filter's row and clip; false without a filter preview.
    bool PresetFilterTarget(CZETrackListCtrl*& row, CZETrackData*& unit) const;

    CZETrackDockWnd* m_pDock;
    int m_snapGuides[2] = {-1, -1};
    std::unique_ptr<CZETrackUnitPlayInfo> m_pTrimInfo; // the running trim's or range's
    std::unique_ptr<CZETrackPartGuideLayer> m_pPartGuide; // while a part range is active
    CZEClipMgr* m_pManager;
    CZETrackRulerWnd* m_pRuler;
    int m_nVScroll = 0;
    int m_nActive = -1;
    std::unique_ptr<CZEMultiSelTrackUnit> m_pMultiSel;
    CZETrackPreSet m_preset;
    CZETrackState m_trackState{this};
    CZETrackRowArray* m_pActiveRows = nullptr;
    CZETrackRowArray m_videoRows;
    CZETrackRowArray m_audioRows;
    CZEEffectRowArray* m_pActiveEffects = nullptr;
    CZEEffectRowArray m_videoEffects;
    CZEEffectRowArray m_audioEffects;
    std::unique_ptr<CZEThumbMaker> m_pThumbMaker;
    // The part range's guide (start, end exclusive); -1 while inactive.
    int m_nPartStart = -1;
    int m_nPartEnd = -1;
    int m_nLostMediaClips = 0;
    std::vector<CVXWString> m_droppedClips;
};
