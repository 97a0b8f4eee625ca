/*
 * Shows a clip's effects as a scrolling stack of sections, a header with reset and delete buttons
 * over the effect's parameter panel, and keeps the stack in step with the clip's filter list.
 * Section i stands for filter i, so moves and removals change both within one call. Sections
 * report clicks and height changes by notifications, which the list answers by selecting, removing
 * or laying out again. SelectPannel swaps the preview frame, sets which effects are enabled and
 * scrolls to the section; CalcContentLayout works out the scroll offset from which Layout places
 * the sections.
 */
#include "ZEPropertyWnd.h"

#include <algorithm>
#include <string>

#include "VXInterface.h"
#include "ZEAdjustCreator.h"
#include "ZEAdjustNotify.h"
#include "ZEBaseAdjust.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDraw.h"
#include "ZEEIFEffectRecords.h"
#include "ZEImageHelpers.h"
#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZEPlayerSeams.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZETrackData.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/kit/ScrollBars.h"
#include "ZEUIShared.h"

// Answers null as soon as a link is missing: no manager, no timeline, no selected clip or no
// filters on it. Callers must check, and must ask again rather than keep the pointer, since the
// selection can change.
CZEFilterData* ZE_SelectedClipFilters()
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZETimelineSeam* timeline = manager ? manager->GetTimeline() : nullptr;
    CZETrackData* clip = timeline ? timeline->GetSelectedClip() : nullptr;
    return clip ? clip->m_pFilters : nullptr;
}

void ZE_RefreshPreviewUnlessLocked()
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZEClipPlant* plant = manager ? manager->GetPlant() : nullptr;
    if (plant && !plant->IsRefreshLocked() && plant->GetEngine())
        plant->GetEngine()->RefreshPreview(0, 0, 0);
}

namespace {

constexpr gdi::COLORREF kHeaderFace = 0x353535, kListBack = 0x222222;

// The title of a section without a parameter panel: the filter's own name.
std::u16string PlainName(int category, int id)
{
    // An id outside its table, or a category without one, gets a numbered name: category 3 with id
    // 7 gives "Effect 3/7". The range checks come first because the id indexes the record arrays
    // directly.
    std::string name;
    if (category == 0 && id >= 0 && id < ZE_COLOR_FILTER_COUNT)
        name = kZEColorFilterRecords[id].name;
    else if (category == 2 && id >= 0 && id < ZE_AUDIO_FILTER_COUNT)
        name = kZEAudioFilterRecords[id].name;
    else
        name = "Effect " + std::to_string(category) + "/" + std::to_string(id);
    // Each byte becomes one UTF-16 unit, which is right for ASCII names only.
    return std::u16string(name.begin(), name.end());
}

} // namespace

// ---- A section ---------------------------------------------------------------

CZEPropertyPannel::CZEPropertyPannel(int category, int id) : CZEObjectPannel(6043, kHeaderFace), m_identity{category, id}
{
    // A section starts closed and SelectPannel opens it. The zero side margins let the parameter
    // panel take the section's full width in WM_SIZE.
    m_bExpanded = 0;
    m_nTopMargin = m_nBottomMargin = m_nLeftMargin = m_nRightMargin = 0;
}

CZEPropertyPannel::~CZEPropertyPannel()
{
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(&m_delete), static_cast<ui::Wnd*>(&m_reset)})
        if (w->GetSafeHwnd())
            w->DestroyWindow();
}

// The cast relies on OnCreate storing nothing but a CZEBaseAdjust in m_pContent. Null means the
// effect has no parameter panel, or that the section's window is not created yet.
CZEBaseAdjust* CZEPropertyPannel::Adjust() const { return static_cast<CZEBaseAdjust*>(m_pContent.get()); }

