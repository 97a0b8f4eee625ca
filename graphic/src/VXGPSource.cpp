/*
 * Takes a frame's picture to the screen in three steps: Upload stores it in a texture or a CPU
 * copy, Convert draws the texture into a render target, and Draw draws that target with the
 * frame's colour range. With m_bKeepsPicture set, Upload may fill only the copy and mark the
 * texture as owed, which Convert settles before drawing. Draw shows what the last Convert left in
 * the target, so a new frame needs Upload, then Convert, then Draw.
 */
#include "VXGPSource.h"

#include <climits>
#include <cstring>

#include "VXGLEffect.h"
#include "VXGLTables.h"
#include "VXGraphic.h"
#include "VXIFGPFrame.h"

namespace {

// Holds the graphics context for a scope.
class CContext {
public:
    explicit CContext(CVXGraphic* graphic) : m_pGraphic(graphic) { m_pGraphic->MakeCurrent(); }
    ~CContext() { m_pGraphic->DoneCurrent(); }
    // A copy would call DoneCurrent a second time, so copying is ruled out.
    CContext(const CContext&) = delete;
    CContext& operator=(const CContext&) = delete;

private:
    CVXGraphic* m_pGraphic;
};

constexpr int kBytesPerPixel = 4;

// Studio range: 16-235 for luma, 16-240 for chroma, the same for BT.601 and
// BT.709.
constexpr float kLimitedMin[3] = {16.0f / 255.0f, 16.0f / 255.0f, 16.0f / 255.0f};
constexpr float kLimitedMax[3] = {235.0f / 255.0f, 240.0f / 255.0f, 240.0f / 255.0f};
constexpr float kFullMin[3] = {0.0f, 0.0f, 0.0f};
constexpr float kFullMax[3] = {1.0f, 1.0f, 1.0f};

void SetTextureParam(CVXGLEffect& effect, int32_t id, CVXGLTexture* texture)
{
    // The value handed over is the texture pointer itself, hence its address and the size of a
    // pointer. An effect without the parameter is left alone.
    if (CVXGLEffectParam* param = effect.GetParam(id))
        param->SetValue(&texture, sizeof(texture));
}

} // namespace

CVXIFGPSource::~CVXIFGPSource() = default;

CVXIFGPSource* VXIGP_CreateSource()
{
    auto* graphic = static_cast<CVXGraphic*>(VXIGP_GetGraphic());
    return graphic ? new CVXGPSource(graphic) : nullptr;
}

void VXIGP_DeleteSource(CVXIFGPSource** source)
{
    if (!source)
        return;
    // Deleting null does nothing, and clearing the caller's pointer makes a repeated call do
    // nothing too.
    delete *source;
    *source = nullptr;
}

CVXGPSource::CVXGPSource(CVXGraphic* graphic)
    : m_pRender(std::make_unique<CVXGPTexRender>(EVXGL_TEX_FORMAT_RGB_FROM_BGRA)),
      m_pGraphic(graphic)
{
}

CVXGPSource::~CVXGPSource()
{
    // Both textures go while the context is held. Left to the member destructors, m_pRender would
    // be destroyed after the body, when this scope has already given the context up.
    CContext context(m_pGraphic);
    m_upload.DestroyTexture();
    m_pRender.reset();
}

void CVXGPSource::GetTargetSize(ST_SIZE& size) { size = m_pRender->GetSize(); }

int CVXGPSource::Upload(CVXIFGPFrame* frame)
{
    if (!frame || !m_pGraphic->IsReady())
        return 0;
    frame->FetchImage(m_nPixelFormat);
    ST_SIZE size;
    const SVX_FRAME_IMAGE* image = frame->GetImage();
    if (!image || !frame->GetSize(&size))
        return 0;
    // The picture must be what its record says it is: a size that matches,
    // rows long enough for the width, and pixels.
    if (!image->pPixels || size.width <= 0 || size.height <= 0 || image->nWidth != size.width ||
        image->nHeight != size.height || size.width > INT_MAX / kBytesPerPixel ||
        image->nStride < size.width * kBytesPerPixel)
        return 0;
    // While the window copies pictures on the CPU, a draw through GL is the
    // rare case (a resize in flight): the upload texture is filled from the
    // copy only when Convert needs it, not for every frame shown.
    const bool sameSize = size.width == m_frameSize.width && size.height == m_frameSize.height;
    // PayUpload creates no texture, so this path needs both textures at this size already; a first
    // frame or a change from 640x480 to 1280x720 goes through TakePicture. Only CPU memory is
    // written here, so the context isn't taken.
    if (m_bKeepsPicture && sameSize && m_upload.Exists() && m_pRender->m_target.Exists()) {
        KeepPicture(*image, size);
        if (!m_picture.isNull()) {
            m_bUploadOwed = true;
            ReadColorSpace(*frame);
            return 1;
        }
    }
    CContext context(m_pGraphic);
    if (!TakePicture(*image, size))
        return 0;
    // The texture now holds this frame, so a debt from an earlier one is void; kept, it would make
    // Convert upload from m_picture, which may be emptied just below.
    m_bUploadOwed = false;
    if (m_bKeepsPicture)
        KeepPicture(*image, size);
    else
        m_picture = QImage();
    ReadColorSpace(*frame);
    return 1;
}

