// CZEExportSetAudioDlg: the Audio page of the export settings dialog
// (template 478): codec, channels, sample rate and bit rate with a custom
// value. It shows an encoder property set; the tab dialog writes it back on
// OK. Owned by the tab dialog. UI thread only.
#pragma once

#include <string>

#include "ZEBtnContents.h"
#include "ZEComboBox.h"
#include "ZEDialog.h"
#include "ZEEditCenter.h"
#include "ZEExportValues.h"
#include "ZEStatic.h"

class CZEClipPlant;
class CZEEIFObjProperty;
class CZEExportDlg;

inline constexpr ui::UINT ZE_EXPORT_AUDIO_TEMPLATE = 478;

class CZEExportSetAudioDlg : public CZEDialog {
public:
    enum : int {
        ID_CODEC_LABEL = 10192, ID_CHANNELS_LABEL = 10195, ID_RATE_LABEL = 10197, ID_TITLE = 10272,
        ID_BITRATE_LABEL = 10199, ID_CODEC = 10193, ID_CHANNELS = 10196, ID_RATE = 10198, ID_BITRATE = 10200,
        ID_BITRATE_EDIT = 10201, ID_RESET = 10547
    };

    CZEExportSetAudioDlg(CZEClipPlant* plant, CZEEIFObjProperty* settings, CZEExportDlg* exportDlg, ui::Wnd* parent);

    void LoadFromSet(CZEEIFObjProperty* set);
    void ResetFromPreset();
    bool SaveToSet(CZEEIFObjProperty* set);
    void OnListChanged(int id);
    void OnBitRateTyped();
    void OnBitRateLeft();
    const SZE_AUDIO_PAGE_VALUES& GetValues() const { return m_values; }
    bool IsCustomEditShown() const;

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void Layout(int cx, int cy);

    CZEStatic m_lblCodec, m_lblChannels, m_lblRate, m_lblTitle, m_lblBitRate;
    CZEComboBox m_cmbCodec, m_cmbChannels, m_cmbRate, m_cmbBitRate;
    CZEEditNumExtra m_edtBitRate;
    CZEImageButton m_btnReset;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void PushToControls();

    CZEClipPlant* m_pPlant;
    CZEEIFObjProperty* m_pSettings;
    CZEExportDlg* m_pExportDlg;
    SZE_AUDIO_PAGE_VALUES m_values;
    bool m_bUpdating = false;
};
