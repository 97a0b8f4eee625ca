/*
 * Runs a dialog page that sits between an encoder property set, the settings store and the
 * controls. OnInitDialog creates the controls by hand, reads folder and container from the store,
 * then fills the rest. Refresh goes from the property set to the page, while the On... handlers go
 * from the page to the store, the property set and the parent. The container number steers the
 * file extension, the meaning of the quality levels and which rows are laid out, so it has to be
 * current before the name, quality or layout is updated.
 */
#include "ZEExportSetWnd.h"

#include <cstdio>

#include "VXExportSettings.h"
#include "VXGeometry.h"
#include "VXInterface.h"
#include "ZEAppSettingStore.h"
#include "ZEClipPlant.h"
#include "ZEEIFObjProperty.h"
#include "ZEEncoderSet.h"
#include "ZEExportDlg.h"
#include "ZEExportLook.h"
#include "ZEExportValues.h"
#include "ZEFileDialogs.h"
#include "ZEFileNameChars.h"
#include "ZEFileUtil.h"
#include "ZEFrameSourceInfo.h"
#include "ZEMessageBox.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {

// Text ids of the labels in the left column. Layout makes the column as wide as the widest of
// these texts, so a new label there needs its id here too or its text may not fit. The "MP3" label
// is left out because it stands in the value column.
constexpr int kLabelIds[] = {6152, 6153, 6155, 6156, 6157, 6167, 6093};
constexpr int kHighText = 7541, kNormalText = 7542, kLowText = 7543, kInfoTip = 7544, kBrowseTitle = 6545;
constexpr int kNotWritable = 7901;

} // namespace

CZEExportSetWnd::CZEExportSetWnd(CZEClipPlant* plant, const CVXWString& baseName, ui::Wnd* parent)
    : CZEDialog(ZE_EXPORT_SET_WND_TEMPLATE, parent), m_cmbFormat(0, ZE_EXPORT_BACK), m_cmbQuality(0, ZE_EXPORT_BACK),
      m_edtFolder(ZE_EXPORT_BACK, ZE_EDIT_BTN_RESET | ZE_EDIT_BTN_FOLDER), m_edtName(ZE_EXPORT_BACK, 0),
      m_pPlant(plant), m_strBaseName(baseName)
{
    m_nFontSize += 8 - 9; // the skin's base size + 8
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_PASSES;
}

// The && chain stops at the first control that fails, so the ones after it have no window. That is
// why other methods ask GetSafeHwnd before they touch a control. All rectangles are empty here;
// Layout gives the real places.
bool CZEExportSetWnd::CreateControls()
{
    bool ok = ZE_CreateExportLabel(m_lblFormat, this, ID_FORMAT_LABEL, 6152) &&
              ZE_CreateExportLabel(m_lblPath, this, ID_PATH_LABEL, 6153) &&
              ZE_CreateExportLabel(m_lblName, this, ID_NAME_LABEL, 6155) &&
              ZE_CreateExportLabel(m_lblQuality, this, ID_QUALITY_LABEL, 6156) &&
              ZE_CreateExportLabel(m_lblRes, this, ID_RES_LABEL, 6157) &&
              ZE_CreateExportLabel(m_lblResValue, this, ID_RES_VALUE, 0) &&
              ZE_CreateExportLabel(m_lblLength, this, ID_LENGTH_LABEL, 6167) &&
              ZE_CreateExportLabel(m_lblLengthValue, this, ID_LENGTH_VALUE, 0) &&
              ZE_CreateExportLabel(m_lblRate, this, ID_RATE_LABEL, 6093) &&
              ZE_CreateExportLabel(m_lblRateValue, this, ID_RATE_VALUE, 0) &&
              ZE_CreateExportLabel(m_lblMp3, this, ID_MP3_LABEL, 0, u"MP3") &&
              ZE_CreateExportCombo(m_cmbFormat, this, ID_FORMAT) && ZE_CreateExportCombo(m_cmbQuality, this, ID_QUALITY);
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    // Read-only and without a tab stop: the folder changes through the edit's buttons, which end
    // in OnFolderButton, not by typing.
    ok = ok && m_edtFolder.Create(child | ui::kit::ES_AUTOHSCROLL | ui::kit::ES_READONLY, ui::RECT{}, this, ID_PATH);
    ok = ok && m_edtName.Create(child | ui::WS_TABSTOP | ui::kit::ES_AUTOHSCROLL, ui::RECT{}, this, ID_NAME);
    ok = ok && m_btnInfo.Create(u"", child, ui::RECT{}, this, ID_INFO);
    return ok;
}

