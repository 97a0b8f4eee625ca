/*
 * Drives the process-wide log through real files: a test opens it with a path and a level, writes
 * through VXI_LogOut or a CVXMeasureClock, then reads the file back and compares the text. The log
 * is static state shared by the tests, so the fixture closes it after each one; a log left open
 * would keep its old path at the next Open. Files are read while the log is still open, so the
 * checks need text to reach the file before the writing call returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FileText.h"
#include "TempDir.h"
#include "VXHash.h"
#include "VXLog.h"

namespace {

// Each test opens its own log and closes it again.
class LogTest : public ::testing::Test {
protected:
    // Runs before m_dir is destroyed, so the log has let go of its file first. It also runs when
    // an ASSERT ends a test early.
    void TearDown() override { CVXLog::Close(); }
    TempDir m_dir;
};

// A name whose hash is (or is not) a multiple of 199.
std::string NameWithHashMod199(bool zero)
{
    // The loop has no upper bound and relies on a fitting name turning up. With evenly spread
    // hashes a multiple of 199 takes about 199 tries.
    for (int i = 0;; ++i) {
        std::string name = "scope" + std::to_string(i);
        if ((vx::HashBytes(name.c_str()) % 199u == 0) == zero)
            return name;
    }
}

} // namespace

TEST_F(LogTest, WritesLevelsUpToTheOpenedOneAndErrorsDoNotEndTheProcess)
{
    const std::string path = m_dir.File("app.log");
    CVXLog::Open(path.c_str(), EVX_LOG_WARNING);
    VXI_LogOut(EVX_LOG_WARNING, "w %d", 1);
    VXI_LogOut(EVX_LOG_INFO, "i %d", 2);
    VXI_LogOut(EVX_LOG_TRACE, "t %d", 3);
    // MEASURE passes although the log was opened at WARNING, and it gets no newline of its own:
    // the bar is followed directly by [ERROR] in the expected text.
    VXI_LogOut(EVX_LOG_MEASURE, "m %d|", 4);
    VXI_LogOut(EVX_LOG_ERROR, "e %s", "five");
    // Still running: the error was logged and the call returned.
    EXPECT_EQ(ReadAll(path), "[WARNING] w 1\n[MEASURE] m 4|[ERROR] e five\n");
}

TEST_F(LogTest, SecondOpenKeepsFirstPathAndClosedLogDropsMessages)
{
    // No log is open yet, so this must not show up in first.log later.
    VXI_LogOut(EVX_LOG_ERROR, "dropped");
    const std::string first = m_dir.File("first.log");
    const std::string second = m_dir.File("second.log");
    CVXLog* log = CVXLog::Open(first.c_str(), EVX_LOG_INFO);
    // The second call returns the same object and keeps the first level too: TRACE is asked for
    // here, yet the trace message below is dropped.
    EXPECT_EQ(CVXLog::Open(second.c_str(), EVX_LOG_TRACE), log);
    VXI_LogOut(EVX_LOG_INFO, "kept");
    VXI_LogOut(EVX_LOG_TRACE, "above level");
    EXPECT_EQ(ReadAll(first), "[INFO] kept\n");
    EXPECT_FALSE(std::ifstream(second).good());
}

TEST_F(LogTest, LongMessagesAreCut)
{
    const std::string path = m_dir.File("long.log");
    CVXLog::Open(path.c_str(), EVX_LOG_TRACE);
    const std::string big(10000, 'x');
    VXI_LogOut(EVX_LOG_INFO, "%s", big.c_str());
    const std::string text = ReadAll(path);
    // The limit covers the whole output with its "[INFO] " tag, not just the message text.
    EXPECT_EQ(text.size(), size_t(CVXLog::kMaxText));
    EXPECT_EQ(text.rfind("[INFO] xxx", 0), 0u);
}

TEST_F(LogTest, ConcurrentMessagesComeOutWhole)
{
    const std::string path = m_dir.File("threads.log");
    CVXLog::Open(path.c_str(), EVX_LOG_INFO);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                VXI_LogOut(EVX_LOG_INFO, "thread %d message %03d %s", t, i, "payload-payload-payload");
        });
    for (auto& thread : threads)
        thread.join();
    std::istringstream lines(ReadAll(path));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        int t = -1, i = -1;
        char payload[64] = {};
        // A torn or mixed line fails to give three values or the exact payload. %63s leaves one
        // byte of the buffer for the terminator.
        ASSERT_EQ(std::sscanf(line.c_str(), "[INFO] thread %d message %d %63s", &t, &i, payload), 3) << line;
        EXPECT_STREQ(payload, "payload-payload-payload");
    }
    EXPECT_EQ(count, 1600);
}

TEST_F(LogTest, TimingScopeWritesUnlessItsNameHashIsAMultipleOf199)
{
    const std::string path = m_dir.File("measure.log");
    CVXLog::Open(path.c_str(), EVX_LOG_MEASURE);
    const std::string silent = NameWithHashMod199(true);
    const std::string loud = NameWithHashMod199(false);
    {
        // The inner block destroys the clock before the file is read, so output from its
        // destructor would be noticed as well.
        CVXMeasureClock clock(silent.c_str());
        EXPECT_FALSE(clock.IsEnabled());
        clock.OutPut("f", 1);
    }
    EXPECT_EQ(ReadAll(path), "");
    {
        CVXMeasureClock clock(loud.c_str());
        clock.OutPut(nullptr, 12);
        clock.OutPut("Func", 13);
        // A negative line number drops the whole FUNC/LINE part, even with a function name given.
        // Three calls give four lines because the destructor writes the last.
        clock.OutPut("Func", -1);
    }
    std::istringstream lines(ReadAll(path));
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);)
        all.push_back(line);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].rfind("[MEASURE] *********[" + loud + " : LINE(12)] ", 0), 0u) << all[0];
    EXPECT_NE(all[0].find(" cost["), std::string::npos);
    EXPECT_EQ(all[1].rfind("[MEASURE] *********[" + loud + " : FUNC(Func) LINE(13)] ", 0), 0u) << all[1];
    EXPECT_EQ(all[2].rfind("[MEASURE] *********[" + loud + "] ", 0), 0u) << all[2];
    EXPECT_EQ(all[3].rfind("[MEASURE] *********[" + loud + "] ", 0), 0u) << all[3];
}

TEST_F(LogTest, LapCostCountsFromTheLastLap)
{
    const std::string path = m_dir.File("lap.log");
    CVXLog::Open(path.c_str(), EVX_LOG_MEASURE);
    const std::string loud = NameWithHashMod199(false);
    {
        CVXMeasureClock clock(loud.c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // This lap takes in the 30 ms sleep. The next follows at once, so its elapsed time still
        // holds the sleep but its cost does not.
        clock.OutPut(nullptr, 1);
        clock.OutPut(nullptr, 2);
    }
    std::istringstream lines(ReadAll(path));
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    long long elapsed = -1, cost = -1;
    // %*s skips the seconds figure without storing it, so a full match counts 2. The name can sit
    // inside the format because it holds only letters and digits.
    const std::string pattern = "[MEASURE] *********[" + loud + " : LINE(2)] %lld ms, %*s s cost[%lld ms]";
    ASSERT_EQ(std::sscanf(second.c_str(), pattern.c_str(), &elapsed, &cost), 2) << second;
    EXPECT_GE(elapsed, 30);
    EXPECT_LT(cost, elapsed);
}
