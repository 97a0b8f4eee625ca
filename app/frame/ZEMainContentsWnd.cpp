/*
 * Builds, sizes and tears down the contents pane, and passes undo and redo on to the media page.
 * Window messages drive it: WM_CREATE runs OnCreate, which makes the select bar, the contents
 * window and the property panes, and WM_SIZE runs Layout, which gives the contents window and the
 * panes the same rectangle, so that one can replace another without a new layout. The contents
 * window must exist before sizes, minimum sizes or undo commands have any effect; until then they
 * are ignored or answered with zero. Saving and loading the user's text styles sits here too,
 * apart from the window.
 */
#include "ZEMainContentsWnd.h"

#include <algorithm>

#include "ZEContentsStartTimes.h"
#include "ZEMediaWnd.h"
#include "ZEPosMarks.h"
#include "ZEPropertyPaneDlg.h"
#include "ZEScale.h"
#include "ZETextPropertyDlg.h"
#include "ZEStyleData.h"
#include "ZEUserStyleXml.h"
#include "ZEUIResources.h"

CZEMainContentsWnd::CZEMainContentsWnd() = default;

// Leaves the running edits first, then takes down the children, and the window itself last. Each
// child's window is destroyed before its object is freed.
CZEMainContentsWnd::~CZEMainContentsWnd()
{
    // An edit that outlives the window forgets it.
    if (m_pPreset)
        m_pPreset->RemoveParter(this);
    if (m_pAnchor) {
        m_pAnchor->RemoveParter(this);
        // Another parter may hold the primary place, so it is cleared only when it names this
        // window.
        if (m_pAnchor->GetPrimaryParter() == this)
            m_pAnchor->SetPrimaryParter(nullptr);
    }
    if (m_pSelectBar)
        m_pSelectBar->DestroyWindow();
    m_pSelectBar.reset();
    if (m_pContents)
        m_pContents->DestroyWindow();
    m_pContents.reset();
    for (std::unique_ptr<CZEPropertyPaneDlg>& pane : m_panes) {
        if (pane)
            pane->DestroyWindow();
        pane.reset();
    }
    m_pShown = nullptr;
    DestroyWindow();
}

bool CZEMainContentsWnd::CreatePane(ui::Wnd* parent)
{
    return ZE_CreateZEWnd(this, ui::WS_CHILD, nullptr, parent, 0) != ui::FALSE;
}

CZEMediaDlg* CZEMainContentsWnd::GetBin() const
{
    CZEMediaWnd* media = GetMediaWnd();
    return media ? media->GetBin() : nullptr;
}

// Runs inside WM_CREATE, where -1 makes the creation fail. Children made before a failure stay in
// their members and are released by the destructor.
int CZEMainContentsWnd::OnCreate()
{
    m_pSelectBar = std::make_unique<CZESelectBar>();
    m_pSelectBar->m_clrColor = 0x111111;
    m_pSelectBar->m_bSelected = 0;
    // No size is known yet; Layout places the bar on WM_SIZE.
    const ui::RECT empty{};
    if (!ZE_CreateZEWnd(m_pSelectBar.get(), ui::WS_CHILD | ui::WS_VISIBLE, &empty, this, 1))
        return -1;
    {
        // The block limits the timer to the contents window, so making the property panes is not
        // counted.
        const CZEContentsStartTimer timer(&SZEContentsStartTimes::pagesMs, &SZEContentsStartTimes::pagesCpuMs);
        m_pContents = std::make_unique<CZEContentsWnd>();
        if (!m_pContents->CreateWnd(this))
            return -1;
    }
    // Made at once, in the order the frame's creation relies on; a pane that
    // cannot be made fails the window.
    m_panes[PANE_TEXT] = std::make_unique<CZETextPropertyDlg>();
    m_panes[PANE_EFFECT] = std::make_unique<CZEEffectPropertyDlg>();
    m_panes[PANE_IMAGE] = std::make_unique<CZEMTImgPropertyDlg>();
    m_panes[PANE_STICKER] = std::make_unique<CZEStickerPropertyDlg>();
    m_panes[PANE_BACKGROUND] = std::make_unique<CZEBackgroundPropertyDlg>();
    m_panes[PANE_SHAPE] = std::make_unique<CZEShapeClipPropertyDlg>();
    m_panes[PANE_TRANSITION] = std::make_unique<CZETransitionPropertyDlg>();
    m_panes[PANE_TRANSFILTER] = std::make_unique<CZETransFilterPropertyDlg>();
    m_panes[PANE_AUDIO] = std::make_unique<CZEAudioPropertyDlg>();
    m_panes[PANE_PROPERTIES] = std::make_unique<CZEPropertiesDlg>();
    for (std::unique_ptr<CZEPropertyPaneDlg>& pane : m_panes)
        if (!pane->CreatePane(this))
            return -1;
    m_pShown = m_pContents.get();
    m_pContents->ShowWindow(ui::SW_SHOW);
    return 0;
}

