#include "MovitReference.h"

#include <movit/effect_chain.h>
#include <movit/flat_input.h>
#include <movit/init.h>
#include <movit/multiply_effect.h>

namespace {

class Chain : public MovitReferenceChain {
public:
    Chain(int multiplies, int width, int height)
        : m_chain(static_cast<float>(width), static_cast<float>(height)), m_width(width), m_height(height)
    {
        movit::ImageFormat format;
        format.color_space = movit::COLORSPACE_sRGB;
        format.gamma_curve = movit::GAMMA_REC_709;
        m_input = new movit::FlatInput(format, movit::FORMAT_RGBA_POSTMULTIPLIED_ALPHA, GL_UNSIGNED_BYTE,
                                       static_cast<unsigned>(width), static_cast<unsigned>(height));
        m_chain.add_input(m_input);
        const float factor[4] = {0.999f, 0.999f, 0.999f, 1.0f};
        for (int i = 0; i < multiplies; ++i) {
            auto* effect = new movit::MultiplyEffect();
            const bool known = effect->set_vec4("factor", factor);
            (void)known; // "factor" is MultiplyEffect's one parameter
            m_chain.add_effect(effect);
        }
        movit::ImageFormat output;
        output.color_space = movit::COLORSPACE_sRGB;
        output.gamma_curve = movit::GAMMA_sRGB;
        m_chain.add_output(output, movit::OUTPUT_ALPHA_FORMAT_POSTMULTIPLIED);
        m_chain.set_dither_bits(8);
        m_chain.finalize();
    }

    void Render(const uint8_t* pixels, unsigned frameBuffer) override
    {
        m_input->set_pixel_data(pixels);
        m_chain.render_to_fbo(frameBuffer, static_cast<unsigned>(m_width), static_cast<unsigned>(m_height));
    }

private:
    movit::EffectChain m_chain;
    movit::FlatInput* m_input; // owned by the chain
    int m_width;
    int m_height;
};

} // namespace

bool MovitReferenceInit()
{
    return movit::init_movit("/usr/share/movit", movit::MOVIT_DEBUG_OFF);
}

std::unique_ptr<MovitReferenceChain> MovitReferenceMakeChain(int multiplies, int width, int height)
{
    return std::make_unique<Chain>(multiplies, width, height);
}
