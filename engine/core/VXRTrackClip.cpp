/*
 * Wraps one cut of a play list: its section, its render unit and the re-timing of the cut and its
 * parent. A view with an owner registers itself there and leaves when it is destroyed or the owner
 * changes. ReCalcDuration and SetWarpSpeed both change the parent, which other cuts may share, and
 * then bring this cut's in and out points into line.
 */
#include "VXRTrackClip.h"

#include <cmath>

#include "VXMIEditLock.h"
#include "VXMIProperty.h"
#include "VXPlayList.h"
#include "VXRObjUnit.h"

CVXRTrackClip::CVXRTrackClip(CVXPlayList* owner, mlt_producer cut, int withUnit)
    : CVXMIProducer(cut), m_pOwner(owner)
{
    if (m_pOwner)
        m_pOwner->RegisterClip(this);
    if (!withUnit)
        return;
    if (CVXRObjUnit* unit = CVXRObjUnit::FromProducer(this)) {
        unit->SetProducer(this);
        unit->AddRef();
        m_pUnit = unit;
    }
}

CVXRTrackClip::~CVXRTrackClip()
{
    // The list finds the entry by this view's cut handle, so this must run while the handle is
    // still held.
    if (m_pOwner)
        m_pOwner->UnregisterClip(this);
    CVXRObjUnit::ReleaseHeld(m_pUnit, this);
}

void CVXRTrackClip::SetPlayList(CVXPlayList* owner)
{
    if (owner == m_pOwner)
        return;
    if (m_pOwner)
        m_pOwner->UnregisterClip(this);
    m_pOwner = owner;
    if (m_pOwner)
        m_pOwner->RegisterClip(this);
}

void CVXRTrackClip::ForgetPlayList(CVXPlayList* owner)
{
    if (owner == m_pOwner)
        m_pOwner = nullptr;
}

CVXMIProducer* CVXRTrackClip::GetParentProducer() const
{
    mlt_producer parent = GetCutParent();
    return parent ? new CVXMIProducer(parent) : nullptr;
}

int CVXRTrackClip::GetLength()
{
    if (!GetProducerHandle())
        return 0;
    return GetOut() - GetIn() + 1;
}

int CVXRTrackClip::GetDuration(SVX_MTIME& time)
{
    const int length = GetLength();
    if (length == 0)
        return 0;
    GetPlayTime(length, time);
    return length;
}

void CVXRTrackClip::GetClipResolution(int& width, int& height)
{
    width = 0;
    height = 0;
    if (mlt_producer parent = GetCutParent()) {
        CVXMIProducer wrapper(parent);
        wrapper.GetClipResolution(width, height);
    }
}

int CVXRTrackClip::ReCalcDuration(double oldRate, double newRate)
{
    CVXRetimedParents retimed;
    return ReCalcDuration(oldRate, newRate, retimed);
}

int CVXRTrackClip::ReCalcDuration(double oldRate, double newRate, CVXRetimedParents& retimed)
{
    if (oldRate == newRate || !GetProducerHandle())
        return 0;
    mlt_producer parentHandle = GetCutParent();
    if (!parentHandle)
        return 0;
    // A parent without a stream duration is re-timed from its length: a
    // second pass would scale it again.
    if (const auto done = retimed.find(parentHandle); done != retimed.end()) {
        UpdateSection(oldRate, newRate, done->second);
        return 1;
    }
    CVXMIProducer parent(parentHandle);
    // Taken before the parent is re-timed and kept in the map, so this cut and later ones with the
    // same parent are scaled against the same old length.
    const int length = parent.GetLength();
    if (parent.ReCalcDuration(oldRate, newRate)) {
        retimed.emplace(parentHandle, length);
        UpdateSection(oldRate, newRate, length);
        parent.SendEventPropertyChanged();
    }
    return 1;
}

void CVXRTrackClip::SetObjUnit(CVXRObjUnit* unit)
{
    if (unit == m_pUnit)
        return;
    CVXRObjUnit::ReleaseHeld(m_pUnit, this);
    m_pUnit = unit;
}

CVXRObjUnit* CVXRTrackClip::GetObjUnit()
{
    return m_pUnit;
}

