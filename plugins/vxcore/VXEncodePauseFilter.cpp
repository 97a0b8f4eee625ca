#include "VXEncodePauseFilter.h"

#include <condition_variable>
#include <cstring>
#include <mutex>

struct CVXEncodePauseFilter::Gate {
    mlt_properties consumer = nullptr; // borrowed: the consumer owns the filter
    std::mutex lock;
    std::condition_variable wake;
    bool stopping = false; // a stop began; cleared when the consumer runs again

    // The consumer's thread waits while this holds; read under lock.
    bool Paused() const
    {
        return !stopping && mlt_properties_get_int(consumer, "encode_pause") != 0 &&
               mlt_properties_get_int(consumer, "running") != 0;
    }
};

void* CVXEncodePauseFilter::Create(mlt_profile, mlt_service_type, const char*, const void* consumer)
{
    if (!consumer) {
        mlt_log_error(nullptr, "VXCORE.EncodePause: no consumer to watch\n");
        return nullptr;
    }
    mlt_filter filter = mlt_filter_new();
    if (!filter)
        return nullptr;
    auto* gate = new Gate;
    gate->consumer = MLT_CONSUMER_PROPERTIES(static_cast<mlt_consumer>(const_cast<void*>(consumer)));
    filter->child = gate;
    filter->process = Process;
    filter->close = Close;
    // Both listeners are keyed by the filter: blocking or unblocking the
    // consumer's events for the filter mutes or restores the wake-ups.
    mlt_events_listen(gate->consumer, filter, "property-changed", OnPropertyChanged);
    mlt_events_listen(gate->consumer, filter, "consumer-stopping", OnStopping);
    mlt_events_listen(gate->consumer, filter, "consumer-frame-show", OnFrameShown);
    return filter;
}

void CVXEncodePauseFilter::Wait(Gate& gate)
{
    std::unique_lock<std::mutex> hold(gate.lock);
    gate.wake.wait(hold, [&gate] { return !gate.Paused(); });
}

mlt_frame CVXEncodePauseFilter::Process(mlt_filter filter, mlt_frame frame)
{
    Wait(*static_cast<Gate*>(filter->child));
    return frame;
}

void CVXEncodePauseFilter::OnFrameShown(mlt_properties, void* self, mlt_event_data)
{
    // The encoder's thread: a frame rendered ahead before the pause waits
    // here, before the encoder takes it.
    if (auto* gate = static_cast<Gate*>(static_cast<mlt_filter>(self)->child))
        Wait(*gate);
}

void CVXEncodePauseFilter::OnPropertyChanged(mlt_properties, void* self, mlt_event_data data)
{
    auto* gate = static_cast<Gate*>(static_cast<mlt_filter>(self)->child);
    const char* name = mlt_event_data_to_string(data);
    if (!gate || !name)
        return;
    const bool running = std::strcmp(name, "running") == 0;
    if (!running && std::strcmp(name, "encode_pause") != 0)
        return;
    // Taking the lock orders this wake-up after a waiter's test of the value.
    std::lock_guard<std::mutex> hold(gate->lock);
    if (running && mlt_properties_get_int(gate->consumer, "running"))
        gate->stopping = false;
    gate->wake.notify_all();
}

void CVXEncodePauseFilter::OnStopping(mlt_properties, void* self, mlt_event_data)
{
    auto* gate = static_cast<Gate*>(static_cast<mlt_filter>(self)->child);
    if (!gate)
        return;
    std::lock_guard<std::mutex> hold(gate->lock);
    gate->stopping = true;
    gate->wake.notify_all();
}

void CVXEncodePauseFilter::Close(mlt_filter filter)
{
    auto* gate = static_cast<Gate*>(filter->child);
    if (gate) {
        mlt_events_disconnect(gate->consumer, filter);
        delete gate;
    }
    filter->child = nullptr;
    filter->close = nullptr;
    filter->parent.close = nullptr;
    mlt_service_close(&filter->parent);
}
