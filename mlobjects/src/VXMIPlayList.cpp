/*
 * Wraps a framework playlist, whose entries are clips cut from producers or blanks, and turns its
 * calls into index, 1/0 or -1 results. Methods that edit the list hold a CVXMIEditLock while they
 * work. An append run, opened by BeginAppendRun and closed by EndAppendRun, makes adding many
 * clips cheap: new cuts and their media are kept referenced with their events blocked, and the
 * list catches up once at the end. Begin and End must be paired, since the list's totals may lag
 * until the outermost End.
 */
#include "VXMIPlayList.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "VXMICore.h"
#include "VXMIEditLock.h"
#include "VXMIProfile.h"
#include "VXMITransFilter.h"
#include "vxmlcore.h"

using vxmi::Succeeded;

namespace {

// The position after a clip; a clip reaching past the framework's int
// positions ends at the last one instead of wrapping below zero.
int EndOf(const mlt_playlist_clip_info& info)
{
    // The result is exclusive: start 100 with 50 frames gives 150. The sum is made in 64 bits, so
    // start 2147483600 with 100 frames gives 2147483647 rather than overflowing.
    const int64_t end = int64_t(info.start) + info.frame_count;
    return static_cast<int>(std::min<int64_t>(end, std::numeric_limits<int>::max()));
}

} // namespace

CVXMIPlayList::CVXMIPlayList(CVXMIProfile* profile)
{
    m_hHandle = mlt_playlist_new(profile ? profile->GetHandle() : nullptr);
}

CVXMIPlayList::~CVXMIPlayList()
{
    Unload();
}

mlt_playlist CVXMIPlayList::GetPlayListHandle() const
{
    return static_cast<mlt_playlist>(m_hHandle);
}

int CVXMIPlayList::Load(CVXMIProfile* profile)
{
    // A list that already exists is kept with its clips, and the profile passed is then ignored.
    if (!GetPlayListHandle())
        m_hHandle = mlt_playlist_new(profile ? profile->GetHandle() : nullptr);
    return GetPlayListHandle() ? 1 : 0;
}

void CVXMIPlayList::Unload()
{
    // Must come before the close, because unblocking the media's events names the list as the
    // listener.
    ReleaseRunCuts();
    // Forgets a run still open, so a later EndAppendRun finds zero and does nothing.
    m_nAppendRun = 0;
    if (GetPlayListHandle())
        mlt_playlist_close(GetPlayListHandle());
    m_hHandle = nullptr;
}

void CVXMIPlayList::Clear()
{
    CVXMIEditLock edit;
    if (GetPlayListHandle())
        mlt_playlist_clear(GetPlayListHandle());
}

bool CVXMIPlayList::IsClipIndex(int index) const
{
    return GetPlayListHandle() && index >= 0 && index < GetCount();
}

int CVXMIPlayList::GetCount() const
{
    return GetPlayListHandle() ? mlt_playlist_count(GetPlayListHandle()) : 0;
}

int CVXMIPlayList::GetCurrentIndex() const
{
    return GetPlayListHandle() ? mlt_playlist_current_clip(GetPlayListHandle()) : -1;
}

mlt_producer CVXMIPlayList::GetClipHandle(int index) const
{
    return GetPlayListHandle() ? mlt_playlist_get_clip(GetPlayListHandle(), index) : nullptr;
}

void CVXMIPlayList::BeginAppendRun()
{
    // Runs nest: only the End that brings the count back to zero releases the cuts.
    ++m_nAppendRun;
}

void CVXMIPlayList::EndAppendRun()
{
    // An End without a Begin is ignored and cannot push the count below zero.
    if (m_nAppendRun == 0 || --m_nAppendRun > 0)
        return;
    CVXMIEditLock edit;
    // Noted before the release empties the vector; a run that held no cut, such as one of blanks
    // alone, needs no re-read.
    const bool held = !m_runCuts.empty();
    ReleaseRunCuts();
    // The list takes up what its new cuts changed unseen: the core re-reads
    // every entry when a clip's repeat count is set (set here to what it is).
    mlt_playlist_clip_info info;
    // A repeat count of zero or less is passed as 1.
    if (held && GetCount() > 0 && mlt_playlist_get_clip_info(GetPlayListHandle(), &info, GetCount() - 1) == 0)
        mlt_playlist_repeat_clip(GetPlayListHandle(), GetCount() - 1, info.repeat > 0 ? info.repeat : 1);
}

