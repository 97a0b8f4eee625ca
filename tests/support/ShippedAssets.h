// The asset databases the build lays beside the test program ("ze….dat"),
// copied into a private data folder, with the user's databases in a private
// common folder, opened as the program's set. Tests may add and delete user
// items without touching the build's copies.
#pragma once

#include <filesystem>
#include <system_error>

#include <QString>

#include "TempDir.h"
#include "VXWString.h"
#include "ZEDBMgr.h"

namespace vxtest {

// The data folder the build lays out beside the running test program.
inline std::filesystem::path ShippedData()
{
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "data";
}

inline CVXWString WidePath(const std::filesystem::path& path)
{
    return CVXWString(QString::fromStdString(path.string()).toStdU16String().c_str());
}

class ShippedAssets {
public:
    ShippedAssets()
    {
        namespace fs = std::filesystem;
        fs::create_directories(Data());
        fs::create_directories(m_dir.Path() / "common");
        for (const auto& entry : fs::directory_iterator(ShippedData()))
            if (entry.path().filename().string().rfind("ze", 0) == 0 && entry.path().extension() == ".dat")
                fs::copy_file(entry.path(), Data() / entry.path().filename());
        m_set.m_strPresetFolder = WidePath(Data());
        m_set.m_strCommonFolder = WidePath(m_dir.Path() / "common");
        if (m_set.Start() && m_set.WaitLoaded(60000))
            g_pZEDBMgr = &m_set;
    }
    ~ShippedAssets()
    {
        if (g_pZEDBMgr == &m_set)
            g_pZEDBMgr = nullptr;
        m_set.CloseAll();
    }
    ShippedAssets(const ShippedAssets&) = delete;
    ShippedAssets& operator=(const ShippedAssets&) = delete;

    // Started, loaded and installed as the program's set.
    bool IsOpen() const { return g_pZEDBMgr == &m_set; }
    CZEDBMgr& Set() { return m_set; }
    // The private folder; the copies are in its "data" folder.
    const std::filesystem::path& Folder() const { return m_dir.Path(); }

private:
    std::filesystem::path Data() const { return m_dir.Path() / "data"; }

    TempDir m_dir;
    CZEDBMgr m_set;
};

} // namespace vxtest
