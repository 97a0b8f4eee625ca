// Where this library lives: its module folder and the data folder of its
// packs. Free functions; any thread.
#pragma once

#include <string>

namespace qver {

// The folder of this library's module file ending in '/', or empty when it
// cannot be found.
std::string ModuleFolder();

// The packs' folder ending in '/': the environment variable QVER_DATA_PATH
// when set and not empty, else the module folder + "data/".
std::string DataFolder();

} // namespace qver
