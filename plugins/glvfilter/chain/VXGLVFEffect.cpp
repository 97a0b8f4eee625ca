/*
 * Gives each effect one binding table per uniform kind and checks bindings before they are stored.
 * Tables keep the addresses of fields, not their values, so a field can change between draws
 * without being bound again.
 */
#include "VXGLVFEffect.h"

#include <cstdio>

namespace {

// One table per kind, each of its own class.
template <int... K>
void MakeTables(std::unique_ptr<CVXGLVFEFValues>* tables, std::integer_sequence<int, K...>)
{
    ((tables[K] = std::make_unique<CVXGLVFEFValuesOf<static_cast<EVXGLVF_UNIFORM>(K)>>()), ...);
}

} // namespace

// Fills each slot with the table of the same kind number, which lets a kind index m_tables
// directly.
CVXGLVFEffect::CVXGLVFEffect()
{
    MakeTables(m_tables, std::make_integer_sequence<int, EVXGLVF_U_KINDS>());
}

CVXGLVFEffect::CVXGLVFEffect(CVXGLVFEFParam* param) : CVXGLVFEffect()
{
    m_pParam = param;
}

CVXGLVFEffect::~CVXGLVFEffect() = default;

void CVXGLVFEffect::AppendTypeKey(std::string& key)
{
    // Formatted on first use because GetTypeId is virtual and cannot be asked in the base
    // constructor. The trailing space keeps ids apart: 1 then 0 gives "1 0 ", not "10 ".
    if (!m_bTypeKey) {
        snprintf(m_szTypeKey, sizeof(m_szTypeKey), "%d ", GetTypeId());
        m_bTypeKey = 1;
    }
    key += m_szTypeKey;
}

bool CVXGLVFEffect::BindUniform(EVXGLVF_UNIFORM kind, const char* name, void* field)
{
    if (kind < 0 || kind >= EVXGLVF_U_KINDS || !name || !field) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFEffect::BindUniform: bad binding of \"%s\" (kind %d)",
                   name ? name : "", static_cast<int>(kind));
        return false;
    }
    return m_tables[kind]->Append(name, field) != nullptr;
}

bool CVXGLVFEffect::BindFloatArray(const char* name, float* field, int32_t count, uint32_t flags)
{
    if (!name || !field || count < 1) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFEffect::BindFloatArray: bad binding of \"%s\" (%d elements)",
                   name ? name : "", count);
        return false;
    }
    // Append borrows the name, so kOwnedName is masked out of flags; otherwise the entry would
    // free memory it does not own.
    CVXGLVFEFValue* value = m_tables[EVXGLVF_U_FLOATARRAY]->Append(name, field, count);
    if (value)
        value->m_nFlags |= flags & ~CVXGLVFEFValue::kOwnedName;
    return value != nullptr;
}
