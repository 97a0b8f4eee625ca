// CVXImgLoader: the decoded pixels behind a CVXImage and, for animated
// pictures, their frames and timing. CVXImgLoader::Create picks the loader
// for a logical image: animated PNG (CVXPNGLoader), GIF (CVXPLGIFLoader) or
// the still-picture loader (CVXPicImgLoader). Owned by its image (or whoever
// created it); one thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXSize.h"

class CVXLogImg;

// What the animated loaders' creators learn of a picture.
struct SVX_IMG_INFO {
    int32_t flag = 0; // 1 once filled
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t hasAlpha = 0; // 1 when the picture has transparency
};

class VX_API CVXImgLoader {
public:
    CVXImgLoader() = default;
    // A loader owns its pixels.
    CVXImgLoader(const CVXImgLoader&) = delete;
    CVXImgLoader& operator=(const CVXImgLoader&) = delete;
    virtual ~CVXImgLoader();

    // 1 for the animated loaders, 0 for the still-picture loader.
    virtual int IsSteamLoader() const;
    // The current pixels (32 bits each, rows top-down without padding) with
    // their byte count, or null with 0; valid until UnLockDataPtr, the next
    // frame change or Close. Meant for reading.
    virtual unsigned char* LockDataPtr(int& bytes) = 0;
    virtual void UnLockDataPtr() = 0;
    virtual int IsHasAlpha() const;
    // 1 when pixels lie as B, G, R, A bytes (QImage ARGB32 on little-endian
    // machines), 0 for R, G, B, A: whoever draws them then swaps red and blue.
    virtual int IsRGBOrder() const;
    // Selects the frame shown at a timeline position; 1 when the frame changed.
    virtual int SetCurPos(int position, float fps, int flag);
    // Selects a frame by index; 1 when the frame changed.
    virtual int SetCurIndex(int index);
    // The size of the pixels as loaded (after fitting).
    virtual void GetLoadSize(ST_SIZE& size) const;
    // Microseconds for animated pictures, -1 for still ones.
    virtual int64_t GetDuration() const;
    // A gdi::Image* of the current pixels; give it back through
    // ReleaseBitmapHandle.
    virtual void* GetBitmapHandle() = 0;
    virtual void ReleaseBitmapHandle(void** handle) = 0;
    // Drops everything loaded.
    virtual void Close();

    // The picture's own size as decoded, before turning and fitting; null
    // when it has no area.
    const ST_SIZE* GetImgSize() const;

    // The loader for image, the caller's, or null. size, when given, is the
    // size the still-picture loader fits the picture into; the animated
    // loaders take neither it nor the background colour.
    static CVXImgLoader* Create(const CVXLogImg* image, const ST_SIZE* size);
    // The loader for the picture in the file at path, chosen by its
    // extension (an unknown one answers null untried), with an optional
    // background colour (0x00BBGGRR) for still pictures.
    static CVXImgLoader* Create(const VXWChar* path, const ST_SIZE* size, const VXCOLORREF* colour);
    // The loader for the picture in bytes, chosen by its first bytes; every
    // loader decodes or copies what it needs before the call returns.
    static CVXImgLoader* Create(const unsigned char* bytes, int length, const ST_SIZE* size, const VXCOLORREF* colour);

protected:
    static constexpr uint8_t kHasAlpha = 0x01;

    void UpdateHasAlpah(int on) { m_nFlags = on ? uint8_t(m_nFlags | kHasAlpha) : uint8_t(m_nFlags & ~kHasAlpha); }

    uint8_t m_nFlags = 0;
    // The pixels of an open LockDataPtr, or null.
    unsigned char* m_pLockData = nullptr;
    CVXSize m_szImage;
};
