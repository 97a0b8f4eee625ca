/*
 * Wraps an mlt_service: its filters, its input connections, its frames and its profile. Methods
 * that change the filters or connections hold the CVXMIEditLock for the whole call, while the
 * plain queries take no lock. LockService and UnLockService let a caller hold the edit lock and
 * the service's own lock over several steps. Lookups return new wrappers that the caller deletes,
 * or null if there is nothing to wrap.
 */
#include "VXMIService.h"

#include "VXMIEditLock.h"
#include "VXMIFilter.h"
#include "VXMIProducer.h"
#include "VXMIProfile.h"
#include "VXMICore.h"
#include "vxmlcore.h"

using vxmi::Succeeded;

// The wrapper adds its own reference, so the service passed in remains the caller's to close.
CVXMIService::CVXMIService(mlt_service service) : CVXMIProperty(service, 1) {}

CVXMIService::CVXMIService(CVXMIService* other) : CVXMIProperty(other ? other->GetServiceHandle() : nullptr, 1) {}

CVXMIService::~CVXMIService()
{
    if (m_hHandle)
        mlt_service_close(static_cast<mlt_service>(m_hHandle));
    // The base destructor runs next and would close the same handle a second time if it were not
    // cleared here.
    m_hHandle = nullptr;
}

mlt_service CVXMIService::GetServiceHandle() const
{
    return static_cast<mlt_service>(m_hHandle);
}

int CVXMIService::Attach(CVXMIFilter* filter)
{
    CVXMIEditLock edit;
    if (!GetServiceHandle() || !filter || !filter->GetFilterHandle())
        return 0;
    return Succeeded(mlt_service_attach(GetServiceHandle(), filter->GetFilterHandle()));
}

void CVXMIService::Detach(CVXMIFilter* filter)
{
    CVXMIEditLock edit;
    if (GetServiceHandle() && filter && filter->GetFilterHandle())
        mlt_service_detach(GetServiceHandle(), filter->GetFilterHandle());
}

int CVXMIService::GetType() const
{
    return GetServiceHandle() ? vxmlcore_service_identify(GetServiceHandle()) : mlt_service_invalid_type;
}

int CVXMIService::Connect(CVXMIProducer* producer, int index)
{
    CVXMIEditLock edit;
    if (!GetServiceHandle() || !producer)
        return 0;
    return Succeeded(mlt_service_connect_producer(GetServiceHandle(), producer->GetServiceHandle(), index));
}

int CVXMIService::Disconnect(int index)
{
    CVXMIEditLock edit;
    return GetServiceHandle() ? Succeeded(mlt_service_disconnect_producer(GetServiceHandle(), index)) : 0;
}

void CVXMIService::DisconnectAll()
{
    CVXMIEditLock edit;
    if (GetServiceHandle())
        mlt_service_disconnect_all_producers(GetServiceHandle());
}

// Compares only with the service in the first input slot; one connected at a higher index is not
// found.
int CVXMIService::IsConnected(CVXMIService* other) const
{
    if (!GetServiceHandle() || !other)
        return 0;
    mlt_service input = mlt_service_get_producer(GetServiceHandle());
    return input && input == other->GetServiceHandle() ? 1 : 0;
}

CVXMIService* CVXMIService::GetRootProducer() const
{
    mlt_service input = GetServiceHandle() ? mlt_service_get_producer(GetServiceHandle()) : nullptr;
    return input ? new CVXMIService(input) : nullptr;
}

CVXMIService* CVXMIService::GetNextProducer() const
{
    mlt_service input = GetServiceHandle() ? mlt_service_producer(GetServiceHandle()) : nullptr;
    return input ? new CVXMIService(input) : nullptr;
}

int CVXMIService::GetFilterCount() const
{
    return GetServiceHandle() ? mlt_service_filter_count(GetServiceHandle()) : 0;
}

CVXMIFilter* CVXMIService::GetFilter(int index) const
{
    mlt_filter filter = GetServiceHandle() ? mlt_service_filter(GetServiceHandle(), index) : nullptr;
    return filter ? new CVXMIFilter(filter) : nullptr;
}

int CVXMIService::MoveFilter(int from, int to)
{
    CVXMIEditLock edit;
    return GetServiceHandle() ? Succeeded(mlt_service_move_filter(GetServiceHandle(), from, to)) : 0;
}

// The caller owns the frame returned and closes it with mlt_frame_close. Null stands for a failed
// fetch as well as for a wrapper without a service.
mlt_frame CVXMIService::GetFrame(int index)
{
    if (!GetServiceHandle())
        return nullptr;
    mlt_frame frame = nullptr;
    // The core hands out a frame even when it fails; that one is ours to close.
    if (mlt_service_get_frame(GetServiceHandle(), &frame, index) != 0) {
        if (frame)
            mlt_frame_close(frame);
        return nullptr;
    }
    return frame;
}

// Each call needs a matching UnLockService on the same thread. Without a service both do nothing,
// so the pair stays balanced.
void CVXMIService::LockService()
{
    if (!GetServiceHandle())
        return;
    // A consumer's fetch holds the consumer's lock before this one: the
    // editing thread takes them in the same order.
    // The guarded consumer's own lock is the edit lock itself.
    CVXMIEditLock::Enter();
    if (!CVXMIEditLock::IsHeld(GetServiceHandle()))
        mlt_service_lock(GetServiceHandle());
}

void CVXMIService::UnLockService()
{
    if (!GetServiceHandle())
        return;
    // Asked while the edit lock is still held, so that the answer matches the one LockService got.
    // Leaving first could let the two differ and unlock a service that was never locked, or keep
    // one locked. The locks are released in the reverse order of taking them.
    if (!CVXMIEditLock::IsHeld(GetServiceHandle()))
        mlt_service_unlock(GetServiceHandle());
    CVXMIEditLock::Leave();
}

// Copies the text while the service is locked, since another thread holding the same lock may
// otherwise replace it during the read. An empty optional means a missing property or service,
// which differs from a property with empty text.
std::optional<std::string> CVXMIService::CopyText(const char* name)
{
    LockService();
    const char* text = GetServiceHandle() && name ? mlt_properties_get(GetPropertyHandle(), name) : nullptr;
    std::optional<std::string> copy = text ? std::optional<std::string>(text) : std::nullopt;
    UnLockService();
    return copy;
}

CVXMIProfile* CVXMIService::GetProfile() const
{
    mlt_profile profile = GetServiceHandle() ? mlt_service_profile(GetServiceHandle()) : nullptr;
    // A view, so deleting the wrapper leaves the service's profile intact; changes made through it
    // reach the service's own record.
    return profile ? CVXMIProfile::View(profile) : nullptr;
}
