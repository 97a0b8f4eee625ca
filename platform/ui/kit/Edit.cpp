/*
 * Implements the EDIT window class on top of Qt: each edit window has a QLineEdit, or a
 * QPlainTextEdit when multi-line, held in a record found by window handle. An event filter turns
 * the Qt widget's key and input-method events into window messages; the window procedure acts on
 * them and hands caret keys, mouse events and compositions back to the widget under a flag that
 * lets them pass the filter. Messages count a line break as CR LF, the Qt document as one
 * character. Sending a message can run a handler that destroys the edit, so a record may have to
 * be looked up again afterwards.
 */
#include "Edit.h"

#include <algorithm>
#include <map>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>

#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/WindowHost.h"
#include "ui/kit/Button.h"
#include "ui/kit/KitColors.h"
#include "ui/kit/ScrollBars.h"
#include "ui/kit/VisualManager.h"

namespace ui::kit {

namespace {

class InnerFilter;

// One edit window's record, made in WM_NCCREATE and dropped in WM_NCDESTROY. Create sets one of
// line and text, chosen by ES_MULTILINE, and the other stays null.
struct EditState {
    HWND hwnd = nullptr;
    uint32_t style = 0;
    // The widgets belong to Qt's parent tree, so these turn null by themselves if Qt deletes a
    // widget first.
    QPointer<QLineEdit> line;
    QPointer<QPlainTextEdit> text;
    InnerFilter* filter = nullptr;
    // The formatting rectangle in client coordinates. While formatSet is false, Layout overwrites
    // it with the whole client area.
    RECT format;
    bool formatSet = false;
    // Checked in Insert alone: text set by WM_SETTEXT may be longer, and lowering the limit cuts
    // nothing already there.
    UINT limit = 30000;
    // What WM_SETFONT gave, kept to answer WM_GETFONT; it is not freed here.
    gdi::HFONT font = nullptr;
    bool forwarding = false;    // an event we hand to the inner widget ourselves
    bool silentChange = false;  // WM_SETTEXT of a multi-line edit
    // Set by a change signal that is not silent, cleared by SetText, and open to the program
    // through EM_SETMODIFY.
    bool modified = false;
    bool tracking = false;      // the left button went down on the edit
    char16_t highSurrogate = 0; // the first half of a character typed in two WM_CHARs
    // The Qt key the last key message came from, so the inner widget gets the
    // very key (and keypad or not) the user pressed.
    int lastVk = 0;
    int lastQtKey = 0;
    Qt::KeyboardModifiers lastModifiers;
    // The composition being delivered as IME messages.
    std::unique_ptr<QInputMethodEvent> composition;
    std::u16string compositionText;
    std::u16string resultText;
    bool composing = false;

    QWidget* Inner() const { return line ? static_cast<QWidget*>(line.data()) : static_cast<QWidget*>(text.data()); }
    bool Multi() const { return style & ES_MULTILINE; }
    bool ReadOnly() const { return line ? line->isReadOnly() : text && text->isReadOnly(); }
};

// The map holds pointers, so an EditState& stays valid while other edits come and go.
std::map<HWND, std::unique_ptr<EditState>>& EditStates()
{
    static std::map<HWND, std::unique_ptr<EditState>> states;
    return states;
}

// Null before WM_NCCREATE, after WM_NCDESTROY and for a window that is no edit. After a message
// was sent, a null answer tells that a handler destroyed the edit.
EditState* EditStateOf(HWND hwnd)
{
    auto& states = EditStates();
    const auto it = states.find(hwnd);
    return it == states.end() ? nullptr : it->second.get();
}

QString ToQ(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }
std::u16string EditTextOf(const QString& s)
{
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size()));
}

// Text as the program reads it: multi-line edits keep CR LF line ends.
QString TextOf(const EditState& s)
{
    if (s.line)
        return s.line->text();
    if (s.text)
        return s.text->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return {};
}

// Packs the control id into the low word and the code into the high word: id 100 with EN_CHANGE
// (0x0300) goes out as 0x03000064. The parent may do anything in reply, even destroy the edit.
void NotifyEdit(HWND hwnd, WPARAM code)
{
    const HWND parent = GetParent(hwnd);
    if (parent)
        SendMessage(parent, WM_COMMAND, WPARAM(uint16_t(GetDlgCtrlID(hwnd))) | (code << 16),
                    reinterpret_cast<LPARAM>(hwnd));
}

// Runs fn with the inner widget taking the event itself.
template <typename Fn>
void Forwarding(EditState& s, Fn fn)
{
    // The old value is put back, not false, so the end of a nested call leaves the outer one still
    // in force.
    const bool was = s.forwarding;
    s.forwarding = true;
    fn();
    s.forwarding = was;
}

void SendToInner(EditState& s, QEvent* event)
{
    QWidget* inner = s.Inner();
    if (!inner)
        return;
    // Without the flag the filter would turn this event into messages again, and a forwarded key
    // would go round without end.
    Forwarding(s, [&] { QCoreApplication::sendEvent(inner, event); });
}