ui::BOOL CZEExportSetWnd::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    if (!CreateControls())
        return result;
    // The list index is used directly as the container number, here and in OnFormatChanged, so the
    // order of the items must follow those numbers. MP3 has no item.
    ZE_FillExportCombo(m_cmbFormat, {u"MP4", u"FLV"});
    // High, normal, low are levels 0, 1 and 2, the order ZE_QualityValue and ZE_SyncQualityIndex
    // count in. Reordering the items would swap the levels.
    ZE_FillExportCombo(m_cmbQuality, {ZE_ExportText(kHighText), ZE_ExportText(kNormalText), ZE_ExportText(kLowText)});
    m_lblMp3.ShowWindow(ui::SW_HIDE);
    m_btnInfo.SetImages(3870, 3869, 3868, 3869, 3869);
    m_btnInfo.SetFaceColors(ZE_EXPORT_BACK, ZE_EXPORT_BACK, ZE_EXPORT_BACK, ZE_EXPORT_BACK, false);
    m_btnInfo.SetTooltipText(ZE_ExportText(kInfoTip));

    if (CZEAppSettingStore* store = ZE_GetExportStore()) {
        store->GetValue(4, 3, m_strFolder);
        // The format is stored as a uint8_t, so it is read through a variable of that type and not
        // into the int member.
        uint8_t container = 0;
        store->GetValue(EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT, container);
        m_nContainer = container;
    }
    ShowFolder();
    m_cmbFormat.SetCurSel(m_nContainer == ZE_CONTAINER_MP3 ? -1 : m_nContainer);
    // Folder and container must be loaded by now, as the proposed name depends on both. The name
    // edit is still empty at this point, so a new name is built.
    UpdateFileName();
    SyncQuality();
    UpdateResolutionText();
    UpdateFrameRateText();
    // The length is read once, here; Refresh does not renew it. The frames are kept in a member
    // but not shown.
    if (m_pPlant) {
        SZE_PLAY_TIME time;
        int changed = 0;
        m_pPlant->UpdatePlayTime(&time, &changed);
        m_nHours = time.hours, m_nMinutes = time.minutes, m_nSeconds = time.seconds, m_nFrames = time.frames;
    }
    // Large enough for the uint8_t parts at their highest: "255:255:255" takes 12 bytes with its
    // end mark.
    char length[32];
    std::snprintf(length, sizeof length, "%02d:%02d:%02d", m_nHours, m_nMinutes, m_nSeconds);
    m_lblLengthValue.SetWindowText(ZE_ExportAscii(length).c_str());
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    return result;
}

// Sets the fonts, then the inner text margins of the two edits, and lays the page out a second
// time after the one in OnInitDialog.
void CZEExportSetWnd::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    const gdi::HFONT font = ZE_ExportFont(8, false);
    ZE_SetExportFont({&m_lblFormat, &m_lblPath, &m_lblName, &m_lblQuality, &m_lblRes, &m_lblResValue, &m_lblLength,
                      &m_lblLengthValue, &m_lblRate, &m_lblRateValue, &m_lblMp3, &m_cmbFormat, &m_cmbQuality,
                      &m_edtFolder, &m_edtName},
                     font);
    for (CZEBEditCtrl* edit : {static_cast<CZEBEditCtrl*>(&m_edtFolder), static_cast<CZEBEditCtrl*>(&m_edtName)})
        if (edit->GetSafeHwnd())
            edit->UpdateTextRect(ZE_ScaleInt(10));
    m_edtName.SetLimitText(ZE_NAME_EDIT_LIMIT);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
}

