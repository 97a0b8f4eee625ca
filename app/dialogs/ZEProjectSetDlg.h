// CZEProjectSetDlg: the project's frame size and rate (template 102), and the
// base of the new-project form. Aspect presets with their resolutions, free
// width and height boxes with an aspect lock, eight frame rates. It only
// collects values: after OK the caller reads m_nWidth, m_nHeight and
// m_strFrameRate and applies them. UI thread only; modal on the caller's
// stack.
#pragma once

#include <memory>

#include "VXString.h"
#include "ZEButton.h"
#include "ZECheckRadioButton.h"
#include "ZEComboBox.h"
#include "ZEDialog.h"
#include "ZENumCtrl.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_PROJECT_SET_TEMPLATE = 102, ZE_NEW_PROJECT_TEMPLATE = 430;
// The aspect combo's custom entry.
inline constexpr int ZE_ASPECT_CUSTOM = 6;

class CZEProjectSetDlg : public CZEDialog {
public:
    enum : int {
        ID_ASPECT_LABEL = 10501, ID_ASPECT = 10502, ID_RES_LABEL = 10457, ID_RESOLUTION = 10458,
        ID_WIDTH = 10544, ID_TIMES = 10460, ID_HEIGHT = 10545, ID_LOCK = 10835, ID_RATE_LABEL = 10462,
        ID_RATE = 10463, ID_SEPARATOR = 11158
    };

    explicit CZEProjectSetDlg(ui::Wnd* parent) : CZEProjectSetDlg(ZE_PROJECT_SET_TEMPLATE, parent) {}

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void InitControls();
    virtual void LoadProfile();
    virtual void Layout(int cx, int cy);
    void SelectBySize(int width, int height);
    void UpdateRatio();
    void OnAspectChange();
    void OnResolutionChange();
    void OnFrameRateChange();
    // A number box's change report; false for any other source.
    bool OnSizeEdited(ui::HWND source);
    void StoreKeepAspect();
    void OnOK() override;
    void OnCancel() override;

    // The text shown on the lock (the reduced ratio, "16 : 9").
    CVXWString GetLockCaption() const;

    int m_nAspect = -1;
    double m_dRatio = 1.0;
    CVXWString m_strFrameRate;
    int m_nWidth = 0;
    int m_nHeight = 0;

    CZEStatic m_lblAspect, m_lblResolution, m_lblTimes, m_lblRate, m_separator;
    CZEComboBox m_cmbAspect, m_cmbResolution, m_cmbRate;
    CZEIntNumCtrl m_numWidth, m_numHeight;
    CZEChainRadioButton m_chkLock;
    CZERoundButton m_btnOK, m_btnCancel;

protected:
    CZEProjectSetDlg(ui::UINT templateId, ui::Wnd* parent);
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // Creates every control of this dialog (hidden rows are the form's).
    virtual bool CreateControls();
    void FillResolutions(int aspect);
    void SetBoxes(int width, int height);
    void EnableSizeBoxes(bool custom);
    void PushToControls();
    bool IsNewProjectForm() const { return m_nTemplate == ZE_NEW_PROJECT_TEMPLATE; }

    ui::UINT m_nTemplate;
};

// Engine rate to the frame-rate combo's index (30 fps for an unknown rate).
int ZE_FrameRateIndex(double fps);
// The value of a frame-rate item (23.97, 24, ...), 30 for a bad index.
double ZE_FrameRateValue(int index);
// The frame-rate text ("29.97") back to a number, in the C locale.
double ZE_ParseFrameRateText(const CVXWString& text);
