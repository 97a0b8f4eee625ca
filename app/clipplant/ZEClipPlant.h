// CZEClipPlant: the main program's one holder of the editing engine. It loads
// the engine, keeps what the preview shows (mode and play target) and the play
// state, sends every preview switch, play, pause and seek to the engine, wraps
// the named commands the program uses, probes the hardware encoders, and turns
// the engine's host callbacks into messages posted to the main frame.
//
// Owned by the main frame (made first in its initialisation, deleted with it);
// reachable through ZE_GetClipPlant() while it lives. Everything runs on the UI
// thread except ZE_EngineCallback / OnEngineEvent, which run on the engine's
// consumer thread and touch only the flags (atomic read-modify-writes), the
// target's position, play time and stale bit (one atomic word) and the queue.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include "VXInterface.h"
#include "VXValue.h"
#include "ZEEngInterface.h"
#include "ui/UiTypes.h"

namespace ui {
class Wnd;
}

class CZEClipPlant;
struct SVX_MTIME;

// Flag bits of the plant.
enum : uint8_t {
    ZE_PLANT_FRAME_SHOWN = 0x01,
    ZE_PLANT_QUIET_SEEK = 0x02,
    ZE_PLANT_SEEK_LOCK = 0x04,
    ZE_PLANT_TRACKS_REMOVED = 0x08,
    ZE_PLANT_SEEK_IN_PLAY = 0x10,
    ZE_PLANT_PLAY_AFTER_SEEK = 0x20,
    ZE_PLANT_RANGE_END = 0x40,
};

// Preview modes and play states.
enum : int32_t {
    ZE_PREVIEW_PRODUCER = 1,
    ZE_PREVIEW_TIMELINE = 2,
    ZE_PREVIEW_OBJECT_FRAMES = 5,
    ZE_PREVIEW_TRACK_CLIP = 6,
};
enum : int32_t { ZE_PLAY_NONE = 0, ZE_PLAY_PLAYING = 1, ZE_PLAY_PAUSED = 2 };

// Play time as the engine gives it: hours, minutes, seconds, frames.
struct SZE_PLAY_TIME {
    uint8_t hours = 0;
    uint8_t minutes = 0;
    uint8_t seconds = 0;
    uint8_t frames = 0;
    bool operator==(const SZE_PLAY_TIME&) const = default;
};

// What the preview shows. Owned by the plant; the UI thread reads position
// and play time when ZE_ENGINE_EVT_FRAME_SHOWN arrives, the consumer thread
// writes them: both live in one atomic word so a reader never sees them torn.
class CZEPlayTarget {
public:
    enum : uint8_t { kStale = 0x01, kRepeat = 0x02 };

    explicit CZEPlayTarget(CZEClipPlant* plant) : m_pPlant(plant) {}
    CZEPlayTarget(const CZEPlayTarget&) = delete;
    CZEPlayTarget& operator=(const CZEPlayTarget&) = delete;

    // Sets the stale bit and shows producer from start (see the plant).
    void Attach(CVXIFObject* producer, int start);

    bool IsStale() const { return (m_flags.load() & kStale) != 0; }
    bool IsRepeat() const { return (m_flags.load() & kRepeat) != 0; }
    void ToggleRepeat() { m_flags.fetch_xor(kRepeat); }
    uint8_t GetFlags() const { return m_flags.load(); }

    int GetPosition() const { return int32_t(uint32_t(m_positionTime.load())); }
    SZE_PLAY_TIME GetPlayTime() const;
    // Position and play time read together.
    void GetPositionAndTime(int& position, SZE_PLAY_TIME& time) const;
    // Stores both at once, then the request they answer (the shown frame's
    // generation, 0 when not counted); clearStale also clears the stale bit
    // (the callback's shown-frame and past-range steps).
    void StorePosition(int position, const SZE_PLAY_TIME& time, bool clearStale, uint32_t generation = 0);
    // The request the stored position answers. Read before the position: a
    // newer request's count is stored after its position.
    uint32_t GetGeneration() const { return m_generation.load(); }

