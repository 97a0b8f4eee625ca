// Uniform bindings of a GL effect: CVXGLVFEFValue names one GLSL uniform and
// points at the effect field that holds its value; the eleven typed tables
// (one class per GLSL type) hold an effect's bindings. Owned by their effect;
// used on the consumer thread that renders, under the manager mutex.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"

// The GLSL type of a binding, in the order of the effect's tables.
enum EVXGLVF_UNIFORM : int32_t {
    EVXGLVF_U_BOOL = 0,   // int32 0 or 1
    EVXGLVF_U_INT,        // int32
    EVXGLVF_U_FLOAT,      // float
    EVXGLVF_U_IVEC2,      // 2 x int32
    EVXGLVF_U_VEC2,       // 2 x float
    EVXGLVF_U_VEC3,       // 3 x float
    EVXGLVF_U_VEC4,       // 4 x float
    EVXGLVF_U_MAT3,       // 9 doubles, column by column (uploaded as floats)
    EVXGLVF_U_IMAGE,      // int32 image unit
    EVXGLVF_U_SAMPLER,    // int32 texture unit, filled by SetGLState
    EVXGLVF_U_FLOATARRAY, // float[count]
    EVXGLVF_U_KINDS
};

// The GLSL type name declared for a kind ("float" for float arrays).
const char* VXGLVF_UniformTypeName(EVXGLVF_UNIFORM kind);

// One binding. The name is a bare uniform name (the program generator adds the
// node prefix); it is owned only with flag kOwnedName (malloc'ed). Not
// copyable, since an owned name has one owner; movable for the array's growth.
class CVXGLVFEFValue {
public:
    static constexpr uint32_t kOwnedName = 0x1;
    // A float array a phase may write into its program as constants while
    // it holds the values of the last draw (a recompile when they change,
    // another when they settle): llvmpipe loads a uniform anew at each use.
    static constexpr uint32_t kConstantWhileHeld = 0x2;

    CVXGLVFEFValue() = default;
    CVXGLVFEFValue(const char* name, void* value) : m_pName(const_cast<char*>(name)), m_pValue(value) {}
    CVXGLVFEFValue(const CVXGLVFEFValue&) = delete;
    CVXGLVFEFValue& operator=(const CVXGLVFEFValue&) = delete;
    CVXGLVFEFValue(CVXGLVFEFValue&& other) noexcept { Steal(other); }
    CVXGLVFEFValue& operator=(CVXGLVFEFValue&& other) noexcept
    {
        if (this != &other) {
            FreeName();
            Steal(other);
        }
        return *this;
    }
    virtual ~CVXGLVFEFValue() { FreeName(); }

    // Stores a literal (not owned) name; a copy is owned when own is set.
    void SetName(const char* name, bool own = false);
    const char* GetName() const { return m_pName; }

    char* m_pName = nullptr;
    void* m_pValue = nullptr;
    uint32_t m_nFlags = 0;
    int32_t m_nCount = 0; // element count; used by float arrays only

private:
    void FreeName();
    void Steal(CVXGLVFEFValue& other) noexcept
    {
        m_pName = other.m_pName;
        m_pValue = other.m_pValue;
        m_nFlags = other.m_nFlags;
        m_nCount = other.m_nCount;
        other.m_pName = nullptr;
        other.m_nFlags = 0;
    }
};

// A float-array binding: the element count is declared in the program.
class CVXGLVFEFArray : public CVXGLVFEFValue {
public:
    using CVXGLVFEFValue::CVXGLVFEFValue;
};

// Base of the typed tables; the array constructs new entries empty and
// destroys entries dropped by shrinking.
class CVXGLVFEFValues {
public:
    explicit CVXGLVFEFValues(EVXGLVF_UNIFORM kind) : m_eKind(kind) {}
    CVXGLVFEFValues(const CVXGLVFEFValues&) = delete;
    CVXGLVFEFValues& operator=(const CVXGLVFEFValues&) = delete;
    virtual ~CVXGLVFEFValues() = default;

    EVXGLVF_UNIFORM GetKind() const { return m_eKind; }
    int GetCount() const { return m_arr.GetCount(); }
    CVXGLVFEFValue& Get(int i) { return m_arr[i]; }
    const CVXGLVFEFValue& Get(int i) const { return m_arr[i]; }

    // Appends a binding (SetSize to count + 1, then name and pointer); null
    // when the table cannot grow.
    CVXGLVFEFValue* Append(const char* name, void* value, int32_t count = 0);

    CVXArray<CVXGLVFEFValue> m_arr;

private:
    const EVXGLVF_UNIFORM m_eKind;
};

// The table of one GLSL type; the specified class names are its instances.
template <EVXGLVF_UNIFORM Kind>
class CVXGLVFEFValuesOf : public CVXGLVFEFValues {
public:
    CVXGLVFEFValuesOf() : CVXGLVFEFValues(Kind) {}
};

using CVXGLVFEFBoolValues = CVXGLVFEFValuesOf<EVXGLVF_U_BOOL>;
using CVXGLVFEFIntValues = CVXGLVFEFValuesOf<EVXGLVF_U_INT>;
using CVXGLVFEFFloatValues = CVXGLVFEFValuesOf<EVXGLVF_U_FLOAT>;
using CVXGLVFEFIVtxValues = CVXGLVFEFValuesOf<EVXGLVF_U_IVEC2>;
using CVXGLVFEFVtxValues = CVXGLVFEFValuesOf<EVXGLVF_U_VEC2>;
using CVXGLVFEFVtx3Values = CVXGLVFEFValuesOf<EVXGLVF_U_VEC3>;
using CVXGLVFEFVtx4Values = CVXGLVFEFValuesOf<EVXGLVF_U_VEC4>;
using CVXGLVFEFEMtx3Values = CVXGLVFEFValuesOf<EVXGLVF_U_MAT3>;
using CVXGLVFEFTexValues = CVXGLVFEFValuesOf<EVXGLVF_U_IMAGE>;
using CVXGLVFEFSprValues = CVXGLVFEFValuesOf<EVXGLVF_U_SAMPLER>;
// Float arrays share the entry layout; the entries carry their count.
using CVXGLVFEFArrays = CVXGLVFEFValues;
using CVXGLVFEFFloatArrays = CVXGLVFEFValuesOf<EVXGLVF_U_FLOATARRAY>;
