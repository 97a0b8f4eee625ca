/*
 * Describes a picture by a file path or a resource unit id, together with a background colour.
 * Each constructor computes the cached hash, and SetBGColor() renews it when the colour really
 * changes. The path and id forms build different texts for hashing.
 */
#include "VXLogImg.h"

#include <new>

CVXLogImg::CVXLogImg(const VXWChar* path, VXCOLORREF bgColour, const CVXLogObjFlag* flags)
    : CVXLogObject(flags), m_nBGColor(bgColour), m_strPath(path)
{
    MakeHashCode();
}

CVXLogImg::CVXLogImg(int32_t index, VXCOLORREF bgColour, const CVXLogObjFlag* flags)
    : CVXLogObject(flags), m_nBGColor(bgColour), m_id(index)
{
    MakeHashCode();
}

CVXLogImg::CVXLogImg(const CVXResUnitID& id, VXCOLORREF bgColour, const CVXLogObjFlag* flags)
    : CVXLogObject(flags), m_nBGColor(bgColour), m_id(id)
{
    MakeHashCode();
}

CVXLogObject* CVXLogImg::Clone() const { return new (std::nothrow) CVXLogImg(*this); }

// An empty path comes back as null, which lets callers use the pointer as the test for "named by
// path".
const VXWChar* CVXLogImg::GetPath() const { return m_strPath.IsEmpty() ? nullptr : m_strPath.GetString(); }

int CVXLogImg::SetBGColor(VXCOLORREF colour)
{
    if (colour == m_nBGColor)
        return 0;
    m_nBGColor = colour;
    MakeHashCode();
    return 1;
}

// The path's code units follow the text behind its last ':'.
uint32_t CVXLogImg::GetHashCodeEx(const CVXLogObjFlag& flags, const VXWChar* path, VXCOLORREF bgColour)
{
    if (!path || !*path)
        return 0;
    return HashText(path, u"%d:%d:%d:", int(kObjType), int(flags.Get()), ColorArg(bgColour));
}

uint32_t CVXLogImg::GetHashCodeEx(const CVXLogObjFlag& flags, const CVXResUnitID& id, VXCOLORREF bgColour)
{
    // An empty id gives 0, just as an empty path does in the other overload.
    if (id.IsEmpty())
        return 0;
    // The id enters the text through its own hash, cast to a signed value to match %d.
    return HashText(nullptr, u"%d:%d:%d:%d:", int(kObjType), int(flags.Get()), static_cast<int32_t>(id.GetHashCode()),
                    ColorArg(bgColour));
}

// The path names the picture when there is one, else the id.
void CVXLogImg::MakeHashCode()
{
    m_nHashCode = m_strPath.IsEmpty() ? GetHashCodeEx(m_flag, m_id, m_nBGColor)
                                      : GetHashCodeEx(m_flag, m_strPath.GetString(), m_nBGColor);
}