int CVXMIPlayList::AppendEntry(mlt_producer producer, int in, int out)
{
    mlt_playlist list = GetPlayListHandle();
    // Callers check the list first. A null producer stands for a blank; outside a run that goes to
    // a separate core call, which ignores in. As out is the last frame, a blank with out 24 lasts
    // 25 frames.
    if (m_nAppendRun)
        return vxmlcore_playlist_append_io(list, producer, in, out);
    return producer ? mlt_playlist_append_io(list, producer, in, out) : mlt_playlist_blank(list, out);
}

void CVXMIPlayList::HoldRunCut(int index)
{
    mlt_producer cut = GetClipHandle(index);
    if (!cut)
        return;
    // The cut's own changes (its section) and a filter attached to it (which
    // the core announces on the cut's media) would each make the list sum
    // all its entries: the cut's listeners and the list's listener on the
    // media wait for the run's end.
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(cut);
    // The extra reference keeps the cut valid until ReleaseRunCuts, even if it is removed from the
    // list during the run.
    mlt_properties_inc_ref(properties);
    mlt_events_block(properties, properties);
    m_runCuts.push_back(cut);
    mlt_producer parent = mlt_producer_cut_parent(cut);
    // Several cuts may share one media. It is referenced and blocked once, matching the single
    // unblock and close at the end; a producer that is its own parent was already handled as the
    // cut.
    if (!parent || parent == cut || std::find(m_runParents.begin(), m_runParents.end(), parent) != m_runParents.end())
        return;
    mlt_properties_inc_ref(MLT_PRODUCER_PROPERTIES(parent));
    mlt_events_block(MLT_PRODUCER_PROPERTIES(parent), GetPlayListHandle());
    m_runParents.push_back(parent);
}

void CVXMIPlayList::ReleaseRunCuts()
{
    for (mlt_producer cut : m_runCuts) {
        // Unblock before close, since the close may drop the last reference and free the cut.
        mlt_events_unblock(MLT_PRODUCER_PROPERTIES(cut), MLT_PRODUCER_PROPERTIES(cut));
        mlt_producer_close(cut);
    }
    m_runCuts.clear();
    for (mlt_producer parent : m_runParents) {
        mlt_events_unblock(MLT_PRODUCER_PROPERTIES(parent), GetPlayListHandle());
        mlt_producer_close(parent);
    }
    m_runParents.clear();
}

int CVXMIPlayList::AddBlank(int out)
{
    CVXMIEditLock edit;
    // The blank goes to the end, so its index is the new count less one, or -1 on failure.
    if (!GetPlayListHandle() || AppendEntry(nullptr, 0, out) != 0)
        return -1;
    return GetCount() - 1;
}

int CVXMIPlayList::InsertBlank(int index, int out)
{
    CVXMIEditLock edit;
    if (!GetPlayListHandle() || out < 0)
        return -1;
    mlt_playlist_insert_blank(GetPlayListHandle(), index, out);
    return index;
}

int CVXMIPlayList::ReplaceToBlank(int index)
{
    CVXMIEditLock edit;
    if (!IsClipIndex(index))
        return 0;
    // The core hands the removed clip back with a reference, which is dropped here because nobody
    // else receives it.
    mlt_producer taken = mlt_playlist_replace_with_blank(GetPlayListHandle(), index);
    if (!taken)
        return 0;
    mlt_producer_close(taken);
    return 1;
}

mlt_producer CVXMIPlayList::ReplaceWithBlank(int index)
{
    CVXMIEditLock edit;
    // Unlike ReplaceToBlank, this passes the removed clip and its reference to the caller, who
    // must close it.
    return IsClipIndex(index) ? mlt_playlist_replace_with_blank(GetPlayListHandle(), index) : nullptr;
}