void CZEExportSetWnd::DoDataExchange(ui::kit::DataExchange* dx)
{
    CZEDialog::DoDataExchange(dx);
    // OnInitDialog runs the base class before CreateControls, so an exchange at that moment finds
    // no edits and must stop here.
    if (!m_edtName.GetSafeHwnd() || !m_edtFolder.GetSafeHwnd())
        return;
    // The bound texts are refilled from the members before each exchange. When the exchange reads
    // from the edits, the result lands in these copies only; m_strFileName is kept up to date by
    // the EN_CHANGE handler.
    m_folderText = ZE_ExportText(m_strFolder);
    m_nameText = ZE_ExportText(m_strFileName);
    ui::kit::DDX_Text(dx, ID_PATH, m_folderText);
    ui::kit::DDX_Text(dx, ID_NAME, m_nameText);
}

void CZEExportSetWnd::ShowFolder()
{
    if (m_edtFolder.GetSafeHwnd())
        m_edtFolder.SetWindowText(ZE_ExportText(m_strFolder).c_str());
}

void CZEExportSetWnd::GetOutputSize(int& width, int& height) const
{
    const ST_SIZE size = ZE_ProjectOutputSize(m_pPlant ? m_pPlant->GetEngine() : nullptr);
    width = size.width;
    height = size.height;
    // A preset's size that is no positive number leaves the project's.
    const int w = ZE_PropGetInt(m_pSettings, "width", 0), h = ZE_PropGetInt(m_pSettings, "height", 0);
    // Both sides must be positive, or neither is taken: a set with width 1280 and no height gives
    // the project's size, not a mix of the two.
    if (w > 0 && h > 0) {
        width = w;
        height = h;
    }
}

void CZEExportSetWnd::UpdateFileName()
{
    uint8_t options = 0;
    CVXWString prefix;
    if (CZEAppSettingStore* store = ZE_GetExportStore()) {
        store->GetValue(5, 3, options);
        store->GetValue(5, 2, prefix);
    }
    int width = 0, height = 0;
    GetOutputSize(width, height);
    // The text in the edit counts as the current name, so a name typed by the user reaches the
    // check in ZE_ProposeExportName. With the base name "clip", "holiday" stays as it is, while
    // "clip_1280x720" is taken for an earlier proposal and built again.
    if (m_edtName.GetSafeHwnd())
        m_strFileName = ZE_ExportWide(ZE_TrimBlanks(m_edtName.GetWindowText()));
    m_strFileName = ZE_ProposeExportName(m_strFileName, m_strFolder, m_nContainer, options, prefix, m_strBaseName,
                                         width, height);
    if (m_edtName.GetSafeHwnd())
        m_edtName.SetWindowText(ZE_ExportText(m_strFileName).c_str());
}

// Takes the level from the property set to the list without telling the parent; NotifyQuality is
// the way back. m_nQuality is set before the selection, so a change message for the same item
// would end at the test in OnQualityChanged.
void CZEExportSetWnd::SyncQuality()
{
    m_nQuality = ZE_SyncQualityIndex(m_pSettings, m_nContainer == ZE_CONTAINER_MP3);
    if (m_cmbQuality.GetSafeHwnd())
        m_cmbQuality.SetCurSel(m_nQuality);
}

void CZEExportSetWnd::UpdateResolutionText()
{
    int width = 0, height = 0;
    GetOutputSize(width, height);
    char text[64];
    std::snprintf(text, sizeof text, "%d  x  %d", width, height);
    if (m_lblResValue.GetSafeHwnd())
        m_lblResValue.SetWindowText(ZE_ExportAscii(text).c_str());
    // Besides showing the size, this stores it, even when the label has no window yet. Calling the
    // method is therefore not a mere repaint.
    if (CZEAppSettingStore* store = ZE_GetExportStore()) {
        store->StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_WIDTH, int32_t(width));
        store->StoreExportValue(EVX_EXPORT_VIDEO, EVX_EXPID_HEIGHT, int32_t(height));
    }
}

