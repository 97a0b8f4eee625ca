// Notification records and the sender functions: inline copies by value
// type, who frees a record (the receiver; the queue when a post is never
// delivered; the sender when it cannot be sent), and the scroll packing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "ui/testkit/SpyParent.h"
#include "WindowTestApp.h"
#include "ZENotify.h"
#include "ZEWnd.h"

namespace {

using namespace ui;

// Checks how notification records are built, sent, posted and freed, and how scroll and command
// messages reach the parent. The NotifyRecord tests make records directly and free them by hand.
// The Notify fixture puts a child window under a SpyParent that logs what it receives: sent
// messages are in the log at once, posted ones after testkit::DrainPosted. A record passes to the
// receiving side when it is sent or posted, so the fixture's tests free none themselves.
TEST(NotifyRecord, ValueTypesCopyTheirInlineBytes)
{
    const uint8_t source[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    struct Case {
        int32_t type;
        int bytes;
    };
    int sender = 0;
    for (const Case c : {Case{1, 8}, Case{2, 8}, Case{3, 16}, Case{4, 4}, Case{5, 1}, Case{6, 4}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ZE_NotifyValueSize(c.type), c.bytes);
        SZE_NOTIFY_DATA* record = ZE_NewNotifyData(25, c.type, source, &sender);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->kind, 25);
        EXPECT_EQ(record->sender, &sender);
        EXPECT_EQ(record->value, static_cast<void*>(record + 1)) << "the copy follows the header";
        EXPECT_EQ(std::memcmp(record->value, source, size_t(c.bytes)), 0);
        std::free(record); // one block: header and value go together
    }
}

TEST(NotifyRecord, TypeZeroKeepsTheCallersPointerAndBadTypesMakeNothing)
{
    // Type 0 stores the pointer as given and copies nothing, so null is a valid value here, while
    // a copying type refuses it. Freeing the record leaves the object it points to alone.
    SZE_NOTIFY_DATA* empty = ZE_NewNotifyData(1, 0, nullptr, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->value, nullptr);
    std::free(empty);
    int object = 0;
    SZE_NOTIFY_DATA* pointer = ZE_NewNotifyData(1, 0, &object, nullptr);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->value, &object);
    std::free(pointer);

    const int value = 3;
    // 7 is one past the highest type in the size test above, and -1 is one below type 0.
    for (int32_t type : {7, -1, 1000})
        EXPECT_EQ(ZE_NewNotifyData(1, type, &value, nullptr), nullptr) << type;
    // A type that copies needs something to copy.
    EXPECT_EQ(ZE_NewNotifyData(1, 4, nullptr, nullptr), nullptr);
}

class Notify : public vxtest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        const RECT rect{0, 0, 50, 20};
        ASSERT_TRUE(ZE_CreateZEWnd(&m_child, WS_CHILD | WS_VISIBLE, &rect, m_parent.get(), 3));
    }

    // 26 is the code under which these tests send records; 22 and 9, which carry the window object
    // itself, are not in the set. Members are destroyed in reverse order, so m_child goes before
    // the parent it was created under.
    std::unique_ptr<testkit::SpyParent> m_parent = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{26});
    CZEWnd m_child;
};

TEST_F(Notify, SentRecordsCarryTheSenderAndAreFreedByTheReceiver)
{
    // Value type 1 copies eight bytes, exactly these two numbers.
    const int32_t delta[2] = {-4, 9};
    EXPECT_EQ(ZE_NotifyParent(&m_child, 26, 15, 1, delta), 1);
    const auto notes = m_parent->Of(ZE_CTRL_NOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_FALSE(notes[0].posted);
    EXPECT_EQ(notes[0].wParam, 26u);
    EXPECT_EQ(notes[0].kind, 15);
    EXPECT_EQ(notes[0].sender, static_cast<void*>(&m_child));
    ASSERT_TRUE(notes[0].valueInline);
    int32_t copy[2];
    std::memcpy(copy, notes[0].value.data(), sizeof copy);
    EXPECT_EQ(copy[0], -4);
    EXPECT_EQ(copy[1], 9);

    // Self notifications carry the window object, which is only compared.
    m_parent->SetAnswer(ZE_CTRL_NOTIFY, 5);
    EXPECT_EQ(ZE_SendSelfToParent(&m_child, 22), 5);
    // The lParam is the address of the window object and not of a record, so a receiver must not
    // free it.
    EXPECT_EQ(m_parent->Of(ZE_CTRL_NOTIFY).back().lParam, reinterpret_cast<LPARAM>(&m_child));
}

TEST_F(Notify, PostedRecordsArriveAfterTheCallerInOrder)
{
    const uint8_t flag = 1;
    EXPECT_TRUE(ZE_PostNotifyToParent(&m_child, 26, 25, 5, &flag));
    EXPECT_TRUE(ZE_PostSelfToParent(&m_child, 9));
    // The log is still empty, which proves that neither call ran the parent's handler directly.
    EXPECT_TRUE(m_parent->Of(ZE_CTRL_NOTIFY).empty());
    testkit::DrainPosted();
    const auto notes = m_parent->Of(ZE_CTRL_NOTIFY);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].posted);
    EXPECT_EQ(notes[0].kind, 25);
    EXPECT_EQ(notes[0].value.at(0), 1);
    EXPECT_EQ(notes[1].wParam, 9u);
}

