#pragma once
// The tests' conversions between the program's wide texts and UTF-8, over
// its own seams. File-local, and defined once in a batch that compiles
// several tests together.
#include <QString>
#include <string>

#include "ZEQtText.h"

namespace {

inline std::string Utf8(const CVXWString& text) { return ZE_ToUtf8(text); }
inline CVXWString Wide(const std::string& text) { return ZE_FromQString(QString::fromStdString(text)); }

} // namespace
