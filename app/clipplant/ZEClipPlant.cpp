/*
 * Holds the engine for the program and keeps one play target in step with what the engine shows.
 * Requests run from the UI thread: a method sets the play state, notes the engine's request count,
 * resets the target and then calls the engine. The engine's consumer thread answers through
 * OnEngineEvent, which drops answers to earlier requests, stores the new position in the target
 * and posts a message to the frame. The two threads meet in atomics: the flag bits, the play
 * state, the request floor and the target's packed position. Noting the request before asking the
 * engine is what lets late frames be told apart from the wanted one.
 */
#include "ZEClipPlant.h"

#include <poll.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "VXIEG.h"
#include "VXInterface.h"
#include "VXLog.h"
#include "VXShownRecord.h"
#include "VXTextFunc.h"
#include "ZEEngineEvents.h"
#include "ZEFrameCommands.h"
#include "ZEChildProcess.h"
#include "ZEEIFObjProperty.h"
#include "ui/MessageLoop.h"
#include "ui/Wnd.h"

namespace {

// Atomic because the engine's consumer thread reads it in ZE_EngineCallback while the UI thread
// makes or destroys the plant.
std::atomic<CZEClipPlant*> g_plant {nullptr};

SZE_PLAY_TIME FromEngineTime(const SVX_MTIME& t) { return {t.hours, t.minutes, t.seconds, t.frames}; }

// Position 5 at 0 h, 0 min, 1 s, frame 2 gives the time half 0x02010000 and the word
// 0x0201000000000005.
uint64_t Pack(int position, const SZE_PLAY_TIME& t)
{
    const uint32_t time = uint32_t(t.hours) | uint32_t(t.minutes) << 8 | uint32_t(t.seconds) << 16 |
                          uint32_t(t.frames) << 24;
    // The cast through uint32_t stops a negative position from sign-extending into the time half:
    // -1 fills the low 32 bits and leaves the high ones to the time.
    return uint64_t(uint32_t(position)) | uint64_t(time) << 32;
}

SZE_PLAY_TIME UnpackTime(uint64_t packed)
{
    const uint32_t time = uint32_t(packed >> 32);
    // The narrowing casts drop the higher bytes, so no masks are needed; the order must mirror
    // Pack.
    return {uint8_t(time), uint8_t(time >> 8), uint8_t(time >> 16), uint8_t(time >> 24)};
}

// The engine's position record: frame number, time bytes, request count.
SVX_SHOWN_POSITION ReadPositionRecord(const void* a)
{
    SVX_SHOWN_POSITION record;
    record.position = 0;
    // Copied rather than read through a cast pointer, so the engine's address needs no particular
    // type or alignment. A null pointer leaves the position at 0.
    if (a)
        std::memcpy(&record, a, sizeof record);
    return record;
}

} // namespace

// --- The play target ---

SZE_PLAY_TIME CZEPlayTarget::GetPlayTime() const { return UnpackTime(m_positionTime.load()); }

void CZEPlayTarget::GetPositionAndTime(int& position, SZE_PLAY_TIME& time) const
{
    // One load serves both halves. Calling GetPosition and then GetPlayTime could straddle a store
    // and pair one frame's number with another frame's time.
    const uint64_t packed = m_positionTime.load();
    // Going back through uint32_t and then int32_t restores a negative position.
    position = int32_t(uint32_t(packed));
    time = UnpackTime(packed);
}

void CZEPlayTarget::StorePosition(int position, const SZE_PLAY_TIME& time, bool clearStale, uint32_t generation)
{
    // Position first, generation second: a reader that takes the generation and then the position
    // gets a position at least as new as that generation. Swapping the stores would let an old
    // position pass as the answer to a new request.
    m_positionTime.store(Pack(position, time));
    m_generation.store(generation);
    if (clearStale)
        m_flags.fetch_and(uint8_t(~kStale));
}

