// The shape wrappers whose unit is drawn in a frame the user moves on the
// player: CZEEIFRectFrameUnit (position 3, 4 and size 5, centre lock 1) and
// CZEEIFFixRectFrameUnit (a square: position and one scale 2, lock 1). The
// panels of these shapes read and write the frame through them; a read the
// engine refuses answers 0. Made by the units' factory; UI thread.
#pragma once

#include "ZEEIFUnitKinds.h"

class CZEEIFFrameShapeUnit : public CZEEIFShapeUnit {
public:
    using CZEEIFShapeUnit::CZEEIFShapeUnit;
    // The centre lock (value 1 is 1): a new size keeps the centre.
    int IsAnchored();
    int SetAnchored(int anchored);
    float GetFramePosX() { return ReadFloat(3); }
    float GetFramePosY() { return ReadFloat(4); }
    int SetFramePosX(float x) { return SetCell(3, &x); }
    int SetFramePosY(float y) { return SetCell(4, &y); }

    // The names the panels use.
    int GetAspectLock() { return IsAnchored(); }
    int SetAspectLock(int on) { return SetAnchored(on); }
    float GetPosX() { return GetFramePosX(); }
    float GetPosY() { return GetFramePosY(); }
    int SetPosX(float x) { return SetFramePosX(x); }
    int SetPosY(float y) { return SetFramePosY(y); }

protected:
    float ReadFloat(int id);
};

class CZEEIFRectFrameUnit : public CZEEIFFrameShapeUnit {
public:
    using CZEEIFFrameShapeUnit::CZEEIFFrameShapeUnit;
    // out: width, height as fractions of the picture.
    int GetFrameSize(float* out);
    int SetFrameSize(const float* size);
    int GetSize(float* out) { return GetFrameSize(out); }
    int SetSize(const float* size) { return SetFrameSize(size); }
};

class CZEEIFFixRectFrameUnit : public CZEEIFFrameShapeUnit {
public:
    using CZEEIFFrameShapeUnit::CZEEIFFrameShapeUnit;
    // The side as a fraction of the picture's shorter side.
    float GetFrameSize() { return ReadFloat(2); }
    int SetFrameSize(float size) { return SetCell(2, &size); }
    float GetScale() { return GetFrameSize(); }
    int SetScale(float scale) { return SetFrameSize(scale); }
};

// The frame a shape sub-kind has: 0 none, 1 rectangle, 2 square.
int ZE_ShapeFrameKind(int subKind);
