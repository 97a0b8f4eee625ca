/*
 * Keeps a loader for the current picture beside the logical image that describes it. The Create,
 * Load and ReLoad calls end in LoadImage, which reuses the loader when it already serves the
 * request and otherwise replaces it. A failed load clears both, and the accessors then answer with
 * empty values.
 */
#include "VXImage.h"

#include <string_view>

#include "VXLogImg.h"

namespace {

// Two null paths count as equal, as for pictures named by resource number; null and a string do
// not.
bool SamePath(const VXWChar* a, const VXWChar* b)
{
    if (!a || !b)
        return a == b;
    return std::u16string_view(a) == std::u16string_view(b);
}

} // namespace

CVXImage::CVXImage() = default;

// The loader goes first; the base then deletes the held logical image.
CVXImage::~CVXImage() { m_pLoader.reset(); }

void* CVXImage::GetHandle() { return nullptr; }

// An object that is null or no image becomes a null image, which makes LoadImage clear the current
// picture.
int CVXImage::Create(CVXLogObject* object)
{
    return LoadImage(
        object && object->GetObjType() == EVX_LOG_OBJ_IMAGE ? static_cast<CVXLogImg*>(object) : nullptr, nullptr);
}

void CVXImage::Delete()
{
    m_pLoader.reset();
    DeleteLogObject();
}

int CVXImage::Load(int32_t number, VXCOLORREF colour, const ST_SIZE* size)
{
    if (number == -1) {
        Delete();
        return 0;
    }
    const CVXLogImg image(CVXResUnitID(number), colour);
    return LoadImage(&image, size);
}

int CVXImage::Load(const VXWChar* path, VXCOLORREF colour, const ST_SIZE* size)
{
    if (!path) {
        Delete();
        return 0;
    }
    const CVXLogImg image(path, colour);
    return LoadImage(&image, size);
}

// Needs a loaded picture; without one it answers 0.
int CVXImage::ReLoad(const ST_SIZE& size, VXCOLORREF colour)
{
    const auto* held = static_cast<const CVXLogImg*>(m_pLogObject);
    if (!m_pLoader || !held)
        return 0;
    // The colour is changed on a copy. Changing the held image itself would make the hashes match
    // in Serves, and a still picture would keep its old colour.
    CVXLogImg copy(*held);
    copy.SetBGColor(colour); // a new colour makes a new hash code
    return LoadImage(&copy, &size);
}

// Decides whether the current loader can stay. A still picture loaded at 100 x 50 does not serve a
// request for 200 x 100, while an animated one does if path and resource number match. A null size
// accepts whatever size is loaded.
bool CVXImage::Serves(const CVXLogImg& image, const ST_SIZE* size) const
{
    const auto* held = static_cast<const CVXLogImg*>(m_pLogObject);
    if (!m_pLoader || !held)
        return false;
    if (!m_pLoader->IsSteamLoader()) {
        // A still picture is fitted to its size and laid on its colour.
        if (image.GetHashCode() != held->GetHashCode())
            return false;
        ST_SIZE loaded;
        m_pLoader->GetLoadSize(loaded);
        return !size || (loaded.width == size->width && loaded.height == size->height);
    }
    // An animated loader takes neither size nor colour: only another picture
    // needs a new one.
    return SamePath(image.GetPath(), held->GetPath()) && image.GetResUnitID() == held->GetResUnitID();
}

int CVXImage::LoadImage(const CVXLogImg* image, const ST_SIZE* size)
{
    if (!image) {
        Delete();
        return 0;
    }
    if (Serves(*image, size))
        return 1;
    m_pLoader.reset(CVXImgLoader::Create(image, size));
    if (!m_pLoader) {
        Delete();
        return 0;
    }
    // Stored after the loader exists, so that the held image describes what was really loaded.
    SetLogObject(*image);
    return 1;
}

unsigned char* CVXImage::LockDataPtr(int& bytes)
{
    bytes = 0;
    return m_pLoader ? m_pLoader->LockDataPtr(bytes) : nullptr;
}

void CVXImage::UnLockDataPtr()
{
    if (m_pLoader)
        m_pLoader->UnLockDataPtr();
}

int CVXImage::IsRGBOrder() const { return m_pLoader ? m_pLoader->IsRGBOrder() : 0; }

void* CVXImage::GetBitmapHandle() { return m_pLoader ? m_pLoader->GetBitmapHandle() : nullptr; }

void CVXImage::ReleaseBitmapHandle(void** handle)
{
    if (m_pLoader)
        m_pLoader->ReleaseBitmapHandle(handle);
}

// Without a loader the duration is -1, which keeps it apart from a real length of 0.
int64_t CVXImage::GetDuration() const { return m_pLoader ? m_pLoader->GetDuration() : -1; }

int CVXImage::SetCurFrame(int position, float fps, int flag)
{
    return m_pLoader ? m_pLoader->SetCurPos(position, fps, flag) : 0;
}

void CVXImage::GetLoadSize(ST_SIZE& size) const
{
    size = ST_SIZE{};
    if (m_pLoader)
        m_pLoader->GetLoadSize(size);
}

ST_SIZE CVXImage::GetSize() const
{
    ST_SIZE size;
    GetLoadSize(size);
    return size;
}

const ST_SIZE* CVXImage::GetImageSize() const { return m_pLoader ? m_pLoader->GetImgSize() : nullptr; }
