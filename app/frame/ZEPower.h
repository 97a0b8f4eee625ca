// The computer's power through logind (org.freedesktop.login1 on the system
// bus): an inhibitor lock that keeps the system awake while the program runs,
// and the power-off after an export. Tests replace the bus call and stop
// there. UI thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

// One call of logind's manager: the method and its arguments as text; the
// answer is whether it succeeded, with the file descriptor an inhibitor
// returns (or -1).
struct SZE_LOGIND_CALL {
    std::string method;
    std::vector<std::string> arguments;
};
using ZELogindCaller = std::function<bool(const SZE_LOGIND_CALL& call, int& fd)>;
// Null restores the system bus.
void ZE_SetLogindCaller(ZELogindCaller caller);

// on: takes the "sleep:idle" inhibitor unless held; off: releases it. True
// when the state asked for holds afterwards.
bool ZE_KeepSystemAwake(bool on);
bool ZE_IsKeepingSystemAwake();
// Asks logind to power the computer off (not interactively).
bool ZE_PowerOffComputer();
