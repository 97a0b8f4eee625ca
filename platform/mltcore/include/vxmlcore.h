/*
 * vxmlcore.h: the VXMLCore extension library over MLT 7, the framework core's
 * calls that stock MLT lacks (C interface). Handles follow MLT's rules: each
 * close drops one reference, the caller owns what a creator answers. Calls may
 * come from any thread unless a function says otherwise.
 *
 * Starting the core: call vxmlcore_factory_init in place of mlt_factory_init.
 * Closing: mlt_factory_close, as with stock MLT.
 */
#ifndef VXMLCORE_H
#define VXMLCORE_H

#include <framework/mlt.h>
#include <stdio.h>

/* Same marker as VXDefs.h: the library is built with hidden visibility. */
#ifndef VX_API
#define VX_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------ */
/* Start                                                                      */
/* ------------------------------------------------------------------------ */

/* The module folder's name beside the executable. */
#define VXMLCORE_MODULE_FOLDER "modules"

/* Our loader's service id; our core module makes it MLT_PRODUCER, so
 * mlt_factory_producer(profile, NULL, resource) reaches it. */
#define VXMLCORE_LOADER "VXCORE.loader"

/* Starts MLT on one module folder: directory when given, else the
 * MLT_REPOSITORY environment variable when set, else the folder
 * VXMLCORE_MODULE_FOLDER beside the running executable. Also makes our loader
 * the default producer when the core module was loaded. Each module the
 * program needs that did not load is named in MLT's log (error level), with
 * what fails without it. Answers the repository, or NULL when MLT could not
 * start or the folder lacks the avformat or core module (MLT is closed
 * again). A second call while MLT runs answers the running repository (MLT
 * keeps its first folder). */
VX_API mlt_repository vxmlcore_factory_init(const char *directory);

/* Writes into buffer (size bytes, zero-terminated) the folder that
 * vxmlcore_factory_init(NULL) would use. Answers 0, or 1 when it does not fit
 * or cannot be found. */
VX_API int vxmlcore_module_directory(char *buffer, size_t size);

/* The avformat decoders kept open. MLT's avformat producers share one cache
 * of decoders that drops its least recently used entry, even one whose frames
 * are still in flight, whose producer then crashes on those frames. After
 * vxmlcore_factory_init, every avformat producer counts the frames holding its
 * decoder, and beyond VXMLCORE_OPEN_DECODERS open decoders the least recently
 * used one that no frame holds is closed; more stay open only while more have
 * frames in flight. A closed decoder opens again at its producer's next
 * frame. vxmlcore_open_decoders answers how many are open now. An open
 * decoder of a played video keeps its codec's frames (some 30 MB for 640 x
 * 360 H.264 with FFmpeg's threads on 15 cores): a few idle ones spare the
 * reopening when playback comes back to them, many would fill the memory. */
#define VXMLCORE_OPEN_DECODERS 16
VX_API int vxmlcore_open_decoders(void);

/* The avformat producers' picture caches. Each avformat decoder keeps copies
 * of its last four pictures (at 1080p 4:2:2 some 16 MB), which a backward
 * step of the preview reads back; MLT makes that cache with its first
 * picture and keeps it while the decoder stays open. vxmlcore_set_image_caches(0)
 * (counted: caches stay off until each caller has set them on again) sets
 * "noimagecache" on every avformat producer, those made later too, and closes
 * their decoders that may hold a cache, at once when no frame holds them,
 * else at their next frame: each opens again at its next frame without a
 * cache. (1) clears the flags it set, and the caches come back with the next
 * pictures; a producer whose "noimagecache" its owner set keeps it. For work
 * that reads each picture once, such as an export. vxmlcore_image_caches
 * answers 1 while they are on. */
VX_API void vxmlcore_set_image_caches(int on);
VX_API int vxmlcore_image_caches(void);

/* ------------------------------------------------------------------------ */
/* Data properties whose destructor can be taken back                         */
/* ------------------------------------------------------------------------ */

/* mlt_properties_set_data, remembering the destructor so that
 * mlt_properties_data_clear_destructor can hand it back. Use it for every data
 * property whose ownership may later be taken over. Answers 0 on success.
 * Setting the pointer a property already holds again does not free it. */
VX_API int vxmlcore_properties_set_data(mlt_properties self, const char *name, void *value,
                                        int length, mlt_destructor destructor,
                                        mlt_serialiser serialiser);

/* Answers the destructor registered (through vxmlcore_properties_set_data)
 * with data property name, and leaves the data stored without one: a later
 * replace, clear or close of the property no longer frees it, so the caller
 * now owns the data. NULL when the property is missing, holds no data, or has
 * no destructor to hand over (also on a second call). */
VX_API mlt_destructor mlt_properties_data_clear_destructor(mlt_properties self, const char *name);

/* ------------------------------------------------------------------------ */
/* Pictures drawn into a rectangle of the output ("rf_rect")                 */
/* ------------------------------------------------------------------------ */

