/*
 * Gives typed access to an mlt_properties list: plain values, data pointers, colours, animations,
 * events and times. The handle is reference counted, and the wrapper gives up one reference when
 * it is destroyed. Setters pass the core's status through Succeeded and return it as a success
 * flag. Classes for services build on this one and keep their handle in the same field.
 */
#include "VXMIProperty.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "VXMIEvent.h"
#include "VXMICore.h"
#include "vxmlcore.h"

using vxmi::Succeeded;

// With addRef the wrapper takes a reference of its own and the caller keeps his; with 0 it takes
// over the caller's. The destructor closes one reference in both cases, so a wrong choice leaks
// the list or closes it too early.
CVXMIProperty::CVXMIProperty(void* handle, int addRef)
{
    m_hHandle = handle;
    if (addRef && handle)
        mlt_properties_inc_ref(static_cast<mlt_properties>(handle));
}

CVXMIProperty::~CVXMIProperty()
{
    if (m_hHandle)
        mlt_properties_close(static_cast<mlt_properties>(m_hHandle));
    m_hHandle = nullptr;
}

mlt_properties CVXMIProperty::GetPropertyHandle() const
{
    // The cast also holds for a service handle, because an mlt_service begins with its properties.
    return static_cast<mlt_properties>(m_hHandle);
}

int CVXMIProperty::IsValid() const
{
    return GetPropertyHandle() ? 1 : 0;
}

int CVXMIProperty::Inherit(CVXMIProperty* other)
{
    if (!GetPropertyHandle() || !other)
        return 0;
    return Succeeded(mlt_properties_inherit(GetPropertyHandle(), other->GetPropertyHandle()));
}

int CVXMIProperty::PassList(CVXMIProperty* other, const char* list)
{
    if (!GetPropertyHandle() || !other)
        return 0;
    return Succeeded(mlt_properties_pass_list(GetPropertyHandle(), other->GetPropertyHandle(), list));
}

// A reference added here is separate from the wrapper's own and needs a matching DecHandleRef.
int CVXMIProperty::IncHandleRef()
{
    return GetPropertyHandle() ? mlt_properties_inc_ref(GetPropertyHandle()) : 0;
}

int CVXMIProperty::DecHandleRef()
{
    return GetPropertyHandle() ? mlt_properties_dec_ref(GetPropertyHandle()) : 0;
}

// The text belongs to the property list and may go away once the property is changed. Code that
// shares a service between threads uses CVXMIService::CopyText instead.
const char* CVXMIProperty::Get(const char* name) const
{
    return mlt_properties_get(GetPropertyHandle(), name);
}

const char* CVXMIProperty::Get(int index) const
{
    return mlt_properties_get_value(GetPropertyHandle(), index);
}

const char* CVXMIProperty::GetName(int index) const
{
    return mlt_properties_get_name(GetPropertyHandle(), index);
}

int CVXMIProperty::GetCount() const
{
    return mlt_properties_count(GetPropertyHandle());
}

int CVXMIProperty::GetInt(const char* name) const
{
    return mlt_properties_get_int(GetPropertyHandle(), name);
}

double CVXMIProperty::GetDouble(const char* name) const
{
    return mlt_properties_get_double(GetPropertyHandle(), name);
}

float CVXMIProperty::GetFloat(const char* name) const
{
    return static_cast<float>(GetDouble(name));
}

void* CVXMIProperty::GetData(const char* name, int* size) const
{
    return mlt_properties_get_data(GetPropertyHandle(), name, size);
}

mlt_color CVXMIProperty::GetColor(const char* name) const
{
    return mlt_properties_get_color(GetPropertyHandle(), name);
}

int CVXMIProperty::Set(const char* name, const char* text)
{
    return Succeeded(mlt_properties_set(GetPropertyHandle(), name, text));
}

int CVXMIProperty::Set(const char* name, void* data, int size, mlt_destructor destructor, mlt_serialiser serialiser)
{
    // Through the core's registry, so that CVXMIPropertyData can take the data
    // over later.
    return Succeeded(vxmlcore_properties_set_data(GetPropertyHandle(), name, data, size, destructor, serialiser));
}

int CVXMIProperty::Set(const char* name, void* data)
{
    // Without a destructor the list never frees the pointer: the caller keeps ownership and has to
    // keep the data alive while it is stored.
    return Set(name, data, 0, nullptr, nullptr);
}

int CVXMIProperty::Set(const char* name, int value)
{
    return Succeeded(mlt_properties_set_int(GetPropertyHandle(), name, value));
}

