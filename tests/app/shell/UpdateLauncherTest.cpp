// The update launcher: its signature checked against the maker's pinned
// certificate (keys and certificates made by the test), the verified file
// started with its command, the answer read, a hanging launcher given up on,
// the update started from a private copy, and the error texts.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "LauncherFolder.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"
#include "ZEUIResources.h"
#include "ZEUpdateLauncher.h"

namespace fs = std::filesystem;
using launchertest::LauncherFolder;
using launchertest::Signer;

namespace {

// Whether, within a generous limit, no process (running or a zombie) is
// left whose parent is this test program.
bool NoChildLeft()
{
    // The limit is measured on the steady clock, so a change of the system time neither shortens
    // nor stretches the wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        bool found = false;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            // Entries of /proc that are no processes have no such line to read, and a process may
            // end between the listing and this read. Both fail in getline and are skipped, not
            // taken as an error.
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
                continue;
            char state = 0;
            int parent = 0;
            // The process name stands in parentheses and may itself hold spaces or a ')', so the
            // fields are read after the last one: "12 (a) b) S 7" leaves " S 7", state S and
            // parent 7. A zombie still has its line and parent, so it counts as left.
            if (std::sscanf(line.c_str() + line.rfind(')') + 1, " %c %d", &state, &parent) == 2 &&
                parent == int(getpid()))
                found = true;
        }
        if (!found)
            return true;
        // Tested only after a full scan, so even a late start looks at the process list once.
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

} // namespace

