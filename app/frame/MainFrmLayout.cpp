// The main frame's window layout: read from the registry at start, laid out
// on every size change, written back at close.
#include <algorithm>
#include <cmath>

#include "MainFrm.h"
#include "ZEPlayerWnd.h"
#include "Registry.h"
#include "ZEAppEnv.h"
#include "ZEDocumentServices.h"
#include "ZEEngineHost.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaWnd.h"
#include "ZEMessagePump.h"
#include "ZEEngineSettings.h"
#include "ZEFileDialogs.h"
#include "ZEFontInfoMgr.h"
#include "ZEHomeFrm.h"
#include "ZETextPropertyDlg.h"
#include "ZETrackDockWnd.h"
#include "ZEPanePlaceholder.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/NonClient.h"
#include "ui/Screen.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/PopupMenu.h"

namespace {

// Keeps the main frame's size, position and pane split from one run to the next and divides the
// window between the panes. ReadLayout loads the stored values and fits them to a monitor;
// ApplyDefaultFonts, which must come after it, turns the sizes into a width and a height ratio or
// falls back to the defaults. SetPaneSizes splits an area by these ratios, and LayoutPanes carries
// the split out and records the sizes that SaveLayout later writes. The ratios are held both in
// the frame and in the scale info, and the two copies are set together.
bool ReadDword(reg::HKEY key, const char16_t* name, uint32_t& value)
{
    if (!key)
        return false;
    reg::DWORD type = 0, size = sizeof(uint32_t);
    // Read into a local first, so the caller's value stays as it was when the entry is missing, of
    // another type or not four bytes long.
    uint32_t data = 0;
    if (reg::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(&data), &size) !=
            reg::ERROR_SUCCESS ||
        type != reg::REG_DWORD || size != sizeof(uint32_t))
        return false;
    value = data;
    return true;
}

SZEFrameDefaults Defaults()
{
    // Without scale info the structure's own initial values are returned; callers check the window
    // size before dividing by it.
    SZEFrameDefaults defaults;
    if (const CZEScaleInfo* scale = ZE_GetScaleInfo()) {
        defaults.windowCx = scale->m_nWindowWidth;
        defaults.windowCy = scale->m_nWindowHeight;
        defaults.playerCx = scale->m_nPaneWidth;
        defaults.playerCy = scale->m_nPaneHeight;
        // Rounded rather than cut off: a scale of 1.25 gives 125.
        defaults.scalePercent = int(std::lround(scale->m_dScale * 100.0));
    }
    return defaults;
}

// Windows' MulDiv: a × b / c rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    // The product is formed in 64 bits, so two large ints cannot overflow it.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    // Division cuts towards zero, so half is added with the product's sign: 5 × 1 / 2 gives (5 +
    // 1) / 2 = 3, and -5 gives (-5 - 1) / 2 = -3. This holds for a positive c.
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// The first showing's step between pumps while the font catalogue loads.
constexpr uint32_t kFontWaitStepMs = 15;

// The kit's controls and menus draw with the UI face at the skin's base size
// + 9 (the menus with the cached font of that size) rather than the
// application font, which follows neither the language nor the scale. The
// font catalogue's current face becomes the UI face once the catalogue knows
// it (its loader picks the same face on its own while it loads).
void ApplyKitFonts()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    const int pointSize = (resources ? resources->GetFontSizeBase() : 0) + 9;
    const VXWChar* face = ZE_GetDefaultFaceName();
    gdi::LOGFONTW log;
    // A negative height asks for the character height in pixels, not the cell height. 9 points at
    // 96 DPI are 9 × 96 / 72 = 12, so -12.
    log.lfHeight = -MulDiv(pointSize, ZE_GetScreenDPI(), 72);
    log.lfFaceName = face;
    ui::kit::SetDefaultFont(log);
    ZE_ApplyFileDialogLook();
    if (ZE_HasUIFontCache()) {
        ui::kit::PopupMenu::SetMenuFont(ZE_GetUIFont(pointSize, 0));
        if (CZEFontInfoMgr* catalogue = ZE_GetFontInfoMgr())
            catalogue->SetCurrentFace(face);
    }
}

} // namespace

