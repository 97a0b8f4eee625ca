// vxpack: builds a resource pack and its compiled-in table of contents, or
// the index-ordered name table of a list, at build time.
//
//   vxpack pack --root NAME --list FILE --sources DIR --out FILE.dat
//               --toc FILE.cpp --symbol NAME [--expect N] [--level N]
//               [--drawn DIR] [--glsl-includes 1]
//   vxpack names --list FILE --out FILE.cpp --symbol NAME [--expect N]
//
// --expect fails the build when the list does not hold exactly N entries.
// --drawn names a second source folder (pictures or helpers the build
// makes), searched after --sources; --glsl-includes 1 expands `#include
// "lib/…"` lines of GLSL entries from below --sources, then --drawn.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

#include <lz4hc.h>

#include "PackList.h"
#include "PackWriter.h"
#include "TocSource.h"

namespace {

using Options = std::map<std::string, std::string, std::less<>>;

// Prints message to stderr and hands back 1, so a caller can report and end in one step with
// `return Fail(...)`; the value becomes the process's exit status.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "vxpack: %s\n", message.c_str());
    return 1;
}

// Reads `--key value` pairs from argv[2] on, since argv[1] is the command. A repeated key keeps
// its last value, and unknown keys are stored without complaint. With no arguments the loop never
// runs and the result is true with empty options, which HasAll then turns down.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 2; i < argc; i += 2) {
        const std::string key = argv[i];
        // rfind with position 0 can match only at the start, so this is a prefix test. A key
        // without a value after it fails too.
        if (key.rfind("--", 0) != 0 || i + 1 >= argc)
            return false;
        options[key.substr(2)] = argv[i + 1];
    }
    return true;
}

// Tests presence only, so an empty value passes. The build functions rely on this check having
// run: they read their required keys with at(), which throws for a missing one.
bool HasAll(const Options& options, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (!options.count(key))
            return false;
    return true;
}

// An absent key counts as success and leaves value alone, so the caller's initial value serves as
// the default.
bool IntOption(const Options& options, const char* key, int& value)
{
    const auto it = options.find(key);
    if (it == options.end())
        return true;
    const std::string& text = it->second;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: for "12x" parsing stops at the x and end falls short,
    // while empty or out-of-range text sets ec.
    return ec == std::errc() && end == text.data() + text.size();
}

bool CheckCount(const Options& options, const vxpack::PackList& list, std::string& error)
{
    // -1 means no check. A negative --expect therefore also switches the check off, while 0
    // demands an empty list.
    int expected = -1;
    if (!IntOption(options, "expect", expected)) {
        error = "--expect takes a number";
        return false;
    }
    if (expected >= 0 && static_cast<int>(list.entries.size()) != expected) {
        error = options.at("list") + " names " + std::to_string(list.entries.size()) + " entries, not " +
                std::to_string(expected);
        return false;
    }
    return true;
}

int BuildPack(const Options& options)
{
    std::string error;
    vxpack::PackList list;
    int level = LZ4HC_CLEVEL_DEFAULT;
    if (!IntOption(options, "level", level))
        return Fail("--level takes a number");
    if (!vxpack::IsIdentifier(options.at("symbol")) || options.at("root").empty() ||
        options.at("root").find('/') != std::string::npos)
        return Fail("the root needs a plain name and the symbol an identifier");
    // The `||` stops at the first failure, so error holds the message of the step that failed, and
    // the count is checked only on a list that was read.
    if (!vxpack::ReadPackList(options.at("list"), list, error) || !CheckCount(options, list, error))
        return Fail(error);

    // The tree starts with every listed entry; WritePack then fills in offsets and sizes and drops
    // entries without a source. TocSource must therefore come after WritePack.
    vxpack::PackFolder tree = vxpack::MakeTree(list, options.at("root"));
    // Order matters: the first root that holds a file wins, so --sources goes in before --drawn.
    vxpack::PackSources sources{{options.at("sources")}, {}};
    if (const auto drawn = options.find("drawn"); drawn != options.end())
        sources.roots.emplace_back(drawn->second);
    // Only the exact value "1" turns expansion on; with anything else glslRoot stays empty.
    if (const auto glsl = options.find("glsl-includes"); glsl != options.end() && glsl->second == "1")
        sources.glslRoot = options.at("sources");
    vxpack::PackReport report;
    if (!vxpack::WritePack(tree, sources, options.at("out"), level, report, error))
        return Fail(error);
    const std::string origin = std::filesystem::path(options.at("list")).filename().string();
    if (!vxpack::ReplaceFile(options.at("toc"), vxpack::TocSource(tree, options.at("symbol"), origin), error))
        return Fail(error);
    // Entries without a source lower the first number but not the second, and the exit status is
    // still 0.
    std::printf("vxpack: %s: %d of %zu entries packed (%llu bytes)\n", options.at("root").c_str(), report.packed,
                list.entries.size(), static_cast<unsigned long long>(report.bytes));
    return 0;
}

int BuildNames(const Options& options)
{
    std::string error;
    vxpack::PackList list;
    if (!vxpack::IsIdentifier(options.at("symbol")))
        return Fail("the symbol must be an identifier");
    if (!vxpack::ReadPackList(options.at("list"), list, error) || !CheckCount(options, list, error))
        return Fail(error);
    // The generated source defines an array sized by the list, and C++ has no arrays of length
    // zero.
    if (list.entries.empty())
        return Fail(options.at("list") + " names no entries");
    // Only the file name goes into the generated header, so the output does not vary with the
    // folder the list is in.
    const std::string origin = std::filesystem::path(options.at("list")).filename().string();
    if (!vxpack::ReplaceFile(options.at("out"), vxpack::NameTableSource(list.entries, options.at("symbol"), origin),
                             error))
        return Fail(error);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    const std::string command = argc > 1 ? argv[1] : "";
    if (ParseOptions(argc, argv, options)) {
        if (command == "pack" && HasAll(options, {"root", "list", "sources", "out", "toc", "symbol"}))
            return BuildPack(options);
        if (command == "names" && HasAll(options, {"list", "out", "symbol"}))
            return BuildNames(options);
    }
    return Fail("usage: vxpack pack --root NAME --list FILE --sources DIR --out FILE.dat --toc FILE.cpp "
                "--symbol NAME [--expect N] [--level N] [--drawn DIR] [--glsl-includes 1]\n"
                "       vxpack names --list FILE --out FILE.cpp --symbol NAME [--expect N]");
}
