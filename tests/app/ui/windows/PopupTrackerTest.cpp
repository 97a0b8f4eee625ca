// The pop-up tracker's dispatch: which mouse messages it sees, when the
// hit-test listeners and the outside handler are asked, and which reach the
// current pop-up through its mask.
#include <gtest/gtest.h>

#include <vector>

#include "ZEPopupTracker.h"

namespace {

using namespace ui;

class FakePopup : public CZEMouseCmdListener {
public:
    bool hit = false;
    std::vector<std::pair<uint32_t, int>> outside;
    int asked = 0;
    int OnMouseCommand(int, uint32_t) override { return 0; }
    bool HitTest(const QPoint&) override
    {
        ++asked;
        return hit;
    }
    void OnOutsideClick(uint32_t bits, const QPoint&, int flag) override { outside.emplace_back(bits, flag); }
};

class OutsideHandler : public CZEListener {
public:
    std::vector<uint32_t> calls;
    int OnListen(intptr_t, uint32_t bits) override
    {
        calls.push_back(bits);
        return 0;
    }
};

MSG Mouse(UINT message)
{
    MSG msg;
    msg.message = message;
    msg.pt = POINT{5, 6};
    return msg;
}

TEST(PopupTracker, MessagesMapToCommandBits)
{
    struct Case {
        UINT message;
        uint32_t bits;
    };
    const Case cases[] = {
        {WM_LBUTTONDOWN, 1}, {WM_LBUTTONUP, 2},    {WM_RBUTTONDOWN, 4}, {WM_RBUTTONUP, 8},
        {WM_NCLBUTTONDOWN, 16}, {WM_NCRBUTTONDOWN, 64}, {WM_MOUSEWHEEL, 256},
        {WM_NCLBUTTONUP, 0}, {WM_NCRBUTTONUP, 0}, {WM_MOUSEMOVE, 0}, {WM_KEYDOWN, 0},
        // The middle button and double clicks are not routed.
        {WM_MBUTTONDOWN, 0}, {WM_MBUTTONUP, 0}, {WM_LBUTTONDBLCLK, 0}, {WM_RBUTTONDBLCLK, 0},
        {WM_NCLBUTTONDBLCLK, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CZEPopupTracker::CommandBits(c.message), c.bits) << c.message;
}

TEST(PopupTracker, TheCurrentPopupHearsOnlyItsMask)
{
    CZEPopupTracker tracker;
    FakePopup popup;
    tracker.m_pCurrent = &popup;
    tracker.m_nMask = ZE_POPUP_TRACK_MASK;
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_NCLBUTTONDOWN,
                         WM_NCRBUTTONDOWN, WM_MOUSEWHEEL, WM_MOUSEMOVE})
        tracker.OnMouseMessage(Mouse(message));
    const std::vector<std::pair<uint32_t, int>> expected = {{1, 0}, {4, 0}, {16, 0}, {256, 0}};
    EXPECT_EQ(popup.outside, expected);

    tracker.ClearCurrent();
    EXPECT_EQ(tracker.m_pCurrent, nullptr);
    EXPECT_EQ(tracker.m_nMask, 0u);
    tracker.OnMouseMessage(Mouse(WM_LBUTTONDOWN));
    EXPECT_EQ(popup.outside.size(), 4u);
}

TEST(PopupTracker, PressesAskTheHitTestListenersThenTheOutsideHandler)
{
    CZEPopupTracker tracker;
    FakePopup current, listener;
    OutsideHandler handler;
    tracker.m_pOutsideHandler = &handler;
    tracker.m_pCurrent = &current;
    tracker.m_nMask = ZE_POPUP_TRACK_MASK;
    tracker.m_hitTestListeners.push_back(&listener);

    tracker.OnMouseMessage(Mouse(WM_LBUTTONDOWN));
    tracker.OnMouseMessage(Mouse(WM_LBUTTONUP)); // releases ask nobody
    EXPECT_EQ(listener.asked, 1);
    EXPECT_EQ(handler.calls, std::vector<uint32_t>{1});

    // A hit keeps the outside handler quiet; mode 1 passes the hit on.
    listener.hit = true;
    tracker.OnMouseMessage(Mouse(WM_MOUSEWHEEL));
    tracker.m_nMode = 1;
    tracker.OnMouseMessage(Mouse(WM_RBUTTONDOWN));
    EXPECT_EQ(handler.calls, std::vector<uint32_t>{1});
    const std::vector<std::pair<uint32_t, int>> expected = {{1, 0}, {256, 0}, {4, 1}};
    EXPECT_EQ(current.outside, expected);
}

// A right-button release (bit 8) reaches a pop-up that asks for it with hit
// flag 0, even in mode 1 over a hit: releases ask no hit-test listener and
// never reach the outside handler, which closes pop-ups.
TEST(PopupTracker, ARightReleaseGivesHitFlagZeroAndNeverClosesThePopup)
{
    CZEPopupTracker tracker;
    FakePopup current, listener;
    OutsideHandler handler;
    tracker.m_pOutsideHandler = &handler;
    tracker.m_pCurrent = &current;
    tracker.m_nMask = ZE_POPUP_TRACK_MASK | 8;
    tracker.m_nMode = 1;
    listener.hit = true;
    tracker.m_hitTestListeners.push_back(&listener);
    tracker.OnMouseMessage(Mouse(WM_RBUTTONUP));
    EXPECT_EQ(listener.asked, 0);
    EXPECT_TRUE(handler.calls.empty());
    EXPECT_EQ(current.outside, (std::vector<std::pair<uint32_t, int>>{{8, 0}}));
}

} // namespace
