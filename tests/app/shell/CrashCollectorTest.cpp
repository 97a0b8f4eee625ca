// The crash collector binding against collectors built for the tests: the
// accepted one's calls and block, the refused ones (wrong version, a missing
// export, no library, a relative path, a file that is no library), and the
// crash-log address.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "ZEAppSettingStore.h"
#include "ZECrashCollector.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"

namespace {

// The collector's log and the machine settings, both private to a test.
class CollectorEnvironment {
public:
    // An empty log server, the default, leaves the CrashLogServer line out of the ini. That is how
    // a test gets the case without a server.
    explicit CollectorEnvironment(const std::string& version = "1", const std::string& logServer = "")
    {
        std::ofstream ini(m_dir.File("machine.ini"));
        ini << "[QORVANTEL]\npackagename=Trial Pack\n";
        if (!logServer.empty())
            ini << "CrashLogServer=" << logServer << "\n";
        // DumpServer and HomePage still belong to [QORVANTEL], as they come before the [Qor] line;
        // CrashLogServer has to stay above it too. USMID holds "&" and a blank so that its
        // encoding shows in the log address.
        ini << "DumpServer=https://dumps.example\nHomePage=https://home.example\n[Qor]\nUSMID=a&b c\n";
        ini.close();
        // setenv copies its text, so the temporary strings behind c_str() may go at once.
        setenv("QV_MACHINE_SETTINGS", m_dir.File("machine.ini").c_str(), 1);
        setenv("QV_COLLECTOR_LOG", Log().c_str(), 1);
        setenv("QV_COLLECTOR_VERSION", version.c_str(), 1);
    }
    ~CollectorEnvironment()
    {
        // A destructor's body runs before its members go, so the variables are cleared while m_dir
        // still exists, and the next test does not inherit them.
        unsetenv("QV_MACHINE_SETTINGS");
        unsetenv("QV_COLLECTOR_LOG");
        unsetenv("QV_COLLECTOR_VERSION");
    }
    std::string Log() const { return m_dir.File("calls.log"); }
    // Reads the log afresh at each call. A log that was never made gives an empty list, which is
    // what the cases without any call expect.
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> lines;
        std::ifstream file(Log());
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
    // The fake library's path is made by appending a name to this with nothing between, so the
    // result has to end in a separator.
    std::string Dir() const { return m_dir.File(""); }

private:
    TempDir m_dir;
};

// The value runs to the next blank or the end of the line. The blank put before the key keeps
// "log" from matching the end of a longer key, and means the line's first word is never found as
// one.
std::string Field(const std::string& line, const std::string& key)
{
    const size_t at = line.find(" " + key + "=");
    if (at == std::string::npos)
        return "<none>";
    // The 2 steps over the blank in front and the "=": with "own" found at 20, the value starts at
    // 25.
    const size_t start = at + key.size() + 2;
    // For the last field find gives npos; npos less start is still far past the end, and substr
    // stops at the end of the line.
    return line.substr(start, line.find(' ', start) - start);
}

} // namespace

TEST(CrashCollector, AnAcceptedCollectorGetsTheBlockAndLaterTheWindow)
{
    // Declared outside the inner scope so that the log and the variables outlive the collector and
    // its destructor's call is recorded.
    CollectorEnvironment environment("1", "https://logs.example");
    {
        CZECrashCollector collector(QV_TEST_COLLECTOR);
        ASSERT_TRUE(collector.IsActive());
        collector.SetMainWindow(0x2A00007, 0);
    }
    const std::vector<std::string> calls = environment.Calls();
    // Stops the test here on another count, since calls[7] is read below.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0], "GetLibVersion");
    EXPECT_EQ(calls[1], "Init");
    EXPECT_EQ(calls[2], "Init");
    EXPECT_EQ(calls[3], "GetAppInfo");
    const std::string& start = calls[4];
    EXPECT_EQ(Field(start, "name"), "Qor");
    EXPECT_EQ(Field(start, "dump"), "https://dumps.example");
    EXPECT_EQ(Field(start, "report"), "/report/regist.php?product=qorvantel");
    EXPECT_EQ(Field(start, "home"), "https://home.example");
    // Values percent-encoded: "&" and blanks can no longer break the query.
    const std::string log = Field(start, "log");
    // rfind with position 0 can match at the start alone, so this tests the beginning of the text.
    // The package name "Trial Pack" arrives without its blank.
    EXPECT_EQ(log.rfind("https://logs.example/vantel/crash?build=TrialPack&appver=1.0.1.5467&os=", 0), 0u) << log;
    EXPECT_NE(log.find("&lang=kor&usmid=a%26b%20c"), std::string::npos) << log;
    EXPECT_EQ(Field(start, "own"), "kept");
    EXPECT_EQ(Field(start, "window"), "0");
    // With the window: the start-up texts stay, the X window id arrives.
    EXPECT_EQ(calls[5], "GetAppInfo");
    EXPECT_EQ(Field(calls[6], "home"), "https://home.example");
    EXPECT_EQ(Field(calls[6], "log"), log);
    EXPECT_EQ(Field(calls[6], "own"), "kept");
    // The id is logged in decimal: 0x2A00007 is 44040199.
    EXPECT_EQ(Field(calls[6], "window"), std::to_string(0x2A00007));
    EXPECT_EQ(Field(calls[6], "icon"), "0");
    EXPECT_EQ(calls[7], "Finalization");
}

