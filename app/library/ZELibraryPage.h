// The frame both kinds of library page share (effects, objects): the
// category column on the left, the content bar across the top right and the
// list dialog under it. A category the column reports, or a changed search
// text, refills the list; a saved user item refills it whatever its
// category. ColumnWnd is a CZECategoryColumnWnd whose GetDialog answers the
// page's column dialog; ListDlg is a CZELibraryListDlg made from (page,
// column dialog, type, bar) with Refresh (category, force). The page owns
// its children; UI thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "ZEContentBar.h"
#include "ZEDialog.h"
#include "ZEDraw.h"
#include "ZENotifyCodes.h"
#include "ZEObjListCtrl.h"
#include "ZEScale.h"
#include "ZESearchBar.h"
#include "ZEViewTypeNotifier.h"

class CZEItemData;

inline constexpr ui::UINT ZE_LIBRARY_PAGE_TEMPLATE = 9114;
inline constexpr int ZE_NOTIFY_KIND_PAGE_CATEGORY = 1, ZE_NOTIFY_KIND_PAGE_ITEM_SAVED = 8;

inline constexpr ui::UINT ZE_LIBRARY_LIST_TEMPLATE = 110;
// Sizes at 100 %: the column, the gap after it, the bar.
inline constexpr int ZE_LIBRARY_COLUMN_WIDTH = 177, ZE_LIBRARY_COLUMN_GAP = 2, ZE_LIBRARY_BAR_HEIGHT = 60;

// A grid refilled whole: neither the refill nor its new scroll range
// paints; when this goes the grid is laid out and paints once.
class CZEGridRefill {
public:
    explicit CZEGridRefill(CZEObjListCtrl* grid) : m_pGrid(grid)
    {
        m_pGrid->m_nFlags |= ZE_OBJ_NO_REDRAW;
        m_pGrid->SendMessage(ui::WM_SETREDRAW, ui::FALSE);
    }
    ~CZEGridRefill()
    {
        m_pGrid->UpdateContentHeight();
        m_pGrid->UpdateFirstVisible();
        m_pGrid->m_nFlags &= ~ZE_OBJ_NO_REDRAW;
        m_pGrid->SendMessage(ui::WM_SETREDRAW, ui::TRUE);
        m_pGrid->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    }
    CZEGridRefill(const CZEGridRefill&) = delete;
    CZEGridRefill& operator=(const CZEGridRefill&) = delete;

private:
    CZEObjListCtrl* m_pGrid;
};

// What the list dialogs of the library pages share (template 110): the
// grid follows the global view mode and fills the dialog right of its
// margin; entries are appended with the grid's columns worked out first.
class CZELibraryListDlg : public CZEDialog, public CZEViewTypeListener {
public:
    CZELibraryListDlg(ui::Wnd* parent, int type, CZEContentBar* bar);
    ~CZELibraryListDlg() override;

    ui::BOOL Create(ui::Wnd* parent);
    void OnViewTypeChanged(int mode) override;
    int GetCategory() const { return m_nCategory; }

protected:
    // The dialog's grid (null before it is made).
    virtual CZEObjListCtrl* Grid() const = 0;
    void AddEntry(CZEItemData* entry);
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

    CZEContentBar* m_pBar;
    int m_nType;
    int m_nCategory = 0;
};

template <typename ColumnWnd, typename ListDlg>
class TZELibraryPage : public CZEDialog {
public:
    explicit TZELibraryPage(int type) : CZEDialog(ZE_LIBRARY_PAGE_TEMPLATE, nullptr), m_nType(type) {}
    ~TZELibraryPage() override
    {
        m_pListDlg.reset();
        if (m_pBar)
            m_pBar->DestroyWindow();
        m_pBar.reset();
        if (m_pCategory)
            m_pCategory->DestroyWindow();
        m_pCategory.reset();
        DestroyWindow();
    }

