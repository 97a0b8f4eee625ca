// CVXResMgr: turns a resource unit id into a picture's bytes or a decoded
// picture: normal ids read the image pack through the resource loader, other
// ids ask the extra-resources library. One per process (VXI_CreateResMgr),
// made after the resource loader and released before it. It has no lock of
// its own: each read holds the image pack's lock, so any thread may call it.
#pragma once

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXResDataLoader.h"
#include "VXResUnitID.h"

class CQVERIFResUnitData;
class CVXResMgr;

// The process-wide manager, made on the first call over the loader that
// VXI_GetResLoader answers at that moment (a manager made before the loader
// reads nothing).
VX_API CVXResMgr* VXI_CreateResMgr();
// The manager, or null.
VX_API CVXResMgr* VXI_GetResMgr();
// Deletes the manager; nothing when there is none.
VX_API void VXI_ReleaseResMgr();

class VX_API CVXResMgr {
public:
    // The number of rows of the image-name table normal ids index.
    static constexpr unsigned kImageCount = 389;

    // Reads from loader, which must outlive the manager; null reads nothing.
    explicit CVXResMgr(CVXResDataLoader* loader) : m_pLoader(loader) { }
    CVXResMgr(const CVXResMgr&) = delete;
    CVXResMgr& operator=(const CVXResMgr&) = delete;

    // The decoded picture (a gdi::Image*, fully decoded) of a normal index,
    // or null; outSize, when given, receives its size. Give it back through
    // ReleaseImage.
    virtual void* LoadImage(unsigned index, ST_SIZE* outSize) = 0;
    // Deletes a picture of LoadImage or LoadResImage and clears *image.
    virtual void ReleaseImage(void** image) = 0;

    // The bytes of the picture id names, the caller's (deleted through its
    // virtual destructor), or null.
    CQVERIFResUnitData* GetResData(const CVXResUnitID& id);
    // The decoded picture id names (a gdi::Image*; give it back through
    // ReleaseImage), or null; outSize, when given, receives the picture's
    // own size.
    void* LoadResImage(const CVXResUnitID& id, ST_SIZE* outSize);

protected:
    friend void VXI_ReleaseResMgr();
    virtual ~CVXResMgr();

    // The image-name table's row for the image type and an index below
    // kImageCount, else null.
    static const char* GetResIDStr(EVX_RES_TYPE type, unsigned index);
    // Reads the image-pack entry of a normal index into out (sized to it);
    // 1 on success. Holds the pack's lock only while reading.
    int ReadImageEntry(unsigned index, CVXData& out);

    CVXResDataLoader* m_pLoader;
};
