/*
 * Gives a clip unit its sound control by wrapping one volume filter on the clip's producer. The
 * constructor makes and attaches the filter, or leaves m_pVolume null, and that pointer then
 * decides what the other methods answer. GetValue and SetValue turn an id into a property name
 * through VolumeProperty and hand ids without one to the base class.
 */
#include "VXRClipUnit.h"

#include <cstring>

#include "VXLog.h"
#include "VXMIFilter.h"
#include "VXMIProducer.h"
#include "VXRenderFactory.h"

namespace {

constexpr int kLevelMinimum = -96;
constexpr int kLevelMaximum = 12;
// Asked of the source when cloning; media clip units do not answer it.
constexpr int kIdCloneValue = 3;

} // namespace

CVXRClipUnit::CVXRClipUnit(CVXMIProducer* producer) : CVXRObjUnit(producer)
{
    if (!producer || !producer->IsHasAudio() || producer->IsThumbServiceMode())
        return;
    VXRenderProfileRef profile(producer);
    auto volume = std::make_unique<CVXMIFilter>(profile.Get(), "VXAF.Volume");
    // A filter without a handle is destroyed on return, so a non-null m_pVolume always had a
    // handle when it was stored.
    if (!volume->GetFilterHandle()) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXRClipUnit: the volume filter \"VXAF.Volume\" cannot be made");
        return;
    }
    // Attach comes before the move, which empties the local pointer.
    CVXRObjUnit::AttachFilter(volume.get());
    m_pVolume = std::move(volume);
}

CVXRClipUnit::~CVXRClipUnit() = default;

const char* CVXRClipUnit::VolumeProperty(int id)
{
    switch (id) {
    case 0:
        return "level";
    case 6:
        return "mute";
    default:
        return nullptr;
    }
}

int CVXRClipUnit::GetValue(int id, void* out, int flag)
{
    const char* name = VolumeProperty(id);
    if (!name)
        return CVXRObjUnit::GetValue(id, out, flag);
    // A volume id without a filter ends here with 0; it does not fall through to the base.
    if (!m_pVolume || !out)
        return 0;
    const int value = m_pVolume->GetInt(name);
    std::memcpy(out, &value, sizeof value);
    return 1;
}

int CVXRClipUnit::SetValue(int id, const void* in, int flag)
{
    const char* name = VolumeProperty(id);
    if (!name)
        return CVXRObjUnit::SetValue(id, in, flag);
    if (!m_pVolume || !in)
        return 0;
    int value = 0;
    std::memcpy(&value, in, sizeof value);
    m_pVolume->Set(name, value);
    return 1;
}

int CVXRClipUnit::HasVolume()
{
    return m_pVolume ? 1 : 0;
}

int CVXRClipUnit::GetLevelRange(int* minimum, int* maximum)
{
    // With a filter the answer is -96 to 12; without one both ends are written as 0.
    const bool has = m_pVolume != nullptr;
    if (minimum)
        *minimum = has ? kLevelMinimum : 0;
    if (maximum)
        *maximum = has ? kLevelMaximum : 0;
    return has ? 1 : 0;
}

int CVXRClipUnit::GetUnitKind(int* subKind)
{
    if (subKind)
        *subKind = -1;
    return 4;
}

CVXRObjUnit* CVXRClipUnit::Clone(CVXMIProducer* producer)
{
    auto* clone = new CVXRClipUnit(producer);
    int value = 0;
    if (GetValue(kIdCloneValue, &value, 0))
        clone->SetValue(kIdCloneValue, &value, 0);
    return clone;
}
