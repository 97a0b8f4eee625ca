/*
 * Runs the export settings' video page: codec, frame size, frame rate, and the rate control
 * choices with their numbers. LoadFromSet fills m_values, the page's working copy, and
 * PushToControls shows it; WindowProc then routes each control notification to a handler that
 * brings m_values and the dependent labels up to date. The typed fields also keep their last
 * accepted text in m_str members, which the handlers fall back on and SaveToSet reads again before
 * handing the values on. Code that rewrites an edit raises m_bUpdating first, so the change
 * message this causes is not taken for typing. The controls must exist and the lists be filled
 * before values are pushed, which is the order OnInitDialog follows.
 */
#include "ZEExportSetVideoDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "VXInterface.h"
#include "ZEAppSettingStore.h"
#include "ZEClipPlant.h"
#include "ZEEIFObjProperty.h"
#include "ZEExportDlg.h"
#include "ZEExportLook.h"
#include "ZEPresetWnd.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {

// Text id of the last entry in the resolution, frame rate and bit rate lists, the one that lets
// the user type a value.
constexpr int kCustomText = 6151;

std::u16string Number(int value) { return ZE_ExportAscii(std::to_string(value)); }

// Digits only (a leading zero of a longer text dropped); empty for anything else.
std::u16string DigitsOnly(const std::u16string& text)
{
    // The emptiness test is needed because all_of is true for an empty range; without it an
    // emptied box would go on to the number conversion instead of coming back as empty, which the
    // callers test for.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return {};
    return Number(ZE_LeadingInt(text));
}

} // namespace

CZEExportSetVideoDlg::CZEExportSetVideoDlg(CZEClipPlant* plant, CZEEIFObjProperty* settings, CZEExportDlg* exportDlg,
                                           ui::Wnd* parent)
    : CZEDialog(ZE_EXPORT_VIDEO_TEMPLATE, parent), m_cmbCodec(0, ZE_EXPORT_BACK), m_cmbResolution(0, ZE_EXPORT_BACK),
      m_cmbRate(0, ZE_EXPORT_BACK), m_cmbMode(0, ZE_EXPORT_BACK), m_cmbBitRate(0, ZE_EXPORT_BACK),
      m_numWidth(ZE_EXPORT_BACK), m_numHeight(ZE_EXPORT_BACK), m_pPlant(plant), m_pSettings(settings),
      m_pExportDlg(exportDlg)
{
    m_nFontSize += 8 - 9;
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_PASSES;
    // The codecs are looked up once, and the same table later fills the codec list, translates
    // between list positions and codec numbers, and is passed to the loader, so these stay in
    // step.
    ZE_GetAvailableCodecs(plant, m_available);
}

