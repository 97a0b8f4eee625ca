/*
 * Wraps an mlt_profile record, which holds frame rate, picture size, aspect ratios and colour
 * space. The constructors load, create, clone or take over a record, and the assignments replace
 * it with a clone. An ownership flag decides whether Close frees the record or merely lets go of
 * it; View is the one way to get a wrapper that does not own. A wrapper may hold no record, for
 * example after a failed allocation, so the accessors test the handle and then do nothing or
 * return 0.
 */
#include "VXMIProfile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "VXMIProducer.h"
#include "VXMIProperty.h"

namespace {
// The NTSC rates by their tenths, cut to an int.
struct SFractionRate {
    int tenths;
    int num;
};
// SetFPS looks up the rate times ten, cut to an int: 29.97 gives 299 and so becomes 30000 / 1001.
constexpr SFractionRate kFractionRates[] = {
    {239, 24000},
    {299, 30000},
    {479, 48000},
    {599, 60000},
};
constexpr int kFractionDen = 1001;
constexpr int kWholeDen = 1000;

// The numeric fields of a profile record by their property names.
struct SProfileField {
    const char* name;
    int mlt_profile_s::*member;
};
constexpr SProfileField kProfileFields[] = {
    {"frame_rate_num", &mlt_profile_s::frame_rate_num},
    {"frame_rate_den", &mlt_profile_s::frame_rate_den},
    {"width", &mlt_profile_s::width},
    {"height", &mlt_profile_s::height},
    {"progressive", &mlt_profile_s::progressive},
    {"sample_aspect_num", &mlt_profile_s::sample_aspect_num},
    {"sample_aspect_den", &mlt_profile_s::sample_aspect_den},
    {"display_aspect_num", &mlt_profile_s::display_aspect_num},
    {"display_aspect_den", &mlt_profile_s::display_aspect_den},
    {"colorspace", &mlt_profile_s::colorspace},
};
} // namespace

CVXMIProfile::CVXMIProfile()
{
    m_hHandle = mlt_profile_init(nullptr);
    Init();
}

// With create at 0 the name selects one of the core's profiles; otherwise a blank record with
// default values is made and the name serves only as its description. If memory runs out the
// handle is never set.
CVXMIProfile::CVXMIProfile(const char* name, int create)
{
    if (!create) {
        m_hHandle = mlt_profile_init(name);
        SetExplicit(1);
        return;
    }
    // Made as the core makes its records, so that mlt_profile_close frees it.
    auto* record = static_cast<mlt_profile>(calloc(1, sizeof(mlt_profile_s)));
    if (!record)
        return;
    if (name && !(record->description = strdup(name))) {
        free(record);
        return;
    }
    m_hHandle = record;
    Init();
}

// The record is taken over, not cloned, so a caller who keeps ownership has to go through View.
CVXMIProfile::CVXMIProfile(mlt_profile record)
{
    m_hHandle = record;
}

CVXMIProfile::CVXMIProfile(const mlt_profile_s& record)
{
    m_hHandle = mlt_profile_clone(const_cast<mlt_profile>(&record));
}

// The copy owns its clone even if the other wrapper is a view. The base is built fresh so that the
// two never share one handle.
CVXMIProfile::CVXMIProfile(const CVXMIProfile& other) : CVXMIObject()
{
    if (other.GetHandle())
        m_hHandle = mlt_profile_clone(other.GetHandle());
}

CVXMIProfile& CVXMIProfile::operator=(const CVXMIProfile& other)
{
    // Close would free the record before it could be cloned if an object were assigned to itself.
    if (&other == this)
        return *this;
    Close();
    if (other.GetHandle())
        m_hHandle = mlt_profile_clone(other.GetHandle());
    return *this;
}

CVXMIProfile& CVXMIProfile::operator=(const mlt_profile_s& record)
{
    if (&record == GetHandle())
        return *this;
    Close();
    m_hHandle = mlt_profile_clone(const_cast<mlt_profile>(&record));
    return *this;
}

CVXMIProfile::~CVXMIProfile()
{
    Close();
}

// The caller deletes the view, but the record stays with its owner and has to outlive the view.
CVXMIProfile* CVXMIProfile::View(mlt_profile record)
{
    auto* view = new CVXMIProfile(record);
    view->m_bOwned = false;
    return view;
}

void CVXMIProfile::Close()
{
    if (GetHandle() && m_bOwned)
        mlt_profile_close(GetHandle());
    m_hHandle = nullptr;
    // Back to owning, because a former view may next receive a clone in an assignment, which then
    // has to be freed.
    m_bOwned = true;
}