int CZEPropertyPannel::OnCreate()
{
    CZEAdjustCreator creator;
    // An effect without a panel keeps a header of its own, so that section
    // i stays effect i for selection, moves and deletion.
    if (CZEBaseAdjust* adjust = creator.CreateAdjust(m_identity[0], m_identity[1], this)) {
        m_pContent.reset(adjust);
        m_nTitleId = ui::UINT(adjust->GetTitleTextId());
        // A closed section's rows are hidden, not only left undrawn: shown,
        // they would take clicks and count as on the screen.
        adjust->ShowWindow(m_bExpanded ? ui::SW_SHOW : ui::SW_HIDE);
    }
    // The content must exist by now, because CreateHeader takes the title from the parameter panel
    // when there is one.
    CreateHeader();
    InitHeader();
    UpdateHeaderIcon();
    m_reset.SetImages(3029, 3028, 3027, 3030, 0);
    m_reset.SetTooltipText(ZE_GetResText(6181).GetString());
    m_delete.SetImages(617, 616, 0, 618, 0);
    m_delete.SetTooltipText(ZE_GetResText(6042).GetString());
    for (CZEImageButton* b : {&m_reset, &m_delete})
        b->SetFaceColors(kHeaderFace, kHeaderFace, kHeaderFace, kHeaderFace, false);
    return 0;
}

void CZEPropertyPannel::CreateHeader()
{
    std::u16string title;
    if (CZEBaseAdjust* adjust = Adjust()) {
        const CVXWString text = adjust->GetTitleText();
        title = text.GetString() ? text.GetString() : u"";
    } else {
        title = PlainName(m_identity[0], m_identity[1]);
    }
    // The three controls start with empty rectangles; LayoutHeader places them when the section
    // gets its size.
    m_header.Create(HeaderTitle(title).c_str(), ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this,
                    ZE_OBJECT_PANEL_HEADER_ID);
    m_header.SendMessage(ui::WM_SETFONT, ui::WPARAM(ZE_GetUIFont(zeui::FontSizeBase() + 9, 0)), 0);
    m_reset.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ZE_PANNEL_RESET_ID);
    m_delete.Create(u"", ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ZE_PANNEL_DELETE_ID);
}

void CZEPropertyPannel::UpdateHeaderIcon()
{
    if (m_bExpanded)
        m_header.SetImages(880, 879, 0, 881, 879);
    else
        m_header.SetImages(873, 872, 0, 874, 872);
    if (m_header.GetSafeHwnd())
        m_header.Invalidate(ui::FALSE);
}

void CZEPropertyPannel::SetSelected(int selected)
{
    m_bSelected = selected != 0;
    if (m_header.GetSafeHwnd())
        m_header.SetSelect(m_bSelected, true);
}

// Changes just this section's own state and icon. Its height differs afterwards, so the caller has
// to see to a new layout of the list.
void CZEPropertyPannel::SetExpanded(bool expanded)
{
    if (bool(m_bExpanded) == expanded)
        return;
    m_bExpanded = expanded ? 1 : 0;
    UpdateHeaderIcon();
    if (CZEBaseAdjust* adjust = Adjust())
        adjust->ShowWindow(expanded ? ui::SW_SHOW : ui::SW_HIDE);
}

void CZEPropertyPannel::LayoutHeader(ui::RECT* out)
{
    ui::RECT client;
    GetClientRect(&client);
    const int w = client.right, top = m_nTopMargin, size = ZE_ScaleInt(16);
    // At a scale of 1 and a width of 300 the 16-pixel icons sit at y 7, delete at x 274 and reset
    // at 242, one icon's width apart. The header runs from 5 for 237 pixels and so ends where
    // reset begins.
    const int y = top + (ZE_ScaleInt(30) - size) / 2;
    m_delete.MoveWindow(w - ZE_ScaleInt(10) - size, y, size, size, ui::TRUE);
    m_reset.MoveWindow(w - ZE_ScaleInt(10) - 3 * size, y, size, size, ui::TRUE);
    m_header.MoveWindow(ZE_ScaleInt(5), y, std::max(0, w - ZE_ScaleInt(58) - ZE_ScaleInt(5)), size, ui::TRUE);
    if (out)
        *out = ui::RECT{ZE_ScaleInt(5), top + ZE_ScaleInt(7), w - ZE_ScaleInt(58), ZE_ScaleInt(30)};
}

