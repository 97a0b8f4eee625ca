// The registry stand-in against real files in a private config folder.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "AtomicFile.h"
#include "Registry.h"
#include "TempDir.h"

using namespace reg;

namespace {

constexpr const char16_t* kKey = u"SOFTWARE\\Qor\\QorVantel";

// Gives each test its own folder: one variable moves the user keys there, the other names the file
// that stands for the machine keys.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the test body opens a key, so that reads and writes land in the temporary
        // folder and not in the user's own settings.
        setenv("XDG_CONFIG_HOME", m_dir.Path().c_str(), 1);
        setenv("QV_MACHINE_SETTINGS", m_dir.File("machine.ini").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("QV_MACHINE_SETTINGS");
    }
    // Opens the common test key for writing, creating it if need be. After a failure the handle is
    // still null, which callers can check.
    HKEY Create()
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &key, nullptr), ERROR_SUCCESS);
        return key;
    }
    static LSTATUS SetText(HKEY key, const char16_t* name, std::u16string text, DWORD type = REG_SZ)
    {
        // The size is in bytes and counts the terminating null: "a" is (1 + 1) * 2 = 4 bytes.
        return RegSetValueExW(key, name, 0, type, reinterpret_cast<const uint8_t*>(text.c_str()),
                              DWORD((text.size() + 1) * 2));
    }
    static std::u16string GetText(HKEY key, const char16_t* name, DWORD* type = nullptr)
    {
        char16_t buffer[300] = {};
        // A size in bytes, 600 for the 300 characters, as the query expects.
        DWORD size = sizeof buffer;
        if (RegQueryValueExW(key, name, nullptr, type, reinterpret_cast<uint8_t*>(buffer), &size) != ERROR_SUCCESS)
            return u"<none>";
        return std::u16string(buffer);
    }
    TempDir m_dir;
};

} // namespace

