// The render units of generated shapes and widgets (unit kind 3, sub-ids
// 0-23): lines, rectangles, circles, charts, progress bars, spinners,
// sparks, clocks, dates, timers, stars, flowers and a lens flare. Each owns
// one GL shape filter ("VXGLVF.Shape.*", three spelled "VXGLVF.Shaep.*")
// attached over its producer's whole length, and maps value ids onto that
// filter's properties: 1-5 place a framed shape through its frame centre,
// ids from 100 are the shape's own values. The 24 classes are rows of one
// table (VXRShapeUnitRows.cpp); each specified class name is an alias of the
// generic class for its sub-id. Reference counted; interface thread (the
// consumer threads read the filter's properties).
#pragma once

#include <cstdint>
#include <memory>

#include "VXRFrameCenter.h"
#include "VXRObjUnit.h"

enum EVX_SHAPE_GEOMETRY : uint8_t {
    EVX_SHAPE_RECT_FRAME,   // width and height as fractions of the frame's sides (id 5)
    EVX_SHAPE_SQUARE_FRAME, // one size as a fraction of the shorter side (id 2)
    EVX_SHAPE_NO_FRAME,     // position and size are plain values from id 100
    EVX_SHAPE_FOUR_POINTS,  // four corner points shared with the filter
};

enum EVX_SHAPE_VALUE_TYPE : uint8_t {
    EVX_SHAPE_INT,    // int property
    EVX_SHAPE_FLOAT,  // float from the caller, double property
    EVX_SHAPE_COLOUR, // int property, 0x00BBGGRR
    EVX_SHAPE_POINT,  // two floats the filter reads through a data property
};

struct SVX_SHAPE_VALUE {
    const char* property;
    EVX_SHAPE_VALUE_TYPE type;
    double initial; // for a point: x
    double initialY = 0.0;
};

struct SVX_SHAPE_UNIT {
    const char* className;
    const char* filterId;
    EVX_SHAPE_GEOMETRY geometry;
    // Square frame: the size property ("size"; the pie chart's "radius").
    const char* sizeProperty;
    // Rectangle frame: the anchor mode and size written into the frame
    // centre before the first size change, the corner written first when
    // placeFirst is set, and the corner applied after it (ids 3 and 4).
    int anchor;
    float size[2];
    bool placeFirst;
    float position[2];
    const SVX_SHAPE_VALUE* values; // ids 100, 101, ...
    int count;
};

// The row of sub-id, or null outside 0-23.
VX_API const SVX_SHAPE_UNIT* VXRender_ShapeUnitRow(int subId);

class VX_API CVXRShapeUnit : public CVXRObjUnit {
public:
    explicit CVXRShapeUnit(CVXMIProducer* producer) : CVXRObjUnit(producer) {}

    // A shape spans its whole producer: attached without the producer's section.
    void AttachFilter(CVXMIFilter* filter) override;

protected:
    ~CVXRShapeUnit() override = default;
};

class VX_API CVXRShapeUnitImpl : public CVXRShapeUnit, public CVXRFrameCenter {
public:
    CVXRShapeUnitImpl(CVXMIProducer* producer, int subId);

    int GetUnitKind(int* subKind) override;
    int GetValue(int id, void* out, int flag) override;
    int SetValue(int id, const void* in, int flag) override;
    CVXRObjUnit* Clone(CVXMIProducer* producer) override;

    int GetSubId() const { return m_nSubId; }
    const SVX_SHAPE_UNIT& Row() const { return *m_pRow; }

protected:
    ~CVXRShapeUnitImpl() override = default;

private:
    bool Framed() const;
    int GetGeometry(int id, void* out);
    int SetGeometry(int id, const void* in);
    int SetPlacement(bool q);
    const SVX_SHAPE_VALUE* ValueOf(int id) const;
    int SetPoint(int index, const float* pair);

    int m_nSubId;
    const SVX_SHAPE_UNIT* m_pRow;
    // The four corners of the custom rectangle: eight floats owned by the
    // filter (its data property "vx.points"), so a filter that outlives the
    // unit never reads freed points; null for other shapes.
    float* m_pPoints = nullptr;
    std::unique_ptr<float[]> m_pOwnPoints;
};

// The specified class names: the generic class of a fixed sub-id.
template <int SubId>
class CVXRShapeUnitOf : public CVXRShapeUnitImpl {
public:
    explicit CVXRShapeUnitOf(CVXMIProducer* producer) : CVXRShapeUnitImpl(producer, SubId) {}
};
using CVXRLineUnit = CVXRShapeUnitOf<0>;
using CVXRRectUnit = CVXRShapeUnitOf<1>;
using CVXRCircleUnit = CVXRShapeUnitOf<2>;
using CVXRPieChartUnit = CVXRShapeUnitOf<3>;
using CVXRProgressCircleUnit = CVXRShapeUnitOf<4>;
using CVXRProgressBarUnit = CVXRShapeUnitOf<5>;
using CVXRProgressBar02Unit = CVXRShapeUnitOf<6>;
using CVXRLoading01Unit = CVXRShapeUnitOf<7>;
using CVXRLoading02Unit = CVXRShapeUnitOf<8>;
using CVXRSparkLineUnit = CVXRShapeUnitOf<9>;
using CVXRSparkCircleUnit = CVXRShapeUnitOf<10>;
using CVXROpticalFlareUnit = CVXRShapeUnitOf<11>;
using CVXRDoubleLine01Unit = CVXRShapeUnitOf<12>;
using CVXRDoubleLine02Unit = CVXRShapeUnitOf<13>;
using CVXRCustomRectUnit = CVXRShapeUnitOf<14>;
using CVXRRoundedRectUnit = CVXRShapeUnitOf<15>;
using CVXRAnalogClockUnit = CVXRShapeUnitOf<16>;
using CVXRDigitalClockUnit = CVXRShapeUnitOf<17>;
using CVXRDigitalDateUnit = CVXRShapeUnitOf<18>;
using CVXRDigitalTimer01Unit = CVXRShapeUnitOf<19>;
using CVXRDigitalTimer02Unit = CVXRShapeUnitOf<20>;
using CVXRStar01Unit = CVXRShapeUnitOf<21>;
using CVXRFlower01Unit = CVXRShapeUnitOf<22>;
using CVXRFlower02Unit = CVXRShapeUnitOf<23>;

// A new shape unit of sub-id on producer (one reference, the caller's), or
// null for a sub-id outside 0-23 (compared unsigned).
VX_API CVXRObjUnit* VXRender_NewShapeUnit(int subId, CVXMIProducer* producer);
