// The timeline's multi-selection at its least: for every row with selected
// units one track unit list (the row and its track index), kept in six pools
// (clip rows, effect rows and trans-filter rows, each video and audio) sorted
// by track index, with the kind bits of the pools in use and the "several"
// flag. The lists answer what the timeline window's edit-command word asks
// of a row's selection. The drag layer, the rubber band and the clipboard
// and drag lists join when the pointer-and-drag work lands. Owned by the
// timeline window; UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "QFObject.h"
#include "ui/UiTypes.h"

class CZEFieldList;
class CZETrackEffectListCtrl;
class CZETrackListCtrl;
class CZETrackSelUnitMouse;
class CZETrackWnd;
class CZEVirTUnitTractor;

// Flags of the multi-selection.
inline constexpr uint8_t ZE_MSEL_SEVERAL = 0x01, ZE_MSEL_DRAG_LAYER = 0x02, ZE_MSEL_BAND = 0x04,
                         ZE_MSEL_BUSY = 0x08;
// Kind bits: the pools in use.
inline constexpr uint32_t ZE_MSEL_VIDEO_ROWS = 0x01, ZE_MSEL_AUDIO_ROWS = 0x02, ZE_MSEL_VIDEO_EFFECTS = 0x04,
                          ZE_MSEL_AUDIO_EFFECTS = 0x08, ZE_MSEL_VIDEO_FILTERS = 0x10, ZE_MSEL_AUDIO_FILTERS = 0x20;

// One row's entry: its track index and the row (not owned).
class CZETrackUnitList : public CQFObject {
public:
    CZETrackUnitList(int trackIndex, void* row) : m_nTrackIndex(trackIndex), m_pRow(row) {}

    virtual void ClearSelection() = 0;
    // 1 when the row's selected ranges cover more than one unit.
    virtual int HasSeveralSelected() const = 0;
    // 1 when a selected unit holds frame after its first frame.
    virtual int ContainsPos(int frame) const = 0;
    virtual uint32_t GetKindMask() const = 0;
    virtual int IsSelectedAV() const { return 0; }
    virtual int IsSelectedStillOrGenerated() const { return 0; }
    virtual int IsSelectedOwnedUnit() const { return 0; }

    int32_t m_nTrackIndex;
    void* m_pRow;
};

class CZETClipUnitList : public CZETrackUnitList {
public:
    CZETClipUnitList(int trackIndex, CZETrackListCtrl* row) : CZETrackUnitList(trackIndex, row) {}
    CZETrackListCtrl* Row() const { return static_cast<CZETrackListCtrl*>(m_pRow); }
    void ClearSelection() override;
    int HasSeveralSelected() const override;
    int ContainsPos(int frame) const override;
    uint32_t GetKindMask() const override;
    int IsSelectedAV() const override;
    int IsSelectedStillOrGenerated() const override;
    int IsSelectedOwnedUnit() const override;
};

class CZETEffectUnitList : public CZETrackUnitList {
public:
    CZETEffectUnitList(int trackIndex, CZETrackEffectListCtrl* row) : CZETrackUnitList(trackIndex, row) {}
    CZETrackEffectListCtrl* Row() const { return static_cast<CZETrackEffectListCtrl*>(m_pRow); }
    void ClearSelection() override;
    int HasSeveralSelected() const override;
    int ContainsPos(int frame) const override;
    uint32_t GetKindMask() const override;
};

class CZETFilterUnitList : public CZETrackUnitList {
public:
    CZETFilterUnitList(int trackIndex, CZEFieldList* row, CZETrackListCtrl* owner)
        : CZETrackUnitList(trackIndex, row), m_pOwnerRow(owner)
    {
    }
    CZEFieldList* Row() const { return static_cast<CZEFieldList*>(m_pRow); }
    void ClearSelection() override;
    int HasSeveralSelected() const override;
    int ContainsPos(int) const override { return 0; }
    uint32_t GetKindMask() const override;

    CZETrackListCtrl* m_pOwnerRow;
};

