/*
 * Turns a numbered image entry into a heap-allocated gdi::Image that the caller owns, and deletes
 * it again on release.
 */
#include "VXPLResMgrWin.h"

#include <new>

#include "VXData.h"
#include "VXPictureFunc.h"

CVXPLResMgrWin::~CVXPLResMgrWin() = default;

void* CVXPLResMgrWin::LoadImage(unsigned index, ST_SIZE* outSize)
{
    CVXData bytes;
    if (!ReadImageEntry(index, bytes))
        return nullptr;
    // Decoded in full here, so the picture never reads the bytes freed below.
    gdi::Image picture = LoadPictureFromMemory(bytes.m_pData, bytes.m_nLength, nullptr, nullptr, nullptr);
    if (picture.isNull())
        return nullptr;
    // Written only after a successful decode; on failure the caller's size is left as it was.
    if (outSize)
        *outSize = {picture.width(), picture.height()};
    return new (std::nothrow) gdi::Image(std::move(picture));
}

// The pointer must come from LoadImage, as it is deleted as a gdi::Image. It is then set to null,
// so a second call does nothing.
void CVXPLResMgrWin::ReleaseImage(void** image)
{
    if (!image)
        return;
    delete static_cast<gdi::Image*>(*image);
    *image = nullptr;
}