// Fills the upload texture from m_picture if Upload put that off. The caller must hold the
// context, as Convert does.
bool CVXGPSource::PayUpload()
{
    if (!m_bUploadOwed)
        return true;
    // The copy is red first and opaque, as the draw shows the picture.
    if (m_picture.isNull() || !m_upload.UploadPixels(m_picture.constBits(), int(m_picture.bytesPerLine())))
        return false;
    // An earlier blue-first frame may have left the exchange on; with this copy it would swap red
    // and blue wrongly.
    if (m_nUploadOrder != 0) {
        m_upload.SetRedBlueSwapped(false);
        m_nUploadOrder = 0;
    }
    // Cleared only after success, so a failed upload stays owed and the next Convert tries again.
    m_bUploadOwed = false;
    return true;
}

bool CVXGPSource::TakePicture(const SVX_FRAME_IMAGE& image, ST_SIZE size)
{
    const bool sameSize = size.width == m_frameSize.width && size.height == m_frameSize.height;
    if (!sameSize || !m_upload.Exists() || !m_pRender->m_target.Exists()) {
        const ST_SIZE target = m_pRender->GetSize();
        if ((target.width != size.width || target.height != size.height ||
             !m_pRender->m_target.Exists()) &&
            !m_pRender->Create(size))
            return false;
        if (m_upload.m_nWidth != size.width || m_upload.m_nHeight != size.height ||
            m_upload.m_nFormat != EVXGL_TEX_FORMAT_RGBA || !m_upload.Exists()) {
            m_upload.DestroyTexture();
            if (!m_upload.CreateTexture(size, EVXGL_TEX_FORMAT_RGBA, EVXGL_TEX_FLAG_UNPACK_BUFFER))
                return false;
            // A new texture starts without the exchange, so the record goes back to 0 and a
            // blue-first picture sets it again below.
            m_nUploadOrder = 0;
        }
        // Stored only once both textures are there, so a failed creation doesn't pass for a
        // finished change of size.
        m_frameSize = size;
    }
    if (!m_upload.UploadPixels(image.pPixels, image.nStride))
        return false;
    // Blue-first pictures are sampled with red and blue exchanged.
    const int order = image.nColorOrder ? 1 : 0;
    if (order != m_nUploadOrder) {
        m_upload.SetRedBlueSwapped(order != 0);
        m_nUploadOrder = order;
    }
    return true;
}

void CVXGPSource::KeepPicture(const SVX_FRAME_IMAGE& image, ST_SIZE size)
{
    if (m_picture.width() != size.width || m_picture.height() != size.height)
        m_picture = QImage(size.width, size.height, QImage::Format_RGBA8888_Premultiplied);
    // After a failed allocation the image is null, and Upload then fills the texture at once
    // instead of owing it.
    if (m_picture.isNull())
        return;
    // As the draw shows it: its render target keeps no alpha. Whole pixels
    // at a time, on the copy's own aligned rows.
    const bool blueFirst = image.nColorOrder != 0;
    const size_t row = static_cast<size_t>(size.width) * kBytesPerPixel;
    for (int y = 0; y < size.height; ++y) {
        auto* to = reinterpret_cast<uint32_t*>(m_picture.scanLine(y));
        // Source rows lie nStride bytes apart but only width * 4 are copied, so padding stays
        // behind: at width 100 and stride 512, 400 bytes a row.
        std::memcpy(to, image.pPixels + static_cast<size_t>(y) * static_cast<size_t>(image.nStride), row);
        if (blueFirst)
            for (int x = 0; x < size.width; ++x) {
                const uint32_t p = to[x];
                // Green stays, the outer colour bytes trade places and alpha becomes 255:
                // 0x80112233 turns into 0xFF332211.
                to[x] = (p & 0x0000FF00u) | (p >> 16 & 0xFFu) | (p << 16 & 0x00FF0000u) | 0xFF000000u;
            }
        else
            for (int x = 0; x < size.width; ++x)
                to[x] |= 0xFF000000u;
    }
}

