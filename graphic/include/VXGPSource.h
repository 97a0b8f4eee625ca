// CVXGPSource: takes the RGBA picture of a graphics frame into an upload
// texture, draws it into its render target (Convert) and from there onto the
// current target (Draw) with draw effect 0. Made by VXIGP_CreateSource and
// bound to the graphics device; used under the engine's preview lock.
#pragma once

#include <cstdint>
#include <memory>

#include <QImage>

#include "VXDefs.h"
#include "VXGLTexture.h"
#include "VXGPTexRender.h"
#include "VXIFFrame.h"
#include "VXIFGPSource.h"

class CVXGLEffect;
class CVXGLEffectMethod;
class CVXGraphic;

class VX_API CVXGPSource : public CVXIFGPSource {
public:
    // The device's pixel format code of the frames taken: RGBA.
    static constexpr int kPixelFormat = 6;

    explicit CVXGPSource(CVXGraphic* graphic);
    // Destroys both textures inside the context.
    ~CVXGPSource() override;

    void GetTargetSize(ST_SIZE& size) override;
    // 0 for null, a frame without a picture or a picture of a bad size; a
    // failed upload leaves the previous picture. The colour space and range
    // are read from every frame; a blue-first picture (colour order 1) is
    // drawn in its true colours.
    int Upload(CVXIFGPFrame* frame) override;
    // 0 without a picture or without draw effect 0 and its "Draw" technique.
    int Convert() override;
    void Draw() override;

    // The last picture taken as the window shows it: opaque, red first, top
    // row first (null before the first Upload, and while no copy is kept).
    const QImage& GetPicture() const { return m_picture; }
    // Whether Upload keeps that copy: the window asks for it while it copies
    // pictures on the CPU, so a preview drawn through GL pays no copy.
    void SetKeepsPicture(bool keeps) { m_bKeepsPicture = keeps; }
    // Whether Convert and Draw would draw the picture taken.
    bool CanDraw() const;
    int GetColorSpace() const { return m_nColorSpace; }
    int IsFullRange() const { return m_bFullRange; }
    // The colour range handed to the draw effect, three floats each.
    const float* GetRangeMin() const { return m_rangeMin; }
    const float* GetRangeMax() const { return m_rangeMax; }

private:
    // The "Draw" technique of draw effect 0, or null.
    CVXGLEffectMethod* GetDrawTechnique(CVXGLEffect*& effect) const;
    void ReadColorSpace(CVXIFGPFrame& frame);
    // The picture into the upload texture (re-made at a new size); false
    // when a texture cannot be made or filled.
    bool TakePicture(const SVX_FRAME_IMAGE& image, ST_SIZE size);

    // The picture as GetPicture gives it.
    void KeepPicture(const SVX_FRAME_IMAGE& image, ST_SIZE size);
    // Fills the upload texture from the kept copy when Upload left it owed;
    // false when that fails.
    bool PayUpload();

    CVXGLTexture m_upload;
    QImage m_picture;
    bool m_bKeepsPicture = true;
    bool m_bUploadOwed = false; // the upload texture holds an older picture than the copy
    int32_t m_bFullRange = 0;
    ST_SIZE m_frameSize;
    int32_t m_nColorSpace = 0;
    int32_t m_nPixelFormat = kPixelFormat;
    int32_t m_nUploadOrder = 0; // the colour order the upload texture samples in
    float m_rangeMin[3] = {};
    float m_rangeMax[3] = {};
    std::unique_ptr<CVXGPTexRender> m_pRender;
    CVXGraphic* m_pGraphic;
};
