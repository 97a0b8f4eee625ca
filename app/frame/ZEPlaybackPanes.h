// The placeholder panes the clip manager moves during playback, until the
// real contents window and timeline dock land: each keeps the least the
// manager hands it (the play position, the cursor) and shows it under its
// name; the dock draws its cursor as a line across its width in proportion
// to the shown timeline's length. Owned by the main frame; UI thread only.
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

// The colour of the dock's cursor line.
inline constexpr gdi::COLORREF ZE_DOCK_CURSOR_COLOR = gdi::RGB(0xE6, 0x5A, 0x3C);

// The timeline dock: its play cursor and part range.
class CZEDockPlaceholder : public CZEPanePlaceholder, public CZETimelineSeam {
public:
    using CZEPanePlaceholder::CZEPanePlaceholder;

    int GetCursor() const override { return m_nCursor; }
    void SetPlayCursorPos(int position) override;
    // Moves the cursor, then the plant (quietly when asked).
    void SeekTo(int position, bool quiet) override;
    int GetTimelineLength() const override;
    bool GetActiveRowClipLengths(std::vector<int>& lengths) const override;
    void SetPartRange(int start, int end) override;
    void UpdateSelectionState() override {}

protected:
    std::u16string StateText() const override;
    void PaintMarks(gdi::Dc& dc, const ui::RECT& client) override;

private:
    int m_nCursor = 0;
    int m_partStart = -1, m_partEnd = -1;
};
