// Clips on a track seen through the interface while an overlay placement has
// put a blank into the track: the host's clip indexes skip that blank, for one
// clip at a time and for a whole track's states read at once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ColourProducer.h"
#include "InterfaceTestSupport.h"
#include "VXIFObjUnit.h"
#include "VXTrackClipStates.h"
#include "VXMIFilter.h"
#include "VXRProducer.h"
#include "VXRTrackClip.h"
#include "VXVirtualTractor.h"

namespace {

using vxtest::Handle;

class PlacedTrackClipTest : public vxtest::EngineInterfaceTest {
protected:
    // The framework producer under the clip at index of track, or null.
    mlt_producer ParentAt(const Handle& track, int index)
    {
        Handle view(m_if->GetTrackClip(track.get(), index));
        if (!view)
            return nullptr;
        auto* clip = static_cast<CVXRTrackClip*>(view.get()->GetObject(EVX_IFOBJ_TRACK_CLIP));
        std::unique_ptr<CVXMIProducer> parent(clip ? clip->GetParentProducer() : nullptr);
        return parent ? parent->GetProducerHandle() : nullptr;
    }
    static mlt_producer HandleOf(const Handle& clip)
    {
        return static_cast<CVXRProducer*>(clip.get()->GetObject())->GetProducerHandle();
    }
};

TEST_F(PlacedTrackClipTest, GetTrackClipSkipsTheBlankOfAnOverlayPlacement)
{
    Handle track = VideoTrack();
    Handle red = Clip("red");
    Handle blue = Clip("blue");
    ASSERT_EQ(m_if->InsertClip(track.get(), red.get(), 0, 24, -1), 0);
    ASSERT_EQ(m_if->InsertClip(track.get(), blue.get(), 0, 24, -1), 1);
    ASSERT_EQ(ParentAt(track, 1), HandleOf(blue));

    // The cursor inside the blue cut: the placement puts a blank before it.
    m_if->PreviewTimeline(30);
    CVXIFObject* tracks[] = {track.get()};
    m_if->PreviewOverlay(blue.get(), tracks, 1);
    CVXVirtualTractor* placement = Engine()->GetActivePlacement();
    ASSERT_NE(placement, nullptr);
    auto* wrapper = static_cast<CVXTrack*>(track.get()->GetObject(EVX_IFOBJ_TRACK));
    ASSERT_EQ(placement->GetInsertedBlank(wrapper->GetPlayListHandle()), 1);
    EXPECT_EQ(placement->GetInsertedBlank(nullptr), -1);

    EXPECT_EQ(ParentAt(track, 0), HandleOf(red));
    EXPECT_EQ(ParentAt(track, 1), HandleOf(blue));
    EXPECT_EQ(ParentAt(track, 2), nullptr);

    // Without the placement the indexes are the track's own again.
    m_if->PreviewTimeline(0);
    EXPECT_EQ(Engine()->GetActivePlacement(), nullptr);
    EXPECT_EQ(ParentAt(track, 1), HandleOf(blue));
}

// What GetTrackClipStates answers of one clip, read the other way: a view
// made for it alone.
struct ClipFacts {
    int speed = -1, kind = 0, level = 0, mute = 0;
    bool operator==(const ClipFacts& o) const
    {
        return speed == o.speed && kind == o.kind && level == o.level && mute == o.mute;
    }
};

ClipFacts FactsOf(CVXIFObjUnit* unit, int speed)
{
    ClipFacts facts;
    facts.speed = speed;
    if (unit) {
        int sub = 0;
        facts.kind = unit->GetUnitKind(&sub);
        unit->GetValue(0, &facts.level, 0);
        unit->GetValue(6, &facts.mute, 0);
    }
    return facts;
}

class TrackClipStatesTest : public PlacedTrackClipTest {
protected:
    int Read(CVXIFObject* track, SVX_TRACK_CLIP_STATE* states, int count, int32_t wanted)
    {
        for (int i = 0; states && i < count; ++i)
            states[i].wanted = wanted;
        VXValue argument = VXValue::Array(3);
        argument.array[0] = VXValue::Object(track);
        argument.array[1] = VXValue::Object(states);
        argument.array[2] = VXValue::Int(count);
        const VXValue answer = m_if->CallNamedCommand(VX_CMD_GET_TRACK_CLIP_STATES, std::move(argument));
        EXPECT_EQ(answer.type, VXValue::kInt);
        return answer.intValue;
    }
    ClipFacts ViewFacts(const Handle& track, int index)
    {
        Handle view(m_if->GetTrackClip(track.get(), index));
        if (!view)
            return {};
        CVXIFObjUnit* unit = m_if->GetClipObjUnit(view.get(), 0, 0);
        const ClipFacts facts = FactsOf(unit, m_if->GetClipWarpSpeed(view.get()));
        if (unit)
            m_if->ReleaseObjUnit(&unit);
        return facts;
    }
    // The states of the track's first count clips, each unit read and
    // released.
    std::vector<ClipFacts> States(const Handle& track, int count,
                                  int32_t wanted = VX_TRACK_CLIP_SPEED | VX_TRACK_CLIP_UNIT)
    {
        std::vector<SVX_TRACK_CLIP_STATE> states(size_t(count) + 1);
        const int filled = Read(track.get(), states.data(), count, wanted);
        std::vector<ClipFacts> facts;
        for (int i = 0; i < filled; ++i) {
            facts.push_back(FactsOf(states[size_t(i)].unit, states[size_t(i)].warpSpeed));
            if (states[size_t(i)].unit)
                m_if->ReleaseObjUnit(&states[size_t(i)].unit);
        }
        EXPECT_EQ(states[size_t(count)].unit, nullptr) << "an entry past count was written";
        return facts;
    }
    std::vector<ClipFacts> ViewsOf(const Handle& track, int count)
    {
        std::vector<ClipFacts> facts;
        for (int i = 0; i < count; ++i)
            facts.push_back(ViewFacts(track, i));
        return facts;
    }
};

// A plain clip with its level and mute changed, a blank, a time-warped clip
// at 50 % and another plain clip: the states read in one pass are what a
// view of each clip answers, with or without an overlay placement's blank.
TEST_F(TrackClipStatesTest, OnePassReadsWhatEachClipsViewReads)
{
    Handle track = VideoTrack();
    Handle red = Clip("red");
    Handle blue = Clip("blue");
    CVXRProducer* warped = vxtest::NewColourProducer(Controller()->GetPreviewProfile(), "color:green");
    ASSERT_NE(warped, nullptr);
    warped->Set("length", 100);
    warped->SetSection(0, 99);
    warped->Set("mlt_service", "VXSERVICE.TimeWarp");
    warped->Set("warp_speed", 0.5);
    Handle green(new CVXIFObject(EVX_IFOBJ_CLIP, warped));
    warped->Release();
    ASSERT_EQ(m_if->InsertClip(track.get(), red.get(), 0, 24, -1), 0);
    ASSERT_EQ(m_if->InsertBlank(track.get(), -1, 10), 1);
    ASSERT_EQ(m_if->InsertClip(track.get(), green.get(), 0, 49, -1), 2);
    ASSERT_EQ(m_if->InsertClip(track.get(), blue.get(), 0, 24, -1), 3);
    {
        Handle view(m_if->GetTrackClip(track.get(), 0));
        CVXIFObjUnit* unit = m_if->GetClipObjUnit(view.get(), 0, 0);
        ASSERT_NE(unit, nullptr);
        int level = -7, mute = 1;
        EXPECT_EQ(unit->SetValue(0, &level, 0), 1);
        EXPECT_EQ(unit->SetValue(6, &mute, 0), 1);
        m_if->ReleaseObjUnit(&unit);
    }

    const std::vector<ClipFacts> states = States(track, 4);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states, ViewsOf(track, 4));
    EXPECT_EQ(states[0].level, -7);
    EXPECT_EQ(states[0].mute, 1);
    EXPECT_EQ(states[1].kind, 0) << "a blank has no unit";
    EXPECT_EQ(states[2].speed, 50);
    EXPECT_NE(states[3].kind, 0);