void CZEExportSetWnd::UpdateFrameRateText()
{
    CVXInterface* engine = m_pPlant ? m_pPlant->GetEngine() : nullptr;
    float rate = engine ? float(engine->GetFPS()) : 0.0f;
    // A rate in the property set wins over the engine's. It is kept as a fraction: 30000 over 1001
    // gives about 29.97. A denominator of 0 gives the rate 0 instead of a division by zero.
    if (ZE_PropertyHasValue(m_pSettings, "frame_rate_num")) {
        const float den = ZE_PropGetFloat(m_pSettings, "frame_rate_den");
        rate = den != 0 ? ZE_PropGetFloat(m_pSettings, "frame_rate_num") / den : 0.0f;
    }
    if (m_lblRateValue.GetSafeHwnd()) {
        const std::string text = ZE_RateText(rate);
        m_lblRateValue.SetWindowText(ZE_ExportAscii(text).c_str());
    }
}

bool CZEExportSetWnd::IsFormatListShown() const
{
    // Tests the list's own style bit, so the answer does not depend on whether the dialog around
    // it is visible.
    return m_cmbFormat.GetSafeHwnd() && (m_cmbFormat.GetStyle() & ui::WS_VISIBLE);
}

// Brings the page in line with the property set after that has changed. The container comes first,
// because the name's extension, the quality scale and the layout below all follow from it. A
// format text other than "flv" or "mp3" counts as MP4.
void CZEExportSetWnd::Refresh()
{
    const int container = ZE_ExportContainerOf(ZE_PropGetText(m_pSettings, "f"));
    CZEAppSettingStore* store = ZE_GetExportStore();
    if (container != m_nContainer) {
        m_nContainer = container;
        if (m_cmbFormat.GetSafeHwnd())
            m_cmbFormat.SetCurSel(container == ZE_CONTAINER_MP3 ? -1 : container);
        if (store) {
            store->StoreExportValue(EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT, uint8_t(container));
            // 1 is the audio codec number for MP3, as in ZE_LoadAudioValues; an MP3 container
            // admits no other codec.
            if (container == ZE_CONTAINER_MP3)
                store->StoreExportValue(EVX_EXPORT_AUDIO, EVX_EXPID_CODEC, uint8_t(1));
        }
    }
    UpdateFileName();
    SyncQuality();
    const bool mp3 = m_nContainer == ZE_CONTAINER_MP3;
    // Size and rate are hidden for MP3. Skipping the calls also leaves the stored width and height
    // alone, which UpdateResolutionText would overwrite.
    if (!mp3) {
        UpdateResolutionText();
        UpdateFrameRateText();
    }
    if (m_lblMp3.GetSafeHwnd()) {
        m_lblMp3.ShowWindow(mp3 ? ui::SW_SHOW : ui::SW_HIDE);
        // The "MP3" label and the format list share one rectangle, so one is hidden whenever the
        // other is shown.
        for (ui::Wnd* control : {static_cast<ui::Wnd*>(&m_cmbFormat), static_cast<ui::Wnd*>(&m_lblRes),
                                 static_cast<ui::Wnd*>(&m_lblResValue), static_cast<ui::Wnd*>(&m_lblRate),
                                 static_cast<ui::Wnd*>(&m_lblRateValue)}) {
            control->ShowWindow(mp3 ? ui::SW_HIDE : ui::SW_SHOW);
            if (control != &m_cmbFormat)
                control->EnableWindow(mp3 ? ui::FALSE : ui::TRUE);
        }
        // Showing or hiding rows sends no WM_SIZE, so the remaining rows have to be moved by an
        // explicit call.
        ui::RECT client{};
        ui::GetClientRect(m_hWnd, &client);
        Layout(client.right, client.bottom);
    }
}

