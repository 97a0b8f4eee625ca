// Clips on a track seen through the interface while an overlay placement has
// put a blank into the track: the host's clip indexes skip that blank.
#include <gtest/gtest.h>

#include <memory>

#include "InterfaceTestSupport.h"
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

// The engine makes "VXDRENDER.BG" as a filter.
TEST_F(PlacedTrackClipTest, TheAudioBackgroundIsAFilter)
{
    ASSERT_NE(Engine()->GetBGFilter(), nullptr);
    EXPECT_NE(Engine()->GetBGFilter()->GetFilterHandle(), nullptr);
}

} // namespace
