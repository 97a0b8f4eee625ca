/*
 * Lets the user choose a project's frame size and rate, from preset lists or by typing a custom
 * size. The choice lives in m_nWidth, m_nHeight and m_strFrameRate, and PushToControls brings the
 * boxes and the rate list back in line with it. OnInitDialog makes the controls, fills the lists
 * and loads the current profile, in that order, because the profile is shown by selecting list
 * items by index. After that WindowProc turns list changes and box edits into the matching
 * handlers. m_dRatio is the shape a locked edit keeps, and UpdateRatio refreshes it together with
 * the lock's caption.
 */
#include "ZEProjectSetDlg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "ZEClipPlant.h"
#include "ZEHomeLook.h"
#include "ZEProjectContent.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"

namespace {

constexpr int kMinSide = 64, kMaxSide = 4096;
constexpr int kCustomText = 6151;
constexpr int kOfferedWidth = 1920, kOfferedHeight = 1080;

// One preset frame size and the text its list item shows.
struct SZE_RESOLUTION {
    int width, height;
    const char16_t* text;
};
// One row of the aspect list with the sizes offered under it, in list order.
struct SZE_ASPECT {
    const char16_t* text;
    std::vector<SZE_RESOLUTION> sizes;
    int picked; // the item selected when the user picks the aspect
};

const std::vector<SZE_ASPECT>& Aspects()
{
    // A row's position is also its item index in the aspect list, and a size's position its index
    // in the resolution list. The custom item follows the last row, so ZE_ASPECT_CUSTOM has to
    // equal the number of rows: the handlers index this table with any aspect below it. Adding,
    // removing or moving a row means checking that constant and the picked indexes.
    static const std::vector<SZE_ASPECT> table = {
        {u"16:9 (Wide)",
         {{640, 360, u"640 x 360"}, {1280, 720, u"1280 x 720 (HD)"}, {1920, 1080, u"1920 x 1080 (Full HD)"},
          {3840, 2160, u"3840 x 2160 (UHD 4K)"}},
         2},
        {u"256:135 (Wide)", {{4096, 2160, u"4096 x 2160 (UHD 4K)"}}, 0},
        {u"1:1 (Instagram)", {{640, 640, u"640 x 640"}, {800, 800, u"800 x 800"}, {1080, 1080, u"1080 x 1080"}}, 2},
        {u"4:5 (Instagram)", {{800, 1000, u"800 x 1000"}, {1080, 1350, u"1080 x 1350"}}, 1},
        {u"9:16 (Portrait)", {{360, 640, u"360 x 640"}, {720, 1280, u"720 x 1280"}, {1080, 1920, u"1080 x 1920"}}, 2},
        {u"4:3 (Standard)",
         {{640, 480, u"640 x 480 (VGA)"}, {720, 480, u"720 x 480 (NTSC SD)"}, {720, 576, u"720 x 576 (PAL SD)"},
          {1440, 1080, u"1440 x 1080 (HD)"}},
         1},
    };
    return table;
}

// One offered frame rate. The key lets a slightly different engine rate match: 23.976 × 100 is
// 2397.6, whose floor 2397 finds the 23.97 row.
struct SZE_RATE {
    const char16_t* text;
    double value;
    int key; // floor(engine rate × 100)
};
constexpr SZE_RATE kRates[] = {{u"23.97 fps", 23.97, 2397}, {u"24 fps", 24, 2400},       {u"25 fps", 25, 2500},
                               {u"29.97 fps", 29.97, 2997}, {u"30 fps", 30, 3000},       {u"50 fps", 50, 5000},
                               {u"59.94 fps", 59.94, 5994}, {u"60 fps", 60, 6000}};
// Index of the 30 fps row, the fallback for unknown rates; it must follow that row if the table
// changes.
constexpr int kDefaultRate = 4;

int Clamp(int value) { return std::clamp(value, kMinSide, kMaxSide); }
// Halves away from zero, as the lock's arithmetic wants.
int Round(double value) { return int(std::lround(value)); }

// The frame-rate text in the C locale: it is read back as a number.
CVXWString RateText(double value)
{
    // Two decimals are written in every case, so 24 becomes "24.00" and 23.97 stays "23.97".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    CVXWString result;
    for (const char* c = text; *c; ++c)
        result += char16_t(*c);
    return result;
}

} // namespace

