// CZETrackRulerWnd: the time ruler above the timeline's rows. It owns the one
// mapping between timeline frames and pixels every row, the zoom bar and the
// part-range band use (zoom scale, total width, pixels per frame, horizontal
// scroll position, play cursor), draws the ticks with their time-code labels
// and the part range's band, and lets the user scrub the cursor: the parent
// (the dock) gets ZE_CTRL_SCROLL codes 1 (press), 0 (first move), 1 (later
// moves) and 2 (release, posted), and ZE_CTRL_NOTIFY code 1 with the ruler
// whenever the cursor's view x is reported. The frame-rate arithmetic is the
// clip manager's ruler record: the ruler registers itself as the manager's
// time ruler, so a profile change reaches it. Owned by the dock; UI thread.
#pragma once

#include <cstdint>

#include <memory>

#include "QFListWnd.h"
#include "ZEBMarkList.h"
#include "ZEClipMgr.h"
#include "ZEToolTipCtrl.h"

class CQFHitTestPos;
class CZETrackDockWnd;

// Flags of CZETrackRulerWnd::m_nRulerFlags.
inline constexpr uint8_t ZE_RULER_SCRUBBING = 0x1, ZE_RULER_RATE_KNOWN = 0x2, ZE_RULER_MARK_DRAG = 0x4;
// The ruler's colours.
inline constexpr gdi::COLORREF ZE_RULER_FACE = 0x111111, ZE_RULER_TICK = 0xAAAAAA, ZE_RULER_FRAMES = 0x666666;

class CZETrackRulerWnd : public CQFListWnd, public CZERulerRate {
public:
    explicit CZETrackRulerWnd(CZETrackDockWnd* dock);
    ~CZETrackRulerWnd() override;

    // A visible child of parent under the "CQFWnd" class.
    ui::BOOL Create(ui::Wnd* parent, ui::UINT id);

    // --- The frame and pixel slots ---
    int GetScrollRange(int which) override;
    // A view x to a frame (the scroll position added, clamped to the width).
    int PixelToFrame(int x) override;
    // A frame to a view x.
    int FrameToPixel(int frame, int startEdge) override;
    // A frame to x from the timeline's start (within the maximum when useMax).
    int FrameToContentPixel(int n, int startEdge, int useMax) override;
    int ContentPixelToFrame(int x) override;
    int ClientPixelToFrame(int x) { return PixelToFrame(x); }

    // The profile's frame rate (the clip manager calls it): the rate, the
    // label rates and the maximum length in frames.
    void SetFrameRate(double rate) override;
    // The longest timeline in seconds (-1: none) and the maximum in frames.
    void SetMaxSeconds(int seconds);
    // The length in frames; true when the scale changed with it.
    bool SetLength(int length);

    // Zoom value 0-100: the scale ((z × 25 / 100)²) / 25; 1 when the scale
    // changed (the positions are reported again, post or send).
    int SetZoom(float zoom, bool post);
    // The tick level (0-7) of a scale in pixels per frame and the frames
    // between two labelled ticks at the rate (1 at level 0).
    static int TickLevelOf(float ratio, double rate, float* majorFrames);
    // The time code of the i-th labelled tick, in the display rate's frames.
    struct STickTime {
        int hours, minutes, seconds, frames;
    };
    STickTime TickTimeAt(int i) const;
    // 1 when the width, level, scale or major step changed (invalidated).
    int RecalcScale();
    // The visible width (client width less the scroll-bar allowance).
    int UpdatePageWidth();
    // Scroll position and cursor pixel from their frames, then the cursor's
    // view x is reported.
    void UpdatePositions(bool post);
    // The cursor to frame (clamped to 0..length); the cursor pixel. No notice.
    int SetCursorFrame(int frame);
    // The cursor to a view x; 1 when its frame changed.
    int MoveCursorToPixel(int viewX);
    void SetScrollPos(int px);
    // The same for a scroll alone (the scale unchanged): the painted ticks and
    // markers move with it, only the uncovered strip is painted again.
    void ScrollContentTo(int px);
    // The frame at the view's centre (-1 for an empty timeline); the first
    // call of a zoom gesture records it as the zoom anchor.
    int GetCenterFrame();
    // Where the cursor stands against the view: 0 inside, 1/2 just left or
    // right, 3/4 further, 5 more than a page away.
    int GetCursorPlacement(int& distance) const;
    // ZE_CTRL_NOTIFY (1, the ruler) to the parent with value as notifyValue.
    void NotifyCursorMoved(int value, bool post);

    int GetCursorFrame() const { return m_nCursorFrame; }
    int GetCursorPixel() const { return m_nCursorPixel; }
    int GetScrollPos() const { return m_nScrollPos; }
    int GetTotalWidth() const { return m_nTotalWidth; }
    int GetPageWidth() const { return m_nPageWidth; }
    int GetLength() const { return m_nLength; }
    int GetTickLevel() const { return m_nTickLevel; }
    float GetPixelsPerFrame() const { return m_fPixelsPerFrame; }
    float GetMajorFrames() const { return m_fMajorFrames; }
    float GetMinorSpacing() const { return m_fMinorSpacing; }
    int GetMaxFrames() const { return m_nFrames; }
    int GetMaxPixel() const { return m_nMaxPixel; }
    int GetLeftBound() const { return m_nLeftBound; }

