/*
 * Runs the trial of one library effect: a pane with the effect's name, category and picture, and a
 * host window that owns and scrolls its parameter panel. BindEffectItem ends a trial still open,
 * asks the clip manager for a preset anchor, has the panel created and gives it to the host. A
 * trial ends by one of two routes: EndEdit starts in the pane and tells the anchor, while
 * OnPresetEnd is called from the anchor's side and must not end it again. Both clear m_pAnchor
 * before going further with the anchor, so one route cannot run into the other. Sizes go from
 * WM_SIZE through Layout to the host, which fits the panel and its scroll range.
 */
#include "ZEEffectPropertyDlg.h"

#include <algorithm>
#include <string>

#include "ZEAdjustCreator.h"
#include "ZEBaseAdjust.h"
#include "ZEClipMgr.h"
#include "ZEImageHelpers.h"
#include "ZEMemDC.h"
#include "ZENotifyCodes.h"
#include "ZEPropertyWnd.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/Dialog.h"
#include "ZEUIShared.h"

namespace effect_pane { // named: the pane files share one unity batch

// Each grey has the same value in its three bytes, so the byte order of a COLORREF does not matter
// here.
constexpr gdi::COLORREF kPaneBack = 0x222222, kSeparator = 0x111111;
// The pane's rhythm at 100 %: margin, gap, line, header and footer.
constexpr int kMargin = 24, kGap = 10, kLine = 1, kHeader = 82, kFooter = 64;

int Scaled(int length) { return ZE_ScaleInt(length); }

std::u16string PaneText(int id)
{
    // The text object is local, so its characters are copied out before it goes. A null string
    // becomes an empty one, because a u16string must not be built from a null pointer.
    const CVXWString text = ZE_GetResText(id);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

// The item's name on one line, every "&" doubled so that it shows as itself.
std::u16string ShownName(const VXWChar* name)
{
    // Line breaks become spaces and a null name gives an empty string: "A&B", CR, LF, "C" comes
    // out as "A&&B C".
    std::u16string shown;
    for (const VXWChar* c = name; c && *c; ++c) {
        // Looking one character ahead stays inside the string, since *c is not the terminator
        // here.
        if (*c == u'\r' && c[1] == u'\n') {
            shown += u' ';
            // Steps over the LF of the pair, which would otherwise add a second space.
            ++c;
        } else if (*c == u'\n' || *c == u'\r') {
            shown += u' ';
        } else if (*c == u'&') {
            shown += u"&&";
        } else {
            shown += *c;
        }
    }
    return shown;
}

} // namespace effect_pane

namespace ep = effect_pane;

// The table is indexed by category - 3: 3 gives 6043, 5 gives 6407 and 20, the last of the 18
// entries, gives 6418. A category of 0, the default of SZE_EFFECT_ITEM, falls to 6935. A new text
// belongs at the end unless the numbers of the later categories move too.
int ZE_EffectCategoryText(int category)
{
    static constexpr int kTexts[] = {6043, 6406, 6407, 6321, 6408, 6409, 6411, 6412, 6410,
                                     6413, 6009, 6414, 6028, 6415, 6416, 6248, 6417, 6418};
    constexpr int first = 3, count = int(std::size(kTexts));
    return category >= first && category < first + count ? kTexts[category - first] : 6935;
}

// ---- The panel host ----------------------------------------------------------

CZEEffectPropertyWnd::CZEEffectPropertyWnd() { m_crBarBackground = ep::kPaneBack; }

CZEEffectPropertyWnd::~CZEEffectPropertyWnd()
{
    // The window goes before the object that serves its messages. Unlike ClosePanel this does not
    // call OnEditClosed, so a result that matters has to be given through ClosePanel before the
    // host is destroyed.
    if (m_pPanel && m_pPanel->GetSafeHwnd())
        m_pPanel->DestroyWindow();
    m_pPanel.reset();
}

void CZEEffectPropertyWnd::SetPanel(CZEBaseAdjust* panel)
{
    if (m_pPanel)
        ClosePanel(1);
    // The host owns the panel from here on; the caller must not delete it.
    m_pPanel.reset(panel);
}

void CZEEffectPropertyWnd::ClosePanel(int result)
{
    if (!m_pPanel)
        return;
    // The panel hears the result while its window and controls still exist, so it can still read
    // them; only then are the window and the object destroyed.
    m_pPanel->OnEditClosed(result);
    if (m_pPanel->GetSafeHwnd())
        m_pPanel->DestroyWindow();
    m_pPanel.reset();
    const ui::RECT none{};
    m_scroll.SetScrollSizes(&none, &none, nullptr);
    // Forgetting the last size makes the next panel's layout count as changed, so its page is
    // taken from the client area and not from the scroll data just cleared.
    m_nLastWidth = m_nLastHeight = 0;
    if (GetSafeHwnd())
        m_scroll.UpdateScrollBars();
    Invalidate(ui::TRUE);
}

void CZEEffectPropertyWnd::Relayout()
{
    // Without a window there is no client area to lay out for; a client rectangle starts at 0,0,
    // so right and bottom serve as width and height.
    if (!GetSafeHwnd())
        return;
    ui::RECT client;
    GetClientRect(&client);
    LayoutPanel(client.right, client.bottom);
}

void CZEEffectPropertyWnd::LayoutContent(int width, int height)
{
    // The base gives the width less a bar it does not show; the panel's
    // width counts from the client as it is.
    (void)width, (void)height;
    Relayout();
}

void CZEEffectPropertyWnd::LayoutPanel(int cx, int cy)
{
    if (!m_pPanel || !m_pPanel->GetSafeHwnd())
        return;
    // The panel's width must not depend on whether the bar shows, or the bar could change the
    // panel's height and with it the need for a bar. At 100 % a 400 wide client gives 376; with a
    // bar of 17 the client is 383, and 383 + 17 - 24 is 376 again.
    int w = cx - ep::Scaled(24);
    if (GetStyle() & ui::WS_VSCROLL)
        w = cx + ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL) - ep::Scaled(24);
    // The scroll position counts down the content, the panel's top counts in the host's client
    // area, hence the opposite sign.
    int top = -m_scroll.m_ptPos.y;
    const bool changed = w != m_nLastWidth || cy != m_nLastHeight;
    m_nLastWidth = w;
    m_nLastHeight = cy;
    // The height is asked for at the width just found, so the width has to be settled first.
    const int H = m_pPanel->GetContentHeight(w);
    // A panel that shrank while scrolled down is pulled down to the host's
    // bottom, never past its top.
    if (H <= m_scroll.m_sizeAll.cy) {
        // With H 500, cy 300 and a position of 250 the panel would end at 250, so top goes from
        // -250 to -200 and its end meets the host's bottom.
        if (H + top < cy)
            top = cy - H;
        // A panel shorter than the host would get a positive top from the step above: H 200 and cy
        // 300 give 100, which is brought back to 0.
        top = std::min(top, 0);
    }
    const ui::RECT page{0, 0, changed ? std::max(w, 0) : m_scroll.m_sizePage.cx,
                        changed ? std::max(cy, 0) : m_scroll.m_sizePage.cy};
    const ui::RECT content{0, 0, std::max(w, 0), std::max(H, 0)};
    const ui::POINT position{0, -top};
    m_scroll.SetScrollSizes(&page, &content, &position);
    // A short panel is stretched to the host's bottom, so that it covers the area below its
    // controls: H 200 in a host of 300 makes it 300 high. A longer one keeps its full height H.
    const int bottom = cy <= H + top ? H + top : cy;
    // Redrawing is off during the move so that the panel does not paint halfway. Turning it on
    // again paints nothing by itself, which is why the two RedrawWindow calls follow.
    m_pPanel->SendMessage(ui::WM_SETREDRAW, 0, 0);
    m_pPanel->MoveWindow(0, top, std::max(1, w), std::max(1, bottom - top), ui::FALSE);
    m_pPanel->SendMessage(ui::WM_SETREDRAW, 1, 0);
    m_pPanel->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
}

void CZEEffectPropertyWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    // BeginPaint is paired with EndPaint even when there is no device context; it also marks the
    // area as painted, without which WM_PAINT would keep coming.
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        ui::RECT client;
        GetClientRect(&client);
        if (m_pPanel && m_pPanel->GetSafeHwnd() && m_pPanel->IsWindowVisible()) {
            ui::RECT panel;
            m_pPanel->GetWindowRect(&panel);
            // GetWindowRect answers in screen coordinates, so both corners are converted to the
            // host's client area before the panel is cut out of the fill. Without the cut the
            // background would be painted over the panel.
            ui::POINT corners[2] = {{panel.left, panel.top}, {panel.right, panel.bottom}};
            for (ui::POINT& corner : corners)
                ScreenToClient(&corner);
            dc->ExcludeClipRect(ui::RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
        }
        dc->FillSolidRect(client, ep::kPaneBack);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEEffectPropertyWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    // Paint fills the client area itself, so erasing first would only add flicker.
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::ZE_CTRL_NOTIFY:
        // The panel's height changed; other codes are not the host's.
        if (wParam == ZE_NOTIFY_HEIGHT_CHANGED)
            Relayout();
        return 1;
    default: return CZEScrollWnd::WindowProc(message, wParam, lParam);
    }
}

