/*
 * Builds the library window: a row of buttons on top and eight pages below, one of them shown. A
 * click moves the bar's own selection first and is then sent to the parent with the button's id;
 * the window turns the id back into an index and shows that page. The index in g_zeContentsTabs is
 * shared by button, page and content kind. The bar and the page dialog each keep their own current
 * index, so code that changes the page without a click must move both, as SwitchToMediaTab does.
 */
#include "ZEContentsWnd.h"

#include <algorithm>

#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEDraw.h"
#include "ZEEffectContentWnd.h"
#include "ZEMediaBar.h"
#include "ZEMediaCategoryWnd.h"
#include "ZEMediaDlg.h"
#include "ZEMediaWnd.h"
#include "ZENotifyCodes.h"
#include "ZEObjectContentWnd.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEUIText.h"
#include "ui/Screen.h"

// The row order is fixed by the code below: MakePage takes row 0 as media, 1 to 3 as object pages
// and 4 up as effect pages, and ShowPage and GetMinSize use the same numbers. A row moved here
// changes the kind of page its button opens.
const std::array<SZEContentsTab, ZE_CONTENTS_TAB_COUNT> g_zeContentsTabs = {{
    {10025, 6037, 6037, {2752, 2753, 2754, 2755}},
    {11298, 6010, 6010, {3714, 3715, 3716, 3717}},
    {10029, 7865, 6008, {625, 626, 627, 628}},
    {11299, 6571, 6571, {3718, 3719, 3720, 3721}},
    {10026, 6005, 6005, {2756, 2757, 2758, 2759}},
    {10028, 6025, 6025, {2760, 2761, 2762, 2763}},
    {11309, 7482, 7482, {3722, 3723, 3724, 3725}},
    {10027, 6006, 6006, {2764, 2765, 2766, 2767}},
}};

// The ids do not follow the row order (10029 is row 2, 10026 is row 4), so the index has to be
// searched for. The -1 lets WindowProc pass foreign commands on to the base class.
int ZE_ContentsTabOfButton(int buttonId)
{
    for (size_t i = 0; i < g_zeContentsTabs.size(); ++i)
        if (g_zeContentsTabs[i].buttonId == buttonId)
            return int(i);
    return -1;
}

void ZE_ChangeContentsWord(int32_t set, int32_t clear)
{
    // The cast gives null when there is no state object or it is of another class; the change is
    // then dropped without a word to the caller.
    if (auto* state = dynamic_cast<CZEAppState*>(ZE_GetAppStateWords()))
        state->ChangeState(ZE_WORD_CONTENTS, set, clear);
}

namespace {

constexpr gdi::COLORREF kGapFace = 0x111111;
constexpr int kBarHeight = 55, kBarGap = 2, kButtonTop = 5;

using zeui::FontSizeBase;
using zeui::Text;

} // namespace

// --- Tab bar ---

CZEContentsTabBar::CZEContentsTabBar() : CZEDialog(ZE_CONTENTS_TAB_BAR_TEMPLATE, nullptr)
{
    m_nFlags |= ZE_DLG_AFTER_INIT;
    // Without the resources the handle stays null, and LayoutButtons fetches the same font itself
    // to measure with.
    if (CZEUIResources::Get())
        m_hBarFont = ZE_GetUIFont(FontSizeBase() + 9, ZE_FONT_BOLD);
}

CZEContentsTabBar::~CZEContentsTabBar()
{
    for (CZEIconTextButton& button : m_buttons)
        button.DestroyWindow();
    DestroyWindow();
}

// Unscaled, the margin is 10 and the least width 30: a caption of 50 gives 70, while one of 5
// would give 25 and is raised to 30.
int CZEContentsTabBar::ButtonWidth(int captionWidth)
{
    const int margin = ZE_ScaleInt(10);
    return std::max(ZE_ScaleInt(20) + margin, captionWidth + 2 * margin);
}

int CZEContentsTabBar::ButtonGap(int language) { return language == 1 ? ZE_ScaleInt(14) : ZE_ScaleInt(14) / 2; }

