/*
 * Runs one catalogue effect from a table row instead of a class of its own: the row lists the
 * uniforms, and each non-sampler one has a cell in m_values at the same index. Construction fills
 * the cells from the arguments, binds their addresses as uniforms and copies them into the
 * parameter store; RefreshParams later copies the store back into the cells. The name and index
 * accessors hand out pointers into the same cells, so callers change values in place. Rows with
 * the overlay hook skip binding, publishing and refreshing. GetShaderSource picks the text to draw
 * with and extends the caller's key to match.
 */
#include "VXGLVFCatalogEffect.h"

#include <cstring>
#include <mutex>
#include <set>

#include "VXGLVFBlurPasses.h"
#include "VXGLVFNode.h"
#include "VXGLVFShaderLib.h"
#include "VXGLVFTexture.h"
#include "VXImage.h"
#include "VXLog.h"

namespace {

// One ERROR per type id for a source the pack lacks (every frame would
// otherwise log it again).
void LogMissingSourceOnce(int typeId, const char* name)
{
    static std::mutex lock;
    static std::set<int> logged;
    std::scoped_lock guard(lock);
    // insert reports true only for an id not yet in the set, so a repeat for the same type logs
    // nothing. The lock covers the set and the log call together.
    if (logged.insert(typeId).second)
        VXI_LogOut(EVX_LOG_ERROR,
            "GL effect %d: shader source \"%s\" is missing; the effect has "
            "no source",
            typeId, name ? name : "(core)");
}

// Length of the store array that a value lives in. A null param or an array not yet created counts
// as empty, which lets RefreshParams treat both like a slot out of range.
int Count(const CVXGLVFEFParam* param, EVXGLVF_STORE_AT at)
{
    if (!param)
        return 0;
    switch (at) {
    case VXGLVF_AT_INT: return param->m_pInts ? param->m_pInts->GetCount() : 0;
    case VXGLVF_AT_FLOAT: return param->m_pFloats ? param->m_pFloats->GetCount() : 0;
    case VXGLVF_AT_VTX: return param->m_pVtx ? param->m_pVtx->GetCount() : 0;
    case VXGLVF_AT_VTX3: return param->m_pVtx3 ? param->m_pVtx3->GetCount() : 0;
    case VXGLVF_AT_VTX4: return param->m_pVtx4 ? param->m_pVtx4->GetCount() : 0;
    default: return 0;
    }
}

} // namespace

// Rows with up to kInlineValues uniforms use the member array; larger ones get a zero-initialised
// heap array. m_values points at whichever applies, so m_heap must be initialised before it.
// Constructor-stage samplers are bound here, ahead of the other uniforms.
CVXGLVFCatalogEffect::CVXGLVFCatalogEffect(const STVXGLVF_EFFECT_ROW& row, CVXGLVFEFParam* param)
    : CVXGLVFEffect(param)
    , m_row(row)
    , m_heap(row.uniforms.size() > kInlineValues ? new Cell[row.uniforms.size()]() : nullptr)
    , m_values(m_heap ? m_heap.get() : m_inline)
    , m_derived(VXGLVF_FindDerivedRow(row.typeId))
    , m_identity(VXGLVF_FindIdentityRow(row.typeId))
{
    AppendSamplers(VXGLVF_AT_CTOR);
}