// Sends the level to the parent as an encoder value. Level 1 posts crf 23 for a video container;
// for MP3 it posts 230 and first stores the matching audio bit rate, 192.
void CZEExportSetWnd::NotifyQuality()
{
    const bool mp3 = m_nContainer == ZE_CONTAINER_MP3;
    const int32_t value = ZE_QualityValue(m_nQuality, mp3);
    if (mp3)
        if (CZEAppSettingStore* store = ZE_GetExportStore())
            store->StoreExportValue(EVX_EXPORT_AUDIO, EVX_EXPID_BIT_RATE, int32_t(ZE_QualityAudioBitRate(m_nQuality)));
    ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 4, &value);
}

void CZEExportSetWnd::OnFormatChanged(int index)
{
    // A list without a selection reports -1, which is no container.
    if (index < 0 || index == m_nContainer)
        return;
    m_nContainer = index;
    if (CZEAppSettingStore* store = ZE_GetExportStore())
        store->StoreExportValue(EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT, uint8_t(index));
    // Written into the property set as well, so that the next Refresh reads the same container
    // back and does not undo the choice.
    ZE_PropSetText(m_pSettings, "f", ZE_ExportFormatName(index));
    UpdateFileName();
    NotifyQuality();
}

void CZEExportSetWnd::OnQualityChanged(int index)
{
    if (index < 0 || index == m_nQuality)
        return;
    m_nQuality = index;
    NotifyQuality();
}

void CZEExportSetWnd::OnFolderButton(int kind)
{
    CZEAppSettingStore* store = ZE_GetExportStore();
    // Copies the default folder (4, 2) over the current one (4, 3). Without a store the folder
    // becomes empty.
    if (kind == 1) {
        CVXWString folder;
        if (store) {
            store->GetValue(4, 2, folder);
            store->SetValue(4, 3, folder);
        }
        m_strFolder = folder;
        SetFocus();
    } else if (kind == 2) {
        CVXWString folder = ZE_ExportWide(m_edtFolder.GetSafeHwnd() ? m_edtFolder.GetWindowText() : std::u16string());
        const CVXWString title = ZE_GetResText(kBrowseTitle);
        // The browser starts from the folder shown and returns the choice in the same variable. It
        // becomes the output folder only after the write test; otherwise the user gets a message
        // and the old folder stays.
        if (ZE_BrowseForFolder(folder, m_hWnd, title.GetString())) {
            if (ZE_CanWriteFolder(folder.GetString())) {
                if (store)
                    store->SetValue(4, 3, folder);
                m_strFolder = folder;
            } else {
                ZE_MessageBoxOKById(kNotWritable, m_hWnd);
            }
        }
        SetFocus();
    }
    // Runs after a cancelled browse too. The name is proposed again because its check for existing
    // files depends on the folder.
    ShowFolder();
    UpdateFileName();
}

void CZEExportSetWnd::FocusFileName()
{
    if (!m_edtName.GetSafeHwnd())
        return;
    m_edtName.SetSel(0, -1);
    m_edtName.SendMessage(ui::kit::EM_SCROLLCARET);
    m_edtName.SetFocus();
}

