/*
 * Gives every render unit its lifetime rules and its default answers. A unit enters a process-wide
 * set of live units when built and publishes its address on the producer, where FromProducer finds
 * it again. CopyLiveTo trusts that address only while the set still holds it, and Release takes
 * the unit out of the set before the last reference goes; both work under StateLock. Questions
 * about sections, length and warp are passed on to the producer, with fixed fallback answers when
 * there is none.
 */
#include "VXRObjUnit.h"

#include <cstring>
#include <unordered_set>

#include "VXMIFilter.h"
#include "VXMIProducer.h"

namespace {

constexpr int kIdAnchorMode = 1;
constexpr const char* kUnitProperty = "ounit";
constexpr const char* kUnitFilterProperty = "HUnitFilter";
// Private: never saved, and closing the producer releases the held unit.
constexpr const char* kHoldProperty = "_ounit_hold";

// The units not yet ended, under the state lock.
std::unordered_set<const CVXRObjUnit*>& LiveUnits()
{
    // Holds bare addresses and owns nothing; built on first use, so a unit made during static
    // start-up finds it ready.
    static std::unordered_set<const CVXRObjUnit*> live;
    return live;
}

void ReleaseHeldUnit(void* unit)
{
    static_cast<CVXRObjUnit*>(unit)->Release();
}

} // namespace

CVXRObjUnit::CVXRObjUnit(CVXMIProducer* producer) : m_pProducer(producer)
{
    {
        std::lock_guard state(StateLock());
        LiveUnits().insert(this);
    }
    // The address is stored as a CVXRObjUnit pointer because FromProducer casts the void pointer
    // back to exactly that type; a derived class with several bases could have another address.
    if (m_pProducer && m_pProducer->GetPropertyHandle())
        m_pProducer->Set(kUnitProperty, static_cast<void*>(static_cast<CVXRObjUnit*>(this)));
}

CVXRObjUnit::~CVXRObjUnit()
{
    {
        std::lock_guard state(StateLock());
        LiveUnits().erase(this);
    }
    // Lookups through "ounit" must not find a freed unit.
    if (m_pProducer && m_pProducer->GetPropertyHandle() &&
        m_pProducer->GetData(kUnitProperty) == static_cast<void*>(this))
        m_pProducer->Set(kUnitProperty, 0);
    m_pUnitFilter.reset();
}

std::recursive_mutex& CVXRObjUnit::StateLock()
{
    // Recursive because CopyLiveTo holds it while CopyTo makes a clone, whose constructor locks it
    // again on the same thread; a plain mutex would deadlock there.
    static std::recursive_mutex lock;
    return lock;
}

int CVXRObjUnit::CopyLiveTo(CVXMIProducer* source, CVXMIProducer* target)
{
    if (!target)
        return 0;
    std::lock_guard state(StateLock());
    CVXRObjUnit* unit = FromProducer(source);
    // The set is searched by address alone, so a unit that has already ended is never
    // dereferenced.
    if (!unit || !LiveUnits().count(unit))
        return 0;
    unit->CopyTo(target);
    return 1;
}

void CVXRObjUnit::Release()
{
    if (GetRef() == 1) {
        std::lock_guard state(StateLock());
        LiveUnits().erase(this);
    }
    CVXRBase::Release();
}

CVXRObjUnit* CVXRObjUnit::FromProducer(CVXMIProducer* producer)
{
    if (!producer || !producer->GetPropertyHandle())
        return nullptr;
    return static_cast<CVXRObjUnit*>(producer->GetData(kUnitProperty));
}

void CVXRObjUnit::ReleaseHeld(CVXRObjUnit*& unit, const CVXMIProducer* holder)
{
    if (!unit)
        return;
    // With two references the unit lives on and must forget the holder. With one it keeps the
    // pointer, since its destructor needs it to clear "ounit".
    if (unit->m_pProducer == holder && unit->GetRef() > 1)
        unit->m_pProducer = nullptr;
    // The caller's variable is cleared before the release, so it never names a unit that may just
    // have been freed.
    CVXRObjUnit* released = unit;
    unit = nullptr;
    released->Release();
}

void CVXRObjUnit::GiveHoldTo(CVXMIProducer* producer)
{
    if (!producer || !producer->GetPropertyHandle())
        return;
    // Taken before Set, so that replacing an earlier hold on this same unit cannot bring its count
    // to zero.
    AddRef();
    producer->Set(kHoldProperty, static_cast<void*>(static_cast<CVXRObjUnit*>(this)), 0, ReleaseHeldUnit,
                  nullptr);
}

void CVXRObjUnit::DropHold(CVXMIProducer* producer)
{
    // Overwriting the property runs ReleaseHeldUnit, which drops the reference. The GetData test
    // leaves a producer without a hold untouched.
    if (producer && producer->GetPropertyHandle() && producer->GetData(kHoldProperty))
        producer->Set(kHoldProperty, 0);
}

