// CZEExportSetWnd: the export dialog's right-hand child (template 473): the
// container, output folder and file name, a three-step quality level, and
// the output size, duration and frame rate as information. It proposes the
// file name (prefix, size suffix, time stamp, made unique in the folder),
// keeps the container and folder in the settings store and reports quality
// changes to the export dialog (ZE_NOTIFY_VALUE_CHANGED with the crf or
// "aq"). Its writes of the store do not reach the engine: the export dialog
// hands the whole records over once, at Export.
// Owned by the export dialog. UI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "VXWString.h"
#include "ZEBtnContents.h"
#include "ZEComboBox.h"
#include "ZEDialog.h"
#include "ZERoundEditCtrl.h"
#include "ZEStatic.h"

class CZEClipPlant;
class CZEEIFObjProperty;

inline constexpr ui::UINT ZE_EXPORT_SET_WND_TEMPLATE = 473;

class CZEExportSetWnd : public CZEDialog {
public:
    enum : int {
        ID_FORMAT_LABEL = 10177, ID_FORMAT = 10178, ID_PATH_LABEL = 10173, ID_PATH = 10175, ID_NAME_LABEL = 10387,
        ID_NAME = 10388, ID_QUALITY_LABEL = 11347, ID_QUALITY = 11348, ID_INFO = 11349, ID_RES_LABEL = 10377,
        ID_RES_VALUE = 10378, ID_LENGTH_LABEL = 10484, ID_LENGTH_VALUE = 10485, ID_RATE_LABEL = 10482,
        ID_RATE_VALUE = 10483, ID_MP3_LABEL = 11398
    };

    CZEExportSetWnd(CZEClipPlant* plant, const CVXWString& baseName, ui::Wnd* parent);

    void SetExportSettings(CZEEIFObjProperty* settings) { m_pSettings = settings; }
    void Refresh();
    void UpdateFileName();
    void SyncQuality();
    void UpdateResolutionText();
    void UpdateFrameRateText();
    void NotifyQuality();
    void OnFormatChanged(int index);
    void OnQualityChanged(int index);
    // The folder edit's buttons: 1 the default folder, 2 choose one.
    void OnFolderButton(int kind);
    // Selects the whole file name and gives the edit the focus.
    void FocusFileName();

    const CVXWString& GetFolder() const { return m_strFolder; }
    const CVXWString& GetFileName() const { return m_strFileName; }
    int GetContainer() const { return m_nContainer; }
    int GetQuality() const { return m_nQuality; }
    std::u16string GetResolutionText() const { return m_lblResValue.GetWindowText(); }
    std::u16string GetFrameRateText() const { return m_lblRateValue.GetWindowText(); }
    bool IsFormatListShown() const;

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;
    void Layout(int cx, int cy);

    CZEStatic m_lblFormat, m_lblPath, m_lblName, m_lblQuality, m_lblRes, m_lblResValue, m_lblLength, m_lblLengthValue,
        m_lblRate, m_lblRateValue, m_lblMp3;
    CZEComboBox m_cmbFormat, m_cmbQuality;
    CZERoundPathEditCtrl m_edtFolder;
    CZERoundEditCtrl m_edtName;
    CZEImageButton m_btnInfo;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool CreateControls();
    void ShowFolder();
    void GetOutputSize(int& width, int& height) const;

    CZEClipPlant* m_pPlant;
    CZEEIFObjProperty* m_pSettings = nullptr;
    std::u16string m_folderText, m_nameText; // bound to the edits
    CVXWString m_strFolder, m_strBaseName, m_strFileName;
    uint8_t m_nHours = 0, m_nMinutes = 0, m_nSeconds = 0, m_nFrames = 0;
    int m_nContainer = 0;
    int m_nQuality = 1;
};