// ---- The pane ----------------------------------------------------------------

CZEEffectPropertyDlg::CZEEffectPropertyDlg()
    : CZEPropertyPaneDlg(ZE_EFFPANE_TEMPLATE, 9705), m_ok(ep::kPaneBack, false, false), m_cancel(ep::kPaneBack, false, false)
{
}

CZEEffectPropertyDlg::~CZEEffectPropertyDlg()
{
    // A trial still running at this point is not ended, only left: the anchor must drop its
    // pointer to this pane before the pane is gone.
    if (m_pAnchor)
        m_pAnchor->RemoveParter(this);
    if (m_pHost && m_pHost->GetSafeHwnd())
        m_pHost->DestroyWindow();
    m_pHost.reset();
}

// Ties the members to the controls of the template. Layout tests m_category's handle to learn
// whether this has happened.
void CZEEffectPropertyDlg::DoDataExchange(ui::kit::DataExchange* dx)
{
    ui::kit::DDX_Control(dx, ZE_EFFPANE_CATEGORY_ID, m_category);
    ui::kit::DDX_Control(dx, ZE_EFFPANE_NAME_ID, m_name);
    ui::kit::DDX_Control(dx, ZE_EFFPANE_ICON_ID, m_icon);
    ui::kit::DDX_Control(dx, ZE_EFFPANE_RESET_ID, m_reset);
    ui::kit::DDX_Control(dx, ZE_EFFPANE_OK_ID, m_ok);
    ui::kit::DDX_Control(dx, ZE_EFFPANE_CANCEL_ID, m_cancel);
}

// The host is no template control, so it is created with the pane, empty in size until Layout
// places it. The -1 on failure goes back as the answer to WM_CREATE and stops the pane's creation.
int CZEEffectPropertyDlg::OnCreate()
{
    m_pHost = std::make_unique<CZEEffectPropertyWnd>();
    if (!m_pHost->Create(ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, 1)) {
        m_pHost.reset();
        return -1;
    }
    return 0;
}

ui::BOOL CZEEffectPropertyDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    InitControls();
    Layout();
    // FALSE tells the dialog manager not to move the focus to the first control.
    return ui::FALSE;
}

void CZEEffectPropertyDlg::InitControls()
{
    const gdi::HFONT bold = ZE_GetUIFont(zeui::FontSizeBase() + 9, ZE_FONT_BOLD);
    for (CZEStatic* s : {&m_category, &m_name}) {
        s->SendMessage(ui::WM_SETFONT, ui::WPARAM(bold), 0);
        s->m_clrBack = ep::kPaneBack;
        s->m_clrText = 0xDDDDDD;
    }
    // Has to follow the loop, which gave the category the name's brighter colour.
    m_category.m_clrText = 0xAAAAAA;
    m_icon.m_clrBack = ep::kPaneBack;
    m_reset.SetImages(1059, 1060, 1062, 1061, 0);
    m_reset.SetFaceColors(ep::kPaneBack, ep::kPaneBack, ep::kPaneBack, ep::kPaneBack, false);
    m_reset.SetTooltipText(ep::PaneText(6181));
    for (CZERoundButton* b : {&m_ok, &m_cancel}) {
        b->SetBackImage(3332);
        b->SendMessage(ui::WM_SETFONT, ui::WPARAM(bold), 0);
    }
    m_ok.SetWindowText(ep::PaneText(6000).c_str());
    m_cancel.SetWindowText(ep::PaneText(6001).c_str());
}

