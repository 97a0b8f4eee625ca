#include <memory>

#include "ModelTestSupport.h"
#include "VXMIFilter.h"
#include "VXRClipUnit.h"
#include "VXRObjUnit.h"
#include "VXRTrackClipUnit.h"
#include "VXRenderFactory.h"

namespace {

using UnitPtr = vxtest::RefPtr<CVXRObjUnit>;

class UnitTest : public vxtest::ModelTest {};

// Object types with a built unit family make one; all others answer null.
TEST_F(UnitTest, FactoryMakesMediaClipUnitsOnly)
{
    auto producer = MediaClip("red");
    const struct {
        int type;
        bool made;
    } cases[] = {{2, true}, {3, true}, {4, false}, {10, false}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        UnitPtr unit(VXRender_NewObjUnit(producer.get(), c.type, 0, nullptr));
        EXPECT_EQ(unit != nullptr, c.made) << c.type;
        if (!unit)
            continue;
        EXPECT_EQ(unit->GetRef(), 1);
        int subKind = 0;
        EXPECT_EQ(unit->GetUnitKind(&subKind), 4);
        EXPECT_EQ(subKind, -1);
        EXPECT_EQ(CVXRObjUnit::FromProducer(producer.get()), unit.get());
    }
    // A destroyed unit is no longer found through "ounit".
    EXPECT_EQ(CVXRObjUnit::FromProducer(producer.get()), nullptr);
    EXPECT_EQ(producer->GetInt("ounit"), 0);
}

TEST_F(UnitTest, ClipWithSoundGetsAVolumeFilter)
{
    auto producer = MediaClip("red");
    const int filtersBefore = producer->GetFilterCount();
    UnitPtr unit(VXRender_NewObjUnit(producer.get(), EVX_OBJ_VIDEO, 0, nullptr));
    EXPECT_EQ(unit->HasVolume(), 1);
    EXPECT_EQ(producer->GetFilterCount(), filtersBefore + 1);
    int minimum = 0;
    int maximum = 0;
    EXPECT_EQ(unit->GetLevelRange(&minimum, &maximum), 1);
    EXPECT_EQ(minimum, -96);
    EXPECT_EQ(maximum, 12);

    // Level and mute reach the filter; no value is limited.
    const struct {
        int id;
        int value;
    } values[] = {{6, 1}, {0, -20}, {0, 40}, {6, 0}};
    for (const auto& v : values) {
        EXPECT_EQ(unit->SetValue(v.id, &v.value, 0), 1);
        int read = -1;
        EXPECT_EQ(unit->GetValue(v.id, &read, 0), 1);
        EXPECT_EQ(read, v.value);
    }
    auto* clip = static_cast<CVXRClipUnit*>(unit.get());
    EXPECT_EQ(clip->GetVolumeFilter()->GetInt("level"), 40);
    EXPECT_EQ(clip->GetVolumeFilter()->GetInt("mute"), 0);
    int unknown = 7;
    EXPECT_EQ(unit->GetValue(3, &unknown, 0), 0);
    EXPECT_EQ(unknown, 7);
}

TEST_F(UnitTest, SilentProducerHasNoVolume)
{
    auto colour = Colour("blue", 50);
    UnitPtr unit(VXRender_NewObjUnit(colour.get(), EVX_OBJ_VIDEO, 0, nullptr));
    EXPECT_EQ(unit->HasVolume(), 0);
    int level = 5;
    EXPECT_EQ(unit->GetValue(0, &level, 0), 0);
    EXPECT_EQ(level, 5);
    EXPECT_EQ(unit->SetValue(6, &level, 0), 0);
    int minimum = 1;
    int maximum = 1;
    EXPECT_EQ(unit->GetLevelRange(&minimum, &maximum), 0);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 0);
}

TEST_F(UnitTest, AnchorModeIsStoredByEveryUnit)
{
    auto colour = Colour("blue", 50);
    UnitPtr unit(VXRender_NewObjUnit(colour.get(), EVX_OBJ_AUDIO, 0, nullptr));
    int anchor = 9;
    EXPECT_EQ(unit->GetValue(1, &anchor, 0), 1);
    EXPECT_EQ(anchor, 0);
    anchor = 1;
    EXPECT_EQ(unit->SetValue(1, &anchor, 0), 1);
    anchor = 0;
    unit->GetValue(1, &anchor, 0);
    EXPECT_EQ(anchor, 1);
}

