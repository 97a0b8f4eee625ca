/*
 * Loads one still picture, already fitted and coloured by the picture functions, and lends out its
 * pixels or its image object. Both Create overloads decode first and hand the result to Take, so a
 * loader that reaches the caller has a picture. The loader keeps ownership of what it lends, which
 * lasts at most until Close or destruction.
 */
#include "VXPicImgLoader.h"

#include <memory>
#include <new>

#include "VXPictureFunc.h"

CVXPicImgLoader::~CVXPicImgLoader() = default;

CVXPicImgLoader* CVXPicImgLoader::Create(const VXWChar* path, const ST_SIZE* fitSize, const VXCOLORREF* colour)
{
    std::unique_ptr<CVXPicImgLoader> loader(new (std::nothrow) CVXPicImgLoader);
    ST_SIZE source;
    // source is passed to Take by reference, so it is read only after the load has filled it. On
    // failure the unique_ptr deletes the loader.
    if (!loader || !loader->Take(LoadPictureFromFile(path, fitSize, colour, &source), source))
        return nullptr;
    return loader.release();
}

CVXPicImgLoader* CVXPicImgLoader::Create(
    const unsigned char* bytes, int length, const ST_SIZE* fitSize, const VXCOLORREF* colour)
{
    std::unique_ptr<CVXPicImgLoader> loader(new (std::nothrow) CVXPicImgLoader);
    ST_SIZE source;
    if (!loader || !loader->Take(LoadPictureFromMemory(bytes, length, fitSize, colour, &source), source))
        return nullptr;
    return loader.release();
}

bool CVXPicImgLoader::Take(gdi::Image picture, const ST_SIZE& sourceSize)
{
    if (picture.isNull())
        return false;
    m_picture = std::move(picture);
    m_szImage = sourceSize;
    return true;
}

int CVXPicImgLoader::IsSteamLoader() const { return 0; }

unsigned char* CVXPicImgLoader::LockDataPtr(int& bytes)
{
    bytes = 0;
    if (m_picture.isNull())
        return nullptr;
    // The pointer is kept until UnLockDataPtr, so repeated locks return the same address.
    if (!m_pLockData)
        m_pLockData = m_picture.bits();
    bytes = int(m_picture.sizeInBytes());
    return m_pLockData;
}

void CVXPicImgLoader::UnLockDataPtr() { m_pLockData = nullptr; }

void CVXPicImgLoader::GetLoadSize(ST_SIZE& size) const { size = {m_picture.width(), m_picture.height()}; }

void* CVXPicImgLoader::GetBitmapHandle() { return m_picture.isNull() ? nullptr : &m_picture; }

void CVXPicImgLoader::ReleaseBitmapHandle(void** /*handle*/) { }

void CVXPicImgLoader::Close()
{
    // The pointer goes first, as dropping the picture may free the pixels it points to.
    UnLockDataPtr();
    m_picture = gdi::Image();
    CVXImgLoader::Close();
}