    // The bookmark markers (the dock keeps them in step with the pool).
    CZEBMarkList& GetBookmarks() { return m_marks; }
    // The markers' width and x of a frame (before scrolling).
    int GetMarkerWidth() const;
    int MarkerX(int frame) { return FrameToContentPixel(frame, 1, 0); }
    // Offers a drag's hit position the play cursor, then each bookmark
    // (none when excluded is the bookmark list, the one being dragged); the
    // first exact hit ends the visit. 1 on an exact hit, else 0.
    int VisitSnapTargets(CQFHitTestPos* hitPos, const void* excluded);

    uint8_t m_nRulerFlags = 0;
    int m_nNotifyValue = 0;
    int m_nZoomAnchor = -1;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int ToPixels(int frames) const;
    int ToFrames(int pixels) const;
    void OnSize(int cx, int cy);
    void Paint();
    void DrawTicks(gdi::Dc* dc, const ui::RECT& client);
    void DrawMarkers(gdi::Dc* dc, const ui::RECT& client);
    void TrackMouse(ui::POINT point, bool fromButtonDown);
    bool EditBlocksMouse() const;
    void PostScrollToParent(int code);

    CZETrackDockWnd* m_pDock;
    CZEBMarkList m_marks{this};
    float m_fPixelsPerFrame = 0;
    int m_nTotalWidth = 0;
    int m_nScrollPos = 0;
    int m_nLeftBound = 0;
    int m_nFirstFrame = 0;
    int m_nLength = 0;
    int m_nUsedLength = 0;
    int m_nMaxPixel = -1;
    int m_nCursorPixel = 0;
    int m_nCursorFrame = 0;
    int m_nPageWidth = 0;
    int m_nTickLevel = 0;
    float m_fMinorSpacing = 1.0f;
    float m_fMajorFrames = 0;
    float m_fZoomScale = 0;
    gdi::HFONT m_hFont = nullptr; // the font cache's

    // --- Bookmark gestures: a press selects the marker under the pointer
    // and puts the cursor on it; dragged past its span the marker follows
    // the pointer, snapping to the cursor and the units' edges with the
    // dock's guide, and the release moves the bookmark (one undo step). The
    // right button opens menu 119, or 122 over a selected bookmark. ---
public:
    // Menu-state bits (UpdateMenuState).
    static constexpr uint8_t kMenuSelected = 0x01, kMenuAny = 0x02, kMenuAfter = 0x04, kMenuBefore = 0x08,
                             kMenuCursorFree = 0x10;
    static constexpr int kMenuPlain = 119, kMenuOnBookmark = 122;
    void UpdateMenuState();
    uint8_t GetMenuState() const { return m_nMenuState; }
    bool IsMenuCommandEnabled(ui::UINT id) const;
    void OnMenuCommand(ui::UINT id);
    // The cursor onto the selected bookmark, then the part range's start
    // (start) or end there; nothing without a selected bookmark.
    void SetPartBoundAtBookmark(bool start);
    // Delete with the ruler focused: the selected bookmark goes (one undo
    // step); false, touching nothing, without focus or selection.
    bool DeleteFocusedBookmark();
    // The marker under a client point; -1 for none.
    int MarkerAt(ui::POINT point);
    // Whether a marker drag is under way (pressed, not yet released).
    bool IsMarkerPressed() const { return m_markDrag.index >= 0; }
    // The tip of the hovered marker: its name, time and description (null
    // until a marker was hovered).
    const CZEToolTipCtrl* GetBookmarkTip() const { return m_pTip.get(); }

private:
    struct SMarkDrag {
        int index = -1;      // the pressed marker
        int pressX = 0;      // content x of the press
        int startX = 0;      // the marker's content x at the press
        int lastX = 0;       // the pointer's last content x
        int frame = 0;       // where the marker lands
        bool leftward = false;
    };
    bool PressMarker(ui::POINT point);
    void DragMarker(ui::POINT point);
    // Ends the press; with commit the dragged marker's bookmark moves.
    void EndMarkerPress(bool commit);
    void OpenContextMenu(ui::POINT point);
    // The marker under the pointer shows hovered; the ruler holds the mouse
    // while one is, so the pointer leaving it clears the hover.
    void HoverMarker(ui::POINT point);
    void UpdateBookmarkTip(int hot);
    ui::LRESULT OnMarkerMessage(ui::UINT message, ui::WPARAM wParam, ui::POINT point, bool& handled);

    SMarkDrag m_markDrag;
    uint8_t m_nMenuState = 0;
    std::unique_ptr<CZEToolTipCtrl> m_pTip;
    int m_nTipIndex = -1;
};