// Routes the inner widget's input through the edit's messages.
class InnerFilter final : public QObject {
public:
    explicit InnerFilter(HWND hwnd) : m_hwnd(hwnd) {}

protected:
    // True keeps an event from the Qt widget, false lets it through. Keys and compositions are
    // held back here and reach the widget only when EditProc forwards them.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter is a child of the inner widget, which Destroy frees later than the record, so
        // it can still be called when there is no record.
        EditState* s = EditStateOf(m_hwnd);
        if (!s) {
            // The edit is gone (its key destroyed it): the key still goes up.
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
                auto* key = static_cast<QKeyEvent*>(event);
                detail::SetKeyDown(VirtualKeyFromQt(key->key(), key->modifiers() & Qt::KeypadModifier),
                                   event->type() == QEvent::KeyPress);
                return true;
            }
            return false;
        }
        if (s->forwarding || watched != s->Inner())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Noted before the key is delivered, because ForwardKey reads these fields while the
            // resulting message is being handled.
            s->lastVk = VirtualKeyFromQt(key->key(), key->modifiers() & Qt::KeypadModifier);
            s->lastQtKey = key->key();
            s->lastModifiers = key->modifiers();
            // The widget Qt types into is the edit: keyboard focus follows.
            if (GetFocus() != m_hwnd)
                SetFocus(m_hwnd);
            // SetFocus runs focus handlers, and one of them may have destroyed the edit.
            if (IsWindow(m_hwnd))
                detail::DeliverKeyEvent(key, m_hwnd);
            return true;
        }
        case QEvent::ShortcutOverride:
            event->accept(); // keys are never Qt shortcuts here
            return true;
        case QEvent::InputMethod:
            Compose(*s, static_cast<QInputMethodEvent*>(event));
            return true;
        case QEvent::FocusIn:
            // WM_SETFOCUS in turn focuses the inner widget, so the comparison is what ends the
            // circle. The event still goes on to the widget, which needs it to show its caret.
            if (GetFocus() != m_hwnd && IsWindow(m_hwnd))
                SetFocus(m_hwnd);
            return false;
        default:
            return false;
        }
    }

private:
    // Turns one Qt input-method event into the Win32 sequence of start, composition and end. The
    // text itself enters the widget when EditProc handles WM_IME_COMPOSITION and forwards the
    // event stored here.
    void Compose(EditState& s, QInputMethodEvent* event)
    {
        const HWND hwnd = m_hwnd;
        // The stored copy must be complete before the first message goes out, since handlers can
        // read the strings and EditProc sends this event on.
        s.composition = std::make_unique<QInputMethodEvent>(event->preeditString(), event->attributes());
        s.composition->setCommitString(event->commitString(), event->replacementStart(), event->replacementLength());
        s.compositionText = EditTextOf(event->preeditString());
        s.resultText = EditTextOf(event->commitString());
        // Composing "ni" and then committing comes as two events. The first sends the start
        // messages and GCS_COMPSTR; the second finds composing already set and sends GCS_RESULTSTR
        // and the end.
        if (!s.composing && (!s.compositionText.empty() || !s.resultText.empty())) {
            s.composing = true;
            SendMessage(hwnd, WM_IME_STARTCOMPOSITION, 0, 0);
            SendMessage(hwnd, WM_IME_NOTIFY, IMN_SETCOMPOSITIONWINDOW, 0);
        }
        // The record behind s may have been freed by the handlers, so s is not touched again
        // before this check.
        if (!EditStateOf(hwnd))
            return;
        if (!s.resultText.empty())
            SendMessage(hwnd, WM_IME_COMPOSITION, WPARAM(s.resultText.back()), GCS_RESULTSTR);
        else if (!s.compositionText.empty())
            SendMessage(hwnd, WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS);
        // A commit that leaves no preedit text closes the composition at once; one that brings new
        // preedit text keeps it open for the next event.
        EditState* still = EditStateOf(hwnd);
        if (still && still->compositionText.empty() && still->composing) {
            still->composing = false;
            SendMessage(hwnd, WM_IME_ENDCOMPOSITION, 0, 0);
        }
        // With resultText cleared, ImmGetCompositionString can give the result only while the
        // messages above are being handled.
        if ((still = EditStateOf(hwnd))) {
            still->composition.reset();
            still->resultText.clear();
        }
    }

    HWND m_hwnd;
};

void SyncScrollBar(EditState& s);

RECT DefaultFormatRect(HWND hwnd)
{
    RECT client;
    GetClientRect(hwnd, &client);
    return client;
}

// Places the inner widget over the formatting rectangle. It has to run again whenever the client
// size, the rectangle or the font changes, as each of them enters the result.
void Layout(EditState& s)
{
    WindowHost* host = WindowHost::Find(s.hwnd);
    QWidget* inner = s.Inner();
    if (!host || !inner)
        return;
    if (!s.formatSet)
        s.format = DefaultFormatRect(s.hwnd);
    const RECT& f = s.format;
    int top = f.top, height = std::max(0, f.Height());
    if (!s.Multi()) {
        // A single line is never clipped to the formatting rectangle's
        // height: a shorter rectangle grows about its middle to the line's
        // height, kept inside the client where it fits.
        const int line = QFontMetrics(inner->font()).height();
        // With a line height of 16, a rectangle 10 high at top 5 becomes one 16 high at top 2. In
        // a client lower than the line the outer max wins, and the line starts at the client's
        // top.
        if (height < line) {
            top -= (line - height) / 2;
            height = line;
            RECT client;
            GetClientRect(s.hwnd, &client);
            top = std::max(client.top, std::min(top, client.bottom - height));
        }
    }
    // The parent widget covers the whole window, borders included, so the client area's offset is
    // added to the client coordinates of the rectangle.
    inner->setGeometry(host->clientInWindow.left + f.left, host->clientInWindow.top + top, std::max(0, f.Width()),
                       height);
    // The height decides how many lines make a page, so the window's bar is brought up to date
    // last.
    SyncScrollBar(s);
}

