// The timeline window's answers to a trans-filter's property pane: the
// three forms a trans-filter may take at its cut (over the start of the
// clip after it, over the end of the clip before, across the cut), which of
// them the room allows at its length, the longest length its form has room
// for, and a new length, form or range placed without an undo step (the
// edit's end records the whole change as one).
#include <algorithm>

#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZEObjEditAttData.h"
#include "ZETrackData.h"
#include "ZETrackEdges.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

namespace {

// A trans-filter's cut: the clips on either side (-1 none), the cut frame,
// and the room each form has there, [lo, hi) (lo == hi: none).
struct SZE_TF_FORMS {
    int left = -1, right = -1, cut = -1;
    int state = -1;
    int startLo = 0, startHi = 0; // over the start of the right clip
    int endLo = 0, endHi = 0;     // over the end of the left clip
    int cutLo = 0, cutHi = 0;     // across the cut
};

const CZETrackItem* ClipAt(const CZETrackListCtrl* row, int index)
{
    const CZETrackItem* item = index >= 0 ? row->GetTrackItem(index) : nullptr;
    return item && !item->IsBlank() && item->GetUnit() ? item : nullptr;
}

SZE_TF_FORMS FormsOf(const CZETrackListCtrl* row, const CZEEIFTransFilter* filter, const SZE_TCLIP_TF& place)
{
    SZE_TF_FORMS forms;
    if (place.startClip >= 0 && place.endClip >= 0) {
        forms.state = 2;
        forms.left = place.endClip;
        forms.right = place.startClip;
    } else if (place.startClip >= 0) {
        forms.state = 0;
        forms.right = place.startClip;
        forms.left = place.startClip - 1;
    } else if (place.endClip >= 0) {
        forms.state = 1;
        forms.left = place.endClip;
        forms.right = place.endClip + 1;
    } else {
        return forms;
    }
    const CZETrackItem* L = ClipAt(row, forms.left);
    const CZETrackItem* R = ClipAt(row, forms.right);
    // A neighbour only counts when it meets the other clip at the cut.
    if (L && R && L->GetEnd() != R->m_nStart)
        (forms.state == 0 ? L : R) = nullptr;
    if (!L)
        forms.left = -1;
    if (!R)
        forms.right = -1;
    forms.cut = R ? R->m_nStart : L ? L->GetEnd() : -1;
    const auto other = [&](const CZEEIFTransFilter* t) { return t && t != filter; };
    const CZETrackData* l = L ? L->GetUnit() : nullptr;
    const CZETrackData* r = R ? R->GetUnit() : nullptr;
    // The room of each side, ended by the clip's other trans-filter.
    const bool startFree = r && !other(r->m_pStartTransFilter);
    const bool endFree = l && !other(l->m_pEndTransFilter);
    if (startFree) {
        forms.startLo = R->m_nStart;
        forms.startHi = other(r->m_pEndTransFilter) ? r->m_pEndTransFilter->GetSectionStart() : R->GetEnd();
    }
    if (endFree) {
        forms.endLo = other(l->m_pStartTransFilter) ? l->m_pStartTransFilter->GetSectionEnd() : L->m_nStart;
        forms.endHi = L->GetEnd();
    }
    if (startFree && endFree) {
        forms.cutLo = forms.endLo;
        forms.cutHi = forms.startHi;
    }
    return forms;
}

// The longest length of a form: a cut one of length n lies on
// [cut - ceil(n / 2), cut + floor(n / 2)), at least 2 frames.
int MaxLength(const SZE_TF_FORMS& forms, int state)
{
    switch (state) {
    case 0: return std::max(0, forms.startHi - forms.startLo);
    case 1: return std::max(0, forms.endHi - forms.endLo);
    case 2: {
        const int before = forms.cut - forms.cutLo, after = forms.cutHi - forms.cut;
        if (forms.left < 0 || forms.right < 0 || before < 1 || after < 1)
            return 0;
        const int longest = before <= after ? 2 * before : 2 * after + 1;
        return longest >= 2 ? longest : 0;
    }
    default: return 0;
    }
}

int MinLength(int state) { return state == 2 ? 2 : 1; }

int AllowedStates(const SZE_TF_FORMS& forms, int length)
{
    int allowed = 0;
    for (int state = 0; state < 3; ++state)
        if (length >= MinLength(state) && MaxLength(forms, state) >= length)
            allowed |= 1 << state;
    // Its own form always stands.
    return forms.state >= 0 ? allowed | (1 << forms.state) : allowed;
}

// The place of a length-n trans-filter in a form.
SZE_TCLIP_TF PlaceOf(const SZE_TF_FORMS& forms, int index, int state, int n)
{
    switch (state) {
    case 0: return SZE_TCLIP_TF{index, forms.cut, forms.cut + n, forms.right, -1};
    case 1: return SZE_TCLIP_TF{index, forms.cut - n, forms.cut, -1, forms.left};
    case 2: {
        const int start = forms.cut - (n + 1) / 2;
        return SZE_TCLIP_TF{index, start, start + n, forms.right, forms.left};
    }
    default: return SZE_TCLIP_TF{};
    }
}

bool SamePlace(const SZE_TCLIP_TF& a, const SZE_TCLIP_TF& b)
{
    return a.start == b.start && a.end == b.end && a.startClip == b.startClip && a.endClip == b.endClip;
}

void Report(CZEEditParam* param, const SZE_TF_FORMS& forms, int length)
{
    param->m_nPosState = forms.state;
    param->m_nAllowedStates = AllowedStates(forms, length);
    param->m_nMaxLength = std::max(length, MaxLength(forms, forms.state));
}

} // namespace