// Creates the child controls with empty rectangles; Layout places them later. Each creation hangs
// on ok, so after the first failure no further window is created, and OnInitDialog then returns
// without filling the lists or loading values.
bool CZEExportSetVideoDlg::CreateControls()
{
    bool ok = true;
    // Each row gives a control id and a text id. Text id 0 means there is no resource text:
    // ID_TIMES shows a literal X, while the crf and duration labels start empty and get their text
    // from UpdateCrfLabel and UpdateDurationLabel.
    const std::pair<CZEStatic*, std::pair<int, int>> labels[] = {
        {&m_lblCodec, {ID_CODEC_LABEL, 6092}},     {&m_lblRes, {ID_RES_LABEL, 6157}},
        {&m_lblRate, {ID_RATE_LABEL, 6093}},       {&m_lblTimes, {ID_TIMES, 0}},
        {&m_lblTitle, {ID_TITLE, 6156}},           {&m_lblMode, {ID_MODE_LABEL, 6160}},
        {&m_lblQuality, {ID_QUALITY_LABEL, 6156}}, {&m_lblBitRate, {ID_BITRATE_LABEL, 6090}},
        {&m_lblBuffer, {ID_BUFFER_LABEL, 6091}},   {&m_lblGop, {ID_GOP_LABEL, 6162}},
        {&m_lblBFrames, {ID_BFRAMES_LABEL, 6089}}, {&m_lblCrf, {ID_CRF_LABEL, 0}},
        {&m_lblDuration, {ID_DURATION_LABEL, 0}}};
    for (const auto& [label, ids] : labels)
        ok = ok && ZE_CreateExportLabel(*label, this, ids.first, ids.second, ids.first == ID_TIMES ? u"X" : u"");
    m_lblTimes.ModifyStyle(0, ui::SS_CENTER);
    for (auto [combo, id] : {std::pair{&m_cmbCodec, int(ID_CODEC)}, std::pair{&m_cmbResolution, int(ID_RESOLUTION)},
                             std::pair{&m_cmbRate, int(ID_RATE)}, std::pair{&m_cmbMode, int(ID_MODE)},
                             std::pair{&m_cmbBitRate, int(ID_BITRATE)}})
        ok = ok && ZE_CreateExportCombo(*combo, this, id);
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    for (auto [box, id] : {std::pair{&m_numWidth, int(ID_WIDTH)}, std::pair{&m_numHeight, int(ID_HEIGHT)}}) {
        box->m_nMin = ZE_SIDE_MIN;
        box->m_nMax = ZE_SIDE_MAX;
        box->m_clrNormalText = 0xAAAAAA;
        box->m_clrBackground = 0x111111;
        ok = ok && box->Create(u"", child | ui::SS_CENTER | ui::SS_CENTERIMAGE, ui::RECT{}, this, ui::UINT(id));
    }
    m_chkLock.m_clrBackground = ZE_EXPORT_BACK;
    ok = ok && m_chkLock.Create(u"", child | ui::BS_AUTOCHECKBOX, ui::RECT{}, this, ID_LOCK);
    ok = ok && m_edtRate.Create(child | ui::kit::ES_AUTOHSCROLL, ui::RECT{}, this, ID_RATE_EDIT);
    struct Edit {
        CZEEditNumExtra* edit;
        int id, minimum, maximum;
        const char16_t* suffix;
    };
    // Minimum, maximum and suffix of the whole-number edits. The suffix is part of the displayed
    // text, so the handlers read these edits through GetTextWithoutSuffix. The frame rate edit is
    // not in this table because it accepts a decimal point and has its own checks.
    for (const Edit& e : {Edit{&m_edtQuality, ID_QUALITY, 0, 100, u"%"}, Edit{&m_edtBitRate, ID_BITRATE_EDIT, 0, 99999, u"kbps"},
                          Edit{&m_edtBuffer, ID_BUFFER, 0, 82000, u"kbps"}, Edit{&m_edtGop, ID_GOP, 0, 999, u""},
                          Edit{&m_edtBFrames, ID_BFRAMES, 0, 8, u""}}) {
        e.edit->m_nMin = e.minimum;
        e.edit->m_nMax = e.maximum;
        e.edit->m_strSuffix = e.suffix;
        e.edit->m_clrThemeBack = 0x111111;
        e.edit->m_clrThemeText = 0xAAAAAA;
        e.edit->m_clrThemeFocusText = 0x5535F0;
        ok = ok && e.edit->Create(child | ui::kit::ES_AUTOHSCROLL | ui::kit::ES_RIGHT, ui::RECT{}, this, ui::UINT(e.id));
    }
    struct Button {
        CZEImageButton* button;
        int id, images[4], tip;
    };
    // The last number is the tooltip text id, 0 for none. There are four images for five states,
    // so the fourth is passed twice.
    for (const Button& b : {Button{&m_btnReset, ID_RESET, {1059, 1060, 1062, 1061}, 0},
                            Button{&m_btnInfoMode, ID_INFO_MODE, {3870, 3869, 3868, 3869}, 7545},
                            Button{&m_btnInfoQuality, ID_INFO_QUALITY, {3870, 3869, 3868, 3869}, 7546},
                            Button{&m_btnInfoBitRate, ID_INFO_BITRATE, {3870, 3869, 3868, 3869}, 7547},
                            Button{&m_btnInfoGop, ID_INFO_GOP, {3870, 3869, 3868, 3869}, 7548}}) {
        ok = ok && b.button->Create(u"", child, ui::RECT{}, this, ui::UINT(b.id));
        b.button->SetImages(b.images[0], b.images[1], b.images[2], b.images[3], b.images[3]);
        b.button->SetFaceColors(ZE_EXPORT_BACK, ZE_EXPORT_BACK, ZE_EXPORT_BACK, ZE_EXPORT_BACK, false);
        if (b.tip)
            b.button->SetTooltipText(ZE_ExportText(b.tip));
    }
    return ok;
}