double ZE_ParseFrameRateText(const CVXWString& text)
{
    // Characters outside ASCII become blanks, so the text fits the narrow parser without being
    // mistaken for digits.
    std::string narrow;
    for (int i = 0; i < text.GetLength(); ++i)
        narrow += char(text.GetAt(i) < 128 ? text.GetAt(i) : ' ');
    const size_t start = narrow.find_first_not_of(' ');
    double value = 0;
    // Reading stops at the first character that cannot belong to the number, so "23.97 fps" gives
    // 23.97. The parser ignores the locale and expects a point. Empty text or text without a
    // leading number leaves the value at 0.
    if (start != std::string::npos)
        std::from_chars(narrow.data() + start, narrow.data() + narrow.size(), value);
    return value;
}

namespace {

void ReduceRatio(int width, int height, int& first, int& second)
{
    // The engine's answer counts only when both parts are positive; otherwise the fallback below
    // runs.
    if (CZEClipPlant* plant = ZE_GetClipPlant()) {
        plant->CalcAspectRatio(double(width) / double(height), first, second);
        if (first > 0 && second > 0)
            return;
    }
    // Without an engine the sides themselves are reduced.
    const int divisor = std::max(1, std::gcd(width, height));
    // For 1920 × 1080 the divisor is 120, which gives 16 : 9. The floor of 1 on the divisor avoids
    // dividing by zero when both sides are 0.
    first = width / divisor;
    second = height / divisor;
}

} // namespace

int ZE_FrameRateIndex(double fps)
{
    // Cuts to hundredths instead of comparing doubles. A rate without a row, such as 24.5 (key
    // 2450) or 0, gets the 30 fps row, so the result is a valid index in every case.
    const int key = int(std::floor(fps * 100.0));
    for (int i = 0; i < int(std::size(kRates)); ++i)
        if (kRates[i].key == key)
            return i;
    return kDefaultRate;
}

double ZE_FrameRateValue(int index)
{
    // An index outside the table, such as the -1 of an empty selection, gives 30 fps.
    return index >= 0 && index < int(std::size(kRates)) ? kRates[index].value : kRates[kDefaultRate].value;
}

CZEProjectSetDlg::CZEProjectSetDlg(ui::UINT templateId, ui::Wnd* parent)
    : CZEDialog(templateId, parent), m_cmbAspect(0, 0x222222), m_cmbResolution(0, 0x222222), m_cmbRate(0, 0x222222),
      m_numWidth(0x222222), m_numHeight(0x222222), m_btnOK(0x222222, false, false), m_btnCancel(0x222222, false, false),
      m_nTemplate(templateId)
{
    m_nFontSize += 8 - 9; // the skin's base size + 8
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_CLOSES;
}