// Moves the target to another producer: marks it stale, announces the switch, zeroes the position,
// gives the old producer its range back, then reads the new one's range and duration. The old
// producer may still be handed to the engine here, so it must be alive during the call.
void CZEPlayTarget::Attach(CVXIFObject* producer, int start)
{
    CVXInterface* engine = m_pPlant ? m_pPlant->GetEngine() : nullptr;
    m_flags.fetch_or(kStale);
    if (m_pPlant)
        m_pPlant->NoteTargetSwitch();
    // The generation defaults to 0, not counted, so this reset does not pass for the answer to a
    // request.
    StorePosition(0, {}, false);
    m_nPlayLength = 0;
    m_nDuration = 0;
    m_durationTime = {};
    // Applied differing from loaded means the old producer was played with a narrower or shifted
    // section; its loaded section is put back before the pointer is dropped.
    if (m_pProducer && engine && (m_nAppliedIn != m_nLoadedIn || m_nAppliedOut != m_nLoadedOut))
        engine->SetSection(m_pProducer, m_nLoadedIn, m_nLoadedOut);
    m_pProducer = producer;
    // Zeroed first so that a null producer, or a target without an engine, ends with an empty
    // range instead of the old one.
    m_nLoadedIn = m_nLoadedOut = 0;
    if (producer && engine) {
        engine->GetSection(producer, &m_nLoadedIn, &m_nLoadedOut);
        SVX_MTIME duration;
        m_nDuration = engine->GetDurationTime(producer, &duration);
        m_durationTime = FromEngineTime(duration);
        SZE_PLAY_TIME time;
        // Inner positions are stored ahead of the first shown frame: with a duration of 100,
        // starts 1 to 98 are taken, while 0 and 99 leave the zero stored above. A non-null engine
        // implies a non-null plant, so m_pPlant needs no check here.
        if (start > 0 && start < m_nDuration - 1 && m_pPlant->GetPlayTimeAt(producer, start, &time))
            StorePosition(start, time, false);
    }
    // Equal pairs mean there is no section to restore; PlayFrom, Pause and the next Attach compare
    // them before calling SetSection.
    m_nAppliedIn = m_nLoadedIn;
    m_nAppliedOut = m_nLoadedOut;
}

// --- Creation ---

CZEClipPlant* ZE_GetClipPlant() { return g_plant.load(); }

// The callback is registered as a plain function without an object, so it finds its plant through
// the global.
int ZE_EngineCallback(unsigned type, void* a, void* b)
{
    CZEClipPlant* plant = g_plant.load();
    return plant ? plant->OnEngineEvent(type, a, b) : 0;
}

CZEClipPlant::CZEClipPlant(ui::Wnd* frame) : CZEEngInterface(nullptr) { SetFrame(frame); }

// The window handle is kept apart from the pointer, in an atomic, because the consumer thread
// posts with it. A null frame turns posting off.
void CZEClipPlant::SetFrame(ui::Wnd* frame)
{
    m_pFrame = frame;
    m_hFrame.store(frame ? frame->GetSafeHwnd() : nullptr);
}

CZEClipPlant* CZEClipPlant::Create(ui::Wnd* frame)
{
    // Checked before anything is made: a second holder would take over the
    // engine-holder singleton of the base.
    if (g_plant.load())
        return nullptr;
    // The constructor is private, which rules out make_unique.
    auto plant = std::unique_ptr<CZEClipPlant>(new CZEClipPlant(frame));
    // Published before the engine loads, so a callback raised during the load already finds the
    // plant. The target does not exist yet at that point, which is why OnEngineEvent checks
    // m_pTarget.
    g_plant.store(plant.get());
    CVXInterface* engine = VXIEG_Load(&ZE_EngineCallback);
    if (!engine) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEClipPlant::Create: the engine did not load");
        return nullptr; // the plant dies and clears the singleton
    }
    // Set after a successful load, since the destructor unloads the engine on the strength of this
    // flag.
    plant->m_bLoaded = true;
    plant->TakeEngine(engine);
    return plant.release();
}

// m_bLoaded stays false here, so the destructor releases the timeline but leaves the engine itself
// to the caller.
CZEClipPlant* CZEClipPlant::CreateWith(ui::Wnd* frame, CVXInterface* engine)
{
    if (!engine || g_plant.load())
        return nullptr;
    auto plant = std::unique_ptr<CZEClipPlant>(new CZEClipPlant(frame));
    g_plant.store(plant.get());
    plant->TakeEngine(engine);
    return plant.release();
}

// The engine and the target are set together; the destructor takes a non-null m_pInterface to mean
// that the rest was made too.
void CZEClipPlant::TakeEngine(CVXInterface* engine)
{
    m_pInterface = engine;
    m_pTimeline = engine->GetMultiTrack();
    m_pTarget = new CZEPlayTarget(this);
}

