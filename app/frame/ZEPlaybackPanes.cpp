#include "ZEPlaybackPanes.h"

#include <algorithm>
#include <string>

#include "VXInterface.h"
#include "VXTextFunc.h"
#include "ZEScale.h"
#include "gdi/Dc.h"

namespace {

std::u16string ToText(const std::string& text) { return std::u16string(text.begin(), text.end()); }

} // namespace

// --- The timeline dock ---

void CZEDockPlaceholder::SetPlayCursorPos(int position)
{
    if (position == m_nCursor)
        return;
    m_nCursor = position;
    Invalidate();
}

void CZEDockPlaceholder::SeekTo(int position, bool quiet)
{
    SetPlayCursorPos(position);
    if (CZEClipPlant* plant = ZE_GetClipPlant())
        plant->Seek(position, quiet);
}

int CZEDockPlaceholder::GetTimelineLength() const
{
    // What plays, not the engine's whole timeline (which runs on past the
    // last clip); read without touching the plant's own record of it.
    const CZEClipPlant* plant = ZE_GetClipPlant();
    const CZEPlayTarget* target = plant ? plant->GetPlayTarget() : nullptr;
    if (!target || !target->m_pProducer || !plant->GetEngine() || plant->GetPreviewMode() != ZE_PREVIEW_TIMELINE)
        return 0;
    SVX_MTIME time;
    return plant->GetEngine()->GetPlayTime(target->m_pProducer, &time);
}

bool CZEDockPlaceholder::GetActiveRowClipLengths(std::vector<int>& lengths) const
{
    lengths.clear();
    return false; // no rows until the dock lands
}

void CZEDockPlaceholder::SetPartRange(int start, int end)
{
    m_partStart = start;
    m_partEnd = end;
}

std::u16string CZEDockPlaceholder::StateText() const { return ToText("cursor " + std::to_string(m_nCursor)); }

void CZEDockPlaceholder::PaintMarks(gdi::Dc& dc, const ui::RECT& client)
{
    const int length = GetTimelineLength();
    if (length <= 1 || client.Width() <= 2)
        return;
    // The cursor is held to 0..length - 1 and mapped to the inner width: length 101, cursor 50 and
    // a client 202 wide from 0 give 1 + 50 * 200 / 100 = 101. The product is 64-bit because
    // position times pixels can pass an int.
    const int span = client.Width() - 2;
    const int x = client.left + 1 + int(int64_t(std::clamp(m_nCursor, 0, length - 1)) * span / (length - 1));
    const int width = std::max(1, ZE_ScaleInt(2));
    // At the last position x is client.right - 1, so the bar is pulled left by its own width to
    // stay inside.
    dc.FillSolidRect(ui::RECT{std::min(x, client.right - 1 - width), client.top + 1,
                              std::min(x, client.right - 1 - width) + width, client.bottom - 1},
                     ZE_DOCK_CURSOR_COLOR);
}
