// The program's command line: --help and --version print and end with no
// display at all (no window, no engine); each other argument is one path,
// and a start naming a project opens it.
#include <fstream>

#include "SmokeSupport.h"

namespace {

using namespace smoke;

struct Outcome {
    std::optional<int> exit;
    std::string out, err;
};

// The program with args and no display: its exit code and what it wrote.
Outcome RunWithoutDisplay(const TempDir& dir, const std::vector<std::string>& args)
{
    std::vector<std::string> line = {"/bin/sh", "-c", "exec \"$0\" \"$@\" >\"$QVT_OUT\" 2>\"$QVT_ERR\"", VX_PROGRAM};
    line.insert(line.end(), args.begin(), args.end());
    Child program(line, {"PATH=/usr/bin:/bin", "HOME=" + dir.File("home"), "QVT_OUT=" + dir.File("out.txt"),
                         "QVT_ERR=" + dir.File("err.txt"), "ASAN_OPTIONS=detect_leaks=0"});
    Outcome outcome;
    if (program.Started())
        outcome.exit = program.Wait(std::chrono::seconds(60));
    outcome.out = ReadFile(dir.File("out.txt"));
    outcome.err = ReadFile(dir.File("err.txt"));
    return outcome;
}

TEST_F(ProgramSmoke, HelpAndVersionPrintAndEndWithoutADisplay)
{
    const Outcome version = RunWithoutDisplay(m_dir, {"--version"});
    ASSERT_TRUE(version.exit.has_value()) << "--version did not end";
    EXPECT_EQ(*version.exit, 0) << version.err;
    EXPECT_TRUE(version.out.starts_with("Qor Vantel 1.")) << version.out;

    const Outcome help = RunWithoutDisplay(m_dir, {"/some/project.qvxp", "--help"});
    ASSERT_TRUE(help.exit.has_value()) << "--help did not end";
    EXPECT_EQ(*help.exit, 0) << help.err;
    EXPECT_NE(help.out.find("Usage: "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;

    const Outcome unknown = RunWithoutDisplay(m_dir, {"--frobnicate"});
    ASSERT_TRUE(unknown.exit.has_value()) << "an unknown option did not end the start";
    EXPECT_EQ(*unknown.exit, 2);
    EXPECT_NE(unknown.err.find("unknown option --frobnicate"), std::string::npos) << unknown.err;
    EXPECT_TRUE(unknown.out.empty()) << unknown.out;
}

// A file that is no project, then two projects, the first named relative to
// the working folder with a space in its name: the program opens that
// project (the editor's panes replace the start view) and it heads the
// recent list by its full path.
TEST_F(ProgramSmoke, AStartNamingPathsOpensTheFirstProject)
{
    const std::string project = m_dir.File("my cut.qvxp"), other = m_dir.File("other.qvxp");
    for (const std::string& path : {project, other})
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
    std::ofstream(m_dir.File("notes.txt")) << "not a project\n";

    ASSERT_NO_FATAL_FAILURE(
        StartProgram({VX_PROGRAM, m_dir.File("notes.txt"), "my cut.qvxp", other}, {}, m_dir.Path().string()));
    constexpr int kX = 100, kY = 300; // inside the contents window once the editor shows
    const QImage shot = WaitForPixel(m_input->Connection(), m_frame, kX, kY, 0x222222);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixel(kX, kY) & 0xFFFFFF, 0x222222u) << "the contents window's face, not the home screen";

    SendDeleteRequest(m_input->Connection(), m_frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
    const std::string settings = ReadFile(m_dir.File("data") + "/Qor/QorVantel/Option.dat");
    EXPECT_NE(settings.find("Path=\"" + project + "\""), std::string::npos) << settings;
    EXPECT_EQ(settings.find("other.qvxp"), std::string::npos) << "only the first project opens";
}

} // namespace
