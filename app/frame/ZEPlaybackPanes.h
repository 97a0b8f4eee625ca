// The placeholder panes the clip manager moves during playback, until the
// real player and contents window land: each keeps the least the manager
// hands it (the shown position, the play time and state) and shows it under
// its name. Owned by the main frame; UI thread only.
#pragma once

#include "ZEClipPlant.h"
#include "ZEPanePlaceholder.h"
#include "ZEPlayerSeams.h"

// The preview pane: the position control's value and marks, the time shown
// and the play state (1 playing, 2 paused, 0 none).
class CZEPlayerPlaceholder : public CZEPanePlaceholder, public CZEPlayerSeam {
public:
    using CZEPanePlaceholder::CZEPanePlaceholder;

    int GetPos() const { return m_nPos; }
    int GetPlayState() const { return m_nPlayState; }

    int GetMinimum() const override { return 0; }
    int GetMaximum() const override;
    int GetMark(int handle) const override;
    void SetMark(int handle, int value) override;
    void SetPos(int position) override;
    void ShowPlayTimeAt(int position) override;
    void Redraw() override { Invalidate(); }
    void SetFrameHideReason(int, bool, int) override {}
    void ShowPlayTime(const SZE_PLAY_TIME* time) override;
    void ChangePlayState(int state, bool repeatRule) override;

protected:
    std::u16string StateText() const override;

private:
    int m_nPos = 0;
    int m_nPlayState = ZE_PLAY_NONE;
    bool m_bHasTime = false;
    SZE_PLAY_TIME m_time;
    int m_marks[7] = {-1, -1, -1, -1, -1, -1, -1};
};

// The contents window: the play position its key-frame controls would take.
class CZEContentsPlaceholder : public CZEPanePlaceholder, public CZEContentsSeam {
public:
    using CZEPanePlaceholder::CZEPanePlaceholder;
    int GetPlayPosition() const { return m_nPosition; }
    void SetPlayPosition(int position) override { m_nPosition = position; }

private:
    int m_nPosition = 0;
};
