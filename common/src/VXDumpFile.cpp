/*
 * Writes byte blocks to numbered files, so repeated dumps get distinct names: "a" at 4 x 2 gives
 * "a_(4x2)0000" first. Calls rejected for missing input use up no number.
 */
#include "VXDumpFile.h"

#include <cstdio>

#include "VXPathFunc.h"

CVXDumpFile::CVXDumpFile(const char* folder, const char* name)
    : m_strFolder(folder), m_strName(name ? name : "DumpData")
{
}

void CVXDumpFile::Dump(const unsigned char* bytes, const ST_SIZE* size, int count)
{
    if (!bytes || !size || m_strFolder.IsEmpty() || m_strName.IsEmpty())
        return;
    CVXString fileName;
    fileName.Format("%s_(%dx%d)%04u", m_strName.GetString(), size->width, size->height, m_nCount++);
    VXI_DumpDataFileEx(m_strFolder.GetString(), fileName.GetString(), bytes, count);
}
