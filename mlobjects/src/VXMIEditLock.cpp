/*
 * Lets the thread that registered a consumer hold that consumer's service lock while it edits.
 * Guard records the consumer and the calling thread; on other threads Enter only counts and locks
 * nothing. The depth is kept per thread, so just the outermost lock takes and releases the
 * service.
 */
#include "VXMIEditLock.h"

#include <mutex>
#include <thread>

namespace {

std::mutex g_registry;
mlt_service g_hConsumer = nullptr; // one reference
std::thread::id g_editor;

thread_local int t_nDepth = 0;
thread_local mlt_service t_hHeld = nullptr; // one reference while held

} // namespace

CVXMIEditLock::CVXMIEditLock()
{
    Enter();
    m_bEntered = true;
}

CVXMIEditLock::~CVXMIEditLock()
{
    if (m_bEntered)
        Leave();
}

void CVXMIEditLock::Guard(mlt_service consumer)
{
    mlt_service old = nullptr;
    {
        std::lock_guard hold(g_registry);
        old = g_hConsumer;
        g_hConsumer = consumer;
        if (consumer)
            mlt_properties_inc_ref(MLT_SERVICE_PROPERTIES(consumer));
        g_editor = consumer ? std::this_thread::get_id() : std::thread::id();
    }
    // Closed outside g_registry, since dropping a last reference runs the service's teardown.
    if (old)
        mlt_service_close(old);
}

void CVXMIEditLock::Forget(mlt_service consumer)
{
    {
        std::lock_guard hold(g_registry);
        if (!consumer || g_hConsumer != consumer)
            return;
    }
    // Guard locks g_registry itself and the mutex is not recursive, so the scope above has to end
    // first.
    Guard(nullptr);
}

int CVXMIEditLock::IsHeld(mlt_service service)
{
    return t_hHeld && (!service || service == t_hHeld) ? 1 : 0;
}

void CVXMIEditLock::Enter()
{
    if (t_nDepth++ > 0)
        return;
    mlt_service consumer = nullptr;
    {
        std::lock_guard hold(g_registry);
        if (g_hConsumer && std::this_thread::get_id() == g_editor) {
            consumer = g_hConsumer;
            // This reference keeps the service alive until Leave, even if Guard replaces the
            // consumer meanwhile.
            mlt_properties_inc_ref(MLT_SERVICE_PROPERTIES(consumer));
        }
    }
    if (consumer)
        mlt_service_lock(consumer);
    t_hHeld = consumer;
}

void CVXMIEditLock::Leave()
{
    if (t_nDepth <= 0 || --t_nDepth > 0)
        return;
    mlt_service held = t_hHeld;
    t_hHeld = nullptr;
    if (held) {
        mlt_service_unlock(held);
        mlt_service_close(held);
    }
}

// Raises the depth without locking, so a CVXMIEditLock made inside sees it above 0 and takes no
// lock.
CVXMIEditFetch::CVXMIEditFetch() { ++t_nDepth; }

CVXMIEditFetch::~CVXMIEditFetch() { --t_nDepth; }

// Sets the lock and its depth aside: entered at depth 2, the thread runs at 0 until the destructor
// locks again and restores 2.
CVXMIEditUnlock::CVXMIEditUnlock()
{
    if (!t_hHeld)
        return;
    m_hHeld = t_hHeld;
    m_nDepth = t_nDepth;
    t_hHeld = nullptr;
    t_nDepth = 0;
    mlt_service_unlock(m_hHeld);
}

CVXMIEditUnlock::~CVXMIEditUnlock()
{
    if (!m_hHeld)
        return;
    mlt_service_lock(m_hHeld);
    t_hHeld = m_hHeld;
    t_nDepth = m_nDepth;
}