bool CZEContentsTabBar::CreateButtons()
{
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const SZEContentsTab& tab = g_zeContentsTabs[i];
        CZEIconTextButton& button = m_buttons[i];
        // The rectangle is empty because the width depends on the caption and font; LayoutButtons
        // places and shows the button. On failure the buttons made so far stay until the
        // destructor.
        if (!button.Create(Text(tab.buttonTextId).c_str(), 0, ui::RECT{}, this, ui::UINT(tab.buttonId)))
            return false;
        button.SetFaceColors(m_clrBack, m_clrBack, m_clrBack, m_clrBack, false);
        // Normal, hot, (no disabled), pressed, toggled.
        button.SetImages(tab.images[0], tab.images[2], 0, tab.images[3], tab.images[1]);
        button.m_nImageMargin = ZE_ScaleInt(10);
        button.m_nContentFlags |= ZE_BTN_ICON_ABOVE | ZE_BTN_PRESSED_BAR;
    }
    return true;
}

ui::BOOL CZEContentsTabBar::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    if (!CreateButtons())
        return ui::FALSE;
    // Starts from m_nCurrentTab, which is 0 unless SetCurrentTab ran earlier. No repaint is asked
    // for, as the buttons are not placed yet.
    m_buttons[size_t(m_nCurrentTab)].SetSelect(true, false);
    LayoutButtons();
    return ui::TRUE;
}

void CZEContentsTabBar::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    // Sent after the base class has done its part, so this font is the last one the buttons get
    // here. It must be the font LayoutButtons measures with, or captions would not fit their
    // widths.
    for (CZEIconTextButton& button : m_buttons)
        if (button.GetSafeHwnd())
            button.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hBarFont), 1);
}

// Walks from left to right, each button starting where the last one ended plus the gap. Unscaled
// and with the gap of 7, captions of 40 and 60 give widths of 60 and 80, so the buttons start at
// 7, 74 and 161.
void CZEContentsTabBar::LayoutButtons()
{
    const gdi::HFONT font = m_hBarFont ? m_hBarFont : ZE_GetUIFont(FontSizeBase() + 9, ZE_FONT_BOLD);
    // WM_SIZE tests this bit, so sizes that arrive before the first layout from OnInitDialog move
    // nothing.
    m_nLayoutFlags |= 0x2;
    const int gap = ButtonGap(ZE_GetLanguageSetting());
    const int top = ZE_ScaleInt(kButtonTop), height = ZE_ScaleInt(kBarHeight) - ZE_ScaleInt(kButtonTop);
    int x = ZE_ScaleInt(10) - 3;
    for (CZEIconTextButton& button : m_buttons) {
        // A button without a window takes no room in the row.
        if (!button.GetSafeHwnd())
            continue;
        const std::u16string caption = button.GetWindowText();
        const int width = ButtonWidth(caption.empty() ? 0 : ZE_GetTextWidth(caption.c_str(), font));
        button.MoveWindow(x, top, width, height, ui::FALSE);
        button.ShowWindow(ui::SW_SHOW);
        x += width + gap;
    }
}

void CZEContentsTabBar::SelectCurrentButton(bool select, bool repaint)
{
    CZEIconTextButton& button = m_buttons[size_t(m_nCurrentTab)];
    // The selected state is stored even without a window; only the repaint needs one.
    button.SetSelect(select, false);
    if (repaint && button.GetSafeHwnd())
        button.RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

// Changes the bar alone and tells nobody; the parent hears of a change through OnTabButton. An
// index out of range is ignored, which keeps m_nCurrentTab valid for indexing m_buttons. Naming
// the current tab again just selects and repaints it.
void CZEContentsTabBar::SetCurrentTab(int index)
{
    if (index < 0 || index >= ZE_CONTENTS_TAB_COUNT)
        return;
    if (m_nCurrentTab != index) {
        SelectCurrentButton(false, true);
        m_nCurrentTab = index;
    }
    SelectCurrentButton(true, true);
}

// The index must be a valid table row, which WindowProc makes sure of. A click on the current tab
// is sent too, and ShowPage then returns early.
void CZEContentsTabBar::OnTabButton(int index)
{
    SetCurrentTab(index);
    // Sent: the page has changed when the click returns.
    if (ui::Wnd* parent = GetParent())
        parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_TAB_COMMAND, ui::LPARAM(g_zeContentsTabs[size_t(index)].buttonId));
}

void CZEContentsTabBar::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    ZE_FillClientRect(m_hWnd, dc, m_clrBack);
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZEContentsTabBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        if (ui::HIWORD(wParam) == ui::BN_CLICKED) {
            const int index = ZE_ContentsTabOfButton(ui::LOWORD(wParam));
            if (index >= 0) {
                OnTabButton(index);
                return 0;
            }
        }
        break;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // The row does not depend on the width; a zero size moves nothing.
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0 && (m_nLayoutFlags & 0x2))
            LayoutButtons();
        return result;
    }
    // Claims the erase as done, since Paint fills the whole client area; erasing first would only
    // add flicker.
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// --- Tab dialog ---