void CMainFrame::FillFontListsWhenLoaded()
{
    CZEFontInfoMgr* catalogue = ZE_GetFontInfoMgr();
    if (!catalogue || !catalogue->HasLoader())
        return; // never loads
    // Messages keep being handled during the wait, so the window stays responsive. A non-zero pump
    // result gives up without filling the list.
    while (!catalogue->IsLoaded()) {
        if (ZE_PumpPendingMessages() != 0)
            return;
        // A short sleep between pumps rather than a spin; a loader that
        // stopped unloaded ends the wait.
        if (catalogue->WaitLoaderEnd(kFontWaitStepMs) && !catalogue->IsLoaded())
            return;
    }
    // The pane is looked up only after the wait, since the messages handled meanwhile can have
    // changed the frame.
    if (auto* text = m_pContents ? dynamic_cast<CZETextPropertyDlg*>(
                                       m_pContents->GetPane(CZEMainContentsWnd::PANE_TEXT))
                                 : nullptr)
        text->FillFaceCombo();
}

void CMainFrame::ReadLayout()
{
    const reg::HKEY key = ZE_GetAppRegistryKey();
    // Without the key the members keep their values and the start position flag stays unset;
    // ApplyDefaultFonts then uses the defaults if the size is still zero.
    if (!key)
        return;
    ui::Monitor primary;
    ui::Screen::PrimaryMonitor(primary);
    std::vector<ui::RECT> monitors;
    for (const ui::Monitor& monitor : ui::Screen::Monitors())
        monitors.push_back(monitor.whole);
    SZEFrameLayout layout = ZE_ReadFrameLayout(
        [key](const char16_t* name, uint32_t& value) { return ReadDword(key, name, value); }, Defaults(),
        primary.whole, monitors);
    // The window stays inside the work area of the monitor it opens on (a
    // size saved from a larger screen, or beside a task bar, would run off).
    const int frameX = ui::Screen::GetSystemMetrics(ui::SM_CXFIXEDFRAME);
    const int frameY = ui::Screen::GetSystemMetrics(ui::SM_CYFIXEDFRAME);
    ui::Monitor monitor;
    // Looks for the monitor under the window's centre. The stored size is without the borders, so
    // one border is added: position 100, width 1200 and border 3 give 100 + 600 + 3 = 703. If no
    // monitor is found there, the layout is not fitted.
    if (ui::Screen::MonitorFromPoint(ui::POINT{layout.posX + layout.layoutCx / 2 + frameX,
                                               layout.posY + layout.layoutCy / 2 + frameY},
                                     monitor))
        ZE_FitFrameLayout(layout, frameX, frameY, monitor.work);
    m_nLayoutCx = layout.layoutCx;
    m_nLayoutCy = layout.layoutCy;
    m_nPlayerCx = layout.playerCx;
    m_nPlayerCy = layout.playerCy;
    m_nFrmOption = layout.option;
    m_nPosX = layout.posX;
    m_nPosY = layout.posY;
    // The stored size counts as the normal size until LayoutPanes records a newer one.
    m_nNormalCx = layout.layoutCx;
    m_nNormalCy = layout.layoutCy;
    m_nFlags |= ZE_FRM_START_POSITION;
}

