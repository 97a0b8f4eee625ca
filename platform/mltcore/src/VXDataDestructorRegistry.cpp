#include "VXDataDestructorRegistry.h"

#include "vxmlcore.h"

CVXDataDestructorRegistry& CVXDataDestructorRegistry::Instance()
{
    // Never destroyed: MLT frees its properties at exit (atexit) after our
    // static objects may already be gone.
    static auto* registry = new CVXDataDestructorRegistry;
    return *registry;
}

void CVXDataDestructorRegistry::Release(void* data)
{
    const Entry entry = Instance().Forget(data);
    if (entry.destructor)
        entry.destructor(data);
}

void CVXDataDestructorRegistry::Adopt(void* data, const Entry& entry)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_owned[data] = entry;
}

CVXDataDestructorRegistry::Entry CVXDataDestructorRegistry::Forget(void* data)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_owned.find(data);
    if (it == m_owned.end())
        return {};
    const Entry entry = it->second;
    m_owned.erase(it);
    return entry;
}

extern "C" int vxmlcore_properties_set_data(mlt_properties self, const char* name, void* value,
                                            int length, mlt_destructor destructor,
                                            mlt_serialiser serialiser)
{
    if (!self || !name)
        return 1;
    auto& registry = CVXDataDestructorRegistry::Instance();
    // Storing the pointer the property already holds must not free it.
    if (value && mlt_properties_get_data(self, name, nullptr) == value)
        registry.Forget(value);
    if (!value || !destructor)
        return mlt_properties_set_data(self, name, value, length, destructor, serialiser);
    const int error = mlt_properties_set_data(self, name, value, length,
                                              CVXDataDestructorRegistry::Release, serialiser);
    if (error == 0)
        registry.Adopt(value, {destructor, serialiser});
    return error;
}

extern "C" mlt_destructor mlt_properties_data_clear_destructor(mlt_properties self,
                                                                const char* name)
{
    if (!self || !name)
        return nullptr;
    int length = 0;
    void* data = mlt_properties_get_data(self, name, &length);
    if (!data)
        return nullptr;
    const auto entry = CVXDataDestructorRegistry::Instance().Forget(data);
    if (!entry.destructor)
        return nullptr;
    // Store it again without a destructor, so no later replace, clear or
    // close reaches the released registry entry's data.
    mlt_properties_set_data(self, name, data, length, nullptr, entry.serialiser);
    return entry.destructor;
}