// Timing answers come from the producer, with the failure values without one.
TEST_F(UnitTest, TimingFollowsTheProducer)
{
    auto source = Colour("green", 1000);
    mlt_producer cut = mlt_producer_cut(source->GetProducerHandle(), 100, 199);
    CVXMIProducer cutWrapper(cut);
    mlt_producer_close(cut);
    UnitPtr trackUnit(new CVXRTrackClipUnit(&cutWrapper));
    EXPECT_EQ(trackUnit->GetLength(), 1000); // the cut parent's
    int in = 0;
    int out = 0;
    trackUnit->GetSection(&in, &out);
    EXPECT_EQ(in, 100);
    EXPECT_EQ(out, 199);
    EXPECT_EQ(trackUnit->GetWarpSpeed(), -1);


    // A time-warp parent at 2.0 answers 200 %.
    source->Set("mlt_service", "VXSERVICE.TimeWarp");
    source->Set("warp_speed", 2.0);
    EXPECT_EQ(trackUnit->GetWarpSpeed(), 200);

    trackUnit->SetProducer(nullptr);
    EXPECT_EQ(trackUnit->GetLength(), 0);
    EXPECT_EQ(trackUnit->GetWarpSpeed(), -1);
    EXPECT_EQ(trackUnit->GetWarpReverse(), 0);
    EXPECT_EQ(trackUnit->GetDurationByWarpSpeed(50), -1);
    EXPECT_EQ(trackUnit->GetWarpSpeedByDuration(50), -1);
    in = out = 5;
    trackUnit->GetSection(&in, &out);
    EXPECT_EQ(in + out, 0);
}

// CopyTo puts a fresh clone (the volume filter's defaults) on the target.
TEST_F(UnitTest, CopyToGivesTheTargetAClone)
{
    auto source = MediaClip("red");
    auto target = MediaClip("blue");
    UnitPtr unit(VXRender_NewObjUnit(source.get(), EVX_OBJ_VIDEO, 0, nullptr));
    const int level = -30;
    unit->SetValue(0, &level, 0);
    CVXMIProducer* nothing = nullptr;
    unit->CopyTo(nothing);
    unit->CopyTo(target.get());
    // The object layer's producer keeps no unit; the clone is published only.
    CVXRObjUnit* clone = CVXRObjUnit::FromProducer(target.get());
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone, unit.get());
    int read = 1;
    EXPECT_EQ(clone->GetValue(0, &read, 0), 1);
    EXPECT_EQ(read, 0);
    clone->Release();
}

// A thumbnail worker copies the unit a producer publishes. A unit that has
// ended while another producer still names it (a clip's media producer
// after the unit moved to its cut) is not copied; a live one is.
TEST_F(UnitTest, CopyLiveToCopiesOnlyAUnitThatIsStillAlive)
{
    auto media = MediaClip("red");
    auto cut = MediaClip("green");
    auto target = MediaClip("blue");
    CVXRObjUnit* unit = VXRender_NewObjUnit(media.get(), EVX_OBJ_VIDEO, 0, nullptr);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(CVXRObjUnit::CopyLiveTo(media.get(), target.get()), 1);
    UnitPtr clone(CVXRObjUnit::FromProducer(target.get()));
    EXPECT_NE(clone.get(), nullptr);

    unit->SetProducer(cut.get());
    unit->Release();
    ASSERT_NE(CVXRObjUnit::FromProducer(media.get()), nullptr) << "the media producer still names the unit";
    auto other = MediaClip("yellow");
    EXPECT_EQ(CVXRObjUnit::CopyLiveTo(media.get(), other.get()), 0);
    EXPECT_EQ(CVXRObjUnit::FromProducer(other.get()), nullptr);
    EXPECT_EQ(CVXRObjUnit::CopyLiveTo(nullptr, other.get()), 0);
}

} // namespace
