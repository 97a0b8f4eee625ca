/*
 * Runs a small volume control whose slider and mute button share m_nVolume, 0 to 100, and m_nMute,
 * 0 or 1. OnInitDialog reads both from one stored number. Later changes arrive in WindowProc,
 * which updates the look and then calls ApplyVolume to pass them to the engine and the settings.
 * CZEVolumeBarWnd is the frame window that makes the dialog in InitLayout and owns it as its
 * companion.
 */
#include "ZEVolumeBar.h"

#include <algorithm>

#include "VXInterface.h"
#include "VXLog.h"
#include "ZEClipPlant.h"
#include "ZEScale.h"
#include "ZESettingStore.h"

namespace {

constexpr gdi::COLORREF kBarBackground = 0x383838;
constexpr int kSettingSection = 4, kSettingKey = 9;

// The mute button's pictures: normal, selected, disabled, first and second
// pointer state.
constexpr int kMutedImages[5] = {3025, 3024, 3023, 3026, 0};
constexpr int kSoundImages[5] = {636, 631, 630, 637, 0};
constexpr int kSilentImages[5] = {634, 633, 632, 635, 0};

// Mute wins over the level: a muted bar at volume 0 still shows the muted set. The order within
// each set must match the arguments of SetImages.
const int* MuteImages(int mute, int volume)
{
    return mute ? kMutedImages : volume > 0 ? kSoundImages : kSilentImages;
}

} // namespace

CZEVolumeBar::CZEVolumeBar(ui::Wnd* parent) : CZEDialog(ZE_VOLUME_TEMPLATE, parent) {}

int CZEVolumeBar::MuteImageId() const { return MuteImages(m_nMute, m_nVolume)[0]; }

void CZEVolumeBar::UpdateMuteImages()
{
    const int* ids = MuteImages(m_nMute, m_nVolume);
    m_btnMute.SetImages(ids[0], ids[1], ids[2], ids[3], ids[4]);
}

// The flag is changed even when the slider has no window yet; only the repaint needs one.
void CZEVolumeBar::SetMuteLook()
{
    if (m_nMute)
        m_slider.m_nFlags |= ZE_SLIDER_ALT_FILL;
    else
        m_slider.m_nFlags &= ~ZE_SLIDER_ALT_FILL;
    if (m_slider.GetSafeHwnd())
        m_slider.Invalidate();
}

ui::BOOL CZEVolumeBar::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    m_pClipPlant = ZE_GetClipPlant();
    // Stays at 100, full volume and not muted, when there is no settings store.
    int32_t stored = 100;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(kSettingSection, kSettingKey, stored);
    // The low 16 bits hold the volume and the high ones the mute: 65616 is 65536 + 80, so volume
    // 80, muted. A low part above 100 is cut to 100.
    m_nVolume = uint16_t(std::min<uint32_t>(uint32_t(stored) & 0xFFFF, 100));
    m_nMute = (uint32_t(stored) >> 16) != 0 ? 1 : 0;
    const ui::RECT empty{0, 0, 0, 0};
    m_slider.Create(u"", ui::WS_VISIBLE, empty, this, ZE_VOLUME_SLIDER_ID);
    m_btnMute.Create(u"", ui::WS_VISIBLE, empty, this, ZE_VOLUME_MUTE_ID);
    m_slider.SetRange(0, 100);
    m_slider.SetPos(m_nVolume);
    m_slider.m_clrTrack = 0x111111;
    m_slider.m_clrFill = 0x5636F2;
    m_slider.m_clrAltFill = 0x2D2D2D;
    SetMuteLook();
    UpdateMuteImages();
    ui::RECT client;
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    return result;
}

void CZEVolumeBar::ApplyVolume()
{
    if (m_pClipPlant && m_pClipPlant->m_pInterface) {
        // The gain is the square of the level, so 50 gives 0.25 and 100 gives 1. The mute travels
        // separately, which keeps the level intact.
        const double gain = double(m_nVolume) / 100.0;
        m_pClipPlant->m_pInterface->SetVolume(gain * gain, m_nMute);
    }
    // Must mirror the unpacking in OnInitDialog; it is stored even when there is no engine to set.
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->SetValue(kSettingSection, kSettingKey, m_nMute * 65536 + m_nVolume);
}