// The order matters: controls first, then list entries, then LoadFromSet, because PushToControls
// selects entries by position and these must already be there.
ui::BOOL CZEExportSetVideoDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    if (!CreateControls())
        return result;
    m_cmbCodec.ResetContent();
    // Codecs that are not available get no entry, so a list position is not a codec number.
    // PushToControls and OnCodecChanged translate between the two by walking the same table.
    for (int codec = ZE_CODEC_MPEG4; codec <= ZE_CODEC_H264_INTEL; ++codec)
        if (m_available[codec])
            m_cmbCodec.AddString(ZE_ExportAscii(ZE_ExportCodecName(codec)).c_str());
    m_cmbResolution.ResetContent();
    for (const SZE_SIZE_ENTRY& size : g_ZEExportSizes) {
        int first = 0, second = 0;
        // The cast keeps the fraction: 1920 / 1080 in integers would be 1 instead of about 1.78.
        // Without a plant the ratio text is made from 0 and 0.
        if (m_pPlant)
            m_pPlant->CalcAspectRatio(double(size.width) / size.height, first, second);
        char text[64];
        std::snprintf(text, sizeof text, "%d x %d (%s)", size.width, size.height, ZE_RatioText(first, second).c_str());
        m_cmbResolution.AddString(ZE_ExportAscii(text).c_str());
    }
    // This entry must come after the table's sizes, since OnResolutionChanged uses a position
    // below ZE_RESOLUTION_CUSTOM directly as an index into g_ZEExportSizes.
    m_cmbResolution.AddString(ZE_ExportText(kCustomText).c_str());
    // The nine rates take positions 0 to 8, and OnFrameRateChanged uses the position as an index
    // into g_ZEExportRates, so a rate added or moved here needs the same change in that table and
    // in ZE_FRAMERATE_CUSTOM.
    ZE_FillExportCombo(m_cmbRate, {u"15 fps", u"23.97 fps", u"24 fps", u"25 fps", u"29.97 fps", u"30 fps", u"50 fps",
                                   u"59.94 fps", u"60 fps", ZE_ExportText(kCustomText)});
    // The chosen position is stored unchanged as m_values.mode, so the order of these entries must
    // follow the numbering of the modes.
    ZE_FillExportCombo(m_cmbMode, {ZE_ExportText(6103), ZE_ExportText(6163), ZE_ExportText(7549)});
    // The same tie holds between these positions, g_ZEExportBitRates and ZE_BITRATE_CUSTOM.
    ZE_FillExportCombo(m_cmbBitRate, {u"2000 kbps", u"4000 kbps", u"8000 kbps", u"10000 kbps", u"20000 kbps",
                                      u"40000 kbps", u"80000 kbps", ZE_ExportText(kCustomText)});
    LoadFromSet(nullptr);
    return result;
}

void CZEExportSetVideoDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    const gdi::HFONT regular = ZE_ExportFont(8, false);
    ZE_SetExportFont({&m_lblCodec, &m_lblRes, &m_lblRate, &m_lblTimes, &m_lblMode, &m_lblQuality, &m_lblBitRate,
                      &m_lblBuffer, &m_lblGop, &m_lblBFrames, &m_lblCrf, &m_lblDuration, &m_cmbCodec, &m_cmbResolution,
                      &m_cmbRate, &m_cmbMode, &m_cmbBitRate, &m_numWidth, &m_numHeight, &m_chkLock, &m_edtRate,
                      &m_edtQuality, &m_edtBitRate, &m_edtBuffer, &m_edtGop, &m_edtBFrames},
                     regular);
    ZE_SetExportFont({&m_lblTitle}, ZE_ExportFont(8, true));
    Relayout();
}

// Reads the check box itself, as toggling it has no handler here. Before the box is created the
// answer is unlocked.
bool CZEExportSetVideoDlg::IsAspectLocked() const { return m_chkLock.GetSafeHwnd() && m_chkLock.GetCheck() != 0; }

// Replaces the working values with those of the given set, or of m_pSettings when set is null. The
// keep-aspect flag comes from the settings store and not from the set; without a store it is off.
// Edits not yet saved are lost.
void CZEExportSetVideoDlg::LoadFromSet(CZEEIFObjProperty* set)
{
    CVXInterface* engine = m_pPlant ? m_pPlant->GetEngine() : nullptr;
    int32_t keep = 0;
    if (CZEAppSettingStore* store = ZE_GetExportStore())
        store->GetValue(5, 11, keep);
    m_values = ZE_LoadVideoValues(set ? set : m_pSettings, engine ? engine->GetFPS() : 0.0, keep != 0, m_available);
    // Stored as a fraction for the aspect lock and the ratio caption: 1920 by 1080 gives about
    // 1.78. A height of 0 would divide by zero, so it falls back to 1.0.
    m_dRatio = m_values.height > 0 ? double(m_values.width) / m_values.height : 1.0;
    PushToControls();
}

