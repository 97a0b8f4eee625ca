/*
 * Rewrites a GLSL source line by line, putting the text of included files in place of the lines
 * that ask for them. Expand does the work and calls itself on each file it reads. One Expansion is
 * shared by the whole recursion of a top-level call, so a file already pasted at any depth is
 * recognised, and a cycle can be told from a harmless repeat.
 */
#include "GlslIncludes.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <vector>

namespace vxpack {

namespace fs = std::filesystem;

namespace {

struct Expansion {
    std::vector<fs::path> roots;      // searched in order
    std::set<std::string> pasted;     // once per top-level source
    std::vector<std::string> opening; // the chain of includers, for cycles
};

bool Inside(const std::string& relative)
{
    // Normalising comes first, so "a/../b" passes as "b" while "a/../../b" becomes "../b" and is
    // refused. The empty test must stay ahead of the dereference of begin().
    const fs::path path = fs::path(relative).lexically_normal();
    return !relative.empty() && path.is_relative() && *path.begin() != "..";
}

bool Expand(std::string& source, Expansion& expansion, const std::string& name, std::string& error)
{
    // The whole line must match, so an include with anything but blanks after the closing quote is
    // copied through as ordinary text. The optional \r admits files with CRLF line ends.
    static const std::regex include(R"re(^[ \t]*#[ \t]*include[ \t]+"([^"]+)"[ \t]*\r?$)re");
    std::string out;
    size_t lineNumber = 0;
    size_t start = 0;
    while (start < source.size()) {
        size_t end = source.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
            end = source.size();
        const std::string line = source.substr(start, end - start);
        ++lineNumber;
        std::smatch match;
        if (std::regex_match(line, match, include)) {
            // The normalised form is the key for both checks below: "lib/./a.glsl" and
            // "lib/a.glsl" are one file.
            const std::string path = fs::path(match[1].str()).lexically_normal().generic_string();
            if (!Inside(match[1].str())) {
                error = name + ":" + std::to_string(lineNumber) + ": include path leaves the source folder";
                return false;
            }
            // This has to come before the pasted check: a file still being expanded is in pasted
            // too, and a cycle would otherwise pass as a repeat. The top-level source is not in
            // the chain, so its own cycle shows up one round later.
            for (const std::string& open : expansion.opening)
                if (open == path) {
                    error = name + ":" + std::to_string(lineNumber) + ": " + path + " includes itself";
                    return false;
                }
            if (expansion.pasted.insert(path).second) {
                std::ifstream in;
                // The first root that opens the file ends the search, since later roots are
                // skipped once the stream is open.
                for (const fs::path& root : expansion.roots)
                    if (!in.is_open())
                        in.open(root / path, std::ios::binary);
                if (!in) {
                    error = name + ":" + std::to_string(lineNumber) + ": cannot open " + path;
                    return false;
                }
                std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                expansion.opening.push_back(path);
                if (!Expand(text, expansion, path, error))
                    return false;
                expansion.opening.pop_back();
                out += text;
                // A file without a final newline would otherwise swallow the #line directive into
                // its last line.
                if (!text.empty() && text.back() != '\n')
                    out += '\n';
                out += "#line " + std::to_string(lineNumber + 1) + "\n";
            } else {
                // One line replaces one line here, so the numbering holds without a #line.
                out += "// " + path + " is above\n";
            }
        } else {
            out += line;
            if (!last)
                out += '\n';
        }
        start = end + 1;
    }
    // The caller's text changes only on success; every error return above leaves it as it was.
    source.swap(out);
    return true;
}

} // namespace

bool IsGlslSource(const fs::path& entry)
{
    const std::string extension = entry.extension().string();
    return extension == ".frag" || extension == ".vert" || extension == ".comp" || extension == ".glsl";
}

bool ExpandGlslIncludes(std::string& source, const std::vector<fs::path>& roots, const std::string& name,
                        std::string& error)
{
    Expansion expansion{roots, {}, {}};
    return Expand(source, expansion, name, error);
}

bool ExpandGlslIncludes(std::string& source, const fs::path& root, const std::string& name, std::string& error)
{
    return ExpandGlslIncludes(source, std::vector<fs::path>{root}, name, error);
}

} // namespace vxpack
