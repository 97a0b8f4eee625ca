/*
 * Implements a shadow of colour, type and ratio with a cached hash. Set() replaces all three
 * fields, while SetValue() takes over just those a record carries; both rehash afterwards, as the
 * constructor does.
 */
#include "VXLogShadow.h"

#include <new>

#include "VXLogObjValue.h"

CVXLogShadow::CVXLogShadow(uint32_t colour, uint8_t type, float ratio, const CVXLogObjFlag* flags)
    : CVXLogObject(flags), m_nColor(colour), m_nType(type), m_fRatio(ratio)
{
    MakeHashCode();
}

// Type 0 stands for "no shadow", whatever the colour and ratio say.
int CVXLogShadow::IsNullType() const { return m_nType == 0 ? 1 : 0; }

int CVXLogShadow::IsEmpty() const { return IsNullType() || IsClearColor(m_nColor) || m_fRatio == 0.0f ? 1 : 0; }

CVXLogObject* CVXLogShadow::Clone() const { return new (std::nothrow) CVXLogShadow(*this); }

void CVXLogShadow::Set(uint32_t colour, uint8_t type, float ratio)
{
    m_nColor = colour;
    m_nType = type;
    m_fRatio = ratio;
    MakeHashCode();
}

uint32_t CVXLogShadow::GetHashCodeEx(const CVXLogObjFlag& flags, uint32_t colour, uint8_t type, float ratio)
{
    return HashText(nullptr, u"%d:%d:%d:%d:%f", int(kObjType), int(flags.Get()), ColorArg(colour), int(type),
                    double(ratio));
}

void CVXLogShadow::SetValue(CVXLogObjValue* value)
{
    const auto* record = dynamic_cast<const CVXLogShadowValue*>(value);
    // A null or foreign record changes nothing, so the hash stays valid.
    if (!record)
        return;
    if (const uint8_t* type = record->GetShadowType())
        m_nType = *type;
    if (const float* ratio = record->GetRatio())
        m_fRatio = *ratio;
    if (const uint32_t* colour = record->GetColor())
        m_nColor = *colour;
    // One rehash after all the fields is enough, since the hash is computed from their final
    // values.
    MakeHashCode();
}

void CVXLogShadow::MakeHashCode() { m_nHashCode = GetHashCodeEx(m_flag, m_nColor, m_nType, m_fRatio); }
