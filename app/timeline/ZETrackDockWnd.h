// CZETrackDockWnd: the timeline pane of the main frame. At its least it
// makes the time ruler, the header column, the timeline window and the zoom
// bar, lays them out in the dock's rows, follows the ruler's scrubbing and
// the zoom bar's reports, keeps the play cursor and the horizontal and
// vertical scroll positions (Shift and the wheel scroll across, the wheel
// alone down, Ctrl and the wheel zoom), starts with a main video, a second
// video and a main audio track and carries out the headers' insert and
// delete commands. It is the clip manager's timeline (CZETimelineSeam). A
// select bar along its top shows whether the timeline is the selected pane,
// and the position bar, a layered pop-up it owns, marks the play cursor over
// the ruler and the rows. Owned by the main frame; UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZEClipEditAnchor.h"
#include "ZEListener.h"
#include "ZEPlayerSeams.h"
#include "ZEScrollWnd.h"
#include "ZEStateListener.h"
#include "ZEWnd.h"
#include "ZETrackSection.h"

class CZEBMarkList;
class CZEBookmarkData;
class CZEClipMgr;
class CZEDropGuideCtrl;
class CZETargetDropData;
class CZEUndoTrack;
class CZEUndoTrackPartRange;
class CZEUndoUnitTrackData;
class CZETrackCtrlBar;
class CZETrackHeader;
class CZETrackHeaderCtrlBar;
class CZETrackHeaderWnd;
class CZETrackRulerWnd;
class CZETrackWnd;
class CZEEIFFilter;
class CZEPosBar;
class CZEPosGuideCtrl;
class CZETrackHitGuider;
class CZESelectBar;
class CZEEIFTransition;
class CZEZoomCtrlBar;
namespace tinyxml2 {
class XMLElement;
}

// Dock flags.
inline constexpr uint8_t ZE_DOCK_SCRUBBING = 0x1, ZE_DOCK_OVER_SCROLLBAR = 0x2;
// The children's control ids.
inline constexpr ui::UINT ZE_DOCK_RULER_ID = 3, ZE_DOCK_HEADERS_ID = 4, ZE_DOCK_TRACKS_ID = 5;

class CZETrackDockWnd;
// The dock's preset edit partner (ZETrackDockEffects.cpp).
std::unique_ptr<CZEPreSetEditParter> ZE_MakeTrackDockPresetParter(CZETrackDockWnd* dock);
// The dock's clip edit partner (ZETrackDockEffects.cpp).
std::unique_ptr<CZEClipEditParter> ZE_MakeTrackDockEditParter(CZETrackDockWnd* dock);

class CZETrackDockWnd : public CZEWnd, public CZETimelineSeam, public CZEStateListener, public CZEMouseCmdListener {
public:
    CZETrackDockWnd();
    ~CZETrackDockWnd() override;

    // A visible child of parent (the children are made in WM_CREATE).
    ui::BOOL CreateDock(ui::Wnd* parent, ui::UINT id);

    CZETrackCtrlBar* GetCtrlBar() const { return m_pCtrlBar.get(); }
    CZETrackRulerWnd* GetRuler() const { return m_pRuler.get(); }
    CZETrackHeaderCtrlBar* GetHeaderBar() const { return m_pHeaderBar.get(); }
    CZETrackHeaderWnd* GetHeaderColumn() const { return m_pHeaders.get(); }
    CZETrackWnd* GetTrackWnd() const { return m_pTracks.get(); }
    CZEZoomCtrlBar* GetZoomBar() const { return m_pZoomBar.get(); }
    CZEPosBar* GetPosBar() const { return m_pPosBar.get(); }
    CZESelectBar* GetSelectBar() const { return m_pSelectBar.get(); }
    CZEClipMgr* GetClipMgr() const { return m_pManager; }
    CZEScrollCtrlBar& GetHScrollBar() { return m_wndHScroll; }
    CZEScrollCtrlBar& GetVScrollBar() { return m_wndVScroll; }
    int GetHScrollPos() const { return m_nHScroll; }
    int GetVScrollPos() const { return m_nVScroll; }
    // Whether dragged units snap within a catch width (else only exactly):
    // the header bar's switch.
    bool IsSnapOn() const;
    void SetSnap(bool on);
    // The rectangles of the last layout (dock client coordinates).
    const std::vector<ui::RECT>& GetLayoutRects() const { return m_layout; }

