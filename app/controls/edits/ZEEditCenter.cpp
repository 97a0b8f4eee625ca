/*
 * Runs two one-line edits: one that insets its text inside a drawn frame, and a numeric one built
 * on it that keeps a suffix behind the number. Creation forces a frame change, and the
 * WM_NCCALCSIZE it causes computes the margins, so options that affect them must be set before the
 * window exists. In the numeric edit the window text itself is the value: Step reads the number
 * from it, and ClampText limits it and writes it back with the suffix. Mouse state lives in
 * m_nDragFlags and m_nLastX between the button and move messages.
 */
#include "ZEEditCenter.h"

#include <climits>

#include <QWidget>

#include "ZEScale.h"
#include "ui/Input.h"
#include "ui/Window.h"

int ZE_LeadingInt(const std::u16string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i] - u'0');
        // The cap is one above INT_MAX, the magnitude of INT_MIN, so one limit serves both signs
        // and the 64-bit product cannot overflow. For example "-9999999999" stops at 2147483648
        // and comes back as INT_MIN.
        if (value > int64_t(INT_MAX) + 1)
            value = int64_t(INT_MAX) + 1; // saturates, keeps reading the run
    }
    // INT_MIN is returned directly because its magnitude does not fit an int and could not be
    // negated after the cast.
    if (negative)
        return value > INT_MAX ? INT_MIN : -int(value);
    return value > INT_MAX ? INT_MAX : int(value);
}

// ---- centred edit ----

CZEEditCenter::CZEEditCenter() : CZECtrlBG(0x1C1C1C) {}

bool CZEEditCenter::IsFramed() const
{
    return (GetExStyle() & ui::WS_EX_CLIENTEDGE) || (GetStyle() & ui::WS_BORDER) ||
           (m_nOptions & ZE_EDIT_CENTER_ALWAYS_FRAMED);
}

void CZEEditCenter::EnableFocusFrame()
{
    m_nOptions |= ZE_EDIT_CENTER_ALWAYS_FRAMED;
    // The frame image is made only over a background image and only once, so repeated calls keep
    // the existing one.
    if (m_pBGImage && !m_pFrameImage) {
        auto frame = std::make_unique<CZECNLTSegFrameImgData>();
        frame->m_nCornerId = 3336;
        frame->m_nSideId = 3340;
        frame->m_nTopId = 3334;
        m_pFrameImage = std::move(frame);
    }
}

void CZEEditCenter::SelectText()
{
    if (GetWindowText().empty())
        return;
    SetSel(0, -1);
    SendMessage(ui::kit::EM_SCROLLCARET);
}

ui::LRESULT CZEEditCenter::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    switch (message) {
    case WM_CREATE: {
        // The kit edit is created first; if it reports -1, there is no usable window to
        // recalculate.
        const LRESULT result = Edit::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        // The frame is calculated at once.
        ui::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        return result;
    }
    case WM_NCCALCSIZE: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // A non-empty m_rcFrameCache means the margins are done; then, and for multi-line edits,
        // the kit edit handles the message.
        if (!rect || (GetStyle() & kit::ES_MULTILINE) || !m_rcFrameCache.IsEmpty())
            break;
        gdi::Dc* dc = ui::GetDC(m_hWnd);
        int t = 0;
        if (dc) {
            // The text is measured in the edit's own font, as a fresh DC would have another one
            // selected; the old font goes back before the DC is released.
            const gdi::HFONT font = reinterpret_cast<gdi::HFONT>(SendMessage(WM_GETFONT));
            const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
            t = dc->GetTextExtent(u"Ky").cy;
            if (old)
                dc->SelectObject(old);
            ui::ReleaseDC(m_hWnd, dc);
        }
        const int h = rect->Height();
        // Half the spare height, or a quarter when half is under 5, or a fixed minimum when even
        // that is under 2. With text 16 high, height 30 gives 7, height 24 gives 4 and then 2, and
        // height 20 gives 2, then 1, then 2 if framed or 0 if not. Text taller than the edit gives
        // a negative value and also ends at 2 or 0.
        int b = (h - t) / 2;
        if (b < 5)
            b = (h - t) / 4;
        if (b < 2)
            b = IsFramed() ? 2 : 0;
        m_nVMargin = b;
        m_rcFrameCache = RECT{0, 0, 1, 1}; // the margins are computed
        if (m_bCentreVertically || IsFramed()) {
            rect->top += b;
            // The lower limit keeps the rectangle from turning inside out in a very small edit.
            rect->bottom = std::max(rect->top, rect->bottom - b);
        }
        const int m = ZE_ScaleInt(m_nHMargin);
        rect->left += m;
        rect->right = std::max(rect->left, rect->right - m);
        return 0;
    }
    case WM_NCPAINT: {
        const bool focusFrame = IsFramed() && GetFocus() == m_hWnd && m_pBGImage;
        DrawNcFrame(m_hWnd, 0x111111, focusFrame ? 0x444444 : 0xFFFFFFFFu);
        return 0;
    }
    case WM_CHAR:
        switch (wParam) {
        case u'*': case u'/': case u':': case u'<': case u'>': case u'?': case u'\\': case u'|':
            return 0;
        default:
            break;
        }
        break;
    case WM_LBUTTONDOWN:
        // The focus is checked before the kit edit handles the press, which may take the focus.
        // Selecting waits for the release, because the press still places the caret.
        if (GetFocus() != m_hWnd)
            m_bSelectOnRelease = true;
        break;
    case WM_LBUTTONUP: {
        const bool select = m_bSelectOnRelease && !(GetStyle() & kit::ES_MULTILINE);
        // The flag is cleared before the base call, so one press leads to one selection at most.
        m_bSelectOnRelease = false;
        const LRESULT result = Edit::WindowProc(message, wParam, lParam);
        if (select)
            SelectText();
        return result;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // Handling a focus change can destroy the window, so only this local handle is used after
        // the base call.
        const HWND hwnd = m_hWnd;
        const LRESULT result = Edit::WindowProc(message, wParam, lParam);
        if (IsWindow(hwnd))
            ui::RedrawWindow(hwnd, nullptr, RDW_INVALIDATE | RDW_FRAME);
        return result;
    }
    default:
        break;
    }
    return Edit::WindowProc(message, wParam, lParam);
}

