// CVXRMTImgUnit: the render unit of a moving picture object (unit kind 6) on
// a "VXDRENDER.MTImg" producer, which draws the picture and animates it with
// its motion record. The unit owns no drawing object and no filter: it keeps
// the picture's placement in the page (offset, scale, alignment, centre)
// and writes it into the producer's motion record. Value ids: 1 anchor
// mode, 100 offset and 101 scale (float pairs), 102 rotation, 103 opacity,
// 104-107 the enter effect (type, ease, seconds, fade), 108-111 the exit's,
// 112 "Edit.Mode", 113 a kept value, 114 alignment, 115 repeat. Reference
// counted; interface thread (the consumer threads read the motion record).
#pragma once

#include "VXGeometry.h"
#include "VXRObjUnit.h"

class CVXMotionData;

class VX_API CVXRMTImgUnit : public CVXRObjUnit {
public:
    // With defaultPlacement the picture is fitted into the page at half
    // size, centred, and the motion record gets its defaults.
    CVXRMTImgUnit(CVXMIProducer* producer, bool defaultPlacement);

    int GetUnitKind(int* subKind) override;
    int GetValue(int id, void* out, int flag) override;
    int SetValue(int id, const void* in, int flag) override;
    int HasVolume() override { return 0; }
    void ReattachFilter() override {}
    void DetachFilter() override {}
    // 1 when the page size changed and the picture was fitted again (the
    // offset and scale keep their values); 0 otherwise.
    int RefitToPage() override;
    CVXRObjUnit* Clone(CVXMIProducer* producer) override;
    void CopyValues(CVXRObjUnit* source) override;

    CVXMotionData* GetMotion() const { return m_pMotion; }
    const ST_POINT& GetCenter() const { return m_center; }
    const ST_SIZE& GetFittedSize() const { return m_fitted; }

protected:
    ~CVXRMTImgUnit() override = default;

private:
    void RecalcCenter();
    // The natural size fitted into page; 0 x 0 when the producer reports no
    // picture size (nothing to fit).
    ST_SIZE Fit(ST_SIZE page) const;

    CVXMotionData* m_pMotion = nullptr; // the producer's, borrowed
    int m_nAlignment = 5;
    int m_nKept = 1;
    ST_SIZE m_page;
    ST_SIZE m_fitted;
    ST_SIZE m_natural;
    ST_POINT m_center;
    ST_FSIZE m_scale{0.5f, 0.5f};
    ST_FPOINT m_offset;
};
