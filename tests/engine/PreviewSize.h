// The engine's preview profile at a size of the test's while a PreviewSize
// lives. Test thread only, while the engine is loaded.
#pragma once

#include "VXEngine.h"
#include "VXGLController.h"
#include "VXMIProfile.h"

namespace vxtest {

// The preview size of tests whose subject is not the preview's own size:
// small, and unlike the 160 x 90 of the tests' exports, so that a test can
// still tell the preview's profile from the export's.
inline constexpr int kSmallPreviewWidth = 192;
inline constexpr int kSmallPreviewHeight = 108;

// The preview profile at width x height while it lives, then at its own size
// again. The software rasteriser draws every preview frame, so a test whose
// subject is not the picture's size previews small.
class PreviewSize {
public:
    PreviewSize(int width, int height)
    {
        CVXMIProfile* profile = g_pVXEngine->GetController()->GetPreviewProfile();
        m_width = profile->GetWidth();
        m_height = profile->GetHeight();
        profile->SetWidth(width);
        profile->SetHeight(height);
    }
    ~PreviewSize()
    {
        if (!g_pVXEngine || !g_pVXEngine->GetController())
            return;
        CVXMIProfile* profile = g_pVXEngine->GetController()->GetPreviewProfile();
        profile->SetWidth(m_width);
        profile->SetHeight(m_height);
    }
    PreviewSize(const PreviewSize&) = delete;
    PreviewSize& operator=(const PreviewSize&) = delete;

private:
    int m_width = 0;
    int m_height = 0;
};

} // namespace vxtest