TEST_F(RegistryTest, EachTypeIsStoredQueriedAndDeletedThroughANewOpen)
{
    HKEY key = Create();
    ASSERT_TRUE(key);
    const uint32_t dword = 0xDEADBEEF;
    const uint64_t qword = 0x1122334455667788ull;
    EXPECT_EQ(SetText(key, u"Text", u"한국어 text"), ERROR_SUCCESS);
    EXPECT_EQ(SetText(key, u"Path", u"%HOME%/x", REG_EXPAND_SZ), ERROR_SUCCESS);
    // A null name writes the key's default value, which is read back below under the empty name.
    EXPECT_EQ(SetText(key, nullptr, u"default"), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, u"Dword", 0, REG_DWORD, reinterpret_cast<const uint8_t*>(&dword), 4), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, u"Qword", 0, REG_QWORD, reinterpret_cast<const uint8_t*>(&qword), 8), ERROR_SUCCESS);
    // A DWORD must be 4 bytes long; 2 bytes are refused instead of being padded.
    EXPECT_EQ(RegSetValueExW(key, u"Short", 0, REG_DWORD, reinterpret_cast<const uint8_t*>(&dword), 2),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);

    HKEY again = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &again), ERROR_SUCCESS);
    DWORD type = 0;
    EXPECT_EQ(GetText(again, u"Text", &type), u"한국어 text");
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(GetText(again, u"Path", &type), u"%HOME%/x");
    EXPECT_EQ(type, REG_EXPAND_SZ);
    EXPECT_EQ(GetText(again, u""), u"default");
    uint32_t readDword = 0;
    uint64_t readQword = 0;
    DWORD size = 4;
    EXPECT_EQ(RegQueryValueExW(again, u"Dword", nullptr, &type, reinterpret_cast<uint8_t*>(&readDword), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(readDword, dword);
    EXPECT_EQ(type, REG_DWORD);
    // The size goes in as the buffer's room and comes out as the size needed. Four bytes are too
    // few for a QWORD, so the call fails and sets it to 8, and the repeated call succeeds with
    // that very variable.
    size = 4;
    EXPECT_EQ(RegQueryValueExW(again, u"Qword", nullptr, &type, reinterpret_cast<uint8_t*>(&readQword), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(RegQueryValueExW(again, u"Qword", nullptr, &type, reinterpret_cast<uint8_t*>(&readQword), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(readQword, qword);
    // A read-only handle cannot write.
    EXPECT_EQ(SetText(again, u"Text", u"x"), ERROR_ACCESS_DENIED);
    RegCloseKey(again);

    key = Create();
    EXPECT_EQ(RegDeleteValueW(key, u"Text"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(key, u"Text"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetText(key, u"Text"), u"<none>");
    RegCloseKey(key);
    // A new open shows that the deletion reached the file and took only the one value with it.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &again), ERROR_SUCCESS);
    EXPECT_EQ(GetText(again, u"Text"), u"<none>");
    EXPECT_EQ(GetText(again, u"Path"), u"%HOME%/x");
    RegCloseKey(again);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, kKey), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &again), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, AnotherProcessesWriteIsSeenByTheNextOpen)
{
    HKEY key = Create();
    EXPECT_EQ(SetText(key, u"ReqProj", u"first"), ERROR_SUCCESS);
    // The child inherits the environment, so both processes work on the same temporary folder.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HKEY other = nullptr;
        // The child reports through its exit code, because a failed expectation in its copy of the
        // test would not reach the parent.
        const bool ok = RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &other, nullptr) == ERROR_SUCCESS &&
                        SetText(other, u"ReqProj", u"/home/u/project.qvxp") == ERROR_SUCCESS;
        RegCloseKey(other);
        // _exit skips destructors and exit handlers, so the child does not clean up the fixture
        // that the parent is still using.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The old handle answers from its snapshot; a new open reads the file.
    EXPECT_EQ(GetText(key, u"ReqProj"), u"first");
    RegCloseKey(key);
    HKEY fresh = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &fresh), ERROR_SUCCESS);
    EXPECT_EQ(GetText(fresh, u"ReqProj"), u"/home/u/project.qvxp");
    RegCloseKey(fresh);
}

TEST_F(RegistryTest, AWriteKeepsTheOtherWritersValues)
{
    HKEY first = Create();
    HKEY second = Create();
    EXPECT_EQ(SetText(first, u"A", u"a"), ERROR_SUCCESS);
    // The write has to merge into what the file holds now. Writing back the second handle's
    // snapshot with "B" added would lose "A".
    EXPECT_EQ(SetText(second, u"B", u"b"), ERROR_SUCCESS); // second's snapshot predates "A"
    RegCloseKey(first);
    RegCloseKey(second);
    HKEY key = Create();
    EXPECT_EQ(GetText(key, u"A"), u"a");
    EXPECT_EQ(GetText(key, u"B"), u"b");
    RegCloseKey(key);
}

TEST_F(RegistryTest, DamagedFilesReadWhatIsWholeAndAreReplacedByTheNextWrite)
{
    HKEY key = Create();
    EXPECT_EQ(SetText(key, u"Good", u"g"), ERROR_SUCCESS);
    RegCloseKey(key);
    // The test needs the key's real file in order to damage it behind the registry's back.
    const std::string file = UserKeyFile(kKey);
    {
        std::ofstream out(file, std::ios::app | std::ios::binary);
        // Appended after the whole record, each line is broken in its own way: letters that are
        // not hex, a single field, a number above the 32-bit limit of 4294967295, and a lone digit
        // that is only half a byte.
        out << "1 zz 00\n4\n99999999999 41 00\n1 4100 6\n";
    }
    key = Create();
    EXPECT_EQ(GetText(key, u"Good"), u"g");
    EXPECT_EQ(GetText(key, u"A"), u"<none>");
    RegCloseKey(key);
    // A file of another kind reads as an empty key.
    { std::ofstream(file, std::ios::binary) << "\x89PNG garbage\n1 00 00\n"; }
    key = Create();
    EXPECT_EQ(GetText(key, u"Good"), u"<none>");
    // An unreadable file does not block writing: the value is stored and the next open finds it.
    EXPECT_EQ(SetText(key, u"New", u"n"), ERROR_SUCCESS);
    RegCloseKey(key);
    key = Create();
    EXPECT_EQ(GetText(key, u"New"), u"n");
    RegCloseKey(key);
}

TEST_F(RegistryTest, SubkeysThatWouldLeaveTheFolderAreRefused)
{
    HKEY key = nullptr;
    // Refused are an empty path, an empty part in the middle or at the end, the parts "." and
    // "..", and a forward slash, which would be a separator in a file path.
    for (const char16_t* bad : {u"", u"SOFTWARE\\..\\..\\x", u"a\\\\b", u"a/b", u".", u"SOFTWARE\\"}) {
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, bad, 0, KEY_ALL_ACCESS, &key, nullptr), ERROR_INVALID_PARAMETER);
        EXPECT_EQ(key, nullptr);
    }
    // A well-formed name without a key gets a different error from a malformed one, so callers can
    // tell the two apart.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\Missing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExW(nullptr, u"x", nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, MachineKeysComeFromTheReadOnlyFileBesideTheProgram)
{
    {
        // The inner block closes the stream, so the text is on disk before the first key is
        // opened.
        std::ofstream out(m_dir.File("machine.ini"));
        // A section is the key's name below SOFTWARE. A bare value is text, while "dword:" and
        // "qword:" mark hex numbers: 0000000a reads as 10, and 100000000 is 0x100000000, one more
        // than 32 bits can hold.
        out << "[Qor]\nUSMID=abc-123\n[QORVANTEL]\npackagename=Qor Vantel Pro\nLevel=dword:0000000a\n"
               "Big=qword:100000000\n";
    }
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Qor", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(GetText(key, u"USMID"), u"abc-123");
    EXPECT_EQ(SetText(key, u"USMID", u"x"), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\QORVANTEL", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = 0;
    EXPECT_EQ(GetText(key, u"packagename", &type), u"Qor Vantel Pro");
    uint32_t level = 0;
    uint64_t big = 0;
    DWORD size = 4;
    EXPECT_EQ(RegQueryValueExW(key, u"Level", nullptr, &type, reinterpret_cast<uint8_t*>(&level), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(level, 10u);
    size = 8;
    EXPECT_EQ(RegQueryValueExW(key, u"Big", nullptr, &type, reinterpret_cast<uint8_t*>(&big), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_QWORD);
    EXPECT_EQ(big, 0x100000000ull);
    RegCloseKey(key);
    // Creating is denied even though only read access is asked for, and deleting is denied for a
    // key that exists.
    EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Nothing", 0, KEY_READ, &key, nullptr), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Qor"), ERROR_ACCESS_DENIED);
}

TEST(AtomicFileTest, ReplacesWholeAndLeavesNoTemporaryFile)
{
    TempDir dir;
    const std::string path = dir.File("sub/deeper/file.txt");
    // Neither "sub" nor "deeper" exists yet, so the first write has to create the folders too.
    ASSERT_TRUE(vx::WriteFileAtomic(path, "old"));
    ASSERT_TRUE(vx::WriteFileAtomic(path, "new content"));
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "new content");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Path() / "sub/deeper"))
        ++entries;
    // The one entry is the target itself; a leftover temporary file would make it two.
    EXPECT_EQ(entries, 1);
    // A target that cannot be replaced (a folder) keeps it and leaves nothing behind.
    std::filesystem::create_directory(dir.Path() / "folder");
    EXPECT_FALSE(vx::WriteFileAtomic(dir.File("folder"), "x"));
    entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    // Just "sub" and "folder": the failed write left no temporary file beside its target.
    EXPECT_EQ(entries, 2);
}

