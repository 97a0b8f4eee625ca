/*
 * Blends the clips of a play list where they meet, by putting its own function in place of the
 * list's get_frame. The state for a list is made at the first insert and found again through a
 * property of the list. For each frame pulled, the hook looks for a section that covers the
 * position; if there is one, it pulls a second frame from the neighbouring clip and gives both to
 * the transition filter. The C functions at the end are thin wrappers that look up the state and
 * pass the edit on.
 */
#include "VXPlayListTransFilters.h"

#include "VXFramePairing.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kPropertyName = "_vxcore.transfilters";

// Every play list shares MLT's own frame function; kept for a hook that finds
// no list state (which would mean someone removed our private property).
std::atomic<int (*)(mlt_producer, mlt_frame_ptr, int)> g_listGetFrame{nullptr};

// Shared by all lists: it keeps two threads from both making a state for the same list.
std::mutex g_createLock;

// Both ends belong to the section, so in == out is a section of one frame.
bool ValidSection(mlt_position in, mlt_position out)
{
    return in >= 0 && out >= in;
}

// The frame returned is the caller's to close; null when the source gives none. The seek is needed
// at every call, since the producer may stand anywhere after earlier pulls.
mlt_frame Pull(const vxcore::FrameSource& source, int index)
{
    mlt_frame frame = nullptr;
    mlt_producer_seek(source.producer, source.offset);
    if (mlt_service_get_frame(MLT_PRODUCER_SERVICE(source.producer), &frame, index) != 0)
        return nullptr;
    return frame;
}

// Hands owner the frame's last reference: it is closed with owner.
void Attach(mlt_frame owner, mlt_frame frame)
{
    // A fresh name for each attachment: setting a property under a name already in use would
    // replace the earlier frame and close it while owner may still need it.
    static std::atomic<unsigned> serial{0};
    const std::string name = "_vxcore.transfilter.frame." + std::to_string(++serial);
    mlt_properties_set_data(MLT_FRAME_PROPERTIES(owner), name.c_str(), frame, 0,
                            reinterpret_cast<mlt_destructor>(mlt_frame_close), nullptr);
}

} // namespace

// Has to run before the hook goes in, because it keeps the list's current get_frame; reading it
// afterwards would make the hook call itself.
CVXPlayListTransFilters::CVXPlayListTransFilters(mlt_playlist list)
    : m_list(list), m_listGetFrame(MLT_PLAYLIST_PRODUCER(list)->get_frame)
{
}

CVXPlayListTransFilters::~CVXPlayListTransFilters()
{
    for (const auto& entry : m_entries)
        mlt_transfilter_close(entry.filter);
    mlt_producer_close(m_black);
}

// Made at first use and kept until the destructor. Takes m_lock, which is not recursive, so it
// must not be called with that lock held. If the colour producer can't be made, the list's own
// blank stands in and the next call tries again.
mlt_producer CVXPlayListTransFilters::Black()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_black) {
        mlt_profile profile = mlt_service_profile(MLT_PLAYLIST_SERVICE(m_list));
        // Transparent: where the side with no clip shows, the tracks below
        // show through (on the lowest track the black under them all).
        m_black = mlt_factory_producer(profile, "color", "0x00000000");
        // Into the effects' picture chain, as every clip goes: a filter of
        // the chain needs both sides there, and a side of bytes left the
        // clip passing unchanged.
        if (mlt_filter convert = m_black ? mlt_factory_filter(profile, "movit.convert", nullptr) : nullptr) {
            // The attachment holds its own reference on the filter, so the one from the factory is
            // given back right after.
            mlt_producer_attach(m_black, convert);
            mlt_filter_close(convert);
        }
    }
    return m_black ? m_black : &m_list->blank;
}

void CVXPlayListTransFilters::Destroy(void* self)
{
    delete static_cast<CVXPlayListTransFilters*>(self);
}

// Returns null for a null list, and also when there is no state and create is false.
CVXPlayListTransFilters* CVXPlayListTransFilters::Of(mlt_playlist list, bool create)
{
    if (!list)
        return nullptr;
    mlt_properties properties = MLT_PLAYLIST_PROPERTIES(list);
    auto find = [properties] {
        return static_cast<CVXPlayListTransFilters*>(
            mlt_properties_get_data(properties, kPropertyName, nullptr));
    };
    // Frames look it up every time: only creation takes the lock.
    CVXPlayListTransFilters* self = find();
    if (self || !create)
        return self;
    // Looked up again under the lock, as another thread may have made the state since the first
    // look.
    std::lock_guard<std::mutex> guard(g_createLock);
    if ((self = find()))
        return self;
    self = new CVXPlayListTransFilters(list);
    if (mlt_properties_set_data(properties, kPropertyName, self, 0, Destroy, nullptr) != 0) {
        delete self;
        return nullptr;
    }
    // Only the first list stores its function here; the exchange fails for later ones and leaves
    // the value alone.
    GetFrameFunc expected = nullptr;
    g_listGetFrame.compare_exchange_strong(expected, self->m_listGetFrame);
    // The hook goes in last, once the state can be found through the property.
    MLT_PLAYLIST_PRODUCER(list)->get_frame = GetFrame;
    return self;
}

