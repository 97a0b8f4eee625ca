// CVXMotionData: placement and enter/exit animation of a picture clip, read by
// the GL motion filter on consumer threads and edited by the engine;
// CVXTextMotionData is the same record for text clips. Owned and deleted by
// the raster producer that publishes it as "motion.data"; owns nothing (the
// image bytes are borrowed). No lock of its own.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"

// A raw picture handed along with a motion record; the bytes are borrowed.
struct SVX_RAWIMG_DATA {
    unsigned char* data = nullptr;
    int32_t length = 0; // bytes
    ST_SIZE size;       // pixels
};

class VX_API CVXMotionData {
public:
    CVXMotionData() = default;
    // Copies every field, the borrowed image pointer included.
    CVXMotionData(const CVXMotionData&) = default;
    CVXMotionData& operator=(const CVXMotionData&) = default;
    virtual ~CVXMotionData();

    virtual void SetPosition(const ST_FPOINT& position) { m_position = position; }
    virtual void SetScale(const ST_FSIZE& scale) { m_scale = scale; }
    virtual void SetRoateAngle(int angle) { m_nRotateAngle = angle; }
    virtual void SetOpacity(int opacity) { m_nOpacity = opacity; }
    virtual void SetEnterEffect(int type, float duration, int easeType);
    virtual void SetOutEffect(int type, float duration, int easeType);
    virtual void SetFade(int enter, int exit);
    // Every field but the image; a null source changes nothing.
    virtual void CopyBaseData(CVXMotionData* source);

    // A non-zero enter writes the enter field, 0 the exit field.
    void SetEffectType(int enter, int value) { (enter ? m_nEnterEffectType : m_nOutEffectType) = value; }
    void SetEaseFuncType(int enter, int value) { (enter ? m_nEnterEaseType : m_nOutEaseType) = value; }
    void SetEffectDuration(int enter, float value)
    {
        (enter ? m_fEnterEffectDuration : m_fOutEffectDuration) = value;
    }
    void SetEnterFade(int fade) { m_nEnterFade = fade; }
    void SetOutFade(int fade) { m_nOutFade = fade; }
    void SetRepeat(int repeat) { m_nRepeat = repeat; }
    // A null pointer or a byte count below 1 clears the image.
    void SetImage(unsigned char* data, int length, ST_SIZE size);

    ST_FPOINT GetPosition() const { return m_position; }
    float GetPositionX() const { return m_position.x; }
    float GetPositionY() const { return m_position.y; }
    const ST_FSIZE* GetScale() const { return &m_scale; }
    int GetRotateAngle() const { return m_nRotateAngle; }
    int GetOpacity() const { return m_nOpacity; }
    int GetRepeat() const { return m_nRepeat; }
    int GetEnterEffectType() const { return m_nEnterEffectType; }
    int GetOutEffectType() const { return m_nOutEffectType; }
    float GetEnterEffectDuration() const { return m_fEnterEffectDuration; }
    float GetOutEffectDuration() const { return m_fOutEffectDuration; }
    int GetEnterEaseFuncType() const { return m_nEnterEaseType; }
    int GetOutEaseFuncType() const { return m_nOutEaseType; }
    int GetEnterFade() const { return m_nEnterFade; }
    int GetOutFade() const { return m_nOutFade; }
    // The record's own image field, or null when no image is set.
    SVX_RAWIMG_DATA* GetImage() { return m_image.data ? &m_image : nullptr; }

private:
    ST_FPOINT m_position;
    ST_FSIZE m_scale{1.0f, 1.0f};
    int32_t m_nRotateAngle = 0;
    int32_t m_nOpacity = 100;
    int32_t m_nRepeat = 0;
    int32_t m_nEnterEffectType = 0;
    int32_t m_nOutEffectType = 0;
    float m_fEnterEffectDuration = 0.0f;
    float m_fOutEffectDuration = 0.0f;
    int32_t m_nEnterEaseType = 0;
    int32_t m_nOutEaseType = 0;
    int32_t m_nEnterFade = 0;
    int32_t m_nOutFade = 0;
    SVX_RAWIMG_DATA m_image;
};

// The motion record of text clips: a type of its own, same fields and rules.
class VX_API CVXTextMotionData : public CVXMotionData {
public:
    CVXTextMotionData() = default;
    CVXTextMotionData(const CVXTextMotionData&) = default;
    CVXTextMotionData& operator=(const CVXTextMotionData&) = default;
    ~CVXTextMotionData() override;
};
