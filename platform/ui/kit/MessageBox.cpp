/*
 * Builds message boxes entirely in code, as kit dialogs whose label and buttons are created and
 * placed when the dialog initialises. The parameters are copied into the dialog and their button
 * list is completed first, because measuring, access keys and the reported state all read that
 * copy. Button presses from the keyboard or from a responder are turned into BM_CLICK, so they end
 * the dialog by the same route as a mouse click, with the button's id as result. The modal entry
 * point consults the shared responder, while the modeless one only creates and shows the window.
 */
#include "MessageBox.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "gdi/Dc.h"
#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ui/NonClient.h"
#include "ui/Window.h"
#include "ui/kit/Button.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/Static.h"

namespace ui::kit {

namespace {

// Lengths at 100 %.
constexpr int kMargin = 16, kGap = 8, kButtonHeight = 26, kDefaultButtonWidth = 90, kButtonPadding = 10,
              kMaxTextWidth = 420, kMinClientWidth = 220;
// Shown() finds the label by this id to read its text back, so no button may use the same one.
constexpr int kTextId = 0xFFFF;
constexpr COLORREF kTextColor = 0xDDDDDD;

// One responder is shared by all boxes; the function-local static is constructed on first use,
// independent of static initialisation order elsewhere.
std::function<int(const ShownMessageBox&)>& Responder()
{
    static std::function<int(const ShownMessageBox&)> responder;
    return responder;
}

// Rounds to the nearest pixel with halves going up: 26 at a factor of 1.25 is 32.5 and gives 33.
int Scaled(int length) { return int(std::floor(length * DialogTemplates::ScaleFactor() + 0.5)); }

// Captions stay empty here and are filled in from the ids by the dialog's constructor. An unlisted
// type gets a single OK button.
std::vector<MessageBoxButton> ButtonsOfStyle(uint32_t style)
{
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, {}, true}, {IDCANCEL, {}, true}};
    case MB_YESNOCANCEL: return {{IDYES, {}, true}, {IDNO, {}, true}, {IDCANCEL, {}, true}};
    case MB_YESNO: return {{IDYES, {}, true}, {IDNO, {}, true}};
    default: return {{IDOK, {}, true}};
    }
}

// The text's extent in font, wrapped at maxWidth.
SIZE MeasureText(const std::u16string& text, gdi::HFONT font, int maxWidth, uint32_t format)
{
    std::unique_ptr<gdi::Dc, bool (*)(gdi::Dc*)> dc(gdi::Dc::CreateCompatibleDC(nullptr), &gdi::Dc::DeleteDC);
    // Empty text takes no room, so Layout() then leaves only the margins above the button row.
    if (!dc || text.empty())
        return SIZE{0, 0};
    if (font)
        dc->SelectObject(font);
    RECT box{0, 0, maxWidth, 0};
    // DT_CALCRECT draws nothing and only adjusts box to the extent of the text.
    dc->DrawText(text, &box, format | gdi::DT_CALCRECT);
    return SIZE{box.Width(), box.Height()};
}

// The access key of a caption: the character after a single '&', upper-cased
// as a virtual key is; 0 without one.
char16_t AccessKey(const std::u16string& caption)
{
    // Stopping one short of the end means a trailing '&' yields no key, and an empty caption never
    // enters the loop. For "A&&B&c" the pair at 1 and 2 is skipped, and the '&' at 4 gives 'C'.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        const char16_t key = caption[i + 1];
        if (key == u'&') {
            ++i; // "&&" is a plain ampersand
            continue;
        }
        return key >= u'a' && key <= u'z' ? char16_t(key - u'a' + u'A') : key;
    }
    return 0;
}

DialogTemplate BoxTemplate(const MessageBoxParams& params)
{
    DialogTemplate tmpl;
    tmpl.id = 0;
    tmpl.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    tmpl.caption = params.caption;
    tmpl.file = "message box";
    return tmpl;
}

class MessageBoxDialog : public Dialog {
public:
    explicit MessageBoxDialog(const MessageBoxParams& params) : Dialog(BoxTemplate(params), nullptr), m_params(params)
    {
        SetOwnerWindow(params.owner);
        // Buttons given explicitly win over the style's set.
        if (m_params.buttons.empty())
            m_params.buttons = ButtonsOfStyle(params.style);
        // Keeps the first three buttons at most; the min ensures that a shorter list is not
        // padded.
        m_params.buttons.resize(std::min<size_t>(m_params.buttons.size(), 3));
        for (MessageBoxButton& button : m_params.buttons)
            if (button.kitCaption) {
                // Must happen before Layout(), which sizes the buttons from these captions.
                button.caption = DefaultButtonCaption(button.id);
                button.kitCaption = false;
            }
        m_bFramedCaption = TRUE;
        EnableVisualManagerStyle(TRUE, TRUE);
        if (params.closeImages[0])
            SetCaptionButtonImage(SC_CLOSE, params.closeImages[0], params.closeImages[1], params.closeImages[2]);
    }

