/*
 * Draws a picture or text bitmap through a program put together from a header, an entrance source,
 * an exit source and a footer, the middle two picked by movement type. BindUniforms ties the
 * fields to the uniforms and copies them into the parameter store; RefreshParams reads them back
 * by the same slot layout and decides whether the bitmap must be uploaded. SetFrame takes time and
 * duration from the frame. SetGLState turns that time into the one the program sees, uploads when
 * asked and binds the texture. The writing and the reading side share the tables below, so a
 * layout change must reach both.
 */
#include "VXGLVFBitmapEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <framework/mlt.h>
#include <glad/gl.h>

#include "VXGLVFEFParam.h"
#include "VXGLVFInput.h"
#include "VXGLVFSourceText.h"
#include "VXGLVFTexture.h"
#include "VXLog.h"

namespace {

// One stored int field: its uniform (bool or int) and store slot; text
// effects have no slot 9.
struct IntRow {
    int32_t CVXGLVFBitmapEffect::Fields::*field;
    const char* uniform;
    EVXGLVF_UNIFORM kind;
};

using F = CVXGLVFBitmapEffect::Fields;

// A row's index is also its int slot in the store, so moving a row changes the stored layout.
// Opacity has to stay last: text effects take the first nine rows and so leave it out.
constexpr IntRow kInts[] = {
    {&F::enterMovement, "u_enter_movement_type", EVXGLVF_U_INT},
    {&F::enterEase, "u_enter_ease_func_type", EVXGLVF_U_INT},
    {&F::enterFade, "u_used_enter_fade", EVXGLVF_U_BOOL},
    {&F::outMovement, "u_out_movement_type", EVXGLVF_U_INT},
    {&F::outEase, "u_out_ease_func_type", EVXGLVF_U_INT},
    {&F::outFade, "u_used_out_fade", EVXGLVF_U_BOOL},
    {&F::maxRotateAngle, "u_max_rotate_angle", EVXGLVF_U_INT},
    {&F::angle, "u_angle", EVXGLVF_U_INT},
    {&F::editMode, "u_edit_mode", EVXGLVF_U_BOOL},
    {&F::opacity, "u_opacity", EVXGLVF_U_INT},
};
constexpr int kTextInts = 9;

// How many of the int fields an effect binds and stores.
int StoredInts(bool motion)
{
    // Motion uses 10 rows, so its serial lies in slots 10 and 11 and the blank mark in 12; text
    // uses 9, which puts them in 9, 10 and 11.
    return motion ? static_cast<int>(std::size(kInts)) : kTextInts;
}

struct FloatRow {
    float CVXGLVFBitmapEffect::Fields::*field;
    const char* uniform;
};

// Store slots 0..5 in this order.
constexpr FloatRow kFloats[] = {
    {&F::endPosX, "u_end_pos_x"},
    {&F::endPosY, "u_end_pos_y"},
    {&F::maxResize, "u_maximum_resize"},
    {&F::enterDuration, "u_enter_effect_duration"},
    {&F::outDuration, "u_out_effect_duration"},
    {&F::duration, "u_duration"},
};

// The bitmap's serial lies in the two int slots after the fields, low half
// first; the blank's mark in the one after.
void StoreSerial(CVXGLVFEFParam& param, int slot, uint64_t serial)
{
    // The casts keep the bits as they are: serial 0x100000002 stores 2 in the first slot and 1 in
    // the second.
    param.SetInt(slot, static_cast<int32_t>(static_cast<uint32_t>(serial)));
    param.SetInt(slot + 1, static_cast<int32_t>(static_cast<uint32_t>(serial >> 32)));
}

uint64_t StoredSerial(const CVXGLVFEFParam& param, int slot)
{
    // Each half passes through uint32_t before it is widened; a low half with its top bit set
    // would otherwise be sign-extended and fill the high half with ones.
    return static_cast<uint64_t>(static_cast<uint32_t>(param.GetInt(slot))) |
           static_cast<uint64_t>(static_cast<uint32_t>(param.GetInt(slot + 1))) << 32;
}

// Whether a movement type has a source that moves the object (the others
// share text/<folder>/00.frag, which leaves it at rest); last: the family's
// last type.
bool Moves(int type, int last)
{
    // The last type differs by side: callers pass 34 for an entrance and 30 for an exit, the same
    // bounds that EnterSourceName and OutSourceName use.
    return type >= 1 && type <= last;
}

// Source families of the movement types: [first, last] share one source.
const char* SourceName(const char* folder, int type, int lastOfShared, char (&buffer)[32])
{
    // Type 5 of an entrance gives text/enter/02_09.frag and type 22 gives text/enter/22.frag.
    // Entrance types 31 to 34 share the 27_30 source too, because their lastOfShared is 34. Zero,
    // negative and larger types end at 00.frag.
    if (type == 1)
        std::snprintf(buffer, sizeof(buffer), "text/%s/01.frag", folder);
    else if (type >= 2 && type <= 9)
        std::snprintf(buffer, sizeof(buffer), "text/%s/02_09.frag", folder);
    else if (type >= 10 && type <= 17)
        std::snprintf(buffer, sizeof(buffer), "text/%s/10_17.frag", folder);
    else if (type >= 18 && type <= 26)
        std::snprintf(buffer, sizeof(buffer), "text/%s/%02d.frag", folder, type);
    else if (type >= 27 && type <= lastOfShared)
        std::snprintf(buffer, sizeof(buffer), "text/%s/27_30.frag", folder);
    else
        std::snprintf(buffer, sizeof(buffer), "text/%s/00.frag", folder);
    return buffer;
}

} // namespace