TEST(CrashCollector, UnsuitableLibrariesAreRefusedAndTheProgramRunsOn)
{
    // The calls are the whole log expected. Version 2 is asked for its version and then finalized;
    // the library without the export is finalized before any version is asked; the last three
    // paths lead to no call.
    const struct {
        const char* what;
        std::string path;
        const char* version;
        std::vector<std::string> calls;
    } cases[] = {
        {"version 2", QV_TEST_COLLECTOR, "2", {"GetLibVersion", "Finalization"}},
        {"no ResLanguage", QV_TEST_COLLECTOR_NOLANG, "1", {"Finalization"}},
        {"no library", "/nonexistent/CrashDumpCollector64.so", "1", {}},
        {"a bare name", "libqv_test_collector.so", "1", {}},
        {"a relative path", "./CrashDumpCollector64.so", "1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new environment for each case starts with an empty log.
        CollectorEnvironment environment(c.version);
        {
            CZECrashCollector collector(c.path);
            EXPECT_FALSE(collector.IsActive());
            collector.SetMainWindow(7, 0); // nothing is called
        }
        // Compared after the collector is gone, so that calls made by its destructor count too.
        EXPECT_EQ(environment.Calls(), c.calls);
    }
    // A file that is no library.
    CollectorEnvironment environment;
    const std::string fake = environment.Dir() + "CrashDumpCollector64.so";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // collector looks at it.
    std::ofstream(fake) << "not a library";
    CZECrashCollector collector(fake);
    EXPECT_FALSE(collector.IsActive());
    EXPECT_TRUE(environment.Calls().empty());
}

TEST(CrashCollector, TheLogAddressNamesTheLanguageAndNeedsAServer)
{
    {
        CollectorEnvironment environment;
        EXPECT_TRUE(ZE_CrashLogAddress(2).IsEmpty());
    }
    CollectorEnvironment environment("1", "https://logs.example");
    // Numbers 0 and 1 both give Korean, and so does 9, which has no language of its own.
    const struct {
        int language;
        const char* lang;
    } cases[] = {{0, "kor"}, {1, "kor"}, {2, "eng"}, {3, "jpn"}, {9, "kor"}};
    for (const auto& c : cases) {
        const std::string address = ZE_ToUtf8(ZE_CrashLogAddress(c.language).GetString());
        // The "&" on both sides demands the whole value and shows that another parameter follows
        // it.
        EXPECT_NE(address.find(std::string("&lang=") + c.lang + "&"), std::string::npos) << address;
        EXPECT_EQ(address.find(' '), std::string::npos) << address;
    }
}

TEST(CrashCollector, OverlongTextsAreCutToTheirField)
{
    SZE_CRASH_APP_INFO info{};
    // Everything from 0x1000 on gets a pattern, so that a write past the name would show.
    std::memset(info.bytes + 0x1000, 0xAB, 0x3000);
    const CVXWString longText(std::u16string(3000, u'x').c_str());
    ZE_SetCrashInfoText(info, ZE_CRASH_NAME_AT, longText);
    // The name has 0x1000 bytes, which is 2048 two-byte units; one is kept for the closing zero,
    // so 2047 of the 3000 remain.
    EXPECT_EQ(ZE_GetCrashInfoText(info, ZE_CRASH_NAME_AT).GetLength(), 2047);
    EXPECT_EQ(info.bytes[0x1000], 0xAB); // the next field is untouched
}
