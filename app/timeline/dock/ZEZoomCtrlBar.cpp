/*
 * Keeps one zoom value, m_nZoom, between 0 and 100 and holds the slider in step with it. Button
 * commands and Ctrl with the wheel go through ChangeZoom, which clamps the value and moves the
 * slider; a slider scroll runs the other way and copies the thumb position into m_nZoom. Both ways
 * end in NotifyZoom, which marks the project modified if asked and then posts the value to the
 * parent. The controls are created in OnInitDialog, so a zoom set earlier reaches the slider only
 * there.
 */
#include "ZEZoomCtrlBar.h"

#include <algorithm>

#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEChildInput.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZETrackHelpers.h"
#include "ui/Window.h"

namespace {

// The buttons' five pictures (normal, hot, disabled, held, pressed) and tips.
struct ButtonArt {
    ui::UINT id;
    int images[5];
    int tip;
};
// OnInitDialog pairs these rows by index with its own button array, so both must keep the same
// order; a row moved here alone would give a button another one's id, pictures and tip.
constexpr ButtonArt kZoomButtons[3] = {
    {ZE_ZOOMBAR_OUT_ALL, {654, 653, 0, 655, 0}, 6135},
    {ZE_ZOOMBAR_MINUS, {678, 677, 676, 679, 0}, 6136},
    {ZE_ZOOMBAR_PLUS, {674, 673, 672, 675, 0}, 6137},
};

using zetrack::Text;

} // namespace

CZEZoomCtrlBar::CZEZoomCtrlBar(ui::Wnd* parent)
    : CZEBarDialog(ZE_ZOOMBAR_TEMPLATE, parent), m_slider(ZE_ZOOMBAR_FACE, false, false, false)
{
}

CZEZoomCtrlBar::~CZEZoomCtrlBar()
{
    // The child windows go first, while their parent window still exists.
    m_slider.DestroyWindow();
    m_btnPlus.DestroyWindow();
    m_btnMinus.DestroyWindow();
    m_btnOutAll.DestroyWindow();
    DestroyWindow();
}

ui::BOOL CZEZoomCtrlBar::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_ZOOMBAR_TEMPLATE, parent); }

ui::BOOL CZEZoomCtrlBar::OnInitDialog()
{
    const ui::RECT empty{};
    CZETimelineButton* buttons[3] = {&m_btnOutAll, &m_btnMinus, &m_btnPlus};
    for (int i = 0; i < 3; ++i)
        buttons[i]->Create(u"", ui::WS_VISIBLE, empty, this, kZoomButtons[i].id);
    m_slider.Create(u"", ui::WS_VISIBLE, empty, this, ZE_ZOOMBAR_SLIDER);
    const ui::BOOL result = CZEDialog::OnInitDialog();
    for (int i = 0; i < 3; ++i) {
        const int* images = kZoomButtons[i].images;
        buttons[i]->SetImages(images[0], images[1], images[2], images[3], images[4]);
        buttons[i]->SetFaceColors(ZE_ZOOMBAR_FACE, ZE_ZOOMBAR_FACE, ZE_ZOOMBAR_FACE, ZE_ZOOMBAR_FACE, false);
        buttons[i]->SetTooltipText(Text(kZoomButtons[i].tip));
    }
    if (m_slider.GetRangeMin() != 0 || m_slider.GetRangeMax() != 100) {
        m_slider.SetRange(0, 100);
        m_slider.UpdateThumbPos();
    }
    // Shows the value m_nZoom already holds: the default 25, or one given to SetZoom before the
    // slider had a window.
    m_slider.SetPos(m_nZoom);
    // The report at initialisation tells the dock the value; it changes
    // nothing the user did.
    NotifyZoom(false);
    ui::RECT client;
    GetClientRect(&client);
    Layout(client.Width(), client.Height());
    return result;
}

void CZEZoomCtrlBar::SetZoom(int zoom)
{
    m_nZoom = std::clamp(zoom, 0, 100);
    if (m_slider.GetSafeHwnd())
        m_slider.SetPos(m_nZoom);
}

void CZEZoomCtrlBar::NotifyZoom(bool modified)
{
    if (modified)
        if (auto* state = dynamic_cast<CZEAppState*>(ZE_GetAppStateWords()))
            state->SetModified();
    const float value = float(m_nZoom);
    ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_ZOOM_REPORT_VALUE, 4, &value);
}

bool CZEZoomCtrlBar::ChangeZoom(int value)
{
    // Clamping here lets callers add or subtract a full step near a bound: minus at 3 asks for -2
    // and lands on 0, plus at 98 asks for 103 and lands on 100.
    value = std::clamp(value, 0, 100);
    const bool changed = value != m_nZoom;
    m_nZoom = value;
    m_slider.SetPos(value);
    return changed;
}

