// The 24 shape and widget units on real producers in a 1920 x 1080 frame,
// against their rows transcribed from the design: kind and sub-id, the filter
// each owns and attaches, each value's default with its property type, the
// frame-centre arithmetic, the custom rectangle's shared corners and clones.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EffectTestSupport.h"
#include "ModelTestSupport.h"
#include "VXMIFilter.h"
#include "VXMIProducer.h"
#include "VXRShapeUnit.h"
#include "VXRenderFactory.h"

namespace {

using UnitPtr = vxtest::RefPtr<CVXRObjUnit>;

// One expected unit, which the table-driven test checks against the real one. A value's place in
// the values string fixes its id: the first entry is id 100, the next 101, so in the Rect row
// LineWidth is 100 and StrokeType is 101. The geometry text says which frame ids the unit answers:
// "rect" takes a width and height pair under id 5, "square:" takes one size under id 2 and names
// the filter property that stores it, and "none" has no frame ids from 2 to 5.
struct ShapeRow {
    int subId;
    const char* filterId;
    const char* geometry; // "rect", "square:<size property>" or "none"
    // "property=type:default ..." from id 100 on; types i (int), f (float
    // as double), c (colour), p (point x,y)
    const char* values;
};

// The order inside a values string matters as much as its content: an entry added in the middle
// shifts the ids behind it, and the later tests use such ids as plain numbers, for example 102 for
// the duration of sub-id 5 and 113 for value.10 of the pie. Filter ids are compared as exact
// strings with mlt_service, so their spelling must stay as it is.
const ShapeRow kShapeRows[] = {
    {0, "VXGLVF.Shaep.Line", "rect", "RotateAngle=i:0 ease.func.type=i:4 enter.effect.duration=f:2.5 out.effect.duration=f:0 Color1=c:0xFFFFFF"},
    {1, "VXGLVF.Shaep.Rect", "rect", "LineWidth=i:20 StrokeType=i:2 RotateAngle=i:0 ease.func.type=i:4 enter.effect.duration=f:1 out.effect.duration=f:1 Color1=c:0xFFFFFF"},
    {2, "VXGLVF.Shaep.Circle", "square:size", "width=i:200 RotateAngle=i:0 ease.func.type=i:4 enter.effect.duration=f:2.5 out.effect.duration=f:0 Color1=c:0xFFFFFF"},
    {3, "VXGLVF.Shape.Pie.Chart", "square:radius", "animated=i:1 count=i:5 radius_2=f:0 enter.effect.duration=f:2.5 value.01=i:1000 value.02=i:1000 value.03=i:1000 value.04=i:1000 value.05=i:1000 value.06=i:1000 value.07=i:1000 value.08=i:1000 value.09=i:1000 value.10=i:1000 Color1=c:0x0000FF Color2=c:0xFF6229 Color3=c:0xD4BC00 Color4=c:0x28CAFF Color5=c:0x007CF5 Color6=c:0xAA248E Color7=c:0x1C1CB7 Color8=c:0x00FFFF Color9=c:0x00C4FF Color10=c:0x03FF76"},
    {4, "VXGLVF.Shape.Progress.Circle", "square:size", "max.value=i:100 type=i:3 animated=i:1 enter.effect.duration=f:2.5 Color1=c:0xFFFFFF Color2=c:0xFFFFFF"},
    {5, "VXGLVF.Shape.Progress.Bar", "rect", "max.value=i:100 bShow=i:1 enter.effect.duration=f:1 Color1=c:0x0000FF Color2=c:0xFFFFFF"},
    {6, "VXGLVF.Shape.Progress.Bar.02", "rect", "bShow=i:0 Color1=c:0x0000FF Color2=c:0xFFFFFF"},
    {7, "VXGLVF.Shape.Loading.01", "square:size", "Color1=c:0xFFFFFF"},
    {8, "VXGLVF.Shape.Loading.02", "square:size", "thickness=i:50 Color1=c:0xFFFFFF"},
    {9, "VXGLVF.Shape.Spark.Line", "square:size", "thickness=i:5 count=i:16 ease.func.type=i:14 inner.line.delay.pct=i:10 enter.effect.duration=f:1 Color1=c:0xFFFFFF Color2=c:0xFFFFFF"},
    {10, "VXGLVF.Shape.Spark.Circle", "square:size", "ease.func.type=i:14 show.last=i:0 inner.line.delay.pct=i:10 enter.effect.duration=f:1 Color1=c:0xFFFFFF Color2=c:0xFFFFFF"},
    {11, "VXGLVF.Shape.Optical.Flares", "none", "type=i:2 type_02=i:1 intensity=i:50 size=i:50 height=i:70 rotate.speed=i:5 speed=i:5 speed.02=i:0 length=i:30 pos_x=i:500 pos_y=i:500"},
    {12, "VXGLVF.Shape.Double.Line.01", "rect", "RotateAngle=i:0 ease.func.type=i:4 LineWidth=i:3 reverse=i:0 enter.effect.duration=f:2.5 out.effect.duration=f:0 Color1=c:0x0000FF Color2=c:0xFFFFFF"},
    {13, "VXGLVF.Shape.Double.Line.02", "rect", "RotateAngle=i:0 ease.func.type=i:4 LineWidth=i:3 enter.effect.duration=f:2.5 out.effect.duration=f:0 Color1=c:0x0000FF Color2=c:0xFFFFFF"},
    {14, "VXGLVF.Shape.Custom.Rect", "none", "Transparency.Applied=i:0 LineWidth=f:0 position1=p:0.2,0.2 position2=p:0.2,0.8 position3=p:0.8,0.8 position4=p:0.5,0.2 Color1=c:0xFFFFFF Color2=c:0x1B0DFD opacity=f:100"},
    {15, "VXGLVF.Shape.Rounded.Rect", "rect", "Transparency.Applied=i:0 LineWidth=f:0 RotateAngle=f:0 value.01=f:100 value.02=f:0 value.03=f:100 value.04=f:0 Color1=c:0xFFFFFF Color2=c:0x1B0DFD opacity=f:100"},
    {16, "VXGLVF.Shape.Analog.Clock", "square:size", "Prop.Hour=i:10 Prop.Minute=i:10 Prop.Seconds=i:30 Transparency.Applied=i:1 Prop.Show.Seconds.Hand=i:1 Prop.Current.Time=i:0 Color1=c:0xFF0000 Color2=c:0x00FF00 Color3=c:0x0000FF Color4=c:0xFFFFFF Color5=c:0xC8C8C8 Prop.Time.Speed=i:1"},
    {17, "VXGLVF.Shape.Digital.Clock", "none", "Prop.Hour=i:12 Prop.Minute=i:0 Prop.Seconds=i:0 size=i:100 pos_x=i:500 pos_y=i:500 Prop.Italic=i:0 Prop.24.Hour=i:0 Prop.Flowing.Color=i:0 Prop.Current.Time=i:0 Color1=c:0xFFFFFF Prop.Time.Speed=i:1"},
    {18, "VXGLVF.Shape.Digital.Date", "none", "Prop.Year=i:2022 Prop.Month=i:1 Prop.Day=i:1 size=i:100 pos_x=i:500 pos_y=i:500 Prop.Date.Format=i:2 Prop.Italic=i:0 Prop.Flowing.Color=i:0 Color1=c:0xFFFFFF"},
    {19, "VXGLVF.Shape.Digital.Timer.01", "none", "Prop.Hour=i:0 Prop.Minute=i:0 Prop.Seconds=i:0 size=i:100 pos_x=i:500 pos_y=i:500 Prop.Italic=i:0 Prop.Flowing.Color=i:0 Prop.Show.Millisecond=i:1 Color1=c:0xFFFFFF"},
    {20, "VXGLVF.Shape.Digital.Timer.02", "none", "Prop.Hour=i:0 Prop.Minute=i:1 Prop.Seconds=i:0 size=i:100 pos_x=i:500 pos_y=i:500 Prop.Italic=i:0 Prop.Flowing.Color=i:0 Prop.Show.Millisecond=i:1 Color1=c:0xFFFFFF"},
    {21, "VXGLVF.Shape.Star.01", "square:size", "Prop.Vertex.Count=i:5 Transparency.Applied=i:0 curvature=f:0 Prop.Indent=f:50 LineWidth=f:0 opacity=f:100 Color1=c:0x00FFFF Color2=c:0x0000FF"},
    {22, "VXGLVF.Shape.Flower.01", "square:size", "Prop.Vertex.Count=i:12 Prop.Indent=f:50 opacity=f:100 Color1=c:0x76F1FF Color2=c:0xFFFFFF"},
    {23, "VXGLVF.Shape.Flower.02", "square:size", "Prop.Vertex.Count=i:5 Prop.Indent=f:50 opacity=f:100 Color1=c:0x76F1FF"},
};

// One parsed entry of a row. Numbers are held as double for every type; y stays 0 except for a
// point, type 'p'.
struct Value {
    std::string property;
    char type;
    double x;
    double y;
};

// Splits the row at white space, so an entry can't contain a space. The result keeps the order of
// the text, because the caller turns the index into an id.
std::vector<Value> ValuesOf(const ShapeRow& row)
{
    std::vector<Value> values;
    std::istringstream in(row.values);
    std::string item;
    while (in >> item) {
        const size_t equals = item.find('=');
        // The type letter sits one past '=' and the number three past it, after the colon. In
        // "LineWidth=i:20" the '=' is at index 9, the 'i' at 10 and "20" starts at 12.
        Value value{item.substr(0, equals), item[equals + 1], 0.0, 0.0};
        char* end = nullptr;
        const char* number = item.c_str() + equals + 3;
        // Base 0 lets strtol take both decimal entries and 0x colours, but it would also read a
        // leading zero as octal: "i:010" would give 8. For a point strtod stops at the comma, and
        // that is how the second number is found.
        value.x = value.type == 'f' || value.type == 'p' ? std::strtod(number, &end) : double(std::strtol(number, &end, 0));
        if (*end == ',')
            value.y = std::strtod(end + 1, nullptr);
        values.push_back(value);
    }
    return values;
}

// An int property is stored as its decimal text; a double one is not.
bool StoredAsInt(mlt_properties properties, const char* name)
{
    // Reading with mlt_properties_get_int can't tell how a property was stored, since it converts.
    // Looking at the text can: white must appear as 16777215, while "0xFFFFFF" or "#FFFFFF" fails
    // on its first foreign character. A missing property gives false.
    const char* text = mlt_properties_get(properties, name);
    return text && std::string(text).find_first_not_of("-0123456789") == std::string::npos;
}

// Gives the tests units on real producers. The fixture owns the producers until the test body is
// over, so units held as locals in a test are destroyed before the producers they were made on.
class ShapeUnitTest : public vxtest::FullHDEffectTest {
protected:
    void SetUp() override
    {
        FullHDEffectTest::SetUp();
        // The GL shape filters arrive with the effects module.
        for (const ShapeRow& row : kShapeRows)
            vxtest::RegisterStandIn(vxtest::StandIn::PassFilter, row.filterId);
    }

