// The 32 background units on real producers, against their rows
// transcribed from the design: kind and sub-id, the filter each owns and
// attaches, each value's default, writes, clones and the zigzag's extra value.
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ModelTestSupport.h"
#include "VXRColorUnit.h"
#include "VXRObjUnit.h"
#include "VXRenderFactory.h"

namespace {

using UnitPtr = vxtest::RefPtr<CVXRObjUnit>;

struct ColorRow {
    int subId;
    const char* filterId;
    const char* values; // "property=default ..." from id 100 on
};

// The order inside a values string matters, since the n-th entry, counted from 0, is read as id
// 100 + n. In row 0 intensity is 100, RotateAngle 101, opacity 102 and Color1 103. Moving an entry
// changes which id it tests.
const ColorRow kColorRows[] = {
    {0, "VXGLVF.BG.Mono.Color", "intensity=0 RotateAngle=0 opacity=100 Color1=0x000000"},
    {1, "VXGLVF.BG.2Color.Linear", "Color1=0x00FFF7 Color2=0xA436DB midpoint=500 RotateAngle=0 brightness=0 contrast=0"},
    {2, "VXGLVF.BG.2Color.Circle", "CenterXPos=1000 CenterYPos=0 radius=150 feather=150 Color1=0x60D2FF Color2=0x3053FF"},
    {3, "VXGLVF.BG.3Color.Linear", "RotateAngle=0 position1=600 position2=400 vibrance=0 saturation=0 Color1=0xCBFEA5 Color2=0xFFBD20 Color3=0xFF3354"},
    {4, "VXGLVF.BG.3Color.Radial", "pos_x=500 pos_y=1000 radius=100 feather=100 pos_2_x=1000 pos_2_y=500 radius_2=100 feather_2=100 pos_3_x=0 pos_3_y=0 radius_3=100 feather_3=125 Color1=0xFFF900 Color2=0xF703FF Color3=0x57A0FF"},
    {5, "VXGLVF.BG.4Color.Linear", "intensity=100 RotateAngle=0 Color1=0x00EAFF Color2=0x5700F5 Color3=0xFF1F65 Color4=0xFFE500"},
    {6, "VXGLVF.BG.4Color.Radial", "pos_x=0 pos_y=1000 radius=10 feather=20 pos_2_x=1000 pos_2_y=1000 radius_2=10 feather_2=20 pos_3_x=800 pos_3_y=200 radius_3=10 feather_3=20 pos_4_x=200 pos_4_y=200 radius_4=10 feather_4=20 Color1=0x4417FF Color2=0xFFB000 Color3=0x00EAFF Color4=0x0091FF"},
    {7, "VXGLVF.BG.5Color.Linear", "intensity=100 RotateAngle=0 Color1=0x3340EE Color2=0x3677F3 Color3=0x98F4FC Color4=0x43C07B Color5=0xCF9203"},
    {8, "VXGLVF.BG.Pastel", "intensity=25 speed=5 offset=0"},
    {9, "VXGLVF.BG.Rainbow.01", "intensity=100 speed=1 offset=0 CenterXPos=500 CenterYPos=500 Color1=0x0000FF Color2=0xFF005F"},
    {10, "VXGLVF.BG.Rainbow.02", "intensity=100 speed=1 offset=50 direction.type=1"},
    {11, "VXGLVF.BG.Diagonal.Stripe", "gap=80 type=1 speed=1 reverse_movement=0 Color1=0xFFCCB2 Color2=0xFFFFFF"},
    {12, "VXGLVF.BG.Zigzag.Wave.Dot", "type=1 size=5 speed=1 RotateAngle=0 reverse_movement=0 Color1=0xF5B2FF Color2=0xFFFFFF"},
    {13, "VXGLVF.BG.Marble", "type=1 intensity=80 threshold=50 softness=100 Color1=0xFDF8EB Color2=0x16120D"},
    {14, "VXGLVF.BG.Chess.Marble", "density=5 offset=1 LineWidth=1 invert=0 use.tile=1 Color1=0xF5F8FA Color2=0x507993"},
    {15, "VXGLVF.BG.Clay", "height=30 offset=500 zoom=150 brightness=0 contrast=0 Color1=0xA1ADAE"},
    {16, "VXGLVF.BG.Grass", "amount=5 Color1=0x00FF00"},
    {17, "VXGLVF.BG.Noise.Emboss", "scale=50 strength=50 brightness=0 contrast=0 Color1=0xFFFFFF"},
    {18, "VXGLVF.BG.Wood.Texture.01", "hue=0 size=1 amount=1 strength=1 vertical=0 Color1=0x74CEFC softness=0"},
    {19, "VXGLVF.BG.Wood.Texture.02", "hue=0 intensity=50 amount=1 count=5"},
    {20, "VXGLVF.BG.Star.Nest.01", "speed=5 bShow=1 exposure=0"},
    {21, "VXGLVF.BG.Star.Nest.02", "speed=5 exposure=0"},
    {22, "VXGLVF.BG.Star.Nest.03", "speed=5 zoom=150 exposure=50"},
    {23, "VXGLVF.BG.Sunset.Cloud", "pos_x=500 pos_y=500 speed=3 density=10 brightness=0"},
    {24, "VXGLVF.BG.SMPTE.Color.Bar.01", "type=0 bShow=0"},
    {25, "VXGLVF.BG.Heart", "speed=5 Color1=0xD3BFFF Color2=0x6500FF"},
    {26, "VXGLVF.BG.Loosening.paint", "intensity=5 speed=5 complexity=50 type=0"},
    {27, "VXGLVF.BG.Tile.Background", "type=1 count=3 RotateAngle=0 Color1=0xFFFFFF"},
    {28, "VXGLVF.BG.Grunge.Texture", "type=1 intensity=80 threshold=50 softness=50 Color1=0x36D1FF Color2=0x6A5528"},
    {29, "VXGLVF.BG.Duotone.Texture", "type=1 intensity=90 threshold=50 softness=100 Color1=0xF1EFEC Color2=0xFE4F30"},
    {30, "VXGLVF.BG.Color.Checker", "thickness=5"},
    {31, "VXGLVF.BG.Weaving", "density=10 gap=25 Color1=0x00F7FF Color2=0x9B29B8"},
};

// Splits a row at white space and then at the first equals sign, keeping the order, because the
// index in the result becomes the value id. Every entry needs an equals sign and no spaces.
std::vector<std::pair<std::string, int>> ValuesOf(const ColorRow& row)
{
    std::vector<std::pair<std::string, int>> values;
    std::istringstream in(row.values);
    std::string item;
    while (in >> item) {
        const size_t equals = item.find('=');
        // Base 0 lets strtol take both notations of the table: 150 is read as decimal and 0x00FFF7
        // as hex, giving 65527. A decimal written with a leading zero would be read as octal.
        values.emplace_back(item.substr(0, equals), int(std::strtol(item.c_str() + equals + 1, nullptr, 0)));
    }
    return values;
}

class ColorUnitTest : public vxtest::ModelTest {
protected:
    void SetUp() override
    {
        // The base goes first, then the filter services are registered, so that they exist before
        // any test body makes a unit.
        ModelTest::SetUp();
        // The GL background filters arrive with the effects module.
        for (const ColorRow& row : kColorRows)
            vxtest::RegisterStandIn(vxtest::StandIn::PassFilter, row.filterId);
    }

