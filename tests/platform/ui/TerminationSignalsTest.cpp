// The termination signals reach the UI thread through the message loop: each
// of SIGTERM, SIGINT and SIGHUP calls the watcher once, in order, also from
// inside a modal run, which the watcher can end; SDL is told to leave the
// signals alone; after the watch the dispositions are the defaults again.
#include <signal.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "UiTestSupport.h"
#include "ui/DialogTemplates.h"
#include "ui/TerminationSignals.h"
#include "ui/kit/Dialog.h"

namespace {

using namespace uitest;

constexpr const char* kTemplate = R"(9301 DIALOGEX 0, 0, 120, 60
STYLE WS_POPUP | WS_CAPTION
CAPTION "Asks"
)";

class TerminationSignals : public UiTest {
protected:
    void TearDown() override
    {
        StopWatchingTerminationSignals();
        kit::SetNextModalHook(nullptr);
        UiTest::TearDown();
    }
    // Lets the loop deliver what the handlers wrote (a few rounds: the
    // notifier's event comes from the event dispatcher's poll).
    static void Deliver(const std::vector<int>& seen, size_t count)
    {
        for (int i = 0; i < 200 && seen.size() < count; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

} // namespace

TEST_F(TerminationSignals, EachSignalCallsTheWatcherFromTheLoop)
{
    PrepareTerminationSignals();
    ASSERT_NE(std::getenv("SDL_NO_SIGNAL_HANDLERS"), nullptr);
    EXPECT_EQ(std::string(std::getenv("SDL_NO_SIGNAL_HANDLERS")), "1");

    std::vector<int> seen;
    ASSERT_TRUE(WatchTerminationSignals([&](int signal) { seen.push_back(signal); }));
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_EQ(raise(signal), 0);
        EXPECT_TRUE(seen.empty() || seen.back() != signal) << "only from the loop, never in the handler";
        Deliver(seen, seen.size() + 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));

    // Two at once come as two calls.
    raise(SIGTERM);
    raise(SIGTERM);
    Deliver(seen, 5);
    EXPECT_EQ(seen.size(), 5u);

    StopWatchingTerminationSignals();
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
    }
}

TEST_F(TerminationSignals, ASignalDuringAModalRunCanEndIt)
{
    DialogTemplates::LoadText(kTemplate, "signals.rc");
    std::vector<int> seen;
    int ended = -1;
    ASSERT_TRUE(WatchTerminationSignals([&](int signal) {
        seen.push_back(signal);
        ended = kit::Dialog::EndRunningDialogs(kit::IDCANCEL);
    }));
    kit::Dialog outer(9301, nullptr);
    intptr_t innerResult = 0;
    testkit::OnNextModal([&](HWND) {
        kit::Dialog inner(9301, &outer);
        testkit::OnNextModal([&](HWND) { raise(SIGTERM); });
        innerResult = inner.DoModal();
    });
    EXPECT_EQ(outer.DoModal(), kit::IDCANCEL);
    EXPECT_EQ(innerResult, kit::IDCANCEL);
    EXPECT_EQ(seen, (std::vector<int>{SIGTERM}));
    EXPECT_EQ(ended, 2) << "both runs were going on";
    EXPECT_EQ(kit::Dialog::EndRunningDialogs(kit::IDCANCEL), 0);
}
