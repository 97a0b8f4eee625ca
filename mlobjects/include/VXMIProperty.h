// CVXMIProperty: a framework properties object with typed access to its named
// and animated properties, its events and its time texts; the base of every
// service wrapper. Holds one reference on its handle, dropped by the
// destructor. Owned by its maker; no lock of its own (callers serialise with
// the service lock where a consumer thread may read the same object).
#pragma once

#include <framework/mlt.h>

#include "VXMIObject.h"

class CVXMIEvent;

// Frames as a time text of the given format at the rate of the properties'
// "_profile"; null without one. MLT keeps a time text it formats inside the
// property it was read from and frees it at the next format by any thread, so
// the text is formatted in a property of our own and copied to a buffer of
// the calling thread, valid until that thread's next call.
VX_API const char* VXMI_FramesToTime(mlt_properties properties, int frames, int format);

class VX_API CVXMIProperty : public CVXMIObject {
public:
    CVXMIProperty() = default;
    // addRef 0 adopts the caller's reference; otherwise takes one of its own.
    CVXMIProperty(void* handle, int addRef);
    ~CVXMIProperty() override;

    // The handle as properties; a field answers its own properties instead.
    virtual mlt_properties GetPropertyHandle() const;

    int IsValid() const;
    // Both answer 1 on success, 0 without a handle, for a null other or when
    // the core refuses.
    int Inherit(CVXMIProperty* other);
    int PassList(CVXMIProperty* other, const char* list);

    const char* Get(const char* name) const;
    // Value and name of the index-th property.
    const char* Get(int index) const;
    const char* GetName(int index) const;
    int GetCount() const;
    int GetInt(const char* name) const;
    double GetDouble(const char* name) const;
    float GetFloat(const char* name) const;
    void* GetData(const char* name, int* size = nullptr) const;
    mlt_color GetColor(const char* name) const;

    // Setters answer 1 on success, 0 when the core refuses.
    int Set(const char* name, const char* text);
    int Set(const char* name, void* data, int size, mlt_destructor destructor, mlt_serialiser serialiser);
    // Data the properties point at without owning it.
    int Set(const char* name, void* data);
    int Set(const char* name, int value);
    int Set(const char* name, double value);
    int Set(const char* name, const mlt_color& value);
    // Set, skipped (answering 1) when the property already reads as exactly
    // this number: a set that changes nothing then fires no "property-changed"
    // and costs one look-up instead of the event's.
    int Update(const char* name, int value);
    void Delete(const char* name);

    // A new event for the listener (the caller deletes it); it wraps null when
    // the core made none.
    CVXMIEvent* SetEvtListener(const char* event, void* owner, mlt_listener listener);
    // Blocks the calling thread until the event fires on these properties.
    // The wait is always closed before returning: one left set up would hold
    // its lock and block the next firing of the event for good.
    void WaitEvt(const char* event, int closeAfter);

    // Frames as a time text of the given format; valid on the calling thread
    // until its next time text (see VXMI_FramesToTime).
    const char* GetFrameTime(int frames, int format) const;
    // A time text as frames; 0 for null.
    int GetFramePos(const char* time) const;

    mlt_animation GetAnimation(const char* name) const;
    int GetAniInt(const char* name, int position, int length) const;
    double GetAniDouble(const char* name, int position, int length) const;
    int SetAniInt(const char* name, int value, int position, int length, mlt_keyframe_type type);
    int SetAniDouble(const char* name, double value, int position, int length, mlt_keyframe_type type);

protected:
    // Both answer the new reference count; 0 without a handle.
    int IncHandleRef();
    int DecHandleRef();
};
