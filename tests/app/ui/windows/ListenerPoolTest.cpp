// The listener pool: an entry is called when its mask holds every event bit.
#include <gtest/gtest.h>

#include <vector>

#include "ZEListenerPool.h"

namespace {

// Checks which listeners a pool calls for given event bits, whose answer Notify returns, and what
// adding and removing entries does. Recorder logs its calls and answers a fixed number, so a test
// sees both that a listener was called and whose answer came back. MouseListener does the same for
// the mouse command interface, which is called through another method.
class Recorder : public CZEListener {
public:
    explicit Recorder(int answer = 0) : m_answer(answer) {}
    int OnListen(intptr_t argument, uint32_t bits) override
    {
        calls.push_back({argument, bits});
        return m_answer;
    }
    struct Call {
        intptr_t argument;
        uint32_t bits;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

private:
    int m_answer;
};

// (mask, event bits) -> called.
TEST(ListenerPool, MaskMustHoldEveryEventBit)
{
    const struct {
        uint32_t mask;
        uint32_t bits;
        bool called;
    } cases[] = {
        {0, 0, true},      {1, 0, true},     {0, 1, false},    {1, 1, true},    {1, 5, false},
        {5, 5, true},      {7, 5, true},     {4, 5, false},    {0x115, 1, true}, {0x115, 0x100, true},
        {0x115, 2, false}, {0x115, 0x101, true},
    };
    for (const auto& c : cases) {
        // A fresh pool and recorder per row keep the expected count at 0 or 1. Mask 4 with bits 5
        // is not called, as 4 & 5 gives 4 and bit 1 is lacking.
        CZEListenerPool pool;
        Recorder listener;
        pool.AddListener(&listener, c.mask);
        pool.Notify(42, c.bits);
        EXPECT_EQ(listener.calls.size(), c.called ? 1u : 0u) << "mask " << c.mask << " bits " << c.bits;
        if (c.called) {
            EXPECT_EQ(listener.calls[0], (Recorder::Call{42, c.bits}));
        }
    }
}

TEST(ListenerPool, AnswersTheLastCalledListener)
{
    CZEListenerPool pool;
    Recorder first(3), second(7), skipped(9);
    pool.AddListener(&first, 1);
    pool.AddListener(&second, 3);
    pool.AddListener(&skipped, 2);
    // Masks 1 and 3 both hold bit 1, so 3 is answered first and then replaced by 7; mask 2 lacks
    // the bit.
    EXPECT_EQ(pool.Notify(0, 1), 7);
    EXPECT_EQ(pool.Notify(0, 4), 0); // nobody called
}

TEST(ListenerPool, NullIgnoredAndRemoveTakesTheFirstEntryOnly)
{
    CZEListenerPool pool;
    Recorder twice;
    pool.AddListener(nullptr, 0);
    pool.AddListener(&twice, 0);
    // The two entries differ in their mask alone, so the mask left after one removal tells which
    // entry went.
    pool.AddListener(&twice, 1);
    EXPECT_EQ(pool.GetCount(), 2);
    pool.RemoveListener(&twice);
    ASSERT_EQ(pool.GetCount(), 1);
    EXPECT_EQ(pool.GetAt(0).mask, 1u);
    pool.RemoveListener(nullptr);
    Recorder absent;
    pool.RemoveListener(&absent);
    EXPECT_EQ(pool.GetCount(), 1);
}

class MouseListener : public CZEMouseCmdListener {
public:
    int OnMouseCommand(int code, uint32_t mask) override
    {
        lastCode = code;
        lastMask = mask;
        return 1;
    }
    bool HitTest(const QPoint&) override { return false; }
    void OnOutsideClick(uint32_t, const QPoint&, int) override {}
    int lastCode = 0;
    uint32_t lastMask = 0;
};

TEST(ListenerPool, MouseListenersReceiveCodeAndMask)
{
    CZEListenerPool pool;
    MouseListener listener;
    pool.AddListener(&listener, ZE_MOUSE_LDOWN | ZE_MOUSE_RDOWN);
    EXPECT_EQ(pool.Notify(6, ZE_MOUSE_RDOWN), 1);
    EXPECT_EQ(listener.lastCode, 6);
    EXPECT_EQ(listener.lastMask, uint32_t(ZE_MOUSE_RDOWN));
}

} // namespace
