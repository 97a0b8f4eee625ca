// Where the running program lives, and the debugging dump folder beside it.
// Internal to the base library; any thread.
#pragma once

#include <string>

namespace vx {

// The folder of the process's executable ending in '/', or empty when it
// cannot be found. Every library of one process agrees on it.
const std::string& ProgramFolder();

// The program folder + "dump/" (+ sub + "/" when sub is not null), each folder
// created when missing. The folder is answered even when creating it failed:
// the write that follows then fails instead.
std::string DumpFolder(const char* sub);

} // namespace vx
