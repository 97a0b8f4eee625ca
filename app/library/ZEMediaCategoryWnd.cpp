/*
 * Runs a scrolling column of category buttons, two of which can unfold a row of sub-categories
 * beneath them. CZEMediaCategoryDlg holds the buttons, the rows and the current category;
 * CZEMediaCategoryWnd hosts it, scrolls it and passes its category notifications on to its own
 * parent. A click goes from WM_COMMAND through OnButton to SelectCategory or ToggleRow, which
 * update the flags, send the category and then ask for a new layout. The row-shown flags feed both
 * GetContentHeight and RecalcLayout, so they must be right before a layout is requested.
 */
#include "ZEMediaCategoryWnd.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "ZECtrlBG.h"
#include "ZEDraw.h"
#include "ZEFrameCommands.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETabWnd.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEUsageReports.h"
#include "ZEWnd.h"
#include "ui/Screen.h"

namespace {

using zeui::FontSizeBase;


// The buttons: id, text, images (normal, toggled, hot, pressed), whether it
// drops a row (and its chevron), rounded, border colour.
struct ButtonRow {
    ui::UINT id;
    int text;
    int images[4];
    int chevron; // 0: a plain button
    bool rounded;
    gdi::COLORREF border;
};
// The background and sample categories have two entries each, alike in text and images but
// different in chevron and border. Both buttons of a pair are placed on the same spot, and the
// code swaps which one is visible.
constexpr ButtonRow kButtons[] = {
    {ZE_MCAT_MEDIA, 6026, {2768, 2769, 2770, 2771}, 0, true, 0x444444},
    {ZE_MCAT_FAVOURITES, 6063, {2772, 2773, 2774, 2775}, 0, true, 0x444444},
    {ZE_MCAT_BACKGROUND_OPEN, 6552, {2776, 2777, 2778, 2779}, 880, true, 0x222222},
    {ZE_MCAT_BACKGROUND_CLOSED, 6552, {2776, 2777, 2778, 2779}, 873, true, 0x444444},
    {ZE_MCAT_SAMPLE_OPEN, 6027, {2784, 2785, 2786, 2787}, 880, true, 0x222222},
    {ZE_MCAT_SAMPLE_CLOSED, 6027, {2784, 2785, 2786, 2787}, 873, true, 0x444444},
    {ZE_MCAT_AI_VOICE, 10000, {4415, 4416, 4418, 4416}, 0, false, 0x444444},
};
// The rows' entries: row 2 (backgrounds, notice group 8) and row 3 (samples,
// notice group 10).
constexpr int kRow2Texts[] = {6935, 6245, 6246, 6247, 6248, 6249};
constexpr int kRow3Texts[] = {6935, 7267, 7268, 7269};

} // namespace

CZERoundIconTextDropButton::CZERoundIconTextDropButton(gdi::COLORREF outer, bool rounded, gdi::COLORREF border,
                                                       int chevronImage)
    : CZERoundIconTextButton(outer, rounded, border)
{
    // The normal and hot images are the same, so the chevron does not change under the mouse. The
    // button takes over the painter through m_pExtraPainter.
    auto chevron = std::make_unique<CZECtrlExtOper>(chevronImage);
    chevron->m_nNormalImage = chevron->m_nHotImage = chevronImage;
    m_pExtraPainter = std::move(chevron);
}

struct CZEMediaCategoryDlg::Impl {
    std::map<ui::UINT, std::unique_ptr<CZERoundIconTextButton>> buttons;
    std::unique_ptr<CZESubCategoryWnd> row2, row3;
};

CZEMediaCategoryDlg::CZEMediaCategoryDlg(ui::Wnd* parent)
    : CZEDialog(ZE_MEDIA_CATEGORY_TEMPLATE, parent), m(std::make_unique<Impl>())
{
    m_nFlags |= ZE_DLG_AFTER_INIT;
}

CZEMediaCategoryDlg::~CZEMediaCategoryDlg()
{
    // The window is destroyed in the destructor body because members go only afterwards: the
    // button and row objects in Impl are still alive while their windows are torn down.
    if (m_hWnd)
        DestroyWindow();
}

ui::BOOL CZEMediaCategoryDlg::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_MEDIA_CATEGORY_TEMPLATE, parent); }

// Returns null for an unknown id, which WindowProc uses to tell this dialog's own buttons from
// other command sources.
CZERoundIconTextButton* CZEMediaCategoryDlg::GetButton(ui::UINT id) const
{
    const auto it = m->buttons.find(id);
    return it == m->buttons.end() ? nullptr : it->second.get();
}

