/*
 * Builds three fixed kinds of movit chain and renders new pictures through them on every call. The
 * constructors do all the graph work: inputs, effects, output, dither, then finalize, after which
 * the graph no longer changes. Render only hands over pixel pointers and draws, so its cost is
 * upload plus rendering. MovitReferenceInit must have succeeded before a chain is made, and the
 * same GL context must be current for making, rendering and destroying one.
 */
#include "MovitReference.h"

#include <movit/effect_chain.h>
#include <movit/flat_input.h>
#include <movit/init.h>
#include <movit/lift_gamma_gain_effect.h>
#include <movit/mix_effect.h>
#include <movit/ycbcr_input.h>
#include <movit/multiply_effect.h>
#include <movit/saturation_effect.h>
#include <movit/vignette_effect.h>

namespace {

// One RGBA input followed by a run of identical multiply effects, so the length of the chain can
// be varied while the work per effect stays the same.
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
        // Each effect scales colour by 0.999 and leaves alpha alone, so the picture barely darkens
        // even in a long chain: ten effects leave about 0.990 of the linear value.
        const float factor[4] = {0.999f, 0.999f, 0.999f, 1.0f};
        // With multiplies at 0 the loop adds nothing and the chain only converts the input to the
        // output format.
        for (int i = 0; i < multiplies; ++i) {
            auto* effect = new movit::MultiplyEffect();
            const bool known = effect->set_vec4("factor", factor);
            (void)known; // "factor" is MultiplyEffect's one parameter
            // Called without inputs, add_effect links to whatever was added last, so the order of
            // the calls is the order of the chain. The chain takes ownership.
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
        // Setting the pointer again marks the texture as out of date, even for the same buffer, so
        // every call uploads. The pixels must stay valid until render_to_fbo returns.
        m_input->set_pixel_data(pixels);
        m_chain.render_to_fbo(frameBuffer, static_cast<unsigned>(m_width), static_cast<unsigned>(m_height));
    }

private:
    movit::EffectChain m_chain;
    movit::FlatInput* m_input; // owned by the chain
    int m_width;
    int m_height;
};

// Two planar inputs joined by one MixEffect; the progress is fixed at construction, so another
// position of the fade needs another object.
class Mix : public MovitReferenceMix {
public:
    Mix(float progress, int width, int height)
        : m_chain(static_cast<float>(width), static_cast<float>(height)), m_width(width), m_height(height)
    {
        movit::ImageFormat format;
        format.color_space = movit::COLORSPACE_REC_709;
        format.gamma_curve = movit::GAMMA_REC_709;
        movit::YCbCrFormat ycbcr;
        ycbcr.luma_coefficients = movit::YCBCR_REC_709;
        // Limited range at 8 bits: luma spans 16 to 235 and chroma 16 to 240, and movit expands
        // them when it converts to RGB.
        ycbcr.full_range = false;
        ycbcr.num_levels = 256;
        ycbcr.chroma_subsampling_x = ycbcr.chroma_subsampling_y = 2;
        // Chroma samples lie on the left luma column horizontally and midway between two rows
        // vertically. Other values would shift colour against brightness by a fraction of a pixel.
        ycbcr.cb_x_position = ycbcr.cr_x_position = 0.0f;
        ycbcr.cb_y_position = ycbcr.cr_y_position = 0.5f;
        // The loop variable is a reference to the array slot, so the assignment fills m_inputs for
        // use in Render.
        for (auto*& input : m_inputs) {
            input = new movit::YCbCrInput(format, ycbcr, static_cast<unsigned>(width), static_cast<unsigned>(height));
            m_chain.add_input(input);
        }
        auto* mix = new movit::MixEffect();
        // The weights add up to 1, which keeps the brightness: progress 0.25 gives 0.75 of the
        // first picture and 0.25 of the second.
        const bool known = mix->set_float("strength_first", 1.0f - progress) && mix->set_float("strength_second", progress);
        (void)known; // MixEffect's two parameters
        m_chain.add_effect(mix, m_inputs[0], m_inputs[1]);
        movit::ImageFormat output;
        output.color_space = movit::COLORSPACE_sRGB;
        output.gamma_curve = movit::GAMMA_sRGB;
        m_chain.add_output(output, movit::OUTPUT_ALPHA_FORMAT_POSTMULTIPLIED);
        m_chain.set_dither_bits(8);
        m_chain.finalize();
    }

