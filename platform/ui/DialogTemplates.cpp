/*
 * Reads dialog templates from resource-script text into one store per process, keyed by template
 * id, and converts dialog units to pixels. LoadText cuts the text into lines, Tokenize splits each
 * into tokens, and Parser moves through options and items, with Reader checking the tokens in
 * order. A fault is logged and kept in its template, which is still stored, so a user of Find must
 * look at the fault text. Templates keep dialog units, so changing the scale factor needs no new
 * load.
 */
#include "DialogTemplates.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include <QFile>
#include <QString>

#include "VXLog.h"

namespace ui {

namespace {

// Dialog base units at 100 %: "MS Shell Dlg" 8 is 6 pixels wide on average
// and 13 pixels high.
constexpr int kBaseX = 6, kBaseY = 13;

// A map does not move its nodes, so a pointer from Find stays good while other templates are
// added; only clearing or loading again ends it.
struct Store {
    std::map<int, DialogTemplate> templates;
    double factor = 1.0;
};

Store& TheStore()
{
    static Store store;
    return store;
}

// Names must match exactly, case included. A name that is not in the table makes Reader::Style
// fail, and with it the statement and its whole template. Window, extended, dialog, button and
// static styles share the table, so the parser does not check that a style suits its class.
struct StyleName {
    const char* name;
    uint32_t value;
};

constexpr StyleName kStyleNames[] = {
    {"WS_CHILD", WS_CHILD},           {"WS_POPUP", WS_POPUP},         {"WS_VISIBLE", WS_VISIBLE},
    {"WS_DISABLED", WS_DISABLED},     {"WS_CAPTION", WS_CAPTION},     {"WS_BORDER", WS_BORDER},
    {"WS_DLGFRAME", WS_DLGFRAME},     {"WS_SYSMENU", WS_SYSMENU},     {"WS_THICKFRAME", WS_THICKFRAME},
    {"WS_GROUP", WS_GROUP},           {"WS_TABSTOP", WS_TABSTOP},     {"WS_VSCROLL", WS_VSCROLL},
    {"WS_HSCROLL", WS_HSCROLL},       {"WS_CLIPCHILDREN", WS_CLIPCHILDREN},
    {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS}, {"WS_MINIMIZEBOX", WS_MINIMIZEBOX},
    {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},   {"WS_EX_TOOLWINDOW", WS_EX_TOOLWINDOW},
    {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE}, {"WS_EX_TOPMOST", WS_EX_TOPMOST},
    {"DS_SETFONT", DS_SETFONT},       {"DS_MODALFRAME", DS_MODALFRAME}, {"DS_FIXEDSYS", DS_FIXEDSYS},
    {"DS_CONTROL", DS_CONTROL},       {"DS_CENTER", DS_CENTER},
    {"BS_PUSHBUTTON", BS_PUSHBUTTON}, {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON}, {"BS_CHECKBOX", BS_CHECKBOX},
    {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX}, {"BS_RADIOBUTTON", BS_RADIOBUTTON},
    {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON}, {"BS_GROUPBOX", BS_GROUPBOX}, {"BS_OWNERDRAW", BS_OWNERDRAW},
    {"BS_PUSHLIKE", BS_PUSHLIKE},     {"BS_MULTILINE", BS_MULTILINE}, {"BS_LEFTTEXT", BS_LEFTTEXT},
    {"SS_LEFT", SS_LEFT},             {"SS_CENTER", SS_CENTER},       {"SS_RIGHT", SS_RIGHT},
    {"SS_BITMAP", SS_BITMAP},         {"SS_OWNERDRAW", SS_OWNERDRAW}, {"SS_NOTIFY", SS_NOTIFY},
    {"SS_CENTERIMAGE", SS_CENTERIMAGE}, {"SS_NOPREFIX", SS_NOPREFIX},
};

// Statements with a text first (text, id, x, y, w, h): their class and the
// style they imply.
struct TextStatement {
    const char* keyword;
    const char16_t* className;
    // The base style; a style written in the statement is added to it and cannot take a bit away.
    uint32_t style;
};

constexpr TextStatement kTextStatements[] = {
    {"LTEXT", u"STATIC", SS_LEFT | WS_GROUP},
    {"RTEXT", u"STATIC", SS_RIGHT | WS_GROUP},
    {"CTEXT", u"STATIC", SS_CENTER | WS_GROUP},
    {"PUSHBUTTON", u"BUTTON", BS_PUSHBUTTON | WS_TABSTOP},
    {"DEFPUSHBUTTON", u"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"CHECKBOX", u"BUTTON", BS_CHECKBOX | WS_TABSTOP},
    {"AUTOCHECKBOX", u"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP},
    {"RADIOBUTTON", u"BUTTON", BS_RADIOBUTTON},
    {"AUTORADIOBUTTON", u"BUTTON", BS_AUTORADIOBUTTON},
    {"GROUPBOX", u"BUTTON", BS_GROUPBOX},
};

// Statements without a text (id, x, y, w, h).
constexpr TextStatement kPlainStatements[] = {
    {"EDITTEXT", u"EDIT", WS_TABSTOP | WS_BORDER},
    {"COMBOBOX", u"COMBOBOX", WS_TABSTOP},
    {"LISTBOX", u"LISTBOX", WS_TABSTOP | WS_BORDER},
    {"SCROLLBAR", u"SCROLLBAR", 0},
};

enum class TokenKind { Word, Number, Text, Comma, Bar };

// The text of a Text token has its quotes removed and doubled quotes joined. Only Number tokens
// fill the number.
struct Token {
    TokenKind kind;
    std::string text;
    int64_t number = 0;
};

// Splits a line; false on an unclosed text or an unknown character.
bool Tokenize(std::string_view line, std::vector<Token>& tokens)
{
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == ',') {
            tokens.push_back({TokenKind::Comma, ","});
            ++i;
        } else if (c == '|') {
            tokens.push_back({TokenKind::Bar, "|"});
            ++i;
        } else if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    // A doubled quote inside a text stands for one quote, so "Say ""Hi""" gives
                    // Say "Hi". Backslashes get no special treatment and stay in the text.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        text += '"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                text += line[i++];
            }
            if (!closed)
                return false;
            tokens.push_back({TokenKind::Text, text});
        } else if ((c >= '0' && c <= '9') || c == '-') {
            size_t end = i + 1;
            // Takes the whole run of letters and digits, so that 12ab is refused as one bad number
            // and not split into 12 and a word.
            while (end < line.size() && std::isalnum(static_cast<unsigned char>(line[end])))
                ++end;
            const std::string digits(line.substr(i, end - i));
            char* stop = nullptr;
            // Base 0 lets the prefix choose: 0x10 is 16, 010 is octal 8 and 10 is ten. A lone '-'
            // converts nothing, leaves stop on the '-' and is refused below.
            const long long value = std::strtoll(digits.c_str(), &stop, 0);
            if (!stop || *stop != '\0')
                return false;
            tokens.push_back({TokenKind::Number, digits, value});
            i = end;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t end = i + 1;
            while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
                ++end;
            tokens.push_back({TokenKind::Word, std::string(line.substr(i, end - i))});
            i = end;
        } else {
            // A '/' ends up here too, so a comment is accepted only on a line of its own, not
            // after a statement.
            return false;
        }
    }
    return true;
}

