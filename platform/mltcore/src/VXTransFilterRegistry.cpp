/*
 * Keeps the makers of transition filters in a table per repository and builds filters from it.
 * Registration calls are split by type: transition filters go into the table, other kinds go on to
 * MLT's repository. The factory function looks up a maker by id, runs it, checks what it made and
 * then sets the properties that identify the new service. The table's mutex is held only for
 * lookups and changes, not while a maker runs. The first registration for a repository also
 * arranges for its table to be erased at factory clean-up.
 */
#include "VXTransFilterRegistry.h"

#include <atomic>
#include <string>

#include "vxmlcore.h"

CVXTransFilterRegistry& CVXTransFilterRegistry::Instance()
{
    // Never destroyed: MLT closes itself at exit, after static destructors.
    static auto* registry = new CVXTransFilterRegistry;
    return *registry;
}

void CVXTransFilterRegistry::Register(mlt_repository repository, const char* id,
                                      mlt_register_callback init)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // inserted is true only when the repository had no table yet, so further registrations do
        // not add a second clean-up entry.
        auto [table, inserted] = m_tables.try_emplace(repository);
        first = inserted;
        // Registering an id again replaces the earlier maker.
        table->second[id] = init;
    }
    // MLT keeps its clean-up list in the global properties, so these must exist. The call is made
    // after the mutex is released.
    if (first && mlt_global_properties())
        mlt_factory_register_for_clean_up(repository, ForgetRepository);
}

mlt_register_callback CVXTransFilterRegistry::Find(mlt_repository repository, const char* id)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto table = m_tables.find(repository);
    if (table == m_tables.end())
        return nullptr;
    auto entry = table->second.find(id);
    return entry == table->second.end() ? nullptr : entry->second;
}

void CVXTransFilterRegistry::ForgetRepository(void* repository)
{
    // Takes a void pointer because MLT calls it as a plain destructor with the repository as its
    // object.
    auto& registry = Instance();
    std::lock_guard<std::mutex> guard(registry.m_lock);
    registry.m_tables.erase(static_cast<mlt_repository>(repository));
}

extern "C" void vxmlcore_repository_register(mlt_repository repository, mlt_service_type type,
                                             const char* id, mlt_register_callback init)
{
    if (!repository || !id || !init)
        return;
    if (type == mlt_service_transfilter_type)
        CVXTransFilterRegistry::Instance().Register(repository, id, init);
    else
        mlt_repository_register(repository, type, id, init);
}

extern "C" int vxmlcore_repository_has_transfilter(mlt_repository repository, const char* id)
{
    if (!repository || !id)
        return 0;
    return CVXTransFilterRegistry::Instance().Find(repository, id) ? 1 : 0;
}

extern "C" mlt_transfilter mlt_factory_transfilter(mlt_profile profile, const char* id,
                                                   const void* argument)
{
    mlt_repository repository = mlt_factory_repository();
    if (!repository || !id)
        return nullptr;
    mlt_register_callback init = CVXTransFilterRegistry::Instance().Find(repository, id);
    if (!init)
        return nullptr;
    // The maker receives the type and id it was registered for, so one callback can serve several
    // ids. A null result means it failed.
    auto made = static_cast<mlt_service>(init(profile, mlt_service_transfilter_type, id, argument));
    if (!made)
        return nullptr;
    // A maker that returns another kind of service must not have its result cast below. The
    // service is closed here because nobody else holds it yet.
    if (vxmlcore_service_identify(made) != mlt_service_transfilter_type) {
        mlt_log_error(nullptr, "[VXMLCore] \"%s\" did not make a transition filter\n", id);
        mlt_service_close(made);
        return nullptr;
    }
    mlt_properties properties = MLT_SERVICE_PROPERTIES(made);
    // Frame records are named after a service's "_unique_id", as MLT's
    // factory gives every service it makes; "t" keeps ours apart from MLT's
    // numbers.
    static std::atomic<unsigned long long> serial{0};
    // The counter is shared by all repositories and atomic, so filters made on different threads
    // get different names: t1, t2 and so on.
    const std::string unique = "t" + std::to_string(++serial);
    mlt_properties_set(properties, "_unique_id", unique.c_str());
    if (mlt_properties_get_int(properties, "_mlt_service_hidden") == 0)
        mlt_properties_set(properties, "mlt_service", id);
    // Size 0 and no destructor: the filter only borrows the profile, which must outlive it.
    if (profile)
        mlt_properties_set_data(properties, "_profile", profile, 0, nullptr, nullptr);
    return reinterpret_cast<mlt_transfilter>(made);
}
