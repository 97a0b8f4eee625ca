/*
 * Runs the modal export dialog from the making of its two child windows to the hand-over of its
 * result. The encoder sets are made after the windows, then filled with defaults. Choices are kept
 * in two places: the settings store, whose records go to the engine at export, and one export
 * property set that this dialog shares with its settings window and the advanced dialog. Children
 * report changes by notification codes. The folder and file name are copied out while the window
 * is being destroyed, so the caller can read them once the modal loop has ended.
 */
#include "ZEExportDlg.h"

#include <cstdlib>

#include "VXExportSettings.h"
#include "VXGeometry.h"
#include "VXInterface.h"
#include "ZEAppSettingStore.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEIFObjProperty.h"
#include "ZEEncoderSet.h"
#include "ZEEngineSettings.h"
#include "ZEExportLook.h"
#include "ZEExportRate.h"
#include "ZEExportSetDlg.h"
#include "ZEExportSetWnd.h"
#include "ZEExportValues.h"
#include "ZEFileUtil.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEPresetWnd.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {

constexpr int kCaption = 6129, kSavePresetText = 7102, kAdvancedText = 6158, kExportText = 6033;
constexpr int kEmptyNameText = 6923, kReplaceText = 6933;

} // namespace

// Also null when the registered store is of another type, because the cast then fails; callers
// test the result.
CZEAppSettingStore* ZE_GetExportStore() { return dynamic_cast<CZEAppSettingStore*>(ZE_GetSettingStore()); }

CZEExportDlg::CZEExportDlg(CZEClipMgr* clipMgr, const VXWChar* baseName, ui::Wnd* parent)
    : CZEExportBandDlg(ZE_EXPORT_DLG_TEMPLATE, parent), m_pPlant(clipMgr ? clipMgr->GetPlant() : nullptr),
      m_btnSavePreset(ZE_EXPORT_BACK, false, false), m_btnAdvanced(ZE_EXPORT_BACK, false, false),
      m_btnExport(ZE_EXPORT_BACK, false, false), m_btnCancel(ZE_EXPORT_BACK, false, false)
{
    // A null base name counts as empty. Line feeds become spaces, since Windows allows none in a
    // file name.
    m_strBaseName = baseName ? baseName : u"";
    m_strBaseName.Replace(u'\n', u' ');
}

CZEExportDlg::~CZEExportDlg()
{
    // The windows go before the sets they point at.
    if (m_pSetWnd && m_pSetWnd->GetSafeHwnd())
        m_pSetWnd->DestroyWindow();
    if (m_pPresetWnd && m_pPresetWnd->GetSafeHwnd())
        m_pPresetWnd->DestroyWindow();
    // Members are destroyed in reverse order of declaration, which would free the property sets
    // before these windows; the explicit resets turn that round.
    m_pSetWnd.reset();
    m_pPresetWnd.reset();
}

int CZEExportDlg::GetContainer() const
{
    // Without a store the container stays 0, MP4.
    uint8_t container = 0;
    if (CZEAppSettingStore* store = ZE_GetExportStore())
        store->GetValue(EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT, container);
    return container;
}

int CZEExportDlg::OnCreate()
{
    // The encoders are reset before the NVIDIA codec is stored, so the reset cannot undo that
    // choice. ApplyDefaultSettings later reads the codec back from the store, so the value written
    // here decides the encoder of the defaults.
    if (CZEAppSettingStore* store = ZE_GetExportStore()) {
        store->ResetEncoders();
        if (m_pPlant && m_pPlant->CheckHWCodec(ZE_CODEC_H264_NVIDIA))
            store->StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_CODEC, uint8_t(ZE_CODEC_H264_NVIDIA));
    }
    m_pPresetWnd = std::make_unique<CZEPresetWnd>(m_pPlant, this);
    if (!m_pPresetWnd->Create(ZE_PRESET_WND_TEMPLATE, this))
        return -1;
    m_pSetWnd = std::make_unique<CZEExportSetWnd>(m_pPlant, m_strBaseName, this);
    if (!m_pSetWnd->Create(ZE_EXPORT_SET_WND_TEMPLATE, this))
        return -1;
    return 0;
}

