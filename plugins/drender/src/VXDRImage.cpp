/*
 * Turns picture files into counted pixels that a reader can go on holding while later drawing goes
 * into others. VXDR_LoadWinImage settles path, loader, size and transparency. Render then either
 * decodes a still file or moves the loader to a frame and draws that. Both ways take pixels of the
 * right size from MakeBits, let OwnBitsForDrawing replace pixels someone else still holds, and
 * finish with Drawn, which renews the serial. A proxy keeps its own pixels and last position and
 * gets the picture through its source's RenderTo.
 */
#include "VXDRImage.h"

#include <QImageReader>
#include <QPainter>
#include <QString>

#include <cstring>
#include <new>

#include "VXAniImgLoader.h"
#include "VXImageFunc.h"

namespace {

// A copy of the pixels in MLT's pool (the frame that takes it frees it);
// null and length 0 without pixels or memory.
uint8_t* PoolCopy(const VXDRPixelsRef& pixels, int& length)
{
    length = 0;
    if (!pixels)
        return nullptr;
    // Pool memory has to go back through mlt_pool_release, not free or delete.
    auto* copy = static_cast<uint8_t*>(mlt_pool_alloc(pixels->bytes));
    if (!copy)
        return nullptr;
    std::memcpy(copy, pixels->data, size_t(pixels->bytes));
    length = pixels->bytes;
    return copy;
}

// The QImage is only a view: it neither owns the bytes nor adds to their count, so the pixels must
// outlive it. Rows are packed at width * 4 bytes, 2560 for a width of 640.
std::unique_ptr<QImage> BitmapOver(const VXDRPixelsRef& pixels)
{
    auto bitmap = std::make_unique<QImage>(pixels->data, pixels->size.width, pixels->size.height,
                                           pixels->size.width * 4, QImage::Format_ARGB32_Premultiplied);
    return bitmap->isNull() ? nullptr : std::move(bitmap);
}

bool SameImageSize(const ST_SIZE& a, const ST_SIZE& b)
{
    return a.width == b.width && a.height == b.height;
}

// The cast is unchecked. It holds because m_pLoader is only ever filled from
// CVXAniImgLoader::Create; another kind of loader stored there would break each caller.
CVXAniImgLoader* Animated(CVXImgLoader* loader)
{
    return static_cast<CVXAniImgLoader*>(loader);
}

// Draws picture over the whole of target; transparent pictures start from
// cleared pixels and are filtered (GDI+'s bilinear mode).
void DrawWhole(QImage& target, const QImage& picture, bool alpha)
{
    if (alpha)
        target.fill(Qt::transparent);
    QPainter painter(&target);
    // Source mode overwrites each target pixel, which is why opaque pictures need no clearing
    // first. SourceOver blends with what is there, so old content would shine through without the
    // fill above.
    painter.setCompositionMode(alpha ? QPainter::CompositionMode_SourceOver : QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The picture is stretched to the target without regard to its proportions: 400 x 300 drawn
    // into 200 x 200 comes out squeezed. Callers that want the proportions kept must settle the
    // size beforehand.
    painter.drawImage(QRect(0, 0, target.width(), target.height()), picture);
}

} // namespace

// Constructor and destructor are defined here because the header only declares CVXImgLoader, and
// the unique_ptr needs the complete type to delete it.
CVXDRWinImage::CVXDRWinImage() = default;

CVXDRWinImage::~CVXDRWinImage() = default;

CVXDRWinImage* VXDR_LoadWinImage(const char* path, int stillOnly)
{
    auto* image = new (std::nothrow) CVXDRWinImage;
    if (!image)
        return nullptr;
    const std::u16string wide = path ? QString::fromUtf8(path).toStdU16String() : std::u16string();
    if (!wide.empty()) {
        image->m_path = wide;
        SVX_IMG_INFO info;
        image->m_pLoader.reset(CVXAniImgLoader::Create(wide.c_str(), info));
        if (info.flag && info.hasAlpha)
            image->m_nFlags |= CVXDRWinImage::kAlpha;
        // A single frame is a still picture: the file itself is drawn.
        if (image->m_pLoader && (stillOnly || Animated(image->m_pLoader.get())->GetLength() < 2))
            image->m_pLoader.reset();
        ST_SIZE size;
        VXI_GetBitmapSize(wide.c_str(), size, 1);
        image->m_size = size;
        image->m_orgSize = size;
        // Reached only for stills not yet known to be transparent. The test looks at the pixel
        // format, not the pixels, so a fully opaque picture stored with an alpha channel also
        // counts as transparent.
        if (!image->m_pLoader && !(image->m_nFlags & CVXDRWinImage::kAlpha)) {
            QImage probe;
            // Stills other than PNG and GIF: transparency from the file's format.
            if (VXI_LoadPicture(wide.c_str(), probe) && probe.hasAlphaChannel())
                image->m_nFlags |= CVXDRWinImage::kAlpha;
        }
    }
    return image;
}

float CVXDRWinImage::GetFPS()
{
    return m_pLoader ? Animated(m_pLoader.get())->GetFPS() : 0.0f;
}

// With a loader this is the loader's own size, not that of the drawn pixels. Render therefore
// compares against m_pBitmap directly when it looks for a size change.
ST_SIZE CVXDRWinImage::GetSize()
{
    if (m_pLoader) {
        ST_SIZE size;
        m_pLoader->GetLoadSize(size);
        return size;
    }
    if (m_pBitmap)
        return ST_SIZE{m_pBitmap->width(), m_pBitmap->height()};
    return m_size;
}

ST_SIZE CVXDRWinImage::GetOrgSize()
{
    return m_orgSize;
}

// DrawFrame reads nonzero as "draw the loader's pixels as they are" and zero as "exchange red and
// blue first".
int CVXDRWinImage::IsBGROrder()
{
    return m_pLoader ? m_pLoader->IsRGBOrder() : 1;
}

int CVXDRWinImage::HasAlpha()
{
    return (m_nFlags & kAlpha) ? 1 : 0;
}

int64_t CVXDRWinImage::GetDuration()
{
    return m_pLoader ? m_pLoader->GetDuration() : 0;
}

// Without a loader, a file or existing pixels count as one frame; an image with neither has 0.
int CVXDRWinImage::GetFrameCount()
{
    if (m_pLoader)
        return Animated(m_pLoader.get())->GetLength();
    return m_pixels || !m_path.empty() ? 1 : 0;
}

int CVXDRWinImage::GetCurFrameIndex()
{
    return m_pLoader ? Animated(m_pLoader.get())->GetCurIndex() : 0;
}

// The returned reference raises the count, so the next Render or Clear draws into new pixels and
// the holder's stay unchanged.
VXDRPixelsRef CVXDRWinImage::GetBits()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_pBitmap ? m_pixels : nullptr;
}

