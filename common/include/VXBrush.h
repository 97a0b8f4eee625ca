// CVXBrush: a realised brush made from a logical brush (solid, gradient,
// image or hatch pattern), possibly through a size extension. The handle is
// the platform brush (a QBrush*, owned; null for the null brush). Made by
// VXI_CreateBrush and owned by its caller or cache unit; one thread at a
// time. Not copyable (CVXRContext).
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXLogBrush.h"
#include "VXRContext.h"

class CVXLogObjFlag;

class VX_API CVXBrush : public CVXRContext {
public:
    // The direct creators realise a temporary logical brush made from their
    // arguments (null flags: enabled); 1 on success.
    virtual int CreateSolidBrush(uint32_t colour, CVXLogObjFlag* flags) = 0;
    // size must be given; a zero side makes a solid brush of colour1.
    virtual int CreateGradientBrush(uint32_t colour1, uint32_t colour2, EVX_GRADIENT_TYPE type, const ST_SIZE* size,
                                    CVXLogObjFlag* flags) = 0;
    // The picture of resource image 305 + index, stretched over size.
    virtual int CreateImageBrush(int32_t index, uint8_t opacity, const ST_SIZE* size, CVXLogObjFlag* flags) = 0;
    virtual int CreateImageBrush(const VXWChar* path, uint8_t opacity, const ST_SIZE* size, CVXLogObjFlag* flags) = 0;
    // style numbers the hatch patterns 0-52.
    virtual int CreatePatternBrush(uint32_t colour1, uint32_t colour2, int32_t style, CVXLogObjFlag* flags) = 0;
    // Empties the brush and drops the held logical brush.
    virtual void DeleteBrush();

    // The held logical brush's kind; EVX_BRUSH_NULL without one.
    EVX_BRUSH_TYPE GetBrushType() const;
    // 0 when the held logical brush is of a non-null kind, else 1.
    int IsNullBrush() const;
    // Holds a null logical brush and no platform brush; answers 1.
    int CreateNullBrush();
};

// A new brush with nothing realised, the caller's (delete it).
VX_API CVXBrush* VXI_CreateBrush();
