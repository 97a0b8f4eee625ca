/*
 * Checks how a tractor handles its tracks, its field and its transitions, and who keeps the
 * underlying object alive. A subclass opens up the protected track calls, and the fixture supplies
 * an empty tractor with two colour producers to use as tracks. The field tests rest on one fact: a
 * field wrapper works on the tractor's own properties and service and holds a reference to it, so
 * changes made through either are seen through both.
 */
#include <memory>

#include "ObjectLayerTest.h"
#include "VXMIField.h"
#include "VXMIFilter.h"
#include "VXMIPlayList.h"
#include "VXMITractor.h"
#include "VXMITransition.h"

namespace {

// Exposes the protected track operations.
class TestTractor : public CVXMITractor {
public:
    using CVXMITractor::CVXMITractor;
    using CVXMITractor::InsertTrack;
    using CVXMITractor::PlantTransition;
    using CVXMITractor::RemoveTrack;
};

class TractorTest : public vxtest::ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        m_tractor = std::make_unique<TestTractor>(m_profile.get());
        m_red = std::make_unique<CVXMIProducer>(m_profile.get(), "color", "red");
        m_blue = std::make_unique<CVXMIProducer>(m_profile.get(), "color", "blue");
    }

    std::unique_ptr<TestTractor> m_tractor;
    std::unique_ptr<CVXMIProducer> m_red;
    std::unique_ptr<CVXMIProducer> m_blue;
};

TEST_F(TractorTest, ADefaultTractorIsMadeAndClosed)
{
    TestTractor tractor;
    ASSERT_NE(tractor.GetTractorHandle(), nullptr);
    EXPECT_EQ(tractor.GetCount(), 0);
    // The wrapper holds the one reference, so closing it frees the tractor.
    EXPECT_EQ(tractor.HandleRefCount(), 1);
}

TEST_F(TractorTest, TracksAreSetInsertedAndRemoved)
{
    EXPECT_EQ(m_tractor->SetTrack(m_red->GetProducerHandle(), 0), 1);
    EXPECT_EQ(m_tractor->SetTrack(m_blue->GetProducerHandle(), 1), 1);
    CVXMIProducer green(m_profile.get(), "color", "green");
    // Inserting at 0 moves the others up: green is 0, red 1 and blue 2. RemoveTrack(0) below
    // therefore takes green out again.
    EXPECT_EQ(m_tractor->InsertTrack(green.GetProducerHandle(), 0), 1);
    EXPECT_EQ(m_tractor->GetCount(), 3);
    // A null producer is refused with 0 and leaves the tracks alone, as the count of 3 further
    // down confirms.
    EXPECT_EQ(m_tractor->SetTrack(nullptr, 0), 0);
    EXPECT_EQ(m_tractor->InsertTrack(nullptr, 0), 0);
    // An index equal to the count names no track.
    EXPECT_EQ(m_tractor->RemoveTrack(3), 0);
    EXPECT_EQ(m_tractor->GetCount(), 3);
    EXPECT_EQ(m_tractor->RemoveTrack(0), 1);
    EXPECT_EQ(m_tractor->GetCount(), 2);
    m_tractor->Refresh();
}

TEST_F(TractorTest, TheFieldIsReachedThroughTheTractorsPropertiesAndService)
{
    std::unique_ptr<CVXMIField> field(m_tractor->GetField());
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->GetFieldHandle(), nullptr);
    // The field has a handle of its own, so its property handle must not be made by casting that
    // one; it is the tractor's.
    EXPECT_NE(static_cast<void*>(field->GetPropertyHandle()), static_cast<void*>(field->GetFieldHandle()));
    EXPECT_EQ(field->GetPropertyHandle(), m_tractor->GetPropertyHandle());
    EXPECT_EQ(field->GetServiceHandle(), m_tractor->GetServiceHandle());
    // One reference belongs to the tractor wrapper and one to the field, so resetting the field
    // brings the count back to 1.
    EXPECT_EQ(m_tractor->HandleRefCount(), 2);
    field.reset();
    EXPECT_EQ(m_tractor->HandleRefCount(), 1);
}

TEST_F(TractorTest, AFieldMayOutliveItsTractorWrapper)
{
    std::unique_ptr<CVXMIField> field(m_tractor->GetField());
    m_tractor.reset();
    // The field's reference keeps the tractor; dropping it frees both.
    field->Set("vxtest", 1);
    EXPECT_EQ(field->GetInt("vxtest"), 1);
    field.reset();
}

TEST_F(TractorTest, TransitionsArePlantedAndDisconnected)
{
    m_tractor->SetTrack(m_red->GetProducerHandle(), 0);
    m_tractor->SetTrack(m_blue->GetProducerHandle(), 1);
    CVXMITransition mix(m_profile.get(), "mix", nullptr);
    ASSERT_NE(mix.GetTransitionHandle(), nullptr);
    m_tractor->PlantTransition(&mix, 0, 1);
    // A null transition is passed over; the tracks 0 and 1 read below are still those of the call
    // before.
    m_tractor->PlantTransition(nullptr, 0, 1);
    EXPECT_EQ(mix.GetATrack(), 0);
    EXPECT_EQ(mix.GetBTrack(), 1);

    std::unique_ptr<CVXMIField> field(m_tractor->GetField());
    CVXMIFilter filter(m_profile.get(), "brightness");
    EXPECT_EQ(field->Attach(&filter), 1);
    // The filter was attached through the field but is counted on the tractor, since both use the
    // same service.
    EXPECT_EQ(m_tractor->GetFilterCount(), 1);
    field->Detach(&filter);
    field->Disconnect(&mix);
    field->Disconnect(nullptr);
    // Pulling a frame shows that the tractor still delivers after the filter and the transition
    // were taken out.
    mlt_frame frame = m_tractor->GetFrame(0);
    ASSERT_NE(frame, nullptr);
    mlt_frame_close(frame);
}

} // namespace