std::u16string FromUtf8(const std::string& text)
{
    const QString converted = QString::fromUtf8(text.data(), qsizetype(text.size()));
    return std::u16string(reinterpret_cast<const char16_t*>(converted.utf16()), size_t(converted.size()));
}

// Reads tokens in order; every reader answers nullopt on a mismatch.
class Reader {
public:
    // Holds a reference, not a copy: the token vector must outlive the reader, and a temporary
    // must not be passed.
    explicit Reader(const std::vector<Token>& tokens) : m_tokens(tokens) {}

    bool AtEnd() const { return m_at >= m_tokens.size(); }
    bool Comma()
    {
        if (AtEnd() || m_tokens[m_at].kind != TokenKind::Comma)
            return false;
        ++m_at;
        return true;
    }
    std::optional<int64_t> Number()
    {
        if (AtEnd() || m_tokens[m_at].kind != TokenKind::Number)
            return std::nullopt;
        return m_tokens[m_at++].number;
    }
    std::optional<std::string> Text()
    {
        if (AtEnd() || m_tokens[m_at].kind != TokenKind::Text)
            return std::nullopt;
        return m_tokens[m_at++].text;
    }
    // A number or a style name, or several joined by '|'.
    std::optional<uint32_t> Style()
    {
        // Walks name, bar, name until no bar follows. A bar at the end of the line fails because a
        // value must come after it. Tokens read before a failure stay consumed, so the callers
        // give up on the statement instead of trying another reading.
        uint32_t style = 0;
        for (;;) {
            if (AtEnd())
                return std::nullopt;
            const Token& token = m_tokens[m_at];
            if (token.kind == TokenKind::Number) {
                style |= uint32_t(token.number);
            } else if (token.kind == TokenKind::Word) {
                bool known = false;
                for (const StyleName& name : kStyleNames)
                    if (token.text == name.name) {
                        style |= name.value;
                        known = true;
                        break;
                    }
                if (!known)
                    return std::nullopt;
            } else {
                return std::nullopt;
            }
            ++m_at;
            if (AtEnd() || m_tokens[m_at].kind != TokenKind::Bar)
                return style;
            ++m_at;
        }
    }
    // x, y, w, h (after a comma each but the first).
    std::optional<RECT> Box(bool leadingComma)
    {
        int values[4];
        for (int i = 0; i < 4; ++i) {
            if ((i > 0 || leadingComma) && !Comma())
                return std::nullopt;
            const auto value = Number();
            // The limits are those of a signed 16-bit number, so the sums below cannot overflow an
            // int. Positions may be negative; the size may not.
            if (!value || *value < -32768 || *value > 32767)
                return std::nullopt;
            values[i] = int(*value);
        }
        if (values[2] < 0 || values[3] < 0)
            return std::nullopt;
        // Turns a size into edges: 10, 20, 50, 14 becomes left 10, top 20, right 60, bottom 34.
        return RECT{values[0], values[1], values[0] + values[2], values[1] + values[3]};
    }

private:
    const std::vector<Token>& m_tokens;
    size_t m_at = 1; // past the keyword
};

