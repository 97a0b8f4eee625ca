/*
 * Starts a program with its output and error on pipes and looks after it until it has been reaped.
 * ZE_RunProcessWithPipes creates the pipes, spawns the child and fills the record; the caller then
 * reads the streams and calls Wait, which collects the exit status once and keeps it for later
 * calls. The record's destructor finishes whatever the caller left undone.
 */
#include "ZEChildProcess.h"

#include <string_view>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "VXLog.h"

extern char** environ;

namespace {

// Without kernel support this gives -1, and Wait falls back to short sleeps.
int OpenPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    const long fd = syscall(SYS_pidfd_open, pid, 0);
    return fd >= 0 ? int(fd) : -1;
#else
    (void)pid;
    return -1;
#endif
}

// A child ended by SIGKILL (9) gives 137; a status that is neither exit nor signal gives -1.
int ExitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// The monotonic clock keeps deadlines right when the system time is changed.
int64_t NowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace

SZE_CHILD_PROCESS::~SZE_CHILD_PROCESS()
{
    // The streams go first, so a child blocked on a full pipe is not left waiting for a reader.
    // Wait(0) then reaps one that has already ended, and only a child still running is killed.
    delete output;
    delete errors;
    if (processId && !m_reaped && !Wait(0)) {
        Terminate();
        Wait(-1);
    }
    if (handle >= 0)
        ::close(handle);
}

bool SZE_CHILD_PROCESS::Wait(int timeoutMs, int* exitCode)
{
    if (!processId)
        return false;
    if (!m_reaped) {
        const int64_t deadline = timeoutMs < 0 ? -1 : NowMs() + timeoutMs;
        for (;;) {
            int status = 0;
            // WNOHANG keeps the timeout under this loop's control. The status can be collected
            // just once, which is why it is stored in the record.
            const pid_t done = ::waitpid(pid_t(processId), &status, WNOHANG);
            if (done == pid_t(processId)) {
                m_reaped = true;
                m_exitCode = ExitCodeOf(status);
                break;
            }
            if (done < 0 && errno != EINTR)
                return false;
            const int64_t left = deadline < 0 ? -1 : deadline - NowMs();
            if (deadline >= 0 && left <= 0)
                return false;
            if (handle >= 0) {
                // A pidfd becomes readable when its process ends; the loop then goes round to
                // waitpid for the status.
                pollfd p {handle, POLLIN, 0};
                ::poll(&p, 1, int(left < 0 ? -1 : left));
            } else {
                ::usleep(2000); // no pidfd: look again shortly
            }
        }
    }
    if (exitCode)
        *exitCode = m_exitCode;
    return true;
}

bool SZE_CHILD_PROCESS::Terminate()
{
    // The id cannot have been reused while the child is not reaped.
    return processId && !m_reaped && ::kill(pid_t(processId), SIGKILL) == 0;
}

int ZE_RunProcessWithPipes(const std::vector<std::string>& arguments, SZE_CHILD_PROCESS* record,
                           const std::vector<std::string>* environment)
{
    if (arguments.empty() || arguments.front().empty() || !record)
        return -1;
    int out[2] = {-1, -1}, err[2] = {-1, -1};
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        ZE_ClosePipePair(out[0], out[1]);
        ZE_ClosePipePair(err[0], err[1]);
        return -1;
    }
    // The pointers borrow the caller's strings, which outlive the spawn call; the list must end in
    // null.
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The pipes are close-on-exec, but the copies made as descriptors 1 and 2 are not, so the
    // child keeps just those.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // The program's environment less the names given, then the given entries.
    std::vector<char*> envp;
    if (environment) {
        for (char** entry = environ; entry && *entry; ++entry) {
            const std::string_view current(*entry);
            bool replaced = false;
            for (const std::string& given : *environment) {
                // The '=' is part of the comparison: a given "PATH=/x" replaces PATH but leaves
                // "PATHEXT=y" in place.
                const size_t equals = given.find('=');
                if (equals != std::string::npos && current.substr(0, equals + 1) == given.substr(0, equals + 1))
                    replaced = true;
            }
            if (!replaced)
                envp.push_back(*entry);
        }
        for (const std::string& given : *environment)
            envp.push_back(const_cast<char*>(given.c_str()));
        envp.push_back(nullptr);
    }
    pid_t pid = 0;
    const int failed =
        posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environment ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    // The write ends live on only in the child.
    ZE_ClosePipePair(out[1], err[1]);
    if (failed) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_RunProcessWithPipes: cannot start %s (error %d)", argv[0], failed);
        ZE_ClosePipePair(out[0], err[0]);
        return -1;
    }
    record->processId = uint32_t(pid);
    record->handle = OpenPidFd(pid);
    record->output = new CZEPipeInputStream(out[0]);
    record->errors = new CZEPipeInputStream(err[0]);
    return 0;
}

bool ZE_RunChildProcess(std::unique_ptr<SZE_CHILD_PROCESS>& out, const std::vector<std::string>& arguments)
{
    // A child still held in out is ended and reaped before the new one starts.
    out.reset();
    auto record = std::make_unique<SZE_CHILD_PROCESS>();
    if (ZE_RunProcessWithPipes(arguments, record.get()) != 0)
        return false;
    out = std::move(record);
    return true;
}