    // Returns a null pointer when the factory makes no unit. The producer is stored either way, so
    // m_producers.back() is the one used by the latest call.
    UnitPtr Make(int subId, int* extra = nullptr)
    {
        m_producers.push_back(Colour("black", 100));
        return UnitPtr(VXRender_NewObjUnit(m_producers.back().get(), 5, subId, extra));
    }

    // The unit's filter is found under this data name on the producer. The cast is unchecked, so
    // callers that need a filter test the result for null.
    static mlt_filter FilterOf(CVXMIProducer& producer)
    {
        return static_cast<mlt_filter>(producer.GetData("HUnitFilter"));
    }

    // Holds the producers until the fixture is destroyed. The units are locals of the test bodies,
    // so they are released before the producers they were made on.
    std::vector<std::unique_ptr<CVXMIProducer>> m_producers;
};

TEST_F(ColorUnitTest, EveryRowMakesItsUnitWithItsDefaults)
{
    // Catches a row lost from or added to the table, which the loop below would not notice.
    ASSERT_EQ(std::size(kColorRows), 32u);
    for (const ColorRow& row : kColorRows) {
        SCOPED_TRACE(row.filterId);
        UnitPtr unit = Make(row.subId);
        ASSERT_NE(unit, nullptr);
        int subId = -1;
        EXPECT_EQ(unit->GetUnitKind(&subId), 2);
        EXPECT_EQ(subId, row.subId);
        CVXMIProducer& producer = *m_producers.back();
        mlt_filter filter = FilterOf(producer);
        ASSERT_NE(filter, nullptr);
        EXPECT_STREQ(mlt_properties_get(MLT_FILTER_PROPERTIES(filter), "mlt_service"), row.filterId);
        // Attached to the producer.
        bool attached = false;
        mlt_service service = MLT_PRODUCER_SERVICE(producer.GetProducerHandle());
        // The framework answers null past the last filter, which ends the loop. The search
        // compares pointers, so another filter with the same service name would not pass.
        for (int i = 0; mlt_filter f = mlt_service_filter(service, i); ++i)
            attached = attached || f == filter;
        EXPECT_TRUE(attached);
        const auto values = ValuesOf(row);
        for (size_t i = 0; i < values.size(); ++i) {
            int value = -12345;
            EXPECT_EQ(unit->GetValue(100 + int(i), &value, 0), 1) << values[i].first;
            EXPECT_EQ(value, values[i].second) << values[i].first;
            // Reads the same value from the filter itself, which shows that the id is tied to this
            // property and not merely to one with an equal default.
            EXPECT_EQ(mlt_properties_get_int(MLT_FILTER_PROPERTIES(filter), values[i].first.c_str()),
                      values[i].second)
                << values[i].first;
        }
        // The first id after the row's last must fail and leave the variable alone. Row 0 has four
        // values, so this is id 104.
        int untouched = 77;
        EXPECT_EQ(unit->GetValue(100 + int(values.size()), &untouched, 0), 0);
        EXPECT_EQ(untouched, 77);
        // Writes reach the filter unchanged; the anchor mode is the base's.
        const int written = 0x123456;
        // Id 100 is a different property from row to row, an intensity in one and a colour in
        // another. The large number must arrive whole in each, so no unit may clamp it to a range.
        EXPECT_EQ(unit->SetValue(100, &written, 0), 1);
        EXPECT_EQ(mlt_properties_get_int(MLT_FILTER_PROPERTIES(filter), values[0].first.c_str()), written);
        const int anchor = 1;
        EXPECT_EQ(unit->SetValue(1, &anchor, 0), 1);
        int readAnchor = 0;
        EXPECT_EQ(unit->GetValue(1, &readAnchor, 0), 1);
        EXPECT_EQ(readAnchor, 1);
    }
}

TEST_F(ColorUnitTest, SubIdsOutsideTheTableMakeNothing)
{
    // The table runs from 0 to 31, so these four calls test both ends from inside and outside.
    EXPECT_EQ(Make(32), nullptr);
    EXPECT_EQ(Make(-1), nullptr);
    EXPECT_NE(Make(0), nullptr);
    EXPECT_NE(Make(31), nullptr);
}

TEST_F(ColorUnitTest, ZigzagTakesItsTypeFromTheExtraValue)
{
    int extra = 3;
    // Pairs the pointer handed over with the type expected. With a null pointer the unit keeps the
    // table's default of 1.
    for (const auto& [pointer, type] : {std::pair<int*, int>{&extra, 3}, std::pair<int*, int>{nullptr, 1}}) {
        UnitPtr unit = Make(12, pointer);
        int value = 0;
        EXPECT_EQ(unit->GetValue(100, &value, 0), 1);
        EXPECT_EQ(value, type);
    }
}

// A clone of a radial four-colour unit carries every value.
TEST_F(ColorUnitTest, CloneCarriesTheValues)
{
    UnitPtr source = Make(6);
    const int moved = 700;
    // In row 6 each of the four points takes four ids, so the fourth starts at 112 and its pos_4_y
    // is 113. Changing it from 200 to 700 tells a copied value from a default.
    ASSERT_EQ(source->SetValue(113, &moved, 0), 1);
    auto target = Colour("black", 100);
    source->CopyTo(target.get());
    CVXRObjUnit* clone = CVXRObjUnit::FromProducer(target.get());
    ASSERT_NE(clone, nullptr);
    // The copy must be a unit of its own on the target, not the source shared between two
    // producers.
    ASSERT_NE(clone, source.get());
    EXPECT_EQ(mlt_properties_get_int(MLT_FILTER_PROPERTIES(FilterOf(*target)), "pos_4_y"), 700);
    for (int id = 100; id <= 119; ++id) {
        // The start values differ on purpose: if neither GetValue wrote anything, the comparison
        // would still fail.
        int a = -1;
        int b = -2;
        source->GetValue(id, &a, 0);
        clone->GetValue(id, &b, 0);
        EXPECT_EQ(a, b) << id;
    }
    // The object layer's producer keeps no unit: the clone's reference is ours.
    clone->Release();
}

} // namespace
