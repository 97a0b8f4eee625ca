/*
 * Builds a column of category buttons inside a scrolling window and reports each new choice
 * upwards. Creating the window makes the dialog, whose WM_CREATE lets the derived column add its
 * buttons. A click goes through SelectCategory, which sends the category to the window, and the
 * window sends it on to its own parent under the same kind. Window size and content height place
 * the dialog, and the dialog's WM_SIZE in turn places the buttons.
 */
#include "ZECategoryColumn.h"

#include <algorithm>
#include <cstdlib>

#include "VXLog.h"
#include "ZEContentsStartTimes.h"
#include "ZEDBMgr.h"
#include "ZEDraw.h"
#include "ZEItemData.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/Screen.h"

namespace {

using zeui::FontSizeBase;

} // namespace

// --- Column dialog ---

CZECategoryColumnDlg::CZECategoryColumnDlg(ui::Wnd* parent, int notifyKind)
    : CZEDialog(ZE_CATEGORY_COLUMN_TEMPLATE, parent), m_nNotifyKind(notifyKind)
{
}

CZECategoryColumnDlg::~CZECategoryColumnDlg()
{
    for (auto& button : m_buttons)
        button->DestroyWindow();
    m_buttons.clear();
    DestroyWindow();
}

ui::BOOL CZECategoryColumnDlg::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_CATEGORY_COLUMN_TEMPLATE, parent); }

bool CZECategoryColumnDlg::WaitForAssetLoader()
{
    CZEDBMgr* set = g_pZEDBMgr;
    if (!set)
        return false;
    // The loader thread appends the rows until it signals completion: a
    // page made at start-up must not read a half-filled pool.
    if (set->IsLoaded())
        return true;
    // The timer is made only past the quick return, so it covers just the wait.
    const CZEContentsStartTimer timer(&SZEContentsStartTimes::loaderWaitMs);
    return set->WaitUntilLoaded();
}

CZECategoryColumnDlg::SIcons CZECategoryColumnDlg::IconsOf(int index) const
{
    // Each set is in the order of SIcons: normal, selected, disabled, hot, pushed. A first entry
    // of 0 makes AddCategoryButton leave out both pictures and margin.
    switch (index) {
    case 0: return {{2772, 2773, 0, 2774, 2775}};
    case 1: return {{2780, 2780, 0, 2780, 2780}};
    case 2: return {{3555, 3554, 3553, 3556, 3554}};
    default: return {{0, 0, 0, 0, 0}};
    }
}

// The button joins m_buttons only once it is set up, so a failed creation leaves the list as it
// was. Its place comes later from LayoutButtons. Position in the list decides its height, while
// index decides its id and category.
bool CZECategoryColumnDlg::AddCategoryButton(int textId, int index)
{
    auto button = std::make_unique<CZERoundIconTextButton>(m_clrBack, true, 0x444444);
    const CVXWString text = ZE_LoadString(textId);
    if (!button->Create(text.GetString() ? text.GetString() : u"", ui::WS_VISIBLE, ui::RECT{}, this,
                        ui::UINT(ZE_CATEGORY_FIRST_ID + index)))
        return false;
    const SIcons icons = IconsOf(index);
    const bool hasIcon = icons.ids[0] != 0;
    // SetImages is given the set in another order than SIcons keeps it: category 0 passes 2772,
    // 2774, 0, 2775, 2773.
    if (hasIcon)
        button->SetImages(icons.ids[0], icons.ids[3], icons.ids[2], icons.ids[4], icons.ids[1]);
    button->SetFaceColors(m_clrBack, 0x2D2D2D, 0x2D2D2D, m_clrBack, false);
    button->m_nHorzInset = ZE_ScaleInt(10);
    if (hasIcon)
        button->m_nImageMargin = ZE_ScaleInt(6);
    button->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(ZE_GetUIFont(FontSizeBase() + 9, 0)), 0);
    button->SetSelectFont(ZE_GetUIFont(FontSizeBase() + 10, ZE_FONT_BOLD));
    int database = 0, row = 0;
    if (NewMarkOf(index, database, row) && g_pZEDBMgr && g_pZEDBMgr->GetNotiOpt(database, row))
        button->SetNewMark(true);
    m_buttons.push_back(std::move(button));
    return true;
}

