/*
 * Runs the home screen's main panel: a list of recent projects or, when there are none, an
 * invitation to start one, below a web banner or its slides. RefreshRecentProjects fills the list
 * from the setting store and sets m_bHasRecent; SwitchState then shows the matching group of
 * controls and calls CheckBanner. m_nBannerState records whether the banner (1) or the slides (0)
 * are in use, and OnWorkState corrects it when the page reports. A click on a row comes back as a
 * notification, which stores the path in m_strSelected and posts the open command to the main
 * frame.
 */
#include "ZEHomeMainDlg.h"

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "ZEConnection.h"
#include "ZEDraw.h"
#include "ZEFileUtil.h"
#include "ZEHomeLook.h"
#include "ZEMemDC.h"
#include "ZEMessageBox.h"
#include "ZENotify.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEWebAddresses.h"
#include "ZEWnd.h"
#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kPanelBackground = 0x222222, kHover = 0x353535, kHoverText = 0xFFFFFF, kText = 0xAAAAAA,
                        kFrame = 0x2D2D2D;
constexpr int kMissingProjectText = 6815, kEmptyPicture = 3508;
constexpr uint32_t kTextFormat = gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_END_ELLIPSIS | gdi::DT_NOPREFIX;

using zeui::S;

// The statics of the panel: the title, the empty state's two lines, the
// list state's headers and separator (the picture is made apart).
constexpr SZE_HOME_STATIC kStatics[] = {
    {CZEHomeMainDlg::ID_TITLE, 7232, 0xFFFFFF, kPanelBackground, 11, true, ui::SS_LEFT},
    {CZEHomeMainDlg::ID_EMPTY_LINE_1, 7234, 0xFFFFFF, kPanelBackground, 11, true, ui::SS_CENTER},
    {CZEHomeMainDlg::ID_EMPTY_LINE_2, 7235, 0xAAAAAA, kPanelBackground, 11, true, ui::SS_CENTER},
    {CZEHomeMainDlg::ID_NAME_HEADER, 6165, 0x888888, kPanelBackground, 9, true, ui::SS_LEFT},
    {CZEHomeMainDlg::ID_DATE_HEADER, 7237, 0x888888, kPanelBackground, 9, true, ui::SS_LEFT},
    {CZEHomeMainDlg::ID_SIZE_HEADER, 6061, 0x888888, kPanelBackground, 9, true, ui::SS_RIGHT},
    {CZEHomeMainDlg::ID_SEPARATOR, 0, 0x2D2D2D, kFrame, 9, false, ui::SS_LEFT},
};
// Ids shown when there are no recent projects; SwitchState shows this group or kListState, so an
// id listed in neither, such as the title, stays as it is.
constexpr int kEmptyState[] = {CZEHomeMainDlg::ID_EMPTY_PICTURE, CZEHomeMainDlg::ID_EMPTY_LINE_1,
                               CZEHomeMainDlg::ID_EMPTY_LINE_2, CZEHomeMainDlg::ID_EMPTY_NEW};
constexpr int kListState[] = {CZEHomeProjectListCtrl::kId, CZEHomeMainDlg::ID_SEPARATOR,
                              CZEHomeMainDlg::ID_NAME_HEADER, CZEHomeMainDlg::ID_DATE_HEADER,
                              CZEHomeMainDlg::ID_SIZE_HEADER};

// Font, background mode and colour are put back, so one column leaves no trace in dc for the next
// drawing. box is a copy, since DrawText takes its address.
void DrawRowText(gdi::Dc* dc, const std::u16string& text, ui::RECT box, gdi::COLORREF color, uint32_t align)
{
    const gdi::HFONT font = ZE_HomeFont(9, false);
    const gdi::HGDIOBJ oldFont = font ? dc->SelectObject(font) : nullptr;
    const int oldMode = dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::COLORREF oldColor = dc->SetTextColor(color);
    dc->DrawText(text, &box, kTextFormat | align);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    if (oldFont)
        dc->SelectObject(oldFont);
}

std::u16string TextOf(const CVXWString& text) { return text.GetString() ? std::u16string(text.GetString()) : u""; }

} // namespace

// ---- rows ----

std::u16string CZEHomeProjectListItem::DateText(const VXWChar* path)
{
    // The date is the file's last modification time, read from disk on each draw of the row; a
    // missing file gives an empty cell.
    struct stat status {};
    if (!path || ::stat(ZE_ToUtf8(CVXWString(path)).c_str(), &status) != 0)
        return {};
    return CZEBackupListItem::TimeText(int64_t(status.st_mtime));
}

