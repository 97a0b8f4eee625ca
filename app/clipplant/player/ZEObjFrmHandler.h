// CZEObjFrmHandler: the object frame the preview panel keeps while an object
// clip or a preset with an on-screen shape is edited: the link to the edited
// object's frame data with its frame window (the handles a person drags over
// the picture) and the owning panel. Destroying the handler destroys the
// frame window. Owned by the preview panel; UI thread only.
#pragma once

#include "ZEFrameWnd.h"

class CZEPreviewPanel;

// The preview's frame handlers.
class CZEFrameHandler {
public:
    virtual ~CZEFrameHandler() = default;
};

class CZEObjFrmHandler : public CZEFrameHandler {
public:
    CZEObjFrmHandler(CZEPreviewPanel* panel, CZEObjFrameData* data) : m_link(data), m_pPanel(panel) {}

    CZEFrameWnd* GetFrame() const
    {
        return m_link.m_pFrame && m_link.m_pFrame->GetSafeHwnd() ? m_link.m_pFrame.get() : nullptr;
    }
    // True when position lies outside the object's time range [start, end).
    bool IsOutside(int position) const;
    // Sets or clears a frame flag (ZE_FRM_KEEP_ASPECT, ZE_FRM_READ_ONLY),
    // repainting when it changed.
    void SetFrameFlag(uint16_t flag, bool on);

    CZEObjFrameLink m_link;
    CZEPreviewPanel* m_pPanel;
};
