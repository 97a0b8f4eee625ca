// CVXRClipUnit: the render unit of a video or audio clip. It owns the clip's
// volume filter ("VXAF.Volume", attached to the producer) and maps value id 0
// onto its "level" and 6 onto its "mute". Reference counted like every unit;
// user-interface thread.
#pragma once

#include <memory>

#include "VXRObjUnit.h"

class VX_API CVXRClipUnit : public CVXRObjUnit {
public:
    // Makes the volume filter when the producer has sound and is not a
    // thumbnail producer.
    explicit CVXRClipUnit(CVXMIProducer* producer);

    int GetValue(int id, void* out, int flag) override;
    int SetValue(int id, const void* in, int flag) override;
    int HasVolume() override;
    int GetLevelRange(int* minimum, int* maximum) override;
    int GetUnitKind(int* subKind) override;
    CVXRObjUnit* Clone(CVXMIProducer* producer) override;

    CVXMIFilter* GetVolumeFilter() const { return m_pVolume.get(); }

protected:
    ~CVXRClipUnit() override;

private:
    // The volume filter's property for a value id, or null.
    static const char* VolumeProperty(int id);

    std::unique_ptr<CVXMIFilter> m_pVolume;
};