// Copies m_values into the controls and the m_str texts. Before the controls exist it does
// nothing, and m_values keeps what was loaded.
void CZEExportSetVideoDlg::PushToControls()
{
    if (!m_cmbCodec.GetSafeHwnd())
        return;
    m_bUpdating = true;
    // Counts the available codecs in front of the wanted one to find its list position: with one
    // lower-numbered codec missing, codec n is entry n - 1. If the wanted codec is itself not
    // available, the first entry is selected.
    int item = 0;
    for (int codec = 0, at = 0; codec <= ZE_CODEC_H264_INTEL; ++codec)
        if (m_available[codec]) {
            if (codec == m_values.codec)
                item = at;
            ++at;
        }
    m_cmbCodec.SetCurSel(item);
    m_cmbResolution.SetCurSel(m_values.resolutionIndex);
    m_numWidth.SetValue(m_values.width, false);
    m_numHeight.SetValue(m_values.height, false);
    const bool custom = m_values.resolutionIndex == ZE_RESOLUTION_CUSTOM;
    m_numWidth.EnableWindow(custom ? ui::TRUE : ui::FALSE);
    m_numHeight.EnableWindow(custom ? ui::TRUE : ui::FALSE);
    m_cmbRate.SetCurSel(m_values.frameRateIndex);
    m_strRate = ZE_ExportAscii(m_values.frameRateText);
    m_edtRate.SetWindowText(m_strRate.c_str());
    m_edtRate.ShowWindow(m_values.frameRateIndex == ZE_FRAMERATE_CUSTOM ? ui::SW_SHOW : ui::SW_HIDE);
    // The capped quality mode has no entry of its own and is shown as quality. m_values.mode keeps
    // the real mode, so saving passes it on unless the user picks an entry.
    m_cmbMode.SetCurSel(std::min<int>(m_values.mode, ZE_RATE_QUALITY));
    m_cmbBitRate.SetCurSel(m_values.bitRateIndex);
    m_strBitRate = Number(m_values.bitRate);
    m_strBuffer = Number(m_values.buffer);
    m_strGop = Number(m_values.gop);
    m_strBFrames = Number(m_values.bFrames);
    m_strQuality = Number(m_values.quality);
    m_edtBitRate.ClampText(m_strBitRate, false);
    m_edtBuffer.ClampText(m_strBuffer, false);
    m_edtGop.ClampText(m_strGop, false);
    m_edtBFrames.ClampText(m_strBFrames, false);
    m_edtQuality.ClampText(m_strQuality, false);
    m_chkLock.SetCheck(m_values.keepAspect ? 1 : 0);
    m_bUpdating = false;
    // These calls work from the texts and values set above, so they must come after them.
    // ShowCustomBitRate ends in a new layout, which then sees the final label text and edit
    // visibility.
    UpdateRatio();
    UpdateCrfLabel();
    UpdateDurationLabel();
    EnableRateControls();
    ShowCustomBitRate();
}

// Capped quality counts as quality here. Quality mode enables the quality group and disables bit
// rate and buffer; constant mode enables bit rate and buffer; any other mode enables bit rate
// alone. GOP and B-frames are left as they are in every mode.
void CZEExportSetVideoDlg::EnableRateControls()
{
    const int mode = m_values.mode == ZE_RATE_QUALITY_CAPPED ? ZE_RATE_QUALITY : m_values.mode;
    for (ui::Wnd* control : {static_cast<ui::Wnd*>(&m_lblQuality), static_cast<ui::Wnd*>(&m_edtQuality),
                             static_cast<ui::Wnd*>(&m_lblCrf), static_cast<ui::Wnd*>(&m_btnInfoQuality)})
        control->EnableWindow(mode == ZE_RATE_QUALITY ? ui::TRUE : ui::FALSE);
    for (ui::Wnd* control : {static_cast<ui::Wnd*>(&m_lblBitRate), static_cast<ui::Wnd*>(&m_cmbBitRate),
                             static_cast<ui::Wnd*>(&m_btnInfoBitRate), static_cast<ui::Wnd*>(&m_edtBitRate)})
        control->EnableWindow(mode != ZE_RATE_QUALITY ? ui::TRUE : ui::FALSE);
    for (ui::Wnd* control : {static_cast<ui::Wnd*>(&m_lblBuffer), static_cast<ui::Wnd*>(&m_edtBuffer),
                             static_cast<ui::Wnd*>(&m_lblDuration)})
        control->EnableWindow(mode == ZE_RATE_CONSTANT ? ui::TRUE : ui::FALSE);
}

// The typed bit rate appears when the list stands on its custom entry and the mode is not one of
// the two quality modes. The new layout is needed because the info button beside it moves when the
// edit comes or goes.
void CZEExportSetVideoDlg::ShowCustomBitRate()
{
    const bool show = m_values.bitRateIndex == ZE_BITRATE_CUSTOM && m_values.mode != ZE_RATE_QUALITY &&
                      m_values.mode != ZE_RATE_QUALITY_CAPPED;
    m_edtBitRate.ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
    Relayout();
}

void CZEExportSetVideoDlg::Relayout()
{
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
}

// The ratio is shown as the caption of the lock box. Without a plant or a positive ratio the
// caption is made from 0 and 0.
void CZEExportSetVideoDlg::UpdateRatio()
{
    int first = 0, second = 0;
    if (m_pPlant && m_dRatio > 0)
        m_pPlant->CalcAspectRatio(m_dRatio, first, second);
    m_chkLock.SetWindowText(ZE_ExportAscii(ZE_RatioText(first, second)).c_str());
}