// Parses one control statement; an empty answer with a reason on failure.
bool ParseItem(const std::vector<Token>& tokens, DialogItemTemplate& item, std::string& reason)
{
    // The caller must pass at least one token. On failure the item may be half filled, so the
    // caller drops it.
    const std::string& keyword = tokens[0].text;
    Reader reader(tokens);
    const TextStatement* statement = nullptr;
    bool withText = false;
    for (const TextStatement& s : kTextStatements)
        if (keyword == s.keyword) {
            statement = &s;
            withText = true;
        }
    for (const TextStatement& s : kPlainStatements)
        if (keyword == s.keyword)
            statement = &s;
    auto fail = [&reason](const char* why) {
        reason = why;
        return false;
    };
    if (statement) {
        if (withText) {
            const auto text = reader.Text();
            if (!text || !reader.Comma())
                return fail("a text and a comma expected");
            item.text = FromUtf8(*text);
        }
        const auto id = reader.Number();
        if (!id)
            return fail("a control id expected");
        const auto box = reader.Box(true);
        if (!box)
            return fail("x, y, width and height expected");
        item.id = int(*id);
        item.units = *box;
        item.className = statement->className;
        item.style = statement->style;
        // Style and extended style are both optional, but the second can only follow the first. In
        // PUSHBUTTON "OK", 1, 10, 20, 50, 14, WS_GROUP the button keeps its table style and gains
        // WS_GROUP.
        if (reader.Comma()) {
            const auto style = reader.Style();
            if (!style)
                return fail("a bad style");
            item.style |= *style;
            if (reader.Comma()) {
                const auto exStyle = reader.Style();
                if (!exStyle)
                    return fail("a bad extended style");
                item.exStyle = *exStyle;
            }
        }
    } else if (keyword == "CONTROL") {
        const auto text = reader.Text();
        if (!text || !reader.Comma())
            return fail("a text and a comma expected");
        const auto id = reader.Number();
        if (!id || !reader.Comma())
            return fail("a control id expected");
        const auto className = reader.Text();
        if (!className || !reader.Comma())
            return fail("a class name expected");
        if (className->empty())
            return fail("a class name expected");
        // CONTROL has its style before the box, where the other statements have it after, and no
        // table style is added: a tab stop must be written out.
        const auto style = reader.Style();
        if (!style)
            return fail("a bad style");
        const auto box = reader.Box(true);
        if (!box)
            return fail("x, y, width and height expected");
        item.text = FromUtf8(*text);
        item.id = int(*id);
        item.className = FromUtf8(*className);
        item.style = *style;
        item.units = *box;
        if (reader.Comma()) {
            const auto exStyle = reader.Style();
            if (!exStyle)
                return fail("a bad extended style");
            item.exStyle = *exStyle;
        }
    } else {
        return fail("an unknown statement");
    }
    // Leftover tokens are a fault, so a surplus value or a missing comma is reported instead of
    // being dropped.
    if (!reader.AtEnd())
        return fail("more than the statement takes");
    // Added last, whatever the statement says: every item is a visible child window.
    item.style |= WS_CHILD | WS_VISIBLE;
    return true;
}

