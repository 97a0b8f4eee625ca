// The timeline window's pointer routing: the row or window under a screen
// point, mouse messages handed to the active track's rows, and the edge
// cursors over units.
#include <map>

#include "ZEImageHelpers.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ui/Input.h"

namespace {

// Works in screen coordinates. A null, uncreated or hidden window holds no point, so callers can
// pass their pointers unchecked.
bool Holds(const ui::Wnd* window, const ui::POINT& screen)
{
    if (!window || !window->GetSafeHwnd() || !window->IsWindowVisible())
        return false;
    ui::RECT rect;
    window->GetWindowRect(&rect);
    return rect.Contains(screen);
}

// Mouse messages carry client coordinates in lParam, so the screen point is converted for the
// window that will receive it.
ui::LPARAM PackClient(const ui::Wnd* window, ui::POINT point)
{
    ui::ScreenToClient(window->GetSafeHwnd(), &point);
    return ui::MAKELPARAM(point.x, point.y);
}

} // namespace

CZETrackListCtrl* CZETrackWnd::GetTrackRowAt(const ui::POINT& screen) const
{
    for (const CZETrackRowArray* rows : {&m_videoRows, &m_audioRows})
        for (CZETrackListCtrl* row : *rows)
            if (Holds(row, screen))
                return row;
    return nullptr;
}

// The ruler is asked first, then the effect rows, and the clip rows last, so an effect row wins
// where it overlaps a clip row.
ui::Wnd* CZETrackWnd::GetWindowAt(const ui::POINT& screen) const
{
    if (Holds(m_pRuler, screen))
        return m_pRuler;
    if (!Holds(this, screen))
        return nullptr;
    for (const CZEEffectRowArray* rows : {&m_videoEffects, &m_audioEffects})
        for (CZETrackEffectListCtrl* effect : *rows) {
            if (!effect)
                return GetTrackRowAt(screen);
            if (Holds(effect, screen))
                return effect;
        }
    return GetTrackRowAt(screen);
}

bool CZETrackWnd::RouteMouseToActiveRow(ui::UINT message, ui::WPARAM wParam)
{
    CZETrackListCtrl* row = GetActiveRow();
    if (!row)
        return false;
    ui::POINT cursor;
    ui::GetCursorPos(&cursor);
    // A transition of the active track under the cursor takes the message before the clips do.
    // Only its item rectangles count: elsewhere on the effect row the search goes on to the clip
    // row.
    if (CZETrackEffectListCtrl* effect = GetActiveEffectRow(); effect && effect->GetSafeHwnd()) {
        ui::POINT client = cursor;
        ui::ScreenToClient(effect->GetSafeHwnd(), &client);
        const CZEFieldList& list = effect->GetList();
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.GetItemRect(i).Contains(client)) {
                effect->SendMessage(message, wParam, PackClient(effect, cursor));
                return true;
            }
    }
    // Another track's row under the cursor gets nothing; false tells the caller the message wasn't
    // delivered.
    if (GetTrackRowAt(cursor) != row)
        return false;
    row->SendMessage(message, wParam, PackClient(row, cursor));
    return true;
}

int32_t ZE_SetTrackHitCursor(ui::Wnd* row, int hit, int unitKind, bool audio)
{
    // Start and end cursors by unit kind (clip cursors by row kind).
    struct Pair {
        int start, end;
    };
    static constexpr Pair kAudioClip{3373, 3374}, kVideoClip{3377, 3378}, kTransition{3375, 3376},
        kTransFilter{10011, 10012};
    const Pair* pair = nullptr;
    // Hit 4 is a unit's start and 5 its end; other hits leave the arrow. Hit 5 on a video clip
    // (kind 1) gives 3378.
    if (hit == 4 || hit == 5)
        switch (unitKind) {
        case 1: pair = audio ? &kAudioClip : &kVideoClip; break;
        case 2: pair = &kTransition; break;
        case 3: pair = &kTransFilter; break;
        default: break;
        }
    // Without a window no cursor is set, and the answer is the arrow whatever was hit.
    if (!row || !row->GetSafeHwnd())
        return ui::IDC_ARROW;
    const int32_t id = pair ? (hit == 4 ? pair->start : pair->end) : ui::IDC_ARROW;
    static std::map<int32_t, ZEImagePtr> pictures; // loaded once at the process's scale
    const gdi::Image* picture = nullptr;
    if (pair) {
        auto it = pictures.find(id);
        // The result is stored even when loading fails, so a missing picture isn't loaded again at
        // each mouse move. Entries are never removed, which keeps the raw pointer below valid.
        if (it == pictures.end())
            it = pictures.emplace(id, ZE_LoadScaledPngResource(id)).first;
        picture = it->second.get();
    }
    // A missing picture still answers its id; the arrow shows.
    const ui::POINT hot = picture ? ui::POINT{picture->width() / 2, picture->height() / 2} : ui::POINT{0, 0};
    // The hot spot is the picture's centre: a 32 by 32 picture points with (16, 16).
    ui::SetWindowCursor(row->GetSafeHwnd(), id, picture, hot);
    return id;
}
