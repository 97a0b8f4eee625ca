// An append to a play list whose time does not grow with the list: the core
// appends at list[count] and then sums the frames of entries 0..count, so the
// list is shown to it as empty for the one call and its entries put back.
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
