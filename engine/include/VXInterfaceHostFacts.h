// The host facts answered by an engine interface: what the engine registers
// at load, and what a test with a stand-in interface registers in its place.
#pragma once

#include "VXHostFacts.h"
#include "VXInterface.h"

class CVXInterfaceHostFacts final : public CVXHostFacts {
public:
    explicit CVXInterfaceHostFacts(CVXInterface* engine) : m_pEngine(engine) {}

    int GetExportState(int* grab) override { return m_pEngine->GetExportState(grab); }
    void GetPreviewSize(int* size, int* isExport) override { m_pEngine->GetPreviewSize(size, isExport); }
    void GetOutputSize(int* size, int* isExport) override { m_pEngine->GetOutputSize(size, isExport); }
    void FitSize(ST_SIZE* in, ST_SIZE* out) override { m_pEngine->FitSize(in, out); }
    int GetExportValue(int kind, int key, void* out) override { return m_pEngine->GetExportValue(kind, key, out); }

private:
    CVXInterface* m_pEngine;
};

// Registers an interface's facts for a scope (tests with a stand-in engine).
class CVXScopedHostFacts {
public:
    explicit CVXScopedHostFacts(CVXInterface* engine) : m_facts(engine), m_pSaved(VXHost_Facts())
    {
        VXHost_SetFacts(&m_facts);
    }
    ~CVXScopedHostFacts() { VXHost_SetFacts(m_pSaved); }
    CVXScopedHostFacts(const CVXScopedHostFacts&) = delete;
    CVXScopedHostFacts& operator=(const CVXScopedHostFacts&) = delete;

private:
    CVXInterfaceHostFacts m_facts;
    CVXHostFacts* m_pSaved;
};