    // Returns a borrowed pointer. It stays valid when more producers are added, because the vector
    // moves the unique_ptr objects and not the producers behind them.
    CVXMIProducer* NewProducer()
    {
        m_producers.push_back(
            std::make_unique<CVXMIProducer>(Controller()->GetPreviewProfile(), nullptr, "color:black"));
        m_producers.back()->Set("length", 100);
        return m_producers.back().get();
    }
    UnitPtr Make(int subId)
    {
        // Each call makes a fresh producer, so units never share one and m_producers.back() is the
        // producer of the unit made last. The 6 passed here is the factory's number; the units
        // themselves report kind 3.
        return UnitPtr(VXRender_NewObjUnit(NewProducer(), 6, subId, nullptr));
    }
    static mlt_properties FilterOf(CVXRObjUnit& unit)
    {
        // The properties are borrowed from the unit's filter. Use them only while something keeps
        // that filter alive.
        return MLT_FILTER_PROPERTIES(unit.GetUnitFilter()->GetFilterHandle());
    }
    // An unchecked downcast, used to reach the centre members. It fits units from Make and their
    // clones, not an arbitrary CVXRObjUnit.
    static CVXRShapeUnitImpl& Shape(CVXRObjUnit& unit) { return static_cast<CVXRShapeUnitImpl&>(unit); }
    // Only for ids that hold a single float. The local has room for four bytes, so id 5 or a
    // corner of the custom rectangle, which write two floats, need an array of their own. The -1
    // start value shows up in the failure if nothing is written.
    static float Get1(CVXRObjUnit& unit, int id)
    {
        float value = -1.0f;
        EXPECT_EQ(unit.GetValue(id, &value, 0), 1) << id;
        return value;
    }
    // The value is passed by address as a float, so int and colour ids can't go through here: the
    // tests set those with SetValue and an int.
    static void Set1(CVXRObjUnit& unit, int id, float value) { EXPECT_EQ(unit.SetValue(id, &value, 0), 1) << id; }
    static void SetSize(CVXRObjUnit& unit, float w, float h)
    {
        const float size[2] = {w, h};
        EXPECT_EQ(unit.SetValue(5, size, 0), 1);
    }

