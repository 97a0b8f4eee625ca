/*
 * Turns the text of a pack list into entry and folder paths, refusing lines that could not live
 * together in one tree. ReadPackList loads the file and ParsePackList does the checking, one line
 * at a time. Two sets carry what earlier lines claimed, as entries or as folders, so a conflict is
 * found whichever of the two lines comes first. Parsing stops at the first bad line, and the list
 * then holds what came before it.
 */
#include "PackList.h"

#include <fstream>
#include <iterator>
#include <set>

namespace vxpack {

namespace {

std::string_view Trim(std::string_view s)
{
    // The \r is what lets lists with CRLF line ends parse, as lines are split at \n alone.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Paths become file names under the source folder and C++ string literals,
// so every component must be a plain name.
bool ValidPath(std::string_view path)
{
    if (path.empty())
        return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // An empty part covers a leading slash, a doubled one and a trailing one, as in "/a",
        // "a//b" and "a/".
        if (part.empty() || part == "." || part == "..")
            return false;
        // Without the cast, bytes of UTF-8 names would be negative where char is signed and be
        // taken for control characters.
        for (const char c : part)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

} // namespace

bool ParsePackList(std::string_view text, PackList& list, std::string& error)
{
    list = {};
    std::set<std::string, std::less<>> entries;
    std::set<std::string, std::less<>> folders; // every folder a path implies
    int lineNumber = 0;
    const auto fail = [&](std::string_view line, const char* why) {
        error = "line " + std::to_string(lineNumber) + " \"" + std::string(line) + "\": " + why;
        return false;
    };
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // The last line may lack a newline; npos + 1 would wrap to 0, remove nothing and loop for
        // ever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        // A line of just "/" leaves an empty path, which ValidPath refuses.
        const bool isFolder = line.back() == '/';
        const std::string_view path = isFolder ? line.substr(0, line.size() - 1) : line;
        if (!ValidPath(path))
            return fail(line, "not a relative path of plain names");
        // With "a/b" listed earlier, "a" is already a folder and fails here as an entry; in the
        // other order "a/b" fails in the loop below.
        if (entries.count(path) || (!isFolder && folders.count(path)))
            return fail(line, "named twice, or both an entry and a folder");
        // Each parent is recorded: "effects/art/halftone.frag" claims "effects" and "effects/art".
        for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
            if (entries.count(path.substr(0, slash)))
                return fail(line, "lies below an entry");
            folders.emplace(path.substr(0, slash));
        }
        if (isFolder) {
            // A folder named twice is harmless: the tree makes each folder once.
            folders.emplace(path);
            list.folders.emplace_back(path);
        } else {
            entries.emplace(path);
            list.entries.emplace_back(path);
        }
    }
    return true;
}

bool ReadPackList(const std::filesystem::path& file, PackList& list, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!ParsePackList(text, list, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

} // namespace vxpack
