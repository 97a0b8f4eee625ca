/*
 * Builds a movit chain around a single effect picked by name and renders it into a caller's
 * framebuffer. MovitPeersInit has to succeed first, with the GL context current. MovitPeersMake
 * then creates a Chain and lets Build add the inputs, the configured effect and the output before
 * finalizing it. A refusal at any of these checks comes back as a null pointer with the reason in
 * error, so a chain that reaches the caller is ready for repeated Render calls.
 */
#include "MovitPeers.h"

#include <movit/blur_effect.h>
#include <movit/effect_chain.h>
#include <movit/flat_input.h>
#include <movit/init.h>
#include <movit/lift_gamma_gain_effect.h>
#include <movit/mix_effect.h>
#include <movit/saturation_effect.h>
#include <movit/unsharp_mask_effect.h>
#include <movit/vignette_effect.h>
#include <movit/white_balance_effect.h>

namespace {

// Returns a bare new object that the caller owns until it hands it to a chain; a name outside this
// list gives nullptr, which Build turns into an error.
movit::Effect* MakeEffect(const std::string& name)
{
    if (name == "MixEffect")
        return new movit::MixEffect();
    if (name == "BlurEffect")
        return new movit::BlurEffect();
    if (name == "UnsharpMaskEffect")
        return new movit::UnsharpMaskEffect();
    if (name == "LiftGammaGainEffect")
        return new movit::LiftGammaGainEffect();
    if (name == "VignetteEffect")
        return new movit::VignetteEffect();
    if (name == "WhiteBalanceEffect")
        return new movit::WhiteBalanceEffect();
    if (name == "SaturationEffect")
        return new movit::SaturationEffect();
    return nullptr;
}

class Chain : public MovitPeerChain {
public:
    Chain(int width, int height) : m_chain(float(width), float(height)), m_width(width), m_height(height) {}

    bool Build(const std::string& name, const std::vector<MovitParam>& params,
               const std::vector<const uint8_t*>& pixels, std::string& error)
    {
        movit::ImageFormat format;
        format.color_space = movit::COLORSPACE_sRGB;
        format.gamma_curve = movit::GAMMA_sRGB;
        std::vector<movit::Effect*> inputs;
        for (const uint8_t* p : pixels) {
            auto* input = new movit::FlatInput(format, movit::FORMAT_RGBA_POSTMULTIPLIED_ALPHA, GL_UNSIGNED_BYTE,
                                               unsigned(m_width), unsigned(m_height));
            // The input keeps the pointer, not a copy, so the pixels must stay alive until the
            // first render has uploaded them.
            input->set_pixel_data(p);
            m_chain.add_input(input);
            inputs.push_back(input);
        }
        movit::Effect* effect = MakeEffect(name);
        if (!effect) {
            error = "no movit effect " + name;
            return false;
        }
        for (const MovitParam& p : params) {
            // The lane count picks the setter: {5.0f} goes to set_float, three lanes to set_vec3.
            // Whatever is not one, two or three lanes is read as four floats, so such a vector
            // must hold four.
            const bool known = p.lanes.size() == 1 ? effect->set_float(p.name, p.lanes[0])
                             : p.lanes.size() == 2 ? effect->set_vec2(p.name, p.lanes.data())
                             : p.lanes.size() == 3 ? effect->set_vec3(p.name, p.lanes.data())
                                                   : effect->set_vec4(p.name, p.lanes.data());
            if (!known) {
                // The chain does not own the effect until add_effect, so it is freed here; the
                // inputs already belong to the chain.
                delete effect;
                error = name + " has no parameter " + p.name;
                return false;
            }
        }
        // Ownership passes to the chain. The order of inputs counts: for MixEffect the first one
        // is weighted by strength_first.
        m_chain.add_effect(effect, inputs);
        movit::ImageFormat output;
        output.color_space = movit::COLORSPACE_sRGB;
        output.gamma_curve = movit::GAMMA_sRGB;
        m_chain.add_output(output, movit::OUTPUT_ALPHA_FORMAT_POSTMULTIPLIED);
        m_chain.finalize();
        return true;
    }

    void Render(unsigned frameBuffer) override
    {
        m_chain.render_to_fbo(frameBuffer, unsigned(m_width), unsigned(m_height));
    }

private:
    movit::EffectChain m_chain;
    int m_width;
    int m_height;
};

} // namespace

bool MovitPeersInit()
{
    return movit::init_movit("/usr/share/movit", movit::MOVIT_DEBUG_OFF);
}

std::unique_ptr<MovitPeerChain> MovitPeersMake(const std::string& effect, const std::vector<MovitParam>& params,
                                               const std::vector<const uint8_t*>& inputs, int width, int height,
                                               std::string& error)
{
    auto chain = std::make_unique<Chain>(width, height);
    if (!chain->Build(effect, params, inputs, error))
        return nullptr;
    return chain;
}
