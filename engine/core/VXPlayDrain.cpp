/*
 * Counts a playing frame by hanging a heap-held shared pointer to the counter block on it as a
 * property, and uncounts it when the framework runs that property's destructor, Closed. Wait
 * sleeps on the block's condition, which Closed and Wake signal. Frames share ownership of the
 * block, so one that closes late still finds it.
 */
#include "VXPlayDrain.h"

namespace {
constexpr const char* kTokenProperty = "_vx_playing_frame";
}

void CVXPlayDrain::Mark(mlt_frame frame)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    if (mlt_properties_get_double(properties, "_speed") == 0 ||
        mlt_properties_get_data(properties, kTokenProperty, nullptr))
        return;
    {
        std::lock_guard lock(m_shared->mutex);
        ++m_shared->count;
    }
    mlt_properties_set_data(properties, kTokenProperty, new std::shared_ptr<Shared>(m_shared), 0, Closed, nullptr);
}

void CVXPlayDrain::Closed(void* token)
{
    auto* shared = static_cast<std::shared_ptr<Shared>*>(token);
    {
        std::lock_guard lock((*shared)->mutex);
        --(*shared)->count;
    }
    (*shared)->cond.notify_all();
    // This may be the last reference, freeing the mutex and condition, so it goes after both are
    // done with.
    delete shared;
}

bool CVXPlayDrain::Wait(std::chrono::milliseconds limit, const std::function<bool()>& quit)
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->cond.wait_for(lock, limit, [&] { return m_shared->count <= 0 || quit(); });
    return m_shared->count <= 0;
}

void CVXPlayDrain::Wake()
{
    // Taken and let go, the lock orders the caller's change before the
    // waiter's next look.
    { std::lock_guard lock(m_shared->mutex); }
    m_shared->cond.notify_all();
}

int CVXPlayDrain::Count() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->count;
}
