// The "dump" folder beside the test program, left as a test found it: the
// entries a test claims are removed, and the folder itself when it was not
// there before and nothing else is in it.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

class DumpFolder {
public:
    DumpFolder() : m_existed(std::filesystem::exists(Path())) {}
    DumpFolder(const DumpFolder&) = delete;
    DumpFolder& operator=(const DumpFolder&) = delete;
    ~DumpFolder()
    {
        std::error_code ec;
        for (const auto& entry : m_claimed)
            std::filesystem::remove_all(entry, ec);
        if (!m_existed)
            std::filesystem::remove(Path(), ec); // fails, as it should, when not empty
    }

    static std::filesystem::path ProgramFolder()
    {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path();
    }
    static std::filesystem::path Path() { return ProgramFolder() / "dump"; }

    // An entry of the dump folder, removed when the test ends.
    std::filesystem::path Claim(const std::string& name)
    {
        m_claimed.push_back(Path() / name);
        return m_claimed.back();
    }

private:
    bool m_existed;
    std::vector<std::filesystem::path> m_claimed;
};
