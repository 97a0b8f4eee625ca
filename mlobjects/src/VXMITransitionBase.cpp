/*
 * Holds one MLT transition or transfilter, with Kind supplying the calls that differ between the
 * two. A handle is either created from a profile and an id or shared with an existing service by
 * adding a reference; in both cases Close gives it up through Kind::Close. With nothing held,
 * setters do nothing and getters return 0.
 */
#include "VXMITransitionBase.h"

#include "VXImageFunc.h"
#include "VXMICore.h"
#include "VXMIProfile.h"
#include "VXMITransFilter.h"
#include "VXMITransition.h"
#include "vxmlcore.h"

template <typename Kind>
CVXMITransitionBase<Kind>::CVXMITransitionBase(CVXMIService* service)
{
    Hold(service);
}

template <typename Kind>
CVXMITransitionBase<Kind>::CVXMITransitionBase(CVXMIProfile* profile, const char* id, const void* argument)
{
    if (profile && profile->GetHandle() && id && vxmi::CoreRunning())
        m_hHandle = Kind::Create(profile->GetHandle(), id, argument);
}

template <typename Kind>
CVXMITransitionBase<Kind>::~CVXMITransitionBase()
{
    Close();
}

// Overwrites m_hHandle without closing it, so a caller that may already hold something calls Close
// first. A service of another type is ignored.
template <typename Kind>
void CVXMITransitionBase<Kind>::Hold(CVXMIService* service)
{
    mlt_service handle = service ? service->GetServiceHandle() : nullptr;
    if (!handle || vxmlcore_service_identify(handle) != Kind::kType)
        return;
    mlt_properties_inc_ref(MLT_SERVICE_PROPERTIES(handle));
    m_hHandle = handle;
}

template <typename Kind>
void CVXMITransitionBase<Kind>::Close()
{
    if (Held())
        Kind::Close(Held());
    m_hHandle = nullptr;
}

template <typename Kind>
void CVXMITransitionBase<Kind>::SetService(CVXMIService* service)
{
    // Setting the service already held must not reach Close, which could drop the last reference
    // before Hold adds a new one.
    if (service && service->GetServiceHandle() == GetServiceHandle())
        return;
    // The old handle goes even when the new service is null or of the wrong type; the object is
    // then empty.
    Close();
    Hold(service);
}

template <typename Kind>
void CVXMITransitionBase<Kind>::SetSection(int in, int out)
{
    if (Held())
        Kind::SetInAndOut(Held(), in, out);
}

template <typename Kind>
void CVXMITransitionBase<Kind>::GetSection(int& in, int& out) const
{
    in = Held() ? Kind::GetIn(Held()) : 0;
    out = Held() ? Kind::GetOut(Held()) : 0;
}

template <typename Kind>
void CVXMITransitionBase<Kind>::GetSection(ST_SECTION& section) const
{
    GetSection(section.in, section.out);
}

template <typename Kind>
int CVXMITransitionBase<Kind>::GetLength() const
{
    return Held() ? Kind::GetLength(Held()) : 0;
}

template <typename Kind>
void CVXMITransitionBase<Kind>::ReCalcDuration(double oldRate, double newRate)
{
    if (!Held())
        return;
    ST_SECTION section;
    GetSection(section);
    VXI_ReCalcSection(section, oldRate, newRate, -1);
    SetSection(section.in, section.out);
}

// The member bodies live in this source file, so a further kind needs its own instantiation here
// to link.
template class CVXMITransitionBase<SVX_TRANSITION_KIND>;
template class CVXMITransitionBase<SVX_TRANSFILTER_KIND>;
