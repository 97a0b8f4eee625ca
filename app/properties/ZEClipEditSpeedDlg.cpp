/*
 * Keeps a speed control and a length field in step, so that the user can set a clip's speed
 * through either. A change of speed goes through LengthAtSpeed into the length field, a committed
 * length goes through SpeedForLength into the speed control, and both end in ShowSpeed, which
 * holds the current percentage. The clip unit does the conversion where it gives a usable answer;
 * otherwise plain arithmetic on the timing does. OnOK hands the percentage to the caller.
 */
#include "ZEClipEditSpeedDlg.h"

#include <algorithm>
#include <cmath>

#include "ZEEIFClipUnit.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIShared.h"
#include "ui/Messages.h"
#include "ui/Window.h"

namespace {

constexpr int kSpeedCaptionText = 6955, kSpeedText = 6783, kSpeedLengthText = 6167, kResetText = 6181,
              kSpeedTooLongText = 7374;
// The speed control counts tenths of the factor: 1 (0.1) to 100 (10.0).
constexpr int kTenthMin = ZE_CLIPSPEED_MIN / 10, kTenthMax = ZE_CLIPSPEED_MAX / 10, kTenthDefault = 10;

using zeui::S;

} // namespace

CZEClipEditSpeedDlg::CZEClipEditSpeedDlg(const SZE_CLIP_EDIT_RANGE& range, CVXInterface* engine, ui::Wnd* parent)
    : CZEClipEditDlg(ZE_CLIP_SPEED_TEMPLATE, range, engine, parent),
      m_speed(kSpeedText, kTenthDefault, kTenthMin, kTenthMax, 1), m_btnLength(ZE_CLIPDLG_FIELD, 25.0f)
{
    SetFrame(kSpeedCaptionText, 500, 214);
    // The clip plays on in its own direction.
    if (Unit() && Unit()->GetWarpReverse() > 0)
        m_nResultFlags = ZE_CLIPSPEED_REVERSE;
}

bool CZEClipEditSpeedDlg::CreateControls()
{
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    bool ok = ZE_CreateZEWnd(&m_speed, child, nullptr, this, 0) != ui::FALSE;
    m_speed.m_clrBack = ZE_CLIPDLG_FACE;
    // This equals the offset of the length field in Layout, the wider caption plus S(20), so the
    // two rows line up.
    m_speed.m_nLabelWidth = S(20) + std::max(ZE_GetTextWidth(Res(kSpeedText).c_str(), m_hLabelFont),
                                             ZE_GetTextWidth(Res(kSpeedLengthText).c_str(), m_hLabelFont));
    if (m_speed.GetSafeHwnd())
        m_speed.ApplySettings();
    ok = ok && m_lblTimes.Create(u"x", child, ui::RECT{}, this, ID_TIMES);
    m_lblTimes.m_clrText = ZE_CLIPDLG_LABEL;
    m_lblTimes.m_clrBack = ZE_CLIPDLG_FACE;
    m_lblTimes.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hLabelFont), 1);
    ok = ok && m_btnReset.Create(u"", child | ui::BS_PUSHBUTTON, ui::RECT{}, this, ID_RESET);
    if (m_btnReset.GetSafeHwnd()) {
        m_btnReset.SetImages(1059, 1060, 1062, 1061, 0);
        m_btnReset.SetFaceColors(ZE_CLIPDLG_FACE, ZE_CLIPDLG_FACE, ZE_CLIPDLG_FACE, ZE_CLIPDLG_FACE, false);
        m_btnReset.SetTooltipText(Res(kResetText));
    }
    ok = ok && Label(m_lblLength, ID_LENGTH_LABEL, kSpeedLengthText);
    ok = ok && m_btnLength.Create(u"", child | ui::WS_TABSTOP, ui::RECT{}, this, ID_LENGTH);
    if (m_btnLength.GetSafeHwnd()) {
        m_btnLength.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(SkinFont(10, false)), 1);
        m_btnLength.SetFrameRate(float(m_timing.fps));
        // From the length at 10 times the speed to that at 0.1 times, never
        // below one frame.
        const int section = std::max(1, m_timing.SectionLength());
        // A section of 50 frames at 200 % plays 100 source frames: 1000 frames at a tenth of
        // normal speed, the maximum, and 10 at ten times, the minimum.
        const int longest = std::max(1, int(double(m_timing.speed) / 100.0 * section * 10.0));
        m_btnLength.SetMaxFrame(longest);
        m_btnLength.SetMinFrame(std::max(1, longest / 100));
        m_btnLength.SetFrame(section);
    }
    // The length field already holds the section's true length; recomputing it from the speed
    // could shift it by rounding.
    ShowSpeed(m_timing.speed, false);
    return ok;
}

