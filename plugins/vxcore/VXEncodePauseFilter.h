// CVXEncodePauseFilter: the "VXCORE.EncodePause" filter service. Attached to an
// encoding consumer (made with that consumer as its argument), it holds the
// consumer while the consumer's "encode_pause" is 1, without polling (the
// consumer's property changes wake it), at two points: the render of the next
// frame, and the hand-over of a rendered frame to the encoder
// ("consumer-frame-show"). The second makes the pause exact when the consumer
// renders ahead of its encoder: no frame rendered before the pause reaches
// the encoder while it lasts. Setting
// "encode_pause" to 0, "running" to 0 or stopping the consumer releases it.
// The consumer owns the filter once attached (the filter borrows the
// consumer's properties for as long as it lives); the wait runs on the
// consumer's thread, the wake-ups on whichever thread changes the consumer.
#pragma once

#include <framework/mlt.h>

class CVXEncodePauseFilter {
public:
    // The service's init callback: (profile, type, id, consumer). Null without
    // a consumer to watch.
    static void* Create(mlt_profile profile, mlt_service_type type, const char* id,
                        const void* consumer);

private:
    struct Gate;

    static mlt_frame Process(mlt_filter filter, mlt_frame frame);
    static void Close(mlt_filter filter);
    static void OnPropertyChanged(mlt_properties owner, void* self, mlt_event_data data);
    static void OnStopping(mlt_properties owner, void* self, mlt_event_data data);
    static void OnFrameShown(mlt_properties owner, void* self, mlt_event_data data);
    static void Wait(Gate& gate);
};