    // --- Tracks ---
    // The default tracks (main video, video, main audio), after a reset
    // unless keepProject.
    void InitTracks(bool keepProject, bool noRowRefresh);
    // Empties the timeline (rows, headers, zoom 25, scroll 0).
    void ResetTimeline();
    // A new track of the kind at the end: its header, then its rows; the
    // new index, -1 when either fails.
    int AddTrack(int kind, bool main, bool relayout);
    // The header bar's add: a track of the kind at the end, the view moved a
    // page towards it (down for audio, up for video).
    void AddTrackAndScroll(int kind);
    // Deletes the active track and its header.
    void DeleteActiveTrack();
    // A track of the active track's kind next to it on screen (below:
    // under it). Adding, inserting, deleting and removing empty tracks are
    // one undo step each.
    void InsertTrackNextToActive(bool below);
    // Removes every empty track that is neither main nor locked, with its
    // header (the multi-selection cleared first); 1 when one was removed.
    int RemoveEmptyTracks();
    // Removes a track's rows and header; 1 on success.
    int RemoveTrack(int kind, int index);
    // Relayout after a header changed a track's height or effect row.
    void OnTrackLayoutChanged();
    // The rename and attribute undo of a header: one undo step each (the
    // custom name before the rename, empty for the automatic label; the
    // state before a button changes it).
    void RecordTrackRename(CZETrackHeader* header, const std::u16string& oldName);
    void RecordTrackAttributes(CZETrackHeader* header);

    // Track undo
    // Replays a track command (kind 4) and a tracks command (kind 9: the
    // tracks one action deleted, the clips a deletion of media took).
    int UndoTrackCmd(CZEUndoCmd* command) override { return ReplayTrackCmd(command, false); }
    int RedoTrackCmd(CZEUndoCmd* command) override { return ReplayTrackCmd(command, true); }
    int ReplayTrackCmd(CZEUndoCmd* command, bool redo);
    int ReplayTracksCmd(CZEUndoCmd* command, bool redo);
    int ReplayTrackObject(CZEUndoTrack* object, bool redo);
    // A track of the kind made again at index, its header first; with a
    // record its state, name, row flags and units come back. 1 when made (a
    // header whose rows fail is removed again, 0).
    int RecreateTrack(int kind, int index, const CZEUndoUnitTrackData* record);
    // The media removal's row step with undo: the row's clips that play the
    // listed media leave it, recorded into tracksCmd's group.
    void ApplyToTrackClips(int kind, int index, CVXPTRArray<CZEMediaData>& media, CZEUnodClipMakeAdt* adapter,
                           CZEUndoCmd* tracksCmd) override;

    // --- Track section of the project file ---
    // Writes "CRTrackArr" (snap, zoom, length, the four track arrays, the
    // bookmarks) as text at depth (CZEXmlTextWriter) into out; 1 when the
    // track arrays were written, else 0 and out untouched.
    int SaveXmlText(std::string& out, int depth);
    // The same section appended to parent's tree.
    int SaveXml(tinyxml2::XMLElement* parent);
    // Reads "CRTrackArr" into the emptied timeline; clips resolve through
    // map. 0 read, 3 a damaged section, else the message pump's stop.
    int LoadXml(tinyxml2::XMLElement* element, const CZEClipIndexMap& map);
    // Clips of the last LoadXml whose media map did not resolve (read as
    // blanks: the caller decides whether that loses the project's media).
    int GetLostMediaClips() const;
    // The clips the last read put blanks in place of (CZETrackWnd::GetDroppedClips).
    std::vector<CVXWString> GetDroppedClips() const;
    // 1 when bookmarks were read.
    int ReadBookmarks(const tinyxml2::XMLElement* element);