// Without a vertical scroll bar its width is taken off the row, so the columns do not shift when
// the bar appears and they match the headers placed by CZEHomeMainDlg::Layout. Unscaled, a row
// 1000 wide with a bar width of 17 gives size 801 to 941, date 641 to 801 and name 7 to 611.
CZEHomeProjectListItem::Columns CZEHomeProjectListItem::ColumnsOf(const ui::RECT& item) const
{
    ui::RECT row = item;
    if (m_pOwner && m_pOwner->GetSafeHwnd() && !(m_pOwner->GetStyle() & ui::WS_VSCROLL))
        row.right -= ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    const int sizeRight = row.right - S(42), sizeLeft = sizeRight - S(140), dateLeft = sizeLeft - S(160);
    return Columns{ui::RECT{row.left + S(7), row.top, dateLeft - S(30), row.bottom},
                   ui::RECT{dateLeft, row.top, sizeLeft, row.bottom},
                   ui::RECT{sizeLeft, row.top, sizeRight, row.bottom}};
}

void CZEHomeProjectListItem::Draw(gdi::Dc* dc, ui::RECT& running)
{
    // Rectangle and background come before the data check, so a row without usable data still
    // shows as a blank line.
    const ui::RECT item = TakeRect(running);
    dc->FillSolidRect(item, kPanelBackground);
    if (IsHover()) {
        QPainter painter;
        if (dc->BeginPainter(painter)) {
            painter.setRenderHint(QPainter::Antialiasing);
            ui::RECT box = item;
            ZE_FillRoundRectCorners(&painter, box, S(7), kHover,
                                    ZE_CORNER_TOP_LEFT | ZE_CORNER_TOP_RIGHT | ZE_CORNER_BOTTOM_LEFT |
                                        ZE_CORNER_BOTTOM_RIGHT);
        }
    }
    if (!m_pData || m_pData->GetKind() != ZE_FILE_ITEM_KIND || !m_pData->GetName())
        return;
    const VXWChar* path = m_pData->GetName();
    const gdi::COLORREF color = IsHover() ? kHoverText : kText;
    const Columns columns = ColumnsOf(item);
    CVXWString size;
    ZE_GetFileSizeText(path, size);
    CVXWString name;
    ZE_GetFileNameFromPath(name, path, true);
    DrawRowText(dc, TextOf(size), columns.size, color, gdi::DT_RIGHT);
    DrawRowText(dc, DateText(path), columns.date, color, gdi::DT_LEFT);
    DrawRowText(dc, TextOf(name), columns.name, color, gdi::DT_LEFT);
}

// ---- the list ----

CZEHomeProjectListCtrl::~CZEHomeProjectListCtrl()
{
    DeleteAllItems();
    if (m_pToolTip && m_pToolTip->GetSafeHwnd())
        m_pToolTip->DestroyWindow();
}

void CZEHomeProjectListCtrl::AddProject(const VXWChar* path)
{
    // The record is handed to the row and the row to the list; nothing here deletes them
    // afterwards. A null path is stored as an empty name.
    auto* record = new CZEBadFileData();
    record->SetName(path ? path : u"");
    InsertItem(new CZEHomeProjectListItem(this, record), -1, false);
}

void CZEHomeProjectListCtrl::DrawBackground(gdi::Dc* dc, const ui::POINT* offset)
{
    ui::RECT client;
    GetClientRect(&client);
    if (offset)
        client = ui::RECT{client.left + offset->x, client.top + offset->y, client.right + offset->x,
                          client.bottom + offset->y};
    dc->FillSolidRect(client, kPanelBackground);
}

void CZEHomeProjectListCtrl::UpdateTip()
{
    if (!m_pToolTip)
        return;
    if (!m_hover.item) {
        HideTip();
        return;
    }
    // Moving within the same row leaves the tip alone instead of popping it up again on each mouse
    // move.
    if (m_hover.index == m_nTipIndex)
        return;
    m_nTipIndex = m_hover.index;
    // The tip goes just below the hovered row: unscaled, with rows 40 high, row 2 the first
    // visible at top 0 and row 4 hovered, y is 2 + (4 - 2 + 1) * 40 + 0 = 122.
    ui::POINT at{S(7), S(2) + (m_hover.index - m_nFirstVisible + 1) * m_itemSize.cy + GetItemTop(m_nFirstVisible)};
    PopupPathTip(*m_pToolTip, m_hover.item, at);
}