void CZEExportSetVideoDlg::UpdateCrfLabel()
{
    char text[32];
    std::snprintf(text, sizeof text, "crf: %d", ZE_CrfOfQuality(ZE_LeadingInt(m_strQuality)));
    m_lblCrf.SetWindowText(ZE_ExportAscii(text).c_str());
    // Layout measures this label's text and puts the info button behind it, so a change from one
    // digit to two moves the button.
    Relayout();
}

// Shows how many seconds of video the buffer holds at the current bit rate. A buffer of 3000 kbps
// at 2000 kbps gives 1.5; the division is done in double, so the fraction survives. A bit rate of
// 0 shows zero seconds instead of dividing by it.
void CZEExportSetVideoDlg::UpdateDurationLabel()
{
    const double bitRate = ZE_ParseNumber(ZE_ExportNarrow(m_strBitRate));
    const double seconds = bitRate > 0 ? ZE_LeadingInt(m_strBuffer) / bitRate : 0.0;
    m_lblDuration.SetWindowText(ZE_ExportAscii(ZE_RateText(seconds) + " s").c_str());
}

// The reverse of the search in PushToControls: finds the available codec at this list position. A
// position of -1, no selection, matches nothing and leaves the codec alone.
void CZEExportSetVideoDlg::OnCodecChanged(int item)
{
    for (int codec = 0, at = 0; codec <= ZE_CODEC_H264_INTEL; ++codec)
        if (m_available[codec]) {
            if (at == item)
                m_values.codec = codec;
            ++at;
        }
}

// A listed size overwrites both boxes and locks them against typing. The custom entry starts from
// what the boxes already hold, so going from 1280 x 720 to custom keeps 1280 x 720 and makes it
// editable.
void CZEExportSetVideoDlg::OnResolutionChanged(int item)
{
    if (item < 0)
        return;
    m_values.resolutionIndex = item;
    if (item < ZE_RESOLUTION_CUSTOM) {
        m_values.width = g_ZEExportSizes[item].width;
        m_values.height = g_ZEExportSizes[item].height;
    } else {
        m_values.width = std::clamp(m_numWidth.m_nValue, ZE_SIDE_MIN, ZE_SIDE_MAX);
        m_values.height = std::clamp(m_numHeight.m_nValue, ZE_SIDE_MIN, ZE_SIDE_MAX);
    }
    m_numWidth.SetValue(m_values.width, false);
    m_numHeight.SetValue(m_values.height, false);
    // Taken after the clamp and the table lookup, so a later locked edit works from the new size's
    // ratio and not from the former one.
    m_dRatio = double(m_values.width) / m_values.height;
    UpdateRatio();
    const bool custom = item == ZE_RESOLUTION_CUSTOM;
    m_numWidth.EnableWindow(custom ? ui::TRUE : ui::FALSE);
    m_numHeight.EnableWindow(custom ? ui::TRUE : ui::FALSE);
}

void CZEExportSetVideoDlg::OnFrameRateChanged(int item)
{
    if (item < 0)
        return;
    m_values.frameRateIndex = item;
    // The custom entry starts from the whole part of the previous rate: a text of 29.97 gives 29.
    // The old text has to be read here, before the next statement replaces it.
    const float rate = item < ZE_FRAMERATE_CUSTOM ? float(g_ZEExportRates[item])
                                                  : float(int(ZE_ParseNumber(m_values.frameRateText)));
    m_values.frameRateText = ZE_RateText(rate);
    m_strRate = ZE_ExportAscii(m_values.frameRateText);
    m_bUpdating = true;
    m_edtRate.SetWindowText(m_strRate.c_str());
    m_bUpdating = false;
    m_edtRate.ShowWindow(item == ZE_FRAMERATE_CUSTOM ? ui::SW_SHOW : ui::SW_HIDE);
}

// Checks the rate on each keystroke. Text with a second point or any character other than a digit
// or point is undone to the last accepted text, with the caret at its end. A value above 60
// becomes 60.0 with the caret kept in place. Low values pass, because the 2 of 24 has to be
// allowed while typing; OnFrameRateLeft applies the minimum.
void CZEExportSetVideoDlg::OnFrameRateTyped()
{
    if (m_bUpdating)
        return;
    const std::u16string text = m_edtRate.GetWindowText();
    // Empty text passes this test too, so the box can be cleared before a new rate is typed.
    const bool number = std::count(text.begin(), text.end(), u'.') <= 1 &&
                        std::all_of(text.begin(), text.end(), [](char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; });
    m_bUpdating = true;
    if (!number) {
        m_edtRate.SetWindowText(m_strRate.c_str());
        m_edtRate.SetSel(int(m_strRate.size()), int(m_strRate.size()));
    } else {
        const double value = ZE_ParseNumber(ZE_ExportNarrow(text));
        m_strRate = value > 60 ? u"60.0" : text;
        if (value > 60) {
            int start = 0, end = 0;
            m_edtRate.GetSel(start, end);
            m_edtRate.SetWindowText(m_strRate.c_str());
            m_edtRate.SetSel(start, end);
        }
        m_values.frameRateText = ZE_ExportNarrow(m_strRate);
    }
    m_bUpdating = false;
}