// Hands the arguments out in row order to the bound uniforms that are not samplers. For a row of
// sampler, int, float, the first argument goes to the int and the second to the float. Too few
// arguments leave the remaining cells as they were; surplus ones are ignored.
CVXGLVFCatalogEffect::CVXGLVFCatalogEffect(
    const STVXGLVF_EFFECT_ROW& row, CVXGLVFEFParam* param, std::initializer_list<STVXGLVF_ARG> values)
    : CVXGLVFCatalogEffect(row, param)
{
    if (!row.ctorArgs)
        VXI_LogOut(EVX_LOG_WARNING, "GL effect %d takes no constructor arguments", row.typeId);
    const STVXGLVF_ARG* arg = values.begin();
    for (size_t k = 0; k < row.uniforms.size() && arg != values.end(); ++k) {
        const STVXGLVF_UNIFORM_ROW& value = row.uniforms[k];
        if (!value.bound || value.kind == EVXGLVF_U_SAMPLER)
            continue;
        // A float argument for an int or bool cell is truncated toward zero: 2.7 is stored as 2.
        if (value.kind == EVXGLVF_U_INT || value.kind == EVXGLVF_U_BOOL)
            m_values[k].i = arg->kind == EVXGLVF_U_INT ? arg->i : static_cast<int32_t>(arg->f[0]);
        else
            std::memcpy(m_values[k].f, arg->f, sizeof arg->f);
        ++arg;
    }
    SetFlags(row.flags);
    BindUniforms();
}

int CVXGLVFCatalogEffect::Find(const char* name) const
{
    for (size_t k = 0; k < m_row.uniforms.size(); ++k)
        if (std::strcmp(m_row.uniforms[k].name, name) == 0)
            return static_cast<int>(k);
    return -1;
}

// Rejects the -1 that Find returns for an unknown name, so the accessors answer null for it.
bool CVXGLVFCatalogEffect::Has(int k) const
{
    return k >= 0 && static_cast<size_t>(k) < m_row.uniforms.size();
}

int32_t* CVXGLVFCatalogEffect::Int(const char* name)
{
    return IntAt(Find(name));
}

int32_t* CVXGLVFCatalogEffect::IntAt(int k)
{
    if (!Has(k))
        return nullptr;
    const STVXGLVF_UNIFORM_ROW& value = m_row.uniforms[k];
    // A sampler's int is its entry in m_units, the same one AppendSamplers binds: "Tex2" has the
    // second, any other name the first.
    if (value.kind == EVXGLVF_U_SAMPLER)
        return &m_units[std::strcmp(value.name, "Tex2") == 0 ? 1 : 0];
    return value.kind == EVXGLVF_U_INT || value.kind == EVXGLVF_U_BOOL ? &m_values[k].i : nullptr;
}

void* CVXGLVFCatalogEffect::ValueAt(int k)
{
    if (!Has(k) || m_row.uniforms[k].kind == EVXGLVF_U_SAMPLER)
        return nullptr;
    return &m_values[k];
}

float* CVXGLVFCatalogEffect::Float(const char* name)
{
    return FloatAt(Find(name));
}

// The kind must match exactly: an int uniform asked for as a float gives null, which the
// derived-value helpers read as 0.
float* CVXGLVFCatalogEffect::FloatAt(int k)
{
    return Has(k) && m_row.uniforms[k].kind == EVXGLVF_U_FLOAT ? &m_values[k].f[0] : nullptr;
}

float* CVXGLVFCatalogEffect::Vec(const char* name)
{
    return VecAt(Find(name));
}

// The pointer covers as many floats as the uniform's kind has components; a caller must not count
// on a third one from a vec2.
float* CVXGLVFCatalogEffect::VecAt(int k)
{
    if (!Has(k))
        return nullptr;
    const EVXGLVF_UNIFORM kind = m_row.uniforms[k].kind;
    return kind == EVXGLVF_U_VEC2 || kind == EVXGLVF_U_VEC3 || kind == EVXGLVF_U_VEC4 ? m_values[k].f : nullptr;
}

void CVXGLVFCatalogEffect::AppendSamplers(EVXGLVF_STORE_AT who)
{
    for (const STVXGLVF_UNIFORM_ROW& value : m_row.Values())
        if (value.kind == EVXGLVF_U_SAMPLER && value.at == who)
            BindUniform(EVXGLVF_U_SAMPLER, value.name, &m_units[std::strcmp(value.name, "Tex2") == 0 ? 1 : 0]);
}

void CVXGLVFCatalogEffect::AppendServiceSamplers()
{
    AppendSamplers(VXGLVF_AT_SERVICE);
}

