// The machine settings the usage tests run with: a private settings file
// naming the statistics host (none when empty) and the certificate bundle
// the requests trust, found through QV_MACHINE_SETTINGS while it lives.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include "TempDir.h"

class MachineSettings {
public:
    MachineSettings(const std::string& host, const std::string& caBundle)
    {
        std::ofstream ini(m_dir.File("machine.ini"));
        ini << "[QORVANTEL]\n";
        if (!host.empty())
            ini << "StatsHost=" << host << "\n";
        if (!caBundle.empty())
            ini << "CABundle=" << caBundle << "\n";
        setenv("QV_MACHINE_SETTINGS", m_dir.File("machine.ini").c_str(), 1);
    }
    ~MachineSettings() { unsetenv("QV_MACHINE_SETTINGS"); }

private:
    TempDir m_dir;
};
