// The handle frames laid over the preview picture while an object or an
// effect region is edited on it:
// - CZEFrameWnd, the base of the frame windows: a transparent layered pop-up
//   drawn from its own 32-bit surface, holding the object's points in window
//   pixels, one handle square per point, optional move and rotation handles,
//   the hit test, the mouse drag (unrotated into the frame's own
//   coordinates) and the change notice to its owner (ZE_CTRL_NOTIFY code 9,
//   lParam the frame window, sent). The concrete frames fill in the shape.
// - CZEObjFrameLink, the record through which the preview makes the frame
//   window of an object's frame data (kind 2 rectangle, 3 polygon), keeps it
//   in step with the object and hides it while any hide reason is set.
// The link owns its frame window; the frame data is only referred to. UI
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QImage>

#include "ZEImageHelpers.h"
#include "ZENotifyCodes.h"
#include "ZEObjFrame.h"
#include "ZEWnd.h"

class QPainter;
class CZEObjFrameLink;

// Frame flags of CZEFrameWnd::m_nFlags.
inline constexpr uint16_t ZE_FRM_MOVE = 0x0001, ZE_FRM_RESIZE = 0x0002, ZE_FRM_KEEP_ASPECT = 0x0004,
                          ZE_FRM_SYMMETRIC = 0x0008, ZE_FRM_ROTATE = 0x0010, ZE_FRM_READ_ONLY = 0x0020,
                          ZE_FRM_NO_PAINT = 0x0040, ZE_FRM_AXIS_CHOSEN = 0x0080, ZE_FRM_NO_OUTLINE = 0x0100;
// Hit codes: 0-7 the rectangle's resize handles, then these.
inline constexpr int ZE_FRM_HIT_NONE = -1, ZE_FRM_HIT_MOVE = 8, ZE_FRM_HIT_ROTATE = 9, ZE_FRM_HIT_POINT = 10;

// A handle square: x, y, width, height.
struct SZE_RECT {
    int x = 0, y = 0, width = 0, height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Edges included.
    bool Contains(ui::POINT p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class CZEFrameWnd : public CZEWnd {
public:
    explicit CZEFrameWnd(CZEObjFrameLink* link);
    ~CZEFrameWnd() override;

    // The frame's operations, in slot order.
    virtual void SetPoints(const ui::POINT* points, int count) = 0;
    virtual void SetAnchor(int index, ui::POINT point) = 0;
    // Frame-info style bits and the changed-bit mask; nothing here.
    virtual void SetHandleMode(uint8_t flags, uint8_t changed);
    // -1 draws every handle highlighted; loads the other handle pictures.
    virtual void SetActiveHandle(int index);
    virtual void DrawFrame(QPainter& g);
    // Hit code 8 moves everything, any other moves the hit point.
    virtual bool MoveBy(ui::POINT delta);
    // The point at its press position plus delta, kept in the bounds.
    virtual bool MovePoint(int index, ui::POINT delta);
    // Every point at its press position plus delta, the whole set kept in the
    // bounds; false without points.
    virtual bool MoveAll(ui::POINT delta);
    // One handle square per point.
    virtual void SetHandleRects(const ui::POINT* points, int count);
    virtual void DrawHandles(QPainter& g);

    // Makes the layered pop-up owned by owner (hidden).
    ui::BOOL CreateFrame(ui::Wnd* owner);
    // Copies the points, recomputes drawing points, bounds and handles and
    // repaints; no points clears them.
    void SetPointsAndHandles(const ui::POINT* points, int count);
    // The rotation handle above the centre (rotation style only).
    void SetRotationHandle();
    // A client point turned back by the frame's angle about its centre
    // (rotation style with an angle only).
    ui::POINT Unrotate(ui::POINT p) const;
    // Draws the surface and pushes it to the screen (visible windows).
    void Repaint();
    // The object's frame data through the link; null without one.
    CZEObjFrameData* FrameData() const;
    CZEObjFrameInfo* FrameInfo() const;
    // The object's bounds (frame rectangle) when it is not degenerate.
    bool GetBounds(ui::RECT& bounds) const;
    int HandleHalf() const;

    uint16_t m_nFlags = 0;
    int m_nKind = 0;
    ui::Wnd* m_pOwner = nullptr;
    CZEObjFrameLink* m_pLink = nullptr;
    QImage m_surface;
    ZEImagePtr m_pActiveImg, m_pInactiveImg, m_pMoveImg, m_pEdgeImg;
    ui::POINT m_ptDragStart{0, 0};
    int m_nHitIndex = -1;
    int m_nHitCode = ZE_FRM_HIT_NONE;
    int m_nAxisLock = 0; // 1 horizontal, 2 vertical
    SZE_RECT m_rcMove, m_rcRotate;
    ui::POINT m_ptCentre{0, 0};
    ui::POINT m_ptRotateRef{0, 0};
    int m_nAngle = 0;
    int m_nActive = -1;
    ui::RECT m_rcBounds{};
    std::vector<ui::POINT> m_points, m_drawPoints, m_dragCopy;
    std::vector<SZE_RECT> m_handles;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // Hit test of a client point already turned back: the move and rotation
    // handles, then the squares; the rectangle frame tests its own handles.
    virtual void HitTestPoint(ui::POINT p);
    // The move and rotation tests; true when the point is on one of them.
    bool HitMoveOrRotate(ui::POINT p);
    // The outline through the drawing points (solid black, then white dashes).
    void DrawOutline(QPainter& g, bool closed);
    // The move handle and, with the rotation style, its line and handle.
    void DrawMoveAndRotation(QPainter& g);
    void DrawImageIn(QPainter& g, const gdi::Image* image, const SZE_RECT& rect);
    void RecomputeDrawing();
    // One drag step to client point p; true when the frame changed.
    bool DragStep(ui::POINT p, bool shift);
};

// Hide reasons of a preview object's frame.
inline constexpr uint8_t ZE_FRAME_HIDE_PARTER = 0x01, ZE_FRAME_HIDE_PLAYING = 0x02, ZE_FRAME_HIDE_OUTSIDE = 0x04,
                         ZE_FRAME_HIDE_ZOOM = 0x08, ZE_FRAME_HIDE_SCRUB = 0x10;

class CZEObjFrameLink {
public:
    explicit CZEObjFrameLink(CZEObjFrameData* target = nullptr) : m_pTarget(target) {}
    CZEObjFrameLink(const CZEObjFrameLink&) = delete;
    CZEObjFrameLink& operator=(const CZEObjFrameLink&) = delete;
    ~CZEObjFrameLink();

    // Makes the frame window of the target's kind (2 rectangle, 3 polygon)
    // with the style of its frame-info flags, owned by parent; false for
    // another kind or when the window cannot be made.
    bool CreateFrame(ui::Wnd* parent);
    // Passes the object's angle (when it changed), selected point, flags and
    // points to the frame window.
    void SyncFromObject(int changed);
    // Sets or clears reason bits; the frame shows only while none is set.
    void SetHidden(bool set, uint8_t reason);

    uint8_t m_nHide = ZE_FRAME_HIDE_PARTER;
    std::unique_ptr<CZEFrameWnd> m_pFrame;
    CZEObjFrameData* m_pTarget = nullptr;
};

// The frame flags of a frame window of the kind for frame-info style bits.
uint16_t ZE_FrameFlagsOfStyle(int kind, uint8_t style);