bool CZEProjectSetDlg::CreateControls()
{
    const ui::RECT none{};
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    auto label = [&](CZEStatic& control, int id, const CVXWString& text) {
        return control.Create(text.GetString() ? text.GetString() : u"", child | ui::SS_CENTERIMAGE, none, this,
                              ui::UINT(id)) != 0;
    };
    // Each step runs only if those before it succeeded. ModifyStyle sits in a comma expression
    // with true, so its own result cannot break the chain.
    bool ok = label(m_lblAspect, ID_ASPECT_LABEL, ZE_GetResText(6096)) &&
              label(m_lblResolution, ID_RES_LABEL, ZE_GetResText(6157)) &&
              label(m_lblTimes, ID_TIMES, CVXWString(u"X")) && (m_lblTimes.ModifyStyle(0, ui::SS_CENTER), true) && label(m_lblRate, ID_RATE_LABEL, ZE_GetResText(6093)) &&
              label(m_separator, ID_SEPARATOR, CVXWString());
    for (auto [combo, id] : {std::pair{&m_cmbAspect, int(ID_ASPECT)}, std::pair{&m_cmbResolution, int(ID_RESOLUTION)},
                             std::pair{&m_cmbRate, int(ID_RATE)}})
        ok = ok && combo->Create(child | ui::kit::CBS_DROPDOWNLIST, ui::RECT{0, 0, 10, ZE_ScaleInt(300)}, this,
                                 ui::UINT(id));
    for (auto [box, id] : {std::pair{&m_numWidth, int(ID_WIDTH)}, std::pair{&m_numHeight, int(ID_HEIGHT)}}) {
        // The range matches the one SetBoxes clamps to, so box and dialog agree on the limits.
        box->m_nMin = kMinSide;
        box->m_nMax = kMaxSide;
        box->m_clrNormalText = 0xAAAAAA;
        box->m_clrBackground = 0x111111;
        ok = ok && box->Create(u"", child | ui::SS_CENTER | ui::SS_CENTERIMAGE, none, this, ui::UINT(id));
    }
    m_chkLock.m_clrBackground = 0x222222;
    ok = ok && m_chkLock.Create(u"", child | ui::BS_AUTOCHECKBOX, none, this, ID_LOCK);
    // The ids 1 and 2 are the commands OnInitDialog assigns to Enter and Escape; they have to
    // change together.
    for (auto [button, id, text] :
         {std::tuple{&m_btnOK, 1, 6000}, std::tuple{&m_btnCancel, 2, 6001}}) {
        const CVXWString caption = ZE_GetResText(text);
        ok = ok && button->Create(caption.GetString() ? caption.GetString() : u"", child, none, this, ui::UINT(id));
        button->SetBackImage(3332);
    }
    return ok;
}

ui::BOOL CZEProjectSetDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    ZE_SetScaledWindowSize(this, 430, 310);
    const CVXWString title = ZE_GetResText(6099);
    SetWindowText(title.GetString() ? title.GetString() : u"");
    // When a control is missing the dialog skips filling, loading and layout altogether.
    if (!CreateControls())
        return result;
    // Made after the base handed its font out: without it the labels and
    // size boxes keep the unscaled default font.
    SetFontToChildren();
    // Enter is OK and Escape Cancel, also from the new-project form's name
    // box (the dialog base ate Enter).
    m_nEnterCommand = 1;
    m_nEscapeCommand = 2;
    InitControls();
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    return result;
}

void CZEProjectSetDlg::InitControls()
{
    m_separator.m_clrBack = 0x111111;
    // Only a starting state: LoadProfile replaces it with the stored setting.
    m_chkLock.SetCheck(1);
    m_cmbAspect.ResetContent();
    for (const SZE_ASPECT& aspect : Aspects())
        m_cmbAspect.AddString(aspect.text);
    // Custom goes in last so that its index comes right after the table rows.
    m_cmbAspect.AddString(ZE_GetResText(kCustomText).GetString());
    m_cmbRate.ResetContent();
    for (const SZE_RATE& rate : kRates)
        m_cmbRate.AddString(rate.text);
    LoadProfile();
}

void CZEProjectSetDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    // Set after the base's step, so the two buttons end up bold; without the font they keep the
    // one they have.
    if (gdi::HFONT font = ZE_HomeFont(9, true))
        for (ui::Wnd* button : {static_cast<ui::Wnd*>(&m_btnOK), static_cast<ui::Wnd*>(&m_btnCancel)})
            if (button->GetSafeHwnd())
                button->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 1);
}

void CZEProjectSetDlg::LoadProfile()
{
    int width = -1, height = -1;
    double fps = 0;
    // Without project content the values above stay, which leads to the offered size and, through
    // a rate of 0, to 30 fps.
    if (CZEProjectContent* content = ZE_GetProjectContent())
        content->GetProfile(width, height, fps);
    // An engine that was never given a size answers 0 × 0: a first project
    // is offered at Full HD rather than at the boxes' 64 × 64 floor.
    if (width <= 0 || height <= 0) {
        width = kOfferedWidth;
        height = kOfferedHeight;
    }
    {
        // The lists are matched against the size as loaded, the boxes get it clamped. A 32 × 32
        // project is thus shown as custom with 64 × 64 in the boxes.
        SelectBySize(width, height);
        SetBoxes(width, height);
    }
    const int rate = ZE_FrameRateIndex(fps);
    m_cmbRate.SetCurSel(rate);
    // Built from the row's key and not from the loaded rate, so 23.976 is kept as "23.97" and
    // finds the same row when read back.
    m_strFrameRate = RateText(double(kRates[rate].key) / 100.0);
    UpdateRatio();
    // Without a settings store the lock starts off. StoreKeepAspect writes the same 5, 11 entry.
    int32_t keep = 0;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(5, 11, keep);
    m_chkLock.SetCheck(keep ? 1 : 0);
    PushToControls();
}

