// CZETrackHitGuider: the snap guide lines the timeline dock shows while a
// clip, a transition or one of their edges is dragged: two lines in
// 0x00CAFF, the first headed by a downward pointer (picture 3317) at the
// edge that snapped, the second a plain line at a moved unit's other edge.
// Owned by the dock, which creates it at a drag's start and deletes it at
// its end; its guides are layer windows owned by the dock. UI thread.
#pragma once

#include <memory>

#include "ZEWnd.h"

class CZEPosGuideCtrl;

class CZETrackHitGuider {
public:
    static constexpr gdi::COLORREF kColor = 0x00CAFF; // RGB(255, 202, 0)
    static constexpr int kHeadPicture = 3317;

    // Both guides over rect (owner client coordinates, the head's top at
    // rect's top), parked; null (nothing left behind) when either guide
    // cannot be made.
    static std::unique_ptr<CZETrackHitGuider> Create(ui::Wnd* owner, const ui::RECT& rect);
    ~CZETrackHitGuider();
    CZETrackHitGuider(const CZETrackHitGuider&) = delete;
    CZETrackHitGuider& operator=(const CZETrackHitGuider&) = delete;

    // Each guide to an owner client x, or out of sight for -1.
    void Move(int first, int second);
    // 0 the headed guide, 1 the plain one.
    CZEPosGuideCtrl* GetGuide(int which) const;
    // Where a guide stands now (owner client x), -1 while parked.
    int GetPosition(int which) const { return m_positions[which ? 1 : 0]; }

private:
    CZETrackHitGuider() = default;

    std::unique_ptr<CZEPosGuideCtrl> m_guides[2];
    int m_positions[2] = {-1, -1};
};
