#include "ZEPaneShortcuts.h"

#include <algorithm>

#include "ZEClipPlant.h"
#include "ZEFrameCommands.h"
#include "ZEUndoRun.h"
#include "ui/Messages.h"
#include "ui/MessageLoop.h"

namespace {

struct PaneRow {
    int oper;
    void (*act)();
};

// The frame has checked the undo and redo bits of these rows already.
constexpr PaneRow kRows[] = {
    {10, [] { ZE_Undo(); }},
    {11, [] { ZE_Redo(); }},
};

} // namespace

bool CZEPaneShortcuts::IsPlaying() const
{
    const CZEClipPlant* plant = ZE_GetClipPlant();
    return plant && plant->GetPlayState() == ZE_PLAY_PLAYING;
}

void CZEPaneShortcuts::Pause() { ui::SendMessage(m_hFrame, ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED); }

bool CZEPaneShortcuts::OnPaneShortcut(int oper, int /*repeat*/)
{
    const auto* row = std::find_if(std::begin(kRows), std::end(kRows), [oper](const PaneRow& r) { return r.oper == oper; });
    if (row == std::end(kRows))
        return false;
    row->act();
    return true;
}