void RedrawEdit(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// A multi-line edit with WS_VSCROLL shows its lines on the window's bar.
void SyncScrollBar(EditState& s)
{
    if (!s.text || !(s.style & WS_VSCROLL))
        return;
    const QScrollBar* bar = s.text->verticalScrollBar();
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    // Win32's last reachable position is nMax - nPage + 1. With a Qt maximum of 20 and a page of
    // 10, nMax is 29 and the thumb stops at 20, the same as in Qt.
    info.nMax = bar->maximum() + bar->pageStep() - 1;
    info.nPage = UINT(bar->pageStep());
    info.nPos = bar->value();
    SetScrollInfo(s.hwnd, SB_VERT, &info, TRUE);
}

void ScrollText(EditState& s, WPARAM code, int pos)
{
    // Moving Qt's hidden bar scrolls the document, and its valueChanged signal then updates the
    // window's bar through SyncScrollBar. setValue holds the value within the bar's range, so
    // stepping past either end needs no check.
    QScrollBar* bar = s.text->verticalScrollBar();
    switch (code) {
    case SB_LINEUP: bar->setValue(bar->value() - 1); break;
    case SB_LINEDOWN: bar->setValue(bar->value() + 1); break;
    case SB_PAGEUP: bar->setValue(bar->value() - bar->pageStep()); break;
    case SB_PAGEDOWN: bar->setValue(bar->value() + bar->pageStep()); break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: bar->setValue(pos); break;
    case SB_TOP: bar->setValue(bar->minimum()); break;
    case SB_BOTTOM: bar->setValue(bar->maximum()); break;
    default: break;
    }
}

void ApplyColors(EditState& s, COLORREF background, COLORREF textColor)
{
    QWidget* inner = s.Inner();
    QPalette palette = inner->palette();
    const QColor bg = gdi::QColorFromColorRef(background), fg = gdi::QColorFromColorRef(textColor);
    // Active and inactive get the same colours, so the edit looks alike whether or not Qt counts
    // its window as the active one.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, bg);
        palette.setColor(group, QPalette::Window, bg);
        palette.setColor(group, QPalette::Text, fg);
        palette.setColor(group, QPalette::Highlight, gdi::QColorFromColorRef(kEditSelection));
        palette.setColor(group, QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, bg);
    palette.setColor(QPalette::Disabled, QPalette::Window, bg);
    palette.setColor(QPalette::Disabled, QPalette::Text, gdi::QColorFromColorRef(GetKitColors().greyText));
    // Setting a palette makes the widget update itself, which would ask for another repaint from
    // inside Paint; an equal palette is therefore not set again.
    if (palette != inner->palette())
        inner->setPalette(palette);
}

// Asks the parent and then the edit for colours, fills the client, renders the inner widget into a
// picture and draws that picture into the window's DC. BeginPaint must be matched by EndPaint on
// every way out after it succeeded.
void Paint(EditState& s)
{
    PAINTSTRUCT ps;
    gdi::Dc* dc = BeginPaint(s.hwnd, &ps);
    if (!dc)
        return;
    const HWND hwnd = s.hwnd;
    RECT client;
    GetClientRect(hwnd, &client);
    // Colours: the parent first, then the edit's own reflected handler.
    const bool quiet = s.ReadOnly() || !IsWindowEnabled(hwnd);
    const UINT ask = quiet ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    const int saved = dc->SaveDC();
    // Defaults for the handlers to change; SaveDC above lets RestoreDC undo whatever they set.
    dc->SetTextColor(kEditText);
    dc->SetBkColor(kEditBackground);
    LRESULT answer = 0;
    if (const HWND parent = GetParent(hwnd))
        answer = SendMessage(parent, ask, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd));
    if (!answer && IsWindow(hwnd))
        answer = SendMessage(hwnd, WM_REFLECT_BASE + ask, reinterpret_cast<WPARAM>(dc), 0);
    // The colour handlers may have destroyed the edit. Only hwnd and ps are used from here on in
    // that case, and EndPaint is still owed.
    EditState* still = EditStateOf(hwnd);
    if (!still) {
        EndPaint(hwnd, &ps);
        return;
    }
    auto* brush = reinterpret_cast<gdi::HBRUSH>(answer);
    // Three cases: a real brush gives its own colour, a null brush means the background colour set
    // on the DC counts, and no answer at all means the default.
    const COLORREF background = brush && !brush->IsNull() ? brush->color : answer ? dc->GetBkColor() : kEditBackground;
    // Read before RestoreDC, which would bring back the old text colour.
    const COLORREF textColor = dc->GetTextColor();
    dc->RestoreDC(saved);
    dc->FillSolidRect(client, background);
    ApplyColors(s, background, textColor);
    if (QWidget* inner = s.Inner(); inner && inner->width() > 0 && inner->height() > 0) {
        QImage picture(inner->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(gdi::QColorFromColorRef(background));
        // Only DrawChildren is asked for, so the widget's window background is left out and the
        // fill above shows through instead.
        inner->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        const RECT& f = s.format;
        dc->DrawImage(RECT{f.left, f.top, f.left + inner->width(), f.top + inner->height()}, picture);
    }
    EndPaint(hwnd, &ps);
}

// WM_NCPAINT of a bordered edit: a one-pixel frame in the kit's border colour.
void PaintFrame(HWND hwnd)
{
    const uint32_t style = uint32_t(GetWindowLong(hwnd, GWL_STYLE));
    const uint32_t ex = uint32_t(GetWindowLong(hwnd, GWL_EXSTYLE));
    if (!(style & WS_BORDER) && !(ex & WS_EX_CLIENTEDGE))
        return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc)
        return;
    RECT window;
    GetWindowRect(hwnd, &window);
    const RECT box{0, 0, window.Width(), window.Height()};
    // The visual manager may draw the border itself; true means it did, and the plain frame is
    // skipped.
    if (VisualManager::Get()->OnDrawControlBorder(dc, box, hwnd, false)) {
        ReleaseDC(hwnd, dc);
        return;
    }
    gdi::Brush frame(GetKitColors().border);
    dc->FrameRect(box, &frame);
    // A client edge gets a second, darker ring one pixel inside the first.
    if (ex & WS_EX_CLIENTEDGE) {
        gdi::Brush inner(GetKitColors().darkShadow);
        dc->FrameRect(RECT{1, 1, box.right - 1, box.bottom - 1}, &inner);
    }
    ReleaseDC(hwnd, dc);
}

// In CR LF form for a multi-line edit: "ab", a line break and "cd" make 6, though the Qt document
// counts 5.
int Length(const EditState& s) { return int(TextOf(s).size()); }

// Selection as Win32 counts it (start, end; the caret when nothing is
// selected).
std::pair<int, int> Selection(const EditState& s)
{
    if (s.line) {
        if (!s.line->hasSelectedText())
            return {s.line->cursorPosition(), s.line->cursorPosition()};
        return {s.line->selectionStart(), s.line->selectionEnd()};
    }
    if (s.text) {
        const QTextCursor c = s.text->textCursor();
        // Each line break before a position counts two in CR LF form.
        const auto crlf = [&](int pos) { return pos + s.text->document()->findBlock(pos).blockNumber(); };
        return {crlf(c.selectionStart()), crlf(c.selectionEnd())};
    }
    return {0, 0};
}

