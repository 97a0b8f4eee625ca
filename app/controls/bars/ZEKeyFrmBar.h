// CZEKeyFrmBar: the strip at the bottom of an effect parameter panel with
// which the user animates the effect over time: a ruler of the effect's
// section with the play cursor, a row of key-frame points under it, buttons
// to add, remove and reset key frames, to step to the previous or next one
// and to choose the easing curve. Points are pressed to seek, dragged along
// the time axis (a point dragged over another takes its place and gives it
// back with its values when it moves on) and cut, copied and pasted with the
// edit shortcuts.
//
// The bar keeps its own points for display and hit testing; the key frames
// belong to the effect, reached through the key-frame source (the effect's
// wrapper, set by the owning panel, not owned). Notifications to the parent
// are posted: ZE_CTRL_NOTIFY code 9 (lParam the bar) after a key frame was
// added or removed, and ZE_CTRL_NOTIFY2 wParam 1 seek records (kind 3, the
// bar as sender, state 0 first move / 1 press or move / 2 done, the frame
// relative to the section) that the receiver deletes.
//
// A child dialog of template 147; the window object belongs to the panel,
// the bar owns its points, drag state and easing pop-up. UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "ZEAppPopups.h"
#include "ZEBtnContents.h"
#include "ZECtrlBG.h"
#include "ZEDialog.h"
#include "ZEImgData.h"
#include "ZENotifyCodes.h"
#include "ZEOPtrArray.h"
#include "ZEScrollWnd.h"
#include "ZESectionCtrl.h"
#include "ZEStatic.h"

class CZEEIFFilter;
class CZEEIFKFValues;
class CZEKeyFrmBar;

inline constexpr ui::UINT ZE_KFRMBAR_TEMPLATE = 147;
inline constexpr ui::UINT ZE_KFRMBAR_LABEL_ID = 10339, ZE_KFRMBAR_EASE_ID = 10344, ZE_KFRMBAR_RULER_ID = 10276,
                          ZE_KFRMBAR_ADD_ID = 10279, ZE_KFRMBAR_REMOVE_ID = 10240, ZE_KFRMBAR_RESET_ID = 10336,
                          ZE_KFRMBAR_PREV_ID = 10277, ZE_KFRMBAR_NEXT_ID = 10278;
// The auto-scroll timer while a point is dragged past the strip's ends.
inline constexpr uintptr_t ZE_KFRMBAR_SCROLL_TIMER = 10002;
// CZEKeyFrmBar::m_nFlags.
inline constexpr uint8_t ZE_KFRM_MODE = 0x01, ZE_KFRM_PRESSED = 0x02, ZE_KFRM_OUTSIDE = 0x04, ZE_KFRM_MOVED = 0x08,
                         ZE_KFRM_LOCKED = 0x10, ZE_KFRM_PLACEHOLDER = 0x20;
// Point types.
inline constexpr int ZE_KFRM_KEY = 1, ZE_KFRM_FIXED_FIRST = 2, ZE_KFRM_START_PLACEHOLDER = 3;
// A point's box, at 100 %.
inline constexpr int ZE_KFRM_POINT_SIZE = 11;

class CZEKFramePoint {
public:
    CZEKFramePoint(int type, int frame, int pixel) : m_nType(type), m_nFrame(frame), m_nPixel(pixel) {}
    virtual ~CZEKFramePoint() = default;

    int m_nType;  // ZE_KFRM_KEY, ZE_KFRM_FIXED_FIRST or ZE_KFRM_START_PLACEHOLDER
    int m_nFrame; // relative to the section in-point
    int m_nPixel; // x relative to the ruler's frame 0, without scrolling
};

// The drag state of a pressed movable point.
struct SZE_KFRAME_DRAG {
    int startPixel = -1;
    int anchor = 0;       // mouse x + ruler scroll when the drag began
    int lowestFrame = 0;  // 1 when the section starts at the clip's frame 0
    int lowestPixel = 0;
    CZEKeyFrmBar* bar = nullptr;
    CZERangeCtrl* ruler = nullptr;
    int swallowedPixel = -1;
    int swallowedFrame = -1;
    uint8_t swallowedFlags = 0; // 0x01 given back
    std::unique_ptr<CZEEIFKFValues> swallowedValues;
};

class CZEKeyFrmBar : public CZEDialog, public CZECtrlBG {
public:
    explicit CZEKeyFrmBar(ui::Wnd* parent = nullptr);
    ~CZEKeyFrmBar() override;

