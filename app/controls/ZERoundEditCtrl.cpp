/*
 * Gives the base edit a rounded frame and builds on it edits that filter or report input. The
 * number and path edits drop refused characters at WM_CHAR, before the base class sees them. The
 * input-method edit lets typing through and tells its parent about keys, caret, composition and
 * paste; key and caret records are posted, so they reach the parent in queue order. The free
 * functions make an in-place number edit and adjust an edit's formatting rectangle.
 */
#include "ZERoundEditCtrl.h"

#include <cstdlib>

#include "ZENotify.h"
#include "ZEUIFont.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// A posted kind-31 record owns the key record it points at: both go when
// the post is dropped.
void FreeKeyRecord(ui::WPARAM, ui::LPARAM lParam)
{
    auto* header = reinterpret_cast<ui::SZE_NOTIFY_DATA*>(lParam);
    if (!header)
        return;
    // The key record goes first, because its address is held in the header.
    std::free(header->value);
    std::free(header);
}

// Once the post succeeds the queue holds both blocks, and FreeKeyRecord goes along to release them
// if the message is dropped. Until then they belong to this function.
void PostKey(ui::Wnd* self, int32_t character, bool isDelete)
{
    auto* key = static_cast<SZE_EDIT_KEY*>(std::malloc(sizeof(SZE_EDIT_KEY)));
    if (!key)
        return;
    key->nChar = character;
    key->nDelete = isDelete ? 1 : 0;
    ui::SZE_NOTIFY_DATA* record = ZE_NewNotifyData(31, 0, key, self);
    const ui::HWND parent = ui::GetParent(self->GetSafeHwnd());
    // One exit for each failure: no record, no parent or a refused post. The record may be null
    // here, which free accepts.
    if (!record || !parent ||
        !ui::PostMessage(parent, ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED, reinterpret_cast<ui::LPARAM>(record), &FreeKeyRecord)) {
        std::free(key);
        std::free(record);
    }
}

} // namespace

CZERoundEditCtrl::CZERoundEditCtrl(gdi::COLORREF outer, uint8_t buttonFlags) : CZEBEditCtrl(outer, buttonFlags)
{
    SetDefaultBackground();
    m_nOptions |= ZE_EDIT_OPT_FRAME;
    // The frame goes only with a background image, and a frame already in place is kept.
    if (m_pBGImage && !m_pFrameImg) {
        auto frame = std::make_unique<CZECNLTSegFrameImgData>();
        frame->m_nCornerId = 3336;
        frame->m_nSideId = 3340;
        frame->m_nTopId = 3334;
        m_pFrameImg = std::move(frame);
    }
}

ui::LRESULT CZERoundNumEditCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CHAR) {
        const char16_t c = char16_t(wParam);
        // Each character is judged alone, not the text it would produce. Backspace (0x08) also
        // arrives as WM_CHAR and has to pass, or the user could not erase with it.
        bool pass = c == 0x08 || (c >= u'0' && c <= u'9') || c == u'.';
        if (c == u'-' && (m_nOptions & ZE_EDIT_OPT_MINUS)) {
            // A minus passes when the selection starts at 0, so the caret is at the front or the
            // minus replaces text from the front; with start = 2 it is dropped.
            int start = 0, end = 0;
            GetSel(start, end);
            pass = start == 0;
        }
        if (!pass)
            return 0; // dropped without a sound or a notification
    }
    return CZERoundEditCtrl::WindowProc(message, wParam, lParam);
}

ui::LRESULT CZERoundPathEditCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CHAR) {
        const char16_t c = char16_t(wParam);
        // Both slashes are in the set, so the edit takes a single name and not a path with
        // folders. The parent is told of the refusal, while the text stays as it was.
        if (std::u16string_view(u"*/:<>?\\|").find(c) != std::u16string_view::npos) {
            ZE_PostSelfToParent(this, ZE_NOTIFY_CHAR_REFUSED);
            return 0;
        }
    }
    return CZERoundEditCtrl::WindowProc(message, wParam, lParam);
}

