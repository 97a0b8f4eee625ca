// The program's command line: options end the start before anything else
// starts, and every other argument is one path, made absolute.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZECommandLine.h"
#include "ZEInfoPages.h"

namespace {

using Action = ZECommandLine::Action;

// A help, version or unknown option wins wherever it stands before a "--", so "-h" after a path
// still gives Help. After "--" even "--help" is a file name.
TEST(CommandLine, EachArgumentIsOnePathAndOptionsEndTheStart)
{
    const struct {
        const char* what;
        std::vector<std::string> args;
        Action action;
        std::vector<std::u16string> paths;
    } cases[] = {
        {"nothing", {}, Action::Run, {}},
        {"a path with spaces stays one path", {"/videos/my cut.qvxp"}, Action::Run, {u"/videos/my cut.qvxp"}},
        {"two paths stay two", {"/a.qvxp", "/b c.qvxp"}, Action::Run, {u"/a.qvxp", u"/b c.qvxp"}},
        {"a relative path joins the working folder", {"cuts/../my cut.qvxp"}, Action::Run, {u"/home/u/my cut.qvxp"}},
        {"quotes are part of the name", {"\"q\".qvxp"}, Action::Run, {u"/home/u/\"q\".qvxp"}},
        {"UTF-8 names", {"/영상/편집.qvxp"}, Action::Run, {u"/영상/편집.qvxp"}},
        {"an empty argument is no path", {""}, Action::Run, {}},
        {"a lone dash is a path", {"-"}, Action::Run, {u"/home/u/-"}},
        {"--help", {"--help"}, Action::Help, {}},
        {"-h after a path", {"/a.qvxp", "-h"}, Action::Help, {}},
        {"--version", {"--version"}, Action::Version, {}},
        {"an unknown option", {"--open", "/a.qvxp"}, Action::Refuse, {}},
        {"after -- a dash starts a path", {"--", "--help", "/a.qvxp"}, Action::Run, {u"/home/u/--help", u"/a.qvxp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The second argument is the working folder that relative names are joined to. The result
        // is also normalised: "cuts/../my cut.qvxp" becomes "/home/u/my cut.qvxp".
        const ZECommandLine line = ZE_ParseCommandLine(c.args, "/home/u");
        EXPECT_EQ(line.action, c.action);
        // Paths count only for a run. "/a.qvxp" followed by "-h" must return none, although the
        // path came first.
        EXPECT_EQ(line.paths, c.action == Action::Run ? c.paths : std::vector<std::u16string>{});
        // The error text is filled exactly when the action is Refuse.
        EXPECT_EQ(line.error.empty(), c.action != Action::Refuse);
    }
    // The message has to name the refused option, so that the user can see which argument was
    // wrong.
    EXPECT_NE(ZE_ParseCommandLine({"--open"}, "/").error.find("--open"), std::string::npos);
}

TEST(CommandLine, TheVersionIsTheInformationWindowsAndTheUsageNamesTheOptions)
{
    // The line includes its closing newline, so a caller can print it as it is.
    EXPECT_EQ(ZE_VersionLine(), "Qor Vantel " + QString::fromUtf16(ZE_PROGRAM_VERSION).toStdString() + "\n");
    const std::string usage = ZE_CommandLineUsage("qorvantel");
    EXPECT_TRUE(usage.starts_with("Usage: qorvantel ")) << usage;
    // PROJECT is the placeholder for the path argument, not an option.
    for (const char* option : {"--help", "--version", "PROJECT"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