    // Takes a snapshot for the responder and needs the window and its controls to exist. Button
    // rectangles are converted to the box's client coordinates: a 90 by 26 button at screen (500,
    // 400), with the client origin at (480, 300), becomes {20, 100, 110, 126}.
    ShownMessageBox Shown() const
    {
        ShownMessageBox shown;
        shown.hwnd = m_hWnd;
        shown.owner = ui::GetParent(m_hWnd);
        shown.caption = GetWindowText();
        shown.text = ui::GetWindowText(ui::GetDlgItem(m_hWnd, kTextId));
        shown.buttons = m_params.buttons;
        for (const auto& button : m_buttons) {
            RECT rect;
            ui::GetWindowRect(*button, &rect);
            POINT origin{rect.left, rect.top};
            ui::ScreenToClient(m_hWnd, &origin);
            shown.buttonRects.push_back(RECT{origin.x, origin.y, origin.x + rect.Width(), origin.y + rect.Height()});
        }
        return shown;
    }

    // Presses the button of id, or closes the box for 0 / an unknown id.
    void Answer(int id)
    {
        for (const auto& button : m_buttons)
            if (button->GetDlgCtrlID() == id) {
                button->SendMessage(BM_CLICK);
                return;
            }
        // Posted, not sent, so the close is handled by the message loop after the caller has
        // returned.
        PostMessage(WM_CLOSE);
    }

    BOOL OnInitDialog() override
    {
        Dialog::OnInitDialog();
        Layout();
        return TRUE;
    }

    // The box's keys: Enter presses the focused button (else the first, the
    // default one), Space the focused one, Escape closes the box (its close
    // answer, IDCANCEL), Alt and a button's access key press that button.
    BOOL PreTranslateMessage(MSG* msg) override
    {
        const bool sys = msg->message == WM_SYSKEYDOWN;
        if ((msg->message != WM_KEYDOWN && !sys) || m_buttons.empty())
            return Dialog::PreTranslateMessage(msg);
        const int key = int(msg->wParam);
        Button* focused = nullptr;
        for (const auto& button : m_buttons)
            if (button->GetSafeHwnd() == ui::GetFocus())
                focused = button.get();
        if (!sys && key == VK_RETURN) {
            (focused ? focused : m_buttons.front().get())->SendMessage(BM_CLICK);
            return TRUE;
        }
        if (!sys && key == VK_SPACE) {
            if (focused)
                focused->SendMessage(BM_CLICK);
            // Space is consumed even when no button has the focus.
            return TRUE;
        }
        if (!sys && key == VK_ESCAPE) {
            // Ends the dialog without going through a button, so IDCANCEL is returned even for a
            // box that has no Cancel button.
            EndDialog(IDCANCEL);
            return TRUE;
        }
        if (sys)
            for (size_t i = 0; i < m_buttons.size() && i < m_params.buttons.size(); ++i)
                if (const char16_t access = AccessKey(m_params.buttons[i].caption); access && int(access) == key) {
                    // The first button with a matching key wins: "&Yes" answers Alt+Y. The default
                    // captions contain no '&' and so have no access key.
                    m_buttons[i]->SendMessage(BM_CLICK);
                    return TRUE;
                }
        return Dialog::PreTranslateMessage(msg);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A nonzero lParam is the control's window handle, which separates button clicks from menu
        // and accelerator commands; those go on to the base class.
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && lParam) {
            EndDialog(LOWORD(wParam));
            return 0;
        }
        if (message == WM_ERASEBKGND && wParam) {
            auto* dc = reinterpret_cast<gdi::Dc*>(wParam);
            RECT box;
            dc->GetClipBox(&box);
            dc->FillSolidRect(box, 0x222222);
            // Nonzero reports the background as erased, so no default fill follows.
            return 1;
        }
        return Dialog::WindowProc(message, wParam, lParam);
    }

