/*
 * Lets the user edit the audio encoder values on one page. A property set is read into a plain
 * value record, the record is pushed to the controls, and control notifications write back to the
 * record; the set itself changes when the owner calls SaveToSet. A flag marks the moments when the
 * code itself changes the controls, so that the notifications this causes are not taken for
 * typing. The bit rate comes either from a fixed list or from a number field shown for the last
 * list entry.
 */
#include "ZEExportSetAudioDlg.h"

#include <algorithm>
#include <memory>

#include "ZEAppSettingStore.h"
#include "ZEEIFObjProperty.h"
#include "ZEExportDlg.h"
#include "ZEExportLook.h"
#include "ZEPresetWnd.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

CZEExportSetAudioDlg::CZEExportSetAudioDlg(CZEClipPlant* plant, CZEEIFObjProperty* settings, CZEExportDlg* exportDlg,
                                           ui::Wnd* parent)
    : CZEDialog(ZE_EXPORT_AUDIO_TEMPLATE, parent), m_cmbCodec(0, ZE_EXPORT_BACK), m_cmbChannels(0, ZE_EXPORT_BACK),
      m_cmbRate(0, ZE_EXPORT_BACK), m_cmbBitRate(0, ZE_EXPORT_BACK), m_pPlant(plant), m_pSettings(settings),
      m_pExportDlg(exportDlg)
{
    // One less than the size the base class starts with.
    m_nFontSize += 8 - 9;
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_PASSES;
}

ui::BOOL CZEExportSetAudioDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    // Each step runs only if those before it succeeded. After a failure the page returns without
    // filling its lists or loading values.
    bool ok = ZE_CreateExportLabel(m_lblCodec, this, ID_CODEC_LABEL, 6092) &&
              ZE_CreateExportLabel(m_lblChannels, this, ID_CHANNELS_LABEL, 6094) &&
              ZE_CreateExportLabel(m_lblRate, this, ID_RATE_LABEL, 6095) &&
              ZE_CreateExportLabel(m_lblTitle, this, ID_TITLE, 6156) &&
              ZE_CreateExportLabel(m_lblBitRate, this, ID_BITRATE_LABEL, 6090);
    for (auto [combo, id] : {std::pair{&m_cmbCodec, int(ID_CODEC)}, std::pair{&m_cmbChannels, int(ID_CHANNELS)},
                             std::pair{&m_cmbRate, int(ID_RATE)}, std::pair{&m_cmbBitRate, int(ID_BITRATE)}})
        ok = ok && ZE_CreateExportCombo(*combo, this, id);
    // Range and suffix are set before LoadFromSet puts the first text into the field.
    m_edtBitRate.m_nMin = 0;
    m_edtBitRate.m_nMax = 320;
    m_edtBitRate.m_strSuffix = u"kbps";
    m_edtBitRate.m_clrThemeBack = 0x111111;
    m_edtBitRate.m_clrThemeText = 0xAAAAAA;
    m_edtBitRate.m_clrThemeFocusText = 0x5535F0;
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    ok = ok && m_edtBitRate.Create(child | ui::kit::ES_AUTOHSCROLL | ui::kit::ES_RIGHT, ui::RECT{}, this, ID_BITRATE_EDIT);
    ok = ok && m_btnReset.Create(u"", child, ui::RECT{}, this, ID_RESET);
    if (!ok)
        return result;
    m_btnReset.SetImages(1059, 1060, 1062, 1061, 1061);
    m_btnReset.SetFaceColors(ZE_EXPORT_BACK, ZE_EXPORT_BACK, ZE_EXPORT_BACK, ZE_EXPORT_BACK, false);
    // The entries' order is the meaning of the indices in m_values. In the bit rate list, items 0
    // to 4 are fixed rates looked up in g_ZEAudioBitRates and item 5 is the custom value, so a new
    // entry must change the table and every test for 5 as well.
    ZE_FillExportCombo(m_cmbCodec, {u"AAC", u"MP3"});
    ZE_FillExportCombo(m_cmbChannels, {u"Mono", u"Stereo"});
    ZE_FillExportCombo(m_cmbRate, {u"44100 Hz", u"48000 Hz"});
    ZE_FillExportCombo(m_cmbBitRate, {u"96 kbps", u"128 kbps", u"192 kbps", u"256 kbps", u"320 kbps", ZE_ExportText(6151)});
    // With an MP3 container the codec is not the user's to choose, so its list is disabled.
    if (m_pExportDlg && m_pExportDlg->GetContainer() == ZE_CONTAINER_MP3)
        m_cmbCodec.EnableWindow(ui::FALSE);
    LoadFromSet(nullptr);
    return result;
}