CZEClipPlant::~CZEClipPlant()
{
    ClearFlags(ZE_PLANT_FRAME_SHOWN);
    // Null when Create failed to load the engine; then there is no timeline or target to give
    // back.
    if (m_pInterface) {
        // The timeline is released through the engine, so this has to come before the unload.
        m_pInterface->ReleaseObject(&m_pTimeline);
        // The unload joins the consumer thread, whose callback still writes
        // the play target: the target goes after it.
        if (m_bLoaded)
            VXIEG_Unload();
        delete m_pTarget;
        m_pTarget = nullptr;
        m_pInterface = nullptr;
    }
    CZEClipPlant* self = this;
    // Clears the global if it still names this plant. The local copy is needed because
    // compare_exchange_strong overwrites its first argument on failure.
    g_plant.compare_exchange_strong(self, nullptr);
}

// --- The host callback (consumer thread) ---

void CZEClipPlant::Post(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Read once, so the handle tested is the handle used even if SetFrame changes it meanwhile.
    const ui::HWND frame = m_hFrame.load();
    if (frame)
        ui::PostMessage(frame, message, wParam, lParam);
}

// The count travels through the same queue as the engine's events. After switches 4 and 5 in quick
// succession, the frame handling 4 still leaves 5 outstanding, so the switch stays pending until 5
// is handled too.
void CZEClipPlant::NoteTargetSwitch()
{
    ++m_nSwitches;
    // A switch also counts as a move, so a cursor placed earlier stops holding against the new
    // target's frames.
    ++m_nEngineMoves;
    const ui::HWND frame = m_hFrame.load();
    // Without a frame nothing is queued that the switch could overtake.
    if (!frame || !ui::PostMessage(frame, ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_TARGET_SWITCHED, ui::LPARAM(m_nSwitches)))
        m_nSwitchesSeen = m_nSwitches;
}

ui::LRESULT CZEClipPlant::SendToFrame(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    const ui::HWND frame = m_hFrame.load();
    return frame ? ui::SendMessage(frame, message, wParam, lParam) : 0;
}

// Answers 1 for the event types it knows, even when it drops the event as outdated or repeated,
// and 0 for others.
int CZEClipPlant::OnEngineEvent(unsigned type, void* a, void* b)
{
    const auto target = reinterpret_cast<ui::LPARAM>(m_pTarget);
    switch (type) {
    case EVX_HOST_EXPORT_PROGRESS:
        Post(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_EXPORT_PROGRESS, reinterpret_cast<ui::LPARAM>(a));
        return 1;
    case EVX_HOST_FRAME_SHOWN: {
        const SVX_SHOWN_POSITION record = ReadPositionRecord(a);
        // Made for an earlier request: its position is not the new one's, and
        // the one-shot bits wait for the frame that answers.
        if (AnswersEarlierRequest(record.generation))
            return 1;
        // Stored before the posts below, so a handler woken by one of them already finds this
        // frame's position.
        if (m_pTarget)
            m_pTarget->StorePosition(record.position, FromEngineTime(record.time), true, record.generation);
        SetFlags(ZE_PLANT_FRAME_SHOWN);
        // fetch_and answers the bits as they were, so the test and the clearing are one step and
        // the tracks message goes out once per setting of the bit.
        if (m_flags.fetch_and(uint8_t(~ZE_PLANT_TRACKS_REMOVED)) & ZE_PLANT_TRACKS_REMOVED)
            Post(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_DELETE_TRACKS, 0);
        // Without a second argument the frame counts as made at rest.
        int32_t playing = 0;
        if (b)
            std::memcpy(&playing, b, sizeof playing);
        // One read-modify-write takes the one-shot bits, so a seek request
        // arriving now keeps its bit for the next frame.
        const uint8_t flags = m_flags.fetch_and(uint8_t(~(ZE_PLANT_SEEK_IN_PLAY | ZE_PLANT_PLAY_AFTER_SEEK)));
        // Comes first because the frame answering PlayFrom's seek is made at rest: the branch
        // below it could otherwise take it for a stop. The play-state message is what carries
        // playback on from here.
        if (flags & ZE_PLANT_PLAY_AFTER_SEEK) {
            Post(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_FRAME_SHOWN, target);
            Post(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_PLAY_STATE, ZE_PLAY_PLAYING);
        } else if (playing == 0 && GetPlayState() == ZE_PLAY_PLAYING) {
            Post(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_FRAME_SHOWN, target);
            Post(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_PLAY_STATE, ZE_PLAY_PAUSED);
        } else if (flags & ZE_PLANT_SEEK_IN_PLAY) {
            Post(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED);
        } else if (!(flags & (ZE_PLANT_QUIET_SEEK | ZE_PLANT_SEEK_LOCK))) {
            Post(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_FRAME_SHOWN, target);
        }
        return 1;
    }
    case EVX_HOST_PAST_RANGE_END: {
        const SVX_SHOWN_POSITION record = ReadPositionRecord(a);
        if (AnswersEarlierRequest(record.generation))
            return 1;
        // Works as a latch: the first report past the end sets the bit and goes on, repeats stop
        // here until Seek clears it.
        if (m_flags.fetch_or(ZE_PLANT_RANGE_END) & ZE_PLANT_RANGE_END)
            return 1;
        const int frame = record.position;
        if (m_pTarget)
            m_pTarget->StorePosition(frame, FromEngineTime(record.time), true, record.generation);
        if (GetPlayState() == ZE_PLAY_PLAYING)
            Post(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_PLAY_STATE, ZE_PLAY_PAUSED);
        // Sends the frame to the reported position, after the pause so that playback is already
        // stopped when the seek is handled.
        Post(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, frame);
        return 1;
    }
    case EVX_HOST_PLAY_END:
        Post(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_RANGE_END, 0);
        return 1;
    default:
        return 0;
    }
}