// Binds by address, so the cells must stay where they are for as long as the bindings are used.
void CVXGLVFCatalogEffect::BindUniforms()
{
    if (m_row.hook == EVXGLVF_HOOK_OVERLAY)
        return;
    for (size_t k = 0; k < m_row.uniforms.size(); ++k) {
        const STVXGLVF_UNIFORM_ROW& value = m_row.uniforms[k];
        if (value.bound && value.kind != EVXGLVF_U_SAMPLER)
            BindUniform(value.kind, value.name, &m_values[k]);
    }
    // The array's length comes from the derived row, for example 12 floats for the vignette and 8
    // for the white balance.
    if (m_derived)
        BindFloatArray(kVXGLVFDerivedName, m_derivedValues, m_derived->count, CVXGLVFEFValue::kConstantWhileHeld);
    CVXGLVFEFParam* param = GetParam();
    if (!param)
        return;
    if (param->NeedsSizing()) {
        // Sized in this order, and only the arrays the row uses.
        const int16_t* counts = m_row.counts;
        if (counts[0] > 0)
            param->SetIntCount(counts[0]);
        if (counts[1] > 0)
            param->SetFloatCount(counts[1]);
        if (counts[2] > 0)
            param->SetVtxCount(counts[2]);
        if (counts[3] > 0)
            param->SetVtx3Count(counts[3]);
        if (counts[4] > 0)
            param->SetVtx4Count(counts[4]);
    }
    // Runs after the sizing so the slots exist, and also when the store was already sized, in
    // which case the cells overwrite what it held in the row's slots.
    PublishParams();
}

void CVXGLVFCatalogEffect::PublishParams()
{
    CVXGLVFEFParam* param = GetParam();
    if (!param || m_row.hook == EVXGLVF_HOOK_OVERLAY)
        return;
    for (size_t k = 0; k < m_row.uniforms.size(); ++k) {
        const STVXGLVF_UNIFORM_ROW& value = m_row.uniforms[k];
        const Cell& cell = m_values[k];
        switch (value.at) {
        case VXGLVF_AT_INT:
            // A float uniform kept in an int slot is truncated on the way: 2.9 is published as 2.
            param->SetInt(value.slot, value.kind == EVXGLVF_U_FLOAT ? static_cast<int32_t>(cell.f[0]) : cell.i);
            break;
        case VXGLVF_AT_FLOAT: param->SetFloat(value.slot, cell.f[0]); break;
        case VXGLVF_AT_VTX: param->SetVtx(value.slot, {cell.f[0], cell.f[1]}); break;
        case VXGLVF_AT_VTX3: param->SetVtx3(value.slot, {cell.f[0], cell.f[1], cell.f[2]}); break;
        case VXGLVF_AT_VTX4: param->SetVtx4(value.slot, {cell.f[0], cell.f[1], cell.f[2], cell.f[3]}); break;
        default: break;
        }
    }
}