/* Stock MLT calls one conversion hook per frame (convert_image). A service
 * that can draw a picture into a rectangle keeps a second hook beside it: it
 * converts the frame's picture into the rectangle "rf_rect" (data: four
 * int32, left, top, right and bottom, right and bottom exclusive) of an
 * output of the frame's "out_width" x "out_height", leaving nothing outside
 * the rectangle, and sets the frame's "width" and "height" to that output
 * size when it drew so. Same signature and result as convert_image. */
typedef int (*vxmlcore_region_convert)(mlt_frame frame, uint8_t **image, mlt_image_format *format,
                                       mlt_image_format wanted);
VX_API void vxmlcore_frame_set_region_hook(mlt_frame frame, vxmlcore_region_convert hook);
VX_API vxmlcore_region_convert vxmlcore_frame_region_hook(mlt_frame frame);

/* Lets a tractor's "rf_rect" reach its pictures: attaches (once) a filter to
 * the tractor that copies the tractor's rectangle onto each frame and asks
 * for pictures of the consumer's size drawn into it: through the region hook
 * of the picture's frame, else letter-boxed on the CPU. Frames pass
 * unchanged while the tractor has no "rf_rect". Answers 0 on success. */
VX_API int vxmlcore_tractor_use_region(mlt_tractor tractor);

/* ------------------------------------------------------------------------ */
/* Transition filters: service type 12                                        */
/* ------------------------------------------------------------------------ */

/* The service type stock MLT does not know (mlt_service_chain_type is 11). */
#define mlt_service_transfilter_type ((mlt_service_type) 12)

typedef struct mlt_transfilter_s *mlt_transfilter;

/* Combines the two frames a play list hands over; answers the frame to use
 * (normally first, with work pushed on it). */
typedef mlt_frame (*mlt_transfilter_processor)(mlt_transfilter self, mlt_frame first,
                                               mlt_frame second);

/* A transition filter: a service (its handle is also its service and
 * properties handle) that a play list applies over a section of its own
 * positions. Properties: "in", "out" (play-list positions, inclusive),
 * "mlt_type" = "transfilter". */
struct mlt_transfilter_s {
    struct mlt_service_s parent;
    /* Optional: frees the implementation's own data (child) at the last
     * reference; the service itself is freed afterwards by the library. */
    void (*close)(mlt_transfilter self);
    /* The process slot; NULL hands the first frame through unchanged. */
    mlt_transfilter_processor process;
    /* Free for the implementation. */
    void *child;
};

#define MLT_TRANSFILTER_SERVICE(transfilter) (&(transfilter)->parent)
#define MLT_TRANSFILTER_PROPERTIES(transfilter) \
    MLT_SERVICE_PROPERTIES(MLT_TRANSFILTER_SERVICE(transfilter))

/* A new transition filter with one reference, in 0 and out 0, no process. */
VX_API mlt_transfilter mlt_transfilter_new(void);
/* Drops one reference; at zero calls the close slot, then frees the service
 * (mlt_properties_close and mlt_service_close on it end here too). NULL is
 * ignored. */
VX_API void mlt_transfilter_close(mlt_transfilter self);

VX_API mlt_position mlt_transfilter_get_in(mlt_transfilter self);
VX_API mlt_position mlt_transfilter_get_out(mlt_transfilter self);
/* out - in + 1; 0 for NULL or an empty section. */
VX_API mlt_position mlt_transfilter_get_length(mlt_transfilter self);
/* 0 on success, 1 for NULL. Play lists apply a new section once told
 * (mlt_playlist_resize_transfilter or the update calls). */
VX_API int mlt_transfilter_set_in_and_out(mlt_transfilter self, mlt_position in, mlt_position out);
/* (position of frame - in) / length: 0 on the section's first frame; 0 for
 * NULL arguments or an empty section. */
VX_API double mlt_transfilter_get_progress(mlt_transfilter self, mlt_frame frame);
/* Calls the process slot; answers first when there is none. */
VX_API mlt_frame mlt_transfilter_process(mlt_transfilter self, mlt_frame first, mlt_frame second);

/* Creates a registered transition filter by id (argument passed to its init)
 * and sets "mlt_type", "mlt_service" and "_profile" like MLT's own factory
 * calls. NULL when the id is unknown or its init fails. */
VX_API mlt_transfilter mlt_factory_transfilter(mlt_profile profile, const char *id,
                                               const void *argument);

/* mlt_repository_register that also takes type 12 (transition filters) into
 * our own registry of that repository; other types go to MLT unchanged. Call
 * it from a module's mlt_register. init gets (profile, type, id, argument) and
 * answers the new service (an mlt_transfilter for type 12). */
VX_API void vxmlcore_repository_register(mlt_repository repository, mlt_service_type type,
                                         const char *id, mlt_register_callback init);

/* Answers 1 when a transition filter id is registered with repository. */
VX_API int vxmlcore_repository_has_transfilter(mlt_repository repository, const char *id);

/* mlt_service_identify that also knows transition filters (answers 12). */
VX_API mlt_service_type vxmlcore_service_identify(mlt_service service);

