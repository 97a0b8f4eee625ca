// Version ranges, attribute texts, folder listings, pipe streams and child
// processes, against real files and real processes.
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "ZEAttrParser.h"
#include "ZEChildProcess.h"
#include "ZEFolderList.h"
#include "ZEQtText.h"
#include "ZEVersion.h"
#include "ZEWorkProc.h"

TEST(VersionRange, ProjectFilesRange)
{
    SZE_VERSION_RANGE range;
    // Both bounds count as inside, and the numbers are compared part by part: "0, 9, 9, 9" passes
    // because its first part, 0, is already below the upper 1. A text with three or five parts is
    // in no range.
    ZE_ParseVersionRange(range, "1, 0, 0, 4", "0, 5, 0, 6");
    EXPECT_EQ(range.flags, 3);
    EXPECT_EQ(range.upperText, "1, 0, 0, 4");
    const struct {
        const char* version;
        bool inside;
    } cases[] = {
        {"1, 0, 0, 4", true},  {"1, 0, 0, 5", false}, {"0, 5, 0, 5", false}, {"0, 9, 9, 9", true},
        {"0, 5, 0, 6", true},  {"1, 0, 0", false},    {"1, 0, 0, 4, 0", false}, {"", false},
        {"0, 5, 1, 0", true},  {"2, 0, 0, 0", false}, {"banana", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZE_IsVersionInRange(range, c.version), c.inside) << c.version;
    EXPECT_FALSE(ZE_IsVersionInRange(range, nullptr));

    // Without a lower bound everything up to the upper one passes.
    ZE_ParseVersionRange(range, "1, 0, 0, 0", "0, 5");
    EXPECT_EQ(range.flags, 1);
    EXPECT_TRUE(ZE_IsVersionInRange(range, "0, 0, 0, 1"));
    ZE_ParseVersionRange(range, nullptr, "0, 5, 0, 6");
    // Without a readable upper bound the range is empty, even though the lower bound is a good
    // one: flags is 0 and no lower bit is kept, so "0, 0, 0, 0" fails as well.
    EXPECT_EQ(range.flags, 0);
    EXPECT_FALSE(ZE_IsVersionInRange(range, "0, 0, 0, 0"));

    // The nines show that a failed parse clears the whole array, and doesn't leave the 1, 2 and 3
    // it could read.
    int numbers[4] = {9, 9, 9, 9};
    EXPECT_EQ(ZE_ParseVersionText("1, 2, 3", numbers), nullptr);
    EXPECT_EQ(numbers[0] + numbers[1] + numbers[2] + numbers[3], 0);
}

TEST(AttrParser, PairsAndMalformedTexts)
{
    // The uneven blanks are deliberate: one after an equals sign and several between pairs must
    // both be skipped. An empty value still makes a pair, so Next returns true for it.
    CZEAttrParser parser("name=\"Bold\" size= \"12\"   empty=\"\"");
    const std::pair<std::string, std::string> expected[] = {{"name", "Bold"}, {"size", "12"}, {"empty", ""}};
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(parser.Next());
        EXPECT_EQ(parser.GetName(), name);
        EXPECT_EQ(parser.GetValue(), value);
    }
    EXPECT_FALSE(parser.Next());

    for (const char* bad : {"name=Bold", "name=\"open", "no equals", "x= y\"z\"", ""}) {
        CZEAttrParser p(bad);
        // Next is called twice on each text, since a failed parser must stay failed and not pick
        // up again further on.
        EXPECT_FALSE(p.Next()) << bad;
        EXPECT_FALSE(p.Next()) << bad;
    }
    CZEAttrParser none(nullptr);
    EXPECT_FALSE(none.Next());
    // A name keeps its blanks; a bad second pair ends the text.
    CZEAttrParser blanks("a b=\"1\" c=2");
    ASSERT_TRUE(blanks.Next());
    EXPECT_EQ(blanks.GetName(), "a b");
    EXPECT_FALSE(blanks.Next());
}

