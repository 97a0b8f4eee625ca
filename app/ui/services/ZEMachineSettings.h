// The machine-wide values of the installation ("USMID", "packagename"), read
// from the read-only settings file "QorVantelMachine.ini" beside the program
// (the environment variable QV_MACHINE_SETTINGS may name another file).
// Free functions; any thread.
#pragma once

#include "VXWString.h"

// The file that holds the machine-wide values.
CVXWString ZE_GetMachineSettingsPath();
// The text value name of group; false and an empty text when the file, the
// group or the value is missing.
bool ZE_ReadMachineValue(const char* group, const char* name, CVXWString& value);

// The installation id (group "Qor", value "USMID"); false and an empty text
// when absent.
bool ZE_ReadMachineId(CVXWString& id);
// The package name (group "QORVANTEL", value "packagename", at most 128
// bytes) with every blank removed; empty when missing.
void ZE_GetPackageName(CVXWString& name);
