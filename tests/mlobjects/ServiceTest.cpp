/*
 * Checks the service layer that producers, filters, transitions, play lists and tractors have in
 * common: their kinds, attached filters, connections, frames, locks and profile. The tests work on
 * one colour producer made by the fixture and look at it through further wrappers. Objects handed
 * out by a getter belong to the caller, which is why they are held in unique pointers, and a
 * service without a handle is expected to answer null or do nothing.
 */
#include <memory>

#include "ObjectLayerTest.h"
#include "VXMIConsumer.h"
#include "VXMIFilter.h"
#include "VXMIPlayList.h"
#include "VXMIProducer.h"
#include "VXMITractor.h"
#include "VXMITransFilter.h"
#include "VXMITransition.h"
#include "vxmlcore.h"

namespace {

class ServiceTest : public vxtest::ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        m_colour = std::make_unique<CVXMIProducer>(m_profile.get(), "color", "red");
        ASSERT_NE(m_colour->GetProducerHandle(), nullptr);
    }

    std::unique_ptr<CVXMIProducer> m_colour;
};

TEST_F(ServiceTest, GetTypeAnswersTheCoreServiceKinds)
{
    CVXMIFilter filter(m_profile.get(), "brightness");
    CVXMITransition transition(m_profile.get(), "mix", nullptr);
    CVXMIPlayList list(m_profile.get());
    CVXMITractor tractor(m_profile.get());
    CVXMITransFilter transFilter(m_profile.get(), "VXTEST.Mix", nullptr);
    CVXMIService empty;
    EXPECT_EQ(m_colour->GetType(), mlt_service_producer_type);
    EXPECT_EQ(filter.GetType(), mlt_service_filter_type);
    EXPECT_EQ(transition.GetType(), mlt_service_transition_type);
    EXPECT_EQ(list.GetType(), mlt_service_playlist_type);
    EXPECT_EQ(tractor.GetType(), mlt_service_tractor_type);
    EXPECT_EQ(transFilter.GetType(), 12);
    EXPECT_EQ(empty.GetType(), mlt_service_invalid_type);
}

TEST_F(ServiceTest, FiltersAttachOnceAndAreHandedOutByIndex)
{
    // The producer may already carry filters from its loader, so the counts and indexes below are
    // taken relative to this number.
    const int loaderFilters = m_colour->GetFilterCount();
    CVXMIFilter first(m_profile.get(), "brightness");
    CVXMIFilter second(m_profile.get(), "gamma");
    ASSERT_NE(first.GetFilterHandle(), nullptr);
    // The qualified name calls the base class version, whatever the producer class itself declares
    // under that name.
    EXPECT_EQ(m_colour->CVXMIService::Attach(&first), 1);
    EXPECT_EQ(m_colour->CVXMIService::Attach(&second), 1);
    // The core refuses a filter that is already attached.
    EXPECT_EQ(m_colour->CVXMIService::Attach(&first), 0);
    EXPECT_EQ(m_colour->GetFilterCount(), loaderFilters + 2);

    // The two new filters sit at loaderFilters and loaderFilters + 1; the move puts the second in
    // front of the first.
    EXPECT_EQ(m_colour->MoveFilter(loaderFilters + 1, loaderFilters), 1);
    std::unique_ptr<CVXMIFilter> moved(m_colour->GetFilter(loaderFilters));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->IsEqual(&second), 1);
    // Valid indexes run from 0 to the count less one, so the count itself and -1 both answer null.
    EXPECT_EQ(m_colour->GetFilter(m_colour->GetFilterCount()), nullptr);
    EXPECT_EQ(m_colour->GetFilter(-1), nullptr);

    m_colour->CVXMIService::Detach(&first);
    EXPECT_EQ(m_colour->GetFilterCount(), loaderFilters + 1);
}

TEST_F(ServiceTest, ConnectionsAreReportedAndHandedOutWithTheirOwnReference)
{
    CVXMIFilter filter(m_profile.get(), "brightness");
    EXPECT_EQ(filter.IsConnected(m_colour.get()), 0);
    EXPECT_EQ(filter.GetRootProducer(), nullptr);
    ASSERT_EQ(filter.Connect(m_colour.get(), 0), 1);
    EXPECT_EQ(filter.IsConnected(m_colour.get()), 1);

    // Read after Connect, so that a reference held by the connection is already in it and the
    // difference below is that of root alone.
    const int before = m_colour->HandleRefCount();
    std::unique_ptr<CVXMIService> root(filter.GetRootProducer());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->IsEqual(m_colour.get()), 1);
    EXPECT_EQ(m_colour->HandleRefCount(), before + 1);
    root.reset();
    EXPECT_EQ(m_colour->HandleRefCount(), before);

    EXPECT_EQ(filter.Disconnect(0), 1);
    EXPECT_EQ(filter.IsConnected(m_colour.get()), 0);
}

TEST_F(ServiceTest, PullsFramesAndLocks)
{
    mlt_frame frame = m_colour->GetFrame(0);
    ASSERT_NE(frame, nullptr);
    // The caller owns a pulled frame and has to close it.
    mlt_frame_close(frame);
    m_colour->LockService();
    m_colour->UnLockService();

    CVXMIService empty;
    EXPECT_EQ(empty.GetFrame(0), nullptr);
    empty.LockService();
    empty.UnLockService();
}

TEST_F(ServiceTest, GetProfileIsAViewThatNeverFreesTheServicesRecord)
{
    std::unique_ptr<CVXMIProfile> view(m_colour->GetProfile());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetHandle(), m_profile->GetHandle());
    view.reset();
    // Reads the profile again after the view is gone: had the view freed the shared record, this
    // would touch dead memory.
    EXPECT_EQ(m_profile->GetWidth(), 64);

    CVXMIService empty;
    EXPECT_EQ(empty.GetProfile(), nullptr);
}

} // namespace
