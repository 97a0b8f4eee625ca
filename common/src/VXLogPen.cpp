/*
 * Implements a solid pen of colour and width, hashed once on construction from its flags, pen
 * type, colour and width.
 */
#include "VXLogPen.h"

#include <new>

CVXLogSolidPen::CVXLogSolidPen(uint32_t colour, float width, const CVXLogObjFlag* flags)
    : CVXLogPen(flags), m_fWidth(width), m_nColor(colour)
{
    m_nHashCode = GetHashCodeEx(m_flag, m_nColor, m_fWidth);
}

// Either a zero width or a clear colour is enough to make the pen empty.
int CVXLogSolidPen::IsEmpty() const { return m_fWidth == 0.0f || IsClearColor(m_nColor) ? 1 : 0; }

CVXLogObject* CVXLogSolidPen::Clone() const { return new (std::nothrow) CVXLogSolidPen(*this); }

uint32_t CVXLogSolidPen::GetHashCodeEx(const CVXLogObjFlag& flags, uint32_t colour, float width)
{
    return HashText(nullptr, u"%d:%d:%d:%d:%f", int(kObjType), int(flags.Get()), int(EVX_PEN_SOLID),
                    ColorArg(colour), double(width));
}