namespace {

// A process that runs until it is ended: this program (a fork that waits) or
// another one (sleep). Its id is known running once the constructor returns.
class RunningProcess {
public:
    // Uses two pipes. "ready" tells the parent that the child has reached its final state; "hold"
    // keeps the forked copy waiting. If a pipe or the fork fails, the id stays -1, which the test
    // checks for.
    explicit RunningProcess(bool sameProgram)
    {
        int ready[2] = {-1, -1}, hold[2] = {-1, -1};
        // Only "ready" closes on exec: that closing is the signal that sleep has taken over. A
        // failed exec would close it as well, through _exit.
        if (pipe2(ready, O_CLOEXEC) != 0 || pipe(hold) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            close(hold[1]);
            if (!sameProgram) {
                execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
                _exit(1);
            }
            close(ready[1]); // the parent reads its end
            char byte = 0;
            // Blocks until every write end of "hold" is closed or the process is killed. A read
            // that a signal interrupts is simply repeated.
            while (read(hold[0], &byte, 1) < 0 && errno == EINTR) {
            }
            _exit(0);
        }
        // The parent must drop its own write end, or its read below would never see the end of
        // file.
        close(ready[1]);
        close(hold[0]);
        m_hold = hold[1];
        // The end of file comes when the fork waits or sleep has replaced it.
        char byte = 0;
        while (read(ready[0], &byte, 1) < 0 && errno == EINTR) {
        }
        close(ready[0]);
    }
    ~RunningProcess()
    {
        // Without this check a failed start would call kill with -1, which signals every process
        // the user may signal.
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        close(m_hold);
        // Collects the ended child, so that its process number does not linger as a zombie.
        waitpid(m_pid, nullptr, 0);
    }
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    // The parent's write end of "hold"; keeping it open is what makes the forked copy wait.
    int m_hold = -1;
};

} // namespace

