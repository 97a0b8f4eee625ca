#include "ZEScale.h"

#include "ui/DialogTemplates.h"
#include "ui/Screen.h"
#include "VXLog.h"

namespace {

double g_dScale = 1.0;

} // namespace

double ZE_GetScaleFactor() { return g_dScale; }

int ZE_ScaleInt(int value)
{
    if (g_dScale == 1.0)
        return value;
    return static_cast<int>(value * g_dScale + 0.5);
}

float ZE_ScaleFloat(float value) { return g_dScale == 1.0 ? value : static_cast<float>(value * g_dScale); }

void ZE_ScaleSize(gdi::SIZE& size)
{
    size.cx = ZE_ScaleInt(size.cx);
    size.cy = ZE_ScaleInt(size.cy);
}

void ZE_ScaleSize(gdi::POINT& point)
{
    point.x = ZE_ScaleInt(point.x);
    point.y = ZE_ScaleInt(point.y);
}

void ZE_ScaleRect(gdi::RECT& rect)
{
    rect.left = ZE_ScaleInt(rect.left);
    rect.top = ZE_ScaleInt(rect.top);
    rect.right = ZE_ScaleInt(rect.right);
    rect.bottom = ZE_ScaleInt(rect.bottom);
}

void CZEScaleInfo::Init()
{
    // Single precision, as the factor was always computed.
    float factor = static_cast<float>(ui::Screen::GetDeviceCaps(ui::LOGPIXELSX)) / 96.0f;
    // 100 % to 105 % screens are not scaled.
    if (factor > 1.0f && factor < 1.1f)
        factor = 1.0f;
    if (!(factor > 0.0f)) {
        VXI_LogOut(EVX_LOG_WARNING, "CZEScaleInfo::Init: screen DPI unknown, factor 1");
        factor = 1.0f;
    }
    m_dScale = factor;
    g_dScale = factor;
    // Dialog templates are laid out at the same factor.
    ui::DialogTemplates::SetScaleFactor(factor);

    const int width = ZE_ScaleInt(1280);
    const int height = ZE_ScaleInt(895);
    const int minimumHeight = ZE_ScaleInt(720);
    const int lowerPane = ZE_ScaleInt(315);
    m_nPaneWidth = ZE_ScaleInt(577);
    m_nPaneHeight = ZE_ScaleInt(448);

    ui::Monitor primary;
    ui::Screen::PrimaryMonitor(primary);
    const int monitorWidth = primary.whole.Width();
    const int monitorHeight = primary.whole.Height();

    m_nFitFlags = 0;
    m_nWindowWidth = width;
    if (monitorWidth < width)
        m_nFitFlags |= 1;
    m_nWindowHeight = height;
    if (monitorHeight < height) {
        if (monitorHeight >= minimumHeight) {
            m_nWindowHeight = monitorHeight;
            m_nFitFlags |= 2;
        } else {
            m_nWindowHeight = minimumHeight;
            m_nFitFlags |= 1;
        }
    }
    if (m_nWindowHeight < height) {
        // A window made lower takes the height from the upper panes: the
        // timeline's minimum stays the height that shows its default tracks
        // whole (reduced by the shortfall, at 1.5 on a 1080-line screen it
        // let the contents pane's minimum push Main A1 down to a strip), and
        // the text pane, which scrolls its rows, gives way.
        m_nPaneHeight = static_cast<int>((static_cast<long long>(m_nPaneHeight) * m_nWindowHeight + height / 2) / height);
    }
    m_nLowerPaneHeight = lowerPane;

    m_nWindowWidth -= 2 * ui::Screen::GetSystemMetrics(ui::SM_CXFIXEDFRAME);
    m_nWindowHeight -= 2 * ui::Screen::GetSystemMetrics(ui::SM_CYFIXEDFRAME);
    m_fPaneWidthRatio = m_nWindowWidth ? static_cast<float>(m_nPaneWidth) / static_cast<float>(m_nWindowWidth) : 0.0f;
    m_fPaneHeightRatio = m_nWindowHeight ? static_cast<float>(m_nPaneHeight) / static_cast<float>(m_nWindowHeight) : 0.0f;
}