void CZEZoomCtrlBar::OnCommand(ui::UINT id)
{
    switch (id) {
    case ZE_ZOOMBAR_OUT_ALL:
        // Already at the bound, so nothing is marked modified and neither report is posted.
        if (m_nZoom == 0)
            return;
        ChangeZoom(0);
        NotifyZoom(true);
        ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_ZOOM_REPORT_RESET, 0, nullptr);
        return;
    case ZE_ZOOMBAR_MINUS:
        if (m_nZoom == 0)
            return;
        ChangeZoom(m_nZoom - 5);
        NotifyZoom(true);
        return;
    case ZE_ZOOMBAR_PLUS:
        if (m_nZoom == 100)
            return;
        ChangeZoom(m_nZoom + 5);
        NotifyZoom(true);
        return;
    default:
        return;
    }
}

ui::LRESULT CZEZoomCtrlBar::OnWheel(ui::WPARAM wParam)
{
    if (!(ui::LOWORD(wParam) & ui::MK_CONTROL))
        return 0;
    const int before = m_slider.GetPos();
    // Only whole notches count, as the division drops the remainder: a delta of 60 gives 0, and
    // -240 gives -2, which is 10 down.
    const int notches = ui::GET_WHEEL_DELTA_WPARAM(wParam) / 120;
    // Far beyond the range any delta ends at a bound.
    const int value = std::clamp(int64_t(before) + int64_t(notches) * 5, int64_t(-1), int64_t(101));
    const bool changed = ChangeZoom(int(value));
    // The report goes out even when the value stayed the same, but then without the modified mark.
    NotifyZoom(changed);
    return m_nZoom != before ? 1 : 0;
}

void CZEZoomCtrlBar::Layout(int cx, int cy)
{
    // A call before the slider exists does nothing; OnInitDialog lays the controls out itself once
    // they are created.
    if (cx <= 0 || cy <= 0 || !m_slider.GetSafeHwnd())
        return;
    const int button = ZE_ScaleInt(20);
    const int buttonY = (cy - button) / 2;
    // Before scaling, the left edges fall at 9 for zoom-out-all, 39 for minus, 67 for the slider
    // and 153 for plus, which ends at 173.
    int x = ZE_ScaleInt(9);
    m_btnOutAll.MoveWindow(x, buttonY, button, button, ui::TRUE);
    x += button + ZE_ScaleInt(10);
    m_btnMinus.MoveWindow(x, buttonY, button, button, ui::TRUE);
    x += button + ZE_ScaleInt(8);
    const int sliderHeight = ZE_ScaleInt(9);
    m_slider.MoveWindow(x, (cy - sliderHeight) / 2, ZE_ScaleInt(78), sliderHeight, ui::TRUE);
    x += ZE_ScaleInt(78) + ZE_ScaleInt(8);
    m_btnPlus.MoveWindow(x, buttonY, button, button, ui::TRUE);
}

void CZEZoomCtrlBar::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    // The visible children are cut out of the clip, so the background fill below does not paint
    // over them and make them flicker.
    for (ui::Wnd* child : {static_cast<ui::Wnd*>(&m_btnOutAll), static_cast<ui::Wnd*>(&m_btnMinus),
                           static_cast<ui::Wnd*>(&m_btnPlus), static_cast<ui::Wnd*>(&m_slider)})
        if (child->GetSafeHwnd() && child->IsWindowVisible())
            ZE_ExcludeChildFromClip(m_hWnd, dc, child->GetSafeHwnd());
    ui::RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(client, ZE_ZOOMBAR_FACE);
    dc->SelectClipRgn(nullptr);
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZEZoomCtrlBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_HSCROLL:
        if (m_slider.GetSafeHwnd() && reinterpret_cast<ui::HWND>(lParam) == m_slider.GetSafeHwnd()) {
            // The slider has already moved when this message arrives, so the comparison must come
            // before m_nZoom takes the new position.
            const bool changed = m_slider.GetPos() != m_nZoom;
            m_nZoom = m_slider.GetPos();
            NotifyZoom(changed);
        }
        break;
    case ui::WM_MOUSEWHEEL:
        return OnWheel(wParam);
    default:
        break;
    }
    return CZEBarDialog::WindowProc(message, wParam, lParam);
}

bool CZEZoomCtrlBar::OnBarCommand(ui::UINT id)
{
    // Other ids are answered with false, which tells the caller that the bar did not handle them.
    if (id != ZE_ZOOMBAR_OUT_ALL && id != ZE_ZOOMBAR_MINUS && id != ZE_ZOOMBAR_PLUS)
        return false;
    OnCommand(id);
    return true;
}
