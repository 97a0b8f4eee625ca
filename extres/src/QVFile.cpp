/*
 * Wraps a stdio file so that closing, sizing or reading with nothing open fails without reaching
 * the C library.
 */
#include "QVFile.h"

#include <sys/stat.h>

int CQVFile::Open(const std::string& path, const char* mode)
{
    // Closing comes first, so a failed open still leaves the earlier file closed.
    Close();
    if (!mode)
        return 0;
    m_pFile = std::fopen(path.c_str(), mode);
    return m_pFile ? 1 : 0;
}

int CQVFile::Close()
{
    if (!m_pFile)
        return 0;
    const int result = std::fclose(m_pFile);
    // Cleared even when fclose fails, because the stream is gone either way.
    m_pFile = nullptr;
    return result == 0 ? 1 : 0;
}

int64_t CQVFile::Size()
{
    struct stat info {};
    if (!m_pFile || fstat(fileno(m_pFile), &info) != 0)
        return -1;
    return info.st_size;
}

bool CQVFile::ReadAt(uint32_t offset, unsigned char* buffer, int32_t bytes)
{
    if (!m_pFile || !buffer || bytes < 0 || fseeko(m_pFile, static_cast<off_t>(offset), SEEK_SET) != 0)
        return false;
    // A short read fails, though buffer may already hold some of the bytes.
    return std::fread(buffer, 1, static_cast<size_t>(bytes), m_pFile) == static_cast<size_t>(bytes);
}