TEST_F(Notify, RecordsThatCannotBeDeliveredAreFreedOnce)
{
    // Queued, then the receiver goes: the queue frees the record (the leak
    // check at exit and the sanitizer's double-free check tell).
    const int32_t value = 7;
    EXPECT_TRUE(ZE_PostNotifyToParent(&m_child, 26, 25, 4, &value));
    m_child.DestroyWindow();
    CZEWnd orphan;
    ASSERT_TRUE(ZE_CreateZEWnd(&orphan, WS_CHILD, nullptr, m_parent.get(), 4));
    EXPECT_TRUE(ZE_PostNotifyToParent(&orphan, 26, 25, 4, &value));
    // No receiver is left when the queue is drained, though both posts reported success. From then
    // on the sender can't free the records, so the queue has to.
    m_parent.reset();
    testkit::DrainPosted();

    // No parent at all: nothing is sent and the record is freed at once.
    CZEWnd top;
    ASSERT_TRUE(ZE_CreateZEWndEx(&top, 0, nullptr));
    EXPECT_EQ(ZE_NotifyParent(&top, 26, 25, 4, &value), 0);
    EXPECT_FALSE(ZE_PostNotifyToParent(&top, 26, 25, 4, &value));
    EXPECT_EQ(ZE_SendSelfToParent(&top, 22), 0);
    // A null sender is treated like a window without a parent: the answer is 0.
    EXPECT_EQ(ZE_NotifyParent(nullptr, 26, 25, 4, &value), 0);
}

TEST_F(Notify, ScrollMessagesPackCodeAndPositionIn32Bits)
{
    struct Case {
        int code;
        int position;
        uint32_t packed;
    };
    // The position goes into the upper 16 bits and the code into the lower ones. Code 0x1FF is cut
    // to 0xFF. Position 70000 is 0x11170, whose top bit is shifted out of the 32 bits, so 0x1170
    // (4464) is what arrives.
    const Case cases[] = {{5, 300, (300u << 16) | 5u}, {0x1FF, 2, (2u << 16) | 0xFFu}, {1, 70000, (70000u << 16) | 1u}};
    for (const Case& c : cases) {
        // The log grows across rounds, so without this the counts of 1 below would fail from the
        // second case on.
        m_parent->Clear();
        ZE_SendScrollToParent(&m_child, c.code, c.position);
        // The two posts differ only in the second argument, which chooses between the vertical and
        // the horizontal message; each must therefore arrive once.
        ZE_PostScrollToParent(&m_child, 1, c.code, c.position);
        ZE_PostScrollToParent(&m_child, 0, c.code, c.position);
        testkit::DrainPosted();
        const auto sent = m_parent->Of(ZE_CTRL_SCROLL);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].wParam, c.packed) << "position " << c.position;
        // Scroll messages carry the window handle, unlike the self notifications, which carry the
        // object's address.
        EXPECT_EQ(sent[0].lParam, reinterpret_cast<LPARAM>(m_child.GetSafeHwnd()));
        ASSERT_EQ(m_parent->Of(WM_VSCROLL).size(), 1u);
        EXPECT_EQ(m_parent->Of(WM_VSCROLL)[0].wParam, c.packed);
        EXPECT_EQ(m_parent->Of(WM_HSCROLL).size(), 1u);
    }
}

TEST_F(Notify, CommandsGoToTheParentSentOrPosted)
{
    m_parent->SetAnswer(ZE_CTRL_NOTIFY2, 8);
    // With 0 the command is sent and the parent's own answer, 8, comes back. With 1 it is posted,
    // so the result can only say that it was queued.
    EXPECT_EQ(ZE_NotifyParentCommand(0, &m_child, 1, 2), 8);
    EXPECT_EQ(ZE_NotifyParentCommand(1, &m_child, 3, 4), TRUE);
    testkit::DrainPosted();
    const auto commands = m_parent->Of(ZE_CTRL_NOTIFY2);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_FALSE(commands[0].posted);
    EXPECT_TRUE(commands[1].posted);
    EXPECT_EQ(commands[1].lParam, 4);
}

} // namespace