    bool CreatePage(ui::Wnd* parent) { return Create(ZE_LIBRARY_PAGE_TEMPLATE, parent) != ui::FALSE; }
    int GetType() const { return m_nType; }
    CZEContentBar* GetBar() const { return m_pBar.get(); }
    ColumnWnd* GetCategoryWnd() const { return m_pCategory.get(); }
    auto* GetCategories() const { return m_pCategory ? m_pCategory->GetDialog() : nullptr; }
    ListDlg* GetListDlg() const { return m_pListDlg.get(); }

    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (wParam != ZE_NOTIFY_VALUE_CHANGED || !lParam)
            return 1;
        CZENotifyRecord data(lParam);
        const int kind = data.Kind();
        const void* sender = data.Sender();
        const int value = data.Read<int32_t>(0);
        data.Free();
        if (sender == m_pCategory.get() &&
            (kind == ZE_NOTIFY_KIND_PAGE_CATEGORY || kind == ZE_NOTIFY_KIND_PAGE_ITEM_SAVED)) {
            if (m_pBar)
                m_pBar->SetCategory(m_nType, value);
            if (m_pListDlg)
                m_pListDlg->Refresh(value, kind == ZE_NOTIFY_KIND_PAGE_ITEM_SAVED);
        } else if (sender == m_pBar.get() && kind == ZE_NOTIFY_KIND_SEARCH_CHANGED) {
            if (m_pListDlg && m_pBar)
                m_pListDlg->Refresh(m_pBar->GetCategory(), true);
        }
        return 1;
    }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        switch (message) {
        case ui::WM_CREATE:
            if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
                return -1;
            return OnCreate();
        case ui::WM_SIZE: {
            const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
            return result;
        }
        case ui::WM_ERASEBKGND:
            ZE_FillClientBackground(m_hWnd, reinterpret_cast<gdi::Dc*>(wParam), 0x111111);
            return 1;
        default: break;
        }
        return CZEDialog::WindowProc(message, wParam, lParam);
    }

    int m_nType;
    std::unique_ptr<CZEContentBar> m_pBar;
    std::unique_ptr<ColumnWnd> m_pCategory;
    std::unique_ptr<ListDlg> m_pListDlg;

private:
    int OnCreate()
    {
        m_pBar = std::make_unique<CZEContentBar>(this);
        if (!m_pBar->Create(this))
            return -1;
        m_pBar->ShowWindow(ui::SW_SHOW);
        m_pCategory = std::make_unique<ColumnWnd>(m_nType);
        if (!m_pCategory->Create(ui::WS_VISIBLE, ui::RECT{}, this, 3))
            return -1;
        m_pListDlg = std::make_unique<ListDlg>(this, m_pCategory->GetDialog(), m_nType, m_pBar.get());
        if (!m_pListDlg->Create(this))
            return -1;
        m_pListDlg->ShowWindow(ui::SW_SHOW);
        // The column chose its first category before the list existed.
        if (auto* categories = m_pCategory->GetDialog()) {
            m_pBar->SetCategory(m_nType, categories->GetSelectedCategory());
            m_pListDlg->Refresh(categories->GetSelectedCategory(), false);
        }
        return 0;
    }

    void Layout(int cx, int cy)
    {
        if (cx <= 0 || cy <= 0 || !m_pCategory || !m_pCategory->GetSafeHwnd())
            return;
        const int column = ZE_ScaleInt(ZE_LIBRARY_COLUMN_WIDTH), x = column + ZE_ScaleInt(ZE_LIBRARY_COLUMN_GAP),
                  bar = ZE_ScaleInt(ZE_LIBRARY_BAR_HEIGHT);
        m_pCategory->MoveWindow(0, 0, column, cy, ui::TRUE);
        if (m_pBar && m_pBar->GetSafeHwnd())
            m_pBar->MoveWindow(x, 0, std::max(0, cx - x), bar, ui::TRUE);
        if (m_pListDlg && m_pListDlg->GetSafeHwnd())
            m_pListDlg->MoveWindow(x, bar, std::max(0, cx - x), std::max(0, cy - bar), ui::TRUE);
    }
};