void CZEHomeProjectListCtrl::HideTip()
{
    if (!m_pToolTip || m_nTipIndex == -1)
        return;
    m_nTipIndex = -1;
    m_pToolTip->Pop();
    m_pToolTip->SetText(u"");
}

ui::LRESULT CZEHomeProjectListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEListCtrl::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        SetScrollBarColors(kPanelBackground);
        m_pToolTip = std::make_unique<CZEToolTipCtrl>();
        if (m_pToolTip->CreateTip(m_hWnd)) {
            m_pToolTip->SetText(u"");
            m_pToolTip->m_nMarginX = m_pToolTip->m_nMarginY = S(10);
        } else {
            // The list works on without tips; UpdateTip and HideTip test for the null pointer.
            m_pToolTip.reset();
        }
        return result;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEListCtrl::WindowProc(message, wParam, lParam);
        RecalcLayout();
        return result;
    }
    case ui::WM_RBUTTONDOWN:
    case ui::WM_RBUTTONUP: return 0;
    case ui::WM_LBUTTONDOWN:
        // The tip goes first, since the click may open a project or a message box.
        HideTip();
        return CZEListCtrl::WindowProc(message, wParam, lParam);
    case ui::WM_MOUSEMOVE: {
        // The base class handles the move first, so UpdateTip sees the hover row that results from
        // it.
        const ui::LRESULT result = CZEListCtrl::WindowProc(message, wParam, lParam);
        UpdateTip();
        return result;
    }
    default: return CZEListCtrl::WindowProc(message, wParam, lParam);
    }
}

// ---- the panel ----

CZEHomeMainDlg::CZEHomeMainDlg(ui::Wnd* parent) : CZEDialog(ZE_HOME_MAIN_TEMPLATE, parent), m_btnNew(0x1C1C1C, false, false)
{
}

CZEHomeMainDlg::~CZEHomeMainDlg() = default;

ui::BOOL CZEHomeMainDlg::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_HOME_MAIN_TEMPLATE, parent); }

// List and slides are required, and -1 makes the window creation fail; the banner's result is
// ignored. This runs on WM_CREATE, ahead of OnInitDialog, which fills the list.
int CZEHomeMainDlg::OnCreate()
{
    if (!m_list.Create(ui::SIZE{0, S(CZEHomeProjectListCtrl::kRowHeight)}, ui::RECT{}, this,
                       CZEHomeProjectListCtrl::kId))
        return -1;
    if (!m_slides.Create(this))
        return -1;
    m_slides.ShowWindow(ui::SW_SHOW);
    // Without a web engine the slides stand in for the banner.
    m_banner.Create(this);
    return 0;
}

ui::BOOL CZEHomeMainDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    for (int i = 0; i < int(std::size(kStatics)); ++i)
        ZE_CreateHomeStatic(m_statics[i], kStatics[i], this);
    // kStatics has seven rows, which fill m_statics[0] to m_statics[6]; the picture takes slot 7,
    // so a row added to the table means moving it.
    ZE_CreateHomePicture(m_statics[7], ID_EMPTY_PICTURE, kEmptyPicture, kPanelBackground, this);
    ZE_CreateHomeButton(m_btnNew, ID_EMPTY_NEW, 7236, this);
    m_btnNew.SetBackImage(3332);
    m_btnNew.SetFaceColors(0x5636F2, 0x6B4EF4, 0x452BC2, 0x2D2D2D, false);
    m_btnNew.SetTextColors(0xFFFFFF, 0xFFFFFF, 0xB4AAE7);
    if (gdi::HFONT font = ZE_HomeFont(9, true))
        m_btnNew.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
    RefreshRecentProjects();
    SwitchState(1);
    return result;
}

// Sets m_bHasRecent but changes no visibility, so SwitchState has to follow. Paths are listed
// without testing the files, which OnCtrlNotify does on a click; without a setting store the list
// ends up empty.
void CZEHomeMainDlg::RefreshRecentProjects()
{
    std::vector<CVXWString> paths;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(5, 4, paths);
    m_bHasRecent = false;
    m_list.ClearSelection(false);
    m_list.DeleteAllItems();
    for (const CVXWString& path : paths) {
        m_list.AddProject(path.GetString());
        m_bHasRecent = true;
    }
    m_list.RecalcLayout();
    m_list.Invalidate();
}

