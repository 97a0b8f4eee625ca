/*
 * Owns one effect per draw effect index, built by Load from text the caller supplies and lent out
 * by Get, which gives null until a load has succeeded.
 */
#include "VXGPEffectDonor.h"

#include "VXGLEffect.h"

namespace {

// GetPath picks by position, so the order must match the draw effect indices.
const char* const kPaths[EVX_DRAW_EFFECT_COUNT] = {
    "draw/default.frag",
    "draw/solid.frag",
    "draw/default_rect.frag",
    "draw/format_conversion.frag",
};

} // namespace

CVXGPEffectDonor::CVXGPEffectDonor(CVXGraphic* graphic) : m_pGraphic(graphic) {}

CVXGPEffectDonor::~CVXGPEffectDonor()
{
    m_pGraphic->MakeCurrent();
    // Reset by hand because the members' own destructors would run only after DoneCurrent.
    for (std::unique_ptr<CVXGLEffect>& effect : m_pEffects)
        effect.reset();
    m_pGraphic->DoneCurrent();
}

const char* CVXGPEffectDonor::GetPath(int index)
{
    return index >= 0 && index < EVX_DRAW_EFFECT_COUNT ? kPaths[index] : nullptr;
}

bool CVXGPEffectDonor::Load(int index, const char* text, int length)
{
    if (index < 0 || index >= EVX_DRAW_EFFECT_COUNT)
        return false;
    // Built aside, so a failed load keeps the effect already in place.
    auto effect = std::make_unique<CVXGLEffect>(m_pGraphic);
    if (!effect->Load(text, length))
        return false;
    m_pEffects[index] = std::move(effect);
    return true;
}

CVXGLEffect* CVXGPEffectDonor::Get(int index) const
{
    return index >= 0 && index < EVX_DRAW_EFFECT_COUNT ? m_pEffects[index].get() : nullptr;
}
