// CVXImage: the realised form of a logical image (CVXLogImg): its image
// loader with the decoded pixels (and, for animated pictures, the frames)
// and a clone of the logical image last loaded. Owned by its unit in the
// cache of realised drawing objects (or by an image graphic object); one
// thread at a time. Not copyable: it owns its loader.
#pragma once

#include <cstdint>
#include <memory>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXImgLoader.h"
#include "VXRContext.h"

class CVXLogImg;

class VX_API CVXImage : public CVXRContext {
public:
    CVXImage();
    ~CVXImage() override;

    // Always null: the loader is the realised object.
    void* GetHandle() override;
    // Loads object, which must be a CVXLogImg, at its own size; 1 on success.
    int Create(CVXLogObject* object) override;
    // Deletes the loader, then the held logical image.
    void Delete() override;

    // The picture of image unit number (an image-name table row) on colour
    // (0x00BBGGRR, 0 none), fitted into size when given; number -1 empties
    // the image and answers 0. Signed, so that Load(0, ...) is not ambiguous
    // with the path form.
    int Load(int32_t number, VXCOLORREF colour, const ST_SIZE* size);
    // The picture in the file at path; a null path empties the image and
    // answers 0.
    int Load(const VXWChar* path, VXCOLORREF colour, const ST_SIZE* size);
    // Loads the held logical image again for size and colour; 0 when nothing
    // is loaded. A still picture already at that size and colour is kept.
    int ReLoad(const ST_SIZE& size, VXCOLORREF colour);

    // Forwarders to the loader; each answers the value in brackets when no
    // loader is held.
    unsigned char* LockDataPtr(int& bytes); // [null, bytes 0]
    void UnLockDataPtr();
    int IsRGBOrder() const; // [0]
    void* GetBitmapHandle(); // [null]
    void ReleaseBitmapHandle(void** handle);
    int64_t GetDuration() const; // [-1]
    // The loader's SetCurPos. [0]
    int SetCurFrame(int position, float fps, int flag);
    void GetLoadSize(ST_SIZE& size) const; // [(0, 0)]
    ST_SIZE GetSize() const; // [(0, 0)]
    // The picture's size before turning and fitting. [null]
    const ST_SIZE* GetImageSize() const;

    // The loader, or null; it stays the image's.
    CVXImgLoader* GetLoader() const { return m_pLoader.get(); }

private:
    // Keeps the held loader when it still serves image at size, else makes a
    // new one; a failure empties the image.
    int LoadImage(const CVXLogImg* image, const ST_SIZE* size);
    // Whether the held loader can stay for image at size.
    bool Serves(const CVXLogImg& image, const ST_SIZE* size) const;

    std::unique_ptr<CVXImgLoader> m_pLoader;
};
