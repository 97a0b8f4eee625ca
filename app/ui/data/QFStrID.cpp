/*
 * Hashes a name once when its object is built, so that a search over an array compares integers
 * first and text only on a hash match.
 */
#include "QFStrID.h"

#include <cstring>

#include "VXHash.h"

CQFStrID::CQFStrID(const char* text) : m_strText(text), m_nHash(HashOf(text)) {}

int32_t CQFStrID::HashOf(const char* text) { return static_cast<int32_t>(vx::HashBytes(text)); }

int CQFStrIDArry::Find(const char* name) const
{
    if (!name || IsEmpty())
        return -1;
    const int32_t hash = CQFStrID::HashOf(name);
    for (int i = 0; i < GetCount(); ++i) {
        const CQFStrID* entry = Get(i);
        // A null stored text counts as empty, so strcmp does not get a null pointer.
        if (entry && entry->GetHash() == hash && std::strcmp(entry->GetText().GetString() ? entry->GetText().GetString() : "", name) == 0)
            return i;
    }
    return -1;
}

CQFSIDXValue* CQFSIDXValueArry::GetValueAt(int i) const
{
    if (i < 0 || i >= GetCount())
        return nullptr;
    return dynamic_cast<CQFSIDXValue*>(Get(i));
}
