// CVXResStream: one pack entry opened for reading, decoded straight into the
// caller's buffer on every read; CVXResCacheStream keeps the decoded bytes
// after its first read, so later reads cost no file access and no decoding.
// Owned by their pack (as its current stream, or in the shader pack's cache)
// and used under the pack's lock. Internal to the base library; exported only
// so that code inlined from VXResData.h into other modules can delete them
// (the sanitizers check their type information there).
#pragma once

#include <memory>
#include <string>

#include "VXDefs.h"
#include "VXPackScratch.h"
#include "VXResToc.h"

class CVXFile;

class VX_API CVXResStream {
public:
    CVXResStream(CVXFile* file, const ST_RES_ENTRY* entry, const char* path);
    CVXResStream(const CVXResStream&) = delete;
    CVXResStream& operator=(const CVXResStream&) = delete;
    virtual ~CVXResStream();

    // Decodes the entry into destination through the pack's scratch buffer:
    // the unpacked size, or 0 for a capacity below it, a closed file or a
    // block that does not read or decode.
    virtual int Read(vx::pack::CVXPackScratch& scratch, unsigned char* destination, int capacity);

    const ST_RES_ENTRY* GetEntry() const { return m_pEntry; }
    // The entry's unpacked size; 0 for an entry that cannot be read.
    int GetSize() const;
    bool IsFor(const char* path) const { return path && m_path == path; }

protected:
    CVXFile* m_pFile;
    const ST_RES_ENTRY* m_pEntry;
    std::string m_path;
};

class VX_API CVXResCacheStream : public CVXResStream {
public:
    using CVXResStream::CVXResStream;
    ~CVXResCacheStream() override;

    // The first successful read decodes once; later reads copy.
    int Read(vx::pack::CVXPackScratch& scratch, unsigned char* destination, int capacity) override;

private:
    // Unpacked size + 1 bytes, the last one 0, so a cached text ends in 0.
    std::unique_ptr<unsigned char[]> m_pBytes;
};
