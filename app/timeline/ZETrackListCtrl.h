// CZETrackListCtrl: the clip row of one video or audio track: a horizontal
// list of CZETrackItem, one per clip or blank of the track's engine play
// list, covering the track from frame 0 without gaps. It converts frames and
// pixels through the timeline's ruler, keeps its items in step with the
// engine after the timeline window's edits, paints them over the row colour
// (0x1C1C1C, 0x111111 when locked), answers hit tests and tells the timeline
// window of presses (ZE_CTRL_NOTIFY code 4: make this row active) and of its
// selection (the multi-selection's membership). Its mouse selects (Ctrl
// toggles, Shift extends) and drags one clip: moved along the row or onto
// another row of the kind, or trimmed by either edge, shown by a drag item
// and carried out at the release as one edit. The row's flag word is the
// track's "State". Owned by the timeline window; UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ZEListCtrl.h"
#include "ZERulerConversions.h"
#include "ZETrackSection.h"

class CVXIFObject;
class CZEDropGuideCtrl;
class CZEFieldPlaceData;
class CZEMediaDataArray;
class CZEMediaData;
class CZEEIFTransFilter;
class CZETrackData;
class CZETrackHeader;
class CZETrackTransEffectList;
struct SZE_TCLIP_TF;
struct SZE_TF_ROOM;
class CZETrackItem;
class CZETrackVirItem;
class CZETrackWnd;
struct SZE_VIR_LIMITS;
namespace tinyxml2 {
class XMLElement;
}

// The row's flags ("State").
inline constexpr uint32_t ZE_ROW_VIDEO_HIDDEN = 0x01, ZE_ROW_MUTED = 0x02, ZE_ROW_ACTIVE = 0x04, ZE_ROW_MAIN = 0x08,
                          ZE_ROW_LOCKED = 0x10, ZE_ROW_EXPANDED = 0x20, ZE_ROW_EFFECT_OPEN = 0x40;
// The row colours.
inline constexpr gdi::COLORREF ZE_ROW_FACE = 0x1C1C1C, ZE_ROW_LOCKED_FACE = 0x111111;
// Row heights at 100 %.
inline constexpr int ZE_ROW_CY = 45, ZE_ROW_EXPANDED_CY = 72;

class CZETrackListCtrl : public TZERulerConversions<CZEListCtrl> {
public:
    // kind 0 video, 1 audio; main: the track's main flag.
    CZETrackListCtrl(CZETrackWnd* owner, CZETrackHeader* header, CVXIFObject* engineTrack, int kind, bool main);
    ~CZETrackListCtrl() override;

    // A visible child of the timeline window, 45 (72 expanded) high.
    int CreateRow(bool expanded);

    int GetKind() const { return m_nKind; }
    uint32_t GetFlags() const { return m_nRowFlags; }
    void SetFlag(uint32_t bit, bool on) { m_nRowFlags = on ? (m_nRowFlags | bit) : (m_nRowFlags & ~bit); }
    CVXIFObject* GetEngineTrack() const { return m_pEngineTrack; }
    CZETrackHeader* GetHeader() const { return m_pHeader; }
    CZETrackWnd* GetOwner() const { return m_pOwner; }
    bool HasPress() const { return m_current.part != 0; }
    CZETrackItem* GetTrackItem(int index) const;
    // The index of the item holding unit, or -1.
    int IndexOfUnit(const CZETrackData* unit) const;
    // Adds the item to the selection without a selection notice (the caller
    // publishes once when its whole selection is made).
    void AddToSelectionQuietly(int index);
    // The selected clips (no blanks), in row order.
    std::vector<int> GetSelectedClipIndices();

    // --- Items ---
    // A new item for a unit the clip manager just put at index (-1: the
    // end) of the engine track; the index, or -1 (the unit then stays the
    // caller's). held: the caller's view of that engine clip, read in place
    // of a view of the item's own (and left the caller's). start: the clip's
    // place on the track when the caller knows it (a read in track order),
    // saving the engine a walk over the clips before it; -1 asks the engine.
    int InsertClipItem(CZETrackData* unit, int index, bool update, bool select, CVXIFObject* held = nullptr,
                       int start = -1);
    // An existing item put at index and refreshed from the engine; it is
    // selected. -1 when the engine has no clip there (the item stays the
    // caller's).
    int InsertTrackItem(CZETrackItem* item, int index);
    // Takes the item out and deletes it; its unit goes to the caller.
    CZETrackData* RemoveClipItem(int index);
    void MoveItem(int from, int to);
    // Lays the items first..last (-1: the last) out by their lengths from
    // first's start on the engine's track.
    void RelayoutRange(int first, int last);
    // After the item at index changed (or came or went): that item read from
    // the engine again, the later ones laid out by position.
    void RelayoutItemsFrom(int index);
    void RefreshItem(int index, bool update);
    void RefreshAllItems();
    // The pictures of the row's clips of media asked for again (its unit's
    // values changed); each keeps the one it shows until the new one comes.
    void RemakePicturesOf(const CZEMediaData* media);
    void InvalidateItem(int index);
    void SetExpanded(bool on);
    // Key 1 switches the selection off, 3 holds the notices, 4 drops it.
    void ApplyOptions(const CQFEnableParam* options);