// m_bHasRecent, not mode, chooses what is shown; mode is kept for the new-project command. The
// picture also needs the room that Layout measured.
void CZEHomeMainDlg::SwitchState(int mode)
{
    m_nMode = mode;
    for (const int id : kEmptyState)
        ZE_ShowChild(this, id, !m_bHasRecent && (id != ID_EMPTY_PICTURE || m_bPictureFits));
    for (const int id : kListState)
        ZE_ShowChild(this, id, m_bHasRecent);
    Invalidate();
    CheckBanner();
}

void CZEHomeMainDlg::ShowSlides()
{
    m_slides.SelectPage(0);
    m_slides.ShowWindow(ui::SW_SHOW);
}

// Compares the connection with the pane in use, not with the last connection. Online with state 1
// leaves the banner alone, while online with state 0, as after a failed page, navigates again.
// Offline with state 1 goes back to the first slide, and offline with state 0 resumes the current
// one.
void CZEHomeMainDlg::CheckBanner()
{
    const int online = ZE_IsInternetConnected() ? 1 : 0;
    if (online == m_nBannerState) {
        // The slides stay current: their timer runs again on their page.
        if (!m_nBannerState) {
            m_slides.SelectPage(m_slides.GetPage());
            m_slides.ShowWindow(ui::SW_SHOW);
        }
        return;
    }
    // Hidden until OnWorkState reports a loaded page; while a navigation runs, neither banner nor
    // slides are shown.
    m_banner.Show(ui::FALSE);
    // No web view counts as a navigation that cannot be started.
    const bool navigating = online && m_banner.Navigate(ZE_GetWebAddress(EZE_WEB_PAGE::Banner, ZE_GetLanguageSetting()).GetString());
    if (navigating) {
        m_slides.StopTimer();
        m_slides.ShowWindow(ui::SW_HIDE);
    } else {
        ShowSlides();
    }
    m_nBannerState = navigating ? 1 : 0;
}

void CZEHomeMainDlg::StopSlides() { m_slides.StopTimer(); }

ui::LRESULT CZEHomeMainDlg::OnWorkState(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // A page loaded: the host reports; a failure: the pane.
    if (!HasBrowser())
        return 1;
    // wParam is compared with this panel's own host or pane, so reports about another browser
    // change nothing. The failure report carries a CZEWBrowser pointer, and the cast gives that
    // base address, which may differ from &m_banner.
    if (lParam == 1 && wParam == ui::WPARAM(m_banner.GetHost())) {
        m_banner.Show(ui::TRUE);
        m_nBannerState = 1;
    } else if (lParam == -1 && wParam == ui::WPARAM(static_cast<CZEWBrowser*>(&m_banner))) {
        m_banner.Show(ui::FALSE);
        ShowSlides();
        m_nBannerState = 0;
    }
    return 1;
}

ui::LRESULT CZEHomeMainDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Only code 26 carries a record (the others name their sender window).
    if (wParam != ZE_NOTIFY_VALUE_CHANGED)
        return 1;
    const CZEListNotify record(lParam);
    if (CZEItemData* data = record.Item<CZEItemData>(); data && record.IsFrom(static_cast<ui::Wnd*>(&m_list))) {
        // The path is stored before the selection is cleared, and kept because the posted command
        // carries no path.
        m_strSelected = data->GetName() ? data->GetName() : u"";
        // The row's own selection is not kept: the next click opens again.
        m_list.ClearSelection(true);
        if (ZE_FileExists(m_strSelected.GetString()))
            ZE_PostToMainFrame(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_HOME_PROJECT);
        else
            ZE_MessageBoxOKById(kMissingProjectText, GetSafeHwnd());
    }
    return 1;
}

ui::BOOL CZEHomeMainDlg::PreTranslateMessage(ui::MSG* msg)
{
    if (m_banner.IsVisible() && m_banner.PreTranslateMessage(msg))
        return ui::TRUE;
    return CZEDialog::PreTranslateMessage(msg);
}

