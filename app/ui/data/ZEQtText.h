// Seams between the program's UTF-16 texts and Qt's and the file system's:
// a QString is a copy of the same code units; file paths are UTF-8. Pure
// functions; any thread.
#pragma once

#include <string>

#include <QString>

#include "VXWString.h"

inline QString ZE_ToQString(const VXWChar* text) { return text ? QString::fromUtf16(text) : QString(); }
inline QString ZE_ToQString(const CVXWString& text) { return ZE_ToQString(text.GetString()); }

inline CVXWString ZE_FromQString(const QString& text)
{
    return CVXWString(reinterpret_cast<const VXWChar*>(text.utf16()), static_cast<int>(text.size()));
}

inline std::string ZE_ToUtf8(const VXWChar* text) { return ZE_ToQString(text).toStdString(); }
inline std::string ZE_ToUtf8(const CVXWString& text) { return ZE_ToUtf8(text.GetString()); }
