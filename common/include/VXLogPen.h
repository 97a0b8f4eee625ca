// Logical pens: how a line is drawn. CVXLogPen is the kind root; the null pen
// draws nothing, the solid pen draws one colour at one width. Owned by their
// creator; copies are full values; one thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXLogNullObject.h"
#include "VXLogObject.h"

enum EVX_PEN_TYPE : int32_t {
    EVX_PEN_NULL = 0,
    EVX_PEN_SOLID = 1,
};

class VX_API CVXLogPen : public CVXLogObject {
public:
    static constexpr EVX_LOG_OBJ_TYPE kObjType = EVX_LOG_OBJ_PEN;

    explicit CVXLogPen(const CVXLogObjFlag* flags = nullptr) : CVXLogObject(flags) {}

    EVX_LOG_OBJ_TYPE GetObjType() const override { return kObjType; }
    virtual EVX_PEN_TYPE GetType() const = 0;
    virtual float GetWidth() const = 0;
};

class VX_API CVXLogNullPen final : public CVXLogNullObject<CVXLogNullPen, CVXLogPen> {
public:
    float GetWidth() const override { return 0.0f; }
};

class VX_API CVXLogSolidPen : public CVXLogPen {
public:
    // colour is ARGB.
    CVXLogSolidPen(uint32_t colour, float width, const CVXLogObjFlag* flags = nullptr);

    EVX_PEN_TYPE GetType() const override { return EVX_PEN_SOLID; }
    float GetWidth() const override { return m_fWidth; }
    uint32_t GetColor() const { return m_nColor; }
    // A width of 0 or a colour of alpha 0 draws nothing (a NaN width is not 0).
    int IsEmpty() const override;
    CVXLogObject* Clone() const override;

    static uint32_t GetHashCodeEx(const CVXLogObjFlag& flags, uint32_t colour, float width);

private:
    float m_fWidth;
    uint32_t m_nColor;
};