namespace {

// Writes the file first and sets its time afterwards, because writing would move the time to now.
// The unnamed stream is closed at the end of its statement, so nothing is written after utimes.
void Touch(const std::string& path, size_t bytes, time_t seconds)
{
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    const timeval times[2] = {{seconds, 0}, {seconds, 0}};
    utimes(path.c_str(), times);
}

} // namespace

TEST(FolderList, NewestFirstFoldersLastAndCancel)
{
    TempDir dir;
    // The files are made in another order than their times, so neither creation order nor name
    // order gives the expected list.
    Touch(dir.File("five"), 5, 1000005);
    Touch(dir.File("seven"), 7, 1000007);
    Touch(dir.File("six"), 6, 1000006);
    mkdir(dir.File("sub").c_str(), 0700);
    CZEFolderList list;
    const CVXWString pattern = ZE_FromQString(QString::fromStdString(dir.File("*.*")));
    ASSERT_EQ(ZE_ScanFolder(list, pattern.GetString(), nullptr), 4);
    const char16_t* order[] = {u"seven", u"six", u"five", u"sub"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ZE_ToQString(list.entries[i]->m_strName), QString::fromUtf16(order[i]));
    // 5 + 7 + 6 bytes; the folder adds nothing to the sum.
    EXPECT_EQ(list.totalSize, 18u);
    EXPECT_EQ(list.hasFolders, 1);
    // A folder is listed with time 0, although mkdir has just given it the current time.
    EXPECT_EQ(list.entries[3]->m_nTime, 0);
    // Seconds since 1601 in 100 ns units.
    EXPECT_EQ(list.entries[0]->m_nTime, (1000007LL + 11644473600LL) * 10000000LL);
    EXPECT_EQ(ZE_ToQString(list.folder), QString::fromStdString(dir.Path().string() + "/"));

    CZEWorkProc worker(nullptr, nullptr);
    // The flag is set before the scan starts, so the scan gives up and returns 0. It also has to
    // drop the four entries and the size left from the scan above.
    worker.SetFlag(CZEWorkProc::FLAG_INTERRUPT);
    EXPECT_EQ(ZE_ScanFolder(list, pattern.GetString(), &worker), 0);
    EXPECT_EQ(list.entries.GetCount(), 0);
    EXPECT_EQ(list.totalSize, 0u);
    EXPECT_EQ(ZE_ScanFolder(list, nullptr, nullptr), 0);
    EXPECT_TRUE(list.folder.IsEmpty());
}

TEST(PipeStream, EndErrorAndPendingBytes)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "abc", 3), 3);
    // The write end is closed before reading. The read below asks for 8 bytes where only 5 exist,
    // and it can only come to an end once no writer is left.
    close(fds[1]);
    CZEPipeInputStream stream(fds[0]);
    // Pending bytes are delivered ahead of those in the pipe: 2 + 3 make the count of 5. The rest
    // of the buffer is zeroed, which the 'z' filling makes visible.
    stream.SetPending("12", 2);
    char buffer[8] = {'z', 'z', 'z', 'z', 'z', 'z', 'z', 'z'};
    EXPECT_EQ(stream.Read(buffer, 8), 5);
    EXPECT_EQ(std::string(buffer, 8), std::string("12abc\0\0\0", 8));
    EXPECT_EQ(stream.GetLastCount(), 5);
    EXPECT_EQ(stream.GetState(), CZEInputStream::STATE_END); // the writer closed its end
    EXPECT_FALSE(stream.IsGood());
    EXPECT_EQ(stream.Read(buffer, 8), 0);

    // A read error (a folder is no pipe) is state 3, and not good: a reader
    // looping on IsGood stops.
    CZEPipeInputStream broken(open("/", O_RDONLY | O_DIRECTORY));
    // The limit of 10 keeps the test from hanging if the error did not end IsGood; one round is
    // expected.
    int loops = 0;
    while (broken.IsGood() && loops < 10) {
        broken.Read(buffer, 8);
        ++loops;
    }
    EXPECT_EQ(broken.GetState(), CZEInputStream::STATE_ERROR);
    EXPECT_EQ(loops, 1);

    CZEPipeInputStream none(-1);
    // A stream without a descriptor is at its end, not in error.
    EXPECT_EQ(none.ReadRaw(buffer, 8), 0);
    EXPECT_EQ(none.GetState(), CZEInputStream::STATE_END);

    // One side is already closed and the other is a duplicate of standard input, so the real
    // standard input stays open. Both variables must come back as -1.
    int a = -1, b = dup(0);
    ZE_ClosePipePair(a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
}