// --- Preview switching ---

void CZEClipPlant::ShowProducer(CVXIFObject* producer)
{
    m_nPreviewMode = ZE_PREVIEW_PRODUCER;
    SetPlayState(StateByHandle(producer));
    // The request is noted and the target reset before the engine is asked. With the call to the
    // engine first, its answer could arrive early and then be wiped by Attach, or be dropped as
    // belonging to an earlier request. The other Show methods keep the same order.
    NoteEngineRequest();
    m_pTarget->Attach(producer, 0);
    m_pInterface->PreviewClip(producer);
}

void CZEClipPlant::ShowTimelineAt(int position)
{
    // The timeline already stands at this position, so no new request and no target switch are
    // made, which also keeps queued events valid.
    if (m_nPreviewMode == ZE_PREVIEW_TIMELINE && m_pTarget->m_pProducer == m_pTimeline &&
        m_pTarget->GetPosition() == position) {
        SetPlayState(ZE_PLAY_PAUSED);
        return;
    }
    m_nPreviewMode = ZE_PREVIEW_TIMELINE;
    SetPlayState(ZE_PLAY_PAUSED);
    SetPlayState(StateByHandle(m_pTimeline));
    NoteEngineRequest();
    m_pTarget->Attach(m_pTimeline, position);
    m_pInterface->PreviewTimeline(position);
}

void CZEClipPlant::ShowObjectFrames(CVXIFObject* producer, CVXIFObject** hiddenTracks, int count)
{
    m_nPreviewMode = ZE_PREVIEW_OBJECT_FRAMES;
    SetPlayState(StateByHandle(producer));
    NoteEngineRequest();
    m_pTarget->Attach(producer, 0);
    m_pInterface->PreviewOverlay(producer, hiddenTracks, count);
}

void CZEClipPlant::ShowTrackClipAt(CVXIFObject* trackClip, int trackIndex, int position)
{
    m_nPreviewMode = ZE_PREVIEW_TRACK_CLIP;
    SetPlayState(StateByHandle(trackClip));
    NoteEngineRequest();
    // The target starts at 0 whatever position is asked for; the first shown frame brings the real
    // one.
    m_pTarget->Attach(trackClip, 0);
    m_pInterface->PreviewTrackClipAt(trackClip, trackIndex, position);
}

void CZEClipPlant::ShowTrackClipForOutput(CVXIFObject* trackClip, int position)
{
    m_nPreviewMode = 4;
    SetPlayState(StateByHandle(trackClip));
    NoteEngineRequest();
    m_pTarget->Attach(trackClip, 0);
    m_pInterface->PreviewTrackClip(trackClip, position);
}