// Parses a DIALOG or DIALOGEX header line ("id DIALOGEX x, y, w, h").
bool IsHeader(const std::vector<Token>& tokens)
{
    return tokens.size() >= 2 && tokens[0].kind == TokenKind::Number && tokens[1].kind == TokenKind::Word &&
           (tokens[1].text == "DIALOGEX" || tokens[1].text == "DIALOG");
}

// Takes a file line by line and builds one template at a time in m_current. A template goes to the
// store when the next header, a MENU block, a statement after its END or the end of the text calls
// Finish, so the caller must call Finish after the last line.
class Parser {
public:
    explicit Parser(const std::string& fileName) : m_file(fileName) {}

    void Line(std::string_view text, int number)
    {
        size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || text.substr(first, 2) == "//")
            return;
        std::vector<Token> tokens;
        if (!Tokenize(text, tokens) || tokens.empty()) {
            Fault(number, "a line that cannot be read");
            return;
        }
        // The depth is -1 outside a menu, 0 between its header and first BEGIN, then the number of
        // open BEGINs. A menu with one popup goes 0, 1, 2, 1 and, at the last END, back to -1.
        // This test comes before all template handling so that a menu's BEGIN and END never reach
        // a template.
        if (m_menuDepth >= 0) {
            // A MENU block of the same file is the menu reader's: skipped
            // here through its matching END.
            const std::string& word = tokens[0].kind == TokenKind::Word ? tokens[0].text : std::string();
            if (word == "BEGIN")
                ++m_menuDepth;
            else if (word == "END" && --m_menuDepth == 0)
                m_menuDepth = -1;
            return;
        }
        if (tokens.size() >= 2 && tokens[0].kind == TokenKind::Number && tokens[1].kind == TokenKind::Word &&
            tokens[1].text == "MENU") {
            Finish();
            m_menuDepth = 0;
            return;
        }
        // A header is recognised in every state, so a template that lacks its END cannot swallow
        // the one after it. No control statement starts with a number, so the two cannot be
        // confused.
        if (IsHeader(tokens)) {
            Finish();
            Header(tokens, number);
            return;
        }
        if (m_current && m_state == State::Done)
            Finish(); // a template ends at its END
        if (!m_current) {
            Fault(number, "a statement outside a template");
            return;
        }
        // Skipping the rest keeps one mistake from logging a fault for each statement after it. A
        // line that cannot be split into tokens is still logged, as that is checked earlier.
        if (!m_current->fault.empty())
            return; // the rest of a broken template
        const std::string& keyword = tokens[0].kind == TokenKind::Word ? tokens[0].text : std::string();
        if (m_state == State::Options) {
            if (keyword == "BEGIN" && tokens.size() == 1) {
                m_state = State::Items;
            } else if (!Option(tokens, keyword)) {
                Fault(number, "a bad template option");
            }
            return;
        }
        if (m_state == State::Items) {
            if (keyword == "END" && tokens.size() == 1) {
                m_state = State::Done;
                return;
            }
            DialogItemTemplate item;
            item.line = number;
            std::string reason;
            // A line that does not start with a word skips ParseItem and leaves the reason empty,
            // which selects the general message below.
            if (keyword.empty() || !ParseItem(tokens, item, reason)) {
                Fault(number, reason.empty() ? "a statement expected" : reason.c_str());
                return;
            }
            m_current->items.push_back(std::move(item));
        }
    }

    void Finish()
    {
        if (!m_current)
            return;
        // Items is left only by END. The fault test keeps a broken template, whose END was
        // skipped, from being reported a second time.
        if (m_state == State::Items && m_current->fault.empty())
            Fault(m_current->line, "no END");
        Store& store = TheStore();
        // The first template of an id wins even when it is a broken one; a later good one does not
        // replace it.
        if (store.templates.count(m_current->id)) {
            VXI_LogOut(EVX_LOG_ERROR, "%s:%d: template %d defined again; the first stays", m_file.c_str(),
                       m_current->line, m_current->id);
        } else {
            store.templates.emplace(m_current->id, std::move(*m_current));
        }
        m_current.reset();
    }

