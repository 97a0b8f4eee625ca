// CZETrackEffectListCtrl: the effect row of a video track: the window (class
// "CZETELISTCTRL"), its flags, its place in the timeline window's layout (an
// open row is a band of its own under the clip row, a closed or main one a
// strip over the clip row's bottom edge, which paints the clip row under it)
// and its transition list, one item per transition of the track in the same
// order (the item's data is the transition). The row paints the transitions,
// selects them, drags their body or edges and hands the edit to the timeline
// window at the release, and opens menu 105. Owned by the timeline window;
// UI thread.
#pragma once

#include <cstdint>
#include <memory>

#include "QFListWnd.h"
#include "ZERulerConversions.h"
#include "ZEFieldList.h"

class CZEEIFFeatureUnit;
class CZETrackEffectHeader;
class CZETrackWnd;

// Flags of an effect row.
inline constexpr uint32_t ZE_EFROW_REDRAW_OFF = 0x02, ZE_EFROW_BOTTOM = 0x04, ZE_EFROW_MAIN = 0x08,
                          ZE_EFROW_LOCKED = 0x10, ZE_EFROW_AUDIO = 0x40, ZE_EFROW_OPEN = 0x80;
// Heights at 100 %: the open band and the closed strip.
inline constexpr int ZE_EFROW_OPEN_CY = 26, ZE_EFROW_STRIP_CY = 20;
inline constexpr gdi::COLORREF ZE_EFROW_FACE = 0x161616;
// The menu state: an item selected, effect units of the row's kind on the
// clipboard, an item selected within a multi-selection.
inline constexpr int ZE_EFMENU_ITEM = 1, ZE_EFMENU_CLIPBOARD = 2, ZE_EFMENU_MULTI = 4;
// The row's menu and its commands.
inline constexpr int ZE_EFROW_MENU = 105;
inline constexpr unsigned ZE_CMD_EF_CUT = 40021, ZE_CMD_EF_COPY = 40022, ZE_CMD_EF_DELETE = 40024,
                          ZE_CMD_EF_EDIT = 40027, ZE_CMD_EF_PASTE_AT_CURSOR = 40119, ZE_CMD_EF_PASTE_HERE = 40120;

// A drag of a transition: the press, its zone (0 none, 1 body, 4 start, 5
// end), the item and its frames at the press and now (end exclusive), the
// frames it may reach, the paste mode at the press and whether it started.
struct SZE_EFROW_DRAG {
    ui::POINT press{};
    int zone = 0;
    int index = -1;
    int pressStart = 0, pressEnd = 0;
    int start = 0, end = 0;
    int minFrame = 0, maxFrame = -1; // -1: unbounded
    int pasteMode = 1;
    bool started = false;
};
class CZETrackEffectListCtrl : public TZERulerConversions<CQFListWnd> {
public:
    CZETrackEffectListCtrl(CZETrackWnd* owner, CZETrackEffectHeader* header, bool main, bool firstVideo, bool audio);
    ~CZETrackEffectListCtrl() override;

    // A child of the timeline window, hidden for the bottom video track.
    ui::BOOL CreateRow(ui::Wnd* parent);

    CZEFieldList& GetList() { return m_list; }
    const CZEFieldList& GetList() const { return m_list; }
    CZETrackEffectHeader* GetHeader() const { return m_pHeader; }
    bool IsOpen() const { return (m_nFlags & ZE_EFROW_OPEN) != 0; }
    void SetOpen(bool open);
    void RefreshHoverInfo(bool hide) { (void)hide; }
    bool IsLocked() const { return (m_nFlags & ZE_EFROW_LOCKED) != 0; }
    bool IsAudio() const { return (m_nFlags & ZE_EFROW_AUDIO) != 0; }

    // --- Items ---
    // A new item for unit at index (-1 appends), marked when asked; the
    // index, or -1 for a null unit.
    int AddTransitionItem(CZEEIFFeatureUnit* unit, int index, bool mark, bool redraw);
    // The item at index goes; the row leaves the multi-selection.
    void RemoveItem(int index, bool redraw);
    // Items from first on (and their transitions) move by offset frames.
    void ShiftItems(int first, int offset);
    // The item at index (and its transition) gets [start, end).
    void SetItemRange(int index, int start, int end);
    // Where [start, end) fits between the items other than ignore: the index
    // of the item it would stand before (the count after the last), or -1.
    int FindFreeSlot(int ignore, int start, int end) const;
    // Whether the item holding frame is selected and starts before it.
    bool IsInsideSelectedItem(int frame) const { return m_list.SelectedItemHolds(frame); }
    // The selected item (-1 none).
    int GetSelectedIndex() const;
    // Selects the item alone; the row becomes the multi-selection's only
    // effect row (-1 clears both).
    void SelectUnit(int index);
    // Adds the items the band (client coordinates) meets to the selection;
    // whether any did.
    bool SelectItemsInBand(const ui::RECT& band);
    // The item's edges as client x.
    int ItemLeft(int index) const;
    int ItemRight(int index) const;
    // 0 none, 1 body, 4 start edge, 5 end edge; index gets the item.
    int HitTestItem(const ui::POINT& point, int* index) const;

    // --- Pointer and menu ---
    int GetMenuState() const { return m_nMenuState; }
    const ui::POINT& GetMenuPoint() const { return m_ptMenu; }
    const SZE_EFROW_DRAG* GetDrag() const { return m_pDrag.get(); }
    // The release of a drag: the timeline window makes the edit; 1 when
    // nothing was done.
    int CommitDrag(const ui::POINT& point);

    uint32_t m_nFlags = 0;
    int m_nScrollPos = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    CZETrackRulerWnd* ConversionRuler() const override;

private:
    void Paint();
    void PaintItems(gdi::Dc* dc, const ui::RECT& client);
    // Pointer (ZETrackEffectListCtrlMouse.cpp).
    void OnPress(ui::POINT point, bool right);
    void OnMove(ui::WPARAM flags, ui::POINT point);
    void OnRelease(ui::POINT point);
    void OnRightRelease(ui::POINT point);
    void OnDoubleClick(ui::POINT point);
    void BeginDrag(int zone, int index, ui::POINT point);
    // A Ctrl press toggles the item, a Shift press extends to it; the
    // multi-selection follows the row's selection.
    void PressWithKeys(int index, bool ctrl);
    void DragTo(ui::POINT point);
    void ShowContextMenu(ui::POINT screen);
    void OnMenuCommand(unsigned id);
    void PrepareMenuState();

    CZETrackWnd* m_pOwner;
    CZETrackEffectHeader* m_pHeader;
    CZEFieldList m_list;
    std::unique_ptr<SZE_EFROW_DRAG> m_pDrag;
    int m_nMenuState = 0;
    ui::POINT m_ptMenu{};
    // A plain press on a transition of a group waits for the release: the
    // group is dragged, or this transition is selected alone (-1 none).
    int m_nPendingIndex = -1;
};
