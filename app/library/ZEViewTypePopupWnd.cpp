/*
 * Builds a pop-up whose rows come from one of two constant tables, chosen by the list kind.
 * CreateContent measures the texts, then makes the dialog, which creates one button per table row.
 * A click travels from the dialog's WM_COMMAND to ChooseEntry, which turns the row into a view
 * type, stores it and posts it to the owner. Row indices and view types are different numbers, and
 * EntryViewType and EntryOfViewType convert between them.
 */
#include "ZEViewTypePopupWnd.h"

#include <algorithm>
#include <iterator>

#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/Messages.h"

namespace {

struct Entry {
    int viewType;
    int text;
    int images[5];
};
// Each row's view type equals its position, and EntryOfViewType relies on that for the media list;
// a reordered row would preselect the wrong button.
constexpr Entry kMediaEntries[] = {
    {0, 7070, {2852, 2853, 0, 2854, 2855}}, {1, 6007, {2824, 2825, 0, 2826, 2827}},
    {2, 6009, {2836, 2837, 0, 2838, 2839}}, {3, 6008, {2828, 2829, 0, 2830, 2831}},
    {4, 7228, {3532, 3531, 0, 3533, 3531}}, {5, 6552, {2840, 2841, 0, 2842, 2843}},
};
// Here position and view type differ: row 1 is type 5. EntryOfViewType has these positions written
// into it, so change both together.
constexpr Entry kFavouriteEntries[] = {
    {0, 7070, {2852, 2853, 0, 2854, 2855}},
    {5, 6552, {2840, 2841, 0, 2842, 2843}},
    {2, 6027, {2836, 2837, 0, 2838, 2839}},
};
constexpr int kMediaMeasured[] = {7070, 6007, 6009, 6008, 6010, 6552, 6571, 7228};
constexpr int kFavouriteMeasured[] = {6009, 6552, 6571};

// Any kind other than ZE_VIEW_POPUP_MEDIA gets the favourites table.
const Entry* EntriesOf(int kind, int& count)
{
    if (kind == ZE_VIEW_POPUP_MEDIA) {
        count = int(std::size(kMediaEntries));
        return kMediaEntries;
    }
    count = int(std::size(kFavouriteEntries));
    return kFavouriteEntries;
}

using zeui::FontSizeBase;

} // namespace

// ---- entries ----

CZEViewTypePopupDlg::CZEViewTypePopupDlg(CZEViewTypePopupWnd* popup, int selectedEntry, int width)
    : CZEDialog(ZE_VIEW_POPUP_TEMPLATE, popup), m_nSelected(selectedEntry), m_nWidth(width), m_pPopup(popup)
{
}

CZEViewTypePopupDlg::~CZEViewTypePopupDlg() = default;

CZEIconTextButton* CZEViewTypePopupDlg::GetButton(int index) const
{
    return index >= 0 && index < GetButtonCount() ? m_buttons[size_t(index)].get() : nullptr;
}

ui::BOOL CZEViewTypePopupDlg::OnInitDialog()
{
    int count = 0;
    const Entry* entries = EntriesOf(m_pPopup->GetKind(), count);
    const ui::RECT empty{};
    for (int i = 0; i < count; ++i) {
        auto button = std::make_unique<CZEIconTextButton>();
        // Ids run on from ZE_VIEW_POPUP_FIRST_ID in row order, so WM_COMMAND can subtract it: id
        // 10927 is row 2. The rectangle is empty because WM_SIZE places the buttons.
        button->Create(u"", ui::WS_VISIBLE, empty, this, ZE_VIEW_POPUP_FIRST_ID + ui::UINT(i));
        m_buttons.push_back(std::move(button));
    }
    const ui::BOOL result = CZEDialog::OnInitDialog();
    const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + 10, 0);
    for (int i = 0; i < count; ++i) {
        CZEIconTextButton& button = *m_buttons[size_t(i)];
        button.SetWindowText(ZE_LoadString(entries[i].text).GetString());
        if (font)
            button.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        button.SetFaceColors(0x353535, 0x444444, 0x444444, 0x353535, false);
        button.m_nHorzInset = ZE_ScaleInt(14);
        button.m_nImageMargin = ZE_ScaleInt(6);
        button.SetSelect(i == m_nSelected, false);
        const int* images = entries[i].images;
        button.SetImages(images[0], images[1], images[2], images[3], images[4]);
    }
    return result;
}

