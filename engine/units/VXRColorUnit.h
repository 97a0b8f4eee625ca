// CVXRColorUnit: the render unit of a generated background (unit kind 2,
// sub-ids 0-31). It owns one GL background filter ("VXGLVF.BG.*") attached to
// its producer over the producer's whole length, and maps the value ids from
// 100 on to integer properties of that filter. The 32 background classes are
// rows of one table (VXRColorUnitRows.h); each class name is an alias of the
// generic class for its sub-id. Reference counted; interface thread (the
// consumer threads read the filter's properties).
#pragma once

#include <cstdint>

#include "VXRColorUnitRows.h"
#include "VXRObjUnit.h"


// The row of sub-id, or null outside 0-31.
VX_API const SVX_BG_UNIT* VXRender_ColorUnitRow(int subId);

class VX_API CVXRColorUnit : public CVXRObjUnit {
public:
    // Makes and attaches the filter with the row's defaults; extra (the
    // zigzag's first value) may be null.
    CVXRColorUnit(CVXMIProducer* producer, int subId, const int* extra);

    int GetUnitKind(int* subKind) override;
    int GetValue(int id, void* out, int flag) override;
    int SetValue(int id, const void* in, int flag) override;
    // A plain attach: a background spans its whole producer.
    void AttachFilter(CVXMIFilter* filter) override;
    CVXRObjUnit* Clone(CVXMIProducer* producer) override;

    int GetSubId() const { return m_nSubId; }

protected:
    ~CVXRColorUnit() override = default;

private:
    // The property of id, or null when the row has no such id.
    const char* PropertyOf(int id) const;

    int m_nSubId;
    const SVX_BG_UNIT* m_pRow;
};

// The specified class names: the generic class of a fixed sub-id.
template <int SubId>
class CVXRColorUnitOf : public CVXRColorUnit {
public:
    explicit CVXRColorUnitOf(CVXMIProducer* producer, const int* extra = nullptr)
        : CVXRColorUnit(producer, SubId, extra)
    {
    }
};
using CVXRMonoUnit = CVXRColorUnitOf<0>;
using CVXRLinear2ColorUnit = CVXRColorUnitOf<1>;
using CVXRCricle2ColorUnit = CVXRColorUnitOf<2>;
using CVXRLinear3ColorUnit = CVXRColorUnitOf<3>;
using CVXRRadial3ColorUnit = CVXRColorUnitOf<4>;
using CVXRLinear4ColorUnit = CVXRColorUnitOf<5>;
using CVXRRadial4ColorUnit = CVXRColorUnitOf<6>;
using CVXRLinear5ColorUnit = CVXRColorUnitOf<7>;
using CVXRPastelUnit = CVXRColorUnitOf<8>;
using CVXRRainbow01Unit = CVXRColorUnitOf<9>;
using CVXRRainbow02Unit = CVXRColorUnitOf<10>;
using CVXRDiagonalStripeUnit = CVXRColorUnitOf<11>;
using CVXRZigzagUnit = CVXRColorUnitOf<12>;
using CVXRMarbleUnit = CVXRColorUnitOf<13>;
using CVXRChessMarbleUnit = CVXRColorUnitOf<14>;
using CVXRClayUnit = CVXRColorUnitOf<15>;
using CVXRGrassUnit = CVXRColorUnitOf<16>;
using CVXRNoiseEmbossUnit = CVXRColorUnitOf<17>;
using CVXRWoodTexture01Unit = CVXRColorUnitOf<18>;
using CVXRWoodTexture02Unit = CVXRColorUnitOf<19>;
using CVXRStarNest01Unit = CVXRColorUnitOf<20>;
using CVXRStarNest02Unit = CVXRColorUnitOf<21>;
using CVXRStarNest03Unit = CVXRColorUnitOf<22>;
using CVXRSunsetCloudUnit = CVXRColorUnitOf<23>;
using CVXRSMPTEColorBar01Unit = CVXRColorUnitOf<24>;
using CVXRHeartUnit = CVXRColorUnitOf<25>;
using CVXRLooseningPaintsUnit = CVXRColorUnitOf<26>;
using CVXRTileBackgroundUnit = CVXRColorUnitOf<27>;
using CVXRGrungeTextureUnit = CVXRColorUnitOf<28>;
using CVXRDuotoneTextureUnit = CVXRColorUnitOf<29>;
using CVXRColorCheckerUnit = CVXRColorUnitOf<30>;
using CVXRWeavingUnit = CVXRColorUnitOf<31>;

// A new background unit of sub-id (one reference, the caller's), or null for
// a sub-id outside 0-31 (compared unsigned). Only the zigzag reads extra.
VX_API CVXRObjUnit* VXRender_NewColorUnit(int subId, CVXMIProducer* producer, int* extra);
