// The program whose X server goes away ends, as Qt ends it (exit code 1),
// neither left running nor crashing on its way out (the framework's exit-time
// clean-up unloaded its modules while the preview's sound thread still ran).
#include <algorithm>

#include "SmokeSupport.h"

namespace {

using namespace smoke;

TEST_F(ProgramSmoke, TheProgramEndsWhenItsXServerGoesAway)
{
    auto xvfb = std::make_unique<Xvfb>();
    ASSERT_FALSE(xvfb->Display().empty()) << "Xvfb did not start";
    std::vector<std::string> env = ProgramEnv(xvfb->Display());
    // A sanitizer report ends the program with a code of its own.
    std::replace(env.begin(), env.end(), std::string("ASAN_OPTIONS=detect_leaks=0"),
                 std::string("ASAN_OPTIONS=detect_leaks=0:exitcode=86"));
    Child program({VX_PROGRAM}, env);
    ASSERT_TRUE(program.Started());
    {
        const XConnection x(xvfb->Display());
        ASSERT_FALSE(xcb_connection_has_error(x.c));
        ASSERT_NE(WaitForFrame(x.c, x.Root(), program), 0u) << "no \"Qor Vantel\" window";
    }
    xvfb.reset();
    const std::optional<int> exit = program.Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program ran on without its X server";
    EXPECT_EQ(*exit, 1) << "86: a sanitizer report; over 128: a signal";
}

} // namespace
