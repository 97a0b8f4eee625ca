// The machine settings the usage tests run with: the statistics host (none
// when empty) and the certificate bundle the requests trust.
#pragma once

#include <string>

#include "../../support/MachineSettingsFile.h"

// The loopback server's certificate and key.
inline const std::string kFixtures = QV_TEST_FIXTURES;

class MachineSettings : public MachineSettingsFile {
public:
    MachineSettings(const std::string& host, const std::string& caBundle)
        : MachineSettingsFile({{"StatsHost", host}, {"CABundle", caBundle}})
    {
    }
};