// Applies the lower limit once typing is over. The comparison uses the whole part, so 14.9 counts
// as 14 and becomes 15, while 15.2 stays. An empty text is left alone.
void CZEExportSetVideoDlg::OnFrameRateLeft()
{
    if (m_strRate.empty())
        return;
    const double value = ZE_ParseNumber(ZE_ExportNarrow(m_strRate));
    m_strRate = ZE_ExportAscii(int(value) < 15 ? ZE_RateText(15) : ZE_RateText(value, 1));
    m_values.frameRateText = ZE_ExportNarrow(m_strRate);
    m_bUpdating = true;
    m_edtRate.SetWindowText(m_strRate.c_str());
    m_bUpdating = false;
}

void CZEExportSetVideoDlg::OnModeChanged(int item)
{
    if (item < 0)
        return;
    m_values.mode = item;
    EnableRateControls();
    ShowCustomBitRate();
}

void CZEExportSetVideoDlg::OnBitRateChanged(int item)
{
    if (item < 0)
        return;
    m_values.bitRateIndex = item;
    // Each listed rate is also written to m_strBitRate below, so choosing custom continues from
    // the last rate: after an 8000 entry the edit opens with 8000.
    m_values.bitRate = item < ZE_BITRATE_CUSTOM ? g_ZEExportBitRates[item] : ZE_LeadingInt(m_strBitRate);
    m_strBitRate = Number(m_values.bitRate);
    m_bUpdating = true;
    m_edtBitRate.ClampText(m_strBitRate, false);
    m_bUpdating = false;
    UpdateDurationLabel();
    ShowCustomBitRate();
}

// Called when one of the size boxes reports a change; width tells which box the user moved, so
// that the other can follow it. If ZE_ApplyAspectLock returns false, neither the boxes nor
// m_values are touched.
void CZEExportSetVideoDlg::OnSizeBoxChanged(bool width)
{
    int w = m_numWidth.m_nValue, h = m_numHeight.m_nValue;
    const bool locked = IsAspectLocked();
    if (!ZE_ApplyAspectLock(locked, width, w, h, m_dRatio))
        return;
    if (locked) {
        m_numWidth.SetValue(w, false);
        m_numHeight.SetValue(h, false);
    }
    m_values.width = std::clamp(w, ZE_SIDE_MIN, ZE_SIDE_MAX);
    m_values.height = std::clamp(h, ZE_SIDE_MIN, ZE_SIDE_MAX);
    if (!locked)
        UpdateRatio();
}

CZEEditNumExtra* CZEExportSetVideoDlg::NumberEdit(int id)
{
    switch (id) {
    case ID_QUALITY: return &m_edtQuality;
    case ID_BITRATE_EDIT: return &m_edtBitRate;
    case ID_BUFFER: return &m_edtBuffer;
    case ID_GOP: return &m_edtGop;
    case ID_BFRAMES: return &m_edtBFrames;
    default: return nullptr;
    }
}

// Unlike NumberEdit this has no answer for a foreign id: anything unknown yields the B-frames
// text. Callers must first have got a non-null edit for the id.
std::u16string& CZEExportSetVideoDlg::NumberText(int id)
{
    switch (id) {
    case ID_QUALITY: return m_strQuality;
    case ID_BITRATE_EDIT: return m_strBitRate;
    case ID_BUFFER: return m_strBuffer;
    case ID_GOP: return m_strGop;
    default: return m_strBFrames;
    }
}