// Sets the fonts in this later step and then lays the page out; the title alone is bold.
void CZEExportSetAudioDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    ZE_SetExportFont({&m_lblCodec, &m_lblChannels, &m_lblRate, &m_lblBitRate, &m_cmbCodec, &m_cmbChannels, &m_cmbRate,
                      &m_cmbBitRate, &m_edtBitRate},
                     ZE_ExportFont(8, false));
    ZE_SetExportFont({&m_lblTitle}, ZE_ExportFont(8, true));
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
}

void CZEExportSetAudioDlg::LoadFromSet(CZEEIFObjProperty* set)
{
    // A null set means the dialog's own settings. The container is asked again at each load and
    // tells the loader whether to read the values as MP3.
    const bool mp3 = m_pExportDlg && m_pExportDlg->GetContainer() == ZE_CONTAINER_MP3;
    m_values = ZE_LoadAudioValues(set ? set : m_pSettings, mp3);
    PushToControls();
}

void CZEExportSetAudioDlg::PushToControls()
{
    // Before the controls exist the loaded values simply stay in m_values.
    if (!m_cmbCodec.GetSafeHwnd())
        return;
    // Setting the field's text can raise EN_CHANGE, which OnBitRateTyped ignores while this flag
    // is set.
    m_bUpdating = true;
    m_cmbCodec.SetCurSel(m_values.codec);
    m_cmbChannels.SetCurSel(m_values.channelsIndex);
    m_cmbRate.SetCurSel(m_values.rateIndex);
    m_cmbBitRate.SetCurSel(m_values.bitRateIndex);
    // The number is filled in even while the field is hidden, so switching to the custom entry
    // shows a value at once.
    m_edtBitRate.ClampText(ZE_ExportAscii(m_values.bitRateText), false);
    m_edtBitRate.ShowWindow(m_values.bitRateIndex == 5 ? ui::SW_SHOW : ui::SW_HIDE);
    m_bUpdating = false;
}

bool CZEExportSetAudioDlg::IsCustomEditShown() const
{
    // Tests the field's own style bit, so the answer does not depend on whether the page itself is
    // showing.
    return m_edtBitRate.GetSafeHwnd() && (m_edtBitRate.GetStyle() & ui::WS_VISIBLE);
}

void CZEExportSetAudioDlg::ResetFromPreset()
{
    // The sources are tried in order: the selected preset, the export dialog's working defaults,
    // and last null, which LoadFromSet turns into the dialog's own settings. The preset's set is
    // owned here and freed on return, after its values have been copied into m_values.
    std::unique_ptr<CZEEIFObjProperty> preset;
    if (m_pExportDlg && m_pExportDlg->GetPresetWnd())
        preset.reset(m_pExportDlg->GetPresetWnd()->GetPresetSet(m_pExportDlg->m_selected));
    LoadFromSet(preset ? preset.get() : m_pExportDlg ? m_pExportDlg->GetWorkingSettings() : nullptr);
}

bool CZEExportSetAudioDlg::SaveToSet(CZEEIFObjProperty* set)
{
    CZEAppSettingStore* store = ZE_GetExportStore();
    // With no set or no store nothing is written and the result is false.
    return set && store && ZE_SaveAudioValues(m_values, set, *store);
}

void CZEExportSetAudioDlg::OnListChanged(int id)
{
    switch (id) {
    // GetCurSel gives a negative index when nothing is selected; it becomes the first entry here,
    // while the bit rate case leaves its values alone.
    case ID_CODEC: m_values.codec = std::max(0, m_cmbCodec.GetCurSel()); break;
    case ID_CHANNELS: m_values.channelsIndex = std::max(0, m_cmbChannels.GetCurSel()); break;
    case ID_RATE: m_values.rateIndex = std::max(0, m_cmbRate.GetCurSel()); break;
    case ID_BITRATE: {
        const int item = m_cmbBitRate.GetCurSel();
        if (item < 0)
            return;
        m_values.bitRateIndex = item;
        // A fixed entry replaces the remembered number with its own; the custom entry keeps it.
        // Going from a fixed rate to custom therefore starts from that fixed rate.
        const int value = item < 5 ? g_ZEAudioBitRates[item] : ZE_LeadingInt(ZE_ExportAscii(m_values.bitRateText));
        m_values.bitRateText = std::to_string(value);
        m_bUpdating = true;
        m_edtBitRate.ClampText(ZE_ExportAscii(m_values.bitRateText), false);
        m_bUpdating = false;
        m_edtBitRate.ShowWindow(item == 5 ? ui::SW_SHOW : ui::SW_HIDE);
        break;
    }
    default: break;
    }
}