CZESubCategoryWnd* CZEMediaCategoryDlg::GetRow(int category) const
{
    // Only categories 2 and 3 have a row; callers must expect null for the others.
    return category == 2 ? m->row2.get() : category == 3 ? m->row3.get() : nullptr;
}

int CZEMediaCategoryDlg::GetSubCategory(int category) const
{
    const CZESubCategoryWnd* row = GetRow(category);
    return row ? row->GetSelectedIndex() : 0;
}

ui::BOOL CZEMediaCategoryDlg::OnInitDialog()
{
    const ui::RECT empty{};
    // The buttons are created before the base class's OnInitDialog runs; their text, images and
    // fonts follow in a second loop after it.
    for (const ButtonRow& row : kButtons) {
        std::unique_ptr<CZERoundIconTextButton> button =
            row.chevron ? std::make_unique<CZERoundIconTextDropButton>(0x222222, row.rounded, row.border, row.chevron)
                        : std::make_unique<CZERoundIconTextButton>(0x222222, row.rounded, row.border);
        button->Create(u"", ui::WS_VISIBLE, empty, this, row.id);
        m->buttons[row.id] = std::move(button);
    }
    m->row2 = std::make_unique<CZESubCategoryWnd>(8);
    m->row3 = std::make_unique<CZESubCategoryWnd>(10);
    ZE_CreateZEWnd(m->row2.get(), ui::WS_CHILD | ui::WS_VISIBLE, &empty, this, 0);
    ZE_CreateZEWnd(m->row3.get(), ui::WS_CHILD | ui::WS_VISIBLE, &empty, this, 0);
    const ui::BOOL result = CZEDialog::OnInitDialog();

    const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + 9, 0), bold = ZE_GetUIFont(FontSizeBase() + 9, ZE_FONT_BOLD);
    for (const ButtonRow& row : kButtons) {
        CZERoundIconTextButton& button = *m->buttons[row.id];
        button.SetWindowText(ZE_LoadString(row.text).GetString());
        button.SetFaceColors(0x222222, 0x2D2D2D, 0x2D2D2D, 0x222222, false);
        button.SetImages(row.images[0], row.images[2], 0, row.images[1], row.images[3]);
        button.m_nHorzInset = ZE_ScaleInt(10);
        button.m_nImageMargin = ZE_ScaleInt(6);
        if (font)
            button.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        button.SetSelectFont(bold);
    }
    m->buttons[ZE_MCAT_AI_VOICE]->m_nContentFlags |= ZE_BTN_RIGHT_MARK;
    m->buttons[ZE_MCAT_BACKGROUND_CLOSED]->ShowWindow(ui::SW_HIDE);
    m->buttons[ZE_MCAT_SAMPLE_CLOSED]->ShowWindow(ui::SW_HIDE);
    // The first entry gets the id -1 and the others their index, so row 2 receives -1, 1, 2, 3, 4,
    // 5 and row 3 receives -1, 1, 2, 3.
    for (int id = 0; id < int(std::size(kRow2Texts)); ++id)
        m->row2->AddCategory(kRow2Texts[id], id == 0 ? -1 : id);
    for (int id = 0; id < int(std::size(kRow3Texts)); ++id)
        m->row3->AddCategory(kRow3Texts[id], id == 0 ? -1 : id);
    m->row2->SelectCategory(0);
    m->row3->SelectCategory(0);
    m->row2->ShowWindow(m_bRowShown2 ? ui::SW_SHOW : ui::SW_HIDE);
    m->row3->ShowWindow(m_bRowShown3 ? ui::SW_SHOW : ui::SW_HIDE);
    // Marks the starting category without notifying the parent.
    SetCategorySelected(true, false);
    return result;
}

// For categories 2 and 3 the answer depends on the row-open flag, so that flag must be updated
// before SetCategorySelected is used to mark the button.
CZERoundIconTextButton* CZEMediaCategoryDlg::CurrentButton() const
{
    switch (m_nCategory) {
    case 0: return GetButton(ZE_MCAT_MEDIA);
    case 1: return GetButton(ZE_MCAT_FAVOURITES);
    case 2: return GetButton(m_bRowOpen2 ? ZE_MCAT_BACKGROUND_OPEN : ZE_MCAT_BACKGROUND_CLOSED);
    case 3: return GetButton(m_bRowOpen3 ? ZE_MCAT_SAMPLE_OPEN : ZE_MCAT_SAMPLE_CLOSED);
    default: return nullptr;
    }
}

