// One running instance of the program, and the hand-over from a second one.
// Two lock files in the program's private runtime folder stand in for the
// named mutexes: "QorVantel" is held for the running instance's life (a dead
// holder's lock goes with its process), "CRT_MUTEX" serialises the hand-over
// value "ReqProj" between the two processes. The running frame listens on a
// local socket in the same folder; a second instance writes its command line
// into "ReqProj" and sends one message there carrying wParam (1 when the value
// was written). UI thread for the listener; any thread otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "VXWString.h"

class QLocalServer;

// The private runtime folder of the program ("<runtime>/qorvantel", 0700,
// made when missing); empty when it cannot be made.
std::string ZE_InstanceFolder();

// An exclusive lock on a file of the instance folder, held while the object
// lives. Try answers false at once when another process holds it; Wait
// blocks until it is free.
class CZEFileLock {
public:
    explicit CZEFileLock(const char* name);
    CZEFileLock(const CZEFileLock&) = delete;
    CZEFileLock& operator=(const CZEFileLock&) = delete;
    ~CZEFileLock();

    bool Try();
    bool Wait();
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

private:
    bool Lock(bool wait);

    std::string m_name;
    int m_fd = -1;
};

// The instance lock's and the hand-over lock's names.
inline constexpr char ZE_INSTANCE_LOCK[] = "QorVantel";
inline constexpr char ZE_HANDOVER_LOCK[] = "CRT_MUTEX";

// The second instance's part: finds the running frame's socket (none: answers
// false and writes nothing); stores tail as "ReqProj" (REG_SZ, with its
// terminating zero) under the hand-over lock; sends wParam 1 when that write
// was reached, else 0. True when the message was delivered.
bool ZE_HandOverToRunningInstance(const std::u16string& tail);

// Reads and deletes "ReqProj" under the hand-over lock: true only when a
// REG_SZ or REG_EXPAND_SZ value was read (path then holds it, possibly
// empty); a value of another type is deleted too and answers false.
bool ZE_TakeRequestedProject(CVXWString& path);

// The running frame's end: listens on the instance socket and calls onMessage
// with the wParam of every well-formed message (0 or 1); anything else is
// ignored. Owned by the frame.
class CZEInstanceListener {
public:
    explicit CZEInstanceListener(std::function<void(uint32_t wParam)> onMessage);
    CZEInstanceListener(const CZEInstanceListener&) = delete;
    CZEInstanceListener& operator=(const CZEInstanceListener&) = delete;
    ~CZEInstanceListener();

    // False when the socket cannot be opened (no hand-over then).
    bool Listen();

private:
    std::function<void(uint32_t)> m_onMessage;
    std::unique_ptr<QLocalServer> m_server;
};
