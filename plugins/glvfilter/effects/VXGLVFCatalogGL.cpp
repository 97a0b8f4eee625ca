// The GL side of the catalogue class: picture textures from the image pack
// and the Transform's placement through the phase's vertex matrix. GL
// context current, manager mutex held (the chain's draw).
#include <glad/gl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include "VXGLVFCatalogEffect.h"
#include "VXGLVFPhase.h"
#include "VXGLVFTexture.h"
#include "VXImage.h"
#include "VXLog.h"
#include "VXMath.h"

// The pictures' textures go with the object; the chain deletes its nodes
// with the context current.
CVXGLVFCatalogEffect::~CVXGLVFCatalogEffect() = default;

namespace {

void LogMissingPictureOnce(int id)
{
    static std::mutex lock;
    static std::set<int> logged;
    std::scoped_lock guard(lock);
    if (logged.insert(id).second)
        VXI_LogOut(EVX_LOG_ERROR,
            "GL effect picture %d is missing from the image pack; drawn "
            "transparent",
            id);
}

int Clamp(int value, int low, int high)
{
    return std::clamp(value, low, std::max(low, high));
}

} // namespace

int CVXGLVFCatalogEffect::PictureId(int k) const
{
    const STVXGLVF_TEXTURE_ROW& texture = m_row.textures[k];
    auto value = [this](const char* name) {
        const int at = Find(name);
        return at >= 0 ? m_values[at].i : 0;
    };
    if (m_row.hook == EVXGLVF_HOOK_LOOKUPTABLE) {
        // Group and entry come from project files: stay inside the table.
        const auto groups = VXGLVF_LookupTableGroups();
        const STVXGLVF_LUT_GROUP& group = groups[Clamp(value("group"), 0, static_cast<int>(groups.size()) - 1)];
        return group.first + Clamp(value("entry"), 0, group.count - 1);
    }
    if (!texture.choice)
        return texture.pictures[0];
    return texture.pictures[Clamp(value(texture.choice) - 1, 0, static_cast<int>(texture.pictures.size()) - 1)];
}

const CVXGLVFXTexture* CVXGLVFCatalogEffect::GetTexture(int k) const
{
    return m_pictures[k] ? m_pictures[k]->texture.get() : nullptr;
}

void CVXGLVFCatalogEffect::BindPicture(int k, int* unit)
{
    const STVXGLVF_TEXTURE_ROW& row = m_row.textures[k];
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(*unit));
    std::unique_ptr<Picture>& picture = m_pictures[k];
    if (!picture) {
        picture = std::make_unique<Picture>();
        picture->texture = std::make_unique<CVXGLVFXTexture>(GL_SRGB8_ALPHA8, row.repeat, 1, row.linear);
        picture->image = std::make_unique<CVXImage>();
    }
    m_units[k] = *unit;
    ++*unit;
    CVXGLVFXTexture& texture = *picture->texture;
    if (!texture.m_nName)
        return; // the unit is still taken and named by the sampler
    const int id = PictureId(k);
    if (id != picture->loaded) {
        picture->image->Load(id, row.background, nullptr);
        int bytes = 0;
        const unsigned char* pixels = picture->image->LockDataPtr(bytes);
        const ST_SIZE size = picture->image->GetSize();
        if (pixels && size.width > 0 && size.height > 0 && bytes >= size.width * size.height * 4) {
            texture.Upload(m_units[k], {static_cast<uint32_t>(size.width), static_cast<uint32_t>(size.height)},
                GL_SRGB8_ALPHA8, GL_UNSIGNED_BYTE, pixels);
        } else {
            // No zero-size texture: one transparent texel.
            LogMissingPictureOnce(id);
            static const uint8_t kClear[4] = {};
            texture.Upload(m_units[k], {1, 1}, GL_SRGB8_ALPHA8, GL_UNSIGNED_BYTE, kClear);
        }
        picture->image->UnLockDataPtr();
        picture->loaded = id;
    }
    texture.m_nUnit = m_units[k];
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(m_units[k]));
    glBindTexture(GL_TEXTURE_2D, texture.m_nName);
}

void CVXGLVFCatalogEffect::DeriveValues(const STVXGLVF_SIZE& output)
{
    if (m_derived)
        m_derived->compute(*this, output, m_derivedValues);
}

void CVXGLVFCatalogEffect::SetGLState(CVXGLVFPhase* phase, int* unit)
{
    if (m_derived && phase)
        DeriveValues(phase->m_outputSize);
    if (m_row.hook == EVXGLVF_HOOK_TRANSFORM) {
        if (phase)
            ApplyTransform(phase->GetModelMatrix(), static_cast<float>(phase->m_outputSize.width),
                static_cast<float>(phase->m_outputSize.height));
        return;
    }
    if (!unit)
        return;
    for (int k = 0; k < static_cast<int>(m_row.textures.size()) && k < 2; ++k)
        BindPicture(k, unit);
}

void CVXGLVFCatalogEffect::ApplyTransform(VXMatrix4& model, float width, float height) const
{
    const int rotationAt = Find("rotation"), scaleAt = Find("scale"), positionAt = Find("position");
    if (rotationAt < 0 || scaleAt < 0 || positionAt < 0)
        return;
    float a = m_values[rotationAt].f[0];
    float s = m_values[scaleAt].f[0];
    float x = m_values[positionAt].f[0];
    float y = m_values[positionAt].f[1];
    // Values from project files: a non-finite one counts as neutral, so the
    // matrix never holds a NaN.
    if (!std::isfinite(a) || !std::isfinite(s) || !std::isfinite(x) || !std::isfinite(y)) {
        VXI_LogOut(EVX_LOG_WARNING,
            "Transform: non-finite value (angle %g, scale %g, position %g, "
            "%g) taken as neutral",
            a, s, x, y);
        a = std::isfinite(a) ? a : 0.0f;
        s = std::isfinite(s) ? s : 1.0f;
        x = std::isfinite(x) ? x : 0.0f;
        y = std::isfinite(y) ? y : 0.0f;
    }
    if (s != 1.0f) {
        VXVector3 scale;
        scale.Set(s, s, 1.0f);
        model.Scale_i(&scale, &model);
    }
    VXVector3 shift;
    shift.Set(width * x, height * y, 0.0f);
    model.TransVec3_i(&shift, &model);
    // Whole turns by the truncated angle, in double so no angle overflows.
    if (std::fmod(std::trunc(static_cast<double>(a)), 360.0) == 0.0)
        return;
    const float cx = width * s * 0.5f + width * x;
    const float cy = height * s * 0.5f + height * y;
    VXVector3 toOrigin;
    toOrigin.Set(-cx, -cy, 0.0f);
    model.TransVec3_i(&toOrigin, &model);
    const CVXAngle angle(0.0f, 0.0f, 1.0f, a * 0.017453292f);
    model.Rotate(&angle, &model);
    VXVector3 back;
    back.Set(cx, cy, 0.0f);
    model.TransVec3_i(&back, &model);
}