    void Render(const uint8_t* first, const uint8_t* second, unsigned frameBuffer) override
    {
        // Size of the Y plane, widened before the multiplication. At 1280 x 720 it is 921600, so
        // Cb starts at 921600, Cr at 1152000, and the buffer holds 1382400 bytes. The quarter-size
        // chroma planes assume that width and height are both even.
        const size_t luma = static_cast<size_t>(m_width) * m_height;
        const uint8_t* pictures[2] = {first, second};
        for (int i = 0; i < 2; ++i) {
            m_inputs[i]->set_pixel_data(0, pictures[i]);
            m_inputs[i]->set_pixel_data(1, pictures[i] + luma);
            m_inputs[i]->set_pixel_data(2, pictures[i] + luma + luma / 4);
        }
        m_chain.render_to_fbo(frameBuffer, static_cast<unsigned>(m_width), static_cast<unsigned>(m_height));
    }

private:
    movit::EffectChain m_chain;
    movit::YCbCrInput* m_inputs[2]; // owned by the chain
    int m_width;
    int m_height;
};

// One planar input through three different effects in a row, as a counterpart to the run of equal
// ones in Chain.
class Three : public MovitReferenceThree {
public:
    Three(int width, int height)
        : m_chain(static_cast<float>(width), static_cast<float>(height)), m_width(width), m_height(height)
    {
        movit::ImageFormat format;
        format.color_space = movit::COLORSPACE_REC_709;
        format.gamma_curve = movit::GAMMA_REC_709;
        movit::YCbCrFormat ycbcr;
        ycbcr.luma_coefficients = movit::YCBCR_REC_709;
        ycbcr.full_range = false;
        ycbcr.num_levels = 256;
        ycbcr.chroma_subsampling_x = ycbcr.chroma_subsampling_y = 2;
        ycbcr.cb_x_position = ycbcr.cr_x_position = 0.0f;
        ycbcr.cb_y_position = ycbcr.cr_y_position = 0.5f;
        m_input = new movit::YCbCrInput(format, ycbcr, static_cast<unsigned>(width), static_cast<unsigned>(height));
        m_chain.add_input(m_input);
        // No parameter is set here or on the vignette, so both run at movit's defaults; only the
        // saturation is changed.
        m_chain.add_effect(new movit::LiftGammaGainEffect());
        auto* saturation = new movit::SaturationEffect();
        const bool known = saturation->set_float("saturation", 1.5f);
        (void)known; // SaturationEffect's one parameter
        m_chain.add_effect(saturation);
        m_chain.add_effect(new movit::VignetteEffect());
        movit::ImageFormat output;
        output.color_space = movit::COLORSPACE_sRGB;
        output.gamma_curve = movit::GAMMA_sRGB;
        m_chain.add_output(output, movit::OUTPUT_ALPHA_FORMAT_POSTMULTIPLIED);
        m_chain.set_dither_bits(8);
        m_chain.finalize();
    }

    void Render(const uint8_t* picture, unsigned frameBuffer) override
    {
        // Same plane layout as in Mix::Render: Y, then Cb, then Cr without padding, so each row
        // must be exactly as wide as the picture.
        const size_t luma = static_cast<size_t>(m_width) * m_height;
        m_input->set_pixel_data(0, picture);
        m_input->set_pixel_data(1, picture + luma);
        m_input->set_pixel_data(2, picture + luma + luma / 4);
        m_chain.render_to_fbo(frameBuffer, static_cast<unsigned>(m_width), static_cast<unsigned>(m_height));
    }

private:
    movit::EffectChain m_chain;
    movit::YCbCrInput* m_input; // owned by the chain
    int m_width;
    int m_height;
};

} // namespace

std::unique_ptr<MovitReferenceThree> MovitReferenceMakeThree(int width, int height)
{
    return std::make_unique<Three>(width, height);
}

std::unique_ptr<MovitReferenceMix> MovitReferenceMakeMix(float progress, int width, int height)
{
    return std::make_unique<Mix>(progress, width, height);
}

bool MovitReferenceInit()
{
    // The path is the directory from which movit reads its shader files; without them it cannot
    // build its effects.
    return movit::init_movit("/usr/share/movit", movit::MOVIT_DEBUG_OFF);
}

std::unique_ptr<MovitReferenceChain> MovitReferenceMakeChain(int multiplies, int width, int height)
{
    return std::make_unique<Chain>(multiplies, width, height);
}
