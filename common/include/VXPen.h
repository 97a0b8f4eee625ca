// CVXPen: a realised pen made from a logical pen, or from a logical border
// whose width is its ratio times a base width (a float extension). The handle
// is the platform pen (a QPen*, owned; null for the null pen or border). Made
// by VXI_CreatePen and owned by its caller or cache unit; one thread at a
// time. Not copyable (CVXRContext).
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXRContext.h"

class CVXLogObjFlag;

class VX_API CVXPen : public CVXRContext {
public:
    // Realise a temporary solid pen (width in pixels) or solid border
    // (ratio x baseWidth) made from the arguments; 1 on success.
    virtual int CreateSolidPen(uint32_t colour, float width, CVXLogObjFlag* flags) = 0;
    virtual int CreateBorderPen(uint32_t colour, float ratio, float baseWidth, CVXLogObjFlag* flags) = 0;
    // Empties the pen and drops the held logical object.
    virtual void DeletePen();

    // 0 when the held pen or border is of a non-null kind, else 1.
    int IsNullPen() const;
    // Hold a null logical pen or border and no platform pen; answer 1.
    int CreateNullPen();
    int CreateNullBorder();
    // The held pen's width or border's ratio; 0 without one.
    float GetWidth() const;
};

// A new pen with nothing realised, the caller's (delete it).
VX_API CVXPen* VXI_CreatePen();
