// The shape-clip panels whose unit is drawn in a rectangle the user also
// moves and resizes on the player: CZEFixRectFrameUnitAdjust (a square:
// position and one scale) and CZERectFrameUnitAdjust (width and height, and
// for some shapes an angle). Each owns the frame controls below the shape's
// own rows (the centre lock, the offset-scale bar, the position pair and the
// scale slider or size pair) and keeps them, the unit and the frame over
// the player in step both ways. The panel belongs to its unit window; UI
// thread only.
#pragma once

#include <functional>

#include "ZECheckRadioButton.h"
#include "ZECommonCtrlWnd.h"
#include "ZEGenericUnitAdjust.h"
#include "ZEOffsetCtrls.h"

class CZERectFrameInfo;

inline constexpr ui::UINT ZE_UNIT_LOCK_ID = 10205;

// The centring, squaring and frame-record steps both bases share.
class CZEFrameUnitAdjustBase : public CZEGenericUnitAdjust {
public:
    using CZEGenericUnitAdjust::CZEGenericUnitAdjust;
    ~CZEFrameUnitAdjustBase() override;

    void OnAspectLockClicked();
    // The preview picture in pixels (0, 0 without an engine).
    static void GetPreviewPixels(int& width, int& height);

    int m_bAspectLock = 0;
    CZECheckRadioButton m_lockButton;

protected:
    int m_nDefaultLock = 0;
    float m_fDefaultPosition[2] = {0, 0};
    // The record's style bit 0x10 set to the lock, marked when it changed.
    void SyncLockStyle(CZERectFrameInfo* info) const;
    CZERectFrameInfo* PreviewRect();
    bool CreateLockButton();
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // A frame control's code-26 notice; false for another sender.
    virtual bool OnFrameControlNotify(const void* sender, const void* value) = 0;
    virtual bool CreateFrameControls() = 0;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
};

class CZEFixRectFrameUnitAdjust : public CZEFrameUnitAdjustBase {
public:
    CZEFixRectFrameUnitAdjust(const SZE_UNIT_ADJUST_RECORD* record, std::vector<SZE_ADJUST_ROW> rows);
    ~CZEFixRectFrameUnitAdjust() override;

    int LoadValues() override;
    int OnPreviewFrameChanged(CZEObjFrameData* frame, int code) override;
    void ResetExtraDefaults() override;
    void InitLabels() override;
    void RefreshControls() override;
    void ApplyAllValues() override;
    void PaintLabels(gdi::Dc* dc) override;
    void CreateFrameInfo() override;
    void LayoutControls(int width, int height) override;
    virtual void EnableFrameControls(ui::BOOL on);
    virtual void LayoutFrameControls(gdi::RECT& row, int cx);

    void PushPositionToFrame();
    void ApplyPositionToUnit();
    bool OnFrameControlNotify(const void* sender, const void* value) override;

    CZEOffsetScaleBarWnd m_scaleBar{false};
    CZEPairCtrlWnd m_position{6216, 0.359f, 0.25f};
    CZECommonCtrlWnd m_scaleSlider{6061, 500, 10, 5000, 2};
    float m_fPosition[2] = {0, 0};
    float m_fScale = 0;
    void TakeFrameDefaults(CZEEIFClipUnit* unit) override;
    float m_fDefaultScale = 0.5f;

protected:
    bool CreateFrameControls() override;
};

class CZERectFrameUnitAdjust : public CZEFrameUnitAdjustBase {
public:
    CZERectFrameUnitAdjust(const SZE_UNIT_ADJUST_RECORD* record, std::vector<SZE_ADJUST_ROW> rows, int barMode);
    ~CZERectFrameUnitAdjust() override;

    int LoadValues() override;
    int OnPreviewFrameChanged(CZEObjFrameData* frame, int code) override;
    void ResetExtraDefaults() override;
    void InitLabels() override;
    void RefreshControls() override;
    void ApplyAllValues() override;
    void PaintLabels(gdi::Dc* dc) override;
    void CreateFrameInfo() override;
    void LayoutControls(int width, int height) override;
    // The angle of the shapes whose record names an angle row (nothing for
    // the others): the frame's angle into the row, the row into the unit
    // (one refresh; answers 0) and into the frame.
    virtual int ApplyAngleToUnit();
    virtual void EnableFrameControls(ui::BOOL on);
    virtual void LayoutFrameControls(gdi::RECT& row, int cx);
    virtual void PushAngleToFrame();
    virtual void ShowAngle();

    void PushPositionToFrame();
    void ApplyPositionToUnit();
    void PushSizeToFrame();
    // The frame's changes into the pairs and the unit; 1 when any.
    int ApplyFrameChange(CZEObjFrameData* frame);
    bool OnFrameControlNotify(const void* sender, const void* value) override;

    CZEOffsetScaleBarWnd m_scaleBar;
    CZEPairCtrlWnd m_position{6216, 0.25f, 0.25f};
    CZEPairCtrlWnd m_size{6061, 0.5f, 0.5f};
    int m_bRotatable = 0;
    int m_nAngle = 0;
    void TakeFrameDefaults(CZEEIFClipUnit* unit) override;
    float m_fDefaultSize[2] = {0.5f, 0.5f};

protected:
    bool CreateFrameControls() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    int AngleRow() const;
};

// Lays a frame panel out: its rows with the frame block (placed by frame
// from the rectangle's bottom, which it leaves at its last control) where
// the record puts it; answers the content height.
int ZE_LayoutFramedRows(CZEGenericUnitAdjust* panel, CZEAdjustRows& rows, int width, int height, int labelColumn,
                        const std::function<void(gdi::RECT&)>& frame, int top = 0);
