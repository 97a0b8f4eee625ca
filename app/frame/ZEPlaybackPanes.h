// The placeholder pane the clip manager moves during playback, until the
// real contents window lands: it keeps the least the manager hands it (the
// play position) and shows it under its name. Owned by the main frame; UI
// thread only.
#pragma once

#include "ZEClipPlant.h"
#include "ZEPanePlaceholder.h"
#include "ZEPlayerSeams.h"

// The contents window: the play position its key-frame controls would take.
class CZEContentsPlaceholder : public CZEPanePlaceholder, public CZEContentsSeam {
public:
    using CZEPanePlaceholder::CZEPanePlaceholder;
    int GetPlayPosition() const { return m_nPosition; }
    void SetPlayPosition(int position) override { m_nPosition = position; }

private:
    int m_nPosition = 0;
};