namespace {

// Reads until the stream is no longer good. The small buffer forces several rounds: the 18
// characters of the first text below need at least three. The last round may bring 0 bytes, which
// appends nothing.
std::string ReadAll(CZEInputStream* stream)
{
    std::string text;
    char buffer[7];
    while (stream->IsGood()) {
        const int n = stream->Read(buffer, sizeof buffer);
        text.append(buffer, size_t(n));
    }
    return text;
}

} // namespace

TEST(ChildProcess, BothStreamsWaitAndEnd)
{
    std::unique_ptr<SZE_CHILD_PROCESS> child;
    // An argument with blanks and quotes reaches the program as one argument.
    ASSERT_TRUE(ZE_RunChildProcess(child, {"sh", "-c", "printf 'out:%s' \"$1\"; printf 'err bytes' >&2; exit 3",
                                           "sh", "a 'quoted' arg"}));
    ASSERT_TRUE(child);
    EXPECT_GT(child->processId, 0u);
    // The output is read to its end before the errors are touched. This works because the few
    // error bytes fit into their pipe; a child that filled it would block, and the output would
    // not end.
    EXPECT_EQ(ReadAll(child->output), "out:a 'quoted' arg");
    EXPECT_EQ(ReadAll(child->errors), "err bytes");
    int code = -1;
    EXPECT_TRUE(child->Wait(-1, &code));
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(child->IsReaped());
    // Once Wait has collected the exit code there is no process left to end, so Terminate reports
    // false.
    EXPECT_FALSE(child->Terminate());

    // A child that runs on is ended through its handle.
    ASSERT_TRUE(ZE_RunChildProcess(child, {"sleep", "30"}));
    EXPECT_FALSE(child->Wait(50));
    EXPECT_TRUE(child->Terminate());
    EXPECT_TRUE(child->Wait(-1, &code));
    // A child ended by a signal reports 128 plus the signal number, as shells do; 9 is SIGKILL, so
    // the code is 137.
    EXPECT_EQ(code, 128 + 9);

    // Dropping a record with a running child reaps it: no zombie stays.
    ASSERT_TRUE(ZE_RunChildProcess(child, {"sleep", "30"}));
    // The id is copied first, since reset destroys the record that holds it.
    const pid_t pid = pid_t(child->processId);
    child.reset();
    // -1 with ECHILD means the child is already collected. A result of 0 would mean that it still
    // runs, and the pid itself that it had been left as a zombie.
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(ChildProcess, AMissingProgramStartsNothing)
{
    std::unique_ptr<SZE_CHILD_PROCESS> child;
    // The failed start must be known to the caller at once, not only as an exit code later, and no
    // record may be left behind.
    EXPECT_FALSE(ZE_RunChildProcess(child, {"/nonexistent/qv-program"}));
    EXPECT_FALSE(child);
    EXPECT_FALSE(ZE_RunChildProcess(child, {}));
    SZE_CHILD_PROCESS record;
    EXPECT_EQ(ZE_RunProcessWithPipes({"/nonexistent/qv-program"}, &record), -1);
    EXPECT_EQ(record.output, nullptr);
    // The program exists here; it is the missing record that makes the call fail.
    EXPECT_EQ(ZE_RunProcessWithPipes({"true"}, nullptr), -1);
}