ui::BOOL CZEExportDlg::OnInitDialog()
{
    const ui::BOOL result = CZEExportBandDlg::OnInitDialog();
    ZE_SetScaledWindowSize(this, 800, 680);
    SetWindowText(ZE_ExportText(kCaption).c_str());
    // The export set must exist before the settings window is given its pointer and before
    // ApplyDefaultSettings copies into it. The dialog keeps ownership; the window gets a plain
    // pointer.
    if (m_pPlant)
        m_pExportSettings.reset(m_pPlant->CreateExportProperty());
    if (m_pSetWnd)
        m_pSetWnd->SetExportSettings(m_pExportSettings.get());
    ApplyDefaultSettings();

    CreateButtonBand({{&m_btnSavePreset, ID_SAVE_PRESET, kSavePresetText}, {&m_btnAdvanced, ID_ADVANCED, kAdvancedText}},
                     m_btnExport, kExportText, m_btnCancel);
    // The first layout comes after the band is made, so the buttons have windows to place.
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    return result;
}

void CZEExportDlg::CopyEncoderSettings(CZEEIFObjProperty* source, bool clear)
{
    ZE_CopyEncoderSettings(m_pExportSettings.get(), source, clear);
}

void CZEExportDlg::ApplyDefaultSettings()
{
    // The working set is made on the first call and refilled by later ones. Without a plant, or
    // with a set that holds no property, nothing changes, not even the selected preset.
    if (!m_pWorkSettings && m_pPlant)
        m_pWorkSettings.reset(m_pPlant->CreateNewProperty());
    CZEEIFObjProperty* work = m_pWorkSettings.get();
    if (!work || !work->GetProperty())
        return;
    CVXInterface* engine = m_pPlant ? m_pPlant->GetEngine() : nullptr;
    // CPU encoding is the starting value in case there is no store to ask.
    uint8_t codec = ZE_CODEC_H264_CPU;
    if (CZEAppSettingStore* store = ZE_GetExportStore())
        store->GetValue(EVX_EXPORT_VIDEO, EVX_EXPID_CODEC, codec);
    ZE_WriteDefaultExportSet(engine, codec, work);
    // Defaults belong to no preset, so the selection goes back to index -1.
    m_selected = SZE_SELECTED_PRESET{};
    CopyEncoderSettings(work, false);
    if (m_pSetWnd)
        m_pSetWnd->Refresh();
}

void CZEExportDlg::OnChildNotify(ui::WPARAM code, ui::LPARAM payload)
{
    // This code must be handled before the payload is wrapped below: CZEExportSetDlg::OnOK sends
    // the property set itself as payload, not a value notification.
    if (code == ZE_NOTIFY_SETTINGS_APPLIED) {
        if (m_pSetWnd)
            m_pSetWnd->Refresh();
        return;
    }
    if (code != ZE_NOTIFY_VALUE_CHANGED)
        return;
    const CZEValueNotify data(payload);
    if (!data)
        return;
    CZEAppSettingStore* store = ZE_GetExportStore();
    if (data.IsFrom(m_pSetWnd.get()) && data.Value()) {
        const int32_t value = data.Read<int32_t>();
        // The quality level goes to a different key by format: "aq" for mp3, "crf" for the rest.
        // For mp3 the bit rate is read back after the quality is stored and written to "ab";
        // without a store it is 0.
        if (ZE_PropGetText(m_pExportSettings.get(), "f") == "mp3") {
            ZE_PropSetInt(m_pExportSettings.get(), "aq", value);
            int32_t bitRate = 0;
            if (store) {
                store->StoreExportValue(EVX_EXPORT_AUDIO, EVX_EXPID_QUALITY, value);
                store->GetValue(EVX_EXPORT_AUDIO, EVX_EXPID_BIT_RATE, bitRate);
            }
            ZE_PropSetInt(m_pExportSettings.get(), "ab", bitRate);
        } else {
            ZE_PropSetInt(m_pExportSettings.get(), "crf", value);
            if (store)
                store->StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_QUALITY, value);
        }
    }
}

ui::LRESULT CZEExportDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    OnChildNotify(wParam, lParam);
    return 1;
}