// ---- numeric edit with a suffix ----

CZEEditNumExtra::CZEEditNumExtra()
{
    m_clrOuter = 0x1C1C1C;
    SetDefaultBackground();
    auto frame = std::make_unique<CZECNLTSegFrameImgData>();
    frame->m_nCornerId = 3336;
    frame->m_nSideId = 3340;
    frame->m_nTopId = 3334;
    m_pFrameImage = std::move(frame);
    // These must be set before the window is created, since the margins are worked out during
    // creation.
    m_bCentreVertically = true;
    m_nOptions = ZE_EDIT_CENTER_ALWAYS_FRAMED;
    m_nHMargin = 1;
}

std::u16string CZEEditNumExtra::GetTextWithoutSuffix() const
{
    const std::u16string text = GetWindowText();
    // Searching for an empty suffix would match at position 0 and return no text at all, hence the
    // early return.
    if (m_strSuffix.empty())
        return text;
    const size_t at = text.find(m_strSuffix);
    return at == std::u16string::npos ? text : text.substr(0, at);
}

// Expects text without the suffix, which is added back here. Text whose value is in range stays as
// typed, so "007" keeps its zeros. Empty text counts as 0 and is replaced only if 0 is out of
// range: a minimum of 1 turns it into "1".
void CZEEditNumExtra::ClampText(std::u16string text, bool moveCaret)
{
    const int value = ZE_LeadingInt(text);
    if (value < m_nMin)
        text = std::u16string(QString::number(m_nMin).toStdU16String());
    else if (m_nMax != -1 && value > m_nMax)
        text = std::u16string(QString::number(m_nMax).toStdU16String());
    SetWindowText((text + m_strSuffix).c_str());
    if (!moveCaret)
        return;
    SendMessage(ui::WM_SETREDRAW, ui::FALSE);
    // The length is taken after clamping and without the suffix, so the caret lands between number
    // and suffix: 3 for "120 px" with suffix " px".
    const int caret = int(text.size());
    SetSel(caret, caret);
    SendMessage(ui::kit::EM_SCROLLCARET);
    SendMessage(ui::WM_SETREDRAW, ui::TRUE);
    Invalidate(ui::FALSE);
}

int CZEEditNumExtra::Step(int delta)
{
    // The sum is formed in 64 bits, so a step beyond the int limits is clamped instead of
    // overflowing.
    const int64_t next = int64_t(ZE_LeadingInt(GetTextWithoutSuffix())) + delta;
    const int value = int(std::clamp<int64_t>(next, INT_MIN, INT_MAX));
    ClampText(QString::number(value).toStdU16String(), false);
    return 1;
}

void CZEEditNumExtra::SelectText()
{
    const std::u16string text = GetWindowText();
    if (m_strSuffix.empty() || text.find(m_strSuffix) == std::u16string::npos) {
        CZEEditCenter::SelectText();
        return;
    }
    // Only the number is selected, so typing over it leaves the suffix: "120 px" with suffix " px"
    // gives 6 - 3 = 3 characters. This counts on the suffix being at the end.
    const int length = int(text.size()) - int(m_strSuffix.size());
    if (length > 0) {
        SetSel(0, length);
        SendMessage(ui::kit::EM_SCROLLCARET);
    }
}

bool CZEEditNumExtra::AllDigits(int start, int end) const
{
    const std::u16string text = GetWindowText();
    for (int i = std::max(0, start); i < std::min(end, int(text.size())); ++i)
        if (text[size_t(i)] < u'0' || text[size_t(i)] > u'9')
            return false;
    return true;
}

