// CVXGPPath: the rich-text engine's holder of one run's outline path, drawn
// by CVXGPDC::DrawPath. Owns the path; one thread at a time. Not copyable.
#pragma once

#include <memory>

#include "VXBase.h"
#include "VXDefs.h"
#include "VXPath.h"

class VX_API CVXGPPath : public CVXBase {
public:
    // Takes path (null allowed).
    explicit CVXGPPath(CVXPath* path = nullptr) : m_pPath(path) { }
    CVXGPPath(const CVXGPPath&) = delete;
    CVXGPPath& operator=(const CVXGPPath&) = delete;

    CVXPath* GetPath() const { return m_pPath.get(); }

private:
    std::unique_ptr<CVXPath> m_pPath;
};