bool CZEExportDlg::OnExport()
{
    if (!m_pSetWnd)
        return false;
    // The checks run from cheap to final: an empty name puts the focus back in the name field, an
    // existing file needs a yes. The store's records are sent only after both, so a refused export
    // sends the engine nothing.
    const CVXWString folder = m_pSetWnd->GetFolder(), name = m_pSetWnd->GetFileName();
    if (name.IsEmpty()) {
        const CVXWString text = ZE_GetResText(kEmptyNameText);
        const int ok[] = {1};
        ZE_MessageBox(text.GetString(), ok, 1, m_hWnd, nullptr);
        m_pSetWnd->FocusFileName();
        return false;
    }
    const CVXWString path = ZE_ExportOutputPath(folder, name, GetContainer());
    if (ZE_FileExists(path.GetString()) && !ZE_AskYesNoById(kReplaceText, m_hWnd))
        return false;
    if (CZEAppSettingStore* store = ZE_GetExportStore())
        ZE_SendExportRecords(*store, m_pPlant ? m_pPlant->GetEngine() : nullptr);
    // Ending the dialog leads to WM_DESTROY, where the output name and folder are filled.
    EndDialog(1);
    return true;
}

void CZEExportDlg::OnOK() { OnExport(); }

void CZEExportDlg::OnAdvanced()
{
    // The advanced dialog works on this dialog's own export set. On OK it sends
    // ZE_NOTIFY_SETTINGS_APPLIED, which refreshes the settings window.
    CZEExportSetDlg dialog(m_pPlant, m_pExportSettings.get(), this);
    dialog.DoModal();
}

void CZEExportDlg::OnSavePreset()
{
    if (m_pPresetWnd)
        m_pPresetWnd->SaveUserPreset();
}

void CZEExportDlg::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return;
    // With a client of 800 × 680 at 100 %, the preset window is 200 × 615, the settings window
    // starts at x 201 and is 599 wide, and the buttons start at y 625. Column 200 stays free for
    // the dividing line.
    const int left = ZE_ScaleInt(200), bottom = ZE_ScaleInt(65);
    if (m_pPresetWnd)
        ZE_PlacePixels(*m_pPresetWnd, 0, 0, left, cy - bottom);
    if (m_pSetWnd)
        ZE_PlacePixels(*m_pSetWnd, ZE_ScaleInt(201), 0, cx - ZE_ScaleInt(201), cy - bottom);
    PlaceButtonBand(cx, cy - ZE_ScaleInt(55));
}

void CZEExportDlg::Paint()
{
    ui::RECT client{};
    GetClientRect(&client);
    // At least one pixel, so the lines do not vanish at small scales.
    const int line = std::max(1, ZE_ScaleInt(1));
    ZE_PaintExportBackground(this, {ui::RECT{ZE_ScaleInt(200), 0, ZE_ScaleInt(200) + line, client.bottom - ZE_ScaleInt(63)},
                                    ui::RECT{0, client.bottom - ZE_ScaleInt(64), client.right,
                                             client.bottom - ZE_ScaleInt(64) + line}});
}

ui::LRESULT CZEExportDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    // A parent gets WM_DESTROY before its children are destroyed, so the settings window's fields
    // can still be read here.
    case ui::WM_DESTROY:
        if (m_pSetWnd) {
            m_strOutName = m_pSetWnd->GetFileName();
            m_strOutFolder = m_pSetWnd->GetFolder();
        }
        break;
    case ui::WM_COMMAND:
        if (ui::HIWORD(wParam) == ui::BN_CLICKED) {
            switch (ui::LOWORD(wParam)) {
            case ID_SAVE_PRESET: OnSavePreset(); return 0;
            case ID_ADVANCED: OnAdvanced(); return 0;
            default: break;
            }
        }
        break;
    default: break;
    }
    return CZEExportBandDlg::WindowProc(message, wParam, lParam);
}

// The caller's array must hold five entries, indexed by the codec constants. A null plant leaves
// just the two software encoders; AMD is reported as absent in every case.
void ZE_GetAvailableCodecs(CZEClipPlant* plant, bool available[5])
{
    available[ZE_CODEC_MPEG4] = available[ZE_CODEC_H264_CPU] = true;
    available[ZE_CODEC_H264_NVIDIA] = plant && plant->CheckHWCodec(ZE_CODEC_H264_NVIDIA);
    available[ZE_CODEC_H264_INTEL] = plant && plant->CheckHWCodec(ZE_CODEC_H264_INTEL);
    available[ZE_CODEC_H264_AMD] = false;
}
