/*
 * Makes, loads, copies, draws and saves 32-bit pictures held in one of two forms. Create fills
 * m_picture, while the resource loads and CreateFrom end in m_handle; each clears the old content
 * first, so both forms are not held together. Draw, Clone and SaveToFile then choose their path by
 * which form is present. CZEResBitmap adds the resource id, which its Clear resets and a
 * successful load sets again.
 */
#include "ZEBitmap.h"

#include <QPainter>

#include "VXLog.h"
#include "ZEDraw.h"
#include "ZEImageEncoders.h"
#include "ZEQtText.h"

CZEBitmap::CZEBitmap(gdi::SIZE size, gdi::COLORREF color, uint8_t alpha) { Create(size, color, alpha); }

CZEBitmap::~CZEBitmap() { Clear(); }

int CZEBitmap::Create(gdi::SIZE size, gdi::COLORREF color, uint8_t alpha)
{
    Clear();
    // Clear drops only FLAG_ALPHA; this also drops FLAG_SCALED.
    m_flags = 0;
    if (size.cx <= 0 || size.cy <= 0)
        return 0;
    auto picture = std::make_unique<gdi::Image>(size.cx, size.cy, QImage::Format_ARGB32);
    if (picture->isNull()) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEBitmap::Create: no memory for %d x %d", size.cx, size.cy);
        return 0;
    }
    // COLORREF 0x00BBGGRR with the alpha as ARGB 0xAARRGGBB.
    picture->fill(QColor::fromRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF, alpha));
    m_picture = std::move(picture);
    m_size = size;
    return 1;
}

// Copies picture into a new handle and overwrites m_handle without freeing it, so callers must run
// Clear first.
int CZEBitmap::AdoptPicture(const gdi::Image& picture)
{
    gdi::HBITMAP handle = gdi::CreateBitmap32(picture.width(), picture.height());
    if (!handle)
        return 0;
    {
        QPainter painter(&handle->Memory());
        // Source mode copies the alpha values as they are; the default mode would blend the
        // picture with what the new bitmap holds.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
    }
    m_handle = handle;
    m_size = {picture.width(), picture.height()};
    if (ZE_HasAlpha(m_handle))
        m_flags |= FLAG_ALPHA;
    return 1;
}

int CZEBitmap::LoadPngResource(int id)
{
    Clear();
    // FLAG_SCALED can still be tested here because Clear keeps it.
    ZEImagePtr picture = (m_flags & FLAG_SCALED) ? ZE_LoadScaledPngResource(id) : ZE_LoadPngResource(id);
    if (!picture || picture->isNull())
        return 0;
    return AdoptPicture(*picture);
}

int CZEBitmap::LoadPngResourceSized(int id, gdi::SIZE size, const gdi::COLORREF* background, bool centre,
                                    bool keepAspect)
{
    Clear();
    if (size.cx <= 0 || size.cy <= 0)
        return 0;
    ZEImagePtr picture = ZE_LoadPngResource(id);
    if (!picture || picture->isNull())
        return 0;
    // A picture that already has the wanted size skips the resize, so background, centre and
    // keepAspect have no effect on it.
    if (picture->width() != size.cx || picture->height() != size.cy) {
        picture = ZE_ResizeImage(picture.get(), size, background, centre, keepAspect);
        if (!picture)
            return 0;
    }
    return AdoptPicture(*picture);
}

int CZEBitmap::CreateFrom(const SZE_RAW_IMAGE& raw, gdi::SIZE size, const gdi::COLORREF* background)
{
    Clear();
    m_flags = 0;
    m_handle = ZE_CreateHBitmapFromRaw(raw, size, background);
    if (!m_handle)
        return 0;
    m_size = size;
    return 1;
}