// Returns the index the filter ended up at, or -1 if it is already in the list. An index out of
// range appends: with 2 entries, both -1 and 7 become 2. The section is copied from the filter
// here, and later changes made on the filter itself count only after Update or UpdateAll.
int CVXPlayListTransFilters::Insert(mlt_transfilter filter, int index)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto& entry : m_entries)
        if (entry.filter == filter)
            return -1;
    const int count = static_cast<int>(m_entries.size());
    if (index < 0 || index > count)
        index = count;
    mlt_properties_inc_ref(MLT_TRANSFILTER_PROPERTIES(filter));
    m_entries.insert(m_entries.begin() + index,
                     {filter, mlt_transfilter_get_in(filter), mlt_transfilter_get_out(filter)});
    return index;
}

int CVXPlayListTransFilters::Remove(mlt_transfilter filter)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = std::find_if(m_entries.begin(), m_entries.end(),
                               [filter](const Entry& entry) { return entry.filter == filter; });
        if (it == m_entries.end())
            return 1;
        m_entries.erase(it);
    }
    // Gives back the reference Insert took, after the lock is released, so that freeing the filter
    // does not happen under it. A frame being made at this moment has its own reference from
    // Active.
    mlt_transfilter_close(filter);
    return 0;
}

// Moves an entry and gives it a new section in one step under the lock, so no frame sees the one
// without the other.
int CVXPlayListTransFilters::Move(int from, int to, mlt_position in, mlt_position out)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const int count = static_cast<int>(m_entries.size());
    if (from < 0 || from >= count || !ValidSection(in, out))
        return 1;
    // The check above guarantees at least one entry, so the range is valid. The target counts in
    // the list after the erase: moving 0 to 2 in A, B, C gives B, C, A.
    to = std::clamp(to, 0, count - 1);
    Entry entry = m_entries[from];
    mlt_transfilter_set_in_and_out(entry.filter, in, out);
    entry.in = in;
    entry.out = out;
    m_entries.erase(m_entries.begin() + from);
    m_entries.insert(m_entries.begin() + to, entry);
    return 0;
}

// Sets the section on the filter and in the entry together, since Active reads only the entry's
// copy.
int CVXPlayListTransFilters::Resize(int index, mlt_position in, mlt_position out)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (index < 0 || index >= static_cast<int>(m_entries.size()) || !ValidSection(in, out))
        return 1;
    Entry& entry = m_entries[index];
    mlt_transfilter_set_in_and_out(entry.filter, in, out);
    entry.in = in;
    entry.out = out;
    return 0;
}

// Takes over whatever section the filter has, without checking it; Active passes over an entry
// whose section is not valid.
int CVXPlayListTransFilters::Update(int index)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return 1;
    Entry& entry = m_entries[index];
    entry.in = mlt_transfilter_get_in(entry.filter);
    entry.out = mlt_transfilter_get_out(entry.filter);
    return 0;
}

int CVXPlayListTransFilters::UpdateAll()
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto& entry : m_entries) {
        entry.in = mlt_transfilter_get_in(entry.filter);
        entry.out = mlt_transfilter_get_out(entry.filter);
    }
    return 0;
}

int CVXPlayListTransFilters::Count()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_entries.size());
}

// The pointer comes without a reference of its own, unlike the one from Active: it is borrowed
// from the entry.
mlt_transfilter CVXPlayListTransFilters::At(int index)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return nullptr;
    return m_entries[index].filter;
}

// Where sections overlap, the entry with the lower index wins: with 0..50 before 40..90, position
// 45 gets the first. Order in m_entries is therefore priority.
bool CVXPlayListTransFilters::Active(mlt_position position, Entry& active)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto& entry : m_entries) {
        if (ValidSection(entry.in, entry.out) && position >= entry.in && position <= entry.out) {
            active = entry;
            // Taken while the lock is still held; otherwise a Remove on another thread could free
            // the filter before the caller uses it.
            mlt_properties_inc_ref(MLT_TRANSFILTER_PROPERTIES(active.filter));
            return true;
        }
    }
    return false;
}

