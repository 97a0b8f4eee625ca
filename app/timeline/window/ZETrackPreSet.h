// CZETrackPreSet: the timeline window's preset anchor, the target of a preset
// previewed on the timeline: a filter on a clip (mode 2) or a transition on an
// effect row (mode 3), with the track and clip it sits on. Made with the
// window, mode 0 until a preview starts; UI thread.
#pragma once

#include <cstdint>

#include "ZEClipEditAnchor.h"

class CZETrackPreSet final : public CZEPreSetAnchor {
public:
    explicit CZETrackPreSet(CZEClipMgr* manager) : CZEPreSetAnchor(manager) {}
    // A preview still running gives its engine object back.
    ~CZETrackPreSet() override { Reset(); }

    int GetMode() const { return m_nKind; }
    // Back to mode 0: the base's reset, then no track, clip or kind.
    void Reset() override;
    // Ends a preview of mode whose target is not index (the clip index in
    // mode 2, the target index otherwise); 1 when it was ended.
    int EndIfOtherTarget(int mode, int index);

    int32_t m_nTrackIndex = -1;
    int32_t m_nClipIndex = -1;
    int32_t m_nTrackKind = 0;
};
