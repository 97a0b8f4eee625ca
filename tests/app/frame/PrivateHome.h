// Points HOME and the XDG data, config and runtime folders at a private
// temporary folder while it lives (the program's settings, backups, documents,
// registry stand-in and instance socket land there; test processes running
// side by side never meet), and puts the previous values back. The
// program's connection check is answered by a local site meanwhile, and its
// calls to logind stop at the bus: they are recorded (an inhibitor gets a
// descriptor of /dev/null).
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "LocalSite.h"
#include "ZEPower.h"
#include "TempDir.h"

class PrivateHome {
public:
    PrivateHome()
    {
        for (size_t i = 0; i < kCount; ++i) {
            const char* old = getenv(kNames[i]);
            m_old[i] = old ? std::optional<std::string>(old) : std::nullopt;
            mkdir(m_dir.File(kNames[i]).c_str(), 0700);
            setenv(kNames[i], m_dir.File(kNames[i]).c_str(), 1);
        }
        ZE_SetLogindCaller([this](const SZE_LOGIND_CALL& call, int& fd) {
            m_logind.push_back(call);
            fd = call.method == "Inhibit" ? ::open("/dev/null", O_RDONLY) : -1;
            return true;
        });
    }
    ~PrivateHome()
    {
        ZE_KeepSystemAwake(false);
        ZE_SetLogindCaller(nullptr);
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
    // The logind calls made so far.
    const std::vector<SZE_LOGIND_CALL>& LogindCalls() const { return m_logind; }
    // Makes the connection check fail from now on.
    void GoOffline() { m_site.Close(); }

private:
    static constexpr size_t kCount = 4;
    static constexpr const char* kNames[kCount] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"};
    TempDir m_dir;
    std::optional<std::string> m_old[kCount];
    LocalSite m_site{m_dir.File("QorVantelMachine.ini")};
    std::vector<SZE_LOGIND_CALL> m_logind;
};
