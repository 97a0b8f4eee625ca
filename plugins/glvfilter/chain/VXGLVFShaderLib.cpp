/*
 * Loads the shader texts from the resource pack and keeps them in memory for the code that
 * assembles shaders. LoadCoreSources asks the driver for its GLSL version, and LoadCoreSourcesFor
 * uses that number to choose between two sets of version-dependent texts and loads them along with
 * the common ones. Loading is all or nothing: a missing entry frees whatever was loaded before it.
 * Afterwards CopyCoreSource serves the core texts from memory, while LoadSource goes to the pack
 * at each call.
 */
#include "VXGLVFShaderLib.h"

#include <glad/gl.h>

#include "VXLog.h"
#include "VXResDataLoader.h"

namespace {

// The order must follow EVXGLVF_CORE_SOURCE, since the enum value indexes this table and, after
// loading, m_vCore as well.
const char* const kCoreNames[EVXGLVF_SRC_COUNT] = {
    "alpha_division.frag", "alpha_multiplication.frag", "dither.frag",     "flat_input.frag",
    "ycbcr_input.frag",    "yuvpack_input.frag",        "gamma_comp.frag", "gamma_exp.frag",
    "identity.frag",       "overlay.frag",              "padding.frag",    "resample.frag",
    "transform.frag",
};

// The texts that differ by GLSL version: the pack carries only the "150" set.
struct SVersionNames {
    const char* fragHeader;
    const char* vertex;
    const char* texture1d;
};
constexpr SVersionNames kNames150 = {"header.150.frag", "vs.150.vert", "texture1d.150.frag"};
constexpr SVersionNames kNames130 = {"header.130.frag", "vs.130.vert", "texture1d.130.frag"};

// A plain pointer that owns nothing: whoever deletes the library must set it to null first, or
// effects would write into a dead scratch string.
CVXGLVFShaderLib* g_pShaderLib = nullptr;

} // namespace

CVXGLVFShaderLib* VXGLVF_GetShaderLib()
{
    return g_pShaderLib;
}

void VXGLVF_SetShaderLib(CVXGLVFShaderLib* library)
{
    g_pShaderLib = library;
}

std::string VXGLVF_DataText(const CVXData& data)
{
    // The length is passed along, so the data needs no terminating zero.
    return data.m_pData ? std::string(reinterpret_cast<const char*>(data.m_pData), static_cast<size_t>(data.m_nLength))
                        : std::string();
}

CVXGLVFShaderLib::CVXGLVFShaderLib(CVXResDataLoader* loader) : m_pLoader(loader) {}

CVXGLVFShaderLib::CVXGLVFShaderLib(CurrentLoader current) : m_pfnCurrent(current.get) {}

CVXGLVFShaderLib::~CVXGLVFShaderLib() = default;

const char* CVXGLVFShaderLib::CoreSourceName(int index)
{
    return index >= 0 && index < EVXGLVF_SRC_COUNT ? kCoreNames[index] : nullptr;
}

int CVXGLVFShaderLib::LoadSource(std::string& str, const char* name, size_t offset) const
{
    CVXResDataLoader* loader = GetLoader();
    if (!loader || !name) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: no shader pack to load \"%s\" from", name ? name : "");
        return 0;
    }
    ST_RES_HANDLE handle;
    if (!loader->OpenStream(EVX_RES_TYPE_SHADER, name, handle)) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: shader source \"%s\" is not in the pack", name);
        return 0;
    }
    std::string text(static_cast<size_t>(handle.nSize), '\0');
    const int read = loader->GetStream(&handle, reinterpret_cast<unsigned char*>(text.data()), handle.nSize);
    // Released before the result is checked, so that the stream is closed on the failure path too.
    loader->ReleaseStream(handle);
    if (!read) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: shader source \"%s\" cannot be read", name);
        return 0;
    }
    // A failed read leaves the caller's text as it was.
    str.resize(offset);
    // With str "abc" and text "XY", offset 1 gives "aXY" and offset 3 gives "abcXY".
    str += text;
    return 1;
}

int CVXGLVFShaderLib::CopyCoreSource(std::string& str, int index, size_t offset) const
{
    const CVXData* source = GetCoreSource(index);
    if (!source) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: core shader source %d is not loaded", index);
        return 0;
    }
    str.resize(offset);
    str.append(reinterpret_cast<const char*>(source->m_pData), static_cast<size_t>(source->m_nLength));
    return 1;
}