// Unlike ShowProducer, the engine goes first and the target follows on success, so a refused
// producer leaves the play state and target as they were. The preview mode is left alone in both
// cases.
int CZEClipPlant::LoadProducer(CVXIFObject* producer)
{
    if (!m_pInterface)
        return 0;
    if (producer && producer == m_pTarget->m_pProducer)
        return 1;
    NoteEngineRequest();
    if (!m_pInterface->ShowClip(producer))
        return 0;
    SetPlayState(StateByHandle(producer));
    m_pTarget->Attach(producer, 0);
    return 1;
}

// Does nothing unless this producer is the one shown. Call it while the producer is still alive,
// because Attach may restore its section before letting the pointer go.
void CZEClipPlant::ReleaseProducer(CVXIFObject* producer)
{
    if (!producer || producer != m_pTarget->m_pProducer)
        return;
    SetPlayState(ZE_PLAY_NONE);
    NoteEngineRequest();
    m_pTarget->Attach(nullptr, 0);
    m_pInterface->PreviewClip(nullptr);
}

// --- Playback ---

void CZEClipPlant::PlayFrom(int start)
{
    ++m_nEngineMoves;
    SetPlayState(ZE_PLAY_PAUSED);
    CZEPlayTarget& t = *m_pTarget;
    // With 0 to 100 loaded and 20 to 60 applied, a start at 10 plays 10 to 60, a start at 80
    // widens the end to give 20 to 100, and a start at 40 keeps 20 to 60.
    if (t.m_pProducer && (t.m_nAppliedIn != t.m_nLoadedIn || t.m_nAppliedOut != t.m_nLoadedOut)) {
        // -1 stands for the current position.
        const int p = start == -1 ? t.GetPosition() : start;
        if (p < t.m_nAppliedIn)
            m_pInterface->SetSection(t.m_pProducer, p, t.m_nAppliedOut);
        else if (p > t.m_nAppliedOut)
            m_pInterface->SetSection(t.m_pProducer, t.m_nAppliedIn, t.m_nLoadedOut);
        else
            m_pInterface->SetSection(t.m_pProducer, t.m_nAppliedIn, t.m_nAppliedOut);
    }
    if (start == -1) {
        // A frame made at rest before the play and shown as it starts says
        // "not playing": it answers the earlier request and pauses nothing.
        NoteEngineRequest();
        SetPlayState(ZE_PLAY_PLAYING);
        m_pInterface->Play();
        return;
    }
    // Set before the seek, so the bit is there when the answering frame arrives. The state is
    // already paused, so Seek does not add the seek-in-play bit.
    SetFlags(ZE_PLANT_PLAY_AFTER_SEEK);
    Seek(start, false);
}

void CZEClipPlant::Pause()
{
    ++m_nEngineMoves;
    // Skips the engine call when already paused; the section below is restored either way.
    if (GetPlayState() != ZE_PLAY_PAUSED) {
        SetPlayState(ZE_PLAY_PAUSED);
        m_pInterface->Pause();
    }
    const CZEPlayTarget& t = *m_pTarget;
    // Undoes the section PlayFrom set, so the loaded range is reachable again while paused.
    if (t.m_pProducer && (t.m_nAppliedIn != t.m_nLoadedIn || t.m_nAppliedOut != t.m_nLoadedOut))
        m_pInterface->SetSection(t.m_pProducer, t.m_nLoadedIn, t.m_nLoadedOut);
}

void CZEClipPlant::Seek(int position, bool quiet)
{
    if (quiet)
        SetFlags(ZE_PLANT_QUIET_SEEK);
    // Under the lock the engine is not asked, and the move count stays put, so a placed cursor
    // keeps standing.
    if (HasFlags(ZE_PLANT_SEEK_LOCK))
        return;
    ++m_nEngineMoves;
    {
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        // Rearms the past-the-end latch in OnEngineEvent for the range about to be played.
        ClearFlags(ZE_PLANT_RANGE_END);
        // Tells OnEngineEvent that the next frame answers a seek made during play, which it
        // reports as a pause command.
        if (GetPlayState() == ZE_PLAY_PLAYING && !quiet)
            SetFlags(ZE_PLANT_SEEK_IN_PLAY);
    }
    NoteEngineRequest();
    m_pInterface->Seek(position);
}