// Clamps the text while the user types, then carries the number to m_values and the labels that
// depend on it. The m_bUpdating test ends the nested call when ClampText itself changes the edit.
void CZEExportSetVideoDlg::OnNumberEdited(int id)
{
    CZEEditNumExtra* edit = NumberEdit(id);
    if (!edit || m_bUpdating)
        return;
    m_bUpdating = true;
    const std::u16string typed = edit->GetTextWithoutSuffix();
    edit->ClampText(typed, true);
    const std::u16string clamped = DigitsOnly(edit->GetTextWithoutSuffix());
    m_bUpdating = false;
    // With no digits left the last accepted text and value stay in force, and OnNumberLeft puts
    // them back into the edit if it is still empty when the focus goes.
    if (clamped.empty())
        return;
    NumberText(id) = clamped;
    const int value = ZE_LeadingInt(clamped);
    switch (id) {
    case ID_QUALITY:
        m_values.quality = value;
        UpdateCrfLabel();
        break;
    case ID_BITRATE_EDIT:
        m_values.bitRate = value;
        UpdateDurationLabel();
        break;
    case ID_BUFFER:
        m_values.buffer = value;
        UpdateDurationLabel();
        break;
    case ID_GOP: m_values.gop = value; break;
    default: m_values.bFrames = value; break;
    }
}

// Restores the last accepted number if the edit was left empty or unreadable, otherwise takes over
// its digits. m_values is not changed here; SaveToSet reads the texts again.
void CZEExportSetVideoDlg::OnNumberLeft(int id)
{
    CZEEditNumExtra* edit = NumberEdit(id);
    if (!edit)
        return;
    const std::u16string digits = DigitsOnly(edit->GetTextWithoutSuffix());
    m_bUpdating = true;
    if (digits.empty())
        edit->ClampText(NumberText(id), false);
    else
        NumberText(id) = digits;
    m_bUpdating = false;
}

// Returns false with nothing written when there is no set or no store. Codec, resolution, mode and
// list positions are already current in m_values; the lock and the typed fields are read again
// here, so an edit that has not lost the focus is included. Without an export dialog the container
// is passed as 0.
bool CZEExportSetVideoDlg::SaveToSet(CZEEIFObjProperty* set)
{
    CZEAppSettingStore* store = ZE_GetExportStore();
    if (!set || !store)
        return false;
    m_values.keepAspect = IsAspectLocked();
    m_values.frameRateText = ZE_ExportNarrow(m_strRate);
    if (!m_strBitRate.empty())
        m_values.bitRate = ZE_LeadingInt(m_strBitRate);
    m_values.buffer = ZE_LeadingInt(m_strBuffer);
    m_values.gop = ZE_LeadingInt(m_strGop);
    m_values.bFrames = ZE_LeadingInt(m_strBFrames);
    m_values.quality = ZE_LeadingInt(m_strQuality);
    return ZE_SaveVideoValues(m_values, set, *store, m_pExportDlg ? m_pExportDlg->GetContainer() : 0);
}

// Reloads the page from the selected preset and discards the user's changes on it. The preset set
// is owned here and freed on return, so LoadFromSet must take values from it and not keep the
// pointer. Nothing is saved until SaveToSet runs.
void CZEExportSetVideoDlg::ResetFromPreset()
{
    std::unique_ptr<CZEEIFObjProperty> preset;
    if (m_pExportDlg && m_pExportDlg->GetPresetWnd())
        preset.reset(m_pExportDlg->GetPresetWnd()->GetPresetSet(m_pExportDlg->m_selected));
    // Without a preset the export dialog's working settings are used; without that dialog null is
    // passed, and LoadFromSet turns to m_pSettings.
    LoadFromSet(preset ? preset.get() : m_pExportDlg ? m_pExportDlg->GetWorkingSettings() : nullptr);
}