int CVXPlayListTransFilters::GetFrame(mlt_producer producer, mlt_frame_ptr frame, int index)
{
    auto list = static_cast<mlt_playlist>(producer->child);
    CVXPlayListTransFilters* self = Of(list, false);
    if (!self)
        return g_listGetFrame.load()(producer, frame, index);

    // Read before the list's own call moves the play head on.
    const mlt_position position = mlt_producer_frame(producer);
    Entry active{};
    if (!self->Active(position, active))
        return self->m_listGetFrame(producer, frame, index);
    const int error = self->Apply(active, position, frame, index);
    // Gives back the reference taken by Active.
    mlt_transfilter_close(active.filter);
    return error;
}

int CVXPlayListTransFilters::Apply(const Entry& active, mlt_position position,
                                   mlt_frame_ptr frame, int index)
{
    // The list makes its frame first, which moves its play head; the pairing below therefore works
    // from the position read earlier.
    const int error = m_listGetFrame(MLT_PLAYLIST_PRODUCER(m_list), frame, index);
    if (error != 0 || !*frame)
        return error;
    mlt_frame first = *frame;

    // Side 2: over a clip's end (a section as long as its clip holds the
    // clip's start too).
    const bool overEnd = mlt_properties_get_int(MLT_TRANSFILTER_PROPERTIES(active.filter), "side") == 2;
    vxcore::FramePairing pairing = vxcore::PairFramesAt(m_list, active.in, active.out, position, overEnd);
    if (!pairing.second.producer)
        pairing.second.producer = Black();
    mlt_frame second = Pull(pairing.second, index);
    if (!second) {
        mlt_log_warning(MLT_PLAYLIST_SERVICE(m_list),
                        "[VXMLCore] no second frame at %d; transition filter skipped\n", position);
        // Still a success: *frame holds the list's own frame, which plays without the transition.
        return 0;
    }
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(first), "order", pairing.order);

    mlt_frame result = mlt_transfilter_process(active.filter, first, second);
    // One frame goes out, and each input that is not that frame is attached to it. MLT renders
    // pictures on demand, so the inputs must live until the result is closed. A null result falls
    // back to the first frame.
    if (!result || result == first) {
        result = first;
        Attach(first, second);
    } else if (result == second) {
        Attach(second, first);
    } else {
        Attach(result, first);
        Attach(result, second);
    }
    *frame = result;
    return 0;
}

// The one call here that creates the state and installs the hook; the others leave a list without
// transition filters untouched.
extern "C" int mlt_playlist_insert_transfilter(mlt_playlist self, mlt_transfilter transfilter,
                                               int index)
{
    if (!self || !transfilter)
        return -1;
    CVXPlayListTransFilters* filters = CVXPlayListTransFilters::Of(self, true);
    return filters ? filters->Insert(transfilter, index) : -1;
}

extern "C" int mlt_playlist_remove_transfilter_by_handle(mlt_playlist self,
                                                         mlt_transfilter transfilter)
{
    // Of returns null for a null list as well, so self needs no check of its own.
    CVXPlayListTransFilters* filters = CVXPlayListTransFilters::Of(self, false);
    return filters && transfilter ? filters->Remove(transfilter) : 1;
}

extern "C" int mlt_playlist_move_transfilter(mlt_playlist self, int from, int to,
                                             mlt_position in, mlt_position out)
{
    CVXPlayListTransFilters* filters = CVXPlayListTransFilters::Of(self, false);
    return filters ? filters->Move(from, to, in, out) : 1;
}

extern "C" int mlt_playlist_resize_transfilter(mlt_playlist self, int index, mlt_position in,
                                               mlt_position out)
{
    CVXPlayListTransFilters* filters = CVXPlayListTransFilters::Of(self, false);
    return filters ? filters->Resize(index, in, out) : 1;
}

extern "C" int mlt_playlist_update_transfilter_inout(mlt_playlist self, int index)
{
    CVXPlayListTransFilters* filters = CVXPlayListTransFilters::Of(self, false);
    return filters ? filters->Update(index) : 1;
}

extern "C" int mlt_playlist_update_transfilters_inout(mlt_playlist self)
{
    if (!self)
        return 1;
    // A list that never had a transition filter has nothing to update and reports success, while a
    // null list is an error.
    CVXPlayListTransFilters* filters = CVXPlayListTransFilters::Of(self, false);
    return filters ? filters->UpdateAll() : 0;
}

extern "C" int mlt_playlist_transfilter_count(mlt_playlist self)
{
    CVXPlayListTransFilters* filters = CVXPlayListTransFilters::Of(self, false);
    return filters ? filters->Count() : 0;
}

extern "C" mlt_transfilter mlt_playlist_get_transfilter(mlt_playlist self, int index)
{
    CVXPlayListTransFilters* filters = CVXPlayListTransFilters::Of(self, false);
    return filters ? filters->At(index) : nullptr;
}
