// Switching the shown producer while the consumer plays: the producer that
// goes must be out of the consumer's hands before it is freed, whatever the
// profile (AddressSanitizer reports a use after free otherwise).
#include <gtest/gtest.h>

#include <string>

#include "PreviewTestSupport.h"
#include "VXMIConsumer.h"

namespace {

using vxtest::HostCall;

class ProducerSwitchTest : public vxtest::PreviewTest,
                           public ::testing::WithParamInterface<int> {};

TEST_P(ProducerSwitchTest, SwitchWhilePlayingKeepsShowingTheNewProducer)
{
    Profile()->SetExplicit(GetParam());
    const char* colours[] = {"color:#ff0000", "color:#00ff00", "color:#0000ff"};
    int withFrames = 0;
    constexpr int kSwitches = 24;
    for (int i = 0; i < kSwitches; ++i) {
        SCOPED_TRACE("switch " + std::to_string(i));
        // The controller holds the only reference: the switch frees it.
        CVXRProducer* clip = NewClip(colours[i % 3], 250);
        const size_t before = m_host.Calls().size();
        EXPECT_EQ(m_controller->SetProducer(clip, nullptr, 0), 1);
        clip->Release();
        EXPECT_EQ(m_controller->GetShownProducer(), clip);
        LockedPlay();
        withFrames += m_host.WaitFor([before](const std::vector<HostCall>& calls) { return calls.size() > before; },
                                     std::chrono::milliseconds(500));
    }
    EXPECT_GT(withFrames, kSwitches / 2);
    // The last switch left the consumer running with its listeners.
    EXPECT_EQ(m_controller->GetPlayState(), EVX_PLAY_STATE_PLAYING);
    EXPECT_FALSE(m_controller->GetConsumer()->IsStopped());
    StopPreview();
}

INSTANTIATE_TEST_SUITE_P(ExplicitAndImplicitProfile, ProducerSwitchTest, ::testing::Values(1, 0));

} // namespace
