// CQVEResUnitMgr: the base of the library's two managers (fonts and
// contents), owning the pack loader each one reads through. Owned by the
// library state; made and deleted by QVER_Load / QVER_UnLoad.
#pragma once

#include <memory>

#include "QVResLoader.h"

class CQVEResUnitMgr {
public:
    CQVEResUnitMgr() = default;
    CQVEResUnitMgr(const CQVEResUnitMgr&) = delete;
    CQVEResUnitMgr& operator=(const CQVEResUnitMgr&) = delete;
    virtual ~CQVEResUnitMgr() = default;

    // Gets the manager ready; 1 on success.
    virtual int Load() = 0;
    // Deletes the loader with its packs.
    virtual void Unload() { m_pLoader.reset(); }

protected:
    std::unique_ptr<CQVResLoader> m_pLoader;
};