CVXGLVFBitmapEffect::CVXGLVFBitmapEffect(CVXGLVFEFParam* param, bool motion)
    : CVXGLVFEffect(param), m_bMotion(motion)
{
    // The own-phase flag keeps the chain from merging this node into its reader's phase, and the
    // primaries flag makes the colour fix-up convert inputs of another colour space.
    m_nFlags = VXGLVF_EF_SRGB_PRIMARIES | VXGLVF_EF_STRONG_ONE_TO_ONE | VXGLVF_EF_OWN_PHASE;
}

// Defaulted here, where CVXGLVFXTexture is a complete type; the unique_ptr could not delete the
// forward declaration the header has.
CVXGLVFBitmapEffect::~CVXGLVFBitmapEffect() = default;

const char* CVXGLVFBitmapEffect::EnterSourceName(int type)
{
    // One buffer per thread: the name holds until the next call of this function on the same
    // thread. OutSourceName has its own, so an entrance and an exit name can be held together.
    static thread_local char buffer[32];
    return SourceName("enter", type, 34, buffer);
}

const char* CVXGLVFBitmapEffect::OutSourceName(int type)
{
    static thread_local char buffer[32];
    return SourceName("out", type, 30, buffer);
}

int CVXGLVFBitmapEffect::GetVariant() const
{
    if (m_fields.outMovement == 0)
        return m_fields.enterMovement;
    // The 35 lifts pairs above the plain entrance types 0 to 34: entrance 3 with exit 4 gives 42.
    return m_fields.enterMovement + m_fields.outMovement + 35;
}

void CVXGLVFBitmapEffect::BindUniforms()
{
    const int ints = StoredInts(m_bMotion);
    for (int i = 0; i < ints; ++i)
        BindUniform(kInts[i].kind, kInts[i].uniform, &(m_fields.*kInts[i].field));
    for (const FloatRow& row : kFloats)
        BindUniform(EVXGLVF_U_FLOAT, row.uniform, &(m_fields.*row.field));
    // The program's clock is the time SetGLState works out, not m_fields.time, which moves on even
    // while the object rests.
    BindUniform(EVXGLVF_U_FLOAT, "iTime", &m_fDrawTime);
    BindUniform(EVXGLVF_U_VEC2, "u_resolution", m_fields.resolution);
    if (m_bMotion)
        BindUniform(EVXGLVF_U_VEC2, "u_out", m_fields.outVector);
    BindUniform(EVXGLVF_U_BOOL, "u_preview", &m_fields.preview);
    BindUniform(EVXGLVF_U_SAMPLER, "Tex", &m_nTexUnit);
    BindUniform(EVXGLVF_U_INT, "u_flip_rows", &m_nFlipRows);
    WriteParams();
}

