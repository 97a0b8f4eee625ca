/*
 * Scans the text from a saved position, one pair for each Next call; the position advances only
 * when a whole pair has been read.
 */
#include "ZEAttrParser.h"

void CZEAttrParser::SetText(const char* text)
{
    m_text = text ? text : "";
    m_pos = text ? 0 : std::string::npos;
    m_name.clear();
    m_value.clear();
}

bool CZEAttrParser::Next()
{
    if (m_pos == std::string::npos || m_pos >= m_text.size())
        return false;
    const size_t equals = m_text.find('=', m_pos);
    if (equals == std::string::npos)
        return false;
    size_t open = equals + 1;
    while (open < m_text.size() && m_text[open] == ' ')
        ++open;
    if (open >= m_text.size() || m_text[open] != '"')
        return false;
    std::string value;
    size_t close = open + 1;
    if (m_escapes) {
        // With escapes on, a\"b between the quotes gives a"b, and the escaped quote does not close
        // the value.
        while (close < m_text.size() && m_text[close] != '"') {
            if (m_text[close] == '\\' && close + 1 < m_text.size())
                ++close;
            value += m_text[close++];
        }
        if (close >= m_text.size())
            return false;
    } else {
        close = m_text.find('"', open + 1);
        if (close == std::string::npos)
            return false;
        value = m_text.substr(open + 1, close - open - 1);
    }
    // Name, value and position change only here, so a failed Next leaves the last pair readable
    // and the position where AtEnd can judge it.
    m_name = m_text.substr(m_pos, equals - m_pos);
    m_value = std::move(value);
    m_pos = close + 1;
    while (m_pos < m_text.size() && m_text[m_pos] == ' ')
        ++m_pos;
    return true;
}

bool CZEAttrParser::AtEnd() const
{
    if (m_pos == std::string::npos)
        return true;
    for (size_t i = m_pos; i < m_text.size(); ++i)
        if (m_text[i] != ' ')
            return false;
    return true;
}
