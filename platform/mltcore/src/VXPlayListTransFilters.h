// CVXPlayListTransFilters: the transition filters of one play list and the
// frame hook that applies them over their sections. Owned by its play list (a
// private data property, freed with the list); holds one reference on each
// filter. Any thread: edits come from the UI thread while a consumer thread
// pulls frames; the entries are guarded by its own mutex, frames are pulled
// outside it.
#pragma once

#include <mutex>
#include <vector>

#include "vxmlcore.h"

class CVXPlayListTransFilters {
public:
    // The list's transition filters; created (and the hook installed) on demand.
    static CVXPlayListTransFilters* Of(mlt_playlist list, bool create);

    ~CVXPlayListTransFilters();
    CVXPlayListTransFilters(const CVXPlayListTransFilters&) = delete;
    CVXPlayListTransFilters& operator=(const CVXPlayListTransFilters&) = delete;

    int Insert(mlt_transfilter filter, int index);
    int Remove(mlt_transfilter filter);
    int Move(int from, int to, mlt_position in, mlt_position out);
    int Resize(int index, mlt_position in, mlt_position out);
    int Update(int index);
    int UpdateAll();
    int Count();
    mlt_transfilter At(int index);

private:
    using GetFrameFunc = int (*)(mlt_producer, mlt_frame_ptr, int);

    struct Entry {
        mlt_transfilter filter;
        mlt_position in;
        mlt_position out;
    };

    explicit CVXPlayListTransFilters(mlt_playlist list);

    static void Destroy(void* self);
    static int GetFrame(mlt_producer producer, mlt_frame_ptr frame, int index);

    // The entry covering position, with a reference of the caller's own.
    bool Active(mlt_position position, Entry& active);
    // Transparent black and silent, in the effects' picture chain when the
    // GL module is there, for a side with no clip (MLT's own blank is white).
    mlt_producer Black();
    int Apply(const Entry& active, mlt_position position, mlt_frame_ptr frame, int index);

    mlt_playlist m_list;
    GetFrameFunc m_listGetFrame;
    mlt_producer m_black = nullptr;
    std::mutex m_lock;
    std::vector<Entry> m_entries;
};
