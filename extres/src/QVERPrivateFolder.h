// CQVERPrivateFolder: the folder this process keeps its private font files
// in, "<runtime folder>/qvextres-<pid>-XXXXXX": made with mode 0700 inside the
// per-user 0700 runtime folder, so no other user can see, replace or plant a
// file there and parallel processes of one user never touch each other's
// files. Shared by the installed fonts; the last one to let go removes it with
// anything left inside. The folder holds a lock file ("<folder>/.lock",
// flock) for its whole life: making a folder first removes the folders whose
// lock is free (their process no longer runs, e.g. it was killed). Acquire
// may be called on any thread.
#pragma once

#include <memory>
#include <string>

class CQVERPrivateFolder {
public:
    // The process's folder, made when no font holds it yet; null (with a
    // warning) when no safe folder can be made.
    static std::shared_ptr<CQVERPrivateFolder> Acquire();

    CQVERPrivateFolder(const CQVERPrivateFolder&) = delete;
    CQVERPrivateFolder& operator=(const CQVERPrivateFolder&) = delete;
    ~CQVERPrivateFolder();

    // The folder's path ending in '/'.
    const std::string& GetPath() const { return m_path; }

private:
    CQVERPrivateFolder(std::string path, int lockFd) : m_path(std::move(path)), m_lockFd(lockFd) {}

    std::string m_path;
    int m_lockFd = -1; // holds the folder's lock

};