void CZEMainContentsWnd::LayoutRects(int cx, int cy, ui::RECT& bar, ui::RECT& pane)
{
    const int h = ZE_ScaleInt(1);
    bar = ui::RECT{0, 0, cx, h};
    // A height below the bar's gives an empty pane, not a negative one: with h 2 and cy 1 the pane
    // runs from 2 to 2.
    pane = ui::RECT{0, h, cx, std::max(h, cy)};
}

void CZEMainContentsWnd::Layout(int cx, int cy)
{
    // Sizes can arrive with no area or before the children exist. OnCreate makes the bar before
    // the contents window, so testing the latter covers the bar as well.
    if (cx <= 0 || cy <= 0 || !m_pContents || !m_pContents->GetSafeHwnd())
        return;
    ui::RECT bar, pane;
    LayoutRects(cx, cy, bar, pane);
    m_pSelectBar->MoveWindow(bar.left, bar.top, bar.Width(), bar.Height(), ui::TRUE);
    m_pContents->MoveWindow(pane.left, pane.top, pane.Width(), pane.Height(), ui::TRUE);
    for (std::unique_ptr<CZEPropertyPaneDlg>& child : m_panes)
        if (child && child->GetSafeHwnd())
            child->MoveWindow(pane.left, pane.top, pane.Width(), pane.Height(), ui::TRUE);
}

ui::BOOL CZEMainContentsWnd::GetMinSize(int& cx, int& cy) const
{
    if (!m_pContents || !m_pContents->GetSafeHwnd())
        return ui::FALSE;
    int width = 0, height = 0;
    m_pContents->GetMinSize(width, height);
    const auto s = [](int v) { return ZE_ScaleInt(v); };
    // The text pane's page needs its first row and its edit whole.
    if (const auto& text = m_panes[PANE_TEXT]; text && text->GetSafeHwnd()) {
        width = std::max(width, s(508));
        height = std::max(height, s(397));
    }
    cx = width;
    // Unscaled, the parts add up to 1 + 54 + 60 + 30 + 15 + 40 + 10 + 18 + 9 + 20 = 257, so the
    // text pane's 397 decides whenever that pane exists.
    cy = std::max(height, s(1) + s(54) + 3 * s(20) + s(30) + s(15) + s(40) + s(10) + s(18) + s(9) + s(20));
    return ui::TRUE;
}

void CZEMainContentsWnd::GetMinimumSize(int& cx, int& cy) const
{
    // GetMinSize leaves both values alone when it answers FALSE, so they are zeroed first.
    cx = cy = 0;
    GetMinSize(cx, cy);
}

int CZEMainContentsWnd::UndoCmd(int kind, CZEUndoCmd* command)
{
    CZEMediaWnd* media = GetMediaWnd();
    return media ? media->UndoCmd(kind, command) : 0;
}

int CZEMainContentsWnd::RedoCmd(int kind, CZEUndoCmd* command)
{
    CZEMediaWnd* media = GetMediaWnd();
    return media ? media->RedoCmd(kind, command) : 0;
}

ui::LRESULT CZEMainContentsWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        // The base class goes first, and its refusal stops the children from being made.
        if (CZEWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        return result;
    }
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::ZE_CTRL_NOTIFY:
        return OnCtrlNotify(wParam, lParam);
    default: break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}

// Without UI resources the section is still handed on, with an empty list; loading is skipped in
// that case.
int ZE_SaveUserStyles(tinyxml2::XMLElement* element)
{
    static const std::vector<std::unique_ptr<CZEStyleData>> none;
    CZEUIResources* resources = CZEUIResources::Get();
    return ZE_SaveUserStyleSection(element, resources ? resources->GetTextStyles() : none);
}

int ZE_LoadUserStyles(tinyxml2::XMLElement* element)
{
    if (CZEUIResources* resources = CZEUIResources::Get())
        ZE_LoadUserStyleSection(element, resources->GetTextStyles());
    return 1;
}