uint8_t* CVXDRWinImage::CopyBits(int& length)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    length = 0;
    return m_pBitmap ? PoolCopy(m_pixels, length) : nullptr;
}

void CVXDRWinImage::FreeBits()
{
    // The bitmap goes first because it points into the pixels. Path, loader and alpha flag stay,
    // so the picture can be rendered again; dropping kHasPicture is what forces that redraw.
    m_pBitmap.reset();
    m_pixels.reset();
    m_nFlags &= ~(kBorrowed | kHasPicture);
}

void CVXDRWinImage::Empty()
{
    FreeBits();
    m_pLoader.reset();
    m_path.clear();
    m_size = ST_SIZE{};
    m_orgSize = ST_SIZE{};
    m_nFlags = 0;
}

// Reuses the present pixels only when they are its own and already have this size; borrowed ones
// are dropped even at equal size. New pixels are not filled here, so the caller has to draw all of
// them. On failure the image is left without pixels.
int CVXDRWinImage::MakeBits(const ST_SIZE& size, int* isNew)
{
    if (isNew)
        *isNew = 0;
    if (m_nFlags & kBorrowed) {
        FreeBits();
    } else if (m_pixels && !SameImageSize(m_pixels->size, size)) {
        FreeBits();
    }
    if (m_pixels && m_pBitmap)
        return 1;
    if (!m_pixels) {
        m_pixels = VXDR_NewPixels(size, false);
        if (!m_pixels)
            return 0;
        if (isNew)
            *isNew = 1;
    }
    m_pBitmap = BitmapOver(m_pixels);
    if (!m_pBitmap) {
        FreeBits();
        return 0;
    }
    m_size = size;
    return 1;
}