ui::LRESULT CZEViewTypePopupDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE: {
        const int width = ui::LOWORD(lParam);
        // A size with no width or height is skipped. The row height is scaled first and then
        // multiplied, so rows meet without rounding gaps: if 32 scales to 40, row 2 starts at 80.
        if (width && ui::HIWORD(lParam))
            for (size_t i = 0; i < m_buttons.size(); ++i)
                m_buttons[i]->MoveWindow(0, int(i) * ZE_ScaleInt(32), width, ZE_ScaleInt(32), ui::TRUE);
        break;
    }
    case ui::WM_ERASEBKGND:
        if (auto* dc = reinterpret_cast<gdi::Dc*>(wParam)) {
            ui::RECT box{};
            dc->GetClipBox(&box);
            dc->FillSolidRect(box, 0x353535);
        }
        // Non-zero tells the system that the background is already erased.
        return 1;
    case ui::WM_COMMAND: {
        // Commands with ids outside the button range go on to the base dialog.
        const int index = int(ui::LOWORD(wParam)) - int(ZE_VIEW_POPUP_FIRST_ID);
        if (index >= 0 && index < GetButtonCount()) {
            m_nSelected = index;
            m_pPopup->ChooseEntry(index);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- pop-up ----

CZEViewTypePopupWnd::CZEViewTypePopupWnd(ui::Wnd* owner, int value, int kind)
    : CZERoundRectWnd(owner, 0x353535, 3332), m_nKind(kind), m_pOwner(owner)
{
    m_nValue = value;
}

// The dialog keeps a plain pointer to this pop-up, so it is destroyed here, while the pop-up's own
// members still exist.
CZEViewTypePopupWnd::~CZEViewTypePopupWnd() { m_pCompanion.reset(); }

ui::BOOL CZEViewTypePopupWnd::Create(ui::Wnd* owner)
{
    // CreateContent stores the dialog only as its last step, so finding one means that the width
    // and height used below have been measured.
    if (!CZERoundRectWnd::Create(owner) || !GetDialog())
        return ui::FALSE;
    SetWindowPos(nullptr, 0, 0, m_nWidth, m_nHeight, ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    return ui::TRUE;
}

int CZEViewTypePopupWnd::InitLayout()
{
    CZERoundRectWnd::InitLayout();
    return CreateContent() ? 1 : 0;
}

bool CZEViewTypePopupWnd::CreateContent()
{
    const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + 10, 0);
    const bool media = m_nKind == ZE_VIEW_POPUP_MEDIA;
    const int widest = media ? ZE_GetMaxTextWidthById(kMediaMeasured, int(std::size(kMediaMeasured)), font)
                             : ZE_GetMaxTextWidthById(kFavouriteMeasured, int(std::size(kFavouriteMeasured)), font);
    // With no scaling, a widest text of 60 gives 110 and is raised to 130, while 100 gives 150.
    // The heights are the rows of 32 plus 30: 6 * 32 + 30 = 222 and 3 * 32 + 30 = 126.
    m_nWidth = std::max(ZE_ScaleInt(50) + widest, ZE_ScaleInt(130));
    m_nHeight = ZE_ScaleInt(media ? 222 : 126);
    auto dialog = std::make_unique<CZEViewTypePopupDlg>(this, EntryOfViewType(m_nValue), m_nWidth);
    if (!dialog->Create(ZE_VIEW_POPUP_TEMPLATE, this))
        return false;
    // The old inset height counts only when there is a background, and must be read before the
    // next line overwrites it.
    const int imageHeight = m_pBackground ? m_szInset.cy : 0;
    m_szInset = gdi::SIZE{0, std::max(ZE_ScaleInt(17), imageHeight)};
    m_pCompanion = std::move(dialog);
    return true;
}

CZEViewTypePopupDlg* CZEViewTypePopupWnd::GetDialog() const
{
    return dynamic_cast<CZEViewTypePopupDlg*>(m_pCompanion.get());
}

int CZEViewTypePopupWnd::GetEntryCount() const
{
    int count = 0;
    EntriesOf(m_nKind, count);
    return count;
}

int CZEViewTypePopupWnd::EntryViewType(int index) const
{
    int count = 0;
    const Entry* entries = EntriesOf(m_nKind, count);
    return index >= 0 && index < count ? entries[index].viewType : -1;
}

int CZEViewTypePopupWnd::EntryOfViewType(int viewType) const
{
    // A view type outside the media table falls back to row 0, as does one the favourites lack,
    // such as 3.
    if (m_nKind == ZE_VIEW_POPUP_MEDIA)
        return viewType >= 0 && viewType < GetEntryCount() ? viewType : 0;
    return viewType == 2 ? 2 : viewType == 5 ? 1 : 0;
}

void CZEViewTypePopupWnd::ChooseEntry(int index)
{
    const int viewType = EntryViewType(index);
    if (viewType < 0)
        return;
    // Stored before posting, since the owner gets only the pop-up's pointer and has to read the
    // choice from it.
    m_nValue = viewType;
    // Posting lets the click handler finish before the owner reacts, so the pop-up must still
    // exist when the message arrives. The cast to ui::Wnd* fixes which base address lParam
    // carries, so the receiver must convert it back to that same type.
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_ITEM, reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(this)));
}