void CVXRObjUnit::SetUnitFilter(std::unique_ptr<CVXMIFilter> filter)
{
    m_pUnitFilter = std::move(filter);
}

int CVXRObjUnit::GetValue(int id, void* out, int)
{
    if (id != kIdAnchorMode || !out)
        return 0;
    std::memcpy(out, &m_nAnchorMode, sizeof m_nAnchorMode);
    return 1;
}

int CVXRObjUnit::SetValue(int id, const void* in, int)
{
    if (id != kIdAnchorMode || !in)
        return 0;
    std::memcpy(&m_nAnchorMode, in, sizeof m_nAnchorMode);
    return 1;
}

int CVXRObjUnit::HasVolume()
{
    return 0;
}

int CVXRObjUnit::GetLevelRange(int* minimum, int* maximum)
{
    if (minimum)
        *minimum = 0;
    if (maximum)
        *maximum = 0;
    return 0;
}

void CVXRObjUnit::GetSectionAt(int* in, int* out, int maxOut, int speedPercent)
{
    int i = 0;
    int o = 0;
    if (m_pProducer)
        m_pProducer->GetSection(i, o, maxOut, speedPercent);
    if (in)
        *in = i;
    if (out)
        *out = o;
}

void CVXRObjUnit::GetSection(int* in, int* out)
{
    int i = 0;
    int o = 0;
    if (m_pProducer)
        m_pProducer->GetSection(i, o);
    if (in)
        *in = i;
    if (out)
        *out = o;
}

int CVXRObjUnit::GetLength()
{
    return m_pProducer ? m_pProducer->GetLength() : 0;
}

int CVXRObjUnit::GetWarpSpeed()
{
    if (!m_pProducer)
        return -1;
    const double speed = m_pProducer->GetWarpSpeed();
    // Tested before scaling, or "no warp" would come out as -100. A speed of 1.5 gives 150, while
    // 0.29 gives 28, because the product falls just below 29.
    if (speed == -1.0)
        return -1;
    return static_cast<int>(speed * 100.0);
}

int CVXRObjUnit::GetWarpReverse()
{
    return m_pProducer ? m_pProducer->GetWarpReverse() : 0;
}

void CVXRObjUnit::GetClipResolution(int* width, int* height)
{
    int w = 0;
    int h = 0;
    if (m_pProducer)
        m_pProducer->GetClipResolution(w, h);
    if (width)
        *width = w;
    if (height)
        *height = h;
}

int CVXRObjUnit::GetDurationByWarpSpeed(int speedPercent)
{
    return m_pProducer ? m_pProducer->GetDurationByWrapSpeed(speedPercent) : -1;
}

int CVXRObjUnit::GetWarpSpeedByDuration(int frames)
{
    return m_pProducer ? m_pProducer->GetWrapSpeedByDuration(frames) : -1;
}

void CVXRObjUnit::CopyTo(CVXMIProducer* target)
{
    if (!target)
        return;
    // The base Clone returns null, and target then keeps the unit it had.
    CVXRObjUnit* clone = Clone(target);
    if (!clone)
        return;
    target->SetObjUnit(clone);
    clone->ReattachFilter();
}

void CVXRObjUnit::AttachFilter(CVXMIFilter* filter)
{
    if (!m_pProducer || !filter)
        return;
    // The filter gets the section the producer has now; a later change of section is not followed
    // here.
    CVXSection section;
    m_pProducer->GetSection(section);
    filter->SetSection(section);
    m_pProducer->Attach(filter);
}

void CVXRObjUnit::ReattachFilter()
{
    if (!m_pUnitFilter)
        return;
    AttachFilter(m_pUnitFilter.get());
    if (m_pProducer)
        m_pProducer->Set(kUnitFilterProperty, static_cast<void*>(m_pUnitFilter->GetFilterHandle()));
}

void CVXRObjUnit::DetachFilter()
{
    if (!m_pUnitFilter || !m_pProducer)
        return;
    m_pProducer->Detach(m_pUnitFilter.get());
    // The unit still owns the detached filter, so ReattachFilter can put it back and publish its
    // handle again.
    m_pProducer->Set(kUnitFilterProperty, 0);
}

int CVXRObjUnit::RefitToPage()
{
    return 0;
}

void CVXRObjUnit::UpdateData()
{
    if (m_pProducer)
        m_pProducer->UpdateData();
}

CVXRObjUnit* CVXRObjUnit::Clone(CVXMIProducer*)
{
    return nullptr;
}

void CVXRObjUnit::CopyValues(CVXRObjUnit* source)
{
    if (source)
        m_nAnchorMode = source->m_nAnchorMode;
}