bool CZETrackWnd::ApplyTransFilterParam(int trackKind, int trackIndex, int index, void* parameter, int& code)
{
    code = 0;
    auto* param = static_cast<CZEEditParam*>(parameter);
    CZETrackListCtrl* row = GetTrackRow(trackKind, trackIndex);
    CZEClipTrack* track = row && m_pManager ? m_pManager->GetClipTrack(trackKind, trackIndex) : nullptr;
    if (!param || !track || index < 0 || index >= track->m_transFilters.GetCount())
        return false;
    CZEEIFTransFilter* filter = track->GetTransFilter(index);
    const SZE_TCLIP_TF place = ZE_DescribeTransFilter(row, track, filter);
    const SZE_TF_FORMS forms = FormsOf(row, filter, place);
    const int length = place.end - place.start;
    Report(param, forms, length);
    if (param->m_nKind == ZE_EDIT_PARAM_DESCRIBE)
        return forms.state >= 0;
    if (forms.state < 0 || (row->GetFlags() & ZE_ROW_LOCKED))
        return false;
    SZE_TCLIP_TF target;
    switch (param->m_nKind) {
    case ZE_EDIT_PARAM_LENGTH: {
        const int n = static_cast<CZEEditLengthParam*>(param)->m_nLength;
        if (n < MinLength(forms.state) || n > MaxLength(forms, forms.state))
            return false;
        target = PlaceOf(forms, index, forms.state, n);
        break;
    }
    case ZE_EDIT_PARAM_POS_STATE: {
        const int state = static_cast<CZEEditPosStateParam*>(param)->m_nState;
        if (state < 0 || state > 2 || !(AllowedStates(forms, length) & (1 << state)))
            return false;
        target = PlaceOf(forms, index, state, length);
        break;
    }
    case ZE_EDIT_PARAM_RANGE: {
        const auto* range = static_cast<CZEEditRangeParam*>(param);
        target = TransFilterPlaceInForm(trackKind, trackIndex, index, range->m_nState, range->m_nFirst,
                                        range->m_nLast + 1);
        if (target.index < 0 || target.end <= target.start)
            return false;
        break;
    }
    default: return false;
    }
    if (SamePlace(target, place))
        return true;
    if (!ZE_PlaceTransFilter(m_pManager, row, trackIndex, target)) {
        ZE_PlaceTransFilter(m_pManager, row, trackIndex, place);
        row->FollowTransFilters();
        return false;
    }
    row->FollowTransFilters();
    if (row->GetSafeHwnd())
        row->Invalidate(ui::TRUE);
    RefreshPreviewUnlessHeld();
    const SZE_TCLIP_TF now = ZE_DescribeTransFilter(row, track, filter);
    Report(param, FormsOf(row, filter, now), now.end - now.start);
    code = 1;
    return true;
}

SZE_TCLIP_TF CZETrackWnd::TransFilterPlaceInForm(int trackKind, int trackIndex, int index, int state, int start,
                                                 int end) const
{
    CZETrackListCtrl* row = GetTrackRow(trackKind, trackIndex);
    CZEClipTrack* track = row && m_pManager ? m_pManager->GetClipTrack(trackKind, trackIndex) : nullptr;
    if (!track || index < 0 || index >= track->m_transFilters.GetCount())
        return SZE_TCLIP_TF{};
    CZEEIFTransFilter* filter = track->GetTransFilter(index);
    const SZE_TF_FORMS forms = FormsOf(row, filter, ZE_DescribeTransFilter(row, track, filter));
    const int right = state == 1 ? -1 : forms.right, left = state == 0 ? -1 : forms.left;
    if ((state != 1 && right < 0) || (state != 0 && left < 0) || state < 0 || state > 2)
        return SZE_TCLIP_TF{};
    return SZE_TCLIP_TF{index, start, end, right, left};
}