// Marks or unmarks the current category's button and, for categories 2 and 3, shows or hides the
// row with it. It acts on m_nCategory, so a switch calls it once before and once after changing
// that field. The row-open flag is left alone: leaving a category hides its row but keeps the
// button form it had.
void CZEMediaCategoryDlg::SetCategorySelected(bool select, bool repaint)
{
    if (m_nCategory == 2 || m_nCategory == 3) {
        bool& shown = m_nCategory == 2 ? m_bRowShown2 : m_bRowShown3;
        shown = select;
        if (CZESubCategoryWnd* row = GetRow(m_nCategory); row && row->GetSafeHwnd())
            row->ShowWindow(select ? ui::SW_SHOW : ui::SW_HIDE);
    }
    if (CZERoundIconTextButton* button = CurrentButton(); button && button->GetSafeHwnd())
        button->SetSelect(select, repaint);
}

void CZEMediaCategoryDlg::SendCategory()
{
    const int32_t category = m_nCategory;
    ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_MEDIA_CATEGORY, 4, &category);
}

// Returns 1 when the category was applied and 0 when it was already current. With force the same
// category is sent again, which is needed when only the sub-category inside its row has changed.
int CZEMediaCategoryDlg::SelectCategory(int category, bool force)
{
    if (category == m_nCategory && !force)
        return 0;
    // This must come before the assignment, as it unmarks whatever m_nCategory still names.
    SetCategorySelected(false, true);
    m_nCategory = category;
    SetCategorySelected(true, true);
    SendCategory();
    NotifyLayoutChanged();
    return 1;
}

void CZEMediaCategoryDlg::NotifyLayoutChanged()
{
    // The parent goes first, so that it can resize this dialog to the new content height. The
    // dialog then lays itself out too, because a move that keeps the same size brings no WM_SIZE
    // although the buttons may have to shift.
    ZE_SendSelfToParent(this, ZE_NOTIFY_HEIGHT_CHANGED);
    if (!m_hWnd)
        return;
    ui::RECT client;
    GetClientRect(&client);
    RecalcLayout(client.Width());
}

// Handles a click on either button form of category 2 or 3. On the open form, a visible row is
// folded away, while a hidden one means another category is current and this one gets selected. On
// the closed form, the open button is put back and the row unfolded, switching category first if
// needed.
void CZEMediaCategoryDlg::ToggleRow(int category, bool openForm)
{
    const ui::UINT openId = category == 2 ? ZE_MCAT_BACKGROUND_OPEN : ZE_MCAT_SAMPLE_OPEN;
    const ui::UINT closedId = category == 2 ? ZE_MCAT_BACKGROUND_CLOSED : ZE_MCAT_SAMPLE_CLOSED;
    bool& open = category == 2 ? m_bRowOpen2 : m_bRowOpen3;
    bool& shown = category == 2 ? m_bRowShown2 : m_bRowShown3;
    CZESubCategoryWnd* row = GetRow(category);
    if (openForm) {
        if (shown) {
            // Close the row; the category stays.
            open = false;
            shown = false;
            GetButton(openId)->ShowWindow(ui::SW_HIDE);
            GetButton(closedId)->ShowWindow(ui::SW_SHOW);
            // The closed button takes over the selected mark, since the category is still current.
            // Nothing is sent to the parent, which has no category change to learn of.
            GetButton(closedId)->SetSelect(true, true);
            row->ShowWindow(ui::SW_HIDE);
            NotifyLayoutChanged();
        } else {
            // Coming from another category, the row starts again at its first entry.
            row->SelectCategory(0);
            SelectCategory(category, false);
        }
        return;
    }
    if (shown)
        return;
    GetButton(closedId)->ShowWindow(ui::SW_HIDE);
    GetButton(openId)->ShowWindow(ui::SW_SHOW);
    GetButton(closedId)->SetSelect(false, false);
    // Set before SetCategorySelected(true) below, so that CurrentButton finds the open button and
    // marks that one.
    open = true;
    // If the category was current and merely folded, its chosen sub-category is kept and no
    // notification goes out.
    if (m_nCategory != category) {
        SetCategorySelected(false, true);
        m_nCategory = category;
        row->SelectCategory(0);
        SendCategory();
    }
    // This call also sets the row-shown flag and makes the row visible, so it has to precede the
    // layout request.
    SetCategorySelected(true, true);
    NotifyLayoutChanged();
}

// Acts as a command, not a category: m_nCategory and the selected button stay as they are.
void CZEMediaCategoryDlg::OnAIVoice()
{
    ZE_PostToMainFrame(ZE_FRAME_CMD_AI_VOICE, 0);
    if (CZEUBPMCollector* usage = ZE_GetUsageCollector())
        usage->PostAIVoiceEntry();
}