// A writer killed between its write and its rename leaves its temporary file
// under a name the next start knows: removed once its writer is gone (or its
// number runs another program, or a process started after the file was
// written), kept while a writer of this program runs.
TEST(AtomicFileTest, AKilledWritersTemporaryFileGoesAtTheNextStart)
{
    TempDir dir;
    const std::string path = dir.File("Option.dat");
    ASSERT_TRUE(vx::WriteFileAtomic(path, "old"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The hook ends the child with the new text written but the target not yet replaced. Exit
        // code 1 below would mean that the hook was never reached.
        vx::SetAtomicWriteHookForTests([](const std::string&, const std::string&) { _exit(0); });
        vx::WriteFileAtomic(path, std::string(65536, 'n'));
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer stopped before its rename";
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        if (e.path().filename() != "Option.dat")
            left.push_back(e.path().filename().string());
    // Exactly one file besides the target, which still holds the old text as checked below.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(vx::IsAtomicTempName(left[0])) << left[0];
    std::ifstream in(path);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "old");
    // Near misses that must not count as temporary names: no process number, a tail of three
    // characters instead of six, and the target's own name.
    for (const char* name : {".Option.dat.vxtmp--abcdef", ".Option.dat.vxtmp-12-abc", "Option.dat"})
        EXPECT_FALSE(vx::IsAtomicTempName(name)) << name;

    // Both processes must still be running when the cleanup looks at their numbers; they are ended
    // when the test returns.
    const RunningProcess ofThisProgram(true), ofAnother(false);
    ASSERT_GT(ofThisProgram.Pid(), 0);
    ASSERT_GT(ofAnother.Pid(), 0);
    // Builds a name as a writer with that process number would. The second tail lets one number
    // own two files, a fresh one and one from before the process started.
    auto writtenBy = [&](pid_t pid, const char* tail = "a1b2c3") {
        return dir.File(".Option.dat.vxtmp-" + std::to_string(pid) + "-" + tail);
    };
    const struct {
        const char* writer;
        std::string file;
        bool beforeItsStart; // written a day before the process of its number started
        bool kept;
    } cases[] = {
        {"killed", (dir.Path() / left[0]).string(), false, false},
        {"this process", writtenBy(getpid()), false, true},
        {"an earlier process of this number (a pid namespace)", writtenBy(getpid(), "d4e5f6"), true, false},
        {"a running process of this program", writtenBy(ofThisProgram.Pid()), false, true},
        {"an earlier process of that number", writtenBy(ofThisProgram.Pid(), "d4e5f6"), true, false},
        {"a running process of another program", writtenBy(ofAnother.Pid()), false, false},
        {"none (another name)", dir.File(".Option.dat.Zx81Qa"), true, true},
    };
    int removed = 0;
    for (const auto& c : cases) {
        // The killed writer's file is already there and is left as it is; the others are created
        // now, after their processes started.
        if (!std::filesystem::exists(c.file))
            std::ofstream(c.file) << "x";
        if (c.beforeItsStart) {
            // Sets both file times back by 86400 seconds, one day. The file with the unrelated
            // name is aged as well, which shows that age alone does not get a file removed.
            const timespec times[2] = {{time(nullptr) - 86400, 0}, {time(nullptr) - 86400, 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, c.file.c_str(), times, 0), 0);
        }
        removed += c.kept ? 0 : 1;
    }
    // The count must match too: four of the seven cases are to go, so a further file removed by
    // mistake would show here.
    EXPECT_EQ(vx::RemoveStaleTempFiles(dir.Path().string()), removed);
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(c.file), c.kept) << c.writer;
}

// A replaced file keeps its permission bits; a new one is the owner's only.
TEST(AtomicFileTest, AReplacedFileKeepsItsPermissionBits)
{
    TempDir dir;
    const struct {
        const char* name;
        int before; // -1: no file yet
        unsigned after;
    } cases[] = {{"new.qvxp", -1, 0600}, {"shared.qvxp", 0644, 0644}, {"own.qvxp", 0600, 0600},
                 {"group.qvxp", 0664, 0664}};
    for (const auto& c : cases) {
        const std::string file = dir.File(c.name);
        if (c.before >= 0) {
            std::ofstream(file) << "old";
            // Set explicitly, because the mode of a newly created file depends on the umask of
            // whoever runs the test.
            ASSERT_EQ(chmod(file.c_str(), mode_t(c.before)), 0);
        }
        ASSERT_TRUE(vx::WriteFileAtomic(file, "new")) << c.name;
        struct stat info {};
        ASSERT_EQ(stat(file.c_str(), &info), 0);
        // The mask drops the file type from st_mode and keeps the permission bits, including
        // set-id and sticky, so 0100644 compares as 0644.
        EXPECT_EQ(info.st_mode & 07777, c.after) << c.name;
    }
}