// Takes positions in CR LF form. An end that is negative or past the text means the end of the
// text, so (0, -1) selects everything; a start of -1 collapses the selection to its end.
void SetSelection(EditState& s, int start, int end)
{
    if (start == -1) { // only removes the selection
        const int caret = Selection(s).second;
        start = end = caret;
    }
    const int length = Length(s);
    if (end < 0 || end > length)
        end = length;
    start = std::clamp(start, 0, length);
    if (s.line) {
        if (start == end)
            s.line->setCursorPosition(start);
        else if (start < end)
            s.line->setSelection(start, end - start);
        else
            s.line->setSelection(start, end - start); // caret at the start, as Win32 keeps the order
    } else if (s.text) {
        // CR LF positions back to the document's single line breaks.
        const QString crlf = TextOf(s);
        // The inverse of the count in Selection: one CR LF pair lies before position 4 of
        // "ab\r\ncd", so the document position is 3.
        const auto plain = [&](int pos) { return pos - int(crlf.left(pos).count(QLatin1String("\r\n"))); };
        QTextCursor c = s.text->textCursor();
        // The anchor goes to start and the caret then moves to end, so a start greater than end
        // leaves the caret in front of the selected text.
        c.setPosition(plain(start));
        c.setPosition(plain(end), QTextCursor::KeepAnchor);
        s.text->setTextCursor(c);
    }
    RedrawEdit(s.hwnd);
}

