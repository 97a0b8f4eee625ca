// CVXLogShadow: the colour, kind and relative size of a text shadow; the
// graphic objects derive its brush and pen. Owned by its creator; copies are
// full values; one thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXLogObject.h"

class VX_API CVXLogShadow : public CVXLogObject {
public:
    static constexpr EVX_LOG_OBJ_TYPE kObjType = EVX_LOG_OBJ_SHADOW;

    // colour is ARGB; type 0 is no shadow, other types belong to the graphic
    // objects; ratio scales their base width.
    CVXLogShadow(uint32_t colour, uint8_t type, float ratio, const CVXLogObjFlag* flags = nullptr);

    EVX_LOG_OBJ_TYPE GetObjType() const override { return kObjType; }
    // Type 0.
    int IsNullType() const override;
    // Null, or a colour of alpha 0, or a ratio of 0.
    int IsEmpty() const override;
    CVXLogObject* Clone() const override;

    void Set(uint32_t colour, uint8_t type, float ratio);
    uint32_t GetColor() const { return m_nColor; }
    uint8_t GetShadowType() const { return m_nType; }
    float GetRatio() const { return m_fRatio; }

    static uint32_t GetHashCodeEx(const CVXLogObjFlag& flags, uint32_t colour, uint8_t type, float ratio);

protected:
    // Takes the type, ratio and colour a CVXLogShadowValue sets; its width is
    // not used. Other records change nothing.
    void SetValue(CVXLogObjValue* value) override;

private:
    void MakeHashCode();

    uint32_t m_nColor;
    uint8_t m_nType;
    float m_fRatio;
};
