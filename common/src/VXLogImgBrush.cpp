/*
 * Implements a brush that paints with a picture, named by a path or an index, at a given opacity.
 * Both constructors end in MakeHashCode(), which picks the hash form that fits the name. A size
 * value can turn the brush into an extension object.
 */
#include "VXLogImgBrush.h"

#include <new>

#include "VXXValue.h"

CVXLogImgBrush::CVXLogImgBrush(const VXWChar* path, uint8_t opacity, const CVXLogObjFlag* flags)
    : CVXLogBrush(flags), m_nOpacity(opacity), m_nIndex(-1), m_strPath(path)
{
    MakeHashCode();
}

CVXLogImgBrush::CVXLogImgBrush(int32_t index, uint8_t opacity, const CVXLogObjFlag* flags)
    : CVXLogBrush(flags), m_nOpacity(opacity), m_nIndex(index)
{
    MakeHashCode();
}

const VXWChar* CVXLogImgBrush::GetPath() const { return m_strPath.IsEmpty() ? nullptr : m_strPath.GetString(); }

// Only the opacity counts; a brush without a picture is not reported as empty here.
int CVXLogImgBrush::IsEmpty() const { return m_nOpacity == 0 ? 1 : 0; }

int CVXLogImgBrush::IsSupportExtLog(CVXXValue* value) const
{
    return value && value->GetType() == EVX_VALUE_SIZE ? 1 : 0;
}

CVXExtLogObject* CVXLogImgBrush::GetExtLogObject(CVXXValue* value) { return CreateExtLogObject(value, EVX_VALUE_SIZE); }

CVXLogObject* CVXLogImgBrush::Clone() const { return new (std::nothrow) CVXLogImgBrush(*this); }

// The path's code units follow the text behind its last ':'.
uint32_t CVXLogImgBrush::GetHashCodeEx(const CVXLogObjFlag& flags, const VXWChar* path, uint8_t opacity)
{
    if (!path || !*path)
        return 0;
    // The brush type stands in the third place, where a solid brush writes EVX_BRUSH_SOLID, so the
    // two kinds give different texts.
    return HashText(path, u"%d:%d:%d:%d:", int(kObjType), int(flags.Get()), int(EVX_BRUSH_IMAGE), int(opacity));
}

uint32_t CVXLogImgBrush::GetHashCodeEx(const CVXLogObjFlag& flags, int32_t index, uint8_t opacity)
{
    if (index == -1)
        return 0;
    return HashText(nullptr, u"%d:%d:%d:%d:%d", int(kObjType), int(flags.Get()), int(EVX_BRUSH_IMAGE), int(opacity),
                    index);
}

// The path names the picture when there is one, else the index.
void CVXLogImgBrush::MakeHashCode()
{
    m_nHashCode = m_strPath.IsEmpty() ? GetHashCodeEx(m_flag, m_nIndex, m_nOpacity)
                                      : GetHashCodeEx(m_flag, m_strPath.GetString(), m_nOpacity);
}