// Inserts text at the selection (undoable), within the limit; EN_MAXTEXT
// when some had to be left out.
void Insert(EditState& s, QString text)
{
    if (!s.Multi()) {
        // A one-line edit takes the first line of what it is given.
        const qsizetype cut = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (cut >= 0)
            text.truncate(cut);
    } else {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    // The case is changed before the length is measured, because it can alter it: "ß" in upper
    // case is "SS".
    if (s.style & ES_UPPERCASE)
        text = text.toUpper();
    else if (s.style & ES_LOWERCASE)
        text = text.toLower();
    const auto [start, end] = Selection(s);
    // The selection is about to be replaced, so its length counts as free. Limit 10, length 8 and
    // 3 selected leave room for 10 - (8 - 3) = 5.
    const int room = int(s.limit) - (Length(s) - (end - start));
    bool cut = false;
    if (text.size() > room) {
        // Room is negative when the text is already past the limit; nothing is inserted then.
        text.truncate(std::max(0, room));
        cut = true;
    }
    // Copied first, because inserting raises the change signal, which notifies the parent, and s
    // may be gone when the insertion returns.
    const HWND hwnd = s.hwnd;
    if (!text.isEmpty()) {
        if (s.line)
            s.line->insert(text);
        else if (s.text)
            s.text->insertPlainText(text);
    }
    if (cut && EditStateOf(hwnd))
        NotifyEdit(hwnd, EN_MAXTEXT);
}

// Letters and digits have the same codes in Qt, so they pass unchanged. Zero means there is no
// match, and ForwardKey then sends nothing unless the real Qt key is known.
int QtKeyOfVk(int vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return vk;
    static const std::map<int, int> keys = {
        {VK_BACK, Qt::Key_Backspace}, {VK_TAB, Qt::Key_Tab},     {VK_RETURN, Qt::Key_Return},
        {VK_ESCAPE, Qt::Key_Escape},  {VK_SPACE, Qt::Key_Space}, {VK_PRIOR, Qt::Key_PageUp},
        {VK_NEXT, Qt::Key_PageDown},  {VK_END, Qt::Key_End},     {VK_HOME, Qt::Key_Home},
        {VK_LEFT, Qt::Key_Left},      {VK_UP, Qt::Key_Up},       {VK_RIGHT, Qt::Key_Right},
        {VK_DOWN, Qt::Key_Down},      {VK_INSERT, Qt::Key_Insert}, {VK_DELETE, Qt::Key_Delete},
    };
    const auto it = keys.find(vk);
    return it == keys.end() ? 0 : it->second;
}

Qt::KeyboardModifiers HeldModifiers()
{
    Qt::KeyboardModifiers m;
    if (GetKeyState(VK_CONTROL) & 0x8000) m |= Qt::ControlModifier;
    if (GetKeyState(VK_SHIFT) & 0x8000) m |= Qt::ShiftModifier;
    if (GetKeyState(VK_MENU) & 0x8000) m |= Qt::AltModifier;
    return m;
}

// A key for the inner widget without its text: typing is WM_CHAR's.
void ForwardKey(EditState& s, int vk, bool press)
{
    int qtKey = QtKeyOfVk(vk);
    Qt::KeyboardModifiers modifiers = HeldModifiers();
    // When this message stems from the key noted by the filter, the noted key and modifiers are
    // used, since they still tell a keypad key from its twin. A message sent by the program falls
    // back to the table and the keys held now.
    if (s.lastVk == vk && s.lastQtKey) {
        qtKey = s.lastQtKey;
        modifiers = s.lastModifiers;
    }
    if (!qtKey)
        return;
    // With empty text the widget carries out the key's action but has no character to insert, so
    // nothing is typed twice.
    QKeyEvent key(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, modifiers, QString());
    SendToInner(s, &key);
}

// Handles the shortcuts, caret keys and Delete. Characters, Backspace and Enter are left to
// WM_CHAR, so acting on them here as well would apply them twice.
void KeyDown(EditState& s, int vk)
{
    const bool ctrl = GetKeyState(VK_CONTROL) & 0x8000;
    const bool shift = GetKeyState(VK_SHIFT) & 0x8000;
    const HWND hwnd = s.hwnd;
    // AltGr shows up as Ctrl+Alt and types characters on many layouts, so a held Alt rules the
    // shortcuts out.
    if (ctrl && !(GetKeyState(VK_MENU) & 0x8000)) {
        switch (vk) {
        // Sent as messages, not called directly, so a handler of WM_COPY, WM_CUT, WM_PASTE or
        // WM_UNDO sees the shortcut just as it sees a call from the program.
        case 'C': SendMessage(hwnd, WM_COPY, 0, 0); return;
        case 'X': SendMessage(hwnd, WM_CUT, 0, 0); return;
        case 'V': SendMessage(hwnd, WM_PASTE, 0, 0); return;
        case 'Z': SendMessage(hwnd, WM_UNDO, 0, 0); return;
        case 'A': SetSelection(s, 0, -1); return;
        default: break;
        }
    }
    if (vk == VK_INSERT && shift) {
        SendMessage(hwnd, WM_PASTE, 0, 0);
        return;
    }
    switch (vk) {
    // Typing keys are WM_CHAR's; the others move the caret or delete.
    case VK_BACK: case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_SPACE:
        return;
    case VK_DELETE:
        if (s.ReadOnly())
            return;
        [[fallthrough]];
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        ForwardKey(s, vk, true);
        return;
    default:
        return;
    }
}

// Enters one UTF-16 unit from WM_CHAR. Everything typed goes through Insert, which applies the
// line, case and limit rules.
void Char(EditState& s, char16_t ch)
{
    if (s.ReadOnly())
        return;
    if (ch == 0x08) {
        ForwardKey(s, VK_BACK, true);
        return;
    }
    if (s.Multi() && (ch == u'\r' || ch == u'\t')) {
        // Enter arrives as CR while the document breaks lines at LF. A one-line edit drops both
        // Enter and Tab in the control-character test below.
        Insert(s, ch == u'\r' ? QStringLiteral("\n") : QStringLiteral("\t"));
        return;
    }
    // Ctrl+letter also produces a control character (Ctrl+A gives 0x01), which must not end up in
    // the text.
    if (ch < 0x20 || ch == 0x7F)
        return;
    // A character outside the basic plane comes in two messages. The first half waits in the
    // record, and a second half without a waiting first one is dropped.
    if (QChar::isHighSurrogate(ch)) {
        s.highSurrogate = ch;
        return;
    }
    QString text;
    if (QChar::isLowSurrogate(ch)) {
        if (!s.highSurrogate)
            return;
        text = QString(QChar(s.highSurrogate)) + QChar(ch);
    } else {
        text = QChar(ch);
    }
    s.highSurrogate = 0;
    // Tests the unit typed, so a surrogate pair is refused as well. Pasted text does not come this
    // way and is not filtered.
    if ((s.style & ES_NUMBER) && !(ch >= u'0' && ch <= u'9'))
        return;
    Insert(s, text);
}

void Paste(EditState& s)
{
    if (s.ReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty())
        Insert(s, text);
}

void CopySelection(EditState& s)
{
    // A password edit puts nothing on the clipboard.
    if (s.style & ES_PASSWORD)
        return;
    if (s.line && s.line->hasSelectedText())
        QGuiApplication::clipboard()->setText(s.line->selectedText());
    else if (s.text && s.text->textCursor().hasSelection())
        QGuiApplication::clipboard()->setText(s.text->textCursor().selectedText().replace(QChar(0x2029), QLatin1String("\r\n")));
}

void DeleteSelection(EditState& s)
{
    if (s.ReadOnly())
        return;
    // The selection is tested first because del() without one would remove the character after the
    // caret.
    if (s.line && s.line->hasSelectedText())
        s.line->del();
    else if (s.text && s.text->textCursor().hasSelection())
        s.text->textCursor().removeSelectedText();
}

bool CanUndo(const EditState& s)
{
    return s.line ? s.line->isUndoAvailable() : s.text && s.text->document()->isUndoAvailable();
}

LRESULT DoUndo(EditState& s)
{
    // A read-only edit keeps its history but undoes nothing.
    const bool can = CanUndo(s) && !s.ReadOnly();
    if (can) {
        if (s.line)
            s.line->undo();
        else
            s.text->undo();
    }
    // A one-line edit always answers TRUE, as in Win32.
    return s.Multi() ? (can ? TRUE : FALSE) : TRUE;
}

// Replaces the whole text and marks the edit unmodified; null counts as empty. Both Qt setters
// also drop the undo history.
void SetText(EditState& s, const char16_t* value)
{
    const QString text = value ? QString::fromUtf16(value) : QString();
    if (s.line) {
        QString first = text;
        if (const qsizetype cut = first.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))); cut >= 0)
            first.truncate(cut);
        s.line->setText(first);
    } else if (s.text) {
        // The flag keeps EN_UPDATE and EN_CHANGE from the parent: Win32 sends no EN_CHANGE when
        // WM_SETTEXT fills a multi-line edit. A one-line edit does notify.
        s.silentChange = true;
        s.text->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        if (EditState* still = EditStateOf(s.hwnd))
            still->silentChange = false;
    }
    // Comes after the text is set, because the change signal of a one-line edit has just turned
    // modified on.
    if (EditState* still = EditStateOf(s.hwnd))
        still->modified = false;
}

QPoint InnerPoint(const EditState& s, LPARAM lParam)
{
    return QPoint(GET_X_LPARAM(lParam) - s.format.left, GET_Y_LPARAM(lParam) - s.format.top);
}

void ForwardMouse(EditState& s, QEvent::Type type, LPARAM lParam, Qt::MouseButtons buttons)
{
    QWidget* inner = s.Inner();
    if (!inner)
        return;
    // QPlainTextEdit takes its mouse input through the viewport, not through its outer widget.
    if (s.text)
        inner = s.text->viewport();
    const QPointF local = InnerPoint(s, lParam);
    // Qt wants the button that caused the event, which a move does not have; buttons is what is
    // still held afterwards, so a release passes none.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, inner->mapToGlobal(local), button, buttons, HeldModifiers());
    Forwarding(s, [&] { QCoreApplication::sendEvent(inner, &event); });
}