int CZEPropertyPannel::GetContentHeight(int width)
{
    CZEBaseAdjust* adjust = Adjust();
    return adjust ? adjust->GetContentHeight(width) : 0;
}

// Takes the height the panel has stored, where GetContentHeight asks it for the height at a given
// width.
int CZEPropertyPannel::GetCurrentContentHeight()
{
    CZEBaseAdjust* adjust = Adjust();
    return adjust ? adjust->GetStoredHeight() : 0;
}

void CZEPropertyPannel::SetContentRedraw(bool suspend)
{
    // WM_SETREDRAW takes the opposite sense of the flag: 0 stops drawing and 1 allows it again.
    if (CZEBaseAdjust* adjust = Adjust(); adjust && adjust->GetSafeHwnd())
        adjust->SendMessage(ui::WM_SETREDRAW, suspend ? 0 : 1);
}

int CZEPropertyPannel::GetHeight(int width)
{
    // The 5 is the gap below the header and counts for closed sections too. At a scale of 1 a
    // closed section is 35 high, and an open one with 200 of content 235.
    const int head = ZE_ScaleInt(30) + ZE_ScaleInt(5);
    return head + (m_bExpanded ? GetContentHeight(width) : 0);
}

int CZEPropertyPannel::GetStoredHeight()
{
    const int head = ZE_ScaleInt(30) + ZE_ScaleInt(5);
    return head + (m_bExpanded ? GetCurrentContentHeight() : 0);
}

void CZEPropertyPannel::ShowPreviewFrame(int show)
{
    CZEBaseAdjust* adjust = Adjust();
    if (!adjust)
        return;
    if (show)
        adjust->ShowPreviewFrame();
    else
        adjust->DropPreviewFrame();
}

void CZEPropertyPannel::NotifyFrameHandle(int show)
{
    CZEBaseAdjust* adjust = Adjust();
    CZEClipMgr* manager = ZE_GetClipMgr();
    // Frame handles are announced just for a panel that has a preview frame and is not bound to a
    // preset parter. Without a contents window the notice still goes out, with a null parter.
    if (!adjust || !manager || adjust->GetPresetParter() || !adjust->HasPreviewFrame())
        return;
    CZEContentsSeam* contents = manager->GetContents();
    manager->GetEditAnchor()->NotifyPartersChanged(contents ? contents->GetEditParter() : nullptr,
                                                   show ? ZE_ADJ_FRAME_SHOW : ZE_ADJ_FRAME_HIDE);
}

void CZEPropertyPannel::FollowPosition(int position)
{
    if (CZEBaseAdjust* adjust = Adjust())
        adjust->FollowPosition(position);
}

void CZEPropertyPannel::OnFrameChange(int code)
{
    if (CZEBaseAdjust* adjust = Adjust())
        adjust->OnPresetChange(code);
}

// Closing a section needs no more than a new layout and leaves it the selected one. Opening goes
// through the list's SelectPannel, which closes the section selected before. If that is this same
// section, it is closed and opened again within the call and ends up open.
void CZEPropertyPannel::OnHeaderClick()
{
    if (m_bExpanded) {
        SetExpanded(false);
        ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_ADJ_KIND_RELAYOUT, 0, nullptr);
        return;
    }
    SetExpanded(true);
    // The list selects the section by its effect (kept, not copied).
    ZE_NotifyParent(this, ZE_NOTIFY_HEIGHT_CHANGED, ZE_NOTIFY_KIND_LIST, 0, m_identity);
}

// Turns both ways a parameter panel can report a new height into the one relayout notice the list
// understands. Other kinds of value change stop here and are not passed on.
ui::LRESULT CZEPropertyPannel::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // The parameter panel's height changed: the list lays out again.
    if (code == ZE_NOTIFY_HEIGHT_CHANGED && !lParam) {
        ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_ADJ_KIND_RELAYOUT, 0, nullptr);
    } else if (code == ZE_NOTIFY_VALUE_CHANGED) {
        CZENotifyRecord record(lParam);
        if (record.Kind() == ZE_ADJ_KIND_RELAYOUT)
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_ADJ_KIND_RELAYOUT, 0, nullptr);
    }
    return 1;
}

