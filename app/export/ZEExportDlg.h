// CZEExportDlg: the modal export dialog (template 470): the preset window on
// the left, the settings window on the right, and the save-preset, advanced,
// export and cancel buttons. It keeps two encoder property sets of the engine
// (the working defaults and the export settings the windows and pages work
// on) and, at export, hands the settings store's whole video, audio and
// format records to the engine; the caller then reads the output folder and
// file name and starts the export. UI thread only; modal on the caller's
// stack.
#pragma once

#include <cstdint>
#include <memory>

#include "VXWString.h"
#include "ZEButton.h"
#include "ZEExportBandDlg.h"

class CZEAppSettingStore;
class CZEClipMgr;
class CZEClipPlant;
class CZEEIFObjProperty;
class CZEExportSetWnd;
class CZEPresetWnd;

inline constexpr ui::UINT ZE_EXPORT_DLG_TEMPLATE = 470;

// The preset the user chose last: list kind (the category), whether it is a
// user preset, and its index (-1 none).
struct SZE_SELECTED_PRESET {
    int32_t listKind = 0;
    uint8_t user = 0;
    int32_t index = -1;
};

class CZEExportDlg : public CZEExportBandDlg {
public:
    enum : int { ID_SAVE_PRESET = 10172, ID_ADVANCED = 10376 };
    CZEExportDlg(CZEClipMgr* clipMgr, const VXWChar* baseName, ui::Wnd* parent);
    ~CZEExportDlg() override;

    // Copies the encoder names of source into the export settings.
    void CopyEncoderSettings(CZEEIFObjProperty* source, bool clear);
    // Fills the working settings with the defaults and copies them over.
    void ApplyDefaultSettings();
    // Code 25: the pages were saved; code 26: a quality level (payload freed).
    void OnChildNotify(ui::WPARAM code, ui::LPARAM payload);
    // The export button: false (the dialog stays) when the name is empty or
    // the user keeps an existing file.
    bool OnExport();
    void OnAdvanced();
    void OnSavePreset();

    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void OnOK() override;

    CZEClipPlant* GetClipPlant() const { return m_pPlant; }
    CZEEIFObjProperty* GetExportSettings() const { return m_pExportSettings.get(); }
    CZEEIFObjProperty* GetWorkingSettings() const { return m_pWorkSettings.get(); }
    CZEExportSetWnd* GetSetWnd() const { return m_pSetWnd.get(); }
    CZEPresetWnd* GetPresetWnd() const { return m_pPresetWnd.get(); }
    // The settings store's container (EVX_EXPID_FORMAT): 0 MP4, 1 FLV, 2 MP3.
    int GetContainer() const;
    void Layout(int cx, int cy) override;

    SZE_SELECTED_PRESET m_selected;
    // Filled when the dialog is destroyed.
    CVXWString m_strOutFolder, m_strOutName;
    CVXWString m_strBaseName;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    int OnCreate() override;
    void Paint() override;

private:
    std::unique_ptr<CZEExportSetWnd> m_pSetWnd;
    std::unique_ptr<CZEPresetWnd> m_pPresetWnd;
    std::unique_ptr<CZEEIFObjProperty> m_pWorkSettings;
    std::unique_ptr<CZEEIFObjProperty> m_pExportSettings;
    CZEClipPlant* m_pPlant;
    CZERoundBDerButton m_btnSavePreset, m_btnAdvanced;
    CZERoundButton m_btnExport, m_btnCancel;
};

// The program's settings store as the export windows write it; null while
// none is registered.
CZEAppSettingStore* ZE_GetExportStore();
// The video encoders the computer offers, by codec index: MPEG-4 and
// H264(CPU) always, NVIDIA and Intel when the engine found them.
void ZE_GetAvailableCodecs(CZEClipPlant* plant, bool available[5]);
