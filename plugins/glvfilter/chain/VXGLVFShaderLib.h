// CVXGLVFShaderLib: the one holder of the shader pack's texts that every render
// phase needs (headers, vertex shader, footer, the 13 core fragment sources)
// and of the scratch string into which effects write their fragment source.
// One per process, made by CVXGLVFManager::Start and deleted by Stop; the
// texts are filled once by the manager's INIT handler. Used under the manager
// mutex with the GL context current; LoadSource into a caller's own string
// needs no lock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VXData.h"

class CVXResDataLoader;

// Indexes of the core sources (CopyCoreSource).
enum EVXGLVF_CORE_SOURCE : int {
    EVXGLVF_SRC_ALPHA_DIVISION = 0,
    EVXGLVF_SRC_ALPHA_MULTIPLICATION = 1,
    EVXGLVF_SRC_DITHER = 2,
    EVXGLVF_SRC_FLAT_INPUT = 3,
    EVXGLVF_SRC_YCBCR_INPUT = 4,
    EVXGLVF_SRC_YUVPACK_INPUT = 5,
    EVXGLVF_SRC_GAMMA_COMP = 6,
    EVXGLVF_SRC_GAMMA_EXP = 7,
    EVXGLVF_SRC_IDENTITY = 8,
    EVXGLVF_SRC_OVERLAY = 9,
    EVXGLVF_SRC_PADDING = 10,
    EVXGLVF_SRC_RESAMPLE = 11,
    EVXGLVF_SRC_TRANSFORM = 12,
    EVXGLVF_SRC_COUNT = 13,
};

class CVXGLVFShaderLib {
public:
    // Reads through loader (not owned; may be null, then every load fails).
    explicit CVXGLVFShaderLib(CVXResDataLoader* loader);
    // Reads through whatever loader current answers at each load: the
    // process's loader may be released and made anew while the library lives.
    struct CurrentLoader {
        CVXResDataLoader* (*get)();
    };
    explicit CVXGLVFShaderLib(CurrentLoader current);
    CVXGLVFShaderLib(const CVXGLVFShaderLib&) = delete;
    CVXGLVFShaderLib& operator=(const CVXGLVFShaderLib&) = delete;
    ~CVXGLVFShaderLib();

    // Replaces str from offset on with the pack entry name (padding a gap with
    // zero bytes); 1 on success. A missing entry answers 0 (logged) and leaves
    // str unchanged.
    int LoadSource(std::string& str, const char* name, size_t offset) const;
    // Puts core source index at offset of str; 0 (logged) when it is missing.
    int CopyCoreSource(std::string& str, int index, size_t offset) const;
    // Reads the GLSL version and loads every text the phases need; needs a
    // current context. 0 (logged) when any is missing; nothing is kept then.
    int LoadCoreSources();
    void FreeCoreSources();

    // As LoadCoreSources with the version text given instead of asked of the
    // driver (the driver's text goes through here).
    int LoadCoreSourcesFor(const char* versionText);
    // The driver's version text as a number times 100 (1.50 -> 150); 0 when
    // the text has no leading number.
    static int ParseVersion(const char* versionText);

    std::string& GetScratch() { return m_strScratch; }
    CVXResDataLoader* GetLoader() const { return m_pfnCurrent ? m_pfnCurrent() : m_pLoader; }
    int GetVersion() const { return m_nVersion; }
    bool IsLoaded() const { return m_vCore.size() == EVXGLVF_SRC_COUNT; }
    const CVXData& GetComputeHeader() const { return m_dataCompHeader; }
    const CVXData& GetFragmentHeader() const { return m_dataFragHeader; }
    const CVXData& GetFooter() const { return m_dataFooter; }
    const CVXData& GetVertexShader() const { return m_dataVertex; }
    const std::string& GetTexture1DSource() const { return m_strTexture1D; }
    // The text of a loaded core source, or null.
    const CVXData* GetCoreSource(int index) const;

    // The pack names of the core sources, by index.
    static const char* CoreSourceName(int index);

private:
    int LoadText(const char* name, CVXData& out) const;
    void FreeAll();

    int m_nVersion = 0;
    CVXResDataLoader* m_pLoader = nullptr;
    CVXResDataLoader* (*m_pfnCurrent)() = nullptr;
    std::string m_strScratch;
    CVXData m_dataCompHeader;
    CVXData m_dataFragHeader;
    CVXData m_dataFooter;
    CVXData m_dataVertex;
    std::string m_strTexture1D;
    std::vector<std::unique_ptr<CVXData>> m_vCore;
};

// One of the library's texts as a string; empty when it is not loaded.
std::string VXGLVF_DataText(const CVXData& data);

// The shader library of the running manager, or null while it is stopped.
CVXGLVFShaderLib* VXGLVF_GetShaderLib();
// Installs the library (the manager; tests), not owned here.
void VXGLVF_SetShaderLib(CVXGLVFShaderLib* library);