// A count of 1 means nobody else holds the pixels and they may be overwritten. Otherwise new ones
// of the same size take their place and the old content is not carried over, so callers must
// redraw the whole picture.
int CVXDRWinImage::OwnBitsForDrawing()
{
    if (!m_pixels || m_pixels.use_count() == 1)
        return 1;
    const ST_SIZE size = m_pixels->size;
    const uint32_t keep = m_nFlags & ~(kBorrowed | kHasPicture);
    FreeBits();
    m_nFlags = keep;
    return MakeBits(size, nullptr);
}

int CVXDRWinImage::CreateBits(const ST_SIZE& size, int* isNew)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (isNew)
        *isNew = 0;
    // An image loaded from a file stops being that picture: path, loader, sizes and alpha flag all
    // go before it becomes a canvas.
    if (!m_path.empty())
        Empty();
    const int made = MakeBits(size, isNew);
    Unknown(); // the caller draws on them
    return made;
}

int CVXDRWinImage::CreateBlank(const ST_SIZE& size)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_path.empty())
        Empty();
    int isNew = 0;
    if (!MakeBits(size, &isNew))
        return 0;
    // Serial 0: made now, or drawn on through CreateBits or GetBitmap.
    if (isNew || !m_pixels->serial) {
        if (!OwnBitsForDrawing())
            return 0;
        m_pBitmap->fill(QColor::fromRgba(0));
        Drawn();
    }
    return 1;
}

int CVXDRWinImage::AttachBits(const ST_SIZE& size, const VXDRPixelsRef& pixels)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // Checked before Empty, so a refused call leaves the image as it was.
    if (!pixels || !SameImageSize(pixels->size, size))
        return 0;
    Empty();
    m_pixels = pixels;
    m_pBitmap = BitmapOver(m_pixels);
    if (!m_pBitmap) {
        m_pixels.reset();
        return 0;
    }
    m_nFlags |= kBorrowed;
    m_size = size;
    Unknown();
    return 1;
}

// The pointer is good only until the pixels are next freed or replaced, for example by a call with
// another size. The serial is zeroed up front because the drawing happens after the return; a
// later CreateBlank sees the 0 and clears again.
QImage* CVXDRWinImage::GetBitmap()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    Unknown();
    return m_pBitmap.get();
}

void CVXDRWinImage::Drawn()
{
    if (m_pixels)
        m_pixels->serial = (m_nFlags & kBorrowed) ? 0 : VXDR_NextSerial();
}

void CVXDRWinImage::Unknown()
{
    if (m_pixels)
        m_pixels->serial = 0;
}

void CVXDRWinImage::Clear(uint32_t argb)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_pBitmap || !OwnBitsForDrawing())
        return;
    m_pBitmap->fill(QColor::fromRgba(argb));
    Unknown();
}

// On success the picture has its full size, already turned upright; scaling is left to DrawWhole.
bool CVXDRWinImage::OpenFile(QImage& image) const
{
    if (m_path.empty() || !VXI_LoadPicture(m_path.c_str(), image) || image.isNull())
        return false;
    VXI_OrgOrientation(&image);
    return !image.isNull();
}

