// CVXDataDestructorRegistry: remembers the destructors of data properties set
// through vxmlcore_properties_set_data, so that their ownership can be taken
// back. One process-wide instance; any thread; guarded by its own mutex.
#pragma once

#include <mutex>
#include <unordered_map>

#include <framework/mlt.h>

class CVXDataDestructorRegistry {
public:
    static CVXDataDestructorRegistry& Instance();

    // MLT holds the data with Release as its destructor; Release frees the
    // data only while the registry still owns it.
    static void Release(void* data);

    struct Entry {
        mlt_destructor destructor = nullptr;
        mlt_serialiser serialiser = nullptr;
    };

    void Adopt(void* data, const Entry& entry);
    // Forgets the data, answering what was registered (empty when nothing).
    Entry Forget(void* data);

private:
    CVXDataDestructorRegistry() = default;

    std::mutex m_lock;
    std::unordered_map<void*, Entry> m_owned;
};
