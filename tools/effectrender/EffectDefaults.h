// The values a catalogue effect starts with in contact sheets and look tests,
// until the services set them: text files of one line per class,
//     <row key> TAB <uniform>=<value>[,<value>...] [TAB ...]
// ('#' starts a comment line). Ints, bools and floats are one number,
// vectors a comma list; colours are sRGB-encoded 0..1 per channel.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct STVXEFFECT_VALUE {
    std::string name;
    std::vector<float> numbers;
};

using VXEffectValues = std::vector<STVXEFFECT_VALUE>;

class CVXEffectDefaults {
public:
    // Reads every *.tsv below folder; false with "file:line: why" for a
    // malformed line or a key given twice.
    bool LoadFolder(const std::filesystem::path& folder, std::string& error);
    bool Parse(const std::string& text, const std::string& origin, std::string& error);

    // The values of key, empty when the tables do not name it.
    const VXEffectValues& Of(const std::string& key) const;
    size_t Size() const { return m_values.size(); }

private:
    std::map<std::string, VXEffectValues> m_values;
};