    // --- Cursor, scrolling and zoom ---
    // Moves the cursor and keeps it in view; the ruler reports it.
    void SetPlayCursorPos(int frame, bool force);
    int SetHScrollPos(int pos, bool force);
    int SetVScrollPos(int pos);
    void UpdateHScroll();
    void UpdateVScroll();
    // Re-reads the engine's timeline length into the ruler; non-zero when
    // the ruler's geometry changed.
    int UpdateTimelineLength();
    // After a project opened or was started: the player shows the timeline
    // from its first frame, with its length, ready to play.
    void ShowFromStart();
    // Applies a zoom value (0-100) as the zoom bar reports it.
    void ApplyZoom(float zoom);
    void RefreshCursorSelection();

    // --- Effects on the timeline (each one undo step inside an edit batch) ---
    // The effect (category, id) on the active row's selected clip; the
    // filter or null.
    CZEEIFFilter* AddEffectToSelectedClip(int kind, int index) override;
    CZETrackData* GetSelectedClip() const override;
    int GetSelectedClipStart() const override;
    int GetSelectedClipLength() const override;
    int MoveClipFilter(int from, int to) override;
    int RemoveClipFilterAt(int index) override;
    // The transition (kind, id) at the cursor on the active track's effect
    // row; the transition or null.
    CZEEIFTransition* AddEffectUnitAtCursor(int kind, int index) override;
    // The ruler's frame count; the selected transition (or one of a row)
    // resized, as the transition pane asks.
    int GetFrameLimit() const override;
    bool ResizeSelectedTransition(int start, int last) override;
    bool ResizeTransition(int trackKind, int row, int index, int lastOffset) override;
    bool ApplyTransFilterParam(int trackKind, int row, int index, void* parameter, int& code) override;

    // --- Drops from the media bin (kind 4) and the library pages (kind 8),
    // handed on by the frame's drop handler (ZETrackDockDrop.cpp; screen
    // points). Over the timeline window the window places the drag and the
    // drop guide shows it; over the header column a drag is taken when the
    // row at its height suits it. Enter and over answer 1 when a drop is
    // possible there, the drop 1 when the timeline window took it (inside
    // an edit batch). Leave and every drop hide the guide. ---
    int OnDragEnter(CZETargetDropData* drag, ui::POINT screen);
    int OnDragOver(CZETargetDropData* drag, ui::POINT screen);
    int OnDrop(CZETargetDropData* drag, ui::POINT screen);
    void OnDragLeave();
    // The guide over the timeline window (made on the first drag; null
    // before).
    CZEDropGuideCtrl* GetDropGuide() const { return m_pDropGuide.get(); }

private:
    // The guide for the timeline window's present screen area; the common
    // steps of enter and over; the guide hidden and untargeted.
    CZEDropGuideCtrl* PrepareDropGuide();
    int PlaceDrag(CZETargetDropData* drag, ui::POINT screen, bool entering);
    void EndDropGuide();
    std::unique_ptr<CZEDropGuideCtrl> m_pDropGuide;

public:
    // --- Bookmarks (each change one undo step inside an edit batch) ---
    // A bookmark at frame, its marker at x; 1 when added.
    int InsertBookmark(int x, int frame);
    int AddBookmarkAtCursor();
    void DeleteBookmark(int index);
    void DeleteSelectedBookmark();
    void DeleteAllBookmarks();
    // Empties the markers and the pool without undo; 1 when there were any.
    int ClearBookmarks();
    // The marker dialog for the selected bookmark; 0 without one.
    int EditSelectedBookmark();
    // Edits the bookmark at the cursor or adds one there, and shows the
    // timeline at the cursor.
    void ToggleBookmarkAtCursor();
    // The selected bookmark to frame (a bookmark there is replaced); 1 when
    // it moved.
    int MoveBookmark(int frame);
    // The cursor to the nearest bookmark before (previous) or after it.
    void GoToBookmark(bool previous);
    CZEBMarkList* GetBookmarkList() const;