void CZEProjectSetDlg::FillResolutions(int aspect)
{
    // Emptying the list also drops its selection, so each caller selects an item afterwards. An
    // aspect outside the table gets the single custom item.
    m_cmbResolution.ResetContent();
    if (aspect >= 0 && aspect < int(Aspects().size()))
        for (const SZE_RESOLUTION& size : Aspects()[size_t(aspect)].sizes)
            m_cmbResolution.AddString(size.text);
    else
        m_cmbResolution.AddString(ZE_GetResText(kCustomText).GetString());
}

void CZEProjectSetDlg::EnableSizeBoxes(bool custom)
{
    // Either the list or the boxes can be used, not both: a preset fixes the size, while custom
    // leaves it to the boxes.
    m_cmbResolution.EnableWindow(custom ? ui::FALSE : ui::TRUE);
    m_numWidth.EnableWindow(custom ? ui::TRUE : ui::FALSE);
    m_numHeight.EnableWindow(custom ? ui::TRUE : ui::FALSE);
}

void CZEProjectSetDlg::SelectBySize(int width, int height)
{
    const auto& aspects = Aspects();
    for (size_t a = 0; a < aspects.size(); ++a)
        for (size_t i = 0; i < aspects[a].sizes.size(); ++i)
            if (aspects[a].sizes[i].width == width && aspects[a].sizes[i].height == height) {
                // The resolution list must be refilled for the found aspect before its item can be
                // selected. m_nAspect is set as well, so OnAspectChange can tell a real change
                // from picking the same aspect again.
                m_cmbAspect.SetCurSel(int(a));
                FillResolutions(int(a));
                m_cmbResolution.SetCurSel(int(i));
                EnableSizeBoxes(false);
                m_nAspect = m_cmbAspect.GetCurSel();
                return;
            }
    m_cmbAspect.SetCurSel(ZE_ASPECT_CUSTOM);
    // The custom list is refilled only when it is empty or still holds another aspect's sizes.
    if (m_cmbResolution.GetCount() == 0 || m_nAspect != ZE_ASPECT_CUSTOM)
        FillResolutions(ZE_ASPECT_CUSTOM);
    m_cmbResolution.SetCurSel(m_cmbResolution.GetCount() - 1);
    EnableSizeBoxes(true);
    m_nAspect = m_cmbAspect.GetCurSel();
}

void CZEProjectSetDlg::SetBoxes(int width, int height)
{
    // The stored size is clamped to 64 to 4096 first and the boxes follow it; a box that already
    // has the value is not set again. The ratio is left alone, so callers that change the shape
    // call UpdateRatio themselves.
    m_nWidth = Clamp(width);
    m_nHeight = Clamp(height);
    if (m_numWidth.m_nValue != m_nWidth)
        m_numWidth.SetValue(m_nWidth, false);
    if (m_numHeight.m_nValue != m_nHeight)
        m_numHeight.SetValue(m_nHeight, false);
}

void CZEProjectSetDlg::PushToControls()
{
    SetBoxes(m_nWidth, m_nHeight);
    // The small addition guards the floor in ZE_FrameRateIndex. Should 29.97 × 100 come out just
    // below 2997, the key would be 2996 and the list would jump to 30 fps; with it the product is
    // about 2997.1.
    const int rate = ZE_FrameRateIndex(ZE_ParseFrameRateText(m_strFrameRate) + 0.001);
    if (m_cmbRate.GetCurSel() != rate)
        m_cmbRate.SetCurSel(rate);
}