// A pool of lists of one kind (1 clip rows, 2 effect rows, 3 trans-filter
// rows), in ascending track index; it owns its lists.
class CZETrackUnitListPool {
public:
    explicit CZETrackUnitListPool(int kind) : m_nKind(kind) {}
    int GetKind() const { return m_nKind; }
    int GetCount() const { return int(m_lists.size()); }
    CZETrackUnitList* GetAt(int i) const { return m_lists[size_t(i)].get(); }
    // After the last list whose track index is not above the new one's.
    void InsertSorted(std::unique_ptr<CZETrackUnitList> list);
    // The list of row, taken out (the caller owns it), or null.
    std::unique_ptr<CZETrackUnitList> Take(const void* row);
    // Deletes the list of row; true when there was one.
    bool RemoveWnd(const void* row);
    const CZETrackUnitList* Find(const void* row) const;
    void RemoveAll() { m_lists.clear(); }

private:
    int m_nKind;
    std::vector<std::unique_ptr<CZETrackUnitList>> m_lists;
};

class CZEMultiSelTrackUnit {
public:
    explicit CZEMultiSelTrackUnit(CZETrackWnd* owner);
    ~CZEMultiSelTrackUnit();

    void AddTrackRow(CZETrackListCtrl* row);
    void RemoveTrackRow(CZETrackListCtrl* row);
    void SelectOnlyTrackRow(CZETrackListCtrl* row);
    void AddEffectRow(CZETrackEffectListCtrl* row);
    void RemoveEffectRow(CZETrackEffectListCtrl* row);
    void SelectOnlyEffectRow(CZETrackEffectListCtrl* row);
    void AddTransFilterList(CZEFieldList* list, CZETrackListCtrl* owner);
    void RemoveTransFilterList(CZEFieldList* list);
    void SelectOnlyTransFilterList(CZEFieldList* list, CZETrackListCtrl* owner);
    // Every list's selection dropped, every pool emptied, flags 0x01 and the
    // kind bits cleared.
    void Clear();
    // Empties everything without telling the rows.
    void Reset();
    // The track index of the first selected unit with its audio flag; -1.
    int GetFirstSelIndex(int& audio) const;
    // Whether a selected unit of a clip or effect row holds position after
    // its first frame.
    bool HasUnitAt(int position) const;

    bool IsSeveral() const { return (m_nFlags & ZE_MSEL_SEVERAL) != 0; }
    uint32_t GetKinds() const { return m_nKinds; }
    int GetListCount() const;
    const CZETrackUnitListPool& GetPool(int index) const { return m_pools[index]; }
    // The single list when exactly one row has selected units, else null.
    const CZETrackUnitList* GetOnlyList() const;

    // --- The rubber band and the drag layer (screen points) ---
    // Opens the hidden band at a press on empty row space; false when its
    // layer cannot be made.
    bool OpenSelectLayer(ui::POINT screen);
    // Opens the hidden drag layer at a press on a selected clip of row (or
    // a selected transition of an effect row) while several units are
    // selected; false when it cannot be made.
    bool OpenDragLayer(CZETrackListCtrl* row, ui::POINT screen);
    bool OpenDragLayer(CZETrackEffectListCtrl* row, ui::POINT screen);
    // A pointer step with the button held: false without a layer. A layer
    // shows once the pointer is more than 1 px from the press, then follows.
    bool ShowLayerOnMove(ui::POINT screen);
    // The button released: false without a shown layer (the row then
    // handles its release). A band never shown closes at once; the drag
    // layer always gets the release, which posts notification 23.
    bool ReleaseLayer(ui::POINT screen);
    // Destroys the band; whether it had been shown.
    bool CloseSelectLayer();
    // Destroys the drag layer; whether it had been shown.
    bool CloseDragLayer();
    CZETrackSelUnitMouse* GetBandLayer() const { return m_pBand.get(); }
    CZEVirTUnitTractor* GetDragLayer() const { return m_pDrag.get(); }

    uint8_t m_nFlags = 0;

private:
    // Pool index: 0/1 clip rows, 2/3 effect rows, 4/5 trans-filter rows.
    void Insert(int pool, std::unique_ptr<CZETrackUnitList> list, bool clearOthers);
    void Remove(int pool, const void* row);
    void SelectOnly(int pool, const void* row, std::unique_ptr<CZETrackUnitList> fresh);
    void ClearPools(int first, int last);
    void UpdateSeveral();

    CZETrackWnd* m_pOwner;
    std::unique_ptr<CZETrackSelUnitMouse> m_pBand;
    std::unique_ptr<CZEVirTUnitTractor> m_pDrag;
    uint32_t m_nKinds = 0;
    CZETrackUnitListPool m_pools[6] = {CZETrackUnitListPool(1), CZETrackUnitListPool(1), CZETrackUnitListPool(2),
                                       CZETrackUnitListPool(2), CZETrackUnitListPool(3), CZETrackUnitListPool(3)};
};