void CZEPropertyPannel::Paint()
{
    // BeginPaint and EndPaint stay paired even when no device context comes back, since BeginPaint
    // is what clears the update region and ends the run of WM_PAINT messages.
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        ui::RECT client;
        GetClientRect(&client);
        // Cuts a visible child out of the clip region so that the background does not paint over
        // it and flicker. A hidden child is left in, because its area has to be filled. Window
        // rectangles are in screen coordinates, hence the conversion.
        const auto exclude = [&](ui::Wnd& child) {
            if (!child.GetSafeHwnd() || !child.IsWindowVisible())
                return;
            ui::RECT r;
            child.GetWindowRect(&r);
            ui::POINT tl{r.left, r.top};
            ScreenToClient(&tl);
            dc->ExcludeClipRect(ui::RECT{tl.x, tl.y, tl.x + r.Width(), tl.y + r.Height()});
        };
        exclude(m_header);
        exclude(m_reset);
        exclude(m_delete);
        if (m_bExpanded && Adjust())
            exclude(*Adjust());
        // The buffer is opened after the exclusions, so that copying it to the window respects
        // them.
        CZEMemDC buffer(dc, GetSafeHwnd());
        if (buffer) {
            const int head = ZE_ScaleInt(30);
            buffer->FillSolidRect(ui::RECT{0, 0, client.right, head}, kListBack);
            ZE_DrawRoundRectGdiplus(buffer.GetDC(), gdi::RECT{0, 0, client.right, head}, m_clrBack, m_clrBack, 7, 1.0f, 255);
            buffer->FillSolidRect(ui::RECT{0, head, client.right, head + ZE_ScaleInt(5)}, kListBack);
            if (client.bottom > head + ZE_ScaleInt(5))
                buffer->FillSolidRect(ui::RECT{0, head + ZE_ScaleInt(5), client.right, client.bottom}, kListBack);
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEPropertyPannel::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        // The base creates its part first, and its -1 has to be passed on because that is how
        // WM_CREATE makes the window's creation fail.
        if (CZEWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case ui::WM_PAINT:
        Paint();
        return 0;
    // Claims the background as erased, since Paint covers it from a buffer.
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        const int cx = ui::LOWORD(lParam);
        LayoutHeader(nullptr);
        if (CZEBaseAdjust* adjust = Adjust(); adjust && adjust->GetSafeHwnd() && cx > 0) {
            // The panel's height depends on its width, so it is measured for the new width before
            // it is moved. If it answers 180 at first but 210 once laid out, the second move below
            // corrects it.
            const int height = std::max(1, adjust->GetContentHeight(cx));
            adjust->MoveWindow(m_nLeftMargin, ZE_ScaleInt(30) + ZE_ScaleInt(5),
                               std::max(1, cx - m_nRightMargin - m_nLeftMargin), height, ui::TRUE);
            // The panel knows its height after its first layout.
            const int laid = std::max(1, adjust->GetContentHeight(cx));
            if (laid != height)
                adjust->MoveWindow(m_nLeftMargin, ZE_ScaleInt(35), std::max(1, cx - m_nRightMargin - m_nLeftMargin),
                                   laid, ui::TRUE);
        }
        return result;
    }
    case ui::WM_COMMAND:
        switch (ui::LOWORD(wParam)) {
        case ZE_OBJECT_PANEL_HEADER_ID: OnHeaderClick(); return 0;
        case ZE_PANNEL_RESET_ID:
            if (CZEBaseAdjust* adjust = Adjust())
                adjust->ResetValues();
            return 0;
        case ZE_PANNEL_DELETE_ID:
            // The list destroys this section in answer to the notice, so no member may be used
            // after the call.
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_ADJ_KIND_REMOVE, 0, m_identity);
            return 0;
        default: break;
        }
        break;
    default: break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}

// ---- The list ----------------------------------------------------------------

CZEPropertyWnd::CZEPropertyWnd() = default;