void CVXGPSource::ReadColorSpace(CVXIFGPFrame& frame)
{
    int full = 0;
    m_nColorSpace = frame.GetColorSpace(&full);
    m_bFullRange = full;
    const float* minimum = full ? kFullMin : kLimitedMin;
    const float* maximum = full ? kFullMax : kLimitedMax;
    for (int i = 0; i < 3; ++i) {
        m_rangeMin[i] = m_nColorSpace == EVX_COLOR_SPACE_NONE ? 0.0f : minimum[i];
        m_rangeMax[i] = m_nColorSpace == EVX_COLOR_SPACE_NONE ? 0.0f : maximum[i];
    }
}

CVXGLEffectMethod* CVXGPSource::GetDrawTechnique(CVXGLEffect*& effect) const
{
    // A non-null technique implies a non-null effect, which is why callers test only the
    // technique.
    effect = m_pGraphic->GetDrawEffect(EVX_DRAW_EFFECT_DEFAULT);
    return effect ? effect->GetTechnique(EVXGL_TECHNIQUE_DRAW) : nullptr;
}

bool CVXGPSource::CanDraw() const
{
    // Mirrors the test at the start of Convert, which can still fail on an owed upload or on
    // setting the target.
    CVXGLEffect* effect = nullptr;
    return m_upload.Exists() && m_pRender->m_target.Exists() && GetDrawTechnique(effect) &&
           m_pGraphic->GetRendDevice();
}

int CVXGPSource::Convert()
{
    CVXGLEffect* effect = nullptr;
    CVXGLEffectMethod* technique = GetDrawTechnique(effect);
    CVXGLRendDevice* device = m_pGraphic->GetRendDevice();
    if (!m_upload.Exists() || !m_pRender->m_target.Exists() || !technique || !device)
        return 0;
    CContext context(m_pGraphic);
    // Done before anything is pushed, so this return has no state to restore.
    if (!PayUpload())
        return 0;
    m_pGraphic->PushViewport();
    m_pGraphic->PushProjection();
    m_pGraphic->PushWorld();
    if (VXMatrix4* world = m_pGraphic->GetWorld())
        world->Identity();
    // The target and depth stencil in use now are put back below, even if switching to ours fails.
    m_pRender->m_pSavedTarget = device->GetRenderTarget();
    m_pRender->m_nSavedDepthStencil = device->GetDepthStencil();
    const int converted =
        m_pGraphic->SetRenderTarget(&m_pRender->m_target, m_pRender->m_nDepthStencil);
    if (converted) {
        device->SetViewport({0, 0, m_pRender->m_target.m_nWidth, m_pRender->m_target.m_nHeight});
        if (technique->Begin()) {
            SetTextureParam(*effect, EVXGL_PARAM_IMAGE, &m_upload);
            m_pGraphic->SetOrtho(0.0f, 0.0f, float(m_frameSize.width), float(m_frameSize.height),
                                 -100.0f, 100.0f);
            m_pGraphic->DrawQuad(&m_upload, m_frameSize.width, m_frameSize.height);
            technique->End();
        }
    }
    m_pGraphic->SetRenderTarget(m_pRender->m_pSavedTarget, m_pRender->m_nSavedDepthStencil);
    // Popped in the reverse order of the pushes, on success and failure alike.
    m_pGraphic->PopWorld();
    m_pGraphic->PopProjection();
    m_pGraphic->PopViewport();
    return converted;
}

void CVXGPSource::Draw()
{
    CVXGLEffect* effect = nullptr;
    CVXGLEffectMethod* technique = GetDrawTechnique(effect);
    if (!technique || !m_pRender->m_target.Exists())
        return;
    CContext context(m_pGraphic);
    if (!technique->Begin())
        return;
    if (m_nColorSpace != EVX_COLOR_SPACE_NONE || !m_bFullRange) {
        if (CVXGLEffectParam* param = effect->GetParam(EVXGL_PARAM_COLOR_RANGE_MIN))
            param->SetValue(m_rangeMin, sizeof(m_rangeMin));
        if (CVXGLEffectParam* param = effect->GetParam(EVXGL_PARAM_COLOR_RANGE_MAX))
            param->SetValue(m_rangeMax, sizeof(m_rangeMax));
    }
    SetTextureParam(*effect, EVXGL_PARAM_IMAGE, &m_pRender->m_target);
    m_pGraphic->DrawQuad(&m_pRender->m_target, 0, 0);
    technique->End();
}