    CZEClipPlant* m_pPlant;
    CVXIFObject* m_pProducer = nullptr; // not owned
    int m_nPlayLength = 0;
    int m_nDuration = 0;
    SZE_PLAY_TIME m_durationTime;
    int m_nAppliedIn = 0;
    int m_nAppliedOut = 0;
    int m_nLoadedIn = 0;
    int m_nLoadedOut = 0;

private:
    std::atomic<uint8_t> m_flags {0};
    // Low 32 bits the position, high 32 bits the play time bytes.
    std::atomic<uint64_t> m_positionTime {0};
    std::atomic<uint32_t> m_generation {0};
};

class CZEEIFObjProperty;

class CZEClipPlant : public CZEEngInterface {
public:
    // Loads the engine and makes the one plant; null when a plant exists
    // (the existing one is left alone) or the engine cannot load. frame
    // receives every posted message (its handle is read at each post).
    static CZEClipPlant* Create(ui::Wnd* frame);
    // The same over an engine the caller keeps (never unloaded by the
    // plant): stand-in engines that record calls the real one cannot show.
    static CZEClipPlant* CreateWith(ui::Wnd* frame, CVXInterface* engine);
    ~CZEClipPlant() override;

    // Consumer thread: see the message table in the header of the .cpp.
    int OnEngineEvent(unsigned type, void* a, void* b);

    // Preview switching.
    void ShowProducer(CVXIFObject* producer);
    void ShowTimelineAt(int position);
    void ShowObjectFrames(CVXIFObject* producer, CVXIFObject** hiddenTracks, int count);
    void ShowTrackClipAt(CVXIFObject* trackClip, int trackIndex, int position);
    int LoadProducer(CVXIFObject* producer);
    // Shows one track clip on its own for an export (mode 4).
    void ShowTrackClipForOutput(CVXIFObject* trackClip, int position);
    void ReleaseProducer(CVXIFObject* producer);

    // Playback.
    void PlayFrom(int start);
    void Pause();
    void Seek(int position, bool quiet);
    int GetPlayTimeAt(CVXIFObject* producer, int position, SZE_PLAY_TIME* time);
    int UpdatePlayTime(SZE_PLAY_TIME* time, int* changed);

    // Producers.
    CVXIFObject* OpenFileProducer(const char* path, int unitKind, float speed, int length, int reverse);
    CVXIFObject* CreateUnitProducer(int unitKind, int subKind, int* params, int show, int length);

    // Named commands.
    void SetFPS(double fps);
    CZEEIFObjProperty* CreatePresetsProperty();
    CZEEIFObjProperty* CreateNewProperty();
    CZEEIFObjProperty* CreateExportProperty();
    void SetClipWarpSpeed(CVXIFObject* track, int clipIndex, int speedPercent, int length, int reverse);
    void CalcAspectRatio(double ratio, int& first, int& second);
    // Whether the engine has the vendor's hardware encoder; the first call
    // probes the encoders unless ProbeHWEncoders ran.
    int CheckHWCodec(int vendor);
    void SetPreview(int on);
    // Sends a command with an empty argument; answers its answer.
    VXValue CallCommand(const char* name, VXValue argument);

    // Runs ffmpeg once per hardware encoder and tells the engine each one
    // that wrote a picture. Each run is bounded by the wait limit.
    void ProbeHWEncoders();
    static void SetProbeWaitLimit(std::chrono::milliseconds limit);

    // Flags: each change is one atomic read-modify-write.
    uint8_t GetFlags() const { return m_flags.load(); }
    void SetFlags(uint8_t bits) { m_flags.fetch_or(bits); }
    void ClearFlags(uint8_t bits) { m_flags.fetch_and(uint8_t(~bits)); }
    bool HasFlags(uint8_t bits) const { return (m_flags.load() & bits) != 0; }

    int GetPlayState() const { return m_nPlayState.load(); }
    void SetPlayState(int state) { m_nPlayState.store(state); }
    int GetPreviewMode() const { return m_nPreviewMode; }
    CZEPlayTarget* GetPlayTarget() const { return m_pTarget; }
    CVXIFObject* GetTimeline() const { return m_pTimeline; }
    CVXInterface* GetEngine() const { return m_pInterface; }
    // The refresh lock of the base flags (bit 0).
    bool IsRefreshLocked() const { return (m_nBaseFlags & 1) != 0; }
    void SetRefreshLock(bool on) { m_nBaseFlags = on ? (m_nBaseFlags | 1) : (m_nBaseFlags & ~1); }
    // Receiver of the posted messages.
    void SetFrame(ui::Wnd* frame);
    // Sends a message to the frame (UI thread); 0 without one.
    ui::LRESULT SendToFrame(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam);

