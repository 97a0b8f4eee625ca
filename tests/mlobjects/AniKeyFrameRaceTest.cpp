// Consumer threads read values while the user-interface thread edits the
// list. Also built under ThreadSanitizer by scripts/tsan-keyframes.sh.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "KeyFrameTestSupport.h"
#include "VXMIAniKeyFrame.h"

// Two readers poll values while the test's own thread runs 150 rounds of edits, copies and undo
// steps on the same list. The readers only count, and the counts are judged after both have
// joined.
TEST(AniKeyFrameRace, ReadersSeeWholeValuesWhileTheListChanges)
{
    // Linear between values of 0 and 100: every answer lies in 0..100.
    std::unique_ptr<CVXMIAniKeyFrame> list = vxtest::Ramp();
    std::unique_ptr<CVXIFKFrameValueData> values(list->CopyValues(1));
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::atomic<int> strange{0};
    auto reader = [&](int step) {
        for (int frame = 0; !stop.load(); frame = (frame + step) % 100) {
            const float v = list->GetKeyFrameFloatValue("v", frame);
            // Written as a negation so that NaN, which fails both comparisons, counts as strange
            // too.
            if (!(v >= 0.0f && v <= 100.0f))
                strange.fetch_add(1);
            reads.fetch_add(1);
        }
    };
    // Steps 7 and 13 share no factor with 100, so each reader visits all frames 0 to 99 before
    // repeating.
    std::thread first(reader, 7);
    std::thread second(reader, 13);
    // Holds the edits back until reading is under way.
    while (reads.load() < 2)
        std::this_thread::yield();

    for (int round = 0; round < 150; ++round) {
        std::unique_ptr<CVXMIAniKeyFrame> before(list->Copy());
        // Frames run from 5 to 94; round 90 starts again at 5.
        list->AddKeyFrame(5 + round % 90);
        list->SetKeyFramePosition(1, (round * 13) % 100);
        list->PasteValues(values.get(), (round * 31) % 100);
        list->DeleteKeyFrme(2);
        list->AdjustSection(0, 49, 1, 50, 200);
        list->AdjustSection(0, 99, 1, 100, 100);
        std::unique_ptr<CVXMIAniKeyFrame> copy(list->Copy());
        std::unique_ptr<CVXIFDKFrameInfo> info(copy->GetInfo());
        list->SetInfo(info.get());
        std::unique_ptr<CVXIFKFrameUndoData> step(list->UndoData(before.get()));
        if (step) {
            list->UndoRedo(step->GetValue(0));
            list->UndoRedo(step->GetValue(1));
        }
    }
    // Must precede the joins, since the readers loop until it is set.
    stop.store(true);
    first.join();
    second.join();
    EXPECT_EQ(strange.load(), 0);
    EXPECT_GT(list->GetTotalCount(), 2);
}