// Builds the Qt widget under the window's host widget, connects its signals and enters the record
// in the table last. Until then EditStateOf finds nothing, and signals or events raised during the
// set-up do not notify the parent.
void Create(HWND hwnd, const CREATESTRUCTW* cs)
{
    auto state = std::make_unique<EditState>();
    EditState& s = *state;
    s.hwnd = hwnd;
    s.style = cs ? cs->style : uint32_t(GetWindowLong(hwnd, GWL_STYLE));
    QWidget* host = GetWindowWidget(hwnd);
    QWidget* inner;
    if (s.style & ES_MULTILINE) {
        auto* text = new QPlainTextEdit(host);
        text->setFrameShape(QFrame::NoFrame);
        // Qt's own bars stay hidden: a vertical bar, if the style asks for one, is the window's,
        // fed by SyncScrollBar.
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setLineWrapMode((s.style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        text->setTabChangesFocus(false);
        text->document()->setDocumentMargin(0);
        text->setReadOnly(s.style & ES_READONLY);
        text->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
        s.text = text;
        inner = text;
    } else {
        auto* line = new QLineEdit(host);
        line->setFrame(false);
        line->setTextMargins(0, 0, 0, 0);
        line->setReadOnly(s.style & ES_READONLY);
        line->setEchoMode((s.style & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
        // The two low style bits hold the alignment; anything but centre or right is left.
        line->setAlignment(((s.style & 3) == ES_CENTER ? Qt::AlignHCenter : (s.style & 3) == ES_RIGHT ? Qt::AlignRight : Qt::AlignLeft) |
                           Qt::AlignVCenter);
        line->setDragEnabled(false);
        line->setMaxLength(32767);
        s.line = line;
        inner = line;
    }
    // Mouse events pass through to the host widget below. ForwardMouse later sends the ones the
    // edit wants directly to the widget, which this attribute does not stop.
    inner->setAttribute(Qt::WA_TransparentForMouseEvents);
    inner->setContextMenuPolicy(Qt::NoContextMenu);
    // ClickFocus leaves the widget out of Qt's own Tab order.
    inner->setFocusPolicy(Qt::ClickFocus);
    inner->setAttribute(Qt::WA_InputMethodEnabled);
    s.filter = new InnerFilter(hwnd);
    // As a child of the widget, the filter lives exactly as long as there are events for it to
    // see.
    s.filter->setParent(inner);
    inner->installEventFilter(s.filter);
    // The signal handlers capture the window handle and look the record up each time, so a late
    // signal after the edit has gone finds null and does nothing.
    const auto changed = [hwnd] {
        EditState* st = EditStateOf(hwnd);
        if (!st)
            return;
        RedrawEdit(hwnd);
        if (st->silentChange)
            return;
        // Set before the notifications, so a parent that asks EM_GETMODIFY from EN_CHANGE gets
        // TRUE.
        st->modified = true;
        NotifyEdit(hwnd, EN_UPDATE);
        // The parent may have destroyed the edit while handling EN_UPDATE.
        if (IsWindow(hwnd))
            NotifyEdit(hwnd, EN_CHANGE);
    };
    const auto moved = [hwnd] { RedrawEdit(hwnd); };
    if (s.line) {
        QObject::connect(s.line, &QLineEdit::textChanged, s.line, changed);
        QObject::connect(s.line, &QLineEdit::cursorPositionChanged, s.line, moved);
        QObject::connect(s.line, &QLineEdit::selectionChanged, s.line, moved);
    } else {
        QObject::connect(s.text, &QPlainTextEdit::textChanged, s.text, changed);
        QObject::connect(s.text, &QPlainTextEdit::cursorPositionChanged, s.text, moved);
        QObject::connect(s.text, &QPlainTextEdit::selectionChanged, s.text, moved);
        QObject::connect(s.text, &QPlainTextEdit::updateRequest, s.text, moved);
        const auto sync = [hwnd] {
            if (EditState* st = EditStateOf(hwnd)) {
                SyncScrollBar(*st);
                RedrawEdit(hwnd);
            }
        };
        QObject::connect(s.text->verticalScrollBar(), &QScrollBar::valueChanged, s.text, sync);
        QObject::connect(s.text->verticalScrollBar(), &QScrollBar::rangeChanged, s.text, sync);
    }
    inner->show();
    EditStates()[hwnd] = std::move(state);
}

void Destroy(HWND hwnd)
{
    auto& states = EditStates();
    const auto it = states.find(hwnd);
    if (it == states.end())
        return;
    // The record leaves the table before the widget is touched, so whatever hiding it sets off no
    // longer finds an edit. The record itself is freed when this function returns.
    std::unique_ptr<EditState> s = std::move(it->second);
    states.erase(it);
    if (QWidget* inner = s->Inner()) {
        QObject::disconnect(inner, nullptr, nullptr, nullptr);
        if (s->text) {
            QObject::disconnect(s->text->document(), nullptr, nullptr, nullptr);
            QObject::disconnect(s->text->verticalScrollBar(), nullptr, nullptr, nullptr);
        }
        inner->hide();
        // The inner widget may be inside its own event handler (a key that
        // destroyed the edit): Qt frees it later.
        inner->deleteLater();
    }
}

// The window procedure. WM_NCCREATE and WM_NCDESTROY bracket the record's life; a message outside
// them, such as one that comes before WM_NCCREATE, takes the default path.
LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        // The record is made ahead of the default handling, so a message sent during it already
        // finds the edit. The caption becomes the initial text afterwards.
        Create(hwnd, reinterpret_cast<const CREATESTRUCTW*>(lParam));
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        if (const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam); cs && cs->lpszName)
            if (EditState* s = EditStateOf(hwnd))
                SetText(*s, cs->lpszName);
        return result;
    }
    if (message == WM_NCDESTROY) {
        Destroy(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    EditState* s = EditStateOf(hwnd);
    if (!s)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
    case WM_SIZE:
        // A rectangle from EM_SETRECT lasts only until the next size change; the program has to
        // set it again after resizing.
        s->formatSet = false;
        Layout(*s);
        RedrawEdit(hwnd);
        return 0;
    case WM_ERASEBKGND:
        // Says the background is done. Paint fills the whole client area, so erasing first would
        // only flicker.
        return 1;
    case WM_PAINT:
        Paint(*s);
        return 0;
    case WM_NCPAINT:
        // The default handling draws first, so the frame lands on top of it.
        DefWindowProc(hwnd, message, wParam, lParam); // window scroll bars
        PaintFrame(hwnd);
        return 0;
    case WM_VSCROLL:
        if (s->text)
            ScrollText(*s, LOWORD(wParam), int16_t(HIWORD(wParam)));
        return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<gdi::HFONT>(wParam);
        if (s->font)
            s->Inner()->setFont(s->font->QtFont());
        Layout(*s); // a single line's field follows its font's height
        if (lParam)
            RedrawEdit(hwnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_SETTEXT:
        SetText(*s, reinterpret_cast<const char16_t*>(lParam));
        return TRUE;
    case WM_GETTEXTLENGTH:
        return LRESULT(TextOf(*s).size());
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char16_t*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        const QString text = TextOf(*s);
        // The caller's count includes the terminator: a buffer of 4 gets "hel" and a null from
        // "hello", and the answer is 3. A count of 0 has been sent away above, since subtracting 1
        // would wrap round.
        const size_t count = std::min(size_t(wParam) - 1, size_t(text.size()));
        std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), count, buffer);
        buffer[count] = u'\0';
        return LRESULT(count);
    }
    case WM_ENABLE:
        s->Inner()->setEnabled(wParam != 0);
        RedrawEdit(hwnd);
        return 0;
    case WM_SETFOCUS:
        s->Inner()->setFocus(Qt::OtherFocusReason);
        RedrawEdit(hwnd);
        NotifyEdit(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Qt counts a widget focused only while its window is Qt's active
        // one: a window system that moved the activation away (a pop-up
        // came and went with no window manager) leaves the inner widget its
        // window's focus widget, and Qt would hand it the window's next keys
        // (pulling the keyboard back, into an edit its pane has hidden since).
        if (s->Inner()->hasFocus() || s->Inner()->window()->focusWidget() == s->Inner())
            s->Inner()->clearFocus();
        RedrawEdit(hwnd);
        NotifyEdit(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        // Handlers that ran for the focus change may have destroyed the edit, so the pointer is
        // fetched anew.
        if (!(s = EditStateOf(hwnd)))
            return 0;
        s->tracking = true;
        SetCapture(hwnd);
        ForwardMouse(*s, message == WM_LBUTTONDOWN ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick, lParam,
                     Qt::LeftButton);
        return 0;
    case WM_MOUSEMOVE:
        // Moves count only while the press began on this edit and it still holds the capture;
        // plain hovering does not reach the widget.
        if (s->tracking && GetCapture() == hwnd)
            ForwardMouse(*s, QEvent::MouseMove, lParam, Qt::LeftButton);
        return 0;
    case WM_LBUTTONUP:
        if (s->tracking) {
            // Cleared before the release goes out and the capture is given up, so the drag is
            // already over for anything those steps set off.
            s->tracking = false;
            ForwardMouse(*s, QEvent::MouseButtonRelease, lParam, Qt::NoButton);
            if (GetCapture() == hwnd)
                ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the mouse, so later moves must not go on extending the selection.
        s->tracking = false;
        return 0;
    case WM_KEYDOWN:
        KeyDown(*s, int(wParam));
        return 0;
    case WM_KEYUP:
        // Key releases are consumed here; the inner widget gets presses only.
        return 0;
    case WM_CHAR:
        Char(*s, char16_t(wParam));
        return 0;
    case WM_PASTE:
        Paste(*s);
        return 0;
    case WM_COPY:
        CopySelection(*s);
        return 0;
    case WM_CUT:
        // The selection has to be copied before it is deleted. On a read-only edit the copy still
        // happens and the deletion does nothing.
        CopySelection(*s);
        DeleteSelection(*s);
        return 0;
    case WM_CLEAR:
        DeleteSelection(*s);
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        return DoUndo(*s);
    case EM_CANUNDO:
        return CanUndo(*s) ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
        if (s->line) {
            const QString text = s->line->text();
            const int caret = s->line->cursorPosition();
            const bool silent = s->silentChange;
            // The text stays the same for the program, so a change signal raised by setting it
            // again must neither reach the parent nor mark the edit modified.
            s->silentChange = true;
            s->line->setText(text); // setText forgets the history
            s->line->setCursorPosition(caret);
            s->silentChange = silent;
        } else {
            s->text->document()->clearUndoRedoStacks();
        }
        return 0;
    case EM_GETSEL: {
        const auto [start, end] = Selection(*s);
        if (auto* out = reinterpret_cast<uint32_t*>(wParam))
            *out = uint32_t(start);
        if (auto* out = reinterpret_cast<uint32_t*>(lParam))
            *out = uint32_t(end);
        // The result holds just the low 16 bits of each position: 3 and 7 give 0x00070003. Beyond
        // 65535 only the two output pointers carry the full values.
        return LRESULT(uint32_t(uint16_t(start)) | (uint32_t(uint16_t(end)) << 16));
    }
    case EM_SETSEL:
        // Both values are narrowed to signed int so that -1 survives as SetSelection's special
        // value.
        SetSelection(*s, int(intptr_t(wParam)), int(lParam));
        return 0;
    case EM_REPLACESEL:
        // Insert does not look at the read-only flag, so the program can still change a read-only
        // edit; Char and Paste, which serve the user, test it themselves.
        if (lParam)
            Insert(*s, QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)));
        return 0;
    case EM_GETRECT:
        // Before a rectangle is set the answer is worked out from the client area as it is now,
        // not taken from the last layout.
        if (auto* out = reinterpret_cast<RECT*>(lParam))
            *out = s->formatSet ? s->format : DefaultFormatRect(hwnd);
        return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
        if (const auto* in = reinterpret_cast<const RECT*>(lParam)) {
            s->format = *in;
            s->formatSet = true;
        } else {
            s->formatSet = false;
        }
        Layout(*s);
        // EM_SETRECTNP differs from EM_SETRECT only in leaving out this repaint request.
        if (message == EM_SETRECT)
            RedrawEdit(hwnd);
        return 0;
    case EM_SETLIMITTEXT:
        // Zero asks for the largest limit, which still fits the int arithmetic in Insert.
        s->limit = wParam ? UINT(wParam) : 0x7FFFFFFE;
        return 0;
    case EM_GETLIMITTEXT:
        return LRESULT(s->limit);
    case EM_SETREADONLY:
        if (s->line)
            s->line->setReadOnly(wParam != 0);
        else
            s->text->setReadOnly(wParam != 0);
        // Read-only lives in three places, the Qt widget, the record's style and the window's
        // style, and they must change together.
        s->style = wParam ? (s->style | ES_READONLY) : (s->style & ~ES_READONLY);
        SetWindowLong(hwnd, GWL_STYLE, LPARAM(wParam ? (uint32_t(GetWindowLong(hwnd, GWL_STYLE)) | ES_READONLY)
                                                      : (uint32_t(GetWindowLong(hwnd, GWL_STYLE)) & ~ES_READONLY)));
        RedrawEdit(hwnd);
        return TRUE;
    case EM_GETMODIFY:
        return s->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        s->modified = wParam != 0;
        return 0;
    case EM_GETLINECOUNT:
        return s->text ? LRESULT(std::max(1, s->text->document()->blockCount())) : 1;
    case EM_SCROLLCARET:
        if (s->text)
            s->text->ensureCursorVisible();
        return TRUE;
    case WM_IME_COMPOSITION:
        // The one place where composed text enters the widget. A handler that takes this message
        // and does not pass it on keeps the text out; without a stored event there is nothing to
        // deliver.
        if (s->composition)
            SendToInner(*s, s->composition.get());
        return 0;
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_NOTIFY:
        return 0;
    case WM_GETDLGCODE:
        return 0x89; // wants arrows and characters, has EM_SETSEL
    case OCM_CTLCOLOREDIT:
    case OCM_CTLCOLORSTATIC:
        // Zero means no choice of colours, so Paint stays with its defaults.
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

void EnsureEditClass()
{
    // The static initialiser runs once, so later calls do not register the class again.
    static const bool done = [] {
        WNDCLASSW cls;
        cls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW; // drawn from its size: repainted whole
        cls.lpfnWndProc = &EditProc;
        cls.hCursor = IDC_IBEAM;
        cls.lpszClassName = u"EDIT";
        return RegisterClass(&cls) != 0;
    }();
    (void)done;
}

// Empty for a window that is no edit. The composition string stays until the next input-method
// event replaces it, while the result string is gone once its messages have been handled.
std::u16string ImmGetCompositionString(HWND edit, LPARAM which)
{
    const EditState* s = EditStateOf(edit);
    if (!s)
        return {};
    return (which & GCS_RESULTSTR) ? s->resultText : s->compositionText;
}

QWidget* EditInnerWidget(HWND edit)
{
    const EditState* s = EditStateOf(edit);
    return s ? s->Inner() : nullptr;
}

Edit::Edit() { EnsureKitControls(); }

BOOL Edit::Create(uint32_t style, const RECT& rect, Wnd* parent, UINT id)
{
    // WS_CHILD is always added, and rect's corners are turned into a position and a size.
    return CreateEx(0, u"EDIT", u"", style | WS_CHILD, rect.left, rect.top, rect.Width(), rect.Height(),
                    parent ? parent->GetSafeHwnd() : nullptr, id);
}

// The widening through intptr_t keeps a start of -1 intact in the unsigned WPARAM.
void Edit::SetSel(int start, int end, BOOL /*noScroll*/) { SendMessage(EM_SETSEL, WPARAM(intptr_t(start)), end); }

void Edit::GetSel(int& start, int& end) const
{
    // Fetched through pointers, because the packed return value of EM_GETSEL holds just 16 bits
    // for each end. Zeroes remain if nothing fills them in.
    uint32_t a = 0, b = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    start = int(a);
    end = int(b);
}

// A null text is ignored by EM_REPLACESEL; an empty one leaves the selection as it is, since
// Insert then has nothing to insert.
void Edit::ReplaceSel(const char16_t* text, BOOL canUndo)
{
    SendMessage(EM_REPLACESEL, WPARAM(canUndo), reinterpret_cast<LPARAM>(text));
}

void Edit::GetRect(RECT* rect) const { SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(rect)); }
// Null gives the edit its whole client area back. Like a rectangle that is set, it is laid out and
// repainted at once.
void Edit::SetRect(const RECT* rect) { SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(rect)); }
BOOL Edit::Undo() { return BOOL(SendMessage(EM_UNDO)); }
BOOL Edit::CanUndo() const { return BOOL(SendMessage(EM_CANUNDO)); }
void Edit::Cut() { SendMessage(WM_CUT); }
void Edit::Copy() { SendMessage(WM_COPY); }
void Edit::Paste() { SendMessage(WM_PASTE); }
void Edit::Clear() { SendMessage(WM_CLEAR); }
void Edit::SetLimitText(UINT max) { SendMessage(EM_SETLIMITTEXT, max); }
UINT Edit::GetLimitText() const { return UINT(SendMessage(EM_GETLIMITTEXT)); }
BOOL Edit::SetReadOnly(BOOL readOnly) { return BOOL(SendMessage(EM_SETREADONLY, WPARAM(readOnly))); }
int Edit::GetLineCount() const { return int(SendMessage(EM_GETLINECOUNT)); }
BOOL Edit::GetModify() const { return BOOL(SendMessage(EM_GETMODIFY)); }
void Edit::SetModify(BOOL modified) { SendMessage(EM_SETMODIFY, WPARAM(modified)); }

} // namespace ui::kit