void CZEProjectSetDlg::UpdateRatio()
{
    // A side of 0 gives no usable ratio, so the previous ratio and caption stay.
    if (m_nHeight <= 0 || m_nWidth <= 0)
        return;
    m_dRatio = double(m_nWidth) / double(m_nHeight);
    m_chkLock.SetWindowText(GetLockCaption().GetString());
}

CVXWString CZEProjectSetDlg::GetLockCaption() const
{
    int first = 0, second = 0;
    // Only the caption is rounded to 4 : 3. For 720 × 480, reduced to 3 : 2, m_dRatio remains 1.5
    // and a locked edit keeps that true shape.
    ReduceRatio(m_nWidth, m_nHeight, first, second);
    // 3 : 2 and 5 : 4 are sold as 4 : 3.
    if ((first == 3 && second == 2) || (first == 5 && second == 4))
        first = 4, second = 3;
    char text[48];
    std::snprintf(text, sizeof text, "%d : %d", first, second);
    CVXWString result;
    for (const char* c = text; *c; ++c)
        result += char16_t(*c);
    return result;
}

void CZEProjectSetDlg::OnAspectChange()
{
    const int aspect = m_cmbAspect.GetCurSel();
    // Picking the current aspect again must not reset the resolution the user chose under it.
    if (aspect == m_nAspect || aspect < 0)
        return;
    m_nAspect = aspect;
    FillResolutions(aspect);
    if (aspect < ZE_ASPECT_CUSTOM) {
        // Each aspect starts at its own preferred size; 16:9 starts at 1920 × 1080.
        m_cmbResolution.SetCurSel(Aspects()[size_t(aspect)].picked);
        EnableSizeBoxes(false);
    } else {
        m_cmbResolution.SetCurSel(0);
        EnableSizeBoxes(true);
    }
    // Selecting an item from code sends no change notice, so the new size has to be applied by
    // hand.
    OnResolutionChange();
}

void CZEProjectSetDlg::OnResolutionChange()
{
    // The boxes' values are the default, which is what custom uses: switching from 1920 × 1080 to
    // custom keeps that size as the start for editing.
    int width = m_numWidth.m_nValue, height = m_numHeight.m_nValue;
    const int item = m_cmbResolution.GetCurSel();
    if (m_nAspect >= 0 && m_nAspect < ZE_ASPECT_CUSTOM && item >= 0 &&
        item < int(Aspects()[size_t(m_nAspect)].sizes.size())) {
        width = Aspects()[size_t(m_nAspect)].sizes[size_t(item)].width;
        height = Aspects()[size_t(m_nAspect)].sizes[size_t(item)].height;
    }
    SetBoxes(width, height);
    UpdateRatio();
    PushToControls();
}

void CZEProjectSetDlg::OnFrameRateChange()
{
    const int item = m_cmbRate.GetCurSel();
    // With no valid selection the kept text is only brought into two-decimal form, and
    // PushToControls then selects the row it stands for.
    m_strFrameRate = item >= 0 && item < int(std::size(kRates)) ? RateText(kRates[item].value)
                                                                 : RateText(ZE_ParseFrameRateText(m_strFrameRate));
    PushToControls();
}

