// Logical borders: outlines whose width is a ratio of a base width given at
// realisation (a float extension). CVXLogBorder is the kind root; the null
// border draws nothing, the solid border one colour. Owned by their creator;
// copies are full values; one thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXLogNullObject.h"
#include "VXLogObject.h"

enum EVX_BORDER_TYPE : int32_t {
    EVX_BORDER_NULL = 0,
    EVX_BORDER_SOLID = 1,
};

class VX_API CVXLogBorder : public CVXLogObject {
public:
    static constexpr EVX_LOG_OBJ_TYPE kObjType = EVX_LOG_OBJ_BORDER;

    explicit CVXLogBorder(const CVXLogObjFlag* flags = nullptr) : CVXLogObject(flags) {}

    EVX_LOG_OBJ_TYPE GetObjType() const override { return kObjType; }
    virtual EVX_BORDER_TYPE GetType() const = 0;
    virtual float GetRatio() const { return 1.0f; }
};

class VX_API CVXLogNullBorder final : public CVXLogNullObject<CVXLogNullBorder, CVXLogBorder> {
public:
    virtual float GetWidth() const { return 0.0f; }
};

class VX_API CVXLogSolidBorder : public CVXLogBorder {
public:
    // colour is ARGB.
    CVXLogSolidBorder(uint32_t colour, float ratio, const CVXLogObjFlag* flags = nullptr);

    EVX_BORDER_TYPE GetType() const override { return EVX_BORDER_SOLID; }
    float GetRatio() const override { return m_fRatio; }
    uint32_t GetColor() const { return m_nColor; }
    // A ratio of 0 draws nothing, whatever the colour (a NaN ratio is not 0).
    int IsEmpty() const override;
    CVXLogObject* Clone() const override;

    static uint32_t GetHashCodeEx(const CVXLogObjFlag& flags, uint32_t colour, float ratio);

protected:
    // Takes the ratio and colour a CVXLogBorderValue sets; its width is not
    // used. Other records change nothing.
    void SetValue(CVXLogObjValue* value) override;

private:
    float m_fRatio;
    uint32_t m_nColor;
};