CZEPropertyWnd::~CZEPropertyWnd()
{
    // Windows are destroyed while their objects are still whole, so messages sent during
    // destruction reach complete sections.
    for (auto& panel : m_panels)
        if (panel && panel->GetSafeHwnd())
            panel->DestroyWindow();
    m_panels.clear();
}

// Appends a section without selecting it or laying out the list, which is left to the caller.
// Sections must be added in the order of the clip's filters, because the index is the link between
// the two. If the window cannot be created, the section is freed and the answer is 0.
int CZEPropertyWnd::AddPannel(int category, int id)
{
    auto panel = std::make_unique<CZEPropertyPannel>(category, id);
    if (!ZE_CreateZEWnd(panel.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 0))
        return 0;
    panel->ShowWindow(ui::SW_SHOW);
    // The parameter panel exists only once the window is created, as the section's OnCreate makes
    // it.
    if (CZEBaseAdjust* adjust = panel->Adjust())
        adjust->BindPresetParter(nullptr);
    m_panels.push_back(std::move(panel));
    return 1;
}

void CZEPropertyWnd::NotifyPane(int32_t kind)
{
    ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, kind, 0, nullptr);
}

// Makes section index the selected one; -1 or an index without a section selects none. With
// relayout the list is laid out and scrolled to the section. With keep the open state and the
// header's highlight stay as they are, which lets MovePannel take a section out and put it back
// unchanged.
void CZEPropertyWnd::SelectPannel(int index, bool relayout, bool keep)
{
    CZEFilterData* list = ZE_SelectedClipFilters();
    if (m_panels.empty()) {
        m_nSelected = -1;
        m_nContentHeight = 0;
        if (GetSafeHwnd()) {
            const ui::RECT none{};
            m_scroll.SetScrollSizes(&none, &none, nullptr);
        }
        // With no sections left there is no selection to limit the preview, so the effects are all
        // enabled again.
        if (list)
            list->EnableAll();
        return;
    }
    bool deselected = false;
    // The old section lets go of its preview frame before the new one shows its own, so two
    // sections do not hold one at the same time.
    if (CZEPropertyPannel* old = PannelAt(m_nSelected)) {
        if (CZEBaseAdjust* adjust = old->Adjust())
            adjust->SetCropScaleShow(1);
        if (!keep) {
            old->SetExpanded(false);
            old->SetSelected(0);
        }
        old->ShowPreviewFrame(0);
        deselected = true;
    }
    m_nSelected = index;
    if (CZEPropertyPannel* now = PannelAt(index)) {
        if (CZEBaseAdjust* adjust = now->Adjust())
            adjust->SetCropScaleShow(0);
        if (!keep) {
            now->SetExpanded(true);
            now->SetSelected(1);
        }
        now->ShowPreviewFrame(1);
        if (m_bFrameHandleMode)
            now->NotifyFrameHandle(1);
        // In scope 1 the preview runs the effects up to the selected one: with five effects and
        // index 2, the first three. The filter list is checked on its own, as it may be shorter
        // than the stack of sections.
        if (list && m_nPreviewScope == 1 && index < list->GetCount())
            list->EnableUpTo(list->GetAt(index));
        RefreshPreview();
    } else {
        m_nSelected = -1;
        // If nothing was selected before either, no section has changed its height and the layout
        // is skipped.
        if (!deselected)
            relayout = false;
    }
    if (relayout && GetSafeHwnd()) {
        // The flag is up for this one layout, so later ones, after a height change for instance,
        // keep the user's scroll position.
        m_bScrollToSelected = 1;
        ui::RECT client;
        GetClientRect(&client);
        Layout(client.right, client.bottom);
        m_bScrollToSelected = 0;
    }
    if (m_nSelected == -1 && list)
        list->EnableAll();
}

