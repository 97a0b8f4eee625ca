// CVXWinPath: the Qt path behind CVXPath, read by the device context that
// draws it. Owned by its caller; one thread at a time.
#pragma once

#include "VXPath.h"
#include "gdi/GpPath.h"

class CVXWinPath final : public CVXPath {
public:
    CVXWinPath() { m_path.setFillRule(Qt::WindingFill); }

    void Reset() override;
    int SetString(CVXFont* font, const VXWChar* text, int length) override;
    int AddString(CVXFont* font, const VXWChar* text, int length) override;
    void GetBoundSize(ST_SIZE& size) override;

    const gdi::GpPath& GetPath() const { return m_path; }

private:
    gdi::GpPath m_path;
};