int CZEClipEditSpeedDlg::LengthAtSpeed(int speed) const
{
    // The clamp also keeps the divisor below above zero.
    speed = std::clamp(speed, ZE_CLIPSPEED_MIN, ZE_CLIPSPEED_MAX);
    if (Unit())
        if (const int frames = Unit()->GetDurationByWarpSpeed(speed); frames > 0)
            return frames;
    // The source frames the section plays, at the new speed.
    const double source = double(m_timing.SectionLength()) * m_timing.speed / 100.0;
    // Rounded up so that a partly filled last frame counts: 100 source frames at 300 % give 34,
    // not 33.
    return std::max(1, int(std::ceil(source * 100.0 / speed)));
}

int CZEClipEditSpeedDlg::SpeedForLength(int frames) const
{
    // No speed can be worked out from less than one frame, so the current one stays.
    if (frames < 1)
        return m_nShownSpeed;
    int speed = Unit() ? Unit()->GetWarpSpeedByDuration(frames) : -1;
    if (speed <= 0) {
        // The engine answers -1 for the length at the clip's own speed (1.0)
        // and for one frame; else there is no unit: by the length at 1.0.
        const int normal = LengthAtSpeed(100);
        // Speed is inversely proportional to length: a clip of 100 frames at normal speed needs
        // 250 % to last 40.
        speed = frames == normal ? 100 : int(std::lround(double(normal) * 100.0 / frames));
    }
    return std::clamp(speed, ZE_CLIPSPEED_MIN, ZE_CLIPSPEED_MAX);
}

void CZEClipEditSpeedDlg::ShowSpeed(int speed, bool lengthToo)
{
    // Zero or less means normal speed; anything else is brought into range.
    m_nShownSpeed = std::clamp(speed <= 0 ? 100 : speed, ZE_CLIPSPEED_MIN, ZE_CLIPSPEED_MAX);
    if (m_speed.GetSafeHwnd())
        m_speed.SetValue(m_nShownSpeed / 10);
    // The length is left alone when it was the user's own entry, so that the round trip through
    // the speed cannot alter it.
    if (lengthToo && m_btnLength.GetSafeHwnd())
        m_btnLength.SetFrame(LengthAtSpeed(m_nShownSpeed));
}

void CZEClipEditSpeedDlg::OnReset()
{
    if (m_speed.GetSafeHwnd())
        m_speed.SetValue(m_speed.m_nDefault);
    ShowSpeed(100, true);
}

void CZEClipEditSpeedDlg::OnOK()
{
    const int frames = int(m_btnLength.GetFrame());
    // Reaching the maximum exactly is refused too. The dialog then stays open and m_nSpeed is not
    // written.
    if (GetRange().start + frames >= GetRange().maxLength) {
        ZE_MessageBoxOKById(kSpeedTooLongText, m_hWnd);
        return;
    }
    m_nSpeed = m_nShownSpeed;
    EndDialog(ui::kit::IDOK);
}

void CZEClipEditSpeedDlg::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || !m_speed.GetSafeHwnd())
        return;
    const int c = std::max(ZE_GetTextWidth(Res(kSpeedText).c_str(), m_hLabelFont),
                           ZE_GetTextWidth(Res(kSpeedLengthText).c_str(), m_hLabelFont));
    const int m = S(30), row = S(18);
    gdi::SIZE ideal{S(110), S(26)};
    if (!m_btnLength.CalcIdealSize(ideal, false))
        ideal = {S(110), S(26)};
    Place(m_btnReset, cx - m - row, m, row, row);
    Place(m_lblTimes, cx - S(78), S(32), S(10), row);
    // The speed control takes the width left of the "x" label and the reset button: 387 of 500 at
    // 100 %. In a very narrow window it keeps at least one pixel.
    Place(m_speed, m, m, std::max(1, cx - S(78) - S(5) - m), row);
    Place(m_lblLength, m, S(68), c, ideal.cy);
    Place(m_btnLength, m + c + S(20), S(68), ideal.cx, ideal.cy);
    PlaceButtons(cx, cy);
}

ui::LRESULT CZEClipEditSpeedDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_COMMAND && ui::LOWORD(wParam) == ID_RESET) {
        OnReset();
        return 0;
    }
    if (message == ui::ZE_CTRL_NOTIFY && wParam == ZE_NOTIFY_VALUE_CHANGED) {
        CZEValueNotify record(lParam);
        if (record.IsValue() && record.IsFrom(&m_speed))
            ShowSpeed(m_speed.m_nValue * 10, true);
        return 1;
    }
    if (message == ui::ZE_CTRL_NOTIFY && wParam == ZE_NOTIFY_TIME_COMMITTED &&
        lParam == reinterpret_cast<ui::LPARAM>(&m_btnLength)) {
        // The length stays as committed; only the speed is derived from it.
        ShowSpeed(SpeedForLength(int(m_btnLength.GetFrame())), false);
        return 1;
    }
    return CZEClipEditDlg::WindowProc(message, wParam, lParam);
}
