/*
 * Implements the solid brush, identified by a hash of its flags, brush type and colour, and the
 * gradient brush's link to size-dependent extension objects.
 */
#include "VXLogBrush.h"

#include "VXXValue.h"

CVXLogSolidBrush::CVXLogSolidBrush(uint32_t colour, const CVXLogObjFlag* flags) : CVXLogBrush(flags), m_nColor(colour)
{
    m_nHashCode = GetHashCodeEx(m_flag, m_nColor);
}

int CVXLogSolidBrush::IsEmpty() const { return IsClearColor(m_nColor) ? 1 : 0; }

CVXLogObject* CVXLogSolidBrush::Clone() const { return new (std::nothrow) CVXLogSolidBrush(*this); }

uint32_t CVXLogSolidBrush::GetHashCodeEx(const CVXLogObjFlag& flags, uint32_t colour)
{
    return HashText(nullptr, u"%d:%d:%d:%d", int(kObjType), int(flags.Get()), int(EVX_BRUSH_SOLID),
                    ColorArg(colour));
}

int CVXLogGradientBrush::IsSupportExtLog(CVXXValue* value) const
{
    // A size matters only to a gradient that has a colour length.
    return value && value->GetType() == EVX_VALUE_SIZE && IsHasColorLength() ? 1 : 0;
}

CVXExtLogObject* CVXLogGradientBrush::GetExtLogObject(CVXXValue* value)
{
    // Checks the value's type only; the colour length is not asked about here.
    return CreateExtLogObject(value, EVX_VALUE_SIZE);
}
