// Facts about the running system: its version and display name (the
// distribution's name from /etc/os-release plus " 64bit" or " 32bit"), the
// local time stamp, and the user and computer names. Free functions; any
// thread.
#pragma once

#include <cstdint>

#include "VXWString.h"

struct SZE_OS_VERSION {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t build = 0;
    int32_t is64 = 0;
};

// The kernel release (major.minor.patch) and whether the system is 64-bit;
// true when a version was read.
bool ZE_GetOSVersion(SZE_OS_VERSION& version);
// PRETTY_NAME of /etc/os-release (else NAME, else "linux") plus " 64bit" or
// " 32bit".
void ZE_GetOSName(CVXWString& name);
// The same from another os-release file (tests).
void ZE_GetOSNameFrom(const char* osReleasePath, bool is64, CVXWString& name);

// Now as seconds: the local wall-clock time passed through mktime with
// daylight saving off.
int64_t ZE_GetLocalTimeStamp();
// A file time (seconds since 1970) in the same measure as ZE_GetLocalTimeStamp.
int64_t ZE_ToLocalTimeStamp(int64_t seconds);

// "user@computer", each name read into 16 characters (a name that does not
// fit is left empty).
void ZE_GetUserAtComputer(CVXWString& text);