    // Reads the track's "CRTrackList": state, name and clips (saved clip
    // indices resolve through map). 0 read, 3 the track cannot be built,
    // else the message pump's stop.
    int LoadItemsXml(const tinyxml2::XMLElement* element, int trackIndex, const CZEClipIndexMap& map);

    // --- Queries ---
    CZETrackData* GetSelectedUnit();
    // Command 48 to the main frame with the selected text clip's words.
    void PostVoiceFromText();
    int GetSelectedCount() const;
    // The selected item's first frame (0), last frame (1) or end (2); -1.
    int GetSelectionFrame(int which);
    int IsPosInsideSelectedClip(int frame);
    int IsSelectedClipAV();
    uint32_t GetSelectedKindMask();
    int GetRowEnd() const;
    // index -1: the last item. 0 out of range.
    int GetItemRange(int index, int& start, int& end) const;
    int ItemAtX(int x);
    int ItemAtFrame(int frame) const;

    // --- Selection ---
    // Drops the selection (both: the trans-filters' too).
    void DropAllSelection(bool update, bool both);
    void LeaveMultiSel();
    void UpdateMultiSelMembership();

    // --- The list's slots ---
    void GetItemRect(ui::RECT* out, int index) override;
    void RecalcLayout() override;
    void ScrollToPos(int x) override;
    void DrawBackground(gdi::Dc* dc, const ui::POINT* offset) override;
    int EnsureVisible(const ui::RECT*) override { return 0; }
    int GetContentLength() const override;
    int UpdateViewRect() override;
    int HitTest(const ui::POINT& point, CZEItemSelect* out) override;
    // The edge cursor over an item's start or end handle.
    void OnHoverChanged(int part, ui::POINT point) override;
    void OnButtonDown(ui::POINT point) override;
    // Draws the background and the items into dc moved by offset (the
    // effect strips over this row paint the row under them so).
    void PaintInto(gdi::Dc* dc, const ui::POINT& offset);
    // The items, then the drag item over them.
    void DrawItems(gdi::Dc* dc, const ui::POINT* offset) override;

    // --- Mouse and drag of one clip (move, start or end trim) ---
    // Selection by the press (Ctrl toggles, Shift extends, a plain press in
    // a selection selects at the release); the press zone is kept.
    void OnPress(ui::POINT point);
    // Capture released; the selection deferred by the press is made unless
    // the drag item moved; the hover follows.
    void OnRelease(bool select, ui::POINT point);
    // A plain press on a selected clip while several units are selected.
    bool PressedInGroup() const;
    // The drag item of the pressed clip (zone 1, 4 or 5; type 0 on a locked
    // row).
    void BeginItemDrag(int code, ui::POINT point);
    // One pointer step of the drag.
    void OnDragTo(ui::POINT point);
    // Ends a drag without an edit (and a copy of it in another row).
    void CancelDrag();
    // Shows in this row the drag of source begun in another row; point in
    // this row's client coordinates. 1 when the copy moved.
    int DragForeignItem(CZETrackVirItem* source, ui::POINT point);
    // Invalidates a client rectangle of the row and the part of it under
    // the effect strips that paint over the row.
    void InvalidateDragRect(const ui::RECT& rect);
    CZETrackVirItem* GetDragItem() const { return m_pDragItem.get(); }
    int GetDragIndex() const { return m_nDragIndex; }
    // The room of a start or end trim of the item at index.
    void GetStartTrimLimits(int index, SZE_VIR_LIMITS& limits);
    void GetEndTrimLimits(int index, SZE_VIR_LIMITS& limits);
    // Where a dragged start or end edge may go for pointer x (x becomes the
    // pointer x that puts it there).
    void DragStartEdge(int& x);
    void DragEndEdge(int& x);
    // A moved item's left x within the ruler, aligned to a frame (x
    // follows); the new left.
    int ClampMoveX(const CZETrackVirItem* item, int& x);
    // The change of a move snapped by the paste mode: to the nearer edge of
    // the clip under the new start (mode 0), else to a frame. 1.
    int SnapMoveX(const CZETrackVirItem* item, int& change, int excluded);
    // x onto the nearer edge of the clip holding its frame; 1 when snapped
    // (or already on an edge).
    int SnapToItemEdge(int& x, int& frame, int excluded);

    // --- Right-button menu (ZETrackListCtrlMenu.cpp) ---
    // The press pauses playback, ends running edits, selects as a left
    // press does and works out the context word; the release asks for the
    // menu through a deferred command.
    void OnRButtonDown(ui::WPARAM flags, ui::POINT point);
    void OnRButtonUp(ui::WPARAM flags, ui::POINT point);
    // The context word (ZE_CTX_*) for a press at client x.
    void PrepareContextState(int x);
    // The menu the context word chooses; 0 for none.
    int GetContextMenuId() const;
    bool IsContextCommandEnabled(ui::UINT id) const;
    // Shows the chosen menu at a screen point (nothing on a locked row).
    void ShowContextMenu(ui::POINT screen);
    // A command of the menu, carried out where it belongs.
    void OnContextCommand(ui::UINT id);
    void OnContextMenu(ui::POINT point) override;
    // 1 when frame lies in the blank that ends at start (the item holding
    // start - 1), at or after that blank's start.
    int IsPosInBlankBefore(int frame, int start) const;

