/*
 * Presents a counted property set to the host as a bag that lists only entries holding a value or
 * data. Reads and writes by name go to the set, with nested lists and doubles handled here, while
 * counting and listing walk the framework's entries and skip the cleared ones. GetName remembers
 * where it last stopped in m_walk, so reading names in turn does not begin again each time. That
 * memory is used only while the entry count, the bag's change count and the remembered entry still
 * agree.
 */
#include "VXIEObjProperty.h"

#include <cstring>

#include "VXEngineHandler.h"
#include "VXInterface.h"
#include "VXMIProperty.h"
#include "VXRClipProperty.h"

CVXIEObjProperty::CVXIEObjProperty() : m_pBag(new CVXRClipProperty) {}

CVXIEObjProperty::CVXIEObjProperty(CVXRClipProperty* bag) : m_pBag(bag)
{
    // A shared bag gets its own reference, while a new set already comes with the one the
    // destructor releases.
    if (m_pBag)
        m_pBag->AddRef();
    else
        m_pBag = new CVXRClipProperty;
}

CVXIEObjProperty::~CVXIEObjProperty()
{
    m_pBag->Release();
}

int CVXIEObjProperty::Get(const char* name, short type, void* out, int* size)
{
    if (!name)
        return 0;
    switch (type) {
    case EVX_OBJPROP_LIST: {
        if (!out)
            return 0;
        CVXRClipProperty* nested = nullptr;
        if (!m_pBag->Get(name, CVXRClipProperty::kList, &nested, nullptr) || !nested)
            return 0;
        auto* wrapper = new CVXIEObjProperty(nested);
        // The wrapper took its own reference in its constructor, so the one Get returned is
        // dropped here; without this the nested set would never be freed. The wrapper itself
        // passes to the caller.
        nested->Release();
        std::memcpy(out, &wrapper, sizeof wrapper);
        return 1;
    }
    case EVX_OBJPROP_DOUBLE: {
        // Set stores doubles under this code; read them back the same way.
        const double value = m_pBag->GetProperties()->GetDouble(name);
        if (out)
            std::memcpy(out, &value, sizeof value);
        return 1;
    }
    default:
        return m_pBag->Get(name, static_cast<uint16_t>(type), out, size);
    }
}

int CVXIEObjProperty::Set(const char* name, short type, const void* value)
{
    return name ? m_pBag->Set(name, static_cast<uint16_t>(type), value) : 0;
}

void CVXIEObjProperty::Delete(const char* name)
{
    // Clearing a name the set lacks would add it.
    if (name && PresentAt(name) >= 0)
        m_pBag->Delete(name);
}

void CVXIEObjProperty::Refresh()
{
    if (g_pEngIFHandler)
        g_pEngIFHandler->RefreshPreview(0, 0, 0);
}

int CVXIEObjProperty::GetCount()
{
    return PresentCount();
}

const char* CVXIEObjProperty::GetName(int index)
{
    // A negative index must stop here: WalkTo would take -1 for its own "no answer yet" position.
    const int at = index >= 0 ? WalkTo(index) : -1;
    return at >= 0 ? m_pBag->GetProperties()->GetName(at) : nullptr;
}

int CVXIEObjProperty::WalkTo(int index)
{
    const CVXMIProperty* properties = m_pBag->GetProperties();
    const int count = properties && properties->GetPropertyHandle() ? properties->GetCount() : 0;
    SWalk from = m_walk;
    // The order of the tests matters: at is checked against count before it is used as an index,
    // and a missing set gives count 0, which ends the chain before properties is read. The names
    // are compared as pointers, not as text.
    const bool stands = from.index >= 0 && from.count == count && from.changes == m_pBag->GetChangeCount() &&
                        from.at < count &&
                        properties->GetName(from.at) == from.name && IsPresent(from.at);
    // Nearer to the start than to the last answer, or no answer to go by.
    if (!stands || (index < from.index && index < from.index - index))
        from = SWalk{};
    // From no answer, both start at -1 and the walk goes forward. With entries 0 and 2 present and
    // 1 cleared, index 1 counts entry 0, skips 1 and stops at 2. After an answer for index 10,
    // index 6 walks back four present entries, but index 3 is nearer to the start and begins
    // there.
    int present = from.index, at = from.at;
    if (index < present) {
        while (present > index && --at >= 0)
            if (IsPresent(at))
                --present;
    } else {
        while (present < index && ++at < count)
            if (IsPresent(at))
                ++present;
    }
    // An index past the last present entry ends here, and m_walk keeps its earlier answer.
    if (at < 0 || at >= count || present != index)
        return -1;
    m_walk = SWalk{index, at, count, properties->GetName(at), m_pBag->GetChangeCount()};
    return at;
}

bool CVXIEObjProperty::IsPresent(int frameworkIndex) const
{
    const CVXMIProperty* properties = m_pBag->GetProperties();
    const char* name = properties->GetName(frameworkIndex);
    // The data by index: by name it would be looked up among all the others,
    // and walking the set asks this of every entry.
    return name && (properties->Get(frameworkIndex) ||
                    mlt_properties_get_data_at(properties->GetPropertyHandle(), frameworkIndex, nullptr));
}

int CVXIEObjProperty::PresentCount() const
{
    const CVXMIProperty* properties = m_pBag->GetProperties();
    const int count = properties && properties->GetPropertyHandle() ? properties->GetCount() : 0;
    int present = 0;
    for (int i = 0; i < count; ++i)
        present += IsPresent(i) ? 1 : 0;
    return present;
}

int CVXIEObjProperty::PresentAt(const char* name) const
{
    const CVXMIProperty* properties = m_pBag->GetProperties();
    const int count = properties && properties->GetPropertyHandle() ? properties->GetCount() : 0;
    // IsPresent comes first because it also rejects a null name, which strcmp must not be given.
    for (int i = 0; i < count; ++i)
        if (IsPresent(i) && std::strcmp(properties->GetName(i), name) == 0)
            return i;
    return -1;
}