void CVXGLVFBitmapEffect::WriteParams()
{
    // The fields time, preview and bitmapBGR have no slot, so RefreshParams leaves them as they
    // are.
    if (!m_pParam)
        return;
    const int ints = StoredInts(m_bMotion);
    // The counts come before the first slot is written. The three extra ints are the two halves of
    // the serial and the blank mark, 13 in all for motion and 12 for text; the third vertex holds
    // motion's u_out.
    if (m_pParam->NeedsSizing()) {
        m_pParam->SetPtrCount(1);
        m_pParam->SetIntCount(ints + 3);
        m_pParam->SetFloatCount(static_cast<int>(std::size(kFloats)));
        m_pParam->SetVtxCount(m_bMotion ? 3 : 2);
    }
    // The address is stored, not the picture, so the bytes must stay alive until SetGLState has
    // uploaded them.
    m_pParam->SetPtr(0, const_cast<void*>(m_fields.bitmap));
    for (int i = 0; i < ints; ++i)
        m_pParam->SetInt(i, m_fields.*kInts[i].field);
    StoreSerial(*m_pParam, ints, m_fields.bitmapSerial);
    m_pParam->SetInt(ints + 2, m_fields.blankUnder);
    for (size_t i = 0; i < std::size(kFloats); ++i)
        m_pParam->SetFloat(static_cast<int>(i), m_fields.*kFloats[i].field);
    m_pParam->SetVtx(0, {m_fields.resolution[0], m_fields.resolution[1]});
    m_pParam->SetVtx(1, {m_fields.bitmapSize[0], m_fields.bitmapSize[1]});
    if (m_bMotion)
        m_pParam->SetVtx(2, {m_fields.outVector[0], m_fields.outVector[1]});
}

int CVXGLVFBitmapEffect::RefreshParams()
{
    // Mirrors WriteParams slot by slot. Without a store the fields keep their values and just the
    // upload decision below is made.
    if (m_pParam) {
        m_fields.bitmap = m_pParam->GetPtr(0);
        const int ints = StoredInts(m_bMotion);
        for (int i = 0; i < ints; ++i)
            m_fields.*kInts[i].field = m_pParam->GetInt(i);
        m_fields.bitmapSerial = StoredSerial(*m_pParam, ints);
        m_fields.blankUnder = m_pParam->GetInt(ints + 2);
        for (size_t i = 0; i < std::size(kFloats); ++i)
            m_fields.*kFloats[i].field = m_pParam->GetFloat(static_cast<int>(i));
        const STVXGLVF_VERTEX resolution = m_pParam->GetVtx(0);
        const STVXGLVF_VERTEX size = m_pParam->GetVtx(1);
        m_fields.resolution[0] = resolution.x;
        m_fields.resolution[1] = resolution.y;
        m_fields.bitmapSize[0] = size.x;
        m_fields.bitmapSize[1] = size.y;
        if (m_bMotion) {
            const STVXGLVF_VERTEX out = m_pParam->GetVtx(2);
            m_fields.outVector[0] = out.x;
            m_fields.outVector[1] = out.y;
        }
    }
    // The texture holds the picture while the same drawing comes at the
    // same size.
    m_bUpload = !m_fields.bitmapSerial || m_fields.bitmapSerial != m_nUploadedSerial ||
                m_fields.bitmapSize[0] != m_uploadedSize[0] || m_fields.bitmapSize[1] != m_uploadedSize[1];
    return 1;
}

uint64_t CVXGLVFBitmapEffect::GetContentStamp() const
{
    // The low bit keeps the stamp of an existing texture apart from 0, which stands for no
    // texture: no upload yet gives 1, three uploads give 7.
    return m_pTexture ? m_nUploads << 1 | 1u : 0;
}