int CZEPropertyWnd::MovePannel(int from, int to)
{
    if (from < 0 || from >= GetCount())
        return 0;
    // The selection is dropped first because m_nSelected is an index and would point at another
    // section once the order changes. The timeline moves its filter next, and if it refuses, the
    // sections keep their order and the answer is 0.
    SelectPannel(-1, false, true);
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZETimelineSeam* timeline = manager ? manager->GetTimeline() : nullptr;
    if (!timeline || !timeline->MoveClipFilter(from, to))
        return 0;
    const int count = GetCount();
    std::unique_ptr<CZEPropertyPannel> moved = std::move(m_panels[size_t(from)]);
    m_panels.erase(m_panels.begin() + from);
    // The target is the index after the move, so it needs no correction for the erased entry.
    // Moving 0 to 2 in A B C D leaves B C D after the erase and gives B C A D. A target outside
    // the list puts the section at the end.
    if (to < 0 || to >= count) {
        m_panels.push_back(std::move(moved));
        to = GetCount() - 1;
    } else {
        m_panels.insert(m_panels.begin() + to, std::move(moved));
    }
    SelectPannel(to, true, true);
    return 1;
}

void CZEPropertyWnd::MoveSelectedPannel(int command)
{
    CZEFilterData* list = ZE_SelectedClipFilters();
    if (!list || m_nSelected < 0)
        return;
    // Commands 9 to 12 move the section to the start, up, down and to the end. A section already
    // at that edge stays where it is, without a new layout or preview refresh.
    const int p = m_nSelected, n = list->GetCount();
    switch (command) {
    case 9:
        if (p >= 1)
            MovePannel(p, 0);
        break;
    case 10:
        if (p >= 1)
            MovePannel(p, p - 1);
        break;
    case 11:
        if (p < n - 1)
            MovePannel(p, p + 1);
        break;
    case 12:
        if (p < n - 1)
            MovePannel(p, n - 1);
        break;
    default: break;
    }
}

void CZEPropertyWnd::RemoveAllPannels(int result)
{
    if (!m_panels.empty()) {
        // Deselecting before the windows go drops the preview frame and enables all effects while
        // the sections still exist. Each parameter panel then hears how the edit ended before its
        // window is destroyed.
        SelectPannel(-1, false, false);
        for (auto& panel : m_panels) {
            if (CZEBaseAdjust* adjust = panel->Adjust())
                adjust->OnEditClosed(result);
            panel->DestroyWindow();
        }
        m_panels.clear();
        m_nSelected = -1;
        m_nContentHeight = 0;
        if (GetSafeHwnd()) {
            const ui::RECT none{};
            m_scroll.SetScrollSizes(&none, &none, nullptr);
            Invalidate(ui::TRUE);
        }
    }
    // An accepted edit refreshes the preview even when the list was empty already.
    if (result == 0)
        RefreshPreview();
}

void CZEPropertyWnd::RefreshPreview() { ZE_RefreshPreviewUnlessLocked(); }

void CZEPropertyWnd::SetFrameHandleMode(int show)
{
    // The mode is kept so that SelectPannel can show the handles of a section selected later.
    m_bFrameHandleMode = show;
    if (CZEPropertyPannel* panel = PannelAt(m_nSelected))
        panel->NotifyFrameHandle(show);
}

void CZEPropertyWnd::ForwardFrameChange(int code)
{
    if (CZEPropertyPannel* panel = PannelAt(m_nSelected))
        panel->OnFrameChange(code);
}

void CZEPropertyWnd::FollowPosition(int position)
{
    // Closed sections follow the play head too, so their values are current when they are opened.
    for (auto& panel : m_panels)
        panel->FollowPosition(position);
}