bool CVXDRWinImage::OpenJpegAt(const ST_SIZE& size, QImage& image) const
{
    // A JPEG decodes straight at the size it is drawn at (the decoder scales
    // while it decodes): a large photo fitted into a frame costs a fraction
    // of its full decoding. Other formats go through the base library.
    QImageReader reader(QString::fromStdU16String(m_path));
    if (reader.format() != "jpeg")
        return false;
    reader.setAutoTransform(true);
    QSize stored(size.width, size.height);
    // Scaling happens before turning, so the size is swapped for quarter turns. For a 600 x 800
    // target the decoder is asked for 800 x 600, which turns into 600 x 800. The bit is also set
    // in the 270 degree and the mirrored quarter-turn values.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        stored.transpose();
    reader.setScaledSize(stored);
    image = reader.read();
    // A result of any other size is refused, and LoadStill falls back to OpenFile.
    return !image.isNull() && image.width() == size.width && image.height() == size.height;
}

int CVXDRWinImage::LoadStill(const ST_SIZE& size)
{
    if (m_path.empty())
        return 0;
    // Freeing also clears kHasPicture, so a new size gets past the next test, while an unchanged
    // size returns 0 without decoding the file again.
    if (m_pBitmap && !SameImageSize(GetSize(), size))
        FreeBits();
    if (m_nFlags & kHasPicture)
        return 0;
    QImage picture;
    if (!OpenJpegAt(size, picture) && !OpenFile(picture))
        return 0;
    if (!MakeBits(size, nullptr) || !OwnBitsForDrawing())
        return 0;
    DrawWhole(*m_pBitmap, picture, HasAlpha());
    m_nFlags |= kHasPicture;
    Drawn();
    return 1;
}

int CVXDRWinImage::DrawFrame(QImage& target, uint8_t* /*pixels*/)
{
    // The handle belongs to the loader and must be given back after drawing; frame refers to the
    // same image and may not be used after the release.
    void* handle = m_pLoader->GetBitmapHandle();
    if (!handle)
        return 0;
    const QImage& frame = *static_cast<QImage*>(handle);
    // Loaders whose bytes lie R, G, B, A have red and blue exchanged.
    DrawWhole(target, IsBGROrder() ? frame : frame.rgbSwapped(), HasAlpha());
    m_pLoader->ReleaseBitmapHandle(&handle);
    return 1;
}

int CVXDRWinImage::Render(int position, ST_SIZE& size, int fit, float fps)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (fit) {
        ST_SIZE fitted;
        VXI_GetMaxSize(GetOrgSize(), size, fitted);
        // The caller's size is overwritten even when nothing is drawn afterwards.
        size = fitted;
    }
    if (size.width <= 0 || size.height <= 0)
        return 0;
    if (!m_pLoader)
        return LoadStill(size);
    // The index is read before the loader moves. If the new position lands on the same frame and
    // the pixels still hold a picture, there is nothing to do. A size change must be handled in
    // between, since it clears kHasPicture and so forces a redraw.
    const int before = GetCurFrameIndex();
    m_pLoader->SetCurPos(position, fps, 0);
    if (m_pBitmap && (m_pBitmap->width() != size.width || m_pBitmap->height() != size.height))
        FreeBits();
    if ((m_nFlags & kHasPicture) && before == GetCurFrameIndex())
        return 0;
    if (!MakeBits(size, nullptr) || !OwnBitsForDrawing())
        return 0;
    if (!DrawFrame(*m_pBitmap, m_pixels->data)) {
        Unknown();
        return 0;
    }
    m_nFlags |= kHasPicture;
    Drawn();
    return 1;
}

int CVXDRWinImage::RenderTo(int position, const SVX_DR_RENDER_TARGET& target, float fps)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!target.bitmap)
        return 0;
    // A still is decoded from its file on each call and this image's own pixels are not used. A
    // canvas has no path, so it yields 0.
    if (!m_pLoader) {
        QImage picture;
        if (!OpenFile(picture))
            return 0;
        DrawWhole(*target.bitmap, picture, HasAlpha());
        return 1;
    }
    auto* loader = Animated(m_pLoader.get());
    const int before = loader->GetCurIndex();
    loader->SetCurPos(position, fps, 0);
    const int drawn = DrawFrame(*target.bitmap, target.pixels);
    // The image's own state stays as it was.
    if (before >= 0 && loader->GetCurIndex() != before)
        loader->SetCurIndex(before);
    return drawn;
}