private:
    // Options runs from the header to BEGIN, Items from there to END, and Done waits for the next
    // line to store the template.
    enum class State { Options, Items, Done };
    int m_menuDepth = -1; // inside a MENU block: its BEGIN depth

    void Header(const std::vector<Token>& tokens, int number)
    {
        // The template must exist before the box is read, so that a bad box is recorded in it and
        // the lines that follow are skipped.
        m_current = std::make_unique<DialogTemplate>();
        m_current->id = int(tokens[0].number);
        m_current->file = m_file;
        m_current->line = number;
        // The style for a template without a STYLE line; such a line replaces it whole and does
        // not add to it.
        m_current->style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        m_state = State::Options;
        // The reader starts past the first token: give it the keyword first.
        const std::vector<Token> rest(tokens.begin() + 1, tokens.end());
        Reader box(rest);
        const auto units = box.Box(false);
        if (!units || !box.AtEnd()) {
            Fault(number, "x, y, width and height expected after DIALOGEX");
            return;
        }
        // Only the size is kept: 10, 20, 200, 100 is stored as 0, 0, 200, 100, and the position in
        // the header is dropped.
        m_current->units = RECT{0, 0, units->Width(), units->Height()};
    }

    bool Option(const std::vector<Token>& tokens, const std::string& keyword)
    {
        Reader reader(tokens);
        if (keyword == "STYLE" || keyword == "EXSTYLE") {
            const auto style = reader.Style();
            if (!style || !reader.AtEnd())
                return false;
            (keyword == "STYLE" ? m_current->style : m_current->exStyle) = *style;
            return true;
        }
        if (keyword == "CAPTION") {
            const auto text = reader.Text();
            if (!text || !reader.AtEnd())
                return false;
            m_current->caption = FromUtf8(*text);
            return true;
        }
        if (keyword == "FONT") {
            // The end of the line is not checked for this option, so FONT 8, "MS Shell Dlg", 400,
            // 0, 0x1 is accepted.
            const auto point = reader.Number();
            if (!point || *point <= 0 || *point > 200 || !reader.Comma())
                return false;
            const auto face = reader.Text();
            if (!face)
                return false;
            // DIALOGEX fonts may add weight, italic and charset: ignored.
            m_current->fontPoint = int(*point);
            m_current->fontFace = FromUtf8(*face);
            return true;
        }
        // An option other than these four is a fault and spoils the template.
        return false;
    }

    void Fault(int number, const char* reason)
    {
        char text[512];
        // snprintf cuts a long file name or reason to the buffer and still ends the text with a
        // null.
        std::snprintf(text, sizeof text, "%s:%d: %s", m_file.c_str(), number, reason);
        VXI_LogOut(EVX_LOG_ERROR, "dialog templates: %s", text);
        // Only the first fault stays in the template, since later ones may just follow from it.
        // Outside a template the log is the only record.
        if (m_current && m_current->fault.empty())
            m_current->fault = text;
    }

    std::string m_file;
    std::unique_ptr<DialogTemplate> m_current;
    State m_state = State::Options;
};