void CZEVolumeBar::Layout(int width, int height)
{
    if (!m_btnMute.GetSafeHwnd() || width <= 0 || height <= 0)
        return;
    // In a client area of 20 x 120 at 100 %, the button sits at (1, 102) and the slider at (5, 0),
    // 93 high. The height is held at 0 when the area is too short for both.
    const int button = ZE_ScaleInt(18), slider = ZE_ScaleInt(9);
    m_btnMute.MoveWindow((width - button) / 2, height - button, button, button, ui::TRUE);
    m_slider.MoveWindow((width - slider) / 2, 0, slider, std::max(0, height - button - ZE_ScaleInt(9)), ui::TRUE);
}

ui::LRESULT CZEVolumeBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_VSCROLL:
        if (reinterpret_cast<ui::HWND>(lParam) == m_slider.GetSafeHwnd()) {
            // The position is read as signed, so a value below zero becomes 0 instead of wrapping
            // round to a large number and ending at 100.
            m_nVolume = uint16_t(std::clamp<int>(int16_t(ui::HIWORD(wParam)), 0, 100));
            // Moving the slider always ends the mute.
            m_nMute = 0;
            // The fill's dimmed look belongs to the mute: it goes with it.
            SetMuteLook();
            UpdateMuteImages();
            Invalidate();
            ApplyVolume();
            return 0;
        }
        break;
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ZE_VOLUME_MUTE_ID && ui::HIWORD(wParam) == ui::BN_CLICKED) {
            // m_nVolume is left alone, so a second click brings back the same level.
            m_nMute = 1 - m_nMute;
            SetMuteLook();
            UpdateMuteImages();
            ApplyVolume();
            return 0;
        }
        break;
    case ui::WM_SIZE: {
        // The base class handles the new size first, then the two controls are placed by it.
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        Layout(ui::LOWORD(uintptr_t(lParam)), ui::HIWORD(uintptr_t(lParam)));
        return result;
    }
    case ui::WM_ERASEBKGND: {
        ui::RECT client;
        GetClientRect(&client);
        reinterpret_cast<gdi::Dc*>(wParam)->FillSolidRect(client, kBarBackground);
        return 1;
    }
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

CZEVolumeBarWnd::CZEVolumeBarWnd(ui::Wnd* owner) : CZERoundRectWnd(owner, kBarBackground, 3332) {}

// Destroys the dialog while its parent frame is still whole, before the base destructor runs.
CZEVolumeBarWnd::~CZEVolumeBarWnd() { m_pCompanion.reset(); }

ui::BOOL CZEVolumeBarWnd::Create(ui::Wnd* owner)
{
    if (!CZERoundRectWnd::Create(owner))
        return ui::FALSE;
    SetWindowPos(nullptr, 0, 0, ZE_ScaleInt(39), ZE_ScaleInt(150),
                 ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    return ui::TRUE;
}

int CZEVolumeBarWnd::InitLayout()
{
    CZERoundRectWnd::InitLayout();
    // These are minimums: a larger inset from the base class is kept.
    m_szInset.cx = std::max<int>(m_szInset.cx, ZE_ScaleInt(10));
    m_szInset.cy = std::max<int>(m_szInset.cy, ZE_ScaleInt(13));
    auto bar = std::make_unique<CZEVolumeBar>(this);
    // On failure the local pointer destroys the unfinished dialog, and m_pCompanion is left as it
    // was.
    if (!bar->Create(ZE_VOLUME_TEMPLATE, this)) {
        VXI_LogOut(EVX_LOG_ERROR, "volume bar: the dialog could not be made");
        return 0;
    }
    m_pCompanion = std::move(bar);
    return 1;
}

// Null until InitLayout has succeeded, so callers must test it.
CZEVolumeBar* CZEVolumeBarWnd::Bar() const { return dynamic_cast<CZEVolumeBar*>(m_pCompanion.get()); }