// Places the controls in two columns at fixed heights. Only the title's width depends on cx, and
// cy is not used, so the page does not adapt to a small height.
void CZEExportSetVideoDlg::Layout(int cx, int cy)
{
    (void)cy;
    // Size messages can arrive before the controls are created, and there is nothing to place
    // then.
    if (cx <= 0 || !m_lblCodec.GetSafeHwnd())
        return;
    const int labelWidth = ZE_ExportPageLabelWidth();
    // labelWidth is already in pixels and must not be scaled again. At a scale of 1 and a label
    // width of 100 the second column starts at 24 + 100 + 5 = 129.
    const int x0 = ZE_ScaleInt(24), x1 = x0 + labelWidth + ZE_ScaleInt(5);
    auto S = [](int v) { return ZE_ScaleInt(v); };
    auto label = [&](CZEStatic& l, int y, int h = 30) { ZE_PlacePixels(l, x0, S(y), labelWidth, S(h)); };
    ZE_PlacePixels(m_btnReset, S(458), S(12), S(18), S(18));
    label(m_lblCodec, 40);
    ZE_PlacePixels(m_cmbCodec, x1, S(40), S(200), S(30));
    label(m_lblRes, 80);
    ZE_PlacePixels(m_cmbResolution, x1, S(80), S(200), S(30));
    ZE_PlacePixels(m_numWidth, x1, S(120), S(59), S(30));
    ZE_PlacePixels(m_lblTimes, x1 + S(69), S(120), S(10), S(30));
    ZE_PlacePixels(m_numHeight, x1 + S(89), S(120), S(59), S(30));
    ZE_PlacePixels(m_chkLock, x1 + S(158), S(120), S(90), S(30));
    label(m_lblRate, 160);
    ZE_PlacePixels(m_cmbRate, x1, S(160), S(200), S(30));
    ZE_PlacePixels(m_edtRate, x1 + S(205), S(160), S(75), S(30));
    ZE_PlacePixels(m_lblTitle, x0, S(220), cx - 2 * x0, S(30));
    label(m_lblMode, 250);
    ZE_PlacePixels(m_cmbMode, x1, S(250), S(200), S(30));
    ZE_PlacePixels(m_btnInfoMode, x1 + S(206), S(257), S(16), S(16));
    label(m_lblQuality, 290, 18);
    ZE_PlacePixels(m_edtQuality, x1, S(290), S(40), S(18));
    const int crfWidth = ZE_GetTextWidth(m_lblCrf.GetWindowText().c_str(), ZE_ExportFont(8, false)) + S(4);
    ZE_PlacePixels(m_lblCrf, x1 + S(50), S(290), crfWidth, S(18));
    ZE_PlacePixels(m_btnInfoQuality, x1 + S(50) + crfWidth + S(6), S(290), S(16), S(18));
    label(m_lblBitRate, 318);
    ZE_PlacePixels(m_cmbBitRate, x1, S(318), S(200), S(30));
    // The style bit tells whether this edit was shown or hidden, even while the page around it is
    // not visible. With the edit shown, the info button sits at 205 + 75 + 6 = 286; without it, 6
    // behind the list, at 206.
    const bool customShown = m_edtBitRate.GetStyle() & ui::WS_VISIBLE;
    ZE_PlacePixels(m_edtBitRate, x1 + S(205), S(318), S(75), S(30));
    ZE_PlacePixels(m_btnInfoBitRate, x1 + (customShown ? S(286) : S(206)), S(325), S(16), S(16));
    label(m_lblBuffer, 358, 18);
    ZE_PlacePixels(m_edtBuffer, x1, S(358), S(75), S(18));
    ZE_PlacePixels(m_lblDuration, x1 + S(80), S(358), S(75), S(18));
    label(m_lblGop, 386, 18);
    ZE_PlacePixels(m_edtGop, x1, S(386), S(40), S(18));
    ZE_PlacePixels(m_btnInfoGop, x1 + S(46), S(386), S(16), S(18));
    label(m_lblBFrames, 414, 18);
    ZE_PlacePixels(m_edtBFrames, x1, S(414), S(40), S(18));
}

// Turns control notifications into handler calls. The handled ones return 0 here, while size and
// scroll messages still go on to the base class.
ui::LRESULT CZEExportSetVideoDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam), code = ui::HIWORD(wParam);
        if (code == ui::kit::CBN_SELCHANGE) {
            switch (id) {
            case ID_CODEC: OnCodecChanged(m_cmbCodec.GetCurSel()); return 0;
            case ID_RESOLUTION: OnResolutionChanged(m_cmbResolution.GetCurSel()); return 0;
            case ID_RATE: OnFrameRateChanged(m_cmbRate.GetCurSel()); return 0;
            case ID_MODE: OnModeChanged(m_cmbMode.GetCurSel()); return 0;
            case ID_BITRATE: OnBitRateChanged(m_cmbBitRate.GetCurSel()); return 0;
            default: break;
            }
        } else if (code == ui::kit::EN_CHANGE) {
            // The frame rate edit takes a decimal point and so needs its own handler;
            // OnNumberEdited ignores ids that are not number edits.
            if (id == ID_RATE_EDIT)
                OnFrameRateTyped();
            else
                OnNumberEdited(id);
            return 0;
        } else if (code == ui::kit::EN_KILLFOCUS) {
            if (id == ID_RATE_EDIT)
                OnFrameRateLeft();
            else
                OnNumberLeft(id);
            return 0;
        } else if (code == ui::BN_CLICKED && id == ID_RESET) {
            ResetFromPreset();
            return 0;
        }
        break;
    }
    // The size boxes report a change as a scroll message whose lParam is their window handle, so
    // the sender is found by comparing handles.
    case ui::WM_HSCROLL: {
        const auto source = reinterpret_cast<ui::HWND>(lParam);
        if (source == m_numWidth.GetSafeHwnd() || source == m_numHeight.GetSafeHwnd())
            OnSizeBoxChanged(source == m_numWidth.GetSafeHwnd());
        break;
    }
    case ui::WM_SIZE:
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    // Reporting the background as erased leaves the filling to WM_PAINT, so the page is not wiped
    // first and does not flicker.
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        ZE_PaintExportBackground(this, {});
        return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
