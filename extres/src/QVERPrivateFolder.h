// CQVERPrivateFolder: the folder the pack fonts' files are kept in,
// "<runtime folder>/qvextres-fonts": made with mode 0700 inside the per-user
// 0700 runtime folder, so no other user can see, replace or plant a file
// there. The files stay between starts (writing them on every start was most
// of the font thread's time): each is checked against its font's bytes and
// written again only when it is missing or differs, by replacing it whole.
// Making the folder first removes the per-process folders older builds left
// behind ("qvextres-<pid>-XXXXXX", holding a flock'ed ".lock" while their
// process runs). Acquire may be called on any thread.
#pragma once

#include <memory>
#include <string>

class CQVERPrivateFolder {
public:
    // The folder, made when missing; null (with a warning) when no safe
    // folder can be had.
    static std::shared_ptr<CQVERPrivateFolder> Acquire();

    CQVERPrivateFolder(const CQVERPrivateFolder&) = delete;
    CQVERPrivateFolder& operator=(const CQVERPrivateFolder&) = delete;

    // The folder's path ending in '/'.
    const std::string& GetPath() const { return m_path; }

private:
    explicit CQVERPrivateFolder(std::string path) : m_path(std::move(path)) {}

    std::string m_path;
};
