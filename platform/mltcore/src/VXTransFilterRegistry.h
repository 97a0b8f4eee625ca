// CVXTransFilterRegistry: the transition-filter services (type 12) that
// modules register, per repository, since stock MLT's repository drops the
// kind. One process-wide instance; any thread; guarded by its own mutex. A
// repository's table is forgotten when the factory closes, before MLT unloads
// the modules its entries point into.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include <framework/mlt.h>

class CVXTransFilterRegistry {
public:
    static CVXTransFilterRegistry& Instance();

    void Register(mlt_repository repository, const char* id, mlt_register_callback init);
    mlt_register_callback Find(mlt_repository repository, const char* id);

private:
    CVXTransFilterRegistry() = default;
    static void ForgetRepository(void* repository);

    std::mutex m_lock;
    std::map<mlt_repository, std::map<std::string, mlt_register_callback>> m_tables;
};