    // Play-target switches (UI thread). The engine's play-state, range-end
    // and seek events carry no target: those the consumer posted before a
    // switch would stop, restart or move the new target. Each switch posts
    // its count (ZE_ENGINE_EVT_TARGET_SWITCHED) behind them; until the frame
    // has handled it, those events are about an earlier target.
    void NoteTargetSwitch();
    void OnTargetSwitchSeen(uint32_t count) { m_nSwitchesSeen = count; }
    bool IsTargetSwitchPending() const { return m_nSwitchesSeen != m_nSwitches; }

    // Notes the engine's request count before a seek or a switch the plant
    // asks for: a shown frame stamped with it or an earlier count was made
    // for an earlier request (one made before a switch may be shown after
    // it) and is ignored. UI thread; the consumer thread reads the count.
    void NoteEngineRequest() { m_nRequestFloor.store(m_pInterface ? m_pInterface->GetPreviewGeneration() : 0); }
    // Whether a record of that generation answers a request made before the
    // last one noted (0 on either side: not counted, never earlier).
    bool AnswersEarlierRequest(uint32_t generation) const
    {
        const uint32_t floor = m_nRequestFloor.load();
        return generation != 0 && floor != 0 && int32_t(generation - floor) <= 0;
    }

    // The timeline cursor follows the frames the engine shows, but a cursor
    // placed since the engine was last asked to move (a seek, a pause, a play
    // or a new target) stands: until the next request, the frames shown
    // answer earlier ones (the frame a pause shows after it returned, those
    // queued before the placement). UI thread.
    void NoteCursorPlaced()
    {
        if (!m_bFollowing)
            m_nPlacedAt = m_nEngineMoves;
    }
    bool IsCursorPlacedSinceMove() const { return m_nPlacedAt == m_nEngineMoves; }
    // While it lives, cursor moves follow a shown frame: no placement.
    class CZEFollowScope {
    public:
        explicit CZEFollowScope(CZEClipPlant& plant) : m_plant(plant) { m_plant.m_bFollowing = true; }
        ~CZEFollowScope() { m_plant.m_bFollowing = false; }
        CZEFollowScope(const CZEFollowScope&) = delete;
        CZEFollowScope& operator=(const CZEFollowScope&) = delete;

    private:
        CZEClipPlant& m_plant;
    };

private:
    explicit CZEClipPlant(ui::Wnd* frame);
    // Stores the engine, asks for the timeline, makes the target.
    void TakeEngine(CVXInterface* engine);

    void Post(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam);
    int StateByHandle(const void* handle) const { return handle ? ZE_PLAY_PAUSED : ZE_PLAY_NONE; }
    CZEEIFObjProperty* PropertyCommand(const char* name);

    uint8_t m_nBaseFlags = 0;
    std::atomic<uint8_t> m_flags {0};
    std::atomic<int32_t> m_nPlayState {0};
    std::atomic<uint32_t> m_nRequestFloor {0}; // see NoteEngineRequest
    std::recursive_mutex m_lock; // guards a seek request's flag update
    ui::Wnd* m_pFrame = nullptr;
    std::atomic<ui::HWND> m_hFrame {nullptr};
    CVXIFObject* m_pTimeline = nullptr; // owned
    int m_nPreviewMode = ZE_PREVIEW_PRODUCER;
    CZEPlayTarget* m_pTarget = nullptr; // owned
    bool m_bLoaded = false;             // the engine came from VXIEG_Load
    uint32_t m_nSwitches = 0;           // play-target switches made
    uint32_t m_nSwitchesSeen = 0;       // the last one the frame handled
    uint32_t m_nEngineMoves = 1;        // seeks, pauses, plays and switches asked for
    uint32_t m_nPlacedAt = 0;           // m_nEngineMoves at the last cursor placement
    bool m_bFollowing = false;          // the cursor is moving after a shown frame
    bool m_bEncodersProbed = false;     // ProbeHWEncoders ran

    static inline std::chrono::milliseconds s_probeWait {5000};
};

// The plant while it lives, else null.
CZEClipPlant* ZE_GetClipPlant();
// The host callback: 0 without a plant, else the plant's answer.
int ZE_EngineCallback(unsigned type, void* a, void* b);