    // Trans-filter row
    // The band of the track's trans-filters (video rows; null on audio
    // rows). It follows the clip manager's track before it paints or is
    // pressed; edits call FollowTransFilters when they are done.
    CZETrackTransEffectList* GetTransFilterList() const { return m_pTransFilters.get(); }
    void FollowTransFilters();
    // 16 over a cut, 1 over a clip's start, 2 over a clip's end, 0 none.
    int GetTransFilterSide(const CZEEIFTransFilter* filter) const;
    // The clip whose start the trans-filter covers and the clip whose end
    // it covers (-1 none).
    void GetTransFilterClips(const CZEEIFTransFilter* filter, int& startClip, int& endClip) const;
    // A cut trans-filter's cut frame, else -1.
    int GetTransFilterCut(const CZEEIFTransFilter* filter) const;
    CZEEIFTransFilter* GetSelectedTransFilter() const;
    // Selects the trans-filter at index alone (the clips' selection goes)
    // and makes its list the multi-selection's only one; -1 drops it.
    void SelectTransFilter(int index);
    // Takes the trans-filter at index into the band's selection or out of
    // it (the clips' selection goes); a band with a selection joins the
    // multi-selection beside the other rows' bands, an empty one leaves it.
    void ToggleTransFilter(int index);
    // The range a dragged edge of trans-filter index may cover and its cut.
    SZE_TF_ROOM GetTransFilterRoom(int index) const;
    // Where trans-filter index lands when its body is dragged to client x:
    // the start or end side of its clip or a cut of that clip, by the third
    // of the clip under x; false when x is off its clips or there is no
    // room.
    bool FindTransFilterMovePlace(int index, int x, SZE_TCLIP_TF& place);
    // The pointer on the band: a press selects (and, left, starts a drag
    // of the edge or body), a move drags, the release asks the timeline
    // window for the edit. Each answers whether the band took the message.
    bool PressTransFilter(ui::POINT point, bool right);
    bool DragTransFilter(ui::POINT point);
    bool ReleaseTransFilter(ui::POINT point);
    bool HoverTransFilter(ui::POINT point);

    // Drops (ZETrackListCtrlDrop.cpp): the row places the drop guide for
    // what is dragged over it at the screen point and fills the guide's
    // place record (CZETrackDropPlace). Media land at the frame under the
    // point (snapped; drop mode 4 onto the nearer clip edge), shown as one
    // rectangle per media; a trans-filter on the nearer side of the clip
    // under the point (a blank resets the guide, place (-1, -1, 0)); a
    // filter highlights the whole clip. The two answer the record or null.
    void TrackMediaDrop(const CZEMediaDataArray& media, CZEDropGuideCtrl* guide, ui::POINT screen);
    CZEFieldPlaceData* TrackTransFilterDrop(int length, CZEDropGuideCtrl* guide, ui::POINT screen);
    CZEFieldPlaceData* TrackEffectDrop(CZEDropGuideCtrl* guide, int screenX);
    void UpdateDropRects(const CZEMediaDataArray& media, CZEDropGuideCtrl* guide, int x, int frame);

    uint32_t m_nContextState = 0;
    uint32_t m_nPressFlags = 0;
    int32_t m_nRClickBlank = -1;
    ui::POINT m_ptRClick{};

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    CZETrackRulerWnd* ConversionRuler() const override;

private:
    ui::LRESULT OnLeftDown(ui::WPARAM flags, ui::POINT point);
    ui::LRESULT OnLeftUp(ui::WPARAM flags, ui::POINT point);
    // Selects the clip alone and posts the edit-mode request (code 11).
    ui::LRESULT OnLeftDoubleClick(ui::POINT point);
    // Whether the move belongs to the drag (handled), else to the hover.
    bool OnDragMouseMove(ui::WPARAM flags, ui::POINT point);
    // The source frame count of the item's media; -1 unknown.
    int GetUnitMediaLength(int index) const;
    int AlignX(int x) const;

    int EngineStart(int index) const;
    CVXIFObject* EngineClip(int index) const;
    // An item of the row refreshed from its clip; the total width follows.
    void Refresh(CZETrackItem* item, CVXIFObject* clip, int start, bool update);
    // An item put at start by its length, not read again; the next start.
    int PlaceItem(CZETrackItem* item, int start);

    uint32_t m_nRowFlags = 0;
    int32_t m_nKind;
    CZETrackWnd* m_pOwner;
    CVXIFObject* m_pEngineTrack;
    CZETrackHeader* m_pHeader;
    std::unique_ptr<CZETrackVirItem> m_pDragItem;
    int32_t m_nDragIndex = -1;
    std::unique_ptr<CZETrackTransEffectList> m_pTransFilters; // Trans-filter row
};
