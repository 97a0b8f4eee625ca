/*
 * Turns the textual sampler state of an effect into GL filter, wrap and anisotropy settings and
 * puts them on a texture. Parse looks names up in two tables and stores the resulting GL values in
 * the object; Apply later writes them to the texture bound to the given target. Values that Parse
 * does not recognise leave the earlier setting, at first the constructor's, in place. Both need a
 * current GL context, Parse because it asks the driver for its anisotropy limit.
 */
#include "VXRGLSampler.h"

#include <charconv>

#include <glad/gl.h>

#include "VXGLSamplerData.h"

namespace {

// One filter name and its GL pair. GL folds the mip mode into the minifying filter, so min carries
// two parts of the name and mag one: MIN_LINEAR_MAG_POINT_MIP_LINEAR becomes
// GL_LINEAR_MIPMAP_LINEAR with GL_NEAREST.
struct SFilter {
    const char* name;
    // When true the name must match letter for letter; otherwise case is ignored.
    bool exactCase;
    GLenum min;
    GLenum mag;
};

const SFilter kFilters[] = {
    {"Point", false, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST},
    {"MIN_MAG_MIP_POINT", true, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST},
    {"Linear", false, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
    {"MIN_MAG_MIP_LINEAR", true, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
    {"Anisotropy", false, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
    {"MIN_MAG_POINT_MIP_LINEAR", true, GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST},
    {"MIN_POINT_MAG_LINEAR_MIP_POINT", true, GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR},
    {"MIN_POINT_MAG_MIP_LINEAR", true, GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR},
    {"MIN_LINEAR_MAG_MIP_POINT", true, GL_LINEAR_MIPMAP_NEAREST, GL_NEAREST},
    {"MIN_LINEAR_MAG_POINT_MIP_LINEAR", true, GL_LINEAR_MIPMAP_LINEAR, GL_NEAREST},
    {"MIN_MAG_LINEAR_MIP_POINT", true, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR},
};

struct SAddress {
    const char* name;
    GLenum wrap;
};

// Several names may share a mode. MirrorOnce is stored as it is and replaced in Apply where the
// driver lacks it.
const SAddress kAddresses[] = {
    {"Wrap", GL_REPEAT},
    {"Repeat", GL_REPEAT},
    {"Clamp", GL_CLAMP_TO_EDGE},
    {"None", GL_CLAMP_TO_EDGE},
    {"Mirror", GL_MIRRORED_REPEAT},
    {"Border", GL_CLAMP_TO_BORDER},
    {"MirrorOnce", GL_MIRROR_CLAMP_TO_EDGE},
};

bool Same(const CVXString& text, const char* name) { return text.CompareNoCase(name) == 0; }

// A decimal integer, 0 when the text is not one.
int ParseInt(const CVXString& text)
{
    // from_chars stops at the first character that does not fit, so "16x" gives 16. Leading
    // blanks, a plus sign or a number too large for int leave the 0.
    int value = 0;
    const char* begin = text.GetString();
    if (begin)
        std::from_chars(begin, begin + text.GetLength(), value);
    return value;
}

// Hexadecimal digits after one leading character ("#FF000000", "xFF00FF00").
uint32_t ParseColor(const CVXString& text)
{
    // The first character is skipped unread. Text of one character or less, or more digits than 32
    // bits can hold, gives 0.
    uint32_t value = 0;
    if (text.GetLength() > 1)
        std::from_chars(text.GetString() + 1, text.GetString() + text.GetLength(), value, 16);
    return value;
}

} // namespace

// These defaults equal the "Point" and "Clamp" table entries and hold for whatever the parsed
// state does not mention.
CVXRGLSampler::CVXRGLSampler()
    : m_nMinFilter(GL_NEAREST_MIPMAP_NEAREST), m_nMagFilter(GL_NEAREST), m_nWrapS(GL_CLAMP_TO_EDGE),
      m_nWrapT(GL_CLAMP_TO_EDGE), m_nWrapR(GL_CLAMP_TO_EDGE)
{
}

CVXRGLSampler::~CVXRGLSampler() = default;

float CVXRGLSampler::GetMaxAnisotropy()
{
    if (!GLAD_GL_EXT_texture_filter_anisotropic)
        return 1.0f;
    GLfloat largest = 1.0f;
    // The initial 1 stays if the query writes nothing, so the answer is never below 1.
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY, &largest);
    return largest < 1.0f ? 1.0f : largest;
}

int CVXRGLSampler::Parse(const CVXGLSamplerData& state)
{
    // An empty state answers 0 and changes nothing, not even the anisotropy range check at the
    // end.
    if (state.GetCount() == 0)
        return 0;
    // Entries are taken in order, so a later duplicate key overrides an earlier one. Unknown keys
    // are passed over.
    for (int i = 0; i < state.GetCount(); ++i) {
        const CVXString& key = state.m_arrKeys[i];
        const CVXString& value = state.m_arrValues[i];
        if (Same(key, "Filter")) {
            for (const SFilter& filter : kFilters) {
                const bool match =
                    filter.exactCase ? value == filter.name : Same(value, filter.name);
                if (match) {
                    m_nMinFilter = filter.min;
                    m_nMagFilter = filter.mag;
                    break;
                }
            }
        } else if (uint32_t* wrap = Same(key, "AddressU")   ? &m_nWrapS
                                    : Same(key, "AddressV") ? &m_nWrapT
                                    : Same(key, "AddressW") ? &m_nWrapR
                                                            : nullptr) {
            // wrap points at the member for the axis named by the key, so one loop serves all
            // three.
            for (const SAddress& address : kAddresses)
                if (Same(value, address.name))
                    *wrap = address.wrap;
        } else if (Same(key, "MaxAnisotropy")) {
            m_fMaxAnisotropy = float(ParseInt(value));
        } else if (Same(key, "BorderColor")) {
            m_nBorderColor = ParseColor(value);
        }
    }
    const float largest = GetMaxAnisotropy();
    // Runs even when no MaxAnisotropy entry was given. A parsed 0 or -4 becomes 1, and 16 under a
    // driver limit of 8 becomes 8; GL rejects values below 1.
    if (m_fMaxAnisotropy <= 0.0f)
        m_fMaxAnisotropy = 1.0f;
    else if (m_fMaxAnisotropy > largest)
        m_fMaxAnisotropy = largest;
    return 1;
}

bool CVXRGLSampler::Apply(uint32_t target) const
{
    // Mirror-once needs its extension; without it the nearest mode that keeps
    // the picture mirrored stands in.
    auto wrap = [](uint32_t mode) -> GLint {
        return mode == GL_MIRROR_CLAMP_TO_EDGE && !GLAD_GL_ARB_texture_mirror_clamp_to_edge
                   ? GL_MIRRORED_REPEAT
                   : GLint(mode);
    };
    // The wrap replacement is made in this local list only; the parsed modes in the object stay
    // unchanged.
    const struct {
        GLenum name;
        GLint value;
    } settings[] = {
        {GL_TEXTURE_MIN_FILTER, GLint(m_nMinFilter)}, {GL_TEXTURE_MAG_FILTER, GLint(m_nMagFilter)},
        {GL_TEXTURE_WRAP_S, wrap(m_nWrapS)},          {GL_TEXTURE_WRAP_T, wrap(m_nWrapT)},
        {GL_TEXTURE_WRAP_R, wrap(m_nWrapR)},
    };
    for (const auto& setting : settings) {
        glTexParameteri(target, setting.name, setting.value);
        // Stops at the first error, leaving the settings already written on the texture.
        if (glGetError() != GL_NO_ERROR)
            return false;
    }
    // The parameter exists only with the extension; without it the stored value is left out and
    // Apply still succeeds.
    if (GLAD_GL_EXT_texture_filter_anisotropic) {
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY, m_fMaxAnisotropy);
        if (glGetError() != GL_NO_ERROR)
            return false;
    }
    return true;
}
