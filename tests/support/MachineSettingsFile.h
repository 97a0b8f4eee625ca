// A private machine settings file, named by QV_MACHINE_SETTINGS while it
// lives: the [QORVANTEL] group's values in the order given, an empty value
// left out (the setting absent).
#pragma once

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "TempDir.h"

class MachineSettingsFile {
public:
    explicit MachineSettingsFile(std::initializer_list<std::pair<std::string, std::string>> values)
    {
        std::ofstream ini(m_dir.File("machine.ini"));
        ini << "[QORVANTEL]\n";
        for (const auto& [key, value] : values)
            if (!value.empty())
                ini << key << "=" << value << "\n";
        setenv("QV_MACHINE_SETTINGS", m_dir.File("machine.ini").c_str(), 1);
    }
    ~MachineSettingsFile() { unsetenv("QV_MACHINE_SETTINGS"); }
    MachineSettingsFile(const MachineSettingsFile&) = delete;
    MachineSettingsFile& operator=(const MachineSettingsFile&) = delete;

private:
    TempDir m_dir;
};
