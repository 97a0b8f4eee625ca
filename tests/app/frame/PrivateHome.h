// Points HOME and the XDG data and config folders at a private temporary
// folder while it lives (the program's settings, backups, documents and
// registry stand-in land there), and puts the previous values back. The
// program's connection check is answered by a local site meanwhile.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "LocalSite.h"
#include "TempDir.h"

class PrivateHome {
public:
    PrivateHome()
    {
        for (size_t i = 0; i < kCount; ++i) {
            const char* old = getenv(kNames[i]);
            m_old[i] = old ? std::optional<std::string>(old) : std::nullopt;
            setenv(kNames[i], m_dir.File(kNames[i]).c_str(), 1);
        }
    }
    ~PrivateHome()
    {
        for (size_t i = 0; i < kCount; ++i) {
            if (m_old[i])
                setenv(kNames[i], m_old[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;
    std::string File(const std::string& name) const { return m_dir.File(name); }
    // Makes the connection check fail from now on.
    void GoOffline() { m_site.Close(); }

private:
    static constexpr size_t kCount = 3;
    static constexpr const char* kNames[kCount] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    TempDir m_dir;
    std::optional<std::string> m_old[kCount];
    LocalSite m_site{m_dir.File("QorVantelMachine.ini")};
};