ui::BOOL CZECategoryColumnDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    // Goes through SelectCategory, so the parent is told of the first choice as of a later one;
    // with fewer than three buttons nothing is selected.
    if (m_buttons.size() > 2)
        SelectCategory(m_buttons[2]->GetDlgCtrlID());
    return ui::TRUE;
}

CZERoundIconTextButton* CZECategoryColumnDlg::ButtonOfCategory(int category) const
{
    for (const auto& button : m_buttons)
        if (button->GetDlgCtrlID() == ZE_CATEGORY_FIRST_ID + category)
            return button.get();
    return nullptr;
}

// id must belong to one of the buttons; WindowProc checks that before it calls.
int CZECategoryColumnDlg::SelectCategory(int id)
{
    if (id == m_nSelectedId)
        return 0;
    // Works on m_nSelectedId, so it is called before the id changes to unframe the old button and
    // again after to frame the new one.
    SetCurrentButtonSelected(false);
    m_nSelectedId = id;
    SetCurrentButtonSelected(true);
    // Sent, not posted: a posted record would be lost with a window that
    // goes before the queue is drained.
    const int32_t category = id - ZE_CATEGORY_FIRST_ID;
    ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, m_nNotifyKind, 4, &category);
    return 1;
}

void CZECategoryColumnDlg::SetCurrentButtonSelected(bool selected)
{
    const int index = GetSelectedCategory();
    CZERoundIconTextButton* button = ButtonOfCategory(index);
    if (!button)
        return;
    int database = 0, row = 0;
    if (selected && button->HasNewMark() && NewMarkOf(index, database, row)) {
        // Cleared in the attribute database too: the mark stays off.
        if (g_pZEDBMgr)
            g_pZEDBMgr->ClearNotiOpt(database, row);
        button->SetNewMark(false);
    }
    button->SetSelect(selected, false);
    if (button->GetSafeHwnd())
        button->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

// The list and bit 0 of the item's flags change together. With A, B listed, toggling C gives C, A,
// B, and toggling it again gives A, B.
void CZECategoryColumnDlg::ToggleFavourite(CZEItemData* item)
{
    if (!item)
        return;
    auto it = std::find(m_favourites.begin(), m_favourites.end(), item);
    if (it != m_favourites.end()) {
        m_favourites.erase(it);
        item->m_nFlags &= ~0x1;
    } else {
        item->m_nFlags |= 0x1;
        m_favourites.insert(m_favourites.begin(), item);
    }
}

// Must agree with the heights in LayoutButtons. Five buttons at 100 % take 2 * 10 + 3 * 42 + 2 *
// 26 = 198; three tall buttons are counted even when there are fewer.
int CZECategoryColumnDlg::GetContentHeight() const
{
    const int extra = std::max(0, int(m_buttons.size()) - 3);
    return 2 * ZE_ScaleInt(10) + 3 * ZE_ScaleInt(42) + ZE_ScaleInt(26) * extra;
}

void CZECategoryColumnDlg::LayoutButtons(int cx)
{
    const int x = ZE_ScaleInt(10) - 3, width = cx - x;
    int y = ZE_ScaleInt(10);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const int height = i < 3 ? ZE_ScaleInt(42) : ZE_ScaleInt(26);
        m_buttons[i]->MoveWindow(x, y, width, height, ui::TRUE);
        y += height;
    }
}

ui::LRESULT CZECategoryColumnDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam);
        if (ui::HIWORD(wParam) == ui::BN_CLICKED && ButtonOfCategory(id - ZE_CATEGORY_FIRST_ID)) {
            SelectCategory(id);
            return 0;
        }
        break;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (ui::LOWORD(lParam) > 0 && ui::HIWORD(lParam) > 0 && !m_buttons.empty())
            LayoutButtons(ui::LOWORD(lParam));
        return result;
    }
    case ui::WM_ERASEBKGND:
        ZE_FillClientBackground(m_hWnd, reinterpret_cast<gdi::Dc*>(wParam), m_clrBack);
        return 1;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// --- Scrolling window ---

