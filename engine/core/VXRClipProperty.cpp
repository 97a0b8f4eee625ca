/*
 * Reads and writes a framework property list by name, with a type code choosing how the caller's
 * untyped pointer is understood. Get copies the value into the caller's memory; Set reads numbers
 * from behind the pointer but takes text and data as the pointer itself. Both answer 0 for a null
 * name, a wrapper without a list or a code they do not handle. The constructor puts the bag's own
 * address in the list and the destructor takes it out again.
 */
#include "VXRClipProperty.h"

#include <cstring>

#include "VXMIProperty.h"

namespace {

constexpr const char* kSelfProperty = "clip_pro";

// The caller's value of type T behind value (0 for none); values travel as
// raw bytes, so they are copied rather than cast.
template <typename T>
T ValueAt(const void* value)
{
    T v{};
    if (value)
        std::memcpy(&v, value, sizeof v);
    return v;
}

// Writes value to the caller's out, when given.
template <typename T>
void Put(void* out, const T& value)
{
    if (out)
        std::memcpy(out, &value, sizeof value);
}

} // namespace

CVXRClipProperty::CVXRClipProperty() : CVXRClipProperty(nullptr) {}

CVXRClipProperty::CVXRClipProperty(std::unique_ptr<CVXMIProperty> properties)
    : m_pProperties(std::move(properties))
{
    if (!m_pProperties || !m_pProperties->GetPropertyHandle())
        m_pProperties = std::make_unique<CVXMIProperty>(mlt_properties_new(), 0);
    m_pProperties->Set(kSelfProperty, static_cast<void*>(this));
}

CVXRClipProperty::~CVXRClipProperty()
{
    if (m_pProperties && m_pProperties->GetPropertyHandle())
        m_pProperties->Set(kSelfProperty, 0);
}

int CVXRClipProperty::Get(const char* name, uint16_t type, void* out, int* size)
{
    if (!name || !m_pProperties->GetPropertyHandle())
        return 0;
    switch (type) {
    case kInt:
        Put(out, m_pProperties->GetInt(name));
        return 1;
    case kFloat:
        Put(out, static_cast<float>(m_pProperties->GetDouble(name)));
        return 1;
    case kText:
        // out receives the pointer to the text, not its characters, so it needs room for one
        // pointer.
        Put(out, m_pProperties->Get(name));
        return 1;
    case kData: {
        int length = 0;
        Put(out, m_pProperties->GetData(name, &length));
        if (size)
            *size = length;
        return 1;
    }
    case kList: {
        // The bag's own mark is a pointer to this object, never a list.
        if (std::strcmp(name, kSelfProperty) == 0)
            return 0;
        auto nested = static_cast<mlt_properties>(m_pProperties->GetData(name));
        if (!nested || !out)
            return 0;
        // The new bag has one reference, which the caller must release; it also writes its own
        // mark into the nested list.
        Put(out, new CVXRClipProperty(std::make_unique<CVXMIProperty>(nested, 1)));
        return 1;
    }
    case kBool:
    // A number stored as kDouble is read back with kFloat, in float precision.
    case kDouble:
    default:
        return 0;
    }
}

int CVXRClipProperty::Set(const char* name, uint16_t type, const void* value)
{
    if (!name || !m_pProperties->GetPropertyHandle())
        return 0;
    // Counted before the type is looked at, so a refused code counts as a change too.
    ++m_nChanges;
    switch (type) {
    case kInt:
        return m_pProperties->Set(name, ValueAt<int>(value)) ? 1 : 0;
    case kFloat:
        return m_pProperties->Set(name, static_cast<double>(ValueAt<float>(value))) ? 1 : 0;
    case kDouble:
        return m_pProperties->Set(name, ValueAt<double>(value)) ? 1 : 0;
    case kText:
        return m_pProperties->Set(name, static_cast<const char*>(value)) ? 1 : 0;
    case kData:
        return m_pProperties->Set(name, const_cast<void*>(value)) ? 1 : 0;
    case kBool:
    case kList:
    default:
        return 0;
    }
}

void CVXRClipProperty::Delete(const char* name)
{
    if (name) {
        ++m_nChanges;
        m_pProperties->Delete(name);
    }
}

int CVXRClipProperty::Reserved1()
{
    return 0;
}

int CVXRClipProperty::Reserved2()
{
    return 0;
}

void CVXRClipProperty::Reserved3() {}
