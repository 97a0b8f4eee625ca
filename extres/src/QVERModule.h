// Where this library lives and what it calls itself: its module folder, the
// data folder of its packs and the module text that makes its private font
// file names. Free functions; any thread.
#pragma once

#include <string>

namespace qver {

// The folder of this library's module file ending in '/', or empty when it
// cannot be found.
std::string ModuleFolder();

// The packs' folder ending in '/': the environment variable QVER_DATA_PATH
// when set and not empty, else the module folder + "data/".
std::string DataFolder();

// The module's load address, its low 32 bits written as a signed decimal
// number: the part of a private font file's name that tells this module
// instance from another.
std::u16string ModuleText();

} // namespace qver