// Writes the time on success alone; a null time turns the call into a mere test.
int CZEClipPlant::GetPlayTimeAt(CVXIFObject* producer, int position, SZE_PLAY_TIME* time)
{
    if (!producer || !m_pInterface)
        return 0;
    SVX_MTIME read;
    if (!m_pInterface->GetPlayTimeAt(producer, position, &read))
        return 0;
    if (time)
        *time = FromEngineTime(read);
    return 1;
}

// Asks the engine for the current length and compares it with the last one kept. Lengths of 250,
// 300 and 300 after an Attach report changed, changed, unchanged, since Attach resets the kept
// value to 0.
int CZEClipPlant::UpdatePlayTime(SZE_PLAY_TIME* time, int* changed)
{
    if (!m_pTarget || !m_pTarget->m_pProducer) {
        if (time)
            *time = {};
        if (changed)
            *changed = 0;
        return 0;
    }
    SVX_MTIME read;
    const int length = m_pInterface ? m_pInterface->GetPlayTime(m_pTarget->m_pProducer, &read) : 0;
    const int previous = m_pTarget->m_nPlayLength;
    m_pTarget->m_nPlayLength = length;
    if (time)
        *time = m_pInterface ? FromEngineTime(read) : SZE_PLAY_TIME {};
    if (changed)
        *changed = length != previous ? 1 : 0;
    return length;
}

// --- Producers ---

CVXIFObject* CZEClipPlant::OpenFileProducer(const char* path, int unitKind, float speed, int length, int reverse)
{
    if (!m_pInterface)
        return nullptr;
    int subKind = 0;
    const int type = ZE_ToEngineUnitKind(unitKind, subKind);
    return m_pInterface->CreateClip(path, type, 0, speed, length, reverse, 1);
}

CVXIFObject* CZEClipPlant::CreateUnitProducer(int unitKind, int subKind, int* params, int show, int length)
{
    if (!m_pInterface)
        return nullptr;
    const int type = ZE_ToEngineUnitKind(unitKind, subKind);
    // The engine shows the clip while creating it, so the request has to be noted before the call.
    if (show)
        NoteEngineRequest();
    CVXIFObject* producer = m_pInterface->CreateUnitClip(type, subKind, params, show, length);
    if (show) {
        m_nPreviewMode = ZE_PREVIEW_PRODUCER;
        SetPlayState(StateByHandle(producer));
        // A failed creation attaches null, which empties the target, in line with the state
        // StateByHandle gives.
        m_pTarget->Attach(producer, 0);
    }
    return producer;
}

// --- Named commands ---

VXValue CZEClipPlant::CallCommand(const char* name, VXValue argument)
{
    if (!m_pInterface)
        return VXValue();
    return m_pInterface->CallNamedCommand(name, static_cast<VXValue&&>(argument));
}

void CZEClipPlant::SetFPS(double fps) { CallCommand("SetFPS", VXValue::Double(fps)); }

// The wrapper is allocated even when the answer holds no object, so the result itself is not null;
// the caller takes it over.
CZEEIFObjProperty* CZEClipPlant::PropertyCommand(const char* name)
{
    const VXValue answer = CallCommand(name, VXValue());
    return new CZEEIFObjProperty(static_cast<CVXIFObjProperty*>(answer.object), m_pInterface);
}

CZEEIFObjProperty* CZEClipPlant::CreatePresetsProperty() { return PropertyCommand("GetPresets"); }
CZEEIFObjProperty* CZEClipPlant::CreateNewProperty() { return PropertyCommand("PropertyNew"); }
CZEEIFObjProperty* CZEClipPlant::CreateExportProperty() { return PropertyCommand("PropertyExport"); }

void CZEClipPlant::SetClipWarpSpeed(CVXIFObject* track, int clipIndex, int speedPercent, int length, int reverse)
{
    // The command takes its arguments by place, so the order of the six elements matters.
    VXValue argument = VXValue::Array(6);
    argument.array[0] = VXValue::Object(track);
    argument.array[1] = VXValue::Int(clipIndex);
    argument.array[2] = VXValue::Int(speedPercent);
    argument.array[3] = VXValue::Int(length);
    argument.array[4] = VXValue::Bool(reverse != 0);
    argument.array[5] = VXValue::Bool(true);
    CallCommand("SetClipWarpSpeed", static_cast<VXValue&&>(argument));
}

