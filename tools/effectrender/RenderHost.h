// The effects manager of a program that renders effects outside the engine
// (the contact-sheet tool, the asset databases' thumbnails): MLT on a module
// folder, the shipped packs' loader, the manager started and initialised by
// a real "VXGLVF_INIT" on Mesa (EGL surfaceless), its context current on this
// thread while the host lives. One per process.
#pragma once

#include <memory>
#include <string>

class CVXGLVFContextLock;
class CVXGLVFManager;

class CVXEffectRenderHost {
public:
    CVXEffectRenderHost();
    CVXEffectRenderHost(const CVXEffectRenderHost&) = delete;
    CVXEffectRenderHost& operator=(const CVXEffectRenderHost&) = delete;
    ~CVXEffectRenderHost();

    bool Start(const std::string& moduleFolder, std::string& error);
    CVXGLVFManager* Manager() const { return m_pManager; }

private:
    bool m_bFactory = false;
    CVXGLVFManager* m_pManager = nullptr;
    std::unique_ptr<CVXGLVFContextLock> m_pLock;
};