void CMainFrame::ApplyDefaultFonts()
{
    // The engine's export settings come from the settings store, once.
    if (CZEDocumentServices* documents = Documents())
        ZE_HandExportSettingsToEngine(documents->Settings(), m_pEngine ? m_pEngine->GetEngine() : nullptr);
    // The language module follows the language setting.
    if (CZEUIResources* resources = CZEUIResources::Get()) {
        // Comes before ApplyKitFonts because the UI face follows the language.
        const int language = ZE_GetLanguageSetting();
        if (language != resources->GetLanguage())
            resources->LoadLanguageModule(language);
    }
    ApplyKitFonts();
    uint8_t reset = 0;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(5, 6, reset);
    const SZEFrameDefaults defaults = Defaults();
    // A set reset value discards the layout that ReadLayout loaded; so does a missing or negative
    // size.
    if (reset || m_nLayoutCx <= 0 || m_nLayoutCy <= 0) {
        m_nLayoutCx = defaults.windowCx;
        m_nLayoutCy = defaults.windowCy;
        m_nPlayerCx = defaults.playerCx;
        m_nPlayerCy = defaults.playerCy;
        // Player width over window width: 800 of 1280 gives 0.625. A default window size of 0
        // gives ratio 0 instead of a division by zero.
        m_fWidthRatio = defaults.windowCx ? float(defaults.playerCx) / float(defaults.windowCx) : 0.0f;
        m_fHeightRatio = defaults.windowCy ? float(defaults.playerCy) / float(defaults.windowCy) : 0.0f;
    } else {
        // Both divisors are above zero here, as the condition above has ruled out the rest.
        m_fWidthRatio = float(m_nPlayerCx) / float(m_nLayoutCx);
        m_fHeightRatio = float(m_nPlayerCy) / float(m_nLayoutCy);
    }
    if (CZEScaleInfo* scale = ZE_GetScaleInfo()) {
        scale->m_fPaneWidthRatio = m_fWidthRatio;
        scale->m_fPaneHeightRatio = m_fHeightRatio;
    }
}

// Computes the split and enters it in the splitters without moving a window; RecalcLayout in
// LayoutPanes does that. Returns false and leaves out untouched until the frame is created and has
// its three panes.
bool CMainFrame::SetPaneSizes(int cx, int cy, SZEPaneLayout& out)
{
    if (!(m_nFlags & ZE_FRM_CREATED) || !m_pPreview || !m_pContents || !m_pDock)
        return false;
    const int caption = ZE_ScaleInt(34);
    SZEPaneLayoutInput in;
    in.cx = cx;
    in.cy = cy;
    in.widthRatio = m_fWidthRatio;
    in.heightRatio = m_fHeightRatio;
    if (int size[2]; m_pPreview->GetMinSize(size)) {
        in.previewMinCx = size[0];
        in.previewMinCy = size[1];
    }
    m_pContents->GetMinimumSize(in.contentsMinCx, in.contentsMinCy);
    // Only the height is used, as the dock spans the full width; it stays 0 if the query fills in
    // nothing.
    int dockSize[2] = {-1, 0};
    m_pDock->QueryPaneSize(dockSize);
    in.dockMinCy = dockSize[1];
    in.captionCy = caption;
    in.bottomCy = ZE_ScaleInt(30);
    in.outerBarCy = m_wndSplitter.m_cySplitter;
    in.innerBarCx = m_wndInnerSplitter.m_cxSplitter;
    in.innerBorder = m_wndInnerSplitter.m_cxBorder;
    out = ZE_LayoutPanes(in);
    m_wndSplitter.SetRowInfo(0, out.playerCy, 0);
    m_wndSplitter.SetRowInfo(1, out.dockCy, 0);
    m_wndSplitter.SetColumnInfo(0, cx, 0);
    // The same height as row 0 of the outer splitter; the two must agree.
    m_wndInnerSplitter.SetRowInfo(0, out.playerCy, 0);
    // The option decides only which column gets which width, so swapping sides leaves the ratios
    // alone.
    const bool previewLeft = (m_nFrmOption & ZE_FRMOPT_PREVIEW_LEFT) != 0;
    m_wndInnerSplitter.SetColumnInfo(0, previewLeft ? out.playerCx : out.contentsCx, 0);
    m_wndInnerSplitter.SetColumnInfo(1, previewLeft ? out.contentsCx : out.playerCx, 0);
    return true;
}

