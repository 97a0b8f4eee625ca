// CZEPictureAttDlg: the attribute dialog of a picture object on the
// timeline, a layered image (CZEMTImgAttDlg, template 359) or a sticker
// (CZEStickerAttDlg, template 336): position, size with fixed ratio and
// centre anchor, the nine anchors, rotation, opacity, the entrance and exit
// rows and repeat. Every change goes into the unit at once by the value ids
// of the dialog's table and keeps the frame of handles on the player in
// step; a drag on the player comes back through OnFrameChanged. The two
// kinds differ only in their tables. The unit wrapper is the pane's; UI
// thread only.
#pragma once

#include "ZECheckRadioButton.h"
#include "ZECommonCtrlWnd.h"
#include "ZEGPMotionDataDlg.h"
#include "ZENumCtrl.h"
#include "ZEObjHandleDialog.h"
#include "ZEOffsetCtrls.h"
#include "ZEStatic.h"

class CZEEIFClipUnit;

// The engine value ids a picture kind is edited by.
struct SZE_PICTURE_VALUE_IDS {
    int unitKind; // the engine unit's kind
    int position, scale, rotation, opacity, anchor, editMode, fixedRatio, repeat;
    const SZE_MOTION_ROW_IDS* motion;
};
// The centre anchor is value 1 of either kind.
inline constexpr int ZE_PICTURE_CENTER_ANCHOR = 1;
inline constexpr SZE_PICTURE_VALUE_IDS ZE_MTIMG_VALUES{6, 100, 101, 102, 103, 114, 112, 113, 115, ZE_MTIMG_MOTION_ROWS};
inline constexpr SZE_PICTURE_VALUE_IDS ZE_STICKER_VALUES{8, 500, 501, 502, 503, 504, 513, 601, 600, ZE_MOTION_ROWS};

class CZEPictureAttDlg : public CZEGPMotionDataDlg, public CZEObjHandleDialog {
public:
    enum : int {
        ID_POS_LABEL = 10903, ID_SIZE_LABEL = 10223, ID_X_LETTER = 10232, ID_Y_LETTER = 10235, ID_W_LETTER = 11241,
        ID_H_LETTER = 11242, ID_X = 10233, ID_Y = 10236, ID_W = 11005, ID_H = 11006, ID_FIXED_RATIO = 11083,
        ID_CENTER_ANCHOR = 10205, ID_REPEAT = 11085
    };
    // The content's height at 100 %: the repeat row's bottom + 10.
    static constexpr int kContentHeight = 236;

    CZEPictureAttDlg(ui::UINT templateId, ui::Wnd* parent, const SZE_PICTURE_VALUE_IDS& ids);
    ~CZEPictureAttDlg() override;

    const SZE_PICTURE_VALUE_IDS& GetIds() const { return m_ids; }
    // Reads every value of unit into the controls, puts the unit in the
    // edit view (edit mode 1) and makes the frame on the player; 0 for a
    // null unit or one of another kind (the dialog unchanged), else 1.
    int BindUnit(CZEEIFClipUnit* unit) override;
    CZEEIFClipUnit* GetUnit() const { return m_pUnit; }
    // Copies the unit's position, size and rotation into the frame and has
    // the player re-read it; nothing without a frame.
    void SyncFrame();
    // Forgets the frame when the anchor no longer holds it.
    void ForgetFrame() { GetPreviewFrame(); }

    void InitControls() override;
    void RefreshControls() override;
    void OnFrameChanged() override;
    ui::BOOL OnInitDialog() override;
    // Places the controls for a client width; the content height follows.
    void LayoutControls(int width);
    int GetContentHeight() const { return m_nContentHeight; }

    int IsFixedRatio() const { return m_bFixedRatio; }
    int IsCenterAnchor() const { return m_bCenterAnchor; }
    int IsRepeat() const { return m_bRepeat; }
    CZEPercentNumCtrl& GetBox(int id);
    CZECommonCtrlWnd& GetRotation() { return m_rotation; }
    CZECommonCtrlWnd& GetOpacity() { return m_opacity; }
    CZEOffsetArrowCtrlWnd& GetArrows() { return m_arrows; }
    CZECheckRadioButton& GetCheck(int id);

    // The user's changes, as the controls report them.
    void OnPositionBoxes();
    void OnSizeBox(bool width);
    void OnAnchorChosen(int anchor);
    void OnRotationChanged();
    void OnOpacityChanged();
    void ToggleFixedRatio();
    void ToggleCenterAnchor();
    void ToggleRepeat();

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool CreateControls();
    void Paint();
    // The unit's place, size, rotation and opacity into the controls.
    void ShowPlacement();
    // After a change that moves, sizes or turns the object.
    void AfterPlacementChange();
    void WriteScale();
    void SetInt(int id, int value);
    int GetInt(int id) const;
    bool GetPair(int id, float pair[2]) const;

    const SZE_PICTURE_VALUE_IDS& m_ids;
    CZEEIFClipUnit* m_pUnit = nullptr; // the pane's
    CZEStatic m_posLabel, m_sizeLabel, m_letters[4];
    CZEPercentNumCtrl m_x, m_y, m_w, m_h;
    CZECommonCtrlWnd m_opacity, m_rotation;
    CZECheckRadioButton m_fixedRatio, m_centerAnchor, m_repeat;
    CZEOffsetArrowCtrlWnd m_arrows;
    int m_bCenterAnchor = 0, m_bFixedRatio = 1, m_bRepeat = 1;
    int m_nContentHeight = kContentHeight;
};

class CZEMTImgAttDlg : public CZEPictureAttDlg {
public:
    explicit CZEMTImgAttDlg(ui::Wnd* parent) : CZEPictureAttDlg(359, parent, ZE_MTIMG_VALUES) {}
};

class CZEStickerAttDlg : public CZEPictureAttDlg {
public:
    explicit CZEStickerAttDlg(ui::Wnd* parent) : CZEPictureAttDlg(336, parent, ZE_STICKER_VALUES) {}
};
