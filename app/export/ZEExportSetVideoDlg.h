// CZEExportSetVideoDlg: the Video page of the export settings dialog
// (template 477): encoder, output size with a keep-aspect lock, frame rate,
// rate control (bit rate, constant bit rate with buffer, quality), GOP and
// B-frames. It shows an encoder property set and writes itself back into the
// set and the settings store on the dialog's OK. Owned by the tab dialog.
// UI thread only.
#pragma once

#include <string>

#include "ZEBtnContents.h"
#include "ZECheckRadioButton.h"
#include "ZEComboBox.h"
#include "ZEDialog.h"
#include "ZEEditCenter.h"
#include "ZEExportValues.h"
#include "ZENumCtrl.h"
#include "ZEStatic.h"

class CZEClipPlant;
class CZEEIFObjProperty;
class CZEExportDlg;

inline constexpr ui::UINT ZE_EXPORT_VIDEO_TEMPLATE = 477;

class CZEExportSetVideoDlg : public CZEDialog {
public:
    enum : int {
        ID_CODEC_LABEL = 10176, ID_RES_LABEL = 10181, ID_RATE_LABEL = 10183, ID_TIMES = 10188, ID_TITLE = 11347,
        ID_MODE_LABEL = 10254, ID_QUALITY_LABEL = 10266, ID_BITRATE_LABEL = 10185, ID_BUFFER_LABEL = 10267,
        ID_GOP_LABEL = 10268, ID_BFRAMES_LABEL = 10269, ID_CRF_LABEL = 10353, ID_DURATION_LABEL = 10352,
        ID_CODEC = 10179, ID_RESOLUTION = 10182, ID_RATE = 10184, ID_MODE = 10248, ID_BITRATE = 10186,
        ID_WIDTH = 10187, ID_HEIGHT = 10189, ID_LOCK = 10993, ID_RATE_EDIT = 10190, ID_QUALITY = 10250,
        ID_BITRATE_EDIT = 10191, ID_BUFFER = 10256, ID_GOP = 10270, ID_BFRAMES = 10252, ID_RESET = 10547,
        ID_INFO_MODE = 11351, ID_INFO_QUALITY = 11349, ID_INFO_BITRATE = 11352, ID_INFO_GOP = 11353
    };

    CZEExportSetVideoDlg(CZEClipPlant* plant, CZEEIFObjProperty* settings, CZEExportDlg* exportDlg, ui::Wnd* parent);

    // Shows set (null: the export settings).
    void LoadFromSet(CZEEIFObjProperty* set);
    // Writes the page into set and the settings store; false for a null set.
    bool SaveToSet(CZEEIFObjProperty* set);
    void ResetFromPreset();
    bool IsAspectLocked() const;
    const SZE_VIDEO_PAGE_VALUES& GetValues() const { return m_values; }
    // The handlers of the lists, boxes and edits (the page's own messages).
    void OnCodecChanged(int item);
    void OnResolutionChanged(int item);
    void OnFrameRateChanged(int item);
    void OnModeChanged(int item);
    void OnBitRateChanged(int item);
    void OnSizeBoxChanged(bool width);
    void OnFrameRateTyped();
    void OnFrameRateLeft();
    void OnNumberEdited(int id);
    void OnNumberLeft(int id);
    std::u16string GetCrfText() const { return m_lblCrf.GetWindowText(); }

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void Layout(int cx, int cy);

    CZEStatic m_lblCodec, m_lblRes, m_lblRate, m_lblTimes, m_lblTitle, m_lblMode, m_lblQuality, m_lblBitRate,
        m_lblBuffer, m_lblGop, m_lblBFrames, m_lblCrf, m_lblDuration;
    CZEComboBox m_cmbCodec, m_cmbResolution, m_cmbRate, m_cmbMode, m_cmbBitRate;
    CZEIntNumCtrl m_numWidth, m_numHeight;
    CZEChainRadioButton m_chkLock;
    CZEEditCenter m_edtRate;
    CZEEditNumExtra m_edtQuality, m_edtBitRate, m_edtBuffer, m_edtGop, m_edtBFrames;
    CZEImageButton m_btnReset, m_btnInfoMode, m_btnInfoQuality, m_btnInfoBitRate, m_btnInfoGop;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool CreateControls();
    void PushToControls();
    void EnableRateControls();
    void UpdateRatio();
    void UpdateCrfLabel();
    void UpdateDurationLabel();
    // Shows the custom bit rate box when it applies and lays the page out again.
    void ShowCustomBitRate();
    // Places the children in the client again (the crf text and the custom
    // bit rate box move what follows them).
    void Relayout();
    CZEEditNumExtra* NumberEdit(int id);
    std::u16string& NumberText(int id);

    CZEClipPlant* m_pPlant;
    CZEEIFObjProperty* m_pSettings;
    CZEExportDlg* m_pExportDlg;
    SZE_VIDEO_PAGE_VALUES m_values;
    bool m_available[5] = {};
    double m_dRatio = 16.0 / 9.0;
    // The number edits' last accepted texts (without suffix).
    std::u16string m_strQuality, m_strBitRate, m_strBuffer, m_strGop, m_strBFrames, m_strRate;
    bool m_bUpdating = false;
};
