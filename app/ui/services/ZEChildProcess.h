// Child processes with their standard output and error on pipes. The program
// is started from an argument vector (never a shell line) with standard input
// on /dev/null. The record owns both streams and a waitable handle on the
// child (a pidfd, so a reused process id never reaches another process):
// dropping the record closes the streams and reaps the child, ending it first
// when it still runs. Owned by the caller; one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZEInputStream.h"

struct SZE_CHILD_PROCESS {
    uint32_t processId = 0;
    CZEPipeInputStream* output = nullptr; // the child's standard output
    CZEPipeInputStream* errors = nullptr; // the child's standard error
    int handle = -1;                      // pidfd; -1 when none could be had

    SZE_CHILD_PROCESS() = default;
    SZE_CHILD_PROCESS(const SZE_CHILD_PROCESS&) = delete;
    SZE_CHILD_PROCESS& operator=(const SZE_CHILD_PROCESS&) = delete;
    ~SZE_CHILD_PROCESS();

    // Waits up to timeoutMs (-1: no limit) for the child's end and reaps it;
    // true with its exit code (128 + signal when a signal ended it).
    bool Wait(int timeoutMs, int* exitCode = nullptr);
    // Sends SIGKILL to a child not yet reaped; true when sent.
    bool Terminate();
    bool IsReaped() const { return m_reaped; }

private:
    bool m_reaped = false;
    int m_exitCode = -1;
};

// Starts arguments[0] (looked up on PATH) with the rest as its arguments and
// fills record: process id, output stream, error stream (in that order) and
// the handle. environment: "NAME=value" entries set for the child on top of
// the program's own (a secret travels here, never in the arguments), or
// null. 0 when the process started, -1 otherwise (every pipe closed).
int ZE_RunProcessWithPipes(const std::vector<std::string>& arguments, SZE_CHILD_PROCESS* record,
                           const std::vector<std::string>* environment = nullptr);

// Makes a record and starts the program into it; out stays empty when the
// program could not be started.
bool ZE_RunChildProcess(std::unique_ptr<SZE_CHILD_PROCESS>& out, const std::vector<std::string>& arguments);
