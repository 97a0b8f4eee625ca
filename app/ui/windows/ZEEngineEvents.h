// The engine events: wParam of ZE_ENGINE_EVENT, which the clip plant posts
// to the main frame from the engine's consumer thread; the frame and the
// clip manager act on the user-interface thread.
#pragma once

enum EZE_ENGINE_EVENT : int {
    ZE_ENGINE_EVT_EXPORT_PROGRESS = 0, // the engine's progress record
    ZE_ENGINE_EVT_FRAME_SHOWN = 1,     // the plant's play target, or none
    ZE_ENGINE_EVT_PLAY_STATE = 2,      // ZE_PLAY_PLAYING, ZE_PLAY_PAUSED, other: stop
    ZE_ENGINE_EVT_RANGE_END = 3,       // none: the end of the play range
    ZE_ENGINE_EVT_SEEK = 4,            // frame position
    ZE_ENGINE_EVT_DELETE_TRACKS = 5,   // none: the removed tracks may go
    // The plant's count of play-target switches, posted by the switch itself
    // (UI thread): events 2 to 4 queued before it are about an earlier
    // target and are dropped.
    ZE_ENGINE_EVT_TARGET_SWITCHED = 6,
};
