// The start-up version check against a local web server: nothing is asked
// while the address setting is empty or not a web address; an answer code in
// the body is read (40-44 announce a newer version); a failed status, a body
// that is no number, a refused port and a server that never answers give no
// answer, the last once its 10-second limit is over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "LocalHttpAnswer.h"
#include "MachineSettingsFile.h"
#include "TempDir.h"
#include "ZEUpdateCheck.h"

namespace {

// A machine settings file with the VersionCheck address (none without one).
class MachineSettings : public MachineSettingsFile {
public:
    explicit MachineSettings(const std::optional<std::string>& address)
        : MachineSettingsFile({{"VersionCheck", address.value_or("")}})
    {
    }
};

TEST(UpdateCheck, OnlyAFilledWebAddressIsAskedAndItsNumberIsTheAnswer)
{
    const struct {
        const char* what;
        const char* status;
        const char* body;
        int address; // 0 none, 1 the server's, 2 a file address, 3 a refused port
        bool answered;
        int answer;
        bool newer;
    } cases[] = {
        {"no address", "200 OK", "41", 0, false, 0, false},
        {"a file address", "200 OK", "41", 2, false, 0, false},
        {"newer", "200 OK", "41\n", 1, true, 41, true},
        {"newer with an error number", "200 OK", "65578", 1, true, 0x1002A, true},
        {"current", "200 OK", "0", 1, true, 0, false},
        {"a launcher failure", "200 OK", "33", 1, true, 33, false},
        {"not found", "404 Not Found", "41", 1, false, 0, false},
        {"no number", "200 OK", "soon", 1, false, 0, false},
        {"negative", "200 OK", "-41", 1, false, 0, false},
        {"refused", "200 OK", "41", 3, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LocalHttpAnswer server(c.status, c.body);
        std::optional<std::string> address;
        if (c.address == 1)
            address = server.Url();
        else if (c.address == 2)
            address = "file:///etc/hostname";
        else if (c.address == 3)
            address = "http://127.0.0.1:1/version";
        MachineSettings settings(address);
        int answer = -7;
        EXPECT_EQ(ZE_LauncherCheckVersion(0, answer), c.answered);
        EXPECT_EQ(answer, c.answered ? c.answer : -7) << "left alone without an answer";
        if (c.answered)
            EXPECT_EQ(ZE_IsNewerVersionAnswer(answer), c.newer);
        EXPECT_EQ(server.Requests(), c.address == 1 ? 1 : 0) << "nothing leaves the machine without the address";
        if (c.address == 1) {
            const std::string line = server.LastRequestLine();
            EXPECT_NE(line.find("GET /version?"), std::string::npos) << line;
            EXPECT_NE(line.find("ProgramID=QORVANTEL"), std::string::npos) << line;
            EXPECT_NE(line.find("CheckBuildVersion=0"), std::string::npos) << line;
            EXPECT_NE(line.find("Lang=eng"), std::string::npos) << line;
        }
    }
    for (int code : {40, 44, 0x7002C})
        EXPECT_TRUE(ZE_IsNewerVersionAnswer(code)) << code;
    for (int code : {0, 5, 31, 39, 45, 0x10000})
        EXPECT_FALSE(ZE_IsNewerVersionAnswer(code)) << code;
}

// A server that takes the request and never answers: no answer; the check
// gives up at its limit rather than holding the start-up for ever.
TEST(UpdateCheck, AServerThatNeverAnswersIsGivenUpOn)
{
    LocalHttpAnswer server("200 OK", "41", true);
    MachineSettings settings(server.Url());
    int answer = -7;
    EXPECT_FALSE(ZE_LauncherCheckVersion(1, answer)); // returns: the check has a limit
    EXPECT_EQ(answer, -7);
    EXPECT_EQ(server.Requests(), 1);
}

} // namespace