void CZEExportSetWnd::Layout(int cx, int cy)
{
    (void)cy;
    // WM_SIZE can arrive before the controls exist. The first label created stands for all of
    // them.
    if (cx <= 0 || !m_lblFormat.GetSafeHwnd())
        return;
    const int labelWidth = ZE_GetMaxTextWidthById(kLabelIds, int(std::size(kLabelIds)), ZE_ExportFont(8, false)) +
                           ZE_ScaleInt(20);
    // Example at a scale of 1: with a widest text of 80 the labels get 100, so in a client 600
    // wide x1 is 129, right is 576 and the two edits are 447 wide.
    const int x0 = ZE_ScaleInt(24), x1 = x0 + labelWidth + ZE_ScaleInt(5), right = cx - ZE_ScaleInt(24);
    const int row = ZE_ScaleInt(30), wide = ZE_ScaleInt(150);
    auto rowAt = [&](CZEStatic& label, int y) { ZE_PlacePixels(label, x0, ZE_ScaleInt(y), labelWidth, row); };
    rowAt(m_lblFormat, 24);
    ZE_PlacePixels(m_cmbFormat, x1, ZE_ScaleInt(24), wide, row);
    ZE_PlacePixels(m_lblMp3, x1, ZE_ScaleInt(24), wide, row);
    rowAt(m_lblPath, 64);
    ZE_PlacePixels(m_edtFolder, x1, ZE_ScaleInt(64), right - x1, row);
    rowAt(m_lblName, 104);
    ZE_PlacePixels(m_edtName, x1, ZE_ScaleInt(104), right - x1, row);
    rowAt(m_lblQuality, 144);
    ZE_PlacePixels(m_cmbQuality, x1, ZE_ScaleInt(144), wide, row);
    ZE_PlacePixels(m_btnInfo, x1 + wide + ZE_ScaleInt(6), ZE_ScaleInt(144) + (row - ZE_ScaleInt(16)) / 2,
                   ZE_ScaleInt(16), ZE_ScaleInt(16));
    // Unscaled y of the first information row. With video, size, length and rate stand at 210, 250
    // and 290; for MP3 the length moves up to 210 and the hidden rate row to 250.
    int y = 210;
    const bool mp3 = m_nContainer == ZE_CONTAINER_MP3;
    if (!mp3) {
        rowAt(m_lblRes, y);
        ZE_PlacePixels(m_lblResValue, x1, ZE_ScaleInt(y), right - x1, row);
        y += 40;
    }
    rowAt(m_lblLength, y);
    ZE_PlacePixels(m_lblLengthValue, x1, ZE_ScaleInt(y), right - x1, row);
    y += 40;
    rowAt(m_lblRate, y);
    ZE_PlacePixels(m_lblRateValue, x1, ZE_ScaleInt(y), right - x1, row);
    Invalidate();
}

ui::LRESULT CZEExportSetWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam), code = ui::HIWORD(wParam);
        if (code == ui::kit::CBN_SELCHANGE && id == ID_FORMAT) {
            OnFormatChanged(m_cmbFormat.GetCurSel());
            return 0;
        }
        if (code == ui::kit::CBN_SELCHANGE && id == ID_QUALITY) {
            OnQualityChanged(m_cmbQuality.GetCurSel());
            return 0;
        }
        // EN_UPDATE comes before the changed text is drawn, so a forbidden character can be taken
        // back before it shows. The EN_CHANGE branch tests again, so m_strFileName keeps the last
        // name without such a character.
        if (id == ID_NAME && code == ui::kit::EN_UPDATE) {
            ZE_RevertOnBadFileNameChar(this, ID_NAME);
            return 0;
        }
        if (id == ID_NAME && code == ui::kit::EN_CHANGE) {
            const std::u16string text = m_edtName.GetWindowText();
            if (!ZE_HasBadFileNameChar(text))
                m_strFileName = ZE_ExportWide(ZE_TrimBlanks(text));
            return 0;
        }
        // On leaving, the edit shows the name as kept: trimmed, and without anything the EN_CHANGE
        // branch refused.
        if (id == ID_NAME && code == ui::kit::EN_KILLFOCUS) {
            m_edtName.SetWindowText(ZE_ExportText(m_strFileName).c_str());
            return 0;
        }
        break;
    }
    case ui::ZE_EDIT_BUTTON_CLICK:
        OnFolderButton(int(lParam));
        return 0;
    case ui::WM_SIZE:
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    // Reports the background as erased, since WM_PAINT fills it; erasing first would flicker.
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT: {
        ui::RECT client{};
        GetClientRect(&client);
        // The strip at 195 lies between the quality row, which ends at 174, and the information
        // rows from 210. The max keeps it one pixel high when scaling would round it to 0.
        ZE_PaintExportBackground(this, {ui::RECT{ZE_ScaleInt(24), ZE_ScaleInt(195), client.right - ZE_ScaleInt(24),
                                                 ZE_ScaleInt(195) + std::max(1, ZE_ScaleInt(1))}});
        return 0;
    }
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