private:
    void Layout()
    {
        const int margin = Scaled(kMargin), gap = Scaled(kGap), height = Scaled(kButtonHeight);
        // DT_NOPREFIX matches the label's SS_NOPREFIX; if only one of them were set, an '&' in the
        // text would be measured differently from how it is drawn.
        const uint32_t textFormat = gdi::DT_WORDBREAK | gdi::DT_NOPREFIX;
        const SIZE text = MeasureText(m_params.text, m_params.textFont, Scaled(kMaxTextWidth), textFormat);
        // A positive buttonWidth is used as given, without scaling. Otherwise all buttons share
        // the width of the widest caption plus padding: at 100 % a caption of 100 pixels makes
        // each 120 wide.
        int width = m_params.buttonWidth;
        if (width <= 0) {
            width = Scaled(kDefaultButtonWidth);
            for (const MessageBoxButton& button : m_params.buttons)
                width = std::max(width, MeasureText(button.caption, m_params.buttonFont, 10000, gdi::DT_SINGLELINE).cx +
                                            2 * Scaled(kButtonPadding));
        }
        const int count = int(m_params.buttons.size());
        const int row = count * width + std::max(0, count - 1) * gap;
        // The widest of text, button row and minimum decides. At 100 % two 90 pixel buttons make a
        // row of 188, or 220 with margins, while three make 286, or 318.
        const int clientWidth = std::max({text.cx + 2 * margin, row + 2 * margin, Scaled(kMinClientWidth)});
        const int clientHeight = margin + text.cy + margin + height + margin;

        auto label = std::make_unique<Static>();
        label->m_clrText = kTextColor;
        const RECT textRect{margin, margin, clientWidth - margin, margin + text.cy};
        if (label->Create(m_params.text.c_str(), SS_LEFT | SS_NOPREFIX | WS_VISIBLE, textRect, this, kTextId))
            label->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_params.textFont), FALSE);
        m_label = std::move(label);
        // The row stands at the right, in the given order.
        int x = clientWidth - margin - row;
        const int y = clientHeight - margin - height;
        std::vector<Button*> made;
        for (const MessageBoxButton& spec : m_params.buttons) {
            auto button = std::make_unique<Button>();
            if (button->Create(spec.caption.c_str(), BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP,
                               RECT{x, y, x + width, y + height}, this, UINT(spec.id))) {
                button->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_params.buttonFont), FALSE);
                // The raw pointers stay valid as m_buttons grows, since the vector moves the
                // owners and not the Button objects.
                made.push_back(button.get());
                m_buttons.push_back(std::move(button));
            }
            x += width + gap;
        }
        // Runs once the buttons exist with their font and position set; the box keeps ownership of
        // them.
        if (m_params.styleButtons)
            m_params.styleButtons(made);

        // The client size above, the frame around it, centred on the owner.
        RECT window;
        GetWindowRect(&window);
        const RECT insets = NonClientInsets(m_hWnd);
        const int outerWidth = clientWidth + insets.left + insets.right;
        const int outerHeight = clientHeight + insets.top + insets.bottom;
        // Without an owner the box is centred on its own current rectangle.
        RECT around = window;
        const HWND owner = ui::GetParent(m_hWnd);
        if (owner)
            ui::GetWindowRect(owner, &around);
        SetWindowPos(nullptr, around.left + (around.Width() - outerWidth) / 2,
                     around.top + (around.Height() - outerHeight) / 2, outerWidth, outerHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (!m_buttons.empty())
            m_buttons.front()->SetFocus();
    }

    MessageBoxParams m_params;
    std::unique_ptr<Static> m_label;
    std::vector<std::unique_ptr<Button>> m_buttons;
};

} // namespace

// The dialog class is local to this file, so other code can recognise a box only through this
// test. A handle that maps to no object or to another class gives false.
bool IsMessageBoxWindow(HWND hwnd)
{
    return dynamic_cast<MessageBoxDialog*>(Wnd::FromHandle(hwnd)) != nullptr;
}

std::u16string DefaultButtonCaption(int id)
{
    switch (id) {
    case IDOK: return u"OK";
    case IDCANCEL: return u"Cancel";
    case IDABORT: return u"Abort";
    case IDRETRY: return u"Retry";
    case IDIGNORE: return u"Ignore";
    case IDYES: return u"Yes";
    case IDNO: return u"No";
    default: return u"";
    }
}

// Replaces any earlier responder; an empty function turns automatic answering off.
void SetMessageBoxResponder(std::function<int(const ShownMessageBox& shown)> responder)
{
    Responder() = std::move(responder);
}

// The caller owns the returned object, and gets null when the window can't be created. The
// responder is not asked here.
std::unique_ptr<Dialog> CreateMessageBoxWindow(const MessageBoxParams& params)
{
    auto box = std::make_unique<MessageBoxDialog>(params);
    if (!box->Create(0, nullptr))
        return nullptr;
    box->ShowWindow(SW_SHOWNA);
    return box;
}

int MessageBoxIndirect(const MessageBoxParams& params)
{
    MessageBoxDialog box(params);
    if (Responder()) {
        // Set before DoModal() so that it applies to this box. The lambda holds box by reference,
        // which works because box lives on this stack frame until DoModal() returns.
        SetNextModalHook([&box](HWND) {
            const ShownMessageBox shown = box.Shown();
            // The responder is checked again because it may have been cleared since the hook was
            // set; 0 then closes the box.
            box.Answer(Responder() ? Responder()(shown) : 0);
        });
    }
    return int(box.DoModal());
}

} // namespace ui::kit
