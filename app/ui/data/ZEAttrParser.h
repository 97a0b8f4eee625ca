// CZEAttrParser reads the program's attribute texts: pairs of a name, an
// equals sign and a value in double quotes, separated by blanks. It never
// moves backwards; a malformed pair ends it. Owned by its user; one thread.
#pragma once

#include <string>

class CZEAttrParser {
public:
    explicit CZEAttrParser(const char* text = nullptr) { SetText(text); }
    // Starts over on a copy of text (null: nothing to read).
    void SetText(const char* text);
    // Reads the next pair; true with name (everything from the position up
    // to '=', blanks included) and value (between the quotes, maybe empty).
    bool Next();
    const std::string& GetName() const { return m_name; }
    const std::string& GetValue() const { return m_value; }
    // True when only blanks are left (a false Next() then means the end, not
    // a malformed pair).
    bool AtEnd() const;
    // With escapes on, a backslash inside a value takes the next character as
    // it stands (so \" and \\ stay in the value); off by default.
    void SetBackslashEscapes(bool on) { m_escapes = on; }

private:
    std::string m_text;
    size_t m_pos = std::string::npos; // npos: no current position
    std::string m_name;
    std::string m_value;
    bool m_escapes = false;
};
