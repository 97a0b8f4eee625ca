/*
 * Decodes one pack entry into a caller's buffer, whole or not at all. CVXResStream reads the file
 * through CFileSource on each call, while CVXResCacheStream decodes once through the base class
 * and then copies from memory. The file and the entry are borrowed and must outlive the stream,
 * and reads move the shared file's position, so callers must serialise them.
 */
#include "VXResStream.h"

#include <climits>
#include <cstring>
#include <new>

#include "VXFile.h"
#include "VXLog.h"
#include "VXPackBlock.h"

namespace {

// The pack file as the shared block reader sees it.
class CFileSource final : public vx::pack::CVXPackSource {
public:
    explicit CFileSource(CVXFile& file) : m_file(file) {}

    int64_t Size() override { return m_file.Length(); }
    bool ReadAt(uint32_t offset, unsigned char* buffer, int32_t bytes) override
    {
        // Seek takes an int, so an offset above 2147483647 is refused here before the cast could
        // turn it negative. A short read counts as a failure.
        return offset <= uint32_t(INT_MAX) && m_file.Seek(int(offset), EVX_SEEK_BEGIN) &&
               m_file.Read(buffer, bytes) == bytes;
    }

private:
    CVXFile& m_file;
};

} // namespace

CVXResStream::CVXResStream(CVXFile* file, const ST_RES_ENTRY* entry, const char* path)
    : m_pFile(file), m_pEntry(entry), m_path(path ? path : "")
{
}

CVXResStream::~CVXResStream() = default;

int CVXResStream::GetSize() const { return m_pEntry ? vx::pack::UnpackedSize(*m_pEntry) : 0; }

int CVXResStream::Read(vx::pack::CVXPackScratch& scratch, unsigned char* destination, int capacity)
{
    const int size = GetSize();
    if (!m_pFile || !m_pFile->IsOpen() || !destination || size == 0 || capacity < size)
        return 0;
    CFileSource source(*m_pFile);
    const int read = vx::pack::ReadBlock(source, *m_pEntry, scratch, destination, capacity);
    if (read != size)
        VXI_LogOut(EVX_LOG_WARNING, "resource pack: \"%s\" lies outside the pack file or does not decode",
                   m_path.c_str());
    return read == size ? size : 0;
}

CVXResCacheStream::~CVXResCacheStream() = default;

int CVXResCacheStream::Read(vx::pack::CVXPackScratch& scratch, unsigned char* destination, int capacity)
{
    const int size = GetSize();
    // The same checks as in the base class, so a closed file gives 0 even when the bytes are
    // already in memory.
    if (!m_pFile || !m_pFile->IsOpen() || !destination || size == 0 || capacity < size)
        return 0;
    if (!m_pBytes) {
        // A failed decode keeps nothing, so the next read tries again.
        std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[size_t(size) + 1]);
        if (!bytes)
            return 0;
        bytes[size_t(size)] = 0;
        // The qualified call reaches the base decoder; a plain Read would call this override
        // again. It gets size, not size + 1, so the closing zero stays.
        if (CVXResStream::Read(scratch, bytes.get(), size) != size)
            return 0;
        m_pBytes = std::move(bytes);
    }
    std::memcpy(destination, m_pBytes.get(), size_t(size));
    return size;
}