    // Fewer asked: fewer read. Only what each entry wants is read. Nothing
    // to read from: none.
    EXPECT_EQ(States(track, 2), ViewsOf(track, 2));
    for (const ClipFacts& facts : States(track, 4, VX_TRACK_CLIP_SPEED))
        EXPECT_EQ(facts.kind, 0);
    const std::vector<ClipFacts> units = States(track, 4, VX_TRACK_CLIP_UNIT);
    ASSERT_EQ(units.size(), 4u);
    EXPECT_EQ(units[2].speed, -1);
    EXPECT_EQ(units[0].level, -7);
    SVX_TRACK_CLIP_STATE state;
    EXPECT_EQ(Read(nullptr, &state, 1, VX_TRACK_CLIP_UNIT), 0);
    EXPECT_EQ(Read(track.get(), nullptr, 1, VX_TRACK_CLIP_UNIT), 0);
    EXPECT_EQ(Read(red.get(), &state, 1, VX_TRACK_CLIP_UNIT), 0);
    EXPECT_EQ(Read(track.get(), &state, 0, VX_TRACK_CLIP_UNIT), 0);

    // The cursor inside the blue cut: its placement's blank is skipped.
    m_if->PreviewTimeline(90);
    CVXIFObject* tracks[] = {track.get()};
    m_if->PreviewOverlay(blue.get(), tracks, 1);
    ASSERT_NE(Engine()->GetActivePlacement(), nullptr);
    const std::vector<ClipFacts> placed = States(track, 5);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed, states);
    EXPECT_EQ(placed, ViewsOf(track, 4));
    m_if->PreviewTimeline(0);
}

// The engine makes "VXDRENDER.BG" as a filter.
TEST_F(PlacedTrackClipTest, TheAudioBackgroundIsAFilter)
{
    ASSERT_NE(Engine()->GetBGFilter(), nullptr);
    EXPECT_NE(Engine()->GetBGFilter()->GetFilterHandle(), nullptr);
}

} // namespace