// P is the right edge of the content. Unscaled with width 1035, F = 3 and V = 17, P = 1000, sizeX
// = 801 and dateX = 641, the same places ColumnsOf gives the rows, so the two have to change
// together.
void CZEHomeMainDlg::Layout(int width, int height)
{
    const int F = ZE_HomeFixedFrame(), V = ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    const int P = width + F + S(2) - S(40);
    if (m_slides.GetSafeHwnd())
        m_slides.MoveWindow(0, S(40), P, S(236));
    const ui::RECT banner {0, S(40), P, S(40) + S(220)};
    m_banner.MoveTo(&banner, ui::FALSE);
    ZE_PlaceChild(this, ID_TITLE, 0, S(326), P, S(20));
    ZE_PlaceChild(this, ID_EMPTY_LINE_1, S(40), S(426), P - S(80), S(23));
    ZE_PlaceChild(this, ID_EMPTY_LINE_2, S(40), S(449), P - S(80), S(23));
    ZE_PlaceChild(this, ID_EMPTY_NEW, (P - S(170)) / 2, S(502), S(170), S(40));
    // The picture keeps its place when the frame is tall enough; on a lower
    // window it rises to stay inside the frame, and it goes when it would
    // reach the button.
    const int pictureTop = std::min(S(586), height - S(40) - S(8) - S(165));
    ZE_PlaceChild(this, ID_EMPTY_PICTURE, (P - S(485)) / 2, pictureTop, S(485), S(165));
    // Unscaled, the button ends at 542 and the picture needs a top of 550 or more. A height of 800
    // gives min(586, 587) = 586 and it fits, 763 gives exactly 550, and 724 gives 511, so it is
    // hidden.
    m_bPictureFits = pictureTop >= S(502) + S(40) + S(8);
    // Tested here as well as in SwitchState, as a resize changes the fit without a switch.
    ZE_ShowChild(this, ID_EMPTY_PICTURE, !m_bHasRecent && m_bPictureFits);
    const int sizeX = P - S(42) - V - S(140), dateX = sizeX - S(160);
    ZE_PlaceChild(this, ID_SIZE_HEADER, sizeX, S(368), S(140), S(20));
    ZE_PlaceChild(this, ID_DATE_HEADER, dateX, S(368), S(160), S(20));
    ZE_PlaceChild(this, ID_NAME_HEADER, S(7), S(368), dateX - S(7), S(20));
    ZE_PlaceChild(this, ID_SEPARATOR, 0, S(395), P, std::max(1, S(1)));
    ZE_PlaceChild(this, CZEHomeProjectListCtrl::kId, 0, S(403), P, std::max(0, height - S(40) - S(403)));
    Invalidate();
}

void CZEHomeMainDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (!dc)
        return;
    {
        // buffer is gone before EndPaint gives up dc, on which it was built; when it has no
        // surface of its own the painting goes straight to dc.
        CZEMemDC buffer(dc, GetSafeHwnd());
        gdi::Dc* target = buffer ? buffer.GetDC() : dc;
        ui::RECT client;
        GetClientRect(&client);
        target->FillSolidRect(client, kPanelBackground);
        if (!m_bHasRecent) {
            QPainter painter;
            if (target->BeginPainter(painter)) {
                painter.setRenderHint(QPainter::Antialiasing);
                const int F = ZE_HomeFixedFrame();
                // The half pixels put the 1-pixel pen on whole pixels. Unscaled with F = 3, a 1035
                // x 724 client gives a frame from (0.5, 352.5) to (999.5, 683.5), ending at the
                // same right edge as P in Layout.
                const QRectF frame(client.left + 0.5, S(40) + S(220) + S(92) + 0.5,
                                   client.right + S(2) + F - S(40) - client.left - 1,
                                   client.bottom - S(40) - (S(40) + S(220) + S(92)) - 1);
                painter.setPen(QPen(QColor(kFrame & 0xFF, (kFrame >> 8) & 0xFF, (kFrame >> 16) & 0xFF), 1.0));
                painter.setBrush(Qt::NoBrush);
                painter.drawRoundedRect(frame, 7.5, 7.5);
            }
        }
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEHomeMainDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        return OnCreate();
    }
    case ui::WM_COMMAND:
        if (ZE_IsSwallowedClick(wParam, lParam))
            return 0;
        if (ui::LOWORD(wParam) == ID_EMPTY_NEW) {
            ZE_PostToMainFrame(ZE_FRAME_CMD_NEW_PROJECT, m_nMode);
            return 0;
        }
        break;
    case ui::WM_SIZE:
        // A width of 0 is skipped, so the children keep their last places.
        if (ui::LOWORD(lParam) > 0)
            Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
