#include "ZEPlaybackPanes.h"

#include <algorithm>
#include <string>

#include "VXInterface.h"
#include "VXTextFunc.h"
#include "ZEScale.h"
#include "gdi/Dc.h"

namespace {

std::u16string ToText(const std::string& text) { return std::u16string(text.begin(), text.end()); }

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The length of what the preview shows (0 when nothing is shown).
int ShownLength()
{
    const CZEClipPlant* plant = ZE_GetClipPlant();
    const CZEPlayTarget* target = plant ? plant->GetPlayTarget() : nullptr;
    return target && target->m_pProducer ? target->m_nDuration : 0;
}

} // namespace

// --- The preview pane ---

int CZEPlayerPlaceholder::GetMaximum() const { return std::max(0, ShownLength() - 1); }

int CZEPlayerPlaceholder::GetMark(int handle) const { return handle >= 0 && handle < 7 ? m_marks[handle] : -1; }

void CZEPlayerPlaceholder::SetMark(int handle, int value)
{
    if (handle >= 0 && handle < 7)
        m_marks[handle] = value;
}

void CZEPlayerPlaceholder::SetPos(int position)
{
    if (position == m_nPos)
        return;
    m_nPos = position;
    Invalidate();
}

void CZEPlayerPlaceholder::ShowPlayTimeAt(int position)
{
    SZE_PLAY_TIME time;
    CZEClipPlant* plant = ZE_GetClipPlant();
    const CZEPlayTarget* target = plant ? plant->GetPlayTarget() : nullptr;
    ShowPlayTime(target && plant->GetPlayTimeAt(target->m_pProducer, position, &time) ? &time : nullptr);
}

void CZEPlayerPlaceholder::ShowPlayTime(const SZE_PLAY_TIME* time)
{
    m_bHasTime = time != nullptr;
    m_time = time ? *time : SZE_PLAY_TIME {};
    Invalidate();
}

void CZEPlayerPlaceholder::ChangePlayState(int state, bool /*repeatRule*/)
{
    m_nPlayState = state == ZE_PLAY_PLAYING || state == ZE_PLAY_PAUSED ? state : ZE_PLAY_NONE;
    Invalidate();
}

std::u16string CZEPlayerPlaceholder::StateText() const
{
    static const char* const kStates[] = {"stopped", "playing", "paused"};
    std::string text = kStates[m_nPlayState];
    text += "  frame " + std::to_string(m_nPos);
    if (m_bHasTime)
        text += "  " + TwoDigits(m_time.hours) + ":" + TwoDigits(m_time.minutes) + ":" + TwoDigits(m_time.seconds) +
                ":" + TwoDigits(m_time.frames);
    return ToText(text);
}