void CZEMediaCategoryDlg::OnButton(ui::UINT id)
{
    switch (id) {
    case ZE_MCAT_MEDIA: SelectCategory(0, false); break;
    case ZE_MCAT_FAVOURITES: SelectCategory(1, false); break;
    case ZE_MCAT_BACKGROUND_OPEN: ToggleRow(2, true); break;
    case ZE_MCAT_BACKGROUND_CLOSED: ToggleRow(2, false); break;
    case ZE_MCAT_SAMPLE_OPEN: ToggleRow(3, true); break;
    case ZE_MCAT_SAMPLE_CLOSED: ToggleRow(3, false); break;
    case ZE_MCAT_AI_VOICE: OnAIVoice(); break;
    default: break;
    }
}

ui::LRESULT CZEMediaCategoryDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam != ZE_NOTIFY_VALUE_CHANGED || !lParam)
        return 1;
    CZENotifyRecord record(lParam);
    if (!record.IsKind(ZE_NOTIFY_KIND_SUB_CATEGORY))
        return 1;
    // The sender is taken out before the record is freed, and afterwards it is only compared, not
    // dereferenced.
    const void* sender = record.Sender();
    record.Free();
    // Forced, because choosing another entry in the current category's row leaves the category
    // number unchanged and would otherwise send nothing.
    if (sender == m->row2.get())
        SelectCategory(2, true);
    else if (sender == m->row3.get())
        SelectCategory(3, true);
    return 0;
}

int CZEMediaCategoryDlg::GetContentHeight() const
{
    const int b = ZE_ScaleInt(42), c = ZE_ScaleInt(10);
    // Seven buttons take up five lines, since each open and closed pair shares one. Unscaled, that
    // is 10 + 5 * 42 = 220 with both rows hidden. The sum must match the positions in
    // RecalcLayout, or the column would scroll to the wrong end.
    int height = c + 5 * b;
    if (m_bRowShown2 && m->row2)
        height += m->row2->GetIdealHeight();
    if (m_bRowShown3 && m->row3)
        height += m->row3->GetIdealHeight();
    return height;
}

void CZEMediaCategoryDlg::RecalcLayout(int width)
{
    CZERoundIconTextButton* first = GetButton(ZE_MCAT_MEDIA);
    if (!first || !first->GetSafeHwnd())
        return;
    // Unscaled, a width of 200 gives x = 7 and w = 193.
    const int b = ZE_ScaleInt(42), c = ZE_ScaleInt(10), x = c - 3, w = width - x;
    const auto place = [&](ui::UINT id, int y) { GetButton(id)->MoveWindow(x, y, w, b, ui::FALSE); };
    place(ZE_MCAT_MEDIA, c);
    place(ZE_MCAT_FAVOURITES, c + b);
    place(ZE_MCAT_BACKGROUND_OPEN, c + 2 * b);
    place(ZE_MCAT_BACKGROUND_CLOSED, c + 2 * b);
    // From here on, positions depend on the rows. With both hidden, the sample buttons sit at 136
    // and the last button at 178, ending at 220; a visible row pushes down everything below it by
    // its ideal height.
    int y = c + 3 * b;
    if (m_bRowShown2) {
        m->row2->MoveWindow(x, y, w, m->row2->GetIdealHeight(), ui::TRUE);
        y += m->row2->GetIdealHeight();
    }
    place(ZE_MCAT_SAMPLE_OPEN, y);
    place(ZE_MCAT_SAMPLE_CLOSED, y);
    y += b;
    if (m_bRowShown3) {
        m->row3->MoveWindow(x, y, w, m->row3->GetIdealHeight(), ui::TRUE);
        y += m->row3->GetIdealHeight();
    }
    place(ZE_MCAT_AI_VOICE, y);
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}

void CZEMediaCategoryDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    ZE_FillClientRect(m_hWnd, dc, m_clrBack);
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZEMediaCategoryDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // A width of zero, as when minimised, leaves the old layout in place.
        if (ui::LOWORD(lParam))
            RecalcLayout(ui::LOWORD(lParam));
        return result;
    }
    case ui::WM_ERASEBKGND:
        // Erasing is reported as done because Paint fills the whole client area itself.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_COMMAND:
        // A high word of 0 is a button click; other notifications and unknown ids go on to the
        // base class.
        if (ui::HIWORD(wParam) == 0 && GetButton(ui::LOWORD(wParam))) {
            OnButton(ui::LOWORD(wParam));
            return 0;
        }
        break;
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- the scrolling column ----