bool CZEProjectSetDlg::OnSizeEdited(ui::HWND source)
{
    const bool widthEdited = source == m_numWidth.GetSafeHwnd();
    // Scroll messages from other controls are not size edits.
    if (!widthEdited && source != m_numHeight.GetSafeHwnd())
        return false;
    const int w = m_numWidth.m_nValue, h = m_numHeight.m_nValue;
    const double r = m_dRatio;
    if (!m_chkLock.GetCheck()) {
        // With the lock off the two sides are independent and the boxes are not rewritten. The
        // ratio follows once a side reaches 64, so the first digits of a new number do not spoil
        // it.
        m_nWidth = w;
        m_nHeight = h;
        if (w > 63 || h > 63)
            UpdateRatio();
        return true;
    }
    if (widthEdited) {
        // Locked, the other side follows the ratio: at 16 : 9 a width of 1280 gives a height of
        // 720. m_dRatio itself is not recomputed, so rounding does not add up over many edits.
        const int h2 = Round(w / r);
        // While both sides are below 64 the number is probably half typed; clamping now would
        // overwrite it.
        if (!(w > 63 || h2 > 63))
            return true;
        // When the height would pass a limit, the width is worked back from that limit to keep the
        // shape. At 9 : 16 a width of 3000 asks for 5333, so the result is 2304 × 4096. At 16 : 9
        // a width of 100 asks for 56, so the result is 114 × 64. SetBoxes does the clamping of the
        // height.
        if (r < 1 && h2 >= kMaxSide)
            SetBoxes(Round(r * kMaxSide), h2);
        else if (r >= 1 && h2 <= kMinSide)
            SetBoxes(Round(r * kMinSide), h2);
        else
            SetBoxes(w, h2);
    } else {
        // The mirror case, where the width follows the height. At 9 : 16 a height of 100 asks for
        // a width of 56 and ends as 64 × 114; at 16 : 9 a height of 3000 asks for 5333 and ends as
        // 4096 × 2304.
        const int w2 = Round(h * r);
        if (!(w2 > 63 || h > 63))
            return true;
        if (r < 1 && w2 <= kMinSide)
            SetBoxes(w2, Round(kMinSide / r));
        else if (r >= 1 && w2 >= kMaxSide)
            SetBoxes(w2, Round(kMaxSide / r));
        else
            SetBoxes(w2, h);
    }
    return true;
}

void CZEProjectSetDlg::StoreKeepAspect()
{
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->SetValue(5, 11, int32_t(m_chkLock.GetCheck() ? 1 : 0));
}

void CZEProjectSetDlg::OnOK()
{
    // The lock is remembered on OK and on Cancel alike, as it is a habit of the user and not part
    // of the project.
    StoreKeepAspect();
    EndDialog(1);
}

void CZEProjectSetDlg::OnCancel()
{
    StoreKeepAspect();
    EndDialog(2);
}

void CZEProjectSetDlg::Layout(int cx, int cy)
{
    const bool form = IsNewProjectForm();
    // The new-project form has the name and folder rows above, so its rows start lower and its
    // lists are wider.
    const int top = form ? 166 : 24, wide = form ? 200 : 146;
    // Takes unscaled units and scales them itself; passing scaled numbers would scale them twice.
    // cx and cy are real pixels and go only to the band at the bottom.
    auto place = [&](ui::Wnd& control, int x, int y, int w, int h) {
        if (control.GetSafeHwnd())
            ui::SetWindowPos(control.GetSafeHwnd(), nullptr, ZE_ScaleInt(x), ZE_ScaleInt(y), ZE_ScaleInt(w),
                             ZE_ScaleInt(h), ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    };
    place(m_lblAspect, 24, top, 98, 30);
    place(m_cmbAspect, 122, top, wide, 30);
    place(m_lblResolution, 24, top + 40, 98, 30);
    place(m_cmbResolution, 122, top + 40, wide, 30);
    place(m_numWidth, 122, top + 80, 59, 30);
    place(m_lblTimes, 181, top + 80, 27, 30);
    place(m_numHeight, 208, top + 80, 59, 30);
    place(m_chkLock, 277, top + 80, wide, 30);
    place(m_lblRate, 24, top + 120, 98, 30);
    place(m_cmbRate, 122, top + 120, wide, 30);
    // The bottom band is measured from the client's own edges.
    ZE_PlaceOkCancelBand(m_btnOK, m_btnCancel, m_separator, cx, cy);
}

ui::LRESULT CZEProjectSetDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        // A handled list change ends here with 0; other commands, the buttons' among them, go on
        // to the base.
        if (ui::HIWORD(wParam) == ui::kit::CBN_SELCHANGE) {
            switch (ui::LOWORD(wParam)) {
            case ID_ASPECT: OnAspectChange(); return 0;
            case ID_RESOLUTION: OnResolutionChange(); return 0;
            case ID_RATE: OnFrameRateChange(); return 0;
            default: break;
            }
        }
        break;
    case ui::WM_HSCROLL:
        // The sender's window arrives in lParam. The message still reaches the base afterwards,
        // whatever OnSizeEdited answers.
        OnSizeEdited(reinterpret_cast<ui::HWND>(lParam));
        break;
    case ui::WM_SIZE:
        // A size of 0, as when minimised, is no size to lay out for.
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