void CVXMIPlayList::MarkNewClip(CVXMIProducer* source, int index)
{
    CVXMIProducer cut(GetClipHandle(index));
    // The cut is a producer with its own properties, so the type has to be stamped on it
    // separately from its source.
    UpdateObjectType(source, &cut);
}

int CVXMIPlayList::Add(CVXMIProducer* producer, int in, int out)
{
    CVXMIEditLock edit;
    if (!GetPlayListHandle() || !producer || !producer->GetProducerHandle() ||
        AppendEntry(producer->GetProducerHandle(), in, out) != 0)
        return -1;
    const int index = GetCount() - 1;
    // Held before MarkNewClip, so that the type it sets on the cut already falls under the event
    // block.
    if (m_nAppendRun)
        HoldRunCut(index);
    MarkNewClip(producer, index);
    return index;
}

int CVXMIPlayList::Insert(CVXMIProducer* producer, int index, int in, int out)
{
    CVXMIEditLock edit;
    if (!GetPlayListHandle() || !producer || !producer->GetProducerHandle())
        return -1;
    // Where the core puts it: an index outside the list appends.
    const int count = GetCount();
    // With 3 entries, index 7 or -1 becomes 3. The corrected value is needed below to mark the
    // right cut and to tell the caller where the clip went.
    if (index < 0 || index > count)
        index = count;
    if (mlt_playlist_insert(GetPlayListHandle(), producer->GetProducerHandle(), index, in, out) != 0)
        return -1;
    MarkNewClip(producer, index);
    return index;
}

int CVXMIPlayList::Remove(int index)
{
    CVXMIEditLock edit;
    if (!IsClipIndex(index))
        return 0;
    // Within a run the last entry leaves through the vxmlcore call; an entry further up takes the
    // framework's full removal. A held cut stays referenced and blocked until the run ends either
    // way.
    if (m_nAppendRun && index == GetCount() - 1)
        return Succeeded(vxmlcore_playlist_remove_last(GetPlayListHandle()));
    return Succeeded(mlt_playlist_remove(GetPlayListHandle(), index));
}

int CVXMIPlayList::Move(int from, int to)
{
    CVXMIEditLock edit;
    // Only a negative target is refused here; one past the end is left to the core.
    if (!IsClipIndex(from) || to < 0)
        return 0;
    return Succeeded(mlt_playlist_move(GetPlayListHandle(), from, to));
}

int CVXMIPlayList::GetStartPosition(int index) const
{
    return IsClipIndex(index) ? mlt_playlist_clip(GetPlayListHandle(), mlt_whence_relative_start, index) : -1;
}

int CVXMIPlayList::GetClipLength(int index) const
{
    mlt_playlist_clip_info info;
    if (!IsClipIndex(index) || mlt_playlist_get_clip_info(GetPlayListHandle(), &info, index) != 0)
        return 0;
    return info.frame_count;
}

int CVXMIPlayList::GetSection(int index, int& in, int& out) const
{
    mlt_playlist_clip_info info;
    // On a bad index in and out keep the caller's values, so the result must be checked before
    // they are used.
    if (!IsClipIndex(index) || mlt_playlist_get_clip_info(GetPlayListHandle(), &info, index) != 0)
        return 0;
    in = info.frame_in;
    out = info.frame_out;
    return 1;
}

int CVXMIPlayList::SetSection(int index, int in, int out)
{
    CVXMIEditLock edit;
    if (!GetPlayListHandle())
        return 0;
    // The index is not tested here; the core checks it and its status decides the result.
    return Succeeded(mlt_playlist_resize_clip(GetPlayListHandle(), index, in, out));
}

int CVXMIPlayList::GetPlayTime(int index, ST_RANGE& range, SVX_MTIME& start, SVX_MTIME& end) const
{
    mlt_playlist_clip_info info;
    if (!IsClipIndex(index) || mlt_playlist_get_clip_info(GetPlayListHandle(), &info, index) != 0)
        return 0;
    range.start = info.start;
    range.end = EndOf(info);
    GetPlayTime(range.start, start);
    // range.end lies one past the clip, while the end time belongs to its last frame: start 100
    // with 25 frames gives range 100 to 125 and an end time taken at 124.
    GetPlayTime(range.end - 1, end);
    return 1;
}

