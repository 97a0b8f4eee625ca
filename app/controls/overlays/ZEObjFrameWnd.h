// The two handle frames over the preview:
// - CZERectFrameWnd, a rectangle of two points (top-left, bottom-right) with
//   eight resize handles (the four corners with the aspect lock), optional
//   move and rotation handles, resizing about the centre, the object's size
//   limit and bounds; it writes position and size into the rectangle frame
//   info;
// - CZEPolyFrameWnd, one handle per point; it writes the points as view
//   fractions into the polygon frame info.
// Both are made by CZEObjFrameLink and belong to it. UI thread only.
#pragma once

#include <vector>

#include "ZEFrameWnd.h"

class CZERectFrameWnd : public CZEFrameWnd {
public:
    using CZEFrameWnd::CZEFrameWnd;

    // Exactly two points; anything else is ignored.
    void SetPoints(const ui::POINT* points, int count) override;
    void SetAnchor(int index, ui::POINT point) override;
    // Keeps the symmetric style in step with frame-info bit 0x10.
    void SetHandleMode(uint8_t flags, uint8_t changed) override;
    void DrawFrame(QPainter& g) override;
    // Hit codes 0-7 resize; the others as the base.
    bool MoveBy(ui::POINT delta) override;
    bool MoveAll(ui::POINT delta) override;
    // The handle squares of the handle list, the centre, move and rotation
    // handles.
    void SetHandleRects(const ui::POINT* points, int count) override;
    void DrawHandles(QPainter& g) override;

    // The handle ids shown: none without the resize style, the four corners
    // with the aspect lock, else all eight.
    std::vector<int> HandleList() const;
    // The position of handle id on the drawing points.
    ui::POINT HandlePosition(int id) const;

protected:
    void HitTestPoint(ui::POINT p) override;

private:
    bool Resize(int id, ui::POINT delta);
    void WriteInfo(bool positionChanged);
};

class CZEPolyFrameWnd : public CZEFrameWnd {
public:
    using CZEFrameWnd::CZEFrameWnd;

    // More than two points; anything else is ignored.
    void SetPoints(const ui::POINT* points, int count) override;
    // Replaces the point at index (within the list) and repaints.
    void SetAnchor(int index, ui::POINT point) override;
    bool MovePoint(int index, ui::POINT delta) override;
    bool MoveAll(ui::POINT delta) override;
};