bool CVXGLVFBitmapEffect::GetDrawnBox(const STVXGLVF_SIZE& output, int32_t box[4]) const
{
    // At rest the footer draws the box (the bitmap's size, or the picture's
    // scaled size) turned by "u_angle" about its resting centre, in square
    // pixels, and its input everywhere else.
    const float width = m_bMotion ? m_fields.outVector[0] : m_fields.bitmapSize[0];
    const float height = m_bMotion ? m_fields.outVector[1] : m_fields.bitmapSize[1];
    // The resolution has to equal the output exactly, since the box is worked out in output
    // pixels. Writing the size tests as !(width > 0) refuses NaN as well as zero and negative
    // sizes.
    if (!m_fields.blankUnder || !AtRest(m_fields.time) || output.IsEmpty() ||
        m_fields.resolution[0] != static_cast<float>(output.width) ||
        m_fields.resolution[1] != static_cast<float>(output.height) || !(width > 0.0f) || !(height > 0.0f))
        return false;
    const double turn = static_cast<double>(m_fields.angle) * 3.14159265358979 / 180.0;
    const double c = std::abs(std::cos(turn));
    const double s = std::abs(std::sin(turn));
    // Half the sides of the upright box around the turned one: 200 by 100 turned by 90 degrees has
    // c = 0 and s = 1, so halfX is 50 + 2 and halfY is 100 + 2.
    const double halfX = 0.5 * (c * width + s * height) + 2.0;
    const double halfY = 0.5 * (s * width + c * height) + 2.0;
    const double x = static_cast<double>(m_fields.endPosX) * output.width;
    const double y = static_cast<double>(m_fields.endPosY) * output.height;
    // Converting NaN to an integer is undefined, and std::clamp would let it through, so it has to
    // stop here.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(halfX) || !std::isfinite(halfY))
        return false;
    auto clamp = [](double v, uint32_t most) {
        return static_cast<int32_t>(std::clamp(v, 0.0, static_cast<double>(most)));
    };
    // Rounds outwards so that partly covered pixels count. An object wholly outside the output
    // gives a box with two equal sides and still answers true.
    box[0] = clamp(std::floor(x - halfX), output.width);
    box[1] = clamp(std::floor(y - halfY), output.height);
    box[2] = clamp(std::ceil(x + halfX), output.width);
    box[3] = clamp(std::ceil(y + halfY), output.height);
    return true;
}

bool CVXGLVFBitmapEffect::AtRest(float now) const
{
    if (m_fields.editMode)
        return true;
    const float enter = m_fields.enterDuration;
    // An entrance of 0.5 seconds that moves or fades is under way at 0.4 and over at exactly 0.5.
    // With neither movement nor fade its length does not matter.
    if (enter > 0.0f && now < enter && (Moves(m_fields.enterMovement, 34) || m_fields.enterFade))
        return false;
    const float out = m_fields.outDuration;
    // The exit begins strictly after duration less its length: with 10 seconds and an exit of 1,
    // 9.0 is still rest and 9.1 is not.
    return !(out > 0.0f && now > m_fields.duration - out && (Moves(m_fields.outMovement, 30) || m_fields.outFade));
}

void CVXGLVFBitmapEffect::SetInputOption(int option, int value)
{
    if (option == VXGLVF_OPT_FLIP_ROWS)
        m_nFlipRows = value ? 1 : 0;
}

void CVXGLVFBitmapEffect::SetFrame(mlt_frame frame)
{
    mlt_producer producer = frame ? mlt_frame_get_original_producer(frame) : nullptr;
    // Without a producer the time, duration and preview of the frame before remain.
    if (!producer)
        return;
    const double fps = mlt_producer_get_fps(producer);
    if (fps > 0.0) {
        m_fields.time = static_cast<float>(mlt_frame_original_position(frame) / fps);
        // The duration is the time of the last frame, not the count of frames: 250 frames at 25
        // fps give 249 / 25 = 9.96 seconds.
        m_fields.duration = static_cast<float>((mlt_producer_get_length(producer) - 1) / fps);
    }
    const int mode = mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(producer), "SVMode");
    // Modes 1 and 2 take the entrance away and leave preview as it was. The entrance type picks
    // the source, so this has to come before GetShaderSource; a later RefreshParams with a store
    // brings the stored entrance back.
    if (mode == 1 || mode == 2) {
        m_fields.enterMovement = 0;
        m_fields.enterDuration = 0.0f;
    } else {
        m_fields.preview = mode == 3 ? 1 : 0;
    }
}

