// CVXPicImgLoader: a still picture decoded by QImageReader (JPEG, BMP, still
// PNG, and any PNG or GIF the animated loaders refuse), turned upright,
// fitted and laid on a background colour when asked. Its pixels are a
// gdi::Image in ARGB32 (B, G, R, A bytes; premultiplied when decoded so).
// Owned by its creator; one thread at a time.
#pragma once

#include "VXDefs.h"
#include "VXImgLoader.h"
#include "gdi/Image.h"

class VX_API CVXPicImgLoader : public CVXImgLoader {
public:
    ~CVXPicImgLoader() override;

    // A loader for the picture in the file at path or in bytes (decoded
    // before the call returns), fitted into fitSize when given, on colour
    // (0x00BBGGRR) when given; null when it does not decode.
    static CVXPicImgLoader* Create(const VXWChar* path, const ST_SIZE* fitSize, const VXCOLORREF* colour);
    static CVXPicImgLoader* Create(
        const unsigned char* bytes, int length, const ST_SIZE* fitSize, const VXCOLORREF* colour);

    int IsSteamLoader() const override;
    // The picture's pixels, stride width * 4; a second call answers the same.
    unsigned char* LockDataPtr(int& bytes) override;
    void UnLockDataPtr() override;
    // The picture's size after fitting.
    void GetLoadSize(ST_SIZE& size) const override;
    // The loader's own gdi::Image; ReleaseBitmapHandle does nothing with it.
    void* GetBitmapHandle() override;
    void ReleaseBitmapHandle(void** handle) override;
    void Close() override;

private:
    CVXPicImgLoader() = default;
    // Takes picture when it decoded; false otherwise.
    bool Take(gdi::Image picture, const ST_SIZE& sourceSize);

    gdi::Image m_picture;
};
