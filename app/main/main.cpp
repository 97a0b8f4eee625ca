// The program's entry: --help and --version print and end before anything
// else starts; otherwise one application object runs it on the named paths.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "QorVantelApp.h"
#include "ZECommandLine.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    char folder[PATH_MAX];
    const ZECommandLine line = ZE_ParseCommandLine(args, getcwd(folder, sizeof folder) ? folder : "");
    const std::string program = argc > 0 ? argv[0] : "qorvantel";
    switch (line.action) {
    case ZECommandLine::Action::Help: std::fputs(ZE_CommandLineUsage(program).c_str(), stdout); return 0;
    case ZECommandLine::Action::Version: std::fputs(ZE_VersionLine().c_str(), stdout); return 0;
    case ZECommandLine::Action::Refuse:
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), line.error.c_str(), ZE_CommandLineUsage(program).c_str());
        return 2;
    case ZECommandLine::Action::Run: break;
    }
    CQorVantelApp app;
    app.m_bPreloadEngine = true;
    app.m_paths = line.paths;
    return app.Main(argc, argv);
}