void CMainFrame::LayoutPanes(int cx, int cy)
{
    SZEPaneLayout out;
    if (!SetPaneSizes(cx, cy, out))
        return;
    const int caption = ZE_ScaleInt(34);
    const int gap = m_wndInnerSplitter.m_cyBorder;
    // The home window takes everything below the caption: with a height of 800, a caption of 34
    // and a gap of 2 it starts at 36 and is 764 high.
    if (m_pHome && m_pHome->GetSafeHwnd())
        m_pHome->MoveWindow(0, caption + gap, cx, cy - gap - caption);
    m_wndSplitter.RecalcLayout();
    m_wndInnerSplitter.RecalcLayout();
    // Records the size the split really gave, which the panes' minimum sizes can push away from
    // the ratio.
    m_nPlayerCx = out.playerCx;
    m_nPlayerCy = out.playerCy;

    UpdateDockOrigin();
    m_nLayoutCx = cx;
    m_nLayoutCy = cy;
    // A maximised or minimised size is kept out of the normal size, which SaveLayout stores.
    if (!ui::IsZoomed(m_hWnd) && !ui::IsIconic(m_hWnd)) {
        m_nNormalCx = cx;
        m_nNormalCy = cy;
    }
    // Runs once, at the first layout that succeeds, so the panes appear only after they have been
    // given their places.
    if (!(m_nFlags & ZE_FRM_PANES_SHOWN)) {
        for (ui::Wnd* pane : std::initializer_list<ui::Wnd*>{m_pPreview, m_pContents, m_pDock})
            pane->ShowWindow(ui::SW_SHOW);
        // The dock's cursor bar, a pop-up, shows with the editor only.
        m_pDock->ShowOverlays(g_pZEAppEnv && g_pZEAppEnv->m_nHomeScreen ? 1 : 0, 1);
        m_nFlags |= ZE_FRM_PANES_SHOWN;
    }
}

void CMainFrame::UpdateMaximizeState(ui::BOOL zoomed)
{
    if (zoomed && !(m_nFrmOption & ZE_FRMOPT_MAXIMIZED))
        m_nFrmOption |= ZE_FRMOPT_MAXIMIZED;
    else if (!zoomed && (m_nFrmOption & ZE_FRMOPT_MAXIMIZED))
        m_nFrmOption &= ~ZE_FRMOPT_MAXIMIZED;
    // Called even when the option bit did not change, so the caption bar agrees with the window in
    // any case.
    m_wndCaptionBar.ShowMaximized(zoomed != ui::FALSE);
}

void CMainFrame::UpdateDockOrigin()
{
    if (!m_pDock || !m_pDock->GetSafeHwnd())
        return;
    // Starts as the dock's own point (0, 0), which is then converted to the frame's client
    // coordinates.
    ui::POINT origin{};
    ui::MapWindowPoints(*m_pDock, m_hWnd, &origin, 1);
    m_dockOrigin = origin;
}

void CMainFrame::SaveLayout()
{
    CZEDocumentServices* documents = Documents();
    if (!documents)
        return;
    SZE_FRAME_LAYOUT layout;
    // The normal window's size: closed while maximised, the next start
    // maximises again (the option) and a restore gives the normal window.
    layout.layoutCx = m_nNormalCx > 0 ? m_nNormalCx : m_nLayoutCx;
    // The current layout size stands in when no normal size has been recorded.
    layout.layoutCy = m_nNormalCy > 0 ? m_nNormalCy : m_nLayoutCy;
    layout.playerCx = m_nPlayerCx;
    layout.playerCy = m_nPlayerCy;
    layout.frameOption = m_nFrmOption;
    layout.posX = m_nPosX;
    layout.posY = m_nPosY;
    // Not a value the frame keeps: it is read back, 1 if absent, and saved again with the rest.
    layout.listViewType = documents->Settings().ReadDword(u"ListViewType", 1);
    layout.scalePercent = uint32_t(std::lround(ZE_GetScaleFactor() * 100.0));
    documents->SaveLayout(layout);
}

