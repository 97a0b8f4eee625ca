// CVXDumpFile: writes numbered raw frame dumps for debugging into
// dump/<folder>/ beside the executable. Owned by value by its holder; one
// thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXString.h"

class VX_API CVXDumpFile {
public:
    // A null folder leaves it empty (Dump then writes nothing); a null name
    // gives "DumpData".
    CVXDumpFile(const char* folder, const char* name);

    // Writes count bytes to <name>_(<width>x<height>)<counter, 4 digits>.dat
    // and counts on. Nothing for null bytes or size, or an empty folder or name.
    void Dump(const unsigned char* bytes, const ST_SIZE* size, int count);

private:
    CVXString m_strFolder;
    CVXString m_strName;
    uint32_t m_nCount = 0;
};