// ---- Binding and ending ------------------------------------------------------

ui::BOOL CZEEffectPropertyDlg::Bind(const VXWChar* itemName)
{
    // Only the name is set: kind stays -1, so no panel is created, and category 0 shows text 6935.
    SZE_EFFECT_ITEM item;
    item.name = itemName;
    return BindEffectItem(item) ? ui::TRUE : ui::FALSE;
}

int CZEEffectPropertyDlg::BindEffectItem(const SZE_EFFECT_ITEM& item)
{
    // The open trial has to end before m_pAnchor is assigned below, or the pane would lose its
    // hold on the earlier anchor.
    CZEPropertyPaneDlg::Bind(item.name);
    // A trial still open ends cancelled: one trial at a time.
    if (m_pAnchor || GetPanel())
        EndEdit(1);
    CZEClipMgr* manager = ZE_GetClipMgr();
    if (manager) {
        manager->SelectTimelineObject(this, 2);
        m_pAnchor = manager->GetPresetAnchor();
        // An anchor of another kind is not this pane's to end, so it is dropped here and stays
        // with the manager.
        if (m_pAnchor && m_pAnchor->GetPresetKind() != 2)
            m_pAnchor = nullptr;
    }
    if (m_pHost) {
        CZEAdjustCreator creator;
        CZEBaseAdjust* panel = item.kind >= 0 ? creator.CreateAdjust(item.kind, item.index, m_pHost.get()) : nullptr;
        m_pHost->SetPanel(panel);
        if (panel) {
            // The panel is tied to this pane before it is shown and before it draws its preview
            // frame.
            panel->BindPresetParter(this);
            panel->ShowWindow(ui::SW_SHOW);
            panel->UpdateWindow();
            panel->ShowPreviewFrame();
            // The binding put the effect on the clip: the player shows it.
            ZE_RefreshPreviewUnlessLocked();
        }
        m_pHost->Relayout();
    }
    m_name.SetWindowText(ep::ShownName(item.name).c_str());
    // The old picture goes first, so an item without an icon does not keep the one before it.
    m_icon.ReleaseImage();
    if (item.iconId > 0)
        m_icon.SetImage(ZE_LoadScaledPngResource(item.iconId), true);
    m_icon.Invalidate(ui::TRUE);
    m_category.SetWindowText(ep::PaneText(ZE_EffectCategoryText(item.category)).c_str());
    return 1;
}

void CZEEffectPropertyDlg::ClosePanel(int result)
{
    if (m_pHost)
        m_pHost->ClosePanel(result);
}

void CZEEffectPropertyDlg::NotifyParent(int result)
{
    if (ui::Wnd* parent = GetParent())
        parent->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, ui::LPARAM(result));
}

void CZEEffectPropertyDlg::EndEdit(int result)
{
    // The panel closes while the preset edit is still running, so whatever it does in OnEditClosed
    // comes before the anchor's end.
    ClosePanel(result);
    // The anchor ends once: forgotten before it tells the other parters.
    if (CZEPreSetAnchor* anchor = std::exchange(m_pAnchor, nullptr)) {
        CZEClipMgr* manager = ZE_GetClipMgr();
        // The pointers are compared before the anchor is used: if the manager holds another one by
        // now, or none, the pane's own may be out of date and is not touched.
        if (manager && manager->GetPresetAnchor() == anchor) {
            anchor->EndEdit(this, result);
            manager->SetPresetAnchor(nullptr);
        }
    }
    CZEPropertyPaneDlg::EndEdit(result);
}

void CZEEffectPropertyDlg::FinishEdit(int result)
{
    // The edit is over before the parent hears of it, since SendMessage returns only after the
    // parent has handled the message.
    EndEdit(result);
    NotifyParent(result);
}

void CZEEffectPropertyDlg::OnPresetEnd(int result)
{
    // Ended by another window: the anchor is ending already.
    if (!std::exchange(m_pAnchor, nullptr))
        return;
    // The manager's pointer is cleared without calling the anchor's EndEdit, because the end now
    // under way came from there. The pane then does the rest of EndEdit's work and tells the
    // parent.
    if (CZEClipMgr* manager = ZE_GetClipMgr(); manager && manager->GetPresetAnchor())
        manager->SetPresetAnchor(nullptr);
    ClosePanel(result);
    CZEPropertyPaneDlg::EndEdit(result);
    NotifyParent(result);
}