// Each case gets its own folder, and its one flag "started" decides all four expectations: the
// return value, the signature check, the answer and the command the launcher wrote down.
TEST(UpdateLauncher, OnlyTheMakersSignatureStartsIt)
{
    Signer maker("Qor", "Qor");
    Signer other("Qor", "Qor"); // the same names, another key
    // This signer and the next are pinned as well as used for signing, so the certificate matches
    // and only the longer name is left as a reason to refuse.
    Signer longerName("Qor Media", "Qor");
    Signer otherOrganisation("Qor", "Qor Media");
    const struct {
        const char* what;
        const Signer* signer;   // null: no signature
        const Signer* pinned;   // the certificate of the settings
        bool changedAfter;
        bool started;
    } cases[] = {
        {"signed by the maker", &maker, &maker, false, true},
        {"no signature", nullptr, &maker, false, false},
        {"signed by another key", &other, &maker, false, false},
        {"changed after signing", &maker, &maker, true, false},
        {"a common name that only begins with the maker's", &longerName, &longerName, false, false},
        {"an organisation that only begins with the maker's", &otherOrganisation, &otherOrganisation, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LauncherFolder folder(*c.pinned);
        if (c.signer)
            c.signer->Sign(folder.Launcher());
        // Opened to append, so the signed bytes stay as they were and four more follow. The
        // temporary stream is closed at the end of the statement, before the launcher is asked.
        if (c.changedAfter)
            std::ofstream(folder.Launcher(), std::ios::app) << "tail";
        setenv("QV_LAUNCHER_EXIT", "41", 1);
        // A value the launcher is not told to give, so the check below can tell an untouched
        // answer from one that was written.
        int answer = -7;
        EXPECT_EQ(ZE_LauncherAskVersion(1, answer, folder.Folder()), c.started);
        EXPECT_EQ(ZE_IsMakerSigned(folder.Launcher()), c.started);
        EXPECT_EQ(answer, c.started ? 41 : -7);
        EXPECT_EQ(folder.Started(), c.started ? ZE_LauncherVersionCommand(1, 0) : "");
    }
    // No certificate setting: nothing is the maker's.
    LauncherFolder folder(maker);
    // Properly signed first, so that the refusal can come only from the setting taken away next.
    maker.Sign(folder.Launcher());
    unsetenv("QV_MACHINE_SETTINGS");
    EXPECT_FALSE(ZE_IsMakerSigned(folder.Launcher()));
}

TEST(UpdateLauncher, TheAnswerIsPrintedOrTheExitStatusAndAHangIsGivenUpOn)
{
    Signer maker("Qor", "Qor");
    LauncherFolder folder(maker);
    maker.Sign(folder.Launcher());
    int answer = 0;
    setenv("QV_LAUNCHER_PRINT", "327712", 1); // 32 with error number 5
    // The exit status differs from the printed number, which shows that the print is preferred. An
    // exit status has only eight bits and could not carry 5 * 65536 + 32 = 327712.
    setenv("QV_LAUNCHER_EXIT", "32", 1);
    ASSERT_TRUE(ZE_LauncherAskVersion(0, answer, folder.Folder()));
    EXPECT_EQ(answer, 327712);
    unsetenv("QV_LAUNCHER_PRINT");
    // With nothing printed the exit status is the answer, and 0 counts as one: it has to replace
    // the 327712 left from the call before.
    setenv("QV_LAUNCHER_EXIT", "0", 1);
    ASSERT_TRUE(ZE_LauncherAskVersion(0, answer, folder.Folder()));
    EXPECT_EQ(answer, 0);
    // A launcher that does not end in time: no answer.
    setenv("QV_LAUNCHER_SLEEP", "5", 1);
    // The exit status is still set to 0, so a launcher that was waited for to its end would change
    // this to 0.
    answer = -7;
    EXPECT_FALSE(ZE_LauncherAskVersion(0, answer, folder.Folder(), 300));
    EXPECT_EQ(answer, -7);
    EXPECT_TRUE(NoChildLeft()) << "the launcher given up on is ended and its end collected";
    // No launcher at all.
    fs::remove(folder.Launcher());
    EXPECT_FALSE(ZE_LauncherAskVersion(0, answer, folder.Folder(), 300));
}

TEST(UpdateLauncher, TheUpdateRunsAPrivateVerifiedCopy)
{
    Signer maker("Qor", "Qor");
    // One kind for each value of the build check. The folder is made anew each time, so the second
    // round cannot read the command of the first.
    for (const int kind : {43, 41}) {
        SCOPED_TRACE(kind);
        LauncherFolder folder(maker);
        maker.Sign(folder.Launcher());
        ASSERT_TRUE(ZE_LauncherRunUpdate(kind, folder.Folder()));
        const std::string started = folder.Started(true);
        EXPECT_EQ(started, ZE_LauncherUpdateCommand(kind, 0));
        // The comparison above has the program's own builder on one side and would agree with a
        // wrong flag. This one fixes the flag itself: '1' for 43, '0' for 41.
        EXPECT_NE(started.find(kind == 43 ? "CheckBuildVersion='1'" : "CheckBuildVersion='0'"), std::string::npos);
        // The copy and its settings lie in a folder only the user may enter.
        const std::string copyFolder = folder.Temp() + "/qorvantel-update-" + std::to_string(getuid());
        struct stat info {};
        ASSERT_EQ(stat(copyFolder.c_str(), &info), 0);
        // The mask drops the file type from the mode, and 0700 leaves reading, writing and
        // entering to the owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_TRUE(fs::exists(copyFolder + "/ZuVureroze.ini"));
        EXPECT_TRUE(NoChildLeft()) << "the ended launcher is not left a zombie";
    }
    // Unsigned: never started.
    LauncherFolder folder(maker);
    EXPECT_FALSE(ZE_LauncherRunUpdate(41, folder.Folder()));
    EXPECT_EQ(folder.Started(), "");
}

TEST(UpdateLauncher, CommandsAndErrorTexts)
{
    // Whole strings are compared, so the spacing counts too: two spaces after the Command and none
    // before "/>" here, one of each in the update command. The last argument picks the language: 1
    // kor, 2 eng, 3 jpn.
    EXPECT_EQ(ZE_LauncherVersionCommand(0, 2),
              "<ZUVUREROZE_PARAM Command='checkversion'  AgentName='QorVantel' ProgramID='QORVANTEL' ForceCheck='0' "
              "CheckMinorVersion='1' CheckBuildVersion='0' CheckDisabled='1' Lang='eng'/>");
    EXPECT_EQ(ZE_LauncherUpdateCommand(43, 1),
              "<ZUVUREROZE_PARAM Command='run' AgentName='QorVantel' ProgramID='QORVANTEL' SilentMessage='1' "
              "AutoInstall='0' CheckMinorVersion='1' CheckBuildVersion='1' CheckDisabled='1' Lang='kor' />");
    for (int kind : {40, 41, 42, 44})
        EXPECT_NE(ZE_LauncherUpdateCommand(kind, 3).find("CheckBuildVersion='0' CheckDisabled='1' Lang='jpn'"),
                  std::string::npos);

    CZEUIResources resources;
    // The texts come from the loaded module. Were they empty, the comparisons below would still
    // pass without showing that a text was found, hence the two asserts after it.
    ASSERT_TRUE(resources.LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
    ASSERT_FALSE(ZE_GetResText(6915).IsEmpty());
    ASSERT_FALSE(ZE_GetResText(6916).IsEmpty());
    const std::string texts = ZE_ToUtf8(ZE_GetResText(6915)) + "\n\n" + ZE_ToUtf8(ZE_GetResText(6916));
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {32 | (5 << 16), "\n\nError : 32 (0x5)"},
        {33, "\n\nError : 33"},
        {31 | (0x1F << 16), "\n\nError : 31 (0x1f)"},
        {40, nullptr},
        {30, nullptr},
        {35, nullptr},
    };
    // The low 16 bits are the code shown and the high 16 bits an error number, added in hex only
    // when it is not zero: 32 | (5 << 16) gives "32 (0x5)", plain 33 gives "33".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Filled beforehand, so that a code without a text can be seen to leave the string alone
        // and not empty it. The call returns true for those codes as well.
        CVXWString text(u"before");
        EXPECT_TRUE(ZE_GetLauncherErrorText(text, c.code));
        EXPECT_EQ(ZE_ToUtf8(text.GetString()), c.text ? texts + c.text : "before");
    }
}
