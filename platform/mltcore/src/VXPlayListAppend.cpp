// An append to a play list, and a removal of its last entry, whose time does
// not grow with the list: the core appends at list[count] and then sums the
// frames of entries 0..count (a removal sums them too), so the list is shown
// to it with only the entry concerned for the one call and its entries put
// back.
#include "vxmlcore.h"

#include <cstdlib>
#include <cstring>

namespace {

// Room for one more entry, so that the core's append, which sees an empty
// list, never has to grow the array it cannot see. Doubles (the core adds
// ten at a time) with the allocator the core frees the array with.
bool MakeRoom(mlt_playlist self)
{
    if (self->count < self->size)
        return true;
    const int size = self->size < 8 ? 16 : self->size * 2;
    void* grown = std::realloc(self->list, size_t(size) * sizeof *self->list);
    if (!grown)
        return false;
    self->list = static_cast<playlist_entry**>(grown);
    std::memset(self->list + self->size, 0, size_t(size - self->size) * sizeof *self->list);
    self->size = size;
    return true;
}

int CoreAppend(mlt_playlist self, mlt_producer producer, mlt_position in, mlt_position out)
{
    return producer ? mlt_playlist_append_io(self, producer, in, out) : mlt_playlist_blank(self, out);
}

} // namespace

extern "C" int vxmlcore_playlist_append_io(mlt_playlist self, mlt_producer producer, mlt_position in,
                                           mlt_position out)
{
    if (!self)
        return 1;
    const int count = self->count;
    if (count == 0)
        return CoreAppend(self, producer, in, out) != 0 ? 1 : 0;
    if (!MakeRoom(self))
        return 1;
    mlt_properties properties = MLT_PLAYLIST_PROPERTIES(self);
    const mlt_position length = mlt_properties_get_position(properties, "length");
    playlist_entry* const first = self->list[0];
    // The list's own listener (its length and out changing fire
    // "producer-changed") stays quiet while it shows one entry.
    mlt_events_block(properties, properties);
    self->count = 0;
    const int error = CoreAppend(self, producer, in, out);
    playlist_entry* const added = self->count == 1 ? self->list[0] : nullptr;
    // With only the new entry in view the core set the length to its frames.
    const mlt_position frames = added ? mlt_properties_get_position(properties, "length") : 0;
    self->list[0] = first;
    self->count = count;
    if (!added) {
        mlt_properties_set_position(properties, "length", length);
        mlt_properties_set_position(properties, "out", length - 1);
        mlt_events_unblock(properties, properties);
        return 1;
    }
    self->list[count] = added;
    self->count = count + 1;
    mlt_properties_set_position(properties, "length", length + frames);
    mlt_events_unblock(properties, properties);
    mlt_properties_set_position(properties, "out", length + frames - 1);
    return error == 0 ? 0 : 1;
}

extern "C" int vxmlcore_playlist_remove_last(mlt_playlist self)
{
    if (!self || self->count <= 0)
        return 1;
    const int count = self->count;
    if (count == 1)
        return mlt_playlist_remove(self, 0) != 0 ? 1 : 0;
    mlt_properties properties = MLT_PLAYLIST_PROPERTIES(self);
    mlt_producer producer = MLT_PLAYLIST_PRODUCER(self);
    const mlt_position length = mlt_properties_get_position(properties, "length");
    const mlt_position position = mlt_producer_position(producer);
    playlist_entry* const first = self->list[0];
    playlist_entry* const last = self->list[count - 1];
    mlt_events_block(properties, properties);
    self->list[0] = last;
    self->count = 1;
    mlt_playlist_clip_info info;
    const mlt_position frames = mlt_playlist_get_clip_info(self, &info, 0) == 0 ? info.frame_count : 0;
    const int error = mlt_playlist_remove(self, 0);
    const bool removed = self->count == 0;
    self->list[0] = first;
    self->count = count;
    if (!removed) {
        self->list[count - 1] = last;
        mlt_properties_set_position(properties, "length", length);
        mlt_properties_set_position(properties, "out", length - 1);
        mlt_producer_seek(producer, position);
        mlt_events_unblock(properties, properties);
        return 1;
    }
    self->list[count - 1] = nullptr;
    self->count = count - 1;
    const mlt_position rest = length - frames;
    // The core moves the position before the list shrinks (so it may stand
    // at the new end).
    mlt_properties_set_position(properties, "length", length);
    mlt_properties_set_position(properties, "out", length - 1);
    mlt_producer_seek(producer, position >= rest ? rest : position);
    mlt_properties_set_position(properties, "length", rest);
    mlt_events_unblock(properties, properties);
    mlt_properties_set_position(properties, "out", rest - 1);
    return error == 0 ? 0 : 1;
}