CZEMediaCategoryWnd::CZEMediaCategoryWnd() = default;

CZEMediaCategoryWnd::~CZEMediaCategoryWnd() { m_pDlg.reset(); }

// Sizes the dialog to its content, or to the window if that is taller, and places it by the scroll
// position. It runs after a size change and whenever the dialog reports a new height.
void CZEMediaCategoryWnd::RecalcLayout(int width, int height)
{
    if (!m_pDlg || !m_pDlg->GetSafeHwnd())
        return;
    int usable = width;
    // The room of a vertical bar is kept unless the window shows its own.
    if (!(GetStyle() & ui::WS_VSCROLL))
        usable -= ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    usable = std::max(0, usable);
    const ui::SIZE size{width, height};
    if (size.cx != m_lastSize.cx || size.cy != m_lastSize.cy) {
        m_lastSize = size;
        m_scroll.m_sizePage = size;
    }
    const int content = m_pDlg->GetContentHeight(), position = m_scroll.m_ptPos.y;
    // Scrolling moves the dialog upwards, so its top is the negative scroll position.
    int top = -position;
    // When the content has not grown and would end above the window's bottom, the dialog is pulled
    // down to close the gap. With height 300, position 200 and content 400, only 200 would be
    // filled, so top becomes -100; with content 220 it becomes 0. The test needs the previous
    // content height, so m_reported may be updated only after it.
    if (content <= m_reported.cy && content - position < height)
        top = std::min(0, height - content);
    m_reported = ui::SIZE{usable, content};
    m_scroll.m_sizeAll = m_reported;
    if (m_hWnd)
        m_scroll.UpdateScrollBars();
    // Drawing is switched off around the move so that the column repaints once, in its final
    // place.
    SendMessage(ui::WM_SETREDRAW, ui::FALSE);
    // The dialog reaches at least to the window's bottom, so its background covers the rest. In
    // the example above its height is max(300, 300) + 100 = 400; with content 220 and top 0 it is
    // 300.
    m_pDlg->MoveWindow(0, top, usable, std::max(height, content + top) - top, ui::FALSE);
    SendMessage(ui::WM_SETREDRAW, ui::TRUE);
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}

ui::LRESULT CZEMediaCategoryWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEScrollWnd::WindowProc(message, wParam, lParam);
        // Returning -1 from WM_CREATE makes the window's creation fail, both here and when the
        // dialog cannot be made.
        if (result == -1)
            return -1;
        m_pDlg = std::make_unique<CZEMediaCategoryDlg>(this);
        if (!m_pDlg->Create(this)) {
            m_pDlg.reset();
            return -1;
        }
        m_pDlg->ShowWindow(ui::SW_SHOW);
        return result;
    }
    case ui::WM_SIZE: {
        const ui::SIZE size{ui::LOWORD(lParam), ui::HIWORD(lParam)};
        // A size already laid out is ignored, which also stops repeated WM_SIZE messages from
        // starting the same layout again.
        if (size.cx == m_lastSize.cx && size.cy == m_lastSize.cy)
            return 0;
        const ui::LRESULT result = CZEScrollWnd::WindowProc(message, wParam, lParam);
        if (size.cx && size.cy)
            RecalcLayout(size.cx, size.cy);
        return result;
    }
    case ui::ZE_CTRL_NOTIFY:
        if (wParam == ZE_NOTIFY_HEIGHT_CHANGED) {
            ui::RECT client;
            GetClientRect(&client);
            // Clearing the remembered size makes RecalcLayout treat the client size as new and set
            // the scroll page again, even if the window itself did not change.
            m_lastSize = ui::SIZE{0, 0};
            RecalcLayout(client.Width(), client.Height());
            return 1;
        }
        if (wParam == ZE_NOTIFY_VALUE_CHANGED && lParam) {
            CZENotifyRecord record(lParam);
            if (record.IsFrom(m_pDlg.get()) && record.IsKind(ZE_NOTIFY_KIND_MEDIA_CATEGORY)) {
                // The category is copied out before the record is freed, then sent on with this
                // window as the sender, so the parent does not deal with the inner dialog.
                const int32_t category = record.Read<int32_t>();
                record.Free();
                return ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_MEDIA_CATEGORY, 4, &category);
            }
            // Other value changes from the dialog stop here and are not passed to the base window.
            if (record.IsFrom(m_pDlg.get()))
                return 1;
            record.Release(); // another sender's: the base window's to handle
        }
        break;
    default:
        break;
    }
    return CZEScrollWnd::WindowProc(message, wParam, lParam);
}