int CVXRTrackClip::IncObjUnitRef()
{
    return m_pUnit ? m_pUnit->AddRef() : 0;
}

int CVXRTrackClip::DecObjUnitRef()
{
    if (!m_pUnit)
        return 0;
    // Worked out before the release, since the unit may be gone after it.
    const int remaining = m_pUnit->GetRef() - 1;
    if (remaining == 0)
        CVXRObjUnit::ReleaseHeld(m_pUnit, this);
    else
        m_pUnit->Release();
    return remaining;
}

void CVXRTrackClip::LoadFrameType(EVX_OBJ_TYPE type)
{
    if ((m_nFlags & kFlagKindsKnown) || !GetProducerHandle())
        return;
    if (type == EVX_OBJ_NONE)
        type = GetObjectType();
    // Objects other than video and audio count as 1, the video bit; for those two the parent's
    // recorded kinds decide, or 0 without a parent.
    int kinds = 1;
    if (type == EVX_OBJ_VIDEO || type == EVX_OBJ_AUDIO) {
        mlt_producer parent = GetCutParent();
        kinds = parent ? GetFrameType(MLT_PRODUCER_PROPERTIES(parent)) : 0;
    }
    SetFrameType(kinds, type);
}

int CVXRTrackClip::SetWarpSpeed(int speedPercent, int maxSpan, int reverse, double* rate, int recompute)
{
    CVXMIEditLock edit;
    mlt_producer parentHandle = GetCutParent();
    if (!GetProducerHandle() || !parentHandle)
        return 0;
    // -1 stands for a clip with no warp, so it compares as normal speed.
    double current = GetWarpSpeed();
    if (current == -1.0)
        current = 1.0;
    const double speed = speedPercent / 100.0;
    if (current == speed && (reverse != 0) == (GetWarpReverse() != 0))
        return 0;

    int in = 0;
    int out = 0;
    // The section is first taken back to positions at normal speed, so that going from double to
    // half speed does not multiply the two.
    GetSection(in, out);
    in = GetBaseClipPosition(in, rate);
    out = GetBaseClipEnd(out, current, GetClipLength() - 1, rate);

    int length = 0;
    // At half speed, media frames 10 to 49 become 20 to 99: 10 / 0.5 = 20 and 50 / 0.5 - 1 = 99,
    // so 40 frames become 80. At normal speed the positions found above stand as they are.
    if (speed != 1.0) {
        const int mediaLength = GetMediaLength();
        // Noted before scaling: a section that reached the last media frame ends on the last
        // warped frame, whatever the rounding gives.
        const bool outAtEnd = out == mediaLength - 1;
        in = static_cast<int>(std::nearbyint(in / speed));
        length = GetClipLengthByWarpSpeed(speed, rate, 0);
        // The section's end scales as the boundary after its last frame:
        // 75 frames at half speed are 150 frames, not 149.
        out = outAtEnd ? length - 1 : static_cast<int>(std::nearbyint((out + 1) / speed)) - 1;
        out = std::min(out, length - 1);
    } else {
        length = recompute ? GetClipLengthByWarpSpeed(1.0, rate, 1) : GetMediaLength();
    }

    // The sign carries the direction, so 50 percent reversed is stored as -50 and -0.5; the
    // positions above use the plain speed.
    const int signedSpeed = reverse ? -speedPercent : speedPercent;
    mlt_properties parent = MLT_PRODUCER_PROPERTIES(parentHandle);
    // Written to the parent, so other cuts of it see the same speed.
    mlt_properties_set_int(parent, "set_warp_speed_value", signedSpeed);
    mlt_properties_set_double(parent, "warp_speed", signedSpeed / 100.0);
    mlt_properties_set_int(parent, "set_warp_speed", 1);

    // Set before the section, because the framework holds in and out points within the length.
    Set("length", length);
    // The limit is a difference, not a count: maxSpan 49 leaves at most 50 frames, and -1 means no
    // limit.
    if (maxSpan != -1 && out - in > maxSpan)
        out = in + maxSpan;
    // Straight to the framework: the wrapper reads an out of 0 as "to the end".
    mlt_producer_set_in_and_out(GetProducerHandle(), in, out);
    AdjustFilterSection(speedPercent, 0);
    return 1;
}