const std::string* CVXGLVFBitmapEffect::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFBitmapEffect");
    if (!source)
        return nullptr;
    // This assigns, replacing what the string held, so it has to stand before the appends.
    if (m_bMotion)
        *source = "\n#define MOTION_EFFECT\n";
    // The first append that fails skips the others, and the function then yields null.
    bool ok = VXGLVF_AppendPackSource(*source, "text/header.frag") &&
              VXGLVF_AppendPackSource(*source, EnterSourceName(m_fields.enterMovement)) &&
              VXGLVF_AppendPackSource(*source, OutSourceName(m_fields.outMovement));
    char types[32];
    // Both types go into the key because GetVariant alone cannot tell pairs apart: entrance 3 with
    // exit 4 and entrance 4 with exit 3 both give 42.
    std::snprintf(types, sizeof(types), "(%d:%d) ", m_fields.enterMovement, m_fields.outMovement);
    key += types;
    ok = ok && VXGLVF_AppendPackSource(*source, "text/footer.frag");
    if (m_bMotion)
        *source += "\n#undef MOTION_EFFECT\n";
    return ok ? source : nullptr;
}

void CVXGLVFBitmapEffect::SetGLState(CVXGLVFPhase* phase, int* unit)
{
    (void)phase;
    // At rest: before any entrance that moves (so no test of the enter
    // passes), never past the time (so, as the real time, within the rest
    // before the exit).
    const float now = m_fields.time;
    const bool entering = m_fields.enterDuration > 0.0f && (Moves(m_fields.enterMovement, 34) || m_fields.enterFade);
    // With an entrance of 0.5 seconds, rest at 3 and at 4 seconds both give 0.5, so the uniform
    // does not change; without an entrance both give 0, and a negative time passes as it is.
    m_fDrawTime = !AtRest(now) ? now : entering ? m_fields.enterDuration : std::min(now, 0.0f);
    if (!unit)
        return;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(*unit));
    if (!m_pTexture) {
        // The byte order is settled when the texture is made: text is taken as BGR, motion follows
        // bitmapBGR at that moment.
        const int bgr = !m_bMotion || m_fields.bitmapBGR;
        m_pTexture = std::make_unique<CVXGLVFXTexture>(GL_SRGB8_ALPHA8, 0, bgr, 0);
    }
    m_nTexUnit = *unit;
    // Moves the caller's counter past the unit taken here, so the next texture gets another one.
    ++*unit;
    // Converting a negative float to unsigned is undefined, so such a side becomes 0 and the size
    // counts as empty.
    const STVXGLVF_SIZE size{static_cast<uint32_t>(m_fields.bitmapSize[0] > 0 ? m_fields.bitmapSize[0] : 0),
                             static_cast<uint32_t>(m_fields.bitmapSize[1] > 0 ? m_fields.bitmapSize[1] : 0)};
    // Serial and size are recorded only along with an upload. When the bitmap is missing,
    // m_bUpload stays set and the texture keeps what it had.
    if (m_bUpload && m_fields.bitmap && !size.IsEmpty()) {
        m_pTexture->Upload(m_nTexUnit, size, GL_SRGB8_ALPHA8, GL_UNSIGNED_BYTE, m_fields.bitmap);
        m_bUpload = false;
        ++m_nUploads;
        m_nUploadedSerial = m_fields.bitmapSerial;
        m_uploadedSize[0] = m_fields.bitmapSize[0];
        m_uploadedSize[1] = m_fields.bitmapSize[1];
    } else if (m_bUpload) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXGLVFBitmapEffect::SetGLState: no bitmap to upload");
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(m_nTexUnit));
    glBindTexture(GL_TEXTURE_2D, m_pTexture->m_nName);
}
