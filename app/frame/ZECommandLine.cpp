/*
 * Turns the program's arguments into one action and a list of absolute UTF-16 paths, and builds
 * the texts for help and version. Parsing goes from left to right and stops at the first help,
 * version or unknown option, so "--help --bogus" shows the help while "--bogus --help" is refused.
 * The functions keep no state between calls.
 */
#include "ZECommandLine.h"

#include <filesystem>

#include <QString>

#include "ZEInfoPages.h"

namespace {

std::u16string Utf16(const std::string& local)
{
    const QString text = QString::fromLocal8Bit(local);
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
}

} // namespace

ZECommandLine ZE_ParseCommandLine(const std::vector<std::string>& args, const std::string& folder)
{
    ZECommandLine line;
    bool options = true;
    for (const std::string& arg : args) {
        // Only the first "--" is a switch; a second one is taken as a path.
        if (options && arg == "--") {
            options = false;
            continue;
        }
        // An option ends the start: the paths before it are not opened.
        if (options && (arg == "--help" || arg == "-h"))
            return {ZECommandLine::Action::Help, {}, {}};
        if (options && arg == "--version")
            return {ZECommandLine::Action::Version, {}, {}};
        // Must follow the known options, which also start with a dash. A single "-" is too short
        // to match and counts as a path.
        if (options && arg.size() > 1 && arg[0] == '-')
            return {ZECommandLine::Action::Refuse, {}, "unknown option " + arg};
        if (arg.empty())
            continue;
        std::filesystem::path path(arg);
        if (path.is_relative() && !folder.empty())
            path = std::filesystem::path(folder) / path;
        // Normalizing works on the text alone, without the disk: "../a.qvxp" in "/home/u" becomes
        // "/home/a.qvxp".
        line.paths.push_back(Utf16(path.lexically_normal().string()));
    }
    return line;
}

std::string ZE_CommandLineUsage(const std::string& program)
{
    return "Usage: " + program + " [OPTION]... [PROJECT]\n"
           "Edit videos on a multi-track timeline. Opens PROJECT (a .qvxp file) when one is given;\n"
           "a second start hands its project to the running program.\n\n"
           "  -h, --help     show this help and end\n"
           "      --version  show the version and end\n"
           "      --         the arguments after it are paths, even when they start with '-'\n";
}

std::string ZE_VersionLine()
{
    // The version the information window shows.
    return "Qor Vantel " + QString::fromUtf16(ZE_PROGRAM_VERSION).toStdString() + "\n";
}
