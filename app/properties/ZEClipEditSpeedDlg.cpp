#include "ZEClipEditSpeedDlg.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ZEEIFClipUnit.h"
#include "ZEMessageBox.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIShared.h"
#include "ui/Window.h"

namespace {

constexpr int kSpeedCaptionText = 6955, kSpeedText = 9659, kSpeedLengthText = 6167, kReverseText = 9660,
              kBadSpeedText = 9661, kSpeedTooLongText = 7374;

using zeui::S;

} // namespace

CZEClipEditSpeedDlg::CZEClipEditSpeedDlg(const SZE_CLIP_EDIT_RANGE& range, CVXInterface* engine, ui::Wnd* parent)
    : CZEClipEditDlg(ZE_CLIP_SPEED_TEMPLATE, range, engine, parent), m_edtSpeed(ZE_CLIPDLG_FACE, 0)
{
    SetFrame(kSpeedCaptionText, 500, 214);
    if (Unit() && Unit()->GetWarpReverse() > 0)
        m_nResultFlags = ZE_CLIPSPEED_REVERSE;
}

bool CZEClipEditSpeedDlg::CreateControls()
{
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    bool ok = Label(m_lblSpeed, ID_SPEED_LABEL, kSpeedText) && Label(m_lblLength, ID_LENGTH_LABEL, kSpeedLengthText) &&
              m_lblPercent.Create(u"%", child, ui::RECT{}, this, ID_PERCENT);
    m_lblPercent.m_clrText = ZE_CLIPDLG_LABEL;
    m_lblPercent.m_clrBackground = ZE_CLIPDLG_FACE;
    m_lblPercent.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hLabelFont), 1);
    ok = ok && m_edtSpeed.Create(child | ui::WS_TABSTOP | ui::kit::ES_AUTOHSCROLL, ui::RECT{}, this, ID_SPEED);
    if (m_edtSpeed.GetSafeHwnd()) {
        m_edtSpeed.SetLimitText(6);
        m_edtSpeed.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hLabelFont), 1);
        const std::string digits = std::to_string(m_timing.speed);
        m_edtSpeed.SetWindowText(std::u16string(digits.begin(), digits.end()).c_str());
    }
    ok = ok && m_chkReverse.Create(Res(kReverseText).c_str(), child | ui::WS_TABSTOP | ui::BS_AUTOCHECKBOX,
                                   ui::RECT{}, this, ID_REVERSE);
    m_chkReverse.m_clrBackground = ZE_CLIPDLG_FACE;
    if (m_chkReverse.GetSafeHwnd()) {
        m_chkReverse.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hLabelFont), 1);
        m_chkReverse.SetCheck(m_nResultFlags & ZE_CLIPSPEED_REVERSE ? 1 : 0);
    }
    ok = ok && m_length.Create(u"", child, ui::RECT{}, this, ID_LENGTH);
    m_length.m_clrText = 0x666666;
    m_length.m_clrBackground = ZE_CLIPDLG_FACE;
    m_length.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(SkinFont(10, false)), 1);
    ShowLength();
    return ok;
}

int CZEClipEditSpeedDlg::ReadSpeed() const
{
    std::string text;
    for (char16_t c : m_edtSpeed.GetSafeHwnd() ? m_edtSpeed.GetWindowText() : std::u16string())
        if (c != u' ')
            text += c < 0x80 ? char(c) : '?';
    int speed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return 0;
    return speed >= ZE_CLIPSPEED_MIN && speed <= ZE_CLIPSPEED_MAX ? speed : 0;
}

int CZEClipEditSpeedDlg::LengthAtSpeed(int speed) const
{
    if (speed <= 0)
        return 0;
    if (Unit())
        if (const int frames = Unit()->GetDurationByWarpSpeed(speed); frames > 0)
            return frames;
    // The source frames the section plays, at the new speed.
    const double source = double(m_timing.SectionLength()) * m_timing.speed / 100.0;
    return std::max(1, int(std::ceil(source * 100.0 / speed)));
}

void CZEClipEditSpeedDlg::ShowLength() { ShowFrames(m_length, LengthAtSpeed(ReadSpeed())); }

void CZEClipEditSpeedDlg::OnOK()
{
    const int speed = ReadSpeed();
    if (!speed) {
        ZE_MessageBoxOKById(kBadSpeedText, m_hWnd);
        return;
    }
    if (GetRange().start + LengthAtSpeed(speed) >= GetRange().maxLength) {
        ZE_MessageBoxOKById(kSpeedTooLongText, m_hWnd);
        return;
    }
    m_nSpeed = speed;
    m_nResultFlags = m_chkReverse.GetCheck() ? ZE_CLIPSPEED_REVERSE : 0;
    EndDialog(ui::kit::IDOK);
}

void CZEClipEditSpeedDlg::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || !m_lblSpeed.GetSafeHwnd())
        return;
    const int c = S(20) + std::max(ZE_GetTextWidth(Res(kSpeedText).c_str(), m_hLabelFont),
                                   ZE_GetTextWidth(Res(kSpeedLengthText).c_str(), m_hLabelFont));
    const int m = S(30), x = m + c;
    gdi::SIZE ideal{S(110), S(26)};
    m_length.CalcIdealSize(ideal);
    Place(m_lblSpeed, m, m + S(4), c, S(18));
    Place(m_edtSpeed, x, m, S(80), S(26));
    Place(m_lblPercent, x + S(86), m + S(4), S(16), S(18));
    Place(m_chkReverse, x + S(120), m + S(4), S(40) + ZE_GetTextWidth(Res(kReverseText).c_str(), m_hLabelFont),
          S(18));
    Place(m_lblLength, m, S(72), c, S(18));
    Place(m_length, x, S(72), ideal.cx + S(10), S(18));
    PlaceButtons(cx, cy);
}

ui::LRESULT CZEClipEditSpeedDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == ID_SPEED && ui::HIWORD(wParam) == ui::kit::EN_CHANGE)
        ShowLength();
    return CZEClipEditDlg::WindowProc(message, wParam, lParam);
}