ui::LRESULT CZEEditNumExtra::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_CHAR:
        if (wParam == VK_BACK) {
            // The deleting message: the same check as its key-down.
            int start = 0, end = 0;
            GetSel(start, end);
            // Without a selection, Backspace removes the character before the caret, so that one
            // is checked. In "120 px" a caret at 4 tests the blank at 3, and the key is dropped.
            if (start == end && start > 0)
                --start;
            if (!AllDigits(start, end))
                return 0;
            return Edit::WindowProc(message, wParam, lParam);
        }
        if (wParam >= u'0' && wParam <= u'9')
            return Edit::WindowProc(message, wParam, lParam);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_BACK || wParam == VK_DELETE) {
            int start = 0, end = 0;
            GetSel(start, end);
            if (wParam == VK_BACK && start == end && start > 0)
                --start;
            if (!AllDigits(start, end))
                return 0; // the suffix stays
        }
        break;
    case WM_KILLFOCUS:
        m_bSelectOnRelease = false;
        break;
    case WM_SETCURSOR:
        if (LOWORD(uintptr_t(lParam)) == HTCLIENT && !(m_nDragFlags & ZE_NUMX_BUTTON_DOWN)) {
            if (QWidget* widget = GetWindowWidget(m_hWnd))
                widget->setCursor(Qt::SizeHorCursor);
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN: {
        const LRESULT result = CZEEditCenter::WindowProc(message, wParam, lParam);
        SetCapture();
        m_nDragFlags |= ZE_NUMX_BUTTON_DOWN;
        // The drag measures its steps from here.
        m_nLastX = point.x;
        return result;
    }
    case WM_MOUSEMOVE: {
        const LRESULT result = CZEEditCenter::WindowProc(message, wParam, lParam);
        RECT client;
        GetClientRect(&client);
        // The capture is held while the pointer merely hovers, so the move that leaves the edit
        // still arrives and can clear the hover flag. During a drag it is kept outside too.
        if (client.Contains(point)) {
            if (GetCapture() != m_hWnd)
                SetCapture();
            m_nDragFlags |= ZE_NUMX_OVER;
        } else {
            if (!(m_nDragFlags & ZE_NUMX_BUTTON_DOWN) && GetCapture() == m_hWnd)
                ReleaseCapture();
            m_nDragFlags &= ~ZE_NUMX_OVER;
        }
        if (m_nDragFlags & ZE_NUMX_BUTTON_DOWN) {
            int step = 0;
            // m_nLastX moves only with a step, so slow one-pixel moves add up. From 100, a move to
            // 101 does nothing and 102 steps once; a jump from 102 to 110 is also a single step.
            if (std::abs(point.x - m_nLastX) >= 2) {
                step = point.x > m_nLastX ? 1 : -1;
                m_nLastX = point.x;
            }
            m_nDragFlags |= ZE_NUMX_DRAGGED;
            Step(step);
        }
        return result;
    }
    case WM_LBUTTONUP: {
        const LRESULT result = CZEEditCenter::WindowProc(message, wParam, lParam);
        if (GetCapture() == m_hWnd)
            ReleaseCapture();
        if (m_nDragFlags & ZE_NUMX_BUTTON_DOWN) {
            m_nDragFlags &= ~ZE_NUMX_BUTTON_DOWN;
            if (m_nDragFlags & ZE_NUMX_DRAGGED) {
                m_nDragFlags &= ~ZE_NUMX_DRAGGED;
                ui::SetFocus(nullptr); // the owner sees the focus go and commits
            }
        }
        return result;
    }
    case WM_MOUSEWHEEL:
        if (GetFocus() != m_hWnd)
            ui::SetFocus(nullptr);
        // Only the sign of the wheel delta counts, so each message is one step however far the
        // wheel turned.
        Step(int16_t(HIWORD(wParam)) < 0 ? -1 : 1);
        return 0;
    case kit::OCM_CTLCOLOREDIT:
    case kit::OCM_CTLCOLORSTATIC: {
        // The brush is made on the first request and then kept, so m_clrThemeBack has to be set
        // before the edit first paints.
        if (!m_pBackBrush)
            m_pBackBrush = std::make_unique<gdi::Brush>(m_clrThemeBack);
        auto* dc = reinterpret_cast<gdi::Dc*>(wParam);
        dc->SetBkColor(m_clrThemeBack);
        const bool over = m_nDragFlags & ZE_NUMX_OVER;
        // Focus takes precedence over hovering when the text colour is chosen.
        dc->SetTextColor(GetFocus() == m_hWnd ? m_clrThemeFocusText : over ? 0xFFFFFF : m_clrThemeText);
        return reinterpret_cast<LRESULT>(m_pBackBrush.get());
    }
    default:
        break;
    }
    return CZEEditCenter::WindowProc(message, wParam, lParam);
}