    // --- Part range (each change one undo step) ---
    // A range from the cursor forward (to the play length) or backward (to
    // the start); 1 when one was shown.
    int ActivatePartRange(int forward);
    int ActivateWholePartRange();
    void DeactivatePartRange();
    // The active range's start (forward) or end moved to the cursor; 1 when
    // it changed.
    int ChangePartRange(int forward);
    // The active range over the whole timeline; 1 when one was active.
    int ResetPartRangeToWhole();
    // The played length of the timeline (0: nothing to play).
    int GetPlayLength() const;
    // The range for cursor frame c over play length L from the active one
    // (start -1: none); false when none results.
    static bool ComputePartRange(int start, int end, int c, int L, bool forward, int& newStart, int& newEnd);

    // --- CZETimelineSeam ---
    int GetCursor() const override;
    void SetPlayCursorPos(int position) override { SetPlayCursorPos(position, false); }
    void SeekTo(int position, bool quiet) override;
    int GetTimelineLength() const override;
    bool GetActiveRowClipLengths(std::vector<int>& lengths) const override;
    void SetPartRange(int start, int end) override;
    bool GetPartRange(int& start, int& end) const override;
    // The player's marks drag the active range: one undo step from the
    // range before the drag to the one at its end.
    bool BeginPartRangeDrag(int start, int end) override;
    void MovePartRangeDrag(int edge, int start, int end) override;
    void EndPartRangeDrag(bool pushUndo) override;
    void UpdateSelectionState() override;
    void UpdateEditCommandState() override;
    void* GetActiveRow(int& index) override;
    CZEPreSetAnchor* GetPresetAnchor() override;
    // The timeline's side of a preset preview: its end keeps (commits as
    // one undo step) or takes back the previewed filter.
    CZEPreSetEditParter* GetPresetParter() override { return m_pPresetParter.get(); }
    // The timeline's side of a clip edit: it follows the edited item and
    // takes the edit's end over as one undo step.
    CZEClipEditParter* GetEditParter() override { return m_pEditParter.get(); }
    bool HasRow(int trackKind, int row) const override;
    bool IsRowLocked(int trackKind, int row) const override;
    void RecalcHeaderLayout() override;
    int UndoUnitCmd(int kind, CZEUndoCmd* command) override;
    int RedoUnitCmd(int kind, CZEUndoCmd* command) override;
    // The edit pane's length of a row's clip: one undo step; the note of
    // RenewClipInfo gets what happened to the unit after it.
    int SetUnitLength(int trackKind, int row, int index, int length, int extra, CZEUndoTBKClipInfo* info) override;
    CZEUndoTBKClipInfo* RenewClipInfo() override;
    // The edit pane's new section of a row's clip: one undo step.
    bool SetClipSection(int trackKind, int row, int index, int in, int out) override;
    int UndoTrackDocCmd(CZEUndoCmd* command) override { return ReplayTrackDocCmd(command, false); }
    int RedoTrackDocCmd(CZEUndoCmd* command) override { return ReplayTrackDocCmd(command, true); }

    // --- The main frame's calls ---
    // The frame moved: the position bar follows (x, y: the dock's new screen
    // corner).
    void FollowFrameMove(int x, int y);
    // The timeline area hidden (hide 1, the home screen over it) or shown
    // again: the position bar is held hidden or let go; apply changes its
    // visibility now.
    void ShowOverlays(int hide, int apply);
    // The dock's least size for the frame's pane layout: {-1 (no least
    // width), the least timeline height}; answers 1.
    int QueryPaneSize(int size[2]) const;
    // The least timeline height of the frame's layout (0: the design's 315,
    // scaled), which a low screen lowers.
    void SetMinPaneHeight(int height) { m_nMinPaneHeight = height; }

    // --- CZEStateListener: the preview word (kind 3) and the contents word
    // (kind 1) ---
    int OnAppStateChanged(int32_t kind, int32_t word, int32_t changed) override;

