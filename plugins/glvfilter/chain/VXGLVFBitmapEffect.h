// CVXGLVFBitmapEffect: what the motion and text effects share: a picture or
// text bitmap made by the raster plug-in, drawn with enter and exit
// animations chosen by movement type, their values kept in the service's
// parameter store. CVXGLVFMotionEffect and CVXGLVFTextEffect (own headers)
// differ only in their type id, a few fields and the store layout. Owned by
// the frame, then the chain node; rendering thread, under the manager mutex.
#pragma once

#include <memory>

#include "VXGLVFEffect.h"

class CVXGLVFXTexture;

class VX_API CVXGLVFBitmapEffect : public CVXGLVFEffect {
public:
    // The values the service fills in before BindUniforms.
    struct Fields {
        int32_t enterMovement = 0;
        int32_t enterEase = 0;
        int32_t enterFade = 0;
        int32_t outMovement = 0;
        int32_t outEase = 0;
        int32_t outFade = 0;
        int32_t maxRotateAngle = 0;
        int32_t angle = 0;
        int32_t editMode = 0;
        int32_t opacity = 0; // motion only
        float endPosX = 0.0f;
        float endPosY = 0.0f;
        float maxResize = 0.0f;
        float enterDuration = 0.0f;
        float outDuration = 0.0f;
        float time = 0.0f; // seconds; from the frame
        float duration = 0.0f;
        float resolution[2] = {};
        float bitmapSize[2] = {};
        float outVector[2] = {}; // motion only
        const void* bitmap = nullptr; // BGRA bytes, not owned
        // Names what bitmap shows (its producer's serial of the drawing); 0
        // unknown: uploaded every frame.
        uint64_t bitmapSerial = 0;
        int32_t preview = 0;
        int32_t bitmapBGR = 0; // motion only
        // The object's frame comes as a transparent blank (the raster
        // module's own picture), so nothing shows outside the object.
        int32_t blankUnder = 0;
    };

    ~CVXGLVFBitmapEffect() override;

    int GetVariant() const override;
    const std::string* GetShaderSource(std::string& key) override;
    void SetGLState(CVXGLVFPhase* phase, int* unit) override;
    int RefreshParams() override;
    void PublishParams() override { WriteParams(); }
    void SetFrame(mlt_frame frame) override;
    // Changes with each upload of the bitmap: the draw depends on nothing
    // else but the uniforms (the animations' time only while they move).
    uint64_t GetContentStamp() const override;
    // At rest, the object's turned box (and two pixels around it for the
    // bitmap's filtering) when its frame is a blank of output's size.
    bool GetDrawnBox(const STVXGLVF_SIZE& output, int32_t box[4]) const override;
    // VXGLVF_OPT_FLIP_ROWS: how the phase's coordinates run over the bitmap's
    // rows (stored top row first), for "u_flip_rows".
    void SetInputOption(int option, int value) override;

    // Binds the uniforms and writes the fields into the store (sizing it once).
    void BindUniforms();

    Fields& GetFields() { return m_fields; }
    const Fields& GetFields() const { return m_fields; }
    bool IsMotion() const { return m_bMotion; }

    // Pack names of the animation sources for a movement type.
    static const char* EnterSourceName(int type);
    static const char* OutSourceName(int type);

protected:
    CVXGLVFBitmapEffect(CVXGLVFEFParam* param, bool motion);

private:
    void WriteParams();
    // Whether the enter and exit animations leave the object at rest at
    // now, by the footer's tests in the same float arithmetic: the draw is
    // then the same at any such time.
    bool AtRest(float now) const;

    const bool m_bMotion;
    Fields m_fields;
    // The time the program is given: the real time while an animation moves
    // the object, one fixed time of rest otherwise, so that a still object's
    // uniforms stay as they were.
    float m_fDrawTime = 0.0f;
    int32_t m_nTexUnit = 0;
    int32_t m_nFlipRows = 0;
    std::unique_ptr<CVXGLVFXTexture> m_pTexture;
    bool m_bUpload = true;
    uint64_t m_nUploads = 0;
    uint64_t m_nUploadedSerial = 0; // the serial of the texture's picture, 0 unknown
    float m_uploadedSize[2] = {};
};