int Scale(int units, int base, int divisor, double factor)
{
    // Multiplies before dividing and works in double, so the fraction survives until the one
    // rounding: 5 units across at factor 1 are 7.5 pixels and give 8. Halves go up for negative
    // values too, so -5 units give -7, not -8.
    const double pixels = double(units) * base * factor / divisor;
    return int(std::floor(pixels + 0.5));
}

} // namespace

void DialogTemplates::LoadText(std::string_view text, const std::string& fileName)
{
    // A load replaces all templates, those put in by Add included, and ends the life of pointers
    // from Find. The scale factor stays.
    Clear();
    Parser parser(fileName);
    int number = 0;
    size_t start = 0;
    // The <= gives the text after the last newline its turn, even when it is empty. When no
    // newline is left, end is the text's size and start moves one past it, which ends the loop.
    // Line numbers start at 1.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        parser.Line(text.substr(start, end - start), ++number);
        start = end + 1;
    }
    parser.Finish();
}

bool DialogTemplates::LoadFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        VXI_LogOut(EVX_LOG_ERROR, "dialog templates: cannot read %s", path.c_str());
        return false;
    }
    const QByteArray bytes = file.readAll();
    LoadText(std::string_view(bytes.constData(), size_t(bytes.size())), path);
    // True means that the file was read, not that its templates are without faults. An unreadable
    // file returns earlier and leaves the present templates in place.
    return true;
}

void DialogTemplates::Clear() { TheStore().templates.clear(); }

bool DialogTemplates::Add(DialogTemplate tmpl)
{
    const int id = tmpl.id;
    // False when the id is taken; the stored template then stays as it is.
    return TheStore().templates.emplace(id, std::move(tmpl)).second;
}

const DialogTemplate* DialogTemplates::Find(int id)
{
    const auto& templates = TheStore().templates;
    const auto it = templates.find(id);
    return it == templates.end() ? nullptr : &it->second;
}

size_t DialogTemplates::Count() { return TheStore().templates.size(); }

// Zero, negative and NaN factors all fail the comparison and become 1.0, so a conversion cannot
// collapse or mirror a dialog.
void DialogTemplates::SetScaleFactor(double factor) { TheStore().factor = factor > 0 ? factor : 1.0; }

double DialogTemplates::ScaleFactor() { return TheStore().factor; }

// A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
// height. At factor 1, 50 units across are 75 pixels and 14 units down are 22.75, rounded to 23.
int DialogUnitsToPixelsX(int units, double factor) { return Scale(units, kBaseX, 4, factor); }

int DialogUnitsToPixelsY(int units, double factor) { return Scale(units, kBaseY, 8, factor); }

RECT DialogUnitsToPixels(const RECT& units, double factor)
{
    // Converts edges, not sizes, so controls that touch in units also touch in pixels. Widths can
    // differ by a pixel for it: at factor 1, units 0 to 1 become pixels 0 to 2, but units 1 to 2
    // become 2 to 3.
    return RECT{DialogUnitsToPixelsX(units.left, factor), DialogUnitsToPixelsY(units.top, factor),
                DialogUnitsToPixelsX(units.right, factor), DialogUnitsToPixelsY(units.bottom, factor)};
}

} // namespace ui
