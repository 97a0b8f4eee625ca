// CZEPolyFrameUnitAdjust: the shape-clip panel whose unit is a free
// quadrilateral (the custom rectangle): four corner points edited in four
// pairs below the shape's own rows or by dragging the corners of a polygon
// frame on the player, kept in step with the unit (points 102-105: top-left,
// bottom-left, bottom-right, top-right) both ways. The panel belongs to its
// unit window; UI thread only.
#pragma once

#include <vector>

#include "ZEGenericUnitAdjust.h"
#include "ZEObjFrame.h"
#include "ZEOffsetCtrls.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_UNIT_POLY_TOP_ID = 10858, ZE_UNIT_POLY_BOTTOM_ID = 10859;
// The unit value of point 0; the others follow.
inline constexpr int ZE_UNIT_POLY_FIRST_POINT = 102;

class CZEPolyFrameUnitAdjust : public CZEGenericUnitAdjust {
public:
    CZEPolyFrameUnitAdjust(const SZE_UNIT_ADJUST_RECORD* record, std::vector<SZE_ADJUST_ROW> rows);
    ~CZEPolyFrameUnitAdjust() override;

    int LoadValues() override;
    int OnPreviewFrameChanged(CZEObjFrameData* frame, int code) override;
    void InitLabels() override;
    void RefreshControls() override;
    void ApplyAllValues() override;
    void ResetExtraDefaults() override;
    void TakeFrameDefaults(CZEEIFClipUnit* unit) override;
    void PaintLabels(gdi::Dc* dc) override;
    void CreateFrameInfo() override;
    void LayoutControls(int width, int height) override;
    // Stores point index (0-3) and writes it to the unit with one refresh.
    virtual void OnFramePointChanged(int index, const SZE_FPOINT* point, int flag);
    virtual void EnableFrameControls(ui::BOOL on);
    virtual void LayoutFrameControls(gdi::RECT& row);
    // The frame's one moved corner into its point, pair and the unit; 1 when
    // it named one.
    virtual int ApplyFramePointChange(CZEObjFrameData* frame);

    // Point index of the panel into the frame (marked as the one changed),
    // reported.
    void CommitPointToFrame(int index);
    // The pair of point index, null for another index.
    CZEPairCtrlWnd* PairOfPoint(int index);

    CZEStatic m_topCaption, m_bottomCaption;
    CZEPairCtrlWnd m_point0{6317, 0.1f, 0.1f};
    CZEPairCtrlWnd m_point3{6318, 0.9f, 0.1f};
    CZEPairCtrlWnd m_point1{6317, 0.1f, 0.9f};
    CZEPairCtrlWnd m_point2{6318, 0.9f, 0.9f};
    std::vector<SZE_FPOINT> m_pointList = std::vector<SZE_FPOINT>(4);
    SZE_FPOINT* m_pPoints = m_pointList.data();
    int m_bFreeShape = 1;
    int m_nFrameIndex = -1;
    SZE_FPOINT m_defaultPoints[4] = {{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.1f}};

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    CZEPolyFrameInfo* PreviewPoly();
    void WritePoint(int index);
};
