// CZERectFrameBaseAdjust: the base of the panels whose effect has a
// rectangle the user places on the player: the offset-scale bar (centre
// across and down, square by width and by height), the position and size
// pairs and the centre lock, the frame record the player draws, and the
// two-way sync between the controls, the effect (position 14, size 15,
// lock 13) and the frame. The panel belongs to its host; UI thread only.
#pragma once

#include "ZEBaseAdjust.h"
#include "ZECheckRadioButton.h"
#include "ZEOffsetCtrls.h"

class CZERectFrameInfo;

inline constexpr ui::UINT ZE_RECT_LOCK_ID = 10205;
// Frame record bits of this base.
inline constexpr uint8_t ZE_RECT_FRAME_FLAGS = 0x25, ZE_RECT_FRAME_ROTATES = 0x02, ZE_RECT_FRAME_CENTRED = 0x10;

class CZERectFrameBaseAdjust : public CZEBaseAdjust {
public:
    CZERectFrameBaseAdjust(const SZE_ADJUST_RECORD* head, int kind, int index);
    ~CZERectFrameBaseAdjust() override;

    void InitLabels() override;
    void ResetToDefaults() override;
    int AttachPreviewFrame() override;
    int OnPreviewFrameChanged(CZEObjFrameData* frame) override;
    void RefreshControls() override;
    void PaintLabels(gdi::Dc* dc) override;

    // --- The slots this base adds, in their order ---
    virtual int ApplyFramePosition();
    virtual int ApplyFrameSize();
    virtual int ApplyFrameShape(int commit) { return (void)commit, 0; }
    virtual void OnPositionEdited();
    virtual void OnSizeEdited();
    virtual void EnableControls(int enable);
    // row: the layout cursor {left, top, right, bottom}; it ends below the
    // size pair.
    virtual void LayoutFrameControls(gdi::RECT& row, int width);
    virtual void ApplyAllValues() = 0;
    virtual void ShowFrameShape() {}

    void SyncFromFrame();
    // A code-26 record's sender: the bar (k its step), a pair; 1 when it was
    // one of them.
    int OnScaleBarNotify(const void* sender, int k);
    void CommitFrameShape();
    void OnLockClicked();
    // The frame's position read back from the effect (at the bar's frame in
    // key-frame mode) into the position pair.
    void ReadBackPosition(CZEEIFFilter* effect);
    // The effect's frame geometry and lock into the pairs (key values at
    // frame in key-frame mode).
    void ReadFrame(CZEEIFFilter* effect, int frame);

    int m_bCentreLock = 0;
    CZECheckRadioButton m_lockButton;
    CZEOffsetScaleBarWnd m_scaleBar{true};
    CZEPairCtrlWnd m_position{6216, 0.359f, 0.25f};
    CZEPairCtrlWnd m_size{6061, 0.281f, 0.5f};
    int m_bRotationHandle = 0;
    int m_nShapeValue = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The run-time frame controls (the create handler's part).
    bool CreateFrameControls();
};

// The centring and squaring steps of the bar on a preview W x H with the
// framed picture R pixels large; steps that would divide by 0 are skipped.
// Pure arithmetic, any thread.
float ZE_RectCentreAcross(float width, int previewWidth, float x);
float ZE_RectCentreDown(float height, int previewHeight, float y);
float ZE_RectSquareByWidth(float width, float height, int pictureWidth, int pictureHeight);
float ZE_RectSquareByHeight(float width, float height, int pictureWidth, int pictureHeight);
// The frame controls of a rectangle below row (the bar with room for four
// buttons, the position pair, the size pair with the lock beside it); row
// ends as the size pair's row. Nothing before the position pair has a
// window. UI thread.
void ZE_LayoutRectFrameControls(CZEOffsetScaleBarWnd& bar, CZEPairCtrlWnd& position, CZEPairCtrlWnd& size,
                                ui::Wnd& lockButton, int labelColumn, gdi::RECT& row, int width);
