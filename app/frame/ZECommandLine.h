// The program's command line: --help and --version, which print and end the
// program before any window or engine exists, or the paths it names (a
// project to open). Read once by main before the application object; any
// thread.
#pragma once

#include <string>
#include <vector>

struct ZECommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    // Each argument that is not an option, made absolute against the
    // working folder (a running program that takes it over has its own).
    std::vector<std::u16string> paths;
    // Why the line is refused (an unknown option), for standard error.
    std::string error;
};

// args: the arguments after the program's name, in the locale's 8-bit
// encoding; folder: the working folder. "--" ends the options: what
// follows is a path even when it starts with a dash.
ZECommandLine ZE_ParseCommandLine(const std::vector<std::string>& args, const std::string& folder);
// The usage text --help prints (program: the name it was started by).
std::string ZE_CommandLineUsage(const std::string& program);
// The line --version prints: the program's name and version.
std::string ZE_VersionLine();
