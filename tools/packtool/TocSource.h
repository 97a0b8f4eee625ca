// The C++ sources vxpack generates: a pack's table of contents as constant
// ST_RES_FOLDER / ST_RES_ENTRY data, and a list's paths as an index-ordered
// name table. Free functions; one thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "PackTree.h"

namespace vxpack {

// A plain C++ identifier (letters, digits, '_', not starting with a digit).
bool IsIdentifier(std::string_view text);

// Source defining `extern const ST_RES_FOLDER symbol` as root's tree; origin
// names the list file in the header comment.
std::string TocSource(const PackFolder& root, std::string_view symbol, std::string_view origin);

// Source defining `extern const char* const symbol[n]` with the paths in order.
std::string NameTableSource(const std::vector<std::string>& paths, std::string_view symbol, std::string_view origin);

// The text as a C++ string literal; bytes outside printable ASCII become
// three-digit octal escapes, which never run into the following character.
std::string Literal(std::string_view text);

} // namespace vxpack
