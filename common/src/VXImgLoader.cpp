/*
 * Chooses a loader for a picture and holds the answers that loaders share by default. An image
 * description leads to the path overload or, through the resource manager, to the bytes overload.
 * Both detect the format first, offer the picture to CVXAniImgLoader and fall back to
 * CVXPicImgLoader. The default answers suit a picture without a timeline: seeking returns 0 and
 * the duration is -1.
 */
#include "VXImgLoader.h"

#include <memory>

#include "QVERIFResUnitData.h"
#include "VXAniImgLoader.h"
#include "VXImageFunc.h"
#include "VXLogImg.h"
#include "VXPicImgLoader.h"
#include "VXResMgr.h"

CVXImgLoader::~CVXImgLoader() = default;

int CVXImgLoader::IsSteamLoader() const { return 1; }

int CVXImgLoader::IsHasAlpha() const { return (m_nFlags & kHasAlpha) ? 1 : 0; }

int CVXImgLoader::IsRGBOrder() const { return 1; }

int CVXImgLoader::SetCurPos(int /*position*/, float /*fps*/, int /*flag*/) { return 0; }

int CVXImgLoader::SetCurIndex(int /*index*/) { return 0; }

void CVXImgLoader::GetLoadSize(ST_SIZE& size) const { size = m_szImage; }

int64_t CVXImgLoader::GetDuration() const { return -1; }

void CVXImgLoader::Close()
{
    m_szImage.Empty();
    // The pointer is only dropped; nothing is freed through it here.
    m_pLockData = nullptr;
}

const ST_SIZE* CVXImgLoader::GetImgSize() const { return m_szImage.IsEmpty() ? nullptr : &m_szImage; }

CVXImgLoader* CVXImgLoader::Create(const CVXLogImg* image, const ST_SIZE* size)
{
    if (!image)
        return nullptr;
    // A path wins over a resource id, which is looked up only when GetPath() gives null.
    if (const VXWChar* path = image->GetPath())
        return Create(path, size, image->GetBGColor());
    CVXResMgr* manager = VXI_GetResMgr();
    if (!manager)
        return nullptr;
    // The unique_ptr deletes the unit data on every return path, and only after the Create call
    // below has returned.
    std::unique_ptr<CQVERIFResUnitData> data(manager->GetResData(image->GetResUnitID()));
    if (!data)
        return nullptr;
    int length = 0;
    const char* bytes = data->GetData(length);
    return Create(reinterpret_cast<const unsigned char*>(bytes), length, size, image->GetBGColor());
}

CVXImgLoader* CVXImgLoader::Create(const VXWChar* path, const ST_SIZE* size, const VXCOLORREF* colour)
{
    const EVX_IMG_FORMAT format = VXI_GetImgFormatByName(path);
    if (format == EVX_IMG_FORMAT_NONE)
        return nullptr;
    SVX_IMG_INFO info;
    // Null here is no failure yet: the same path then goes to the picture loader, which also gets
    // the size and colour.
    if (CVXImgLoader* animated = CVXAniImgLoader::Create(format, path, info))
        return animated;
    return CVXPicImgLoader::Create(path, size, colour);
}

CVXImgLoader* CVXImgLoader::Create(
    const unsigned char* bytes, int length, const ST_SIZE* size, const VXCOLORREF* colour)
{
    const EVX_IMG_FORMAT format = VXI_GetImageFormat(bytes, length);
    if (format == EVX_IMG_FORMAT_NONE)
        return nullptr;
    if (CVXImgLoader* animated = CVXAniImgLoader::Create(format, bytes, length))
        return animated;
    return CVXPicImgLoader::Create(bytes, length, size, colour);
}