    // --- CZEMouseCmdListener: a press over either scroll bar keeps the next
    // cursor move from scrolling the view under the pointer ---
    int OnMouseCommand(int code, uint32_t mask) override { return (void)code, (void)mask, 0; }
    bool HitTest(const QPoint& point) override;
    void OnOutsideClick(uint32_t bits, const QPoint& point, int flag) override { (void)bits, (void)point, (void)flag; }

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument) override;
    ui::LRESULT OnCtrlScroll(ui::WPARAM packed, ui::LPARAM sender) override;

    uint8_t m_nDockFlags = 0;

    // --- The hit guide and the player's part-range edge ---
    // A guide line over the ruler and the rows while a bookmark is dragged,
    // in its colour; MoveHitGuide takes a ruler content x (-1 hides it
    // while it stays made); HideHitGuide destroys it.
    void ShowHitGuide(gdi::COLORREF color);
    void MoveHitGuide(int contentX);
    void HideHitGuide();
    CZEPosGuideCtrl* GetHitGuide() const { return m_pHitGuide.get(); }
    // The snap guides of a clip's or a transition's move or trim (the
    // timeline window shows them at the drag's start and removes them at its
    // end; a second show keeps the guider there is): PlaceHitGuider takes
    // ruler content x of the headed and the plain guide, -1 parks one.
    void ShowHitGuider(bool show);
    void PlaceHitGuider(int first, int second);
    CZETrackHitGuider* GetHitGuider() const { return m_pHitGuider.get(); }
    // The player moved a mark of its play section: the active range's start
    // (start) or end follows, without undo.
    void SetPartRangeEdge(bool start, int frame) override;

private:
    std::shared_ptr<CZEPosGuideCtrl> m_pHitGuide; // shared: deleted where complete
    std::shared_ptr<CZETrackHitGuider> m_pHitGuider; // likewise

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void OnDestroy();
    // The player's end follows where the timeline's clips end.
    void FollowPlayedLength();
    void Layout();
    void Paint();
    void OnHScrolled(int pos);
    void OnVScrolled(int pos);
    // The ruler reported the cursor (code 1): the position bar follows.
    void MovePosBar(bool force);
    // The position bar's span and place from the ruler and the rows (dock
    // client rectangles).
    void PlacePosBar(const ui::RECT& ruler, const ui::RECT& rows);
    ui::LRESULT OnWheel(ui::WPARAM wParam, ui::LPARAM lParam);
    // The largest scroll positions (range - page, 0 when it fits).
    int HScrollRange() const;
    int VScrollRange() const;
    // The bars' range, page and position from the ruler and the rows.
    void SyncHBar();
    void SyncVBar();
    int ReplayTrackDocCmd(CZEUndoCmd* command, bool redo);
    // Pool and list at index: the copy's clone goes in, or the bookmark there
    // goes out.
    int RestoreBookmark(int index, const CZEBookmarkData& copy);
    void RemoveBookmarkAt(int index);
    int ReplayPartRange(const CZEUndoTrackPartRange& record, bool redo);

    CZEClipMgr* m_pManager;
    std::unique_ptr<CZETrackCtrlBar> m_pCtrlBar;
    std::unique_ptr<CZETrackRulerWnd> m_pRuler;
    std::unique_ptr<CZETrackHeaderCtrlBar> m_pHeaderBar;
    std::unique_ptr<CZETrackHeaderWnd> m_pHeaders;
    std::unique_ptr<CZETrackWnd> m_pTracks;
    std::unique_ptr<CZEPreSetEditParter> m_pPresetParter;
    std::unique_ptr<CZEClipEditParter> m_pEditParter;
    std::unique_ptr<CZEZoomCtrlBar> m_pZoomBar;
    std::unique_ptr<CZESelectBar> m_pSelectBar;
    std::unique_ptr<CZEPosBar> m_pPosBar;
    int m_nMinPaneHeight = 0;
    CZEScrollCtrlBar m_wndHScroll{false, 100};
    CZEScrollCtrlBar m_wndVScroll{true, 50};
    std::vector<ui::RECT> m_layout;
    int m_nHScroll = 0;
    int m_nVScroll = 0;
    std::shared_ptr<CZEUndoTBKClipInfo> m_pClipInfo; // the last length change's note
    // The range a drag from the player's marks began with ({-1, -1}: none).
    int m_dragFrom[2] = {-1, -1};
};
