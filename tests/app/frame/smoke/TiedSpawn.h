// Starts a process that ends with the test that started it: a test killed
// by its time limit (or by hand) otherwise leaves its program and X server
// running, each program busy for minutes beside the next tests.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

namespace smoke {

// What the started process gets set up with besides its arguments.
struct SpawnSetup {
    std::string folder;       // its working folder; empty: ours
    int closeFd = -1;         // a descriptor of ours it must not keep
    bool quietErrors = false; // its standard error to /dev/null
};

// Runs args[0] with args and env; the process gets deathSignal when the
// calling thread ends (the kernel's parent-death signal). The pid, or -1 when
// it could not be run.
inline pid_t SpawnTied(const std::vector<std::string>& args, const std::vector<std::string>& env, int deathSignal,
                       const SpawnSetup& setup = {})
{
    if (args.empty())
        return -1;
    // All that the child needs is made before the fork: it only makes system
    // calls (another thread may hold the allocator's lock at the fork).
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const char* folder = setup.folder.empty() ? nullptr : setup.folder.c_str();
    // The child writes its errno here when it cannot run the program; the
    // pipe closes unwritten at a successful exec.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return -1;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, deathSignal);
        int error = 0;
        if (getppid() != parent) // the test ended before the signal was set
            _exit(127);
        if (folder && chdir(folder) != 0)
            error = errno;
        if (!error && setup.closeFd >= 0)
            close(setup.closeFd);
        if (!error && setup.quietErrors) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0)
                dup2(null, 2), close(null);
        }
        if (!error) {
            execve(argv[0], argv.data(), envp.data());
            error = errno;
        }
        (void)!write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    int error = 0;
    ssize_t got = 0;
    do
        got = pid < 0 ? 0 : read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    const bool failed = pid < 0 || got == sizeof error;
    close(report[0]);
    if (failed) {
        if (pid > 0)
            waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

} // namespace smoke
