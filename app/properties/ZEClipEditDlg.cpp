/*
 * Provides the base the clip dialogs build on: it reads the clip's timing once in the constructor,
 * then creates the buttons and calls the derived class's CreateControls and Layout. A derived
 * constructor calls SetFrame, whose caption and size are used when the window initialises. Derived
 * classes work from m_timing and the helpers here for fonts, labels, time codes and placing.
 */
#include "ZEClipEditDlg.h"

#include <algorithm>
#include <cmath>

#include "VXGeometry.h"
#include "VXInterface.h"
#include "ZEEIFClipUnit.h"
#include "ZEMemDC.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/Window.h"

namespace {

constexpr int kOKText = 6000, kCancelText = 6001;
constexpr int kButtonPicture = 3332;

using zeui::S;

} // namespace

CZEClipEditDlg::CZEClipEditDlg(ui::UINT templateId, const SZE_CLIP_EDIT_RANGE& range, CVXInterface* engine,
                               ui::Wnd* parent)
    : CZEDialog(templateId, parent), m_btnOK(ZE_CLIPDLG_FACE, false, false),
      m_btnCancel(ZE_CLIPDLG_FACE, false, false), m_range(range), m_nWidth(500), m_nHeight(214)
{
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_CLOSES;
    if (engine) {
        // A rate of zero or less keeps the default of 25, so later divisions and time codes have a
        // usable rate.
        const double fps = engine->GetFPS();
        if (fps > 0)
            m_timing.fps = fps;
        m_pUnit.reset(ZE_NewClipUnitOf(engine, range.clip));
    }
    // Without a unit the clip counts as one frame at normal speed.
    if (m_pUnit) {
        ST_SECTION section{};
        m_pUnit->GetSection(&section);
        m_timing.in = section.in;
        m_timing.out = section.out;
        // The source counts as at least as long as the section. With in 10, out 59 and length 100
        // the section is 50 frames, the head 10 and the tail 40.
        m_timing.length = std::max(m_pUnit->GetLength(), m_timing.SectionLength());
        const int speed = m_pUnit->GetWarpSpeed();
        m_timing.speed = speed > 0 ? speed : 100;
    }
}

CZEClipEditDlg::~CZEClipEditDlg() = default;

void CZEClipEditDlg::SetFrame(int captionText, int width, int height)
{
    m_caption = Res(captionText);
    m_nWidth = width;
    m_nHeight = height;
}

ui::BOOL CZEClipEditDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ZE_SetScaledWindowSize(this, m_nWidth, m_nHeight);
    SetWindowText(m_caption.c_str());
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP;
    m_btnOK.Create(Res(kOKText).c_str(), child | ui::BS_DEFPUSHBUTTON, ui::RECT{}, this, ui::kit::IDOK);
    m_btnCancel.Create(Res(kCancelText).c_str(), child, ui::RECT{}, this, ui::kit::IDCANCEL);
    m_btnOK.SetBackImage(kButtonPicture);
    m_btnCancel.SetBackImage(kButtonPicture);
    // Label() sends this font to the labels it makes, so it must be set before CreateControls. The
    // controls start with empty rectangles and get their places from the Layout call below.
    m_hLabelFont = SkinFont(8, false);
    CreateControls();
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    return ui::TRUE;
}

void CZEClipEditDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    const gdi::HFONT bold = SkinFont(9, true);
    for (ui::Wnd* button : {static_cast<ui::Wnd*>(&m_btnOK), static_cast<ui::Wnd*>(&m_btnCancel)})
        if (button->GetSafeHwnd())
            button->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 1);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
}

float CZEClipEditDlg::TimeRate() const
{
    const float rate = float(m_timing.fps);
    // The rate is narrowed to float so that a double 30000/1001 can equal the constant. Exactly
    // 29.97 does not match and is returned as it is.
    return rate == 30000.0f / 1001.0f ? 30.0f : rate;
}

gdi::HFONT CZEClipEditDlg::SkinFont(int plus, bool bold)
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + plus, bold ? ZE_FONT_BOLD : 0);
}

std::u16string CZEClipEditDlg::Res(int id)
{
    const CVXWString text = ZE_GetResText(id);
    // A std::u16string cannot be built from a null pointer, so a null text becomes an empty
    // string.
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

void CZEClipEditDlg::Place(ui::Wnd& control, int x, int y, int w, int h)
{
    if (control.GetSafeHwnd())
        control.SetWindowPos(nullptr, x, y, w, h, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

void CZEClipEditDlg::PlaceButtons(int cx, int cy)
{
    const gdi::HFONT bold = SkinFont(9, true);
    const int widest = std::max(ZE_GetTextWidth(Res(kOKText).c_str(), bold),
                                ZE_GetTextWidth(Res(kCancelText).c_str(), bold));
    // Both buttons take the wider text's width, with a minimum. At 100 % a text of 50 gives 90 and
    // one of 100 gives 120; in a client 500 wide, 90-wide buttons put Cancel at 386 and OK at 286.
    const int w = std::max(S(90), S(20) + widest), h = S(30);
    const int x = cx - S(24) - w, y = cy - S(24) - S(30);
    Place(m_btnCancel, x, y, w, h);
    Place(m_btnOK, x - S(10) - w, y, w, h);
}

bool CZEClipEditDlg::Label(CZEStatic& label, int id, int text)
{
    if (!label.Create(Res(text).c_str(), ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ui::UINT(id)))
        return false;
    label.m_clrText = ZE_CLIPDLG_LABEL;
    label.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hLabelFont), 1);
    return true;
}

void CZEClipEditDlg::ShowFrames(CZETimeStatic& field, int frames) const
{
    const float rate = TimeRate();
    SZE_TIMECODE code{};
    // The factors are frames per hour, minute and second: 90000, 1500 and 25 at 25 fps, so 1530
    // frames read as 1 minute, 1 second and 5 frames. A negative count shows as zero.
    ZE_FramesToTimecode(code, SZE_FRAME_RATES{rate * 3600.0f, rate * 60.0f, rate}, std::max(0, frames));
    field.m_nHours = code.hours;
    field.m_nMinutes = code.minutes;
    field.m_nSeconds = code.seconds;
    field.m_nFrames = code.frames;
    if (field.GetSafeHwnd()) {
        field.UpdateText();
        field.Invalidate(ui::FALSE);
    }
}

void CZEClipEditDlg::Paint()
{
    ui::PAINTSTRUCT ps{};
    gdi::Dc* paintDc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (paintDc) {
        // The memory DC goes out of scope before EndPaint ends the paint DC it was made on.
        CZEMemDC mem(paintDc, GetSafeHwnd());
        ui::RECT client;
        GetClientRect(&client);
        if (mem && client.right > 0 && client.bottom > 0) {
            mem->FillSolidRect(client, ZE_CLIPDLG_FACE);
            // The buttons' top edge is 54 units above the bottom, so a line at 64 leaves a gap of
            // 10 over them.
            const int line = client.bottom - S(64);
            mem->FillSolidRect(ui::RECT{0, line - 1, client.right, line}, ZE_CLIPDLG_LINE);
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEClipEditDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    // The resize in OnInitDialog can arrive here before the controls exist, so each Layout must
    // cope with missing windows. The message still goes on to the base class.
    case ui::WM_SIZE: Layout(ui::LOWORD(lParam), ui::HIWORD(lParam)); break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