bool CMainFrame::LayoutDiffersFromDefault() const
{
    const SZEFrameDefaults defaults = Defaults();
    // Without usable defaults there is nothing to compare with, and the divisions below would have
    // a zero divisor.
    if (defaults.windowCx <= 0 || defaults.windowCy <= 0)
        return false;
    // Exact comparison of floats works because ResetLayout and ApplyDefaultFonts form the default
    // ratios by the same division of the same numbers.
    return m_nLayoutCx != defaults.windowCx || m_nLayoutCy != defaults.windowCy ||
           m_fWidthRatio != float(defaults.playerCx) / float(defaults.windowCx) ||
           m_fHeightRatio != float(defaults.playerCy) / float(defaults.windowCy);
}

void CMainFrame::ResetLayout()
{
    const SZEFrameDefaults defaults = Defaults();
    if (defaults.windowCx <= 0 || defaults.windowCy <= 0)
        return;
    const float widthRatio = float(defaults.playerCx) / float(defaults.windowCx);
    const float heightRatio = float(defaults.playerCy) / float(defaults.windowCy);
    auto storeRatios = [&] {
        m_fWidthRatio = widthRatio;
        m_fHeightRatio = heightRatio;
        if (CZEScaleInfo* scale = ZE_GetScaleInfo()) {
            scale->m_fPaneWidthRatio = widthRatio;
            scale->m_fPaneHeightRatio = heightRatio;
        }
    };
    // The window already has the default size, so setting it again would bring no size change; the
    // panes are laid out directly, and only if a ratio differs.
    if (m_nLayoutCx == defaults.windowCx && m_nLayoutCy == defaults.windowCy) {
        if (widthRatio == m_fWidthRatio && heightRatio == m_fHeightRatio)
            return;
        storeRatios();
        LayoutPanes(m_nLayoutCx, m_nLayoutCy);
        return;
    }
    m_nLayoutCx = defaults.windowCx;
    m_nLayoutCy = defaults.windowCy;
    m_nPlayerCx = defaults.playerCx;
    m_nPlayerCy = defaults.playerCy;
    // Stored before the window is restored and resized, so that a layout set off by either step
    // uses the new ratios.
    storeRatios();
    if (m_nFrmOption & ZE_FRMOPT_MAXIMIZED) {
        m_nFrmOption &= ~ZE_FRMOPT_MAXIMIZED;
        ShowWindow(ui::SW_RESTORE);
    }
    // The defaults leave out the borders, so both are added: 1280 with a border of 3 gives 1286.
    // Position and stacking order stay as they are.
    SetWindowPos(nullptr, 0, 0, defaults.windowCx + 2 * ui::Screen::GetSystemMetrics(ui::SM_CXFIXEDFRAME),
                 defaults.windowCy + 2 * ui::Screen::GetSystemMetrics(ui::SM_CYFIXEDFRAME),
                 ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

void CMainFrame::SwapPanes()
{
    if (!m_pPreview || !m_pContents)
        return;
    m_nFrmOption ^= ZE_FRMOPT_PREVIEW_LEFT;
    const bool previewLeft = (m_nFrmOption & ZE_FRMOPT_PREVIEW_LEFT) != 0;
    // Remembers whether a caller had already set the flag; it is cleared at the end only if it was
    // set here.
    const bool busy = (m_nFlags & ZE_FRM_LAYOUT_BUSY) != 0;
    m_nFlags |= ZE_FRM_LAYOUT_BUSY;
    // Both panes are put in row 0, in opposite columns, matching the widths SetPaneSizes assigns
    // from the same option bit.
    m_wndInnerSplitter.SetPane(0, previewLeft ? 0 : 1, *m_pPreview);
    m_wndInnerSplitter.SetPane(0, previewLeft ? 1 : 0, *m_pContents);
    ui::RECT client;
    GetClientRect(&client);
    // Lays out at the current client size, so the window itself does not change.
    LayoutPanes(client.Width(), client.Height());
    if (!busy)
        m_nFlags &= ~ZE_FRM_LAYOUT_BUSY;
}