void CZEClipPlant::CalcAspectRatio(double ratio, int& first, int& second)
{
    const VXValue answer = CallCommand("CalcAspectRatio", VXValue::Double(ratio));
    // Element answers the value itself past the array's end.
    first = answer.Element(0).intValue;
    second = answer.Element(1).intValue;
}

int CZEClipPlant::CheckHWCodec(int vendor)
{
    // The probe registers working encoders with AddHWCodec, so it has to precede the question. It
    // blocks the caller: three encoders at the default 5000 ms can take about 15 seconds of
    // reading.
    if (!m_bEncodersProbed)
        ProbeHWEncoders();
    return CallCommand("CheckHWCodec", VXValue::Int(vendor)).boolValue;
}

void CZEClipPlant::SetPreview(int on) { CallCommand("SetPreview", VXValue::Bool(on != 0)); }

// --- Hardware-encoder probe ---

void CZEClipPlant::SetProbeWaitLimit(std::chrono::milliseconds limit) { s_probeWait = limit; }

namespace {

// Reads the child's output until 640 x 360 bytes arrived, both pipes closed
// or the deadline passed; the error pipe is drained so a chatty child never
// blocks on it. Answers the number of output bytes.
size_t ReadProbeOutput(SZE_CHILD_PROCESS& child, std::chrono::milliseconds limit)
{
    constexpr size_t kWanted = 640 * 360;
    std::vector<char> buffer(64 * 1024);
    size_t received = 0;
    // One deadline covers the whole read, so a child that trickles bytes cannot stretch it. The
    // steady clock ignores changes of the system time.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // A missing stream gets -1, which poll skips and the loop counts as closed.
    pollfd fds[2] = {{child.output ? child.output->GetHandle() : -1, POLLIN, 0},
                     {child.errors ? child.errors->GetHandle() : -1, POLLIN, 0}};
    while (received < kWanted && (fds[0].fd >= 0 || fds[1].fd >= 0)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        const int ready = ::poll(fds, 2, int(left.count()));
        // A signal interrupted the wait; the loop tries again with the time that is left.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        for (int i = 0; i < 2; ++i) {
            // A hang-up or error also leads to a read, which collects bytes still in the pipe and
            // then meets its end.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            CZEPipeInputStream* stream = i == 0 ? child.output : child.errors;
            const int read = stream->ReadRaw(buffer.data(), int(buffer.size()));
            if (read <= 0)
                fds[i].fd = -1; // at its end (the stream keeps the descriptor)
            else if (i == 0)
                received += size_t(read);
        }
    }
    return received;
}

} // namespace

void CZEClipPlant::ProbeHWEncoders()
{
    // Set before the work, so a probe that finds nothing is not repeated by CheckHWCodec.
    m_bEncodersProbed = true;
    const VXValue answer = CallCommand("GetEnv", VXValue::String("MLT_APPDIR"));
    // The program beside the framework's application folder when there is
    // one, else ffmpeg from PATH.
    std::string program = "ffmpeg";
    if (answer.type == VXValue::kString && answer.string && *answer.string) {
        const std::filesystem::path beside = std::filesystem::path(answer.string) / "ffmpeg";
        std::error_code error;
        // The error_code overload answers false for an unreadable path instead of throwing.
        if (std::filesystem::is_regular_file(beside, error))
            program = beside.string();
    }
    // "h264_amf" is FFmpeg's AMD encoder (there is no "h264_amd").
    for (const char* name : {"h264_nvenc", "h264_qsv", "h264_amf"}) {
        SZE_CHILD_PROCESS child;
        // Encodes one generated 640 by 360 picture to standard output. Running the encoder shows
        // that the hardware answers, whereas ffmpeg's list of encoders tells just what was built
        // in.
        if (ZE_RunProcessWithPipes({program, "-hide_banner", "-filter_complex", "color=s=640x360", "-frames", "1",
                                    "-an", "-c:v", name, "-f", "rawvideo", "-"},
                                   &child) != 0)
            continue;
        const size_t received = ReadProbeOutput(child, s_probeWait);
        // Ended and reaped through its handle whether it still runs or not.
        child.Terminate();
        child.Wait(-1);
        // One byte is enough: an encoder that cannot open its device writes no picture data.
        if (received > 0)
            CallCommand("AddHWCodec", VXValue::String(name));
    }
}
