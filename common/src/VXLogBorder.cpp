/*
 * Implements a solid border made of a colour and a ratio. Both are folded with the flags into a
 * cached hash, which the constructor and SetValue() compute once the fields are in place.
 */
#include "VXLogBorder.h"

#include <new>

#include "VXLogObjValue.h"

CVXLogSolidBorder::CVXLogSolidBorder(uint32_t colour, float ratio, const CVXLogObjFlag* flags)
    : CVXLogBorder(flags), m_fRatio(ratio), m_nColor(colour)
{
    m_nHashCode = GetHashCodeEx(m_flag, m_nColor, m_fRatio);
}

// The colour has no say here: a clear border with a ratio still counts as present.
int CVXLogSolidBorder::IsEmpty() const { return m_fRatio == 0.0f ? 1 : 0; }

CVXLogObject* CVXLogSolidBorder::Clone() const { return new (std::nothrow) CVXLogSolidBorder(*this); }

// Unlike the solid pen's, the text has no type number behind the flag byte.
uint32_t CVXLogSolidBorder::GetHashCodeEx(const CVXLogObjFlag& flags, uint32_t colour, float ratio)
{
    return HashText(nullptr, u"%d:%d:%d:%f", int(kObjType), int(flags.Get()), ColorArg(colour), double(ratio));
}

void CVXLogSolidBorder::SetValue(CVXLogObjValue* value)
{
    // Null or a record of another kind leaves the border and its hash as they were.
    const auto* record = dynamic_cast<const CVXLogBorderValue*>(value);
    if (!record)
        return;
    // A null pointer from a getter means "keep this field", so a record can change the colour
    // alone.
    if (const float* ratio = record->GetRatio())
        m_fRatio = *ratio;
    if (const uint32_t* colour = record->GetColor())
        m_nColor = *colour;
    m_nHashCode = GetHashCodeEx(m_flag, m_nColor, m_fRatio);
}
