// The sample-audio pack "ZESAData.dat" in the data folder beside the program:
// 56 MP3 files as LZ4 blocks, with the table of contents compiled in.
// CZEResDataLoader opens it once; CZEResData hands out one entry at a time as
// a stream (the same path twice keeps the stream); ZE_ExtractSampleMusic
// writes a sample to the temporary folder. UI thread only: the pack keeps one
// file position and one current stream.
#pragma once

#include <memory>
#include <string>

#include "VXPackBlock.h"
#include "VXWString.h"
#include "ZEFolderList.h"

struct ST_RES_FOLDER;
class CZEResData;

class CZEResStream {
public:
    CZEResStream(CZEResData* pack, const ST_RES_ENTRY* entry, const char* path)
        : m_pPack(pack), m_pEntry(entry), m_strPath(path)
    {
    }
    // Reads and unpacks the entry into destination; its unpacked size, or 0
    // when the scratch or destination is missing, size is short, or the block
    // does not read or unpack whole.
    int Read(vx::pack::CVXPackScratch* scratch, void* destination, int size);
    const std::string& GetPath() const { return m_strPath; }
    int GetSize() const;

private:
    CZEResData* m_pPack;
    const ST_RES_ENTRY* m_pEntry;
    std::string m_strPath;
};

class CZEResData : private vx::pack::CVXPackSource {
public:
    CZEResData() = default;
    ~CZEResData() { Close(); }
    // Opens the pack file (UTF-8 path) with the table root; false when it
    // does not open.
    bool Open(const std::string& path, const ST_RES_FOLDER* root);
    // Makes path's entry the current stream; its unpacked size, or 0 when the
    // path is null, names no entry, or the pack is closed.
    int OpenStream(const char* path);
    CZEResStream* GetStream() const { return m_pStream.get(); }
    void ReleaseStream() { m_pStream.reset(); }
    void Close();
    bool IsOpen() const { return m_root != nullptr; }
    vx::pack::CVXPackScratch* GetScratch() { return &m_scratch; }

private:
    friend class CZEResStream;
    int64_t Size() override;
    bool ReadAt(uint32_t offset, unsigned char* buffer, int32_t bytes) override;

    CZEFile m_file;
    std::unique_ptr<CZEResStream> m_pStream;
    const ST_RES_FOLDER* m_root = nullptr;
    vx::pack::CVXPackScratch m_scratch;
};

class CZEResDataLoader {
public:
    virtual ~CZEResDataLoader() = default;
    // The pack, or null when its file did not open.
    CZEResData* GetPack() const { return m_pPack.get(); }

    std::unique_ptr<CZEResData> m_pPack;
};

// Makes the loader and opens the pack on the first call; the same loader
// afterwards. ZE_DeleteResDataLoader ends it (the environment's exit).
CZEResDataLoader* ZE_GetResDataLoader();
void ZE_DeleteResDataLoader();

// The pack path of sample number (0-55: bg 0-15, intro 16-33, effect
// 34-55); null for other numbers.
const char* ZE_GetSampleMusicPath(int number);
// path = "<temporary folder>Sample_<number>.mp3"; the sample is written there
// whole. False for a number outside 0-55, a missing or empty entry, or a
// failed read or write (no partial file stays).
bool ZE_ExtractSampleMusic(int number, CVXWString& path);

// The compiled table of contents of "ZESAData".
extern const ST_RES_FOLDER g_ZESADataRoot;
