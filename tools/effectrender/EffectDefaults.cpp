/*
 * Reads tables of starting values into a map from class key to value list and hands them out by
 * key. LoadFolder passes the files to Parse in name order, and Parse cuts each text into lines,
 * tab fields and comma numbers. Every call adds to the same m_values, so a key must be unique over
 * all the files, not just within one. The first bad line stops the load, but the lines taken
 * before it stay in the map.
 */
#include "EffectDefaults.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A trailing separator adds no empty part: "1,2," gives two parts, "1,,2" three with an empty
// middle, and an empty text none.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

std::string Trim(std::string text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(text[start]))
        ++start;
    return text.substr(start);
}

// The whole trimmed text must be the number: for "1.5x" the parse stops at the x, short of end,
// and fails. from_chars ignores the locale, so the decimal sign is always a point.
bool Number(const std::string& text, float& value)
{
    const std::string trimmed = Trim(text);
    const char* end = trimmed.data() + trimmed.size();
    const auto result = std::from_chars(trimmed.data(), end, value);
    return !trimmed.empty() && result.ec == std::errc() && result.ptr == end;
}

} // namespace

bool CVXEffectDefaults::LoadFolder(const std::filesystem::path& folder, std::string& error)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    if (ec) {
        error = "cannot read " + folder.string() + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified; sorting makes the same file report a repeated key on every
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!Parse(text, file.filename().string(), error))
            return false;
    }
    return true;
}

bool CVXEffectDefaults::Parse(const std::string& text, const std::string& origin, std::string& error)
{
    int lineNumber = 0;
    for (const std::string& rawLine : Split(text, '\n')) {
        ++lineNumber;
        const std::string line = Trim(rawLine);
        if (line.empty() || line[0] == '#')
            continue;
        const auto fail = [&](const std::string& why) {
            error = origin + ":" + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        // Splits the raw line, since trimming would drop a leading tab and put the first value in
        // the key's place.
        const std::vector<std::string> fields = Split(rawLine, '\t');
        const std::string key = Trim(fields[0]);
        if (key.empty() || key.find('=') != std::string::npos)
            return fail("no class key");
        if (m_values.count(key))
            return fail(key + " is given twice");
        VXEffectValues values;
        for (size_t i = 1; i < fields.size(); ++i) {
            const std::string field = Trim(fields[i]);
            if (field.empty())
                continue;
            const size_t equals = field.find('=');
            if (equals == std::string::npos || equals == 0)
                return fail("'" + field + "' is not name=value");
            STVXEFFECT_VALUE value{Trim(field.substr(0, equals)), {}};
            for (const std::string& number : Split(field.substr(equals + 1), ',')) {
                float parsed = 0.0f;
                if (!Number(number, parsed))
                    return fail("'" + field + "' holds a value that is not a number");
                value.numbers.push_back(parsed);
            }
            // "name=" arrives here with no numbers, as Split gives no parts for an empty text.
            if (value.numbers.empty() || value.numbers.size() > 4)
                return fail("'" + field + "' needs 1 to 4 numbers");
            values.push_back(std::move(value));
        }
        m_values.emplace(key, std::move(values));
    }
    return true;
}

const VXEffectValues& CVXEffectDefaults::Of(const std::string& key) const
{
    // Static, so the returned reference stays valid after the call.
    static const VXEffectValues kNone;
    const auto it = m_values.find(key);
    return it == m_values.end() ? kNone : it->second;
}