    // Creates the bar as parent's child from its template.
    ui::BOOL Create(ui::Wnd* parent);

    // Reads the source's section and sets the ruler to 0 .. out - in (0 .. 0
    // without a source).
    void LoadSection();
    // Rebuilds the points from the source and moves the cursor to position
    // (relative to the section); outside the section the bar shows the
    // cursor as outside and selects nothing.
    void LoadKeyFrames(int position);
    // Removes every key frame (no notification).
    void ResetKeyFrames();
    // Moves the cursor; answers the frame set (clamped to the section).
    int SetPosition(int frame);
    void SelectPointAt(int frame);
    void SetOutOfSection(bool outside);
    void UpdateButtons();
    void EndDrag();
    // The current index; -1 also while the current point is the placeholder.
    int GetCurrentPointIndex() const;

    // The button handlers (also reached by WM_COMMAND).
    void OnAdd();
    void OnRemove();
    void OnPrevious();
    void OnNext();
    void OnEase();

    // The cursor frame and its pixel relative to frame 0.
    int CursorFrame() const { return m_ruler.GetPos(); }
    // (Before the ruler has been laid out its cached pixel is stale: the
    // frame's pixel then.)
    int CursorPixel() const
    {
        const int pixel = (m_ruler.m_nFlags & 0x02) ? m_ruler.m_nPosPixel : m_ruler.ValueToPixel(m_ruler.GetPos());
        return pixel - m_ruler.m_nHalfHandle;
    }
    int PointCount() const { return m_points.GetCount(); }
    const CZEKFramePoint* PointAt(int i) const { return i >= 0 && i < m_points.GetCount() ? m_points[i] : nullptr; }
    // A point's x in client coordinates (its centre).
    int PointClientX(int i) const;
    // Scrolls the view to position (as the scroll bar would).
    void ScrollViewTo(int position);

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument) override;
    ui::LRESULT OnCtrlNotify2(ui::WPARAM code, ui::LPARAM argument) override;
    ui::BOOL OnInitDialog() override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;

    gdi::COLORREF m_clrBackground = 0x222222;
    std::unique_ptr<CZE1SegImgData> m_pPanelImage;
    ui::POINT m_ptTimer{0, 0};
    ui::RECT m_rcStrip{0, 0, 0, 0};
    int m_nCurrent = -1;
    int m_nHover = -1;
    int m_nSectionIn = 0;
    uint8_t m_nFlags = 0;
    int m_nEasePopupMode = 1;
    CZEEIFFilter* m_pSource = nullptr; // not owned
    std::unique_ptr<SZE_KFRAME_DRAG> m_pDrag;
    ui::RECT m_rcPanel{0, 0, 0, 0};
    ui::RECT m_rcSeparator{0, 0, 0, 0};
    std::unique_ptr<CZEEaseGraphPopupWnd> m_pEasePopup;
    CZEOPtrArray<CZEKFramePoint> m_points;

    CZEStatic m_label;
    CZEXRDropImgButton m_btnEase{0x222222};
    CZERangeCtrl m_ruler;
    CZEImageButton m_btnAdd;
    CZEImageButton m_btnRemove;
    CZEIconTextButton m_btnReset;
    CZEIconTextButton m_btnPrev;
    CZEIconTextButton m_btnNext;
    CZEScrollCtrlBar m_scroll{false, 1};

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    friend class CZEKeyFrmBarDrag;

    void Layout(int width, int height);
    void Paint();
    void SetEaseImage(int type);
    // Point insertion in frame order; -1 when the frame has a point already.
    int InsertPoint(int type, int frame, int pixel);
    void BeginKeyFrameMode();
    int InsertAtCursor();
    void RemoveCurrent();
    int AddStartPlaceholder();
    // Pastes the swallowed key back at its frame and shows it; its index or -1.
    int GiveBackSwallowed();
    void CloseEasePopup();
    void PostChanged();
    void PostSeek(int state, int position);
    void InvalidatePoint(int index);
    void InvalidateStrip();
    int StripScroll() const { return m_ruler.m_nScroll; }
    void OnMouseMove(ui::POINT point);
    void OnButtonDown(ui::POINT point);
    void OnButtonUp();
    void DragTo(ui::POINT point);
    void ScrollToCursor();
    void ScrollToCursorWhileDragging();
    void SetScrollPosition(int position);
    void UpdateScrollRange();
    void Step(bool previous);
    bool HandleEditKey(int oper);
};
