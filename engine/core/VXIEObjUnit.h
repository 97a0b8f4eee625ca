// CVXIEObjUnit: the object unit handed to the main program by GetClipObjUnit:
// it forwards every operation to one render unit, on which it holds a
// counted reference, and owns the unit's feature (rich text and picture
// units). Deleted by ReleaseObjUnit; user-interface thread.
#pragma once

#include "VXIFObjUnit.h"

class CVXRObjUnit;

class VX_API CVXIEObjUnit : public CVXIFObjUnit {
public:
    // Takes its own reference on unit (not null).
    explicit CVXIEObjUnit(CVXRObjUnit* unit);
    // Deletes the feature, then drops the reference.
    ~CVXIEObjUnit() override;

    // The adapter for unit's kind: text and picture units come with their
    // feature; null for a null unit.
    static CVXIEObjUnit* Create(CVXRObjUnit* unit);

    CVXRObjUnit* GetRenderUnit() const { return m_pUnit; }

    int GetValue(int id, void* out, int flag) override;
    int SetValue(int id, const void* in, int flag) override;
    int GetUnitKind(int* subKind) override;
    void GetSectionAt(int* in, int* out, int maxOut, int speed) override;
    void GetSection(int* in, int* out) override;
    int GetLength() override;
    int GetWarpSpeed() override;
    int GetWarpReverse() override;
    int GetDurationByWarpSpeed(int speed) override;
    int GetWarpSpeedByDuration(int length) override;
    int HasVolume() override;
    int GetVolumeRange(int* minimum, int* maximum) override;
    void GetClipResolution(int* width, int* height) override;
    // Rebuilds the producer's data first when updateData is set, then
    // refreshes the preview.
    void Refresh(int updateData) override;
    void UpdateData() override;
    int UpdateUnitSize() override;
    // The producer's handler "HPDCBack" with (message, a, null, b).
    int SendMessage(unsigned message, void* a, void* b) override;
    int Reserved() override { return 0; }

private:
    CVXRObjUnit* m_pUnit;
};

// The adapters of the GDI+ units: the same operations, their own type.
class VX_API CVXIEGPObjUnit : public CVXIEObjUnit {
public:
    using CVXIEObjUnit::CVXIEObjUnit;
};

class VX_API CVXIEGPTextUnit final : public CVXIEGPObjUnit {
public:
    using CVXIEGPObjUnit::CVXIEGPObjUnit;
};

class VX_API CVXIEGPImgUnit final : public CVXIEGPObjUnit {
public:
    using CVXIEGPObjUnit::CVXIEGPObjUnit;
};