// Proxy image.

float CVXDRWinProxyImg::GetFPS()
{
    return m_pSource ? m_pSource->GetFPS() : 0.0f;
}

ST_SIZE CVXDRWinProxyImg::GetOrgSize()
{
    return m_pSource ? m_pSource->GetOrgSize() : ST_SIZE{};
}

ST_SIZE CVXDRWinProxyImg::GetSize()
{
    if (m_pBitmap)
        return ST_SIZE{m_pBitmap->width(), m_pBitmap->height()};
    return m_pSource ? m_pSource->GetSize() : ST_SIZE{};
}

int CVXDRWinProxyImg::IsBGROrder()
{
    return m_pSource ? m_pSource->IsBGROrder() : 1;
}

int CVXDRWinProxyImg::HasAlpha()
{
    return m_pSource ? m_pSource->HasAlpha() : 0;
}

int64_t CVXDRWinProxyImg::GetDuration()
{
    return m_pSource ? m_pSource->GetDuration() : 0;
}

VXDRPixelsRef CVXDRWinProxyImg::GetBits()
{
    return m_pBitmap ? m_pixels : nullptr;
}

uint8_t* CVXDRWinProxyImg::CopyBits(int& length)
{
    length = 0;
    return m_pBitmap ? PoolCopy(m_pixels, length) : nullptr;
}

// Resetting the position to -1 goes with losing the pixels; otherwise Render would take the new,
// undrawn ones for the picture at the old position.
void CVXDRWinProxyImg::FreeBits()
{
    m_pBitmap.reset();
    m_pixels.reset();
    m_nLastPosition = -1;
}

// Makes sure pixels and bitmap exist at this size, without drawing. Matching pixels are kept
// together with the last position.
int CVXDRWinProxyImg::CreateBits(const ST_SIZE& size)
{
    if (!m_pSource)
        return 0;
    if (m_pixels && !SameImageSize(m_pixels->size, size))
        FreeBits();
    if (!m_pixels) {
        m_pixels = VXDR_NewPixels(size, false);
        if (!m_pixels)
            return 0;
    }
    if (m_pBitmap)
        return 1;
    m_pBitmap = BitmapOver(m_pixels);
    if (!m_pBitmap) {
        FreeBits();
        return 0;
    }
    return 1;
}

int CVXDRWinProxyImg::Render(int position, ST_SIZE& size, int fit, float fps)
{
    if (!m_pSource)
        return 0;
    if (fit) {
        ST_SIZE fitted;
        VXI_GetMaxSize(m_pSource->GetOrgSize(), size, fitted);
        size = fitted;
    }
    // Has to come before the position test: a changed size resets m_nLastPosition there, so the
    // same position is drawn again at the new size.
    if (!CreateBits(size))
        return 0;
    if (position == m_nLastPosition)
        return 0;
    // A frame still showing the old pixels keeps them; draw into new ones.
    if (m_pixels.use_count() > 1) {
        // Copied because FreeBits lets go of the pixels that hold the size.
        const ST_SIZE keep = m_pixels->size;
        FreeBits();
        if (!CreateBits(keep))
            return 0;
    }
    SVX_DR_RENDER_TARGET target{m_pBitmap.get(), m_pixels->size.width, m_pixels->size.height, m_pixels->data};
    ++m_nDraws;
    if (m_pSource->RenderTo(position, target, fps)) {
        m_nLastPosition = m_pSource->GetFPS() != 0.0f ? position : 0;
        return 1;
    }
    // The failed position is forgotten, so asking for it again makes another attempt.
    m_nLastPosition = -1;
    return 0;
}
