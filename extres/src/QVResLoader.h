// CQVResLoader: the pack loader of one resource manager, owning up to two
// opened packs from the data folder; CQVResFontLoader and
// CQVResStickerLoader say which packs and which types. Owned by its manager;
// any thread may read, each pack serialising its readers with its own lock.
#pragma once

#include <cstdint>
#include <memory>

#include "QVData.h"
#include "QVResData.h"

class CQVResLoader {
public:
    CQVResLoader() = default;
    CQVResLoader(const CQVResLoader&) = delete;
    CQVResLoader& operator=(const CQVResLoader&) = delete;
    virtual ~CQVResLoader();

    // Makes the entry at path of the pack of type the pack's current stream.
    // On success fills handle, answers 1 and keeps the pack's lock held by
    // this thread until ReleaseStream; 0 with handle cleared when the entry
    // cannot be opened; 0 with handle untouched for an unknown type or an
    // absent pack.
    virtual int OpenStream(int type, const char* path, ST_RES_HANDLE& handle) = 0;

    // Decodes the handle's stream into buffer: the bytes written (the
    // unpacked size), or 0 for a capacity below it, a failed read or a
    // handle of no pack of this loader.
    int32_t GetStream(const ST_RES_HANDLE& handle, unsigned char* buffer, int32_t capacity);
    // Ends the handle's stream and leaves its pack's lock once; clears
    // handle's pack. Nothing for a handle of no pack of this loader.
    void ReleaseStream(ST_RES_HANDLE& handle);
    // Reads the handle's whole stream into buffer, grown to its size when
    // short, sets buffer's length and releases the stream, on every path:
    // the bytes read, or 0 on failure. Throws nothing, so no path leaves the
    // pack's lock held.
    int32_t ReadAndRelease(ST_RES_HANDLE& handle, CQVData& buffer) noexcept;

protected:
    static constexpr int kMaxPacks = 2;

    // Opens the pack "<root name>.dat" of the data folder into slot; a pack
    // that cannot be opened stays absent.
    void OpenPack(int slot, const ST_RES_FOLDER& root);
    // OpenStream on the pack in slot, as described there.
    int OpenStreamIn(int slot, const char* path, ST_RES_HANDLE& handle);

private:
    bool Owns(const CQVResData* pack) const;

    std::unique_ptr<CQVResData> m_packs[kMaxPacks];
};
