/*
 * Holds an optional font name and height, where "not set" is kept apart from "set but empty".
 */
#include "VXLogObjValue.h"

void CVXLogFontValue::Clear()
{
    m_strName.reset();
    m_nHeight.reset();
}

void CVXLogFontValue::SetName(const VXWChar* name)
{
    if (!name)
        m_strName.reset();
    else if (m_strName)
        m_strName->SetString(name);
    else
        m_strName.emplace(name);
}

const VXWChar* CVXLogFontValue::GetName() const
{
    if (!m_strName)
        return nullptr;
    const VXWChar* text = m_strName->GetString();
    // Null is reserved for a name that was not set.
    return text ? text : u"";
}
