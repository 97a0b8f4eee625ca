// Finding font families in Qt's font database for the realised fonts: pack
// font files by path, installed families by name, and fonts resolved at the
// fixed drawing resolution. Process-wide; any thread (Qt's font database
// locks itself; the file registry has its own lock).
#pragma once

#include <QFont>
#include <QString>

#include "VXDefs.h"

namespace vx {

// False without a QGuiApplication: Qt's font database aborts the process
// when asked without one, so every lookup then finds nothing.
bool CanUseFontDatabase();

// The family of the font file at path as the database knows it, adding the
// file to the database once per process when it is not there yet; empty
// when the file cannot be read.
QString FamilyOfFontFile(const VXWChar* path);

// name as the database spells it (families match case-insensitively, as on
// Windows); empty when no such family is installed.
QString InstalledFamily(const QString& name);

// family at emSize pixels, resolved at gdi::kDpi with outline-friendly
// settings (no hinting, so glyph paths and advances scale linearly).
QFont MakeFont(const QString& family, qreal emSize, bool bold, bool italic);

} // namespace vx
