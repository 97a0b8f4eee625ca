/*
 * Finds installed fonts by index and loaded groups by type.
 */
#include "QVERResFonts.h"

const CQVResFont& CQVERResFonts::GetFont(int32_t index) const
{
    // index must name an existing font, since the element is dereferenced without a null check.
    return *static_cast<const CQVResFont*>(m_fonts.GetAt(index));
}

CQVERResFonts* CQVERResFontPool::Find(EQVER_FONT_TYPE type) const
{
    for (CQVERResFonts* group : *this)
        if (group->GetFontType() == type)
            return group;
    return nullptr;
}