CZECategoryColumnWnd::~CZECategoryColumnWnd() { m_pDlg.reset(); }

void CZECategoryColumnWnd::RecalcLayout(int width, int height)
{
    if (!m_pDlg || !m_pDlg->GetSafeHwnd())
        return;
    // A client without the bar gives up the bar's width in advance, so the dialog keeps its width
    // when the bar comes or goes: with a 17-pixel bar, 220 without it and 203 with it both give
    // 203.
    int usable = width;
    if (!(GetStyle() & ui::WS_VSCROLL))
        usable -= ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    usable = std::max(0, usable);
    if (usable != m_lastSize.cx || height != m_lastSize.cy) {
        m_lastSize = ui::SIZE{usable, height};
        m_scroll.m_sizePage = ui::SIZE{usable, std::max(0, height)};
    }
    const int content = m_pDlg->GetContentHeight(), position = m_scroll.m_ptPos.y;
    // When the content has not grown and would end above the window's bottom edge, it is moved
    // down to meet it: content 500, height 300 and position 250 give min(0, 300 - 500) = -200.
    // Content shorter than the window sits at 0.
    int top = -position;
    if (content <= m_nContentCy && content - position < height)
        top = std::min(0, height - content);
    m_nContentCy = content;
    m_scroll.m_sizeAll = ui::SIZE{usable, std::max(0, content)};
    if (m_hWnd)
        m_scroll.UpdateScrollBars();
    // Redrawing is off during the move so that the one RedrawWindow below paints the dialog and
    // its buttons together.
    m_pDlg->SendMessage(ui::WM_SETREDRAW, ui::FALSE);
    // The dialog reaches at least the window's bottom: content 100 in a height of 300 at top 0
    // makes it 300 tall.
    m_pDlg->MoveWindow(0, top, usable, std::max(height, content + top) - top, ui::FALSE);
    m_pDlg->SendMessage(ui::WM_SETREDRAW, ui::TRUE);
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}

ui::LRESULT CZECategoryColumnWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEScrollWnd::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        // Made after the base has handled the message; a dialog that cannot be created fails the
        // window's creation too.
        m_pDlg = MakeDialog();
        if (!m_pDlg || !m_pDlg->Create(this)) {
            m_pDlg.reset();
            return -1;
        }
        m_pDlg->ShowWindow(ui::SW_SHOW);
        return result;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEScrollWnd::WindowProc(message, wParam, lParam);
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            RecalcLayout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        return result;
    }
    case ui::WM_ERASEBKGND:
        ZE_FillClientBackground(m_hWnd, reinterpret_cast<gdi::Dc*>(wParam), 0x222222);
        return 1;
    case ui::ZE_CTRL_NOTIFY:
        if (wParam == ZE_NOTIFY_HEIGHT_CHANGED) {
            ui::RECT client;
            GetClientRect(&client);
            RecalcLayout(client.Width(), client.Height());
            return 1;
        }
        if (wParam == ZE_NOTIFY_VALUE_CHANGED && lParam) {
            // The dialog's reports carry a category: passed on under their
            // own kind.
            CZENotifyRecord record(lParam);
            if (record.IsFrom(m_pDlg.get())) {
                // What is needed is read before the record is freed; a report without a value is
                // consumed but not sent on.
                const int32_t kind = record.Kind();
                const bool forward = record.Value() != nullptr;
                const int32_t category = record.Read<int32_t>(0);
                record.Free();
                if (forward)
                    ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, kind, 4, &category);
                return 1;
            }
            record.Release(); // another sender's: the base window's to handle
        }
        break;
    default: break;
    }
    return CZEScrollWnd::WindowProc(message, wParam, lParam);
}
