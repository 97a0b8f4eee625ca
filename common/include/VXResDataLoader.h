// CVXResDataLoader: the process-wide reader of the two packs that ship with
// the program, the shader pack "VXESCData" (GLSL and effect texts) and the
// image pack "VXEIData" (PNG pictures), found in the data folder beside the
// executable. The engine makes it (VXI_CreateResLoader) and releases it when
// no reader is active; any thread may read, and each pack serialises its
// readers with its own lock.
#pragma once

#include <cstdint>

#include "VXDefs.h"

class CVXData;
class CVXResData;
class CVXResDataLoader;

enum EVX_RES_TYPE : int32_t {
    EVX_RES_TYPE_SHADER = 1,
    EVX_RES_TYPE_IMAGE = 2,
};

// An open stream as its caller holds it: the entry's unpacked size and the
// pack (null when nothing is open).
struct ST_RES_HANDLE {
    int32_t nSize = 0;
    CVXResData* pResData = nullptr;
};

// The loader, made with both packs on the first call (a pack whose file
// cannot be opened stays absent; the loader is answered all the same).
VX_API CVXResDataLoader* VXI_CreateResLoader();
// The loader, or null before creation and after release.
VX_API CVXResDataLoader* VXI_GetResLoader();
// Destroys the loader and both packs; nothing when there is none.
VX_API void VXI_ReleaseResLoader();

class VX_API CVXResDataLoader {
public:
    // A loader over packs opened elsewhere, which it owns from now on; either
    // may be null. Tests open their own packs this way.
    CVXResDataLoader(CVXResData* shaderPack, CVXResData* imagePack) : m_pShader(shaderPack), m_pImage(imagePack) {}
    CVXResDataLoader(const CVXResDataLoader&) = delete;
    CVXResDataLoader& operator=(const CVXResDataLoader&) = delete;
    virtual ~CVXResDataLoader();

    // Reads the entry at path ("effects/art/halftone.frag", never starting
    // with the root's name) into out, allocated to its unpacked size; 1 on
    // success, 0 otherwise (out's buffer is then freed, unless allocating it
    // failed).
    int LoadStream(EVX_RES_TYPE type, const char* path, CVXData* out);

    // Makes the entry at path the pack's current stream and fills handle. On
    // success answers 1 and keeps the pack's lock held by this thread until
    // the matching ReleaseStream; otherwise clears handle and answers 0.
    int OpenStream(EVX_RES_TYPE type, const char* path, ST_RES_HANDLE& handle);
    // Decodes the handle's current stream into buffer: the bytes written (the
    // unpacked size), or 0 for a capacity below it or a failed read.
    int GetStream(ST_RES_HANDLE* handle, unsigned char* buffer, int capacity);
    // Ends the stream of one OpenStream and leaves the pack's lock once;
    // clears handle's pack. Nothing for a handle without a pack.
    void ReleaseStream(ST_RES_HANDLE& handle);

private:
    friend CVXResDataLoader* VXI_CreateResLoader();
    CVXResDataLoader();

    // Opens the shipped pack of type from the data folder; null when its file
    // cannot be opened or for any other type.
    CVXResData* LoadData(EVX_RES_TYPE type, int withCache);
    // The pack of type; null for an absent pack and any other type.
    CVXResData* GetData(EVX_RES_TYPE type) const;
    // Whether pack is one of this loader's packs.
    bool Owns(const CVXResData* pack) const;

    CVXResData* m_pShader = nullptr;
    CVXResData* m_pImage = nullptr;
};
