/*
 * Builds dialog windows from templates, runs them modally or modeless, draws their caption buttons
 * through the visual manager and moves values between controls and variables. Both ways of opening
 * go through CreateFromTemplate, which makes the window and its controls and then sends
 * WM_INITDIALOG; DoModal then disables the owner and spins RunModal until m_running turns false.
 * OK, Cancel and closing arrive as WM_COMMAND in WindowProc, and EndDialog stores the result and
 * wakes the loop. The caption buttons share m_pushedHit and m_hotHit between painting, hit testing
 * and mouse handling. The DDX functions run inside UpdateData and report failure through the
 * DataExchange they are given.
 */
#include "Dialog.h"

#include "Button.h"
#include "WinApp.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "VXLog.h"
#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/NonClient.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace ui::kit {

namespace {

// Runs the next-modal hook from inside the run's own queue.
UINT ModalHookMessage()
{
    // Registered once and kept, since the number is known only at run time; WindowProc therefore
    // compares it with an if before its switch.
    static const UINT message = RegisterWindowMessage(u"VXKitModalHook");
    return message;
}

std::function<void(HWND)>& NextModalHook()
{
    // One slot for the whole program: setting a new hook replaces one that is still waiting.
    static std::function<void(HWND)> hook;
    return hook;
}

void DeleteFont(gdi::Font* font)
{
    if (font)
        gdi::DeleteObject(font);
}

std::string Utf8(const std::u16string& text)
{
    // Gives plain ASCII for the log: each UTF-16 unit from 0x80 up becomes one '?', so a character
    // made of a surrogate pair shows as two.
    std::string out;
    for (char16_t c : text)
        out += c < 0x80 ? char(c) : '?';
    return out;
}

// Win32's MulDiv for the small positive values of font heights.
int MulDiv(int value, int numerator, int denominator)
{
    // Adding half the denominator rounds to nearest: 8 points at 96 dpi give (768 + 36) / 72 = 11.
    // The product is taken in 64 bits so that it cannot overflow an int.
    return int((int64_t(value) * numerator + denominator / 2) / denominator);
}

// The modal runs in progress, innermost last.
std::vector<Dialog*>& RunningDialogs()
{
    static std::vector<Dialog*> running;
    return running;
}

// Moves a top-level dialog that reaches off its monitor into the work area
// of the monitor nearest its middle, whole when it fits and by its top-left
// corner when it does not
// (centred on a tall owner at a large scale, its caption lay above the
// screen, out of reach).
void KeepInWorkArea(HWND hwnd)
{
    RECT rect;
    Monitor monitor;
    if (!ui::GetWindowRect(hwnd, &rect) ||
        !Screen::MonitorFromPoint(POINT{rect.left + rect.Width() / 2, rect.top + rect.Height() / 2}, monitor))
        return;
    // One wholly on its monitor stays where its owner put it (a pop-up
    // placed against the monitor's edge may cover a panel, as it does there).
    const RECT& whole = monitor.whole;
    if (rect.left >= whole.left && rect.top >= whole.top && rect.right <= whole.right && rect.bottom <= whole.bottom)
        return;
    const RECT& work = monitor.work;
    // The inner min pulls the right edge in, the outer max then protects the left edge. With a
    // work area of 0 to 1920, a dialog 400 wide at 1700 moves to 1520; one 2000 wide at -40 gets
    // min(-40, -80) = -80 and then 0, so its top-left corner stays reachable.
    const int x = std::max(int(work.left), std::min(int(rect.left), int(work.right) - rect.Width()));
    const int y = std::max(int(work.top), std::min(int(rect.top), int(work.bottom) - rect.Height()));
    if (x != rect.left || y != rect.top)
        ui::SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

// Only asks the runs to end: each DoModal returns later, when control is back in its own loop,
// innermost first. The loop walks a copy, so the shared list may change meanwhile, and the count
// is that of the runs found at the call.
int Dialog::EndRunningDialogs(int result)
{
    const std::vector<Dialog*> running = RunningDialogs();
    for (Dialog* dialog : running)
        dialog->EndDialog(result);
    return int(running.size());
}

void SetNextModalHook(std::function<void(HWND dialog)> fn) { NextModalHook() = std::move(fn); }

namespace {
// WS_EX_CONTEXTHELP: the caption's help button.
constexpr uint32_t kExContextHelp = 0x00000400;
} // namespace

Dialog::Dialog(UINT templateId, Wnd* parent)
    : m_templateId(templateId), m_parent(parent), m_templateFont(nullptr, &DeleteFont)
{
    // Template buttons and labels get the kit's class procedures.
    EnsureKitControls();
}

// Keeps its own copy of the template, so the caller's may go away as soon as the constructor
// returns.
Dialog::Dialog(const DialogTemplate& tmpl, Wnd* parent)
    : m_templateId(UINT(tmpl.id)), m_parent(parent), m_ownTemplate(std::make_unique<DialogTemplate>(tmpl)),
      m_templateFont(nullptr, &DeleteFont)
{
    EnsureKitControls();
}

const DialogTemplate* Dialog::FindTemplate() const
{
    // An own template wins over the id, even when Create is later given another id. The lookup by
    // id can yield null, which callers check.
    return m_ownTemplate ? m_ownTemplate.get() : DialogTemplates::Find(int(m_templateId));
}

Dialog::~Dialog()
{
    // Done in the destructor body, while the members that WindowProc uses still exist. A derived
    // class's part is gone by now, so its overrides no longer see the messages of this
    // destruction.
    if (m_hWnd)
        Wnd::DestroyWindow();
}

void Dialog::EnableVisualManagerStyle(BOOL enable, BOOL nonClientArea)
{
    m_visualManagerStyle = enable;
    // The caption is drawn by the visual manager only when both arguments are true; this flag
    // gates WM_NCPAINT, WM_NCACTIVATE and WM_ACTIVATEAPP below.
    m_visualManagerNCArea = enable && nonClientArea;
}

void Dialog::EnableLayout(BOOL enable) { m_layout = enable; }

void Dialog::SetCaptionButtonImage(UINT command, int normal, int hot, int pressed)
{
    // Keyed by the command a button sends, not by its hit code, so one button can show different
    // images as its command changes. A second call for the same command replaces the first.
    m_captionImages[command] = CaptionImages{normal, hot, pressed};
}

bool Dialog::GetCaptionButtonImage(UINT command, CaptionImages& images) const
{
    const auto it = m_captionImages.find(command);
    if (it == m_captionImages.end())
        return false;
    images = it->second;
    return true;
}

// Checks everything it can before a window exists; once the window is made, a control that fails
// takes the whole dialog down again, so the caller gets either a complete dialog or FALSE. The
// dialog is left hidden, for Create or DoModal to show.
BOOL Dialog::CreateFromTemplate(HWND parentOrOwner)
{
    if (m_hWnd) {
        VXI_LogOut(EVX_LOG_ERROR, "Dialog: template %u: the dialog exists already", m_templateId);
        return FALSE;
    }
    const DialogTemplate* tmpl = FindTemplate();
    if (!tmpl) {
        VXI_LogOut(EVX_LOG_ERROR, "Dialog: no dialog template %u", m_templateId);
        return FALSE;
    }
    if (!tmpl->fault.empty()) {
        VXI_LogOut(EVX_LOG_ERROR, "Dialog: template %u cannot be made: %s", m_templateId, tmpl->fault.c_str());
        return FALSE;
    }
    const double factor = DialogTemplates::ScaleFactor();
    const RECT client = DialogUnitsToPixels(tmpl->units, factor);
    const bool child = (tmpl->style & WS_CHILD) != 0;
    if (child && !parentOrOwner) {
        VXI_LogOut(EVX_LOG_ERROR, "%s:%d: template %u is a child dialog and needs a parent", tmpl->file.c_str(),
                   tmpl->line, m_templateId);
        return FALSE;
    }
    // Shown by the caller (DoModal) or by the template's WS_VISIBLE once made.
    const uint32_t style = tmpl->style & ~WS_VISIBLE;
    // Made empty and sized once below: its surface is allocated only once.
    if (!CreateEx(tmpl->exStyle, u"#32770", tmpl->caption.c_str(), style, 0, 0, 0, 0, parentOrOwner, 0))
        return FALSE;
    // The template gives the client size: grow the window by its frame.
    const RECT insets = NonClientInsets(m_hWnd);
    // A client area of 300 by 200 with insets of 3, 28, 3 and 3 (left, top, right, bottom) makes a
    // window of 306 by 231. The insets are asked of the live window, so this must follow CreateEx.
    const int width = client.Width() + insets.left + insets.right;
    const int height = client.Height() + insets.top + insets.bottom;
    int x = 0, y = 0;
    if (!child) {
        // Centred on the owner, else on the primary work area.
        RECT around;
        Monitor monitor;
        if (!(parentOrOwner && ui::GetWindowRect(parentOrOwner, &around)) && Screen::PrimaryMonitor(monitor))
            around = monitor.work;
        // An owner at 100 that is 800 wide puts a dialog of 306 at 100 + 494 / 2 = 347. A dialog
        // larger than its owner gets a negative offset and may reach off the screen, which
        // KeepInWorkArea mends later. A child dialog stays at 0, 0 of its parent.
        x = around.left + (around.Width() - width) / 2;
        y = around.top + (around.Height() - height) / 2;
    }
    ui::SetWindowPos(m_hWnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

    if (tmpl->fontPoint > 0) {
        gdi::LOGFONTW log;
        // Negative, as Win32 font heights go: the size of the characters themselves rather than of
        // the line cell.
        log.lfHeight = -MulDiv(tmpl->fontPoint, Screen::GetDeviceCaps(LOGPIXELSY), 72);
        log.lfFaceName = tmpl->fontFace;
        // The dialog owns the font and the controls only get its handle. The member is released
        // after the destructor body has destroyed the window, so the font outlasts the controls
        // that draw with it.
        m_templateFont.reset(gdi::CreateFontIndirect(&log));
    }
    const auto font = reinterpret_cast<WPARAM>(m_templateFont.get());
    if (font)
        SendMessage(WM_SETFONT, font, FALSE);
    for (const DialogItemTemplate& item : tmpl->items) {
        // Checked apart from the creation below so that the log tells a misspelt or unregistered
        // class from a control that failed to be made.
        if (!FindWindowClass(item.className)) {
            VXI_LogOut(EVX_LOG_ERROR, "%s:%d: control %d: unknown class \"%s\"", tmpl->file.c_str(), item.line,
                       item.id, Utf8(item.className).c_str());
            Wnd::DestroyWindow();
            return FALSE;
        }
        const RECT box = DialogUnitsToPixels(item.units, factor);
        const HWND control = ui::CreateWindowEx(item.exStyle, item.className.c_str(), item.text.c_str(), item.style,
                                                box.left, box.top, box.Width(), box.Height(), m_hWnd,
                                                uintptr_t(item.id), nullptr);
        if (!control) {
            VXI_LogOut(EVX_LOG_ERROR, "%s:%d: control %d of class \"%s\" cannot be made", tmpl->file.c_str(),
                       item.line, item.id, Utf8(item.className).c_str());
            Wnd::DestroyWindow();
            return FALSE;
        }
        // Sent to each control as it is made, because the WM_SETFONT above reached only the
        // dialog. No redraw is asked for, as nothing is visible yet.
        if (font)
            ui::SendMessage(control, WM_SETFONT, font, FALSE);
    }
    // Messages sent while the controls were made may have run code that destroyed the dialog.
    if (!m_hWnd)
        return FALSE;
    HWND firstTab = nullptr;
    for (HWND item = ui::GetWindow(m_hWnd, GW_CHILD); item; item = ui::GetWindow(item, GW_HWNDNEXT))
        if (ui::GetWindowLong(item, GWL_STYLE) & WS_TABSTOP)
            firstTab = item;
    // The answer is OnInitDialog's: nonzero lets the chosen tab stop take the focus, zero means
    // the initialisation has placed it itself. A child dialog does not take the focus from the
    // window it sits in.
    const LRESULT focusDefault = SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTab), 0);
    if (!m_hWnd)
        return FALSE; // destroyed by its own initialisation
    if (focusDefault && firstTab && !child)
        ui::SetFocus(firstTab);
    NoteFocusedControl();
    return TRUE;
}

void Dialog::NoteFocusedControl()
{
    // When the focus is on the dialog itself or outside it, the control noted earlier is kept, so
    // WM_ACTIVATE still has one to go back to.
    const HWND focus = ui::GetFocus();
    if (focus && ui::IsChild(m_hWnd, focus))
        m_focusedControl = focus;
}

BOOL Dialog::Create(UINT templateId, Wnd* parent)
{
    // A zero id or null parent keeps what the constructor was given.
    if (templateId)
        m_templateId = templateId;
    if (parent)
        m_parent = parent;
    if (!CreateFromTemplate(m_parent ? m_parent->GetSafeHwnd() : nullptr))
        return FALSE;
    if (!(GetStyle() & WS_CHILD))
        KeepInWorkArea(m_hWnd);
    // CreateFromTemplate took WS_VISIBLE out of the window's style, so the template is asked
    // again. Showing comes after KeepInWorkArea so that the dialog does not appear and then jump.
    if (const DialogTemplate* tmpl = FindTemplate(); tmpl && (tmpl->style & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    return TRUE;
}

// Returns only when the run is over: the result given to EndDialog, IDCANCEL when none was given,
// or -1 when the run could not start. The window is gone by then, but the object and its members
// remain for the caller to read.
intptr_t Dialog::DoModal()
{
    if (m_running) {
        VXI_LogOut(EVX_LOG_ERROR, "Dialog: template %u runs modally already", m_templateId);
        return -1;
    }
    // Taken up to the top-level window, since disabling a mere control or panel would leave the
    // rest of its window open to input.
    HWND owner = m_parent      ? ui::GetAncestorTopLevel(m_parent->GetSafeHwnd())
                 : m_ownerHwnd ? ui::GetAncestorTopLevel(m_ownerHwnd)
                               : ui::GetActiveWindow();
    if (owner && !ui::IsWindow(owner))
        owner = nullptr;
    // A dialog that names no owner while nothing is active belongs to the
    // main window, so that it stays above it.
    if (!owner)
        if (WinApp* app = WinApp::Get(); app && app->m_pMainWnd && ui::IsWindowVisible(app->m_pMainWnd->GetSafeHwnd()))
            owner = app->m_pMainWnd->GetSafeHwnd();
    if (!CreateFromTemplate(owner))
        return -1;
    if (ui::GetWindowLong(m_hWnd, GWL_STYLE) & WS_CHILD) {
        VXI_LogOut(EVX_LOG_ERROR, "Dialog: template %u is a child dialog and cannot run modally", m_templateId);
        Wnd::DestroyWindow();
        return -1;
    }
    // Whoever holds the mouse lets go before the owner is disabled.
    if (HWND capture = ui::GetCapture())
        ui::SendMessage(capture, WM_CANCELMODE, 0, 0);
    // Remembers whether this run did the disabling. An owner that was disabled already, say by an
    // outer modal run, must stay so afterwards.
    const bool disabledOwner = owner && ui::IsWindowEnabled(owner);
    if (disabledOwner)
        ui::EnableWindow(owner, FALSE);
    // Placed and sized by now (its initialisation may have resized it).
    KeepInWorkArea(m_hWnd);
    ShowWindow(SW_SHOW);
    // The dialog takes the window system's keyboard too: without a window
    // manager nothing else moves it off the owner.
    ui::SetForegroundWindow(m_hWnd);

    m_result = IDCANCEL;
    m_running = true;
    m_endWhenIdle = false;
    if (NextModalHook())
        PostMessage(ModalHookMessage());
    RunningDialogs().push_back(this);
    RunModal();
    // Removed by value, and before DoModal returns, as the caller may destroy the object right
    // after.
    std::erase(RunningDialogs(), this);
    m_running = false;
    m_endWhenIdle = false;

    // The owner comes back before the dialog goes, so it takes the activation.
    if (disabledOwner && ui::IsWindow(owner))
        ui::EnableWindow(owner, TRUE);
    // Null when the dialog was destroyed during its own run; then there is nothing left to destroy
    // and the activation is left alone.
    if (m_hWnd) {
        if (owner && ui::IsWindow(owner))
            ui::SetForegroundWindow(owner);
        Wnd::DestroyWindow();
    }
    return m_result;
}

void Dialog::RunModal()
{
    MSG msg;
    while (m_running) {
        // On a quit m_running is still true; DoModal clears it after the return, and the result
        // remains IDCANCEL unless EndDialog set another.
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            // The outer loop must see the quit too.
            PostQuitMessage(int(msg.wParam));
            return;
        }
        PreTranslateAndDispatch(&msg);
        // Only after a next-modal hook has run: once the queue is empty and nothing has ended the
        // dialog, it is cancelled, so a hook that leaves it open cannot hang the program.
        // PM_NOREMOVE leaves a waiting message for the next GetMessage.
        if (m_running && m_endWhenIdle && !PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
            EndDialog(IDCANCEL);
    }
}

void Dialog::EndDialog(int result)
{
    // Stored before the check, so a second call before DoModal returns replaces the first result.
    // On a dialog that is not running this is all that happens.
    m_result = result;
    if (!m_running)
        return;
    m_running = false;
    // Wakes the loop when the end comes from outside a dispatched message.
    if (m_hWnd)
        PostMessage(WM_NULL);
}

BOOL Dialog::OnInitDialog()
{
    // Fills the controls from the members, and through DDX_Control binds the control objects. An
    // override that needs either must call this first.
    UpdateData(FALSE);
    return TRUE;
}

// Runs DoDataExchange in one direction: TRUE reads the controls into the variables, FALSE writes
// them out. FALSE comes back as soon as one exchange has set m_bFailed, though values read before
// it have already been stored.
BOOL Dialog::UpdateData(BOOL saveAndValidate)
{
    DataExchange dx;
    dx.m_bSaveAndValidate = saveAndValidate;
    dx.m_pDlgWnd = this;
    DoDataExchange(&dx);
    return dx.m_bFailed ? FALSE : TRUE;
}

void Dialog::OnOK()
{
    // Input that fails to validate keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

// A modeless dialog is destroyed here, whereas OnOK leaves its window standing, since EndDialog
// closes nothing outside a modal run.
void Dialog::OnCancel()
{
    if (m_running)
        EndDialog(IDCANCEL);
    else
        Wnd::DestroyWindow();
}

// Worked out afresh on every call, in window coordinates, for both WM_NCPAINT and CaptionHitAt, so
// what is drawn and what can be clicked agree.
std::vector<CaptionButton> Dialog::GetCaptionButtons() const
{
    std::vector<CaptionButton> buttons;
    if (!m_hWnd)
        return buttons;
    const uint32_t style = GetStyle();
    // WS_CAPTION is two bits, one of which is WS_BORDER, so the whole mask is compared; a plain
    // test would take any bordered window for a captioned one.
    if ((style & WS_CHILD) || (style & WS_CAPTION) != WS_CAPTION || !(style & WS_SYSMENU))
        return buttons;
    RECT window;
    ui::GetWindowRect(m_hWnd, &window);
    const int frame = FrameWidthOfStyle(style);
    const int band = GetCaptionHeight();
    // At scale 1 a band of 30 gives min(26, 26) = 26; at 1.5 a band of 40 gives min(36, 39) = 36,
    // keeping the square inside the band. The max stops a very low band from giving a negative
    // side.
    const int side = std::max(0, std::min(band - 4, int(std::lround(26 * DialogTemplates::ScaleFactor()))));
    int right = window.Width() - frame - 2;
    const int top = frame + (band - side) / 2;
    const bool zoomed = style & WS_MAXIMIZE, iconic = style & WS_MINIMIZE;
    std::vector<int> hits = {HTKIT_CLOSE};
    if (GetExStyle() & kExContextHelp)
        hits.push_back(HTKIT_HELP);
    if (style & WS_MAXIMIZEBOX)
        hits.push_back(HTKIT_MAXBUTTON);
    if (style & WS_MINIMIZEBOX)
        hits.push_back(HTKIT_MINBUTTON);
    // Laid out from the right edge in the order of the list: in a window 306 wide with a frame of
    // 3 and a side of 26, close takes 275 to 301 and the next button 249 to 275.
    for (int hit : hits) {
        CaptionButton button;
        button.hit = hit;
        button.rect = RECT{right - side, top, right, top + side};
        // Looks pressed only while the pointer is over the button that was pressed; sliding off it
        // lifts it without ending the press.
        button.pushed = m_pushedHit == hit && m_hotHit == hit;
        button.hot = m_hotHit == hit;
        button.enabled = ui::IsWindowEnabled(m_hWnd) != FALSE;
        CaptionImages images;
        if (GetCaptionButtonImage(UINT(CaptionHitCommand(hit, zoomed, iconic)), images)) {
            button.images[0] = images.normal;
            button.images[1] = images.hot;
            button.images[2] = images.pressed;
        }
        buttons.push_back(button);
        right -= side;
    }
    return buttons;
}

void Dialog::SetHotHit(int hit)
{
    if (hit == m_hotHit)
        return;
    m_hotHit = hit;
    // No further WM_NCMOUSEMOVE comes once the pointer has left the window, so a timer polls the
    // pointer to end the hover.
    if (hit)
        SetTimer(kCaptionHoverTimer, kCaptionHoverPoll, nullptr);
    else
        KillTimer(kCaptionHoverTimer);
    RedrawFrame();
}

int Dialog::CaptionHitAt(POINT screen) const
{
    RECT window;
    ui::GetWindowRect(m_hWnd, &window);
    // For a window at 500, 300 a pointer at 790, 310 becomes 290, 10, the same origin as the
    // button rectangles.
    const POINT at{screen.x - window.left, screen.y - window.top};
    for (const CaptionButton& button : GetCaptionButtons())
        if (button.rect.Contains(at))
            return button.hit;
    return 0;
}

void Dialog::RedrawFrame()
{
    // RDW_UPDATENOW paints at once, so a press is seen before the next message; RDW_NOCHILDREN
    // spares the controls.
    if (m_hWnd)
        ui::RedrawWindow(m_hWnd, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
}

LRESULT Dialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ModalHookMessage()) {
        // Taken out and cleared before it is called, so the hook may set another one for a dialog
        // it opens itself. The explicit null is needed because a moved-from std::function has no
        // promised state.
        std::function<void(HWND)> hook = std::move(NextModalHook());
        NextModalHook() = nullptr;
        if (hook)
            hook(m_hWnd);
        if (m_running)
            m_endWhenIdle = true;
        return 0;
    }
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        // BN_CLICKED is 0, so the bare IDCANCEL sent by WM_CLOSE below passes this test just as a
        // button click does.
        if (HIWORD(wParam) == BN_CLICKED) {
            if (LOWORD(wParam) == IDOK) {
                OnOK();
                return 0;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                OnCancel();
                return 0;
            }
        }
        break;
    case WM_CLOSE:
        // As the dialog manager does: closing is the cancel command.
        SendMessage(WM_COMMAND, IDCANCEL, 0);
        return 0;
    case WM_ACTIVATE:
        // As the dialog manager does: the control that had the keyboard when
        // the dialog lost the activation (or that its initialisation chose)
        // gets it back, rather than the dialog itself. Only a control of the
        // dialog's own: one inside a dialog it holds keeps its keys (Escape)
        // from the outer dialog.
        if (LOWORD(wParam) == WA_INACTIVE) {
            NoteFocusedControl();
            return 0;
        }
        if (const HWND focus = ui::GetFocus(); focus == m_hWnd || !focus || !ui::IsChild(m_hWnd, focus)) {
            const HWND control = m_focusedControl;
            // The noted control may have been destroyed, hidden or disabled since; then the base
            // procedure decides where the focus goes.
            if (control && ui::IsWindow(control) && ui::GetParent(control) == m_hWnd && ui::IsWindowVisible(control) &&
                ui::IsWindowEnabled(control)) {
                ui::SetFocus(control);
                return 0;
            }
        }
        break;
    case WM_SETFONT:
        m_font = reinterpret_cast<gdi::HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_NCDESTROY:
        // A dialog destroyed during its own run ends the run.
        m_running = false;
        VisualManager::Get()->ForgetWindow(m_hWnd);
        break;
    case WM_NCPAINT:
        // When the visual manager declines to paint, the message goes on to the base procedure and
        // the frame is drawn there.
        if (m_visualManagerNCArea && (GetStyle() & WS_CAPTION) == WS_CAPTION && !(GetStyle() & WS_CHILD) &&
            VisualManager::Get()->OnNcPaint(m_hWnd, GetCaptionButtons(), nullptr))
            return 0;
        break;
    case WM_NCACTIVATE:
        if (m_visualManagerNCArea) {
            VisualManager::Get()->OnFrameNcActivate(m_hWnd, wParam ? TRUE : FALSE);
            return TRUE;
        }
        break;
    case WM_NCHITTEST: {
        // The base procedure decides first, and the buttons are looked for only outside the client
        // area, so a control lying there cannot be mistaken for one.
        const LRESULT hit = Wnd::WindowProc(message, wParam, lParam);
        if (hit != HTCLIENT && hit != HTNOWHERE)
            if (const int kitHit = CaptionHitAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
                return kitHit;
        return hit;
    }
    case WM_NCLBUTTONDOWN:
        if (wParam == HTKIT_CLOSE || wParam == HTKIT_MAXBUTTON || wParam == HTKIT_MINBUTTON || wParam == HTKIT_HELP) {
            // The capture brings the release here even when it happens off the window. From now on
            // the mouse arrives as client messages, handled under WM_MOUSEMOVE and WM_LBUTTONUP.
            m_pushedHit = m_hotHit = int(wParam);
            ui::SetCapture(m_hWnd);
            RedrawFrame();
            return 0;
        }
        break;
    case WM_NCMOUSEMOVE: {
        // Relies on the HTKIT codes being consecutive, with HTKIT_CLOSE lowest and HTKIT_HELP
        // highest; a new code must lie between them.
        const int hot = int(wParam) >= HTKIT_CLOSE && int(wParam) <= HTKIT_HELP ? int(wParam) : 0;
        if (!m_pushedHit && hot != m_hotHit)
            SetHotHit(hot);
        break;
    }
    case WM_TIMER:
        if (wParam == kCaptionHoverTimer) {
            POINT at{};
            if (!m_pushedHit && (!ui::GetCursorPos(&at) || CaptionHitAt(at) != m_hotHit))
                SetHotHit(0);
            return 0;
        }
        break;
    case WM_ACTIVATEAPP:
        if (m_visualManagerNCArea)
            VisualManager::Get()->OnFrameActivateApp(m_hWnd, wParam ? TRUE : FALSE);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (!m_pushedHit && m_hotHit && message == WM_MOUSEMOVE)
            SetHotHit(0); // the pointer went into the client area
        if (m_pushedHit) {
            // Client coordinates are negative over the caption, hence the signed macros and the
            // way through screen coordinates to CaptionHitAt.
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ui::ClientToScreen(m_hWnd, &at);
            const int over = CaptionHitAt(at) == m_pushedHit ? m_pushedHit : 0;
            if (message == WM_MOUSEMOVE) {
                if (over != m_hotHit) {
                    m_hotHit = over;
                    RedrawFrame();
                }
                return 0;
            }
            const int pressed = m_pushedHit;
            // Cleared before the capture is released: ReleaseCapture brings WM_CAPTURECHANGED,
            // which would otherwise take this press for a cancelled one.
            m_pushedHit = m_hotHit = 0;
            if (ui::GetCapture() == m_hWnd)
                ui::ReleaseCapture();
            RedrawFrame();
            // Sent last, since the close command can destroy the window. A release away from the
            // pressed button sends nothing.
            if (over)
                SendMessage(WM_SYSCOMMAND, CaptionHitCommand(pressed, GetStyle() & WS_MAXIMIZE, GetStyle() & WS_MINIMIZE),
                            0);
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        // Another window took the mouse in mid-press, so the press is dropped without a command.
        if (m_pushedHit && reinterpret_cast<HWND>(lParam) != m_hWnd) {
            m_pushedHit = m_hotHit = 0;
            RedrawFrame();
        }
        break;
    default:
        break;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

void DDX_Control(DataExchange* dx, int id, Wnd& control)
{
    if (!dx || !dx->m_pDlgWnd)
        return;
    const HWND item = ui::GetDlgItem(dx->m_pDlgWnd->GetSafeHwnd(), id);
    // UpdateData runs this in both directions and many times over; only the first run binds, and
    // later ones just check that the object still belongs to the same control.
    if (control.GetSafeHwnd()) {
        if (control.GetSafeHwnd() != item) {
            VXI_LogOut(EVX_LOG_ERROR, "DDX_Control: the object of control %d is bound to another window", id);
            dx->m_bFailed = true;
        }
        return;
    }
    if (!item || !control.SubclassWindow(item)) {
        VXI_LogOut(EVX_LOG_ERROR, "DDX_Control: dialog template %u has no control %d to bind",
                   dx->m_pDlgWnd->GetTemplateId(), id);
        dx->m_bFailed = true;
    }
}

void DDX_Text(DataExchange* dx, int id, std::u16string& value)
{
    if (!dx || !dx->m_pDlgWnd)
        return;
    const HWND item = ui::GetDlgItem(dx->m_pDlgWnd->GetSafeHwnd(), id);
    if (!item) {
        VXI_LogOut(EVX_LOG_ERROR, "DDX_Text: no control %d", id);
        dx->m_bFailed = true;
        return;
    }
    // The variable is left as it was when the control is missing, as the return above comes first.
    if (dx->m_bSaveAndValidate)
        value = ui::GetWindowText(item);
    else
        ui::SetWindowText(item, value.c_str());
}

void DDX_Text(DataExchange* dx, int id, int& value)
{
    if (!dx)
        return;
    if (!dx->m_bSaveAndValidate) {
        const std::string digits = std::to_string(value);
        std::u16string text(digits.begin(), digits.end());
        DDX_Text(dx, id, text);
        return;
    }
    std::u16string text;
    DDX_Text(dx, id, text);
    // Also true when an earlier exchange on the same dx failed; the number is then neither parsed
    // nor stored.
    if (dx->m_bFailed)
        return;
    std::string narrow;
    // Spaces are dropped wherever they stand, so "1 024" reads as 1024. Characters beyond ASCII
    // become '?', which the parser refuses.
    for (char16_t c : text)
        if (c != u' ')
            narrow += c < 0x80 ? char(c) : '?';
    int parsed = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), parsed);
    // from_chars stops at the first character it cannot use: for "12a" it reports no error but
    // ends at the 'a', so the end must be compared too. A number too large for an int comes back
    // as an error, and in each case value keeps its old content.
    if (narrow.empty() || error != std::errc() || end != narrow.data() + narrow.size()) {
        VXI_LogOut(EVX_LOG_ERROR, "DDX_Text: control %d does not hold a whole number", id);
        dx->m_bFailed = true;
        return;
    }
    value = parsed;
}

} // namespace ui::kit