// Returns 0 for overlay rows, which read nothing, and 1 otherwise, even without a store: ints and
// floats then become 0 and vectors keep their values.
int CVXGLVFCatalogEffect::RefreshParams()
{
    if (m_row.hook == EVXGLVF_HOOK_OVERLAY)
        return 0;
    CVXGLVFEFParam* param = GetParam();
    // Counts once per call: a slot at or past its array's count reads 0 for
    // ints and floats, and leaves a vector as it is (the store would answer
    // a zero vector there).
    const int counts[] = {0, Count(param, VXGLVF_AT_INT), Count(param, VXGLVF_AT_FLOAT), Count(param, VXGLVF_AT_VTX),
        Count(param, VXGLVF_AT_VTX3), Count(param, VXGLVF_AT_VTX4)};
    for (size_t k = 0; k < m_row.uniforms.size(); ++k) {
        const STVXGLVF_UNIFORM_ROW& value = m_row.uniforms[k];
        // Must come before the lookup below: counts is indexed by the enum value and ends at
        // VXGLVF_AT_VTX4, so a later place would read past it.
        if (value.at == VXGLVF_AT_NONE || value.at > VXGLVF_AT_VTX4)
            continue;
        Cell& cell = m_values[k];
        // With two ints stored, slots 0 and 1 are present and slot 2 is not.
        const bool present = value.slot < counts[value.at];
        switch (value.at) {
        case VXGLVF_AT_INT: cell.i = present ? (*param->m_pInts)[value.slot] : 0; break;
        case VXGLVF_AT_FLOAT: cell.f[0] = present ? (*param->m_pFloats)[value.slot] : 0.0f; break;
        case VXGLVF_AT_VTX:
            if (present) {
                const STVXGLVF_VERTEX& v = (*param->m_pVtx)[value.slot];
                cell.f[0] = v.x, cell.f[1] = v.y;
            }
            break;
        case VXGLVF_AT_VTX3:
            if (present) {
                const STVXGLVF_VERTEX3& v = (*param->m_pVtx3)[value.slot];
                cell.f[0] = v.x, cell.f[1] = v.y, cell.f[2] = v.z;
            }
            break;
        case VXGLVF_AT_VTX4:
            if (present) {
                const STVXGLVF_VERTEX4& v = (*param->m_pVtx4)[value.slot];
                cell.f[0] = v.x, cell.f[1] = v.y, cell.f[2] = v.z, cell.f[3] = v.w;
            }
            break;
        default: break;
        }
    }
    return 1;
}

void CVXGLVFCatalogEffect::InformAdded(CVXGLVFChain* chain, CVXGLVFNode* node)
{
    // A node already disabled when it is added is not split into passes.
    if (m_row.hook == EVXGLVF_HOOK_BLUR_PASSES && chain && node && !node->m_bDisabled)
        VXGLVF_SplitBlur(*chain, *node, *this);
}

// Answers 1 only when the type has an identity row, pass-through sources are on and the current
// values leave the picture as it is. It is worked out afresh on each call, so the answer can
// change with the values.
int CVXGLVFCatalogEffect::GetVariant() const
{
    return m_identity && VXGLVF_PassThroughSources() && m_identity->leavesPicture(*this) ? 1 : 0;
}

// The result points into the library's scratch string, not at a copy owned by the effect, so it
// holds only until that string is next written. On failure it returns null with the type key
// already appended.
const std::string* CVXGLVFCatalogEffect::GetShaderSource(std::string& key)
{
    AppendTypeKey(key);
    CVXGLVFShaderLib* library = VXGLVF_GetShaderLib();
    if (!library)
        return nullptr;
    std::string& scratch = library->GetScratch();
    if (GetVariant() == 1) {
        // The suffix keeps the pass-through text from sharing a key with the full effect.
        // GetVariant gives 1 only with m_identity set, so the next line can use it.
        key += "(pass)";
        scratch = m_identity->source;
        return &scratch;
    }
    // Core sources are numbered from 0; a negative index means the row names a shader to load
    // instead.
    const int loaded = m_row.coreSource >= 0 ? library->CopyCoreSource(scratch, m_row.coreSource, 0)
                                             : library->LoadSource(scratch, m_row.shader, 0);
    if (!loaded) {
        LogMissingSourceOnce(m_row.typeId, m_row.shader);
        return nullptr;
    }
    if (m_bFirstOverSecond && m_row.inputs == 2) {
        // Both inputs are premultiplied; the source reads INPUT1 through this.
        key += "(1 over 2)";
        // The helper is defined before INPUT1 is redefined, so its own read still reaches the real
        // first input; the other order would make it call itself. With a top alpha of 0.25, three
        // quarters of the second input is added.
        scratch.insert(0, "// The first input over the second, as the upper track shows outside the transition.\n"
                          "vec4 VXPFIX_first_over_second(vec2 tc)\n{\n"
                          "\tvec4 top = INPUT1(tc);\n\treturn top + (1.0 - top.a) * INPUT2(tc);\n}\n"
                          "#undef INPUT1\n#define INPUT1 VXPFIX_first_over_second\n");
    }
    return &scratch;
}
