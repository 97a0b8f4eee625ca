/*
 * Finds the title text for a page kind and category, and drives the bar that shows it beside a
 * search field. SetCategory stores the pair and looks up the title. It then compares ActiveSearch,
 * which follows the stored category, before and after the change, so the search controls are
 * touched only when the field changes. The first three categories share their titles across page
 * kinds; the rest come from a table.
 */
#include "ZEContentBar.h"

#include <utility>

#include "ZEScale.h"
#include "ZETextWidth.h"

namespace {

// Title text ids of the categories from 3 on, by page kind; 0 ends a row.
struct TitleRow {
    int kind;
    // A category below this has no title in the row: kind 5 starts at 14, so its category 3 gives
    // index -11 and the result 0.
    int first; // the category of ids[0]
    int ids[11];
};
constexpr TitleRow kTitles[] = {
    {1, 3, {7493, 9310, 9311, 9312, 9313}},
    {2, 3, {7493, 9300, 9301, 9302, 9303, 9304, 9305}},
    {3, 3, {7493, 6571}},
    {4, 3, {6043, 6406, 6407, 6321, 6408, 6409, 6411, 6412, 6410, 6413, 6009}},
    {5, 14, {6414, 6028, 6415, 6416, 6248, 6417, 6418}},
    {6, 3, {6452, 6453, 6454, 6117, 6455, 6456, 6457, 6458, 7097, 6459}},
    // Transitions, and any other kind: as transition filters, then 13, 14.
    {7, 3, {6452, 6453, 6454, 6117, 6455, 6456, 6457, 6458, 7097, 6459, 6214}},
};

} // namespace

int ZE_GetContentBarTitleId(int kind, int category)
{
    switch (category) {
    case 0: return 6063;
    case 1: return 7650;
    case 2: return 6935;
    default: break;
    }
    // The last row is the fallback, so an unknown kind is also treated as kind 7 in the test for
    // category 14 below.
    const TitleRow* row = &kTitles[std::size(kTitles) - 1];
    for (const TitleRow& r : kTitles)
        if (r.kind == kind)
            row = &r;
    if (row->kind == 7 && category == 14)
        return 6834;
    // Kind 7, category 13 gives 13 - 3 = 10, the last slot, 6214; category 14 would be 11, past
    // the array, and is answered above.
    const int at = category - row->first;
    return at >= 0 && at < int(std::size(row->ids)) ? row->ids[at] : 0;
}

CZEContentBar::CZEContentBar(ui::Wnd* parent) : CZESearchBar(ZE_CONTENT_BAR_TEMPLATE, parent) {}

ui::BOOL CZEContentBar::OnInitDialog()
{
    CreateSharedControls();
    const ui::BOOL result = CZEDialog::OnInitDialog();
    InitSharedControls();
    m_title.SetWindowText(ZE_LoadString(6063).GetString());
    m_btnViewType.SetTooltipText(std::u16string(ZE_LoadString(6064).GetString()));
    ShowSearchControls();
    return result;
}

void CZEContentBar::SetCategory(int kind, int category)
{
    // Must be read before m_nCategory changes, since ActiveSearch is computed from it.
    const int searched = ActiveSearch();
    m_nKind = kind;
    m_nCategory = category;
    const int id = ZE_GetContentBarTitleId(kind, category);
    if (m_title.GetSafeHwnd()) {
        m_title.SetWindowText(id ? ZE_LoadString(id).GetString() : u"");
        // The title paints its own background: only it needs painting when
        // the search field stays as it was.
        if (ActiveSearch() == searched)
            m_title.RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    }
    // Going from category 3 to 5 keeps -1 and stops here; going from 2 to 0 changes 0 to 1 and
    // goes on.
    if (ActiveSearch() == searched && m_title.GetSafeHwnd())
        return;
    if (m_hWnd)
        ShowSearchControls();
    UpdateClearButton();
}

void CZEContentBar::RecalcLayout(int width, int height)
{
    if (!IsLaidOut())
        return;
    const int g = ZE_ScaleInt(20), f = ZE_ScaleInt(24);
    const int y = (height - g) / 2;
    // Moved without repainting; the single RedrawWindow at the end paints the bar and its children
    // together.
    m_title.MoveWindow(f, y, m_nEditWidth, g, ui::FALSE);
    LayoutSearch(width, height, width - g - f - ZE_ScaleInt(12));
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}