// Works out where the sections start, as an offset of 0 or less from the top margin, for a view of
// w by h with margin m above and below. It also stores the content height, the scroll position and
// the selected section's top, then hands the sizes to the scroll bar.
int CZEPropertyWnd::CalcContentLayout(int w, int h, int m)
{
    // The bar's position: scrolling moved the sections already.
    ui::SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = ui::SIF_POS;
    if (GetSafeHwnd() && ui::GetScrollInfo(GetSafeHwnd(), ui::SB_VERT, &info))
        m_nScrollPos = info.nPos;
    const int pos = m_nScrollPos, old = m_nContentHeight;
    const bool pageChanged = w != m_nLastWidth || h != m_nLastHeight;
    m_nLastWidth = w;
    m_nLastHeight = h;
    int sum = 0;
    for (int i = 0; i < GetCount(); ++i) {
        if (i == m_nSelected)
            m_nSelectedTop = sum + (i > 0 ? ZE_ScaleInt(5) : 0);
        sum += m_panels[size_t(i)]->GetHeight(w);
    }
    const int H = sum + 2 * m;
    int offset = -pos;
    // Content that did not grow may leave a gap at the bottom. With a height of 600, a view of 400
    // and position 300, just 300 would be filled, so the offset becomes -200. Content shorter than
    // the view would give a positive offset, which is cut to 0.
    if (old >= H) {
        offset = -pos + H < h ? h - H : -pos;
        offset = std::min(offset, 0);
    }
    int target = -1;
    if (m_bScrollToSelected && h < H) {
        target = m_nSelectedTop;
        // The view cannot scroll past the end: for a content height of 1000, a view of 400 and a
        // section at 700, the target becomes 600.
        if (H - target < h)
            target = m_nSelectedTop = H - h;
        offset = -target;
    }
    m_nContentHeight = H;
    m_nScrollPos = -offset;
    // Setting the scroll sizes can show or hide the bar, which resizes the window and leads back
    // here. The nested call still computes its offset but must not set the sizes again, or the two
    // could go on calling each other.
    if (m_bInLayout)
        return offset;
    m_bInLayout = 1;
    const ui::RECT page{0, 0, w, h}, content{0, 0, w, H};
    const ui::POINT position{0, m_nScrollPos};
    (void)pageChanged;
    m_scroll.SetScrollSizes(&page, &content, &position);
    m_bInLayout = 0;
    return offset;
}

void CZEPropertyWnd::Layout(int cx, int cy)
{
    if (m_panels.empty())
        return;
    const int w = cx - ZE_ScaleInt(24), m = ZE_ScaleInt(10);
    // Read before CalcContentLayout, which clears the flag again in the outer call. A nested
    // layout moves the sections but leaves the redraw to the outer one.
    const bool nested = m_bInLayout != 0;
    const int offset = CalcContentLayout(w, cy, m);
    int y = m + offset;
    for (auto& panel : m_panels) {
        const int h = panel->GetHeight(w);
        panel->MoveWindow(0, y, std::max(1, w), std::max(1, h), ui::TRUE);
        y += h;
    }
    if (!nested)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
}

ui::LRESULT CZEPropertyWnd::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    ui::RECT client;
    GetClientRect(&client);
    if (code == ZE_NOTIFY_HEIGHT_CHANGED) {
        // A height notice without a record asks for a layout; with one it names the effect, by
        // category and id, whose section was opened.
        if (!lParam) {
            Layout(client.right, client.bottom);
            return 1;
        }
        CZENotifyRecord record(lParam);
        const int32_t* identity = record.ValueAs<const int32_t>();
        CZEFilterData* list = ZE_SelectedClipFilters();
        if (record.Kind() == ZE_NOTIFY_KIND_LIST && identity && list) {
            const int i = list->FindIndex(identity[0], identity[1]);
            if (i >= 0) {
                SelectPannel(i, true, false);
                NotifyPane(ZE_NOTIFY_KIND_LIST);
            }
        }
        return 1;
    }
    if (code != ZE_NOTIFY_VALUE_CHANGED || !lParam)
        return 1;
    CZENotifyRecord record(lParam);
    if (record.Kind() == ZE_ADJ_KIND_RELAYOUT) {
        Layout(client.right, client.bottom);
    } else if (record.Kind() == ZE_ADJ_KIND_REMOVE && record.ValueAs<const int32_t>()) {
        CZEFilterData* list = ZE_SelectedClipFilters();
        // The record's value points into the section's own m_identity, so the index is taken here,
        // before the section is freed below.
        const int i = list ? list->FindIndex(record.ValueAs<const int32_t>()[0], record.ValueAs<const int32_t>()[1]) : -1;
        CZEClipMgr* manager = ZE_GetClipMgr();
        CZETimelineSeam* timeline = manager ? manager->GetTimeline() : nullptr;
        if (i >= 0 && i < GetCount() && timeline) {
            // The steps depend on their order. Nothing may be selected while indices shift, and
            // the parameter panel is closed while its effect is still in the clip. The filter goes
            // after its section, and then the first remaining section is selected. If none
            // remains, SelectPannel clears the scroll range and the repaint shows the empty
            // notice.
            SelectPannel(-1, false, false);
            std::unique_ptr<CZEPropertyPannel> gone = std::move(m_panels[size_t(i)]);
            m_panels.erase(m_panels.begin() + i);
            if (CZEBaseAdjust* adjust = gone->Adjust())
                adjust->OnEditClosed(0);
            gone->DestroyWindow();
            gone.reset();
            timeline->RemoveClipFilterAt(i);
            SelectPannel(0, true, false);
            Invalidate(ui::TRUE);
            NotifyPane(ZE_ADJ_KIND_REMOVE);
        }
    }
    return 1;
}

