// The drawn shapes whose panels differ from their rows: the rectangle (its
// stroke type switches the animation's durations) and the custom rectangle
// (an offset pair that moves its four points). Thin subclasses of their
// frame bases; each belongs to its unit window. UI thread only.
#pragma once

#include "ZEPolyFrameUnitAdjust.h"
#include "ZERectFrameUnitAdjust.h"

class CZEShapeRectClip : public CZERectFrameUnitAdjust {
public:
    explicit CZEShapeRectClip(const SZE_UNIT_ADJUST_RECORD* record);

    int LoadValues() override;
    void RefreshControls() override;
    // The durations are off while the stroke type is 1 (a stroke drawn at once).
    void UpdateDurationControls();

protected:
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
};

class CZEShapeCustomRectClip : public CZEPolyFrameUnitAdjust {
public:
    explicit CZEShapeCustomRectClip(const SZE_UNIT_ADJUST_RECORD* record);

    void ResetExtraDefaults() override;
    void InitLabels() override;
    // The offset pair's last values: a move shifts every point by the change.
    float m_fOffset[2] = {0, 0};

protected:
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
};

CZEBaseUnitAdjust* ZE_MakeShapeRectClip(const SZE_UNIT_ADJUST_RECORD* record);
CZEBaseUnitAdjust* ZE_MakeShapeCustomRectClip(const SZE_UNIT_ADJUST_RECORD* record);
