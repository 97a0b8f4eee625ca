// The test kit itself: the spy's copies of notification records, and the
// wait between messages.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "UiTestSupport.h"
#include "ui/testkit/SpyParent.h"

namespace uitest {
namespace {

using TestKitTest = UiTest;

// A record as the notification senders build it: header and inline value in
// one malloc block.
SZE_NOTIFY_DATA* MakeRecord(int32_t kind, void* sender, const void* value, size_t bytes)
{
    auto* record = static_cast<SZE_NOTIFY_DATA*>(std::malloc(sizeof(SZE_NOTIFY_DATA) + bytes));
    record->kind = kind;
    record->sender = sender;
    record->value = bytes ? static_cast<void*>(record + 1) : const_cast<void*>(value);
    if (bytes)
        std::memcpy(record + 1, value, bytes);
    return record;
}

TEST_F(TestKitTest, SpyCopiesRecordsBeforeFreeingThem)
{
    testkit::SpyParent spy({26});
    const int32_t point[2] = {-12, 0};
    int marker = 0;
    // Sent: the record is freed before the send returns.
    ui::SendMessage(spy, ZE_CTRL_NOTIFY, 26, reinterpret_cast<LPARAM>(MakeRecord(15, &marker, point, sizeof(point))));
    // Posted, with a header-only record carrying the caller's pointer.
    ui::PostMessage(spy, ZE_CTRL_NOTIFY, 26, reinterpret_cast<LPARAM>(MakeRecord(25, &marker, &marker, 0)));
    // A code without a record carries the sender itself.
    ui::SendMessage(spy, ZE_CTRL_NOTIFY, 22, reinterpret_cast<LPARAM>(&marker));
    testkit::DrainPosted();
    const auto notes = spy.Of(ZE_CTRL_NOTIFY);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_TRUE(notes[0].hasRecord);
    EXPECT_FALSE(notes[0].posted);
    EXPECT_EQ(notes[0].kind, 15);
    EXPECT_EQ(notes[0].sender, &marker);
    ASSERT_TRUE(notes[0].valueInline);
    ASSERT_GE(notes[0].value.size(), sizeof(point));
    int32_t copied[2];
    std::memcpy(copied, notes[0].value.data(), sizeof(copied));
    EXPECT_EQ(copied[0], -12);
    EXPECT_EQ(copied[1], 0);
    // The second send arrived before the post.
    EXPECT_FALSE(notes[1].hasRecord);
    EXPECT_EQ(notes[1].lParam, reinterpret_cast<LPARAM>(&marker));
    EXPECT_TRUE(notes[2].posted);
    EXPECT_EQ(notes[2].kind, 25);
    EXPECT_FALSE(notes[2].valueInline);
    EXPECT_EQ(notes[2].valuePointer, &marker);
}

// The wait ends when another thread posts (the message has run by then),
// long before its limit.
TEST_F(TestKitTest, WaitForEventsEndsWhenAMessageIsPosted)
{
    testkit::SpyParent spy({26});
    testkit::DrainPosted();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::thread poster([&spy] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ui::PostMessage(spy, ZE_CTRL_NOTIFY, 26, 0);
    });
    while (spy.Of(ZE_CTRL_NOTIFY).empty() && Clock::now() - start < std::chrono::seconds(20))
        testkit::WaitForEvents(std::chrono::seconds(30));
    poster.join();
    EXPECT_EQ(spy.Of(ZE_CTRL_NOTIFY).size(), 1u);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));

}

} // namespace
} // namespace uitest