const CVXData* CVXGLVFShaderLib::GetCoreSource(int index) const
{
    // The size check also covers the time before loading and after FreeCoreSources, when m_vCore
    // is empty and each index answers null.
    if (index < 0 || static_cast<size_t>(index) >= m_vCore.size())
        return nullptr;
    return m_vCore[static_cast<size_t>(index)].get();
}

// Answers major * 100 + minor: "4.50 ..." gives 450, "1.5" gives 150 and "3" gives 300. Text that
// starts with a letter after its spaces gives 0, which LoadCoreSourcesFor rejects as below 130.
int CVXGLVFShaderLib::ParseVersion(const char* versionText)
{
    if (!versionText)
        return 0;
    // "4.50 (Core Profile) Mesa ...": the leading number, read without the
    // user's locale.
    int major = 0;
    int minor = 0;
    int digits = 0;
    const char* p = versionText;
    while (*p == ' ')
        ++p;
    if (*p < '0' || *p > '9')
        return 0;
    while (*p >= '0' && *p <= '9')
        major = major * 10 + (*p++ - '0');
    if (*p == '.') {
        ++p;
        // At most two minor digits count, otherwise "4.605" would spill into the major part; a
        // single digit stands for tenths and is multiplied by 10 below.
        while (*p >= '0' && *p <= '9' && digits < 2) {
            minor = minor * 10 + (*p++ - '0');
            ++digits;
        }
    }
    if (digits == 1)
        minor *= 10;
    return major * 100 + minor;
}

int CVXGLVFShaderLib::LoadText(const char* name, CVXData& out) const
{
    CVXResDataLoader* loader = GetLoader();
    if (!loader || !loader->LoadStream(EVX_RES_TYPE_SHADER, name, &out)) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: shader source \"%s\" is not in the pack", name);
        return 0;
    }
    return 1;
}

int CVXGLVFShaderLib::LoadCoreSources()
{
    // glGetString answers null when it fails, for instance on a GL error; that parses as version 0
    // and ends in the logged failure.
    return LoadCoreSourcesFor(reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION)));
}

int CVXGLVFShaderLib::LoadCoreSourcesFor(const char* versionText)
{
    // Starting empty matters on a reload: the core sources are appended, so leftovers would shift
    // each index and make IsLoaded fail.
    FreeAll();
    m_nVersion = ParseVersion(versionText);
    if (m_nVersion < 130) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: GLSL version \"%s\" is below 1.30",
                   versionText ? versionText : "(none)");
        return 0;
    }
    if (!LoadText("header.comp", m_dataCompHeader)) {
        FreeAll();
        return 0;
    }
    for (int index = 0; index < EVXGLVF_SRC_COUNT; ++index) {
        auto source = std::make_unique<CVXData>();
        if (!LoadText(kCoreNames[index], *source)) {
            FreeAll();
            return 0;
        }
        // Appended in index order, with an early return on failure, so position and enum value
        // agree.
        m_vCore.push_back(std::move(source));
    }
    const SVersionNames& names = m_nVersion >= 150 ? kNames150 : kNames130;
    if (!LoadText(names.fragHeader, m_dataFragHeader) || !LoadText(names.vertex, m_dataVertex) ||
        !LoadText("footer.frag", m_dataFooter) || !LoadSource(m_strTexture1D, names.texture1d, 0)) {
        FreeAll();
        return 0;
    }
    return 1;
}

// Drops just the core texts: headers, vertex shader, footer and the 1D texture text stay. IsLoaded
// turns false and CopyCoreSource fails until the next load; pointers from GetCoreSource dangle.
void CVXGLVFShaderLib::FreeCoreSources()
{
    m_vCore.clear();
}

// The version number and the scratch string are left alone, so GetVersion still answers the parsed
// number after a failed load.
void CVXGLVFShaderLib::FreeAll()
{
    m_dataCompHeader.Free();
    m_dataFragHeader.Free();
    m_dataVertex.Free();
    m_dataFooter.Free();
    m_strTexture1D.clear();
    m_vCore.clear();
}