int CVXMIPlayList::GetPlayPosRange(int position, ST_RANGE& range) const
{
    if (!GetPlayListHandle())
        return 0;
    const int index = mlt_playlist_get_clip_index_at(GetPlayListHandle(), position);
    mlt_playlist_clip_info info;
    // A position that no entry covers can yield an index outside the list, which the index check
    // turns into 0.
    if (!IsClipIndex(index) || mlt_playlist_get_clip_info(GetPlayListHandle(), &info, index) != 0)
        return 0;
    range.start = info.start;
    range.end = EndOf(info);
    return 1;
}

void CVXMIPlayList::UpdateObjectType(CVXMIProducer* source, CVXMIProducer* cut)
{
    if (!source || !cut)
        return;
    const EVX_OBJ_TYPE type = source->GetObjectType();
    cut->SetObjectType(type);
    // A video source also remembers this list as its HTrack; adding the source to another list
    // overwrites that.
    if (type == EVX_OBJ_VIDEO)
        source->Set("HTrack", static_cast<void*>(GetPlayListHandle()));
}

int CVXMIPlayList::UpdateList(int index)
{
    CVXMIEditLock edit;
    mlt_producer clip = IsClipIndex(index) ? GetClipHandle(index) : nullptr;
    if (!clip)
        return 0;
    // The list re-reads the clip's section through the core's own calls
    // instead of writing its private entry record.
    mlt_playlist_resize_clip(GetPlayListHandle(), index, mlt_producer_get_in(clip), mlt_producer_get_out(clip));
    // The event is fired on the media behind the cut, so whoever listens there learns of the
    // change too. For a clip that is not a cut the parent is the clip itself.
    mlt_producer parent = mlt_producer_cut_parent(clip);
    mlt_events_fire(MLT_PRODUCER_PROPERTIES(parent), "producer-changed", mlt_event_data_none());
    return 1;
}

int CVXMIPlayList::InsertTransFilter(CVXMITransFilter* transFilter, int index)
{
    CVXMIEditLock edit;
    if (!GetPlayListHandle() || !transFilter || !transFilter->GetTransFilterHandle())
        return 0;
    // The core returns an index, or -1 on failure; an index of 0 is therefore a success and has to
    // be mapped to 1.
    return mlt_playlist_insert_transfilter(GetPlayListHandle(), transFilter->GetTransFilterHandle(), index) != -1 ? 1
                                                                                                                  : 0;
}

void CVXMIPlayList::RemoveTransFilter(CVXMITransFilter* transFilter)
{
    CVXMIEditLock edit;
    // Found by handle, so the caller need not know its current index; without a list or handle
    // nothing happens.
    if (GetPlayListHandle() && transFilter && transFilter->GetTransFilterHandle())
        mlt_playlist_remove_transfilter_by_handle(GetPlayListHandle(), transFilter->GetTransFilterHandle());
}

int CVXMIPlayList::MoveTransFilter(int from, int to, const ST_SECTION& section)
{
    CVXMIEditLock edit;
    if (!GetPlayListHandle())
        return 0;
    return Succeeded(mlt_playlist_move_transfilter(GetPlayListHandle(), from, to, section.in, section.out));
}

int CVXMIPlayList::SetTransFilterSection(int index, const ST_SECTION& section)
{
    CVXMIEditLock edit;
    if (!GetPlayListHandle())
        return 0;
    // Changes the section in place, whereas MoveTransFilter passes a new index and a section
    // together.
    return Succeeded(mlt_playlist_resize_transfilter(GetPlayListHandle(), index, section.in, section.out));
}

int CVXMIPlayList::UpdateTransFilterSection(int index)
{
    CVXMIEditLock edit;
    return GetPlayListHandle() ? Succeeded(mlt_playlist_update_transfilter_inout(GetPlayListHandle(), index)) : 0;
}

int CVXMIPlayList::UpdateTransFiltersSection()
{
    CVXMIEditLock edit;
    // The whole-list form of UpdateTransFilterSection; with no list the result is 0, the same as a
    // failure.
    return GetPlayListHandle() ? Succeeded(mlt_playlist_update_transfilters_inout(GetPlayListHandle())) : 0;
}