void CZEEffectPropertyDlg::OnPresetUpdate(int code)
{
    if (CZEBaseAdjust* panel = GetPanel())
        panel->OnPresetChange(code);
}

void CZEEffectPropertyDlg::OnReset()
{
    // Only the panel's values go back; the trial stays open for OK or Cancel.
    if (CZEBaseAdjust* panel = GetPanel())
        panel->ResetValues();
}

void CZEEffectPropertyDlg::FollowPosition(int position)
{
    if (CZEBaseAdjust* panel = GetPanel())
        panel->FollowPosition(position);
}

// ---- Layout and painting -----------------------------------------------------

int CZEEffectPropertyDlg::Layout()
{
    ui::RECT client;
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    return client.bottom;
}

void CZEEffectPropertyDlg::Layout(int cx, int cy)
{
    // A WM_SIZE can arrive before the controls are attached; OnInitDialog lays out again once they
    // are.
    if (!m_category.GetSafeHwnd())
        return;
    const int d = ep::Scaled(ep::kMargin), e = ep::Scaled(ep::kGap), f = ep::Scaled(ep::kLine), g = ep::Scaled(ep::kHeader), h = ep::Scaled(ep::kFooter);
    const int iconW = ep::Scaled(96), iconH = ep::Scaled(54), buttonW = ep::Scaled(90), buttonH = ep::Scaled(30), reset = ep::Scaled(20);
    // At 100 % the picture is centred in the header at (82 - 54) / 2 = 14, and the texts start at
    // 10 + 96 + 24 = 130, one gap after its right edge at 120.
    const int a = cx - d, u = (g - iconH) / 2, v = e + iconW + d;
    m_icon.MoveWindow(d, u, iconW, iconH, ui::FALSE);
    m_reset.MoveWindow(a - reset, d, reset, reset, ui::FALSE);
    m_category.MoveWindow(v, u + e, a - reset - v, iconH / 2 - e, ui::FALSE);
    m_name.MoveWindow(v, u + iconH / 2 + ep::Scaled(5), a - reset - v, iconH / 2, ui::FALSE);
    // The buttons are placed from the right edge: in a pane 400 wide at 100 %, a is 376, Cancel
    // starts at 286 and OK at 186, which leaves 10 between them.
    m_cancel.MoveWindow(a - buttonW, cy - buttonH - d, buttonW, buttonH, ui::FALSE);
    m_ok.MoveWindow(a - buttonW - buttonW - e, cy - buttonH - d, buttonW, buttonH, ui::FALSE);
    // The host reaches the pane's right edge, since LayoutPanel takes off the right margin itself.
    // In height it fits between the separators: at 100 % and cy 600 it runs from 83 to 535.
    if (m_pHost)
        m_pHost->MoveWindow(d, g + f, a, std::max(1, cy - h - f - f - g), ui::TRUE);
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
}

void CZEEffectPropertyDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        ui::RECT client;
        GetClientRect(&client);
        CZEMemDC buffer(dc, GetSafeHwnd());
        if (buffer) {
            buffer->FillSolidRect(client, ep::kPaneBack);
            // These positions must agree with the host's in Layout, or the host would cover a
            // separator or leave a strip beside it.
            const int f = ep::Scaled(ep::kLine), top = ep::Scaled(ep::kHeader), bottom = client.bottom - ep::Scaled(ep::kFooter);
            buffer->FillSolidRect(ui::RECT{0, top, client.right, top + f}, ep::kSeparator);
            buffer->FillSolidRect(ui::RECT{0, bottom - f, client.right, bottom}, ep::kSeparator);
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEEffectPropertyDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        // The base handles the creation first; the host is made as a child only when that
        // succeeded.
        if (CZEDialog::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // A width or height of 0, as when minimised, is skipped and the controls keep their last
        // places.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            Layout(int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam)));
        return result;
    }
    case ui::WM_COMMAND:
        switch (ui::LOWORD(wParam)) {
        case ZE_EFFPANE_RESET_ID: OnReset(); return 0;
        case ZE_EFFPANE_OK_ID: OnOK(); return 0;
        case ZE_EFFPANE_CANCEL_ID: OnCancel(); return 0;
        default: break;
        }
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