CZEContentsTabDlg::CZEContentsTabDlg(ui::Wnd* parent) : CZETabDialog(ZE_CONTENTS_TAB_DLG_TEMPLATE, parent) {}

CZEContentsTabDlg::~CZEContentsTabDlg()
{
    // The page windows sit inside m_wndTab, which belongs to the base class and so still exists
    // here. Slots are empty when OnCreate stopped early.
    for (auto& page : m_pages) {
        if (page)
            page->DestroyWindow();
        page.reset();
    }
}

ui::Wnd* CZEContentsTabDlg::GetPage(int index) const
{
    return index >= 0 && index < ZE_CONTENTS_TAB_COUNT ? m_pages[size_t(index)].get() : nullptr;
}

// The cast holds because MakePage puts a CZEMediaWnd in slot 0. Before creation the slot is empty
// and the result is null.
CZEMediaWnd* CZEContentsTabDlg::GetMediaWnd() const { return static_cast<CZEMediaWnd*>(m_pages[0].get()); }

void CZEContentsTabDlg::SetActivePage(int index) { SetActiveTab(index); }

std::unique_ptr<ui::Wnd> CZEContentsTabDlg::MakePage(int index)
{
    if (index == 0) {
        auto media = std::make_unique<CZEMediaWnd>();
        if (!media->CreatePane(&m_wndTab))
            return nullptr;
        return media;
    }
    // Indexes 4 to 7 are the types that ZE_GetEffectTypeInfo knows, so the index is passed on as
    // the content type. What is left, 1 to 3, becomes an object page.
    if (index >= 4) {
        auto page = std::make_unique<CZEEffectContentWnd>(index);
        if (!page->CreatePage(&m_wndTab))
            return nullptr;
        return page;
    }
    auto page = std::make_unique<CZEObjectContentWnd>(index);
    if (!page->CreatePage(&m_wndTab))
        return nullptr;
    return page;
}

int CZEContentsTabDlg::OnCreate(ui::CREATESTRUCTW* create)
{
    if (CZETabDialog::OnCreate(create) == -1)
        return -1;
    m_wndTab.m_nStripStyle = 0;
    // All pages are made before the first one is added, so a failure leaves no tab pointing at a
    // page. Returning -1 from WM_CREATE makes the creation of the window fail.
    for (int i = 0; i < ZE_CONTENTS_TAB_COUNT; ++i) {
        m_pages[size_t(i)] = MakePage(i);
        if (!m_pages[size_t(i)])
            return -1;
    }
    // Tabs are added in page order, as SetActivePage hands the page index straight to
    // SetActiveTab. Page 0 starts visible, matching the bar's first tab.
    for (int i = 0; i < ZE_CONTENTS_TAB_COUNT; ++i) {
        m_pages[size_t(i)]->ShowWindow(i == 0 ? ui::SW_SHOW : ui::SW_HIDE);
        m_wndTab.AddTab(m_pages[size_t(i)].get(), Text(g_zeContentsTabs[size_t(i)].tabTextId));
    }
    return 0;
}

ui::LRESULT CZEContentsTabDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // OnCreate runs the base class step itself, so the message is not passed on.
    if (message == ui::WM_CREATE)
        return OnCreate(reinterpret_cast<ui::CREATESTRUCTW*>(lParam));
    return CZETabDialog::WindowProc(message, wParam, lParam);
}

// --- Contents window ---

CZEContentsWnd::CZEContentsWnd() : CZEDialog(ZE_CONTENTS_WND_TEMPLATE, nullptr) {}

// Both pointers are null before the window itself is destroyed, so a message that arrives during
// DestroyWindow stops at the null tests in Layout and ShowPage.
CZEContentsWnd::~CZEContentsWnd()
{
    if (m_pTabBar)
        m_pTabBar->DestroyWindow();
    m_pTabBar.reset();
    if (m_pTabDlg)
        m_pTabDlg->DestroyWindow();
    m_pTabDlg.reset();
    DestroyWindow();
}

bool CZEContentsWnd::CreateWnd(ui::Wnd* parent) { return Create(ZE_CONTENTS_WND_TEMPLATE, parent) != ui::FALSE; }