CZEBitmap* CZEBitmap::Clone() const
{
    if (IsEmpty())
        return nullptr;
    auto* copy = new (std::nothrow) CZEBitmap;
    if (!copy)
        return nullptr;
    copy->m_flags = m_flags;
    copy->m_size = m_size;
    if (m_handle) {
        copy->m_handle = gdi::CreateBitmap32(m_handle->Width(), m_handle->Height());
        if (copy->m_handle) {
            QPainter painter(&copy->m_handle->Memory());
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, m_handle->Picture());
        }
    } else {
        // QImage shares pixels on plain assignment; copy() gives the clone its own.
        copy->m_picture = std::make_unique<gdi::Image>(m_picture->copy());
    }
    // Checks whichever form the source holds, since either allocation may have failed; the
    // half-made clone is then deleted.
    if ((m_handle && !copy->m_handle) || (m_picture && copy->m_picture->isNull())) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEBitmap::Clone: no memory");
        delete copy;
        return nullptr;
    }
    return copy;
}

void CZEBitmap::Clear()
{
    if (m_handle)
        gdi::DeleteObject(m_handle);
    m_handle = nullptr;
    m_picture.reset();
    m_size = {};
    // The alpha bit describes the handle just freed. FLAG_SCALED is a loading option and stays for
    // the next load.
    m_flags &= ~FLAG_ALPHA;
}

void CZEBitmap::Draw(gdi::Dc* dc, gdi::POINT at) const
{
    if (!dc || IsEmpty())
        return;
    // m_handle is null here, so the IsEmpty test above guarantees m_picture. For handles, the
    // alpha bit chooses between blending and a plain copy.
    if (!m_handle)
        ZE_DrawImageAt(dc, m_picture.get(), at);
    else if (m_flags & FLAG_ALPHA)
        ZE_AlphaBlendBitmap(dc, m_handle, at, m_size, {0, 0}, m_size);
    else
        ZE_BlitBitmap(dc, m_handle, at, m_size);
}

bool CZEBitmap::SaveToFile(CVXWString& folder, const VXWChar* name, int type, bool overwrite) const
{
    ZEImagePtr picture = m_handle ? ZE_NewBitmapFromHBITMAP(m_handle) : nullptr;
    if (!picture && m_picture)
        picture = std::make_unique<gdi::Image>(*m_picture);
    if (!picture) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEBitmap::SaveToFile: nothing to save");
        return false;
    }
    SZE_ENCODER encoder;
    const CVXWString mime = ZE_FromQString(QString::fromLatin1(ZE_PictureTypeMime(type)));
    // The encoder is looked up before the path is built, so a failure up to here leaves the
    // caller's folder unchanged.
    if (ZE_GetEncoderClsid(mime.GetString(), &encoder) < 0) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEBitmap::SaveToFile: no encoder for %s", ZE_PictureTypeMime(type));
        return false;
    }
    ZE_MakeOutputFilePath(folder, name, ZE_PictureTypeExtension(type), overwrite);
    return ZE_SavePictureWithEncoder(*picture, encoder, folder.GetString());
}

CZEResBitmap::CZEResBitmap(int id)
{
    // Must be set before the load, which reads it to choose the scaled picture.
    m_flags = FLAG_SCALED;
    LoadPngResource(id);
}

int CZEResBitmap::LoadPngResource(int id)
{
    // The base load calls the virtual Clear, which zeroes m_resourceId. The id is therefore stored
    // only afterwards and stays 0 when the load fails.
    const int ok = CZEBitmap::LoadPngResource(id);
    if (ok)
        m_resourceId = id;
    return ok;
}

int CZEResBitmap::LoadPngResourceSized(int id, gdi::SIZE size, const gdi::COLORREF* background, bool centre,
                                       bool keepAspect)
{
    const int ok = CZEBitmap::LoadPngResourceSized(id, size, background, centre, keepAspect);
    if (ok)
        m_resourceId = id;
    return ok;
}

void CZEResBitmap::Clear()
{
    CZEBitmap::Clear();
    m_resourceId = 0;
}

QImage ZE_BitmapPicture(const CZEBitmap* bitmap)
{
    if (!bitmap)
        return QImage();
    if (bitmap->GetPicture() && !bitmap->GetPicture()->isNull())
        return *bitmap->GetPicture();
    if (bitmap->GetHandle())
        return bitmap->GetHandle()->Picture();
    return QImage();
}