// Defaults are 25 progressive frames per second at 576 by 324 with square pixels, which matches
// the 16:9 display aspect: 576 * 9 / 16 = 324.
void CVXMIProfile::Init()
{
    mlt_profile p = GetHandle();
    if (!p)
        return;
    p->frame_rate_num = 25;
    p->frame_rate_den = 1;
    p->width = 576;
    p->height = 324;
    p->progressive = 1;
    p->sample_aspect_num = 1;
    p->sample_aspect_den = 1;
    p->display_aspect_num = 16;
    p->display_aspect_den = 9;
    p->colorspace = 709;
    p->is_explicit = 1;
}

int CVXMIProfile::IsExplicit() const
{
    return GetHandle() && GetHandle()->is_explicit ? 1 : 0;
}

void CVXMIProfile::SetExplicit(int on)
{
    if (GetHandle())
        GetHandle()->is_explicit = on ? 1 : 0;
}

// Rates found in the table get their exact fraction; others are rounded to a whole rate over 1000.
// So 23.98 becomes 24000 / 1001, 25 becomes 25000 / 1000, and 29.5, whose tenths are 295, becomes
// 30000 / 1000. Rates that cannot be stored leave the profile as it was.
void CVXMIProfile::SetFPS(double rate)
{
    mlt_profile p = GetHandle();
    if (!p || !std::isfinite(rate))
        return;
    const double tenths = rate * 10.0;
    // Converting a double beyond the range of int is undefined, so such values never reach the
    // cast.
    if (std::fabs(tenths) < std::numeric_limits<int>::max()) {
        for (const SFractionRate& f : kFractionRates) {
            if (static_cast<int>(tenths) == f.tenths) {
                p->frame_rate_num = f.num;
                p->frame_rate_den = kFractionDen;
                return;
            }
        }
    }
    const double whole = std::round(rate);
    // The upper limit keeps the multiplication by 1000 within an int; rates that round to less
    // than 1 are refused too.
    if (whole < 1.0 || whole > std::numeric_limits<int>::max() / kWholeDen)
        return;
    p->frame_rate_num = static_cast<int>(whole) * kWholeDen;
    p->frame_rate_den = kWholeDen;
}

double CVXMIProfile::GetFPS() const
{
    return GetHandle() && GetHandle()->frame_rate_den ? mlt_profile_fps(GetHandle()) : 0.0;
}

int CVXMIProfile::GetWidth() const
{
    return GetHandle() ? GetHandle()->width : 0;
}

int CVXMIProfile::GetHeight() const
{
    return GetHandle() ? GetHandle()->height : 0;
}

void CVXMIProfile::SetWidth(int width)
{
    if (GetHandle())
        GetHandle()->width = width;
}

void CVXMIProfile::SetHeight(int height)
{
    if (GetHandle())
        GetHandle()->height = height;
}

void CVXMIProfile::SetDisplayAspect(int num, int den)
{
    if (!GetHandle())
        return;
    GetHandle()->display_aspect_num = num;
    GetHandle()->display_aspect_den = den;
}

void CVXMIProfile::SetSampleAspect(int num, int den)
{
    if (!GetHandle())
        return;
    GetHandle()->sample_aspect_num = num;
    GetHandle()->sample_aspect_den = den;
}

void CVXMIProfile::Update(CVXMIProducer* producer)
{
    if (GetHandle() && producer && producer->GetProducerHandle())
        mlt_profile_from_producer(GetHandle(), producer->GetProducerHandle());
}

int CVXMIProfile::Update(mlt_properties properties)
{
    mlt_profile p = GetHandle();
    if (!p)
        return 0;
    // This setting belongs to the whole process, not just to this profile.
    if (const char* name = mlt_properties_get(properties, "name"))
        mlt_environment_set("MLT_PROFILE", name);
    if (const char* description = mlt_properties_get(properties, "description")) {
        // The copy is made before the old text is freed, so a failed strdup keeps the old
        // description.
        if (char* copy = strdup(description)) {
            free(p->description);
            p->description = copy;
        }
    }
    // Each field is written, and a missing property reads as 0, so the caller has to supply the
    // full set. A missing frame_rate_den, for instance, makes GetFPS return 0.
    for (const SProfileField& field : kProfileFields)
        p->*field.member = mlt_properties_get_int(properties, field.name);
    return 1;
}

int CVXMIProfile::UpdateValue(const CVXMIProfile* other)
{
    mlt_profile p = GetHandle();
    if (!p || !other || !other->GetHandle())
        return 0;
    // Copying the whole record also copies the description pointer. Without saving and restoring
    // its own, this profile would lose its text and both records would later free the same one.
    char* description = p->description;
    *p = *other->GetHandle();
    p->description = description;
    return 1;
}

CVXMIProperty* CVXMIProfile::List()
{
    // No reference is added: the wrapper takes over the list the core just made. The caller
    // deletes the wrapper.
    return new CVXMIProperty(mlt_profile_list(), 0);
}
