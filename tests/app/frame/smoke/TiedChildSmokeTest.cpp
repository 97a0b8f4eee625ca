// The processes a test starts (the program, its X server) end when the test
// process dies, as when CTest kills it at its time limit: left running, each
// program kept a core busy beside the tests after it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "ProgramHost.h"

namespace {

using namespace smoke;

// Running, not ended: not gone and no zombie awaiting its reaper.
bool Running(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

TEST(TiedChild, EndsWhenTheTestThatStartedItDies)
{
    struct Case {
        const char* name;
        // Starts the process in the test's stand-in; its pid, or -1.
        std::function<pid_t(std::unique_ptr<void, void (*)(void*)>&)> start;
    };
    const Case cases[] = {
        {"program", [](std::unique_ptr<void, void (*)(void*)>& keep) {
             auto* child = new Child({"/bin/sleep", "600"}, {});
             keep = {child, [](void* p) { delete static_cast<Child*>(p); }};
             return child->Pid();
         }},
        {"X server", [](std::unique_ptr<void, void (*)(void*)>& keep) {
             auto* xvfb = new Xvfb(64, 64);
             keep = {xvfb, [](void* p) { delete static_cast<Xvfb*>(p); }};
             return xvfb->Display().empty() ? pid_t(-1) : xvfb->Pid();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The test's stand-in starts the process, says its pid, and waits to
        // be killed.
        const pid_t standIn = fork();
        ASSERT_GE(standIn, 0);
        if (standIn == 0) {
            close(fds[0]);
            std::unique_ptr<void, void (*)(void*)> keep(nullptr, [](void*) {});
            const pid_t pid = c.start(keep);
            (void)!write(fds[1], &pid, sizeof pid);
            for (;;)
                pause();
        }
        close(fds[1]);
        pid_t started = -1;
        const bool told = read(fds[0], &started, sizeof started) == sizeof started;
        close(fds[0]);
        kill(standIn, SIGKILL);
        waitpid(standIn, nullptr, 0);
        ASSERT_TRUE(told && started > 0) << "the stand-in started nothing";
        const auto until = Clock::now() + std::chrono::seconds(20);
        while (Running(started) && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(Running(started)) << "left running after its test died";
        if (Running(started))
            kill(started, SIGKILL);
    }
}

} // namespace
