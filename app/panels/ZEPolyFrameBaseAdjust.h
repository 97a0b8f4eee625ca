// CZEPolyFrameBaseAdjust: the base of the panels whose effect is shaped by
// four corner points the user drags on the player: the two row captions,
// the four point pairs (in thousandths), the points themselves (top-left,
// bottom-left, bottom-right, top-right) and the polygon record the player
// draws. What a point means to the effect is the panel's (ApplyPoint). The
// panel belongs to its host; UI thread only.
#pragma once

#include <vector>

#include "ZEBaseAdjust.h"
#include "ZEObjFrame.h"
#include "ZEOffsetCtrls.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_POLY_UPPER_ID = 10858, ZE_POLY_LOWER_ID = 10859;

class CZEPolyFrameBaseAdjust : public CZEBaseAdjust {
public:
    CZEPolyFrameBaseAdjust(const SZE_ADJUST_RECORD* head, int kind, int index);
    ~CZEPolyFrameBaseAdjust() override;

    void InitLabels() override;
    int AttachPreviewFrame() override;
    int OnPreviewFrameChanged(CZEObjFrameData* frame) override;
    void RefreshControls() override;
    void PaintLabels(gdi::Dc* dc) override;

    // --- The slots this base adds, in their order ---
    virtual int ApplyPoint(int index, SZE_FPOINT point, int commit) = 0;
    virtual void EnableControls(int enable);
    virtual void LayoutFrameControls(gdi::RECT& row, int width);

    // A point edited in its pair: into the frame record, reported.
    void CommitPoint(int index);
    // The pair that shows point index (0 A, 1 C, 2 D, 3 B), null for others.
    CZEPairCtrlWnd* PairOfPoint(int index);
    // The point a pair shows, -1 for another window.
    int PointOfPair(const void* pair) const;

    CZEStatic m_upperCaption, m_lowerCaption;
    CZEPairCtrlWnd m_pairA{6317, 0.1f, 0.1f};
    CZEPairCtrlWnd m_pairB{6318, 0.9f, 0.1f};
    CZEPairCtrlWnd m_pairC{6317, 0.1f, 0.9f};
    CZEPairCtrlWnd m_pairD{6318, 0.9f, 0.9f};
    std::vector<SZE_FPOINT> m_points = std::vector<SZE_FPOINT>(4);
    int m_bHandles = 1;
    int m_nRecordTag = -1;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    bool CreateFrameControls();
    // The four points into their pairs, in thousandths.
    void ShowPoints();
};
