/*
 * Wraps a C stdio stream behind int positions and 0/1 results. Open closes whatever was open
 * before, and the other methods accept a closed file, answering with 0 or -1 or doing nothing.
 */
#include "VXFile.h"

#include <climits>
#include <string>

#include <sys/types.h>

#include "VXCLocale.h"
#include "VXUtfConv.h"

namespace {

// Without the write flag the file opens for reading, even if the create flag is set. Write with
// create empties an existing file; write alone appends, and stdio then puts each write at the end
// whatever Seek did.
const char* ModeText(EVX_FILE_MODE mode)
{
    if (!(mode & EVX_FILE_MODE_WRITE))
        return "rb";
    return (mode & EVX_FILE_MODE_CREATE) ? "wb" : "ab";
}

int Whence(EVX_SEEK_TYPE type)
{
    switch (type) {
    case EVX_SEEK_BEGIN: return SEEK_SET;
    case EVX_SEEK_END: return SEEK_END;
    default: return SEEK_CUR;
    }
}

// Positions past 2147483647 do not fit the int result and are reported as -1, like errors.
int ToInt(off_t position) { return position >= 0 && position <= INT_MAX ? int(position) : -1; }

} // namespace

CVXFile::~CVXFile() { Close(); }

int CVXFile::Open(const char* path, EVX_FILE_MODE mode)
{
    Close();
    if (!path)
        return 0;
    m_pFile = std::fopen(path, ModeText(mode));
    return m_pFile ? 1 : 0;
}

int CVXFile::Open(const VXWChar* path, EVX_FILE_MODE mode)
{
    if (!path) {
        Close();
        return 0;
    }
    return Open(vx::utf::ToUtf8(path).c_str(), mode);
}

void CVXFile::Close()
{
    if (m_pFile)
        std::fclose(m_pFile);
    m_pFile = nullptr;
}

int CVXFile::Tell() const { return m_pFile ? ToInt(ftello(m_pFile)) : -1; }

int CVXFile::Seek(int offset, EVX_SEEK_TYPE type)
{
    return m_pFile && fseeko(m_pFile, off_t(offset), Whence(type)) == 0 ? 1 : 0;
}

int CVXFile::Length()
{
    if (!m_pFile)
        return -1;
    const off_t here = ftello(m_pFile);
    if (here < 0 || fseeko(m_pFile, 0, SEEK_END) != 0)
        return -1;
    const off_t end = ftello(m_pFile);
    // Measuring moves the stream to its end, so the caller's position is put back.
    fseeko(m_pFile, here, SEEK_SET);
    return ToInt(end);
}

int CVXFile::Read(unsigned char* buffer, int count)
{
    if (!m_pFile || !buffer || count <= 0)
        return 0;
    return int(std::fread(buffer, 1, size_t(count), m_pFile));
}

int CVXFile::Write(const unsigned char* buffer, int count)
{
    if (!m_pFile || !buffer || count <= 0)
        return 0;
    return int(std::fwrite(buffer, 1, size_t(count), m_pFile));
}

void CVXFile::VFWrite(const char* format, va_list arguments)
{
    if (!m_pFile || !format)
        return;
    // Keeps '.' as the decimal point, so 1.5 is not written as "1,5" under some user locales. The
    // thread's own locale returns when this leaves scope.
    vx::ScopedCLocale cLocale;
    std::vfprintf(m_pFile, format, arguments);
}

// Turns true only after a read has tried to go past the end, not on merely reaching it.
int CVXFile::IsEOF() const { return m_pFile && std::feof(m_pFile) ? 1 : 0; }