int CZEContentsWnd::OnCreate()
{
    m_pTabBar = std::make_unique<CZEContentsTabBar>();
    if (!m_pTabBar->Create(ZE_CONTENTS_TAB_BAR_TEMPLATE, this))
        return -1;
    m_pTabBar->ShowWindow(ui::SW_SHOW);
    m_pTabDlg = std::make_unique<CZEContentsTabDlg>(this);
    if (!m_pTabDlg->Create(ZE_CONTENTS_TAB_DLG_TEMPLATE, this))
        return -1;
    m_pTabDlg->ShowWindow(ui::SW_SHOW);
    return 0;
}

// Does nothing when the page already shows, so neither the word nor the selection is published
// again. Going from page 1 to page 2 leaves the bit as it was, but the new page must still publish
// its own selection.
void CZEContentsWnd::ShowPage(int index)
{
    if (!m_pTabDlg || m_pTabDlg->GetActivePage() == index)
        return;
    m_pTabDlg->SetActivePage(index);
    if (index >= 1 && index <= 3) {
        ZE_ChangeContentsWord(ZE_CONTENTS_OBJECT_PAGE, 0);
        if (auto* page = dynamic_cast<CZEObjectContentWnd*>(m_pTabDlg->GetPage(index)); page && page->GetListDlg())
            page->GetListDlg()->PublishSelectionState();
    } else {
        ZE_ChangeContentsWord(0, ZE_CONTENTS_OBJECT_PAGE);
    }
}

// SetCurrentTab does not notify the parent, so the page has to be switched here as well.
void CZEContentsWnd::SwitchToMediaTab()
{
    if (m_pTabBar)
        m_pTabBar->SetCurrentTab(0);
    if (CZEMediaWnd* media = GetMediaWnd())
        if (CZEMediaCategoryWnd* column = media->GetCategoryWnd(); column && column->GetDialog())
            column->GetDialog()->SelectCategory(0, false);
    ShowPage(0);
}

ui::BOOL CZEContentsWnd::GetMinSize(int& cx, int& cy) const
{
    if (!m_pTabBar || !m_pTabBar->GetSafeHwnd())
        return ui::FALSE;
    // Each width stays 0 while its window is missing and then loses to the scaled 400. Unscaled, a
    // media bar of 500 by 40 gives 677, the effect page with a scroll bar of 17 gives 528, and the
    // result is 677 by 96.
    int mediaCx = 0, extraCy = 0;
    if (CZEMediaWnd* media = GetMediaWnd(); media && media->GetCategoryWnd() && media->GetBin())
        if (CZEMediaBar* bar = media->GetBin()->GetMediaBar(); bar && bar->GetSafeHwnd()) {
            int width = 0, height = 0;
            if (bar->GetMinSize(&width, &height)) {
                mediaCx = width + 177;
                extraCy = height;
            }
        }
    int effectCx = 0;
    if (ui::Wnd* effect = m_pTabDlg->GetPage(4); effect && effect->GetSafeHwnd())
        effectCx = 334 + 177 + ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    cx = std::max(ZE_ScaleInt(400), std::max(mediaCx, effectCx));
    cy = ZE_ScaleInt(56) + extraCy;
    return ui::TRUE;
}

// Unscaled, the bar takes 55 and the pages start at 57: a height of 400 leaves them 343, and a
// height of 40 leaves 0 rather than a negative size.
void CZEContentsWnd::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || !m_pTabBar || !m_pTabBar->GetSafeHwnd())
        return;
    const int bar = ZE_ScaleInt(kBarHeight), top = bar + ZE_ScaleInt(kBarGap);
    // Moved with a repaint: a resize must not leave stale pixels behind.
    m_pTabBar->MoveWindow(0, 0, cx, bar, ui::TRUE);
    if (m_pTabDlg && m_pTabDlg->GetSafeHwnd())
        m_pTabDlg->MoveWindow(0, top, cx, std::max(0, cy - top), ui::TRUE);
    Invalidate(ui::TRUE);
}

ui::LRESULT CZEContentsWnd::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The notification carries a button id in lParam, not an index.
    if (wParam != ZE_NOTIFY_TAB_COMMAND)
        return 1;
    const int index = ZE_ContentsTabOfButton(int(lParam));
    if (index >= 0)
        ShowPage(index);
    return 1;
}

ui::LRESULT CZEContentsWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        // The base class goes first, and its failure stops the creation before any child is made.
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        return result;
    }
    case ui::WM_ERASEBKGND:
        // The children cover all but the gap under the bar.
        ZE_FillClientBackground(m_hWnd, reinterpret_cast<gdi::Dc*>(wParam), kGapFace);
        return 1;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