// Skips the write if the property already holds this number, which spares listeners a change
// event. For the value 5 the text "5" counts as equal, while "5=1" or "5.0" is written over. Both
// a skipped and a successful write report success.
int CVXMIProperty::Update(const char* name, int value)
{
    // The text compares exactly: an animation or any other text that merely
    // starts with the number is set as before.
    const char* now = GetPropertyHandle() && name ? mlt_properties_get(GetPropertyHandle(), name) : nullptr;
    if (now) {
        // The longest int, -2147483648, has 11 characters, so the conversion always fits. to_chars
        // writes no terminator, and the size passed keeps one byte free for it.
        char text[16];
        const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
        *end = 0;
        if (std::strcmp(now, text) == 0)
            return 1;
    }
    return Set(name, value);
}

int CVXMIProperty::Set(const char* name, double value)
{
    return Succeeded(mlt_properties_set_double(GetPropertyHandle(), name, value));
}

int CVXMIProperty::Set(const char* name, const mlt_color& value)
{
    return Succeeded(mlt_properties_set_color(GetPropertyHandle(), name, value));
}

void CVXMIProperty::Delete(const char* name)
{
    mlt_properties_clear(GetPropertyHandle(), name);
}

CVXMIEvent* CVXMIProperty::SetEvtListener(const char* event, void* owner, mlt_listener listener)
{
    // The wrapper is new on each call and belongs to the caller.
    return new CVXMIEvent(mlt_events_listen(GetPropertyHandle(), owner, event, listener));
}

// Blocks the calling thread until the event fires, without a time limit, so the event has to come
// from another thread.
void CVXMIProperty::WaitEvt(const char* event, int /*closeAfter*/)
{
    // Without properties or a name the core would set up a wait it can never
    // close.
    if (!GetPropertyHandle() || !event)
        return;
    mlt_event wait = mlt_events_setup_wait_for(GetPropertyHandle(), event);
    if (!wait)
        return;
    mlt_events_wait_for(GetPropertyHandle(), wait);
    mlt_events_close_wait_for(GetPropertyHandle(), wait);
}

// The frame rate comes from the profile stored under _profile; without one there is no conversion
// and the result is null. The text returned lives in a buffer of the calling thread, so the next
// call on that thread overwrites it.
const char* VXMI_FramesToTime(mlt_properties properties, int frames, int format)
{
    auto* profile = properties ? static_cast<mlt_profile>(mlt_properties_get_data(properties, "_profile", nullptr))
                               : nullptr;
    if (!profile)
        return nullptr;
    thread_local char text[32];
    mlt_property time = mlt_property_init();
    mlt_property_set_position(time, frames);
    const char* formatted =
        mlt_property_get_time(time, static_cast<mlt_time_format>(format), mlt_profile_fps(profile), nullptr);
    // The formatted text belongs to the temporary property, so it has to be copied before that
    // property is closed.
    if (formatted)
        std::snprintf(text, sizeof text, "%s", formatted);
    mlt_property_close(time);
    return formatted ? text : nullptr;
}

const char* CVXMIProperty::GetFrameTime(int frames, int format) const
{
    return VXMI_FramesToTime(GetPropertyHandle(), frames, format);
}

int CVXMIProperty::GetFramePos(const char* time) const
{
    // A null time counts as frame 0, which a caller cannot tell from a real zero time.
    return time ? mlt_properties_time_to_frames(GetPropertyHandle(), time) : 0;
}

mlt_animation CVXMIProperty::GetAnimation(const char* name) const
{
    return mlt_properties_get_animation(GetPropertyHandle(), name);
}

int CVXMIProperty::GetAniInt(const char* name, int position, int length) const
{
    return mlt_properties_anim_get_int(GetPropertyHandle(), name, position, length);
}

double CVXMIProperty::GetAniDouble(const char* name, int position, int length) const
{
    return mlt_properties_anim_get_double(GetPropertyHandle(), name, position, length);
}

// Sets a keyframe at this one position and leaves the others in place, unlike Set, which replaces
// the whole value.
int CVXMIProperty::SetAniInt(const char* name, int value, int position, int length, mlt_keyframe_type type)
{
    return Succeeded(mlt_properties_anim_set_int(GetPropertyHandle(), name, value, position, length, type));
}

int CVXMIProperty::SetAniDouble(const char* name, double value, int position, int length, mlt_keyframe_type type)
{
    return Succeeded(mlt_properties_anim_set_double(GetPropertyHandle(), name, value, position, length, type));
}
