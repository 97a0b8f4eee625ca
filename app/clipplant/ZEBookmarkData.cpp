/*
 * Stores timeline bookmarks, copies them, and carries them to and from XML. WriteXml leaves out
 * what ReadXml fills in by default, so the two must agree. The pool appends or inserts marks and
 * refuses two new marks on one start frame.
 */
#include "ZEBookmarkData.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>

#include "ZEItemData.h"

CZEBookmarkData* CZEBookmarkData::Clone() const
{
    auto* copy = new CZEBookmarkData(m_nStart, m_nEnd, m_nColor);
    copy->m_name = m_name;
    copy->m_desc = m_desc;
    return copy;
}

void CZEBookmarkData::WriteXml(tinyxml2::XMLElement* parent) const
{
    if (!parent)
        return;
    tinyxml2::XMLElement* element = parent->GetDocument()->NewElement("CRBookmark");
    element->SetAttribute("Color", m_nColor);
    element->SetAttribute("Value", m_nStart);
    // Widened to 64 bits so the subtraction cannot overflow. A length of 1 or less is left out
    // because ReadXml assumes 1: start 10, end 11 writes no Length and reads back as 11.
    const int64_t length = int64_t(m_nEnd) - m_nStart;
    if (length > 1)
        element->SetAttribute("Length", int(length));
    if (!m_name.IsEmpty())
        element->SetAttribute("Name", ZE_ToUtf8(m_name.GetString()).c_str());
    if (!m_desc.IsEmpty())
        element->SetAttribute("Desc", ZE_ToUtf8(m_desc.GetString()).c_str());
    parent->InsertEndChild(element);
}

int CZEBookmarkData::ReadXml(const tinyxml2::XMLElement* element)
{
    if (!element)
        return 0;
    m_nColor = element->UnsignedAttribute("Color", 0);
    m_nStart = element->IntAttribute("Value", 0);
    const int length = element->IntAttribute("Length", 1);
    // A span ends after its start: a length below one frame marks one frame.
    const int64_t span = length > 0 ? length : 1;
    // Start 100 with Length 0 ends at 101; the clamp keeps a start near INT32_MAX from wrapping
    // negative.
    m_nEnd = int32_t(std::min<int64_t>(int64_t(m_nStart) + span, INT32_MAX));
    m_name = ZE_FromUtf8(element->Attribute("Name"));
    m_desc = ZE_FromUtf8(element->Attribute("Desc"));
    return 1;
}

int CZEBMarkDataPool::InsertAt(int index, CZEBookmarkData* mark)
{
    if (!mark)
        return -1;
    if (index >= 0 && index < GetCount()) {
        Insert(index, mark);
        return index;
    }
    return Add(mark);
}

CZEBookmarkData* CZEBMarkDataPool::AddAt(int frame, int* index)
{
    if (index)
        *index = -1;
    if (frame < 0)
        return nullptr;
    // Only start frames are compared, so a new mark may still fall inside another mark's span.
    for (const CZEBookmarkData* mark : *this)
        if (mark->m_nStart == frame)
            return nullptr;
    auto* mark = new CZEBookmarkData(frame, int32_t(std::min<int64_t>(int64_t(frame) + 1, INT32_MAX)),
                                     CZEBookmarkData::kDefaultColor);
    const int at = Add(mark);
    if (at < 0) {
        delete mark;
        return nullptr;
    }
    if (index)
        *index = at;
    return mark;
}
