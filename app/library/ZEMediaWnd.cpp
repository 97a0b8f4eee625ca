/*
 * Builds the media pane from two child windows and carries choices between them. Creation makes
 * the category column first and the bin second, and sizing moves both. A choice made in the column
 * becomes a page of the bin, while one sent by the bin puts the column back to category 0 and
 * shows page 0. Undo and redo commands are handed to the bin. Messages can arrive before the
 * children exist, so the handlers check the pointers first.
 */
#include "ZEMediaWnd.h"

#include <cmath>

#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEDraw.h"
#include "ZEMediaCategoryWnd.h"
#include "ZEMediaDlg.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "gdi/Dc.h"

namespace {

constexpr gdi::COLORREF kPaneFace = 0x111111;
constexpr int kColumnWidth = 177, kGap = 2, kMinCx = 360, kMinCy = 240;

int Scaled(int length) { return ZE_ScaleInt(length); }

} // namespace

CZEMediaWnd::CZEMediaWnd() : CZEDialog(ZE_MEDIA_WND_TEMPLATE, nullptr) {}

CZEMediaWnd::~CZEMediaWnd()
{
    // The bin goes first, then the column, whose window is destroyed before its object; the pane's
    // own window comes last, so both children go while their parent still stands.
    m_pBin.reset();
    if (m_pCategory)
        m_pCategory->DestroyWindow();
    m_pCategory.reset();
    DestroyWindow();
}

bool CZEMediaWnd::CreatePane(ui::Wnd* parent) { return Create(ZE_MEDIA_WND_TEMPLATE, parent) != ui::FALSE; }

void CZEMediaWnd::GetMinimumSize(int& cx, int& cy) const
{
    cx = ZE_ScaleInt(kMinCx);
    cy = ZE_ScaleInt(kMinCy);
}

void CZEMediaWnd::LayoutRects(int cx, int cy, ui::RECT& column, ui::RECT& bin)
{
    // At 100 % a client of 800 x 600 gives the column x 0 to 177 and the bin x 179 to 800, both
    // 600 high.
    const int width = Scaled(kColumnWidth), left = width + Scaled(kGap);
    column = ui::RECT{0, 0, width, cy};
    bin = ui::RECT{left, 0, cx, cy};
}

int CZEMediaWnd::OnCreate()
{
    m_pCategory = std::make_unique<CZEMediaCategoryWnd>();
    if (!m_pCategory->Create(ui::WS_VISIBLE, ui::RECT{0, 0, 0, 0}, this, ZE_MEDIA_CATEGORY_WND_ID)) {
        // A child that failed is reset, so that the null checks elsewhere hold, and -1 goes back
        // through WM_CREATE.
        m_pCategory.reset();
        return -1;
    }
    m_pBin = std::make_unique<CZEMediaDlg>(this);
    if (!m_pBin->CreateBin(this)) {
        m_pBin.reset();
        return -1;
    }
    m_pBin->ShowWindow(ui::SW_SHOW);
    return 0;
}

void CZEMediaWnd::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || !m_pCategory)
        return;
    ui::RECT column, bin;
    LayoutRects(cx, cy, column, bin);
    m_pCategory->MoveWindow(column.left, column.top, column.Width(), column.Height(), ui::TRUE);
    if (m_pBin)
        m_pBin->MoveWindow(bin.left, bin.top, bin.Width(), bin.Height(), ui::TRUE);
    Invalidate(ui::TRUE);
}

void CZEMediaWnd::UpdateShownState(bool shown)
{
    // Without a category dialog the pane counts as standing on category 0, and the state bit
    // follows shown alone.
    const CZEMediaCategoryDlg* categories = m_pCategory ? m_pCategory->GetDialog() : nullptr;
    const bool visible = shown && (!categories || categories->GetCategory() == 0);
    if (auto* state = dynamic_cast<CZEAppState*>(ZE_GetAppStateWords()))
        state->ChangeState(ZE_WORD_CONTENTS, visible ? ZE_MEDIA_STATE_PAGE : 0, visible ? 0 : ZE_MEDIA_STATE_PAGE);
}

ui::LRESULT CZEMediaWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        return result;
    }
    case ui::WM_SHOWWINDOW: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        UpdateShownState(wParam != 0);
        return result;
    }
    case ui::WM_ERASEBKGND:
        ZE_FillClientBackground(m_hWnd, reinterpret_cast<gdi::Dc*>(wParam), kPaneFace);
        return 1;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

ui::LRESULT CZEMediaWnd::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam == ZE_NOTIFY_IMPORT_QUEUED) {
        if (m_pBin)
            m_pBin->OnChildNotify(ZE_NOTIFY_IMPORT_QUEUED, 0);
        return 1;
    }
    if (wParam != ZE_NOTIFY_VALUE_CHANGED || !lParam)
        return 1;
    CZENotifyRecord data(lParam);
    const int kind = data.Kind();
    const void* sender = data.Sender();
    const int value = data.Read<int32_t>(0);
    // Called ahead of the kind check, so the early return for other kinds does not skip it; the
    // fields are copied out before.
    data.Free();
    if (kind != 14 || !m_pBin)
        return 1;
    CZEMediaCategoryDlg* categories = m_pCategory ? m_pCategory->GetDialog() : nullptr;
    // The column's window passes its dialog's choice on as its own.
    if (categories && (sender == categories || sender == m_pCategory.get())) {
        // Only choices 2 and 3 carry a sub-category; the others pass -1.
        const int key = value == 2 || value == 3 ? categories->GetSubCategory(value) : -1;
        m_pBin->ShowPage(value, key);
    } else if (sender == m_pBin.get()) {
        if (categories)
            categories->SelectCategory(0, false);
        m_pBin->ShowPage(0, -1);
    }
    return 1;
}

int CZEMediaWnd::UndoCmd(int kind, CZEUndoCmd* command)
{
    if (!m_pBin || (kind != 1 && kind != 2))
        return 0;
    // Undo takes both kinds through one bin method, while RedoCmd needs a separate one for each
    // kind.
    return m_pBin->UndoClipCommand(command);
}

int CZEMediaWnd::RedoCmd(int kind, CZEUndoCmd* command)
{
    if (!m_pBin)
        return 0;
    if (kind == 1)
        return m_pBin->RedoClipCommand(command);
    if (kind == 2)
        return m_pBin->RedoClipsCommand(command);
    return 0;
}