/* ------------------------------------------------------------------------ */
/* Transition filters on a play list                                          */
/* ------------------------------------------------------------------------ */
/*
 * A play list keeps an ordered list of transition filters. Each applies over
 * its section (play-list positions in..out inclusive, as last told to the list)
 * without moving any clip or changing the list's length. For a position p in a
 * section the list pulls two frames and calls the filter's process
 * (filter, first, second), then uses the frame it answers:
 *  - the section's boundary b is the clip boundary (the start of an entry, or
 *    the end of the list) in in..out+1 nearest to the section's middle (the
 *    earlier on a tie, the later when the filter's int property "side" is 2:
 *    it lies over a clip's end, as long as the clip); a section holding no
 *    boundary has none;
 *  - first is the frame the list itself would give at p (same position);
 *  - second is the other side's nearest frame: the entry starting at b at its
 *    first frame when p < b, the entry ending at b at its last frame when
 *    p >= b, or a blank (black, silent) frame when that side is a blank, lies
 *    outside the list, or there is no boundary;
 *  - first gets the int property "order": 0 when it comes from the earlier
 *    side (p < b or no boundary), 1 when from the later side (p >= b).
 * Thread: the calls below may run while a consumer pulls frames.
 */

/* Inserts at index (0..count; any other index appends). Takes a reference of
 * its own and reads the filter's section. Answers the index, or -1 for NULL
 * arguments or a filter already on this list. */
VX_API int mlt_playlist_insert_transfilter(mlt_playlist self, mlt_transfilter transfilter,
                                           int index);
/* Removes the filter and drops the list's reference. 0 on success, 1 when it
 * is not on the list. */
VX_API int mlt_playlist_remove_transfilter_by_handle(mlt_playlist self,
                                                     mlt_transfilter transfilter);
/* Moves entry from to index to (clamped to the list) and gives it the section
 * in..out (set on the filter too). 0 on success, 1 for a bad from or section. */
VX_API int mlt_playlist_move_transfilter(mlt_playlist self, int from, int to, mlt_position in,
                                         mlt_position out);
/* Gives entry index the section in..out (set on the filter too). 0 or 1. */
VX_API int mlt_playlist_resize_transfilter(mlt_playlist self, int index, mlt_position in,
                                           mlt_position out);
/* Re-reads the section of entry index from its filter (after
 * mlt_transfilter_set_in_and_out). 0 or 1. */
VX_API int mlt_playlist_update_transfilter_inout(mlt_playlist self, int index);
/* The same for every entry. 0, or 1 for a NULL list. */
VX_API int mlt_playlist_update_transfilters_inout(mlt_playlist self);
/* Number of transition filters on the list (0 for NULL). */
VX_API int mlt_playlist_transfilter_count(mlt_playlist self);
/* The filter at index, borrowed (NULL outside the list). */
VX_API mlt_transfilter mlt_playlist_get_transfilter(mlt_playlist self, int index);

/* ------------------------------------------------------------------------ */
/* Appending to a long play list                                              */
/* ------------------------------------------------------------------------ */

/* As mlt_playlist_append_io (producer NULL: as mlt_playlist_blank(self, out)),
 * in a time that does not grow with the list. The core's append sums every
 * entry's frames once per append, so a track read clip by clip takes time
 * quadratic in its clips; here the core appends with only the new entry in
 * view and the list's "length" and "out" grow by that entry's frames. The list
 * is left as the core's append leaves it, and it fires "producer-changed"
 * once, as that does. Thread: the caller keeps consumers off the list, as for
 * every edit. Answers 0, or 1 with the list unchanged. */
VX_API int vxmlcore_playlist_append_io(mlt_playlist self, mlt_producer producer, mlt_position in,
                                       mlt_position out);
/* As mlt_playlist_remove(self, count - 1), in a time that does not grow with
 * the list (a track emptied from its end): the core removes the entry with
 * only it in view, and the list's "length" and "out" shrink by its frames.
 * The list's position stays, or goes to the new end when it lay in the
 * removed entry, as with the core's remove. Thread: as above. Answers 0, or 1
 * with the list unchanged. */
VX_API int vxmlcore_playlist_remove_last(mlt_playlist self);

/* ------------------------------------------------------------------------ */
/* Transitions and log                                                        */
/* ------------------------------------------------------------------------ */

/* Progress that reaches 1 on the section's last frame:
 * (position - in) / (out - in); 1 for a one-frame section. A transition
 * without out (always on) measures over its frame's producer, as MLT's own
 * mlt_transition_get_progress. 0 for NULL arguments. */
VX_API double mlt_transition_get_progress2(mlt_transition self, mlt_frame frame);

/* Sends MLT's log lines (at the level of mlt_log_set_level) to stream; NULL
 * silences the log. The stream must stay open while it is set. */
VX_API void mlt_log_set_streamptr(FILE *stream);

#ifdef __cplusplus
}
#endif

#endif /* VXMLCORE_H */