void CZEPropertyWnd::DrawEmptyNotice(gdi::Dc* dc, const ui::RECT& client)
{
    const int l = client.left, t = client.top, r = client.right, b = client.bottom;
    dc->FillSolidRect(client, kListBack);
    ZE_DrawRoundRectGdiplus(dc, gdi::RECT{l, t + ZE_ScaleInt(24), r - l - ZE_ScaleInt(24), b - t - ZE_ScaleInt(24)},
                            kListBack, 0x2D2D2D, 7, 1.0f, 0);
    gdi::SIZE size{};
    const int pw = ZE_ScaleInt(130), ph = ZE_ScaleInt(58);
    // The picture is centred across, and the block of picture and texts counts as 123 high. At a
    // scale of 1 in a 400 by 500 client the picture is at 135, 198, the first text starts at 291
    // and the second at 314.
    const int left = l + (r - l - pw) / 2, top = t + (b - t - ZE_ScaleInt(123)) / 2 + ZE_ScaleInt(10);
    // The notice's texts show also while its picture is missing.
    if (ZEImagePtr picture = ZE_LoadScaledPngResource(3428, &size))
        dc->DrawImage(gdi::RECT{left, top, left + pw, top + ph}, *picture);
    gdi::HFONT font = ZE_GetUIFont(zeui::FontSizeBase() + 8, 0);
    const int lineHeight = ZE_ScaleInt(18);
    const int first = top + ph + ZE_ScaleInt(35);
    dc->SelectObject(font);
    dc->SetTextColor(0xAAAAAA);
    dc->SetBkMode(gdi::TRANSPARENT);
    const uint32_t format = gdi::DT_CENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS;
    const CVXWString one = ZE_GetResText(7158), two = ZE_GetResText(7159);
    gdi::RECT band{l, first, r, first + ZE_ScaleInt(5) + lineHeight};
    dc->DrawText(one.GetString() ? one.GetString() : u"", &band, format);
    gdi::RECT rest{l, first + ZE_ScaleInt(5) + lineHeight, r, b};
    dc->DrawText(two.GetString() ? two.GetString() : u"", &rest, format);
}

void CZEPropertyWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        ui::RECT client;
        GetClientRect(&client);
        CZEMemDC buffer(dc, GetSafeHwnd());
        if (buffer) {
            if (m_panels.empty())
                DrawEmptyNotice(buffer.GetDC(), client);
            else
                buffer->FillSolidRect(client, kListBack);
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEPropertyWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_SIZE: {
        const int cx = ui::LOWORD(lParam), cy = ui::HIWORD(lParam);
        // Compares with the width CalcContentLayout stored, which is already 24 less than the
        // client's at a scale of 1, so a client width of 324 matches a stored 300. A repeated size
        // needs no new layout; an empty list goes on to the base.
        if (cx - ZE_ScaleInt(24) == m_nLastWidth && cy == m_nLastHeight && !m_panels.empty())
            return 0;
        // The scrolling base lays the sections out (LayoutContent).
        return CZEScrollWnd::WindowProc(message, wParam, lParam);
    }
    default: return CZEScrollWnd::WindowProc(message, wParam, lParam);
    }
}