ui::LRESULT CZEIMERoundEditCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    switch (message) {
    case WM_CHAR:
        PostKey(this, int32_t(wParam), false); // before the character is typed
        break;
    case WM_KEYDOWN:
        // Delete is reported here because, unlike Backspace, it produces no WM_CHAR.
        if (wParam == WPARAM(VK_DELETE))
            PostKey(this, VK_DELETE, true);
        else if (wParam >= WPARAM(VK_END) && wParam <= WPARAM(VK_DOWN)) {
            // The range VK_END to VK_DOWN covers End, Home and the four arrows. The base class
            // moves the caret first, so PostCaret reads the new place; handling the key may also
            // end the window, hence the check.
            const LRESULT result = CZERoundEditCtrl::WindowProc(message, wParam, lParam);
            if (IsWindow(m_hWnd))
                PostCaret();
            return result;
        }
        break;
    case WM_IME_COMPOSITION:
        // One message can carry both flags, when finished text is followed by a new composition;
        // the result is tested first and then only kind 33 is sent.
        if (lParam & kit::GCS_RESULTSTR)
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, 33, 0, nullptr);
        else if (lParam & kit::GCS_COMPSTR)
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, 32, 0, nullptr);
        break;
    case ZE_EDIT_PASTED:
        ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, 36, 0, nullptr);
        break;
    case kit::EM_UNDO:
    case kit::WM_UNDO:
        return 0; // undo is off
    case WM_LBUTTONDOWN:
        // Applies only to the click that brings the focus. With the focus already here, a click
        // goes on to the base class and places the caret as usual.
        if (IsWindowEnabled(m_hWnd) && (m_nOptions & ZE_EDIT_OPT_SELECT_ALL) && !(GetStyle() & kit::ES_READONLY) &&
            GetFocus() != m_hWnd) {
            SetFocus(); // only the focus: no selection, no caret move
            return 0;
        }
        break;
    case WM_LBUTTONUP: {
        // The base class ends the drag first, so the posted selection is the final one.
        const LRESULT result = CZERoundEditCtrl::WindowProc(message, wParam, lParam);
        if (IsWindow(m_hWnd))
            PostCaret();
        return result;
    }
    default:
        break;
    }
    return CZERoundEditCtrl::WindowProc(message, wParam, lParam);
}

void CZEIMERoundEditCtrl::PostKeyRecord(int32_t character, bool isDelete) { PostKey(this, character, isDelete); }

void CZEIMERoundEditCtrl::PostCaret()
{
    int start = 0, end = 0;
    GetSel(start, end);
    const int32_t selection[2] = {start, end};
    ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, 34, 1, selection);
}

CZERoundNumEditCtrl* ZE_CreateRoundNumEdit(ui::Wnd* parent, uint32_t extraStyle, const char16_t* text, bool minus)
{
    if (!parent || !parent->GetSafeHwnd())
        return nullptr;
    auto* edit = new CZERoundNumEditCtrl(0x222222);
    if (minus)
        edit->m_nOptions |= ZE_EDIT_OPT_MINUS;
    ui::RECT client;
    parent->GetClientRect(&client);
    if (!edit->CreateEx(0, u"EDIT", u"", ui::WS_CHILD | ui::WS_VISIBLE | extraStyle, 0, 0, client.Width(),
                        client.Height(), parent->GetSafeHwnd(), 11)) {
        delete edit;
        return nullptr;
    }
    // The font is set before the margins are worked out, since the test below compares its line
    // height with the edit's inner height.
    const ui::LRESULT font = parent->SendMessage(ui::WM_GETFONT);
    edit->SendMessage(ui::WM_SETFONT, ui::WPARAM(font), 0);
    if (auto* f = reinterpret_cast<gdi::HFONT>(font)) {
        ui::RECT inner;
        edit->GetClientRect(&inner);
        if (ZE_GetFontLineHeight(f) < inner.Height()) {
            // Aims at 3 pixels from the outer edge with the border counted in: a border of 1 gives
            // a margin of 2, a border of 4 gives 0. Beside a strip the right margin is a plain 3.
            edit->m_nLeftMargin = std::max(3 - edit->m_nBorder, 0);
            edit->m_nRightMargin = edit->m_nStripWidth ? 3 : edit->m_nLeftMargin;
            edit->ApplyMargins();
        }
    }
    if (text && *text) {
        edit->SetWindowText(text);
        // 0 to -1 selects the whole text, so the first character typed replaces it.
        edit->SetSel(0, -1);
        edit->SendMessage(ui::kit::EM_SCROLLCARET);
    }
    edit->SetFocus();
    return edit;
}

// Shifts the rectangle the edit has now, so repeated calls add up; a negative dy moves it up and
// the height stays the same.
void ZE_OffsetEditRectVert(ui::HWND edit, int dy)
{
    ui::RECT r{};
    if (!ui::IsWindow(edit))
        return;
    ui::SendMessage(edit, ui::kit::EM_GETRECT, 0, reinterpret_cast<ui::LPARAM>(&r));
    r.top += dy;
    r.bottom += dy;
    ui::SendMessage(edit, ui::kit::EM_SETRECT, 0, reinterpret_cast<ui::LPARAM>(&r));
}

void ZE_SetEditRectLeft(ui::HWND edit, int x)
{
    ui::RECT r{};
    if (!ui::IsWindow(edit))
        return;
    ui::SendMessage(edit, ui::kit::EM_GETRECT, 0, reinterpret_cast<ui::LPARAM>(&r));
    // With left 2, right 98 and x = 6 the shift is 4 and the right edge becomes 94, so both sides
    // are inset alike. A second call with the same x finds a shift of 0.
    const int shift = x - r.left;
    r.left = x;
    r.right -= shift;
    ui::SendMessage(edit, ui::kit::EM_SETRECT, 0, reinterpret_cast<ui::LPARAM>(&r));
}
