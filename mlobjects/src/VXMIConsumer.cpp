/*
 * Wraps a core consumer that draws frames from a connected producer, in the order construct,
 * connect, start, stop, close. No consumer is made when the core is not running or a required
 * profile is missing; calls without one, also after Close, answer 0 or do nothing. The filter
 * variant keeps a second wrapper on the consumer's service and connects producers to that.
 */
#include "VXMIConsumer.h"

#include "VXMICore.h"
#include "VXMIProfile.h"

using vxmi::Succeeded;

CVXMIConsumer::CVXMIConsumer()
{
    if (vxmi::CoreRunning())
        m_hHandle = mlt_factory_consumer(nullptr, nullptr, nullptr);
}

CVXMIConsumer::CVXMIConsumer(CVXMIProfile* profile, const char* id, const void* argument)
{
    if (profile && profile->GetHandle() && vxmi::CoreRunning())
        m_hHandle = mlt_factory_consumer(profile->GetHandle(), id, argument);
}

CVXMIConsumer::~CVXMIConsumer()
{
    Close();
}

mlt_consumer CVXMIConsumer::GetConsumerHandle() const
{
    return static_cast<mlt_consumer>(m_hHandle);
}

// Clearing the handle lets the destructor run after an explicit Close without dropping the
// reference twice.
void CVXMIConsumer::Close()
{
    if (GetConsumerHandle())
        mlt_consumer_close(GetConsumerHandle());
    m_hHandle = nullptr;
}

// Uses input 0, the one Disconnect releases; 1 means connected.
int CVXMIConsumer::Connect(CVXMIService* producer)
{
    if (!GetConsumerHandle() || !producer || !producer->GetServiceHandle())
        return 0;
    return Succeeded(mlt_service_connect_producer(GetServiceHandle(), producer->GetServiceHandle(), 0));
}

int CVXMIConsumer::Disconnect()
{
    return GetConsumerHandle() ? Succeeded(mlt_service_disconnect_producer(GetServiceHandle(), 0)) : 0;
}

int CVXMIConsumer::Start()
{
    return GetConsumerHandle() ? Succeeded(mlt_consumer_start(GetConsumerHandle())) : 0;
}

void CVXMIConsumer::Stop()
{
    if (GetConsumerHandle())
        mlt_consumer_stop(GetConsumerHandle());
}

// Answers 0 without a handle too, so 0 alone does not prove that the consumer runs.
int CVXMIConsumer::IsStopped() const
{
    return GetConsumerHandle() && mlt_consumer_is_stopped(GetConsumerHandle()) == 1 ? 1 : 0;
}

void CVXMIConsumer::Purge()
{
    if (GetConsumerHandle())
        mlt_consumer_purge(GetConsumerHandle());
}

int CVXMIConsumer::GetPosition() const
{
    return GetConsumerHandle() ? mlt_consumer_position(GetConsumerHandle()) : 0;
}

CVXMIFilterConsumer::CVXMIFilterConsumer(CVXMIProfile* profile, const char* id) : CVXMIConsumer(profile, id, nullptr)
{
    m_pInput = std::make_unique<CVXMIService>(GetServiceHandle());
}

CVXMIFilterConsumer::~CVXMIFilterConsumer()
{
    // The input's reference goes first, then the consumer's own.
    m_pInput.reset();
}

// Tests the service inside the input, not the pointer: the constructor makes the wrapper even when
// no consumer was created.
int CVXMIFilterConsumer::Connect(CVXMIService* producer)
{
    if (!m_pInput->GetServiceHandle() || !producer || !producer->GetServiceHandle())
        return 0;
    return Succeeded(mlt_service_connect_producer(m_pInput->GetServiceHandle(), producer->GetServiceHandle(), 0));
}