    std::vector<std::unique_ptr<CVXMIProducer>> m_producers;
};

// Walks the whole table: identity, ownership of the filter, defaults, then frame ids. Each default
// is checked twice, through GetValue and in the filter's own properties, since the two could drift
// apart.
TEST_F(ShapeUnitTest, EveryRowMakesItsUnitWithItsDefaults)
{
    for (const ShapeRow& row : kShapeRows) {
        SCOPED_TRACE(row.filterId);
        UnitPtr unit = Make(row.subId);
        ASSERT_NE(unit, nullptr);
        int subId = -1;
        EXPECT_EQ(unit->GetUnitKind(&subId), 3);
        EXPECT_EQ(subId, row.subId);
        CVXMIProducer& producer = *m_producers.back();
        // The producer must hold the same filter under "HUnitFilter" that the unit reports. The
        // assertion is fatal because the checks below read through this pointer.
        auto* filter = static_cast<mlt_filter>(producer.GetData("HUnitFilter"));
        ASSERT_EQ(filter, unit->GetUnitFilter()->GetFilterHandle());
        mlt_properties properties = MLT_FILTER_PROPERTIES(filter);
        EXPECT_STREQ(mlt_properties_get(properties, "mlt_service"), row.filterId);
        bool attached = false;
        // mlt_service_filter returns null past the last attached filter, which ends the loop. The
        // search doesn't assume an index, so other filters on the producer do no harm.
        for (int i = 0; mlt_filter f = mlt_service_filter(MLT_PRODUCER_SERVICE(producer.GetProducerHandle()), i); ++i)
            attached = attached || f == filter;
        EXPECT_TRUE(attached);

        const std::vector<Value> values = ValuesOf(row);
        for (size_t i = 0; i < values.size(); ++i) {
            const Value& v = values[i];
            const char* name = v.property.c_str();
            // Two floats are room enough for the largest value, a point. An int or colour is
            // written into the first four bytes and read back from there as an int.
            float cell[2] = {-1.0f, -1.0f};
            ASSERT_EQ(unit->GetValue(100 + int(i), cell, 0), 1) << name;
            switch (v.type) {
            case 'i':
            case 'c':
                EXPECT_EQ(*reinterpret_cast<int*>(cell), int(v.x)) << name;
                EXPECT_EQ(mlt_properties_get_int(properties, name), int(v.x)) << name;
                EXPECT_TRUE(StoredAsInt(properties, name)) << name;
                break;
            case 'f':
                EXPECT_FLOAT_EQ(cell[0], float(v.x)) << name;
                // The expected number goes through float first because the unit's interface
                // carries floats. A default that float can't hold exactly would otherwise differ
                // from its double literal.
                EXPECT_DOUBLE_EQ(mlt_properties_get_double(properties, name), double(float(v.x))) << name;
                break;
            case 'p': {
                EXPECT_FLOAT_EQ(cell[0], float(v.x)) << name;
                EXPECT_FLOAT_EQ(cell[1], float(v.y)) << name;
                // Corners are not text properties: the filter holds a pointer to two floats, x
                // then y, as property data.
                const auto* shared = static_cast<const float*>(mlt_properties_get_data(properties, name, nullptr));
                ASSERT_NE(shared, nullptr) << name;
                EXPECT_FLOAT_EQ(shared[0], float(v.x)) << name;
                EXPECT_FLOAT_EQ(shared[1], float(v.y)) << name;
                break;
            }
            }
        }
        // The id just past the last entry must be refused for reading and writing, and a refused
        // read must leave the caller's buffer alone, hence the 77. This also catches a unit with
        // one value more than its row lists.
        int untouched = 77;
        EXPECT_EQ(unit->GetValue(100 + int(values.size()), &untouched, 0), 0);
        EXPECT_EQ(unit->SetValue(100 + int(values.size()), &untouched, 0), 0);
        EXPECT_EQ(untouched, 77);

        // Geometry ids by kind: the size id of the other kind answers 0.
        const std::string geometry = row.geometry;
        float pair[2] = {0.0f, 0.0f};
        if (geometry == "rect") {
            EXPECT_EQ(unit->GetValue(2, pair, 0), 0);
            EXPECT_EQ(unit->GetValue(5, pair, 0), 1);
            EXPECT_DOUBLE_EQ(mlt_properties_get_double(properties, "width"), pair[0]);
            EXPECT_DOUBLE_EQ(mlt_properties_get_double(properties, "height"), pair[1]);
        } else if (geometry.rfind("square:", 0) == 0) {
            // Seven is the length of "square:", so "square:radius" leaves "radius", the property
            // the size is checked in.
            const std::string sizeProperty = geometry.substr(7);
            EXPECT_EQ(unit->GetValue(5, pair, 0), 0);
            // A square is measured by the shorter side, 1080. Size 0.5 is 540 pixels, so the
            // centred left edge is (960 - 270) / 1920 = 0.359375 and the top edge (540 - 270) /
            // 1080 = 0.25.
            EXPECT_FLOAT_EQ(Get1(*unit, 2), 0.5f);
            EXPECT_DOUBLE_EQ(mlt_properties_get_double(properties, sizeProperty.c_str()), 0.5);
            EXPECT_FLOAT_EQ(Get1(*unit, 3), 0.359375f);
            EXPECT_FLOAT_EQ(Get1(*unit, 4), 0.25f);
            if (sizeProperty == "radius")
                EXPECT_EQ(mlt_properties_get(properties, "size"), nullptr);
        } else {
            for (int id = 2; id <= 5; ++id)
                EXPECT_EQ(unit->GetValue(id, pair, 0), 0) << id;
            // Setting a size is refused as well as reading one: these units place themselves
            // through their own values, such as pos_x or the corners, or not at all through ids 2
            // to 5.
            const float size[2] = {0.1f, 0.1f};
            EXPECT_EQ(unit->SetValue(5, size, 0), 0);
        }
    }
}

// Tries both ends of the table and the first number beyond each, so a bounds check that is off by
// one shows on either side.
TEST_F(ShapeUnitTest, SubIdsOutsideTheTableMakeNothing)
{
    EXPECT_EQ(Make(24), nullptr);
    EXPECT_EQ(Make(-1), nullptr);
    EXPECT_NE(Make(0), nullptr);
    EXPECT_NE(Make(23), nullptr);
}

// A resize can hold either the centre or the top-left corner. Which one is held depends on the
// class, and the stored centre in pixels has to follow in both cases.
TEST_F(ShapeUnitTest, RectangleFramesKeepTheCentreOrTheCornerByAnchor)
{
    UnitPtr line = Make(0);
    mlt_properties lineFilter = FilterOf(*line);
    // With a size of 0.5 x 0.1 the corner 0.25, 0.45 puts the centre at 0.5, 0.5 of the frame,
    // which is 960, 540.
    EXPECT_FLOAT_EQ(Get1(*line, 3), 0.25f);
    EXPECT_FLOAT_EQ(Get1(*line, 4), 0.45f);
    EXPECT_EQ(Shape(*line).m_nCenterX, 960);
    EXPECT_EQ(Shape(*line).m_nCenterY, 540);
    EXPECT_DOUBLE_EQ(mlt_properties_get_double(lineFilter, "width"), 0.5);
    // The expected value is 0.1f widened, not the double 0.1. The two differ by more than
    // EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(mlt_properties_get_double(lineFilter, "height"), double(0.1f));
    EXPECT_DOUBLE_EQ(mlt_properties_get_double(lineFilter, "pos_y"), double(0.45f));

    // The first progress bar keeps its corner; its centre moves.
    UnitPtr bar = Make(5);
    EXPECT_FLOAT_EQ(Get1(*bar, 3), 0.2f);
    EXPECT_FLOAT_EQ(Get1(*bar, 4), 0.475f);
    EXPECT_EQ(Shape(*bar).m_nCenterX, 960);
    EXPECT_EQ(Shape(*bar).m_nCenterY, 540);
    // The left edge stays at 0.2 and the width becomes 0.3, so the centre moves to (0.2 + 0.15) x
    // 1920 = 672. The height is set to what it was, so the vertical centre stays at 540.
    SetSize(*bar, 0.3f, 0.05f);
    EXPECT_FLOAT_EQ(Get1(*bar, 3), 0.2f);
    EXPECT_EQ(Shape(*bar).m_nCenterX, 672);
    EXPECT_EQ(Shape(*bar).m_nCenterY, 540);

    // The double lines: the first keeps its corner, the second its centre.
    UnitPtr first = Make(12);
    SetSize(*first, 0.8f, 0.1f);
    EXPECT_FLOAT_EQ(Get1(*first, 3), 0.05f);
    EXPECT_FLOAT_EQ(Get1(*first, 4), 0.85f);
    UnitPtr second = Make(13);
    const int centreX = Shape(*second).m_nCenterX;
    SetSize(*second, 0.8f, 0.1f);
    EXPECT_EQ(Shape(*second).m_nCenterX, centreX);
    // Width 0.8 around the middle of the frame leaves 0.1 on each side.
    EXPECT_FLOAT_EQ(Get1(*second, 3), 0.1f);

    // Moving never resizes.
    Set1(*second, 3, 0.3f);
    float size[2] = {};
    ASSERT_EQ(second->GetValue(5, size, 0), 1);
    EXPECT_FLOAT_EQ(size[0], 0.8f);
}

// Every set fires the filter's "property-changed" up through its producer,
// and a unit read back from a file sets each value again: a set that
// changes nothing fires nothing, a change fires and reads back, and key
// frames are replaced even by their first number.
TEST_F(ShapeUnitTest, OnlyChangedValuesFireTheirEvent)
{
    UnitPtr bar = Make(5); // a rectangle frame; 102 is a float value
    mlt_properties filter = FilterOf(*bar);
    int fired = 0;
    // The filter owns the listener; it is disconnected before `fired` goes.
    mlt_events_listen(filter, &fired, "property-changed",
                      [](mlt_properties, void* count, mlt_event_data) { ++*static_cast<int*>(count); });
    // Sets the frame and one value to exactly what was just read. The count must still be 0
    // afterwards, so the comparison has to survive the trip through float and pixels.
    float size[2] = {};
    ASSERT_EQ(bar->GetValue(5, size, 0), 1);
    SetSize(*bar, size[0], size[1]);
    Set1(*bar, 3, Get1(*bar, 3));
    Set1(*bar, 4, Get1(*bar, 4));
    Set1(*bar, 102, Get1(*bar, 102));
    EXPECT_EQ(fired, 0);

    const float half[2] = {size[0] / 2, size[1] / 2}; // both differ from now
    SetSize(*bar, half[0], half[1]);
    // Width and height are separate properties, so at least two events are due. More are allowed,
    // since a resize about the centre can move the position too.
    EXPECT_GE(fired, 2);
    EXPECT_DOUBLE_EQ(mlt_properties_get_double(filter, "width"), double(half[0]));
    EXPECT_DOUBLE_EQ(mlt_properties_get_double(filter, "height"), double(half[1]));

    // The animation starts at 0, and 0 is then set. A plain comparison of numbers could take that
    // for no change and keep the key frames; the text without '=' shows that they were replaced.
    mlt_properties_set(filter, "enter.effect.duration", "0=0;25=1");
    Set1(*bar, 102, 0.0f);
    EXPECT_EQ(std::string(mlt_properties_get(filter, "enter.effect.duration")).find('='), std::string::npos);
    // Must stay at the end of the test: `fired` is destroyed before `bar`, which was declared
    // earlier, so an event during the unit's destruction would otherwise write to a dead local.
    mlt_events_disconnect(filter, &fired);
}

// Size 0.25 is 270 pixels of 1080, so the edges are (960 - 135) / 1920 = 0.4296875 and (540 - 135)
// / 1080 = 0.375. After the anchor is set to 0 the corner at 825, 405 stays, and size 0.5, or 540
// pixels, puts the centre at 825 + 270 = 1095 and 405 + 270 = 675.
TEST_F(ShapeUnitTest, SquareFramesMeasureByTheShorterSide)
{
    UnitPtr widget = Make(7);
    Set1(*widget, 2, 0.25f);
    EXPECT_FLOAT_EQ(Get1(*widget, 3), 0.4296875f);
    EXPECT_FLOAT_EQ(Get1(*widget, 4), 0.375f);
    EXPECT_EQ(Shape(*widget).m_nCenterX, 960);
    EXPECT_EQ(Shape(*widget).m_nCenterY, 540);
    const int anchor = 0;
    ASSERT_EQ(widget->SetValue(1, &anchor, 0), 1);
    Set1(*widget, 2, 0.5f);
    EXPECT_FLOAT_EQ(Get1(*widget, 3), 0.4296875f);
    EXPECT_EQ(Shape(*widget).m_nCenterX, 1095);
    EXPECT_EQ(Shape(*widget).m_nCenterY, 675);
}

// The ten values start at id 104, behind four others, so 113 is value.10. The ten colours take 114
// to 123, which makes 124 the first id refused. Reading value.09 as well shows that the neighbour
// wasn't written.
TEST_F(ShapeUnitTest, PieChartWritesItsRadiusAndOnlyTheValueAsked)
{
    UnitPtr pie = Make(3);
    mlt_properties filter = FilterOf(*pie);
    const int ten = 250;
    ASSERT_EQ(pie->SetValue(113, &ten, 0), 1);
    EXPECT_EQ(mlt_properties_get_int(filter, "value.10"), 250);
    EXPECT_EQ(mlt_properties_get_int(filter, "value.09"), 1000);
    EXPECT_EQ(pie->SetValue(124, &ten, 0), 0);
    Set1(*pie, 2, 0.3f);
    EXPECT_DOUBLE_EQ(mlt_properties_get_double(filter, "radius"), double(0.3f));
    EXPECT_EQ(mlt_properties_get(filter, "size"), nullptr);
}

// The filter owns the corners it reads, so a filter that outlives its unit
// (still attached to a producer a frame holds) reads the last corners, and
// a clone's corners are its own.
TEST_F(ShapeUnitTest, CustomRectangleCornersLiveWithTheFilter)
{
    UnitPtr source = Make(14);
    const float corner[2] = {0.1f, 0.1f};
    ASSERT_EQ(source->SetValue(102, corner, 0), 1);
    float read[2] = {};
    ASSERT_EQ(source->GetValue(102, read, 0), 1);
    EXPECT_FLOAT_EQ(read[0], 0.1f);
    // This pointer into the source's filter is kept on purpose: after the clone is changed it is
    // read again, and shared storage would then show 0.9.
    const auto* shared = static_cast<const float*>(mlt_properties_get_data(FilterOf(*source), "position1", nullptr));
    ASSERT_NE(shared, nullptr);
    EXPECT_FLOAT_EQ(shared[1], 0.1f);
    EXPECT_EQ(source->SetValue(5, corner, 0), 0);

    // Held as a raw pointer so that the test can release the clone in the middle, while the filter
    // is still being looked at.
    CVXRObjUnit* clone = source->Clone(NewProducer());
    ASSERT_NE(clone, nullptr);
    const float moved[2] = {0.9f, 0.4f};
    ASSERT_EQ(clone->SetValue(102, moved, 0), 1);
    EXPECT_FLOAT_EQ(shared[0], 0.1f) << "the source's filter is untouched";
    float cloneRead[2] = {};
    // Id 103 is position2, which no one has set; the clone must still carry its default of 0.2,
    // 0.8.
    ASSERT_EQ(clone->GetValue(103, cloneRead, 0), 1);
    EXPECT_FLOAT_EQ(cloneRead[1], 0.8f);

    mlt_filter held = clone->GetUnitFilter()->GetFilterHandle();
    // The extra reference has to be taken before Release, or the handle could be gone by the next
    // line. The mlt_filter_close at the end gives it back.
    mlt_properties_inc_ref(MLT_FILTER_PROPERTIES(held));
    clone->Release();
    const auto* kept = static_cast<const float*>(mlt_properties_get_data(MLT_FILTER_PROPERTIES(held), "position1", nullptr));
    ASSERT_NE(kept, nullptr);
    EXPECT_FLOAT_EQ(kept[0], 0.9f);
    mlt_filter_close(held);
}

// The anchor mode, id 1, is treated differently by the frame kinds when a unit is cloned, while
// values and placement are copied by both.
TEST_F(ShapeUnitTest, ClonesCopyValuesAndTheirKindsAnchor)
{
    // Rectangle frame: the clone keeps its class's anchor mode.
    UnitPtr line = Make(0);
    const int zero = 0;
    ASSERT_EQ(line->SetValue(1, &zero, 0), 1);
    SetSize(*line, 0.6f, 0.2f);
    Set1(*line, 3, 0.1f);
    const int colour = 0x123456;
    ASSERT_EQ(line->SetValue(104, &colour, 0), 1);
    UnitPtr lineClone(line->Clone(NewProducer()));
    ASSERT_NE(lineClone, nullptr);
    int anchor = -1;
    ASSERT_EQ(lineClone->GetValue(1, &anchor, 0), 1);
    // The source was switched to 0, yet the clone reports 1. Size and position must arrive
    // unchanged all the same, so the copy must not shift the corner when the modes differ.
    EXPECT_EQ(anchor, 1);
    float size[2] = {};
    ASSERT_EQ(lineClone->GetValue(5, size, 0), 1);
    EXPECT_FLOAT_EQ(size[0], 0.6f);
    EXPECT_FLOAT_EQ(Get1(*lineClone, 3), 0.1f);
    int clonedColour = 0;
    ASSERT_EQ(lineClone->GetValue(104, &clonedColour, 0), 1);
    EXPECT_EQ(clonedColour, colour);

    // Square frame: the clone takes the source's anchor mode and placement.
    UnitPtr star = Make(21);
    ASSERT_EQ(star->SetValue(1, &zero, 0), 1);
    Set1(*star, 2, 0.3f);
    Set1(*star, 103, 20.0f);
    UnitPtr starClone(star->Clone(NewProducer()));
    ASSERT_NE(starClone, nullptr);
    ASSERT_EQ(starClone->GetValue(1, &anchor, 0), 1);
    EXPECT_EQ(anchor, 0);
    EXPECT_FLOAT_EQ(Get1(*starClone, 2), 0.3f);
    EXPECT_FLOAT_EQ(Get1(*starClone, 103), 20.0f);
    // With anchor 0 the star's corner stayed at 690 pixels as it shrank to 324, so its centre is
    // 690 + 162 = 852 and no longer 960. A clone that merely centred itself would fail here.
    EXPECT_EQ(Shape(*starClone).m_nCenterX, Shape(*star).m_nCenterX);

    // Values pass unchecked; the digital units keep the base's anchor mode.
    UnitPtr clock = Make(17);
    const int hour = 25;
    ASSERT_EQ(clock->SetValue(100, &hour, 0), 1);
    UnitPtr clockClone(clock->Clone(NewProducer()));
    int clonedHour = 0;
    ASSERT_EQ(clockClone->GetValue(100, &clonedHour, 0), 1);
    EXPECT_EQ(clonedHour, 25);
    int flower2 = 0;
    // The two flowers differ by one colour: sub-id 22 has Color2 at id 104, while the values of 23
    // end at 103.
    EXPECT_EQ(Make(23)->GetValue(104, &flower2, 0), 0);
    EXPECT_EQ(Make(22)->GetValue(104, &flower2, 0), 1);
    EXPECT_EQ(flower2, 0xFFFFFF);
}

} // namespace