void CZEExportSetAudioDlg::OnBitRateTyped()
{
    // Clamping rewrites the text and so can raise EN_CHANGE again; the flag stops that from
    // recursing. The number goes into m_values when the field loses the focus, not at each key.
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    m_edtBitRate.ClampText(m_edtBitRate.GetTextWithoutSuffix(), true);
    m_bUpdating = false;
}

void CZEExportSetAudioDlg::OnBitRateLeft()
{
    const std::u16string text = m_edtBitRate.GetTextWithoutSuffix();
    // Only a text made wholly of digits is taken over. An emptied field or any other text gets the
    // last good number back.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    m_bUpdating = true;
    if (digits)
        m_values.bitRateText = std::to_string(ZE_LeadingInt(text));
    m_edtBitRate.ClampText(ZE_ExportAscii(m_values.bitRateText), false);
    m_bUpdating = false;
}

void CZEExportSetAudioDlg::Layout(int cx, int cy)
{
    (void)cx, (void)cy;
    if (!m_lblCodec.GetSafeHwnd())
        return;
    // The label column is measured from the texts, so the lists move with the language. With a
    // column of 120 at 100 %, the lists start at 24 + 120 + 5 = 149 and end at 295, and the number
    // field starts at 300.
    const int labelWidth = ZE_ExportPageLabelWidth();
    const int x0 = ZE_ScaleInt(24), x1 = x0 + labelWidth + ZE_ScaleInt(5);
    auto S = [](int v) { return ZE_ScaleInt(v); };
    ZE_PlacePixels(m_btnReset, S(458), S(12), S(18), S(18));
    const std::pair<CZEStatic*, CZEComboBox*> rows[] = {{&m_lblCodec, &m_cmbCodec}, {&m_lblChannels, &m_cmbChannels},
                                                         {&m_lblRate, &m_cmbRate}};
    // The three rows fall at 40, 80 and 120; y is kept unscaled and scaled at each use, so
    // rounding does not add up.
    int y = 40;
    for (const auto& [label, combo] : rows) {
        ZE_PlacePixels(*label, x0, S(y), labelWidth, S(30));
        ZE_PlacePixels(*combo, x1, S(y), S(146), S(30));
        y += 40;
    }
    ZE_PlacePixels(m_lblTitle, x0, S(180), S(300), S(30));
    ZE_PlacePixels(m_lblBitRate, x0, S(210), labelWidth, S(30));
    ZE_PlacePixels(m_cmbBitRate, x1, S(210), S(146), S(30));
    ZE_PlacePixels(m_edtBitRate, x1 + S(151), S(210), S(75), S(30));
}

ui::LRESULT CZEExportSetAudioDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam), code = ui::HIWORD(wParam);
        // Lists are told apart by id in OnListChanged, which ignores ids it does not know.
        if (code == ui::kit::CBN_SELCHANGE) {
            OnListChanged(id);
            return 0;
        }
        if (id == ID_BITRATE_EDIT && code == ui::kit::EN_CHANGE) {
            OnBitRateTyped();
            return 0;
        }
        if (id == ID_BITRATE_EDIT && code == ui::kit::EN_KILLFOCUS) {
            OnBitRateLeft();
            return 0;
        }
        if (id == ID_RESET && code == ui::BN_CLICKED) {
            ResetFromPreset();
            return 0;
        }
        break;
    }
    case ui::WM_SIZE:
        // Sizes that arrive before the labels exist are ignored by Layout.
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_ERASEBKGND:
        // Reported as erased because WM_PAINT fills the whole client; erasing too would flicker.
        return 1;
    case ui::WM_PAINT:
        ZE_PaintExportBackground(this, {});
        return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
