/*
 * Runs mlt's "null" consumer on a short colour clip and checks the wrapper's life from connecting
 * to closing. The consumer works on its own thread, so the end of a run is polled for. Other tests
 * cover a wrapper whose service could not be created and the references a filter consumer holds.
 */
#include <memory>

#include "ObjectLayerTest.h"
#include "VXMIConsumer.h"
#include "VXMIProducer.h"

namespace {

class ConsumerTest : public vxtest::ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        m_colour = std::make_unique<CVXMIProducer>(m_profile.get(), "color", "red");
        // Ten frames, 0 to 9, keep the run short.
        m_colour->Set("length", 10);
        m_colour->SetSection(0, 9);
    }

    std::unique_ptr<CVXMIProducer> m_colour;
};

TEST_F(ConsumerTest, StartsRunsToTheEndAndStops)
{
    CVXMIConsumer consumer(m_profile.get(), "null", nullptr);
    ASSERT_NE(consumer.GetConsumerHandle(), nullptr);
    // Lets the consumer end by itself when the clip does; without it the wait below would not
    // finish.
    consumer.Set("terminate_on_pause", 1);
    consumer.Set("real_time", 0);
    EXPECT_EQ(consumer.IsStopped(), 1);
    ASSERT_EQ(consumer.Connect(m_colour.get()), 1);
    m_colour->SetRun(1);
    // The wrapper answers 1 for success, whereas mlt's own start call answers 0.
    EXPECT_EQ(consumer.Start(), 1);
    EXPECT_TRUE(vxtest::WaitFor([&] { return consumer.IsStopped() == 1; }));
    EXPECT_GE(consumer.GetPosition(), 9);
    consumer.Stop();
    consumer.Purge();
    EXPECT_EQ(consumer.Disconnect(), 1);
    consumer.Close();
    EXPECT_EQ(consumer.GetConsumerHandle(), nullptr);
    // Closing gives up the handle, so a later start is refused.
    EXPECT_EQ(consumer.Start(), 0);
}

TEST_F(ConsumerTest, AnUnknownConsumerHoldsNothing)
{
    CVXMIConsumer consumer(m_profile.get(), "vxtest.no.such.consumer", nullptr);
    EXPECT_EQ(consumer.GetConsumerHandle(), nullptr);
    EXPECT_EQ(consumer.Start(), 0);
    // Without a handle this is 0 although nothing runs, so 0 alone does not prove that a consumer
    // is playing.
    EXPECT_EQ(consumer.IsStopped(), 0);
    EXPECT_EQ(consumer.Connect(m_colour.get()), 0);
    EXPECT_EQ(consumer.Disconnect(), 0);
    consumer.Stop();
    consumer.Purge();
}

TEST_F(ConsumerTest, AFilterConsumerHoldsTwoReferencesAndDropsBoth)
{
    auto consumer = std::make_unique<CVXMIFilterConsumer>(m_profile.get(), "null");
    mlt_consumer handle = consumer->GetConsumerHandle();
    ASSERT_NE(handle, nullptr);
    // The test takes a reference of its own, which makes 2 + 1 = 3. It keeps the handle valid once
    // the wrapper is gone, so the count can still be read.
    mlt_properties_inc_ref(MLT_CONSUMER_PROPERTIES(handle));
    EXPECT_EQ(mlt_properties_ref_count(MLT_CONSUMER_PROPERTIES(handle)), 3);
    EXPECT_EQ(consumer->Connect(m_colour.get()), 1);
    EXPECT_EQ(consumer->IsConnected(m_colour.get()), 1);
    EXPECT_EQ(consumer->Connect(nullptr), 0);
    consumer.reset();
    EXPECT_EQ(mlt_properties_ref_count(MLT_CONSUMER_PROPERTIES(handle)), 1);
    // Gives back the test's own reference, the last one.
    mlt_consumer_close(handle);
}

} // namespace
