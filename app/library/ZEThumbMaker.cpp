/*
 * Makes the clip pictures on one worker thread and hands them back to the thread that asked.
 * AddJob copies what a request needs into a job, queues it and wakes Run, which moves the front
 * job into m_pCurrent and runs ProcessJob under the job lock with the queue lock free. A finished
 * picture goes to m_pResults during a load, otherwise to m_done followed by a posted notification
 * that DeliverResult answers. Cancelling sets a flag that is checked before a job starts and again
 * before its picture is published. Engine handles released on the worker are collected and given
 * back on the maker's own thread.
 */
#include "ZEThumbMaker.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "VXAudioLevelData.h"
#include "VXInterface.h"
#include "VXMIDefs.h"
#include "ZEBitmap.h"
#include "ZEDraw.h"
#include "ZEItemData.h"
#include "ZEMediaData.h"
#include "ZENotify.h"
#include "ZETrackData.h"

namespace {

CZEThumbMaker* g_maker = nullptr;

constexpr int kWaveHeight = 54;

void SetCancelling(int32_t& value, int32_t to) { std::atomic_ref<int32_t>(value).store(to); }

// A bitmap whose picture the maker draws into right after making it.
class CZEWaveBitmap : public CZEBitmap {
public:
    using CZEBitmap::CZEBitmap;
    gdi::Image* Picture() { return m_picture.get(); }
};

} // namespace

CZEThumbMaker* ZE_GetThumbMaker() { return g_maker; }
void ZE_SetThumbMaker(CZEThumbMaker* maker) { g_maker = maker; }

// The three outputs get their defaults first, so a null clip, a missing engine or a failed query
// leaves 0, 0 and 100 instead of unset values.
void ZE_ReadAudioLevelRange(CVXIFObject* clip, int& start, int& end, int& id)
{
    start = end = 0;
    id = 100;
    CVXInterface* engine = ZE_GetEngine();
    SVX_AUDIO_LEVEL_INFO info;
    if (clip && engine && engine->GetAudioLevelInfo(clip, &info)) {
        start = info.in;
        end = info.out;
        id = info.speed;
    }
}

// --- jobs ---

CZEThumbMakeData::CZEThumbMakeData(CZETrackData* owner)
    : m_nOwnerId(owner->m_nOwnerId), m_nOwnerKind(uint8_t(owner->GetTrackKind())), m_pMediaKey(owner->m_pMedia),
      m_nMediaKind(owner->m_pMedia ? owner->m_pMedia->GetKind() : 0)
{
}

// A picture still here was never handed over with TakePicture, so the job frees it.
CZEThumbMakeData::~CZEThumbMakeData() { delete m_pPicture; }

// Clears the member as it returns the pointer, so the job's destructor cannot delete a picture
// that now belongs to the caller. A second call returns null.
CZEBitmap* CZEThumbMakeData::TakePicture()
{
    CZEBitmap* picture = m_pPicture;
    m_pPicture = nullptr;
    return picture;
}

// Returns null without an engine or an object, so a job can be built without a source; its Make or
// GetAudioData tests for that later.
static CVXIFObject* Duplicate(CVXIFObject* object)
{
    CVXInterface* engine = ZE_GetEngine();
    return engine && object ? engine->DuplicateObject(object) : nullptr;
}

// The engine's clip views share their clip's reference count with the views
// the UI thread edits through, and that count is not atomic: a view the worker
// is done with is handed back to the thread that made the maker, which gives
// it back to the engine at its next call into the maker.
static std::thread::id g_releaseThread;
static std::mutex g_returnedLock;
static std::vector<CVXIFObject*> g_returned;

// Releases at once on the maker's own thread, and also before a maker exists, when g_releaseThread
// is still the default id. On another thread the handle is only parked in g_returned. The caller's
// pointer is nulled either way, so ReleaseSource followed by the destructor gives one handle back
// once.
static void Release(CVXIFObject*& object)
{
    if (object && g_releaseThread != std::thread::id() && std::this_thread::get_id() != g_releaseThread) {
        std::lock_guard<std::mutex> hold(g_returnedLock);
        g_returned.push_back(object);
    } else if (CVXInterface* engine = ZE_GetEngine(); engine && object) {
        engine->ReleaseObject(&object);
    }
    object = nullptr;
}

// The views the worker handed back; on the maker's own thread only.
static void ReleaseReturned()
{
    if (std::this_thread::get_id() != g_releaseThread)
        return;
    // The list is swapped out under the lock and released after it, so the worker can park further
    // handles while the engine calls run.
    std::vector<CVXIFObject*> returned;
    {
        std::lock_guard<std::mutex> hold(g_returnedLock);
        returned.swap(g_returned);
    }
    CVXInterface* engine = ZE_GetEngine();
    for (CVXIFObject* object : returned)
        if (engine)
            engine->ReleaseObject(&object);
}

// Folds the four fields in a fixed order, multiplying before each xor, so in 1 with speed 2 and in
// 2 with speed 1 take different paths. It must use no field that operator== ignores, or equal keys
// could land in different buckets.
size_t CZEThumbMakeData::PictureKey::Hash::operator()(const PictureKey& key) const
{
    size_t h = std::hash<const void*>()(key.media);
    for (const int part : {key.in, key.speed, key.reverse})
        h = h * 1000003u ^ std::hash<int>()(part);
    return h;
}

CZEVideoThumbMakeData::CZEVideoThumbMakeData(CZETrackData* owner, CVXIFObject* clip)
    : CZEThumbMakeData(owner), m_pClip(Duplicate(clip))
{
    // The picture is the frame at the section's start of the clip's source
    // (its media at its speed and direction).
    CVXInterface* engine = ZE_GetEngine();
    int out = 0;
    // The media field is set only when the section could be read. A key left with null media
    // switches off picture sharing for this job in ProcessJob. Only the section's start matters,
    // so out is dropped.
    if (m_pClip && engine && m_pMediaKey && engine->GetSection(clip, &m_key.in, &out)) {
        m_key.media = m_pMediaKey;
        m_key.speed = engine->GetClipWarpSpeed(clip);
        m_key.reverse = engine->GetClipWarpReverse(clip);
    }
}

CZEVideoThumbMakeData::~CZEVideoThumbMakeData() { Release(m_pClip); }

bool CZEVideoThumbMakeData::Make(CZEAudioThumbData*)
{
    // The old picture goes first and the pointer is nulled, so a job without a clip, or one whose
    // decoding fails, ends with no picture rather than a dangling one.
    delete m_pPicture;
    m_pPicture = nullptr;
    if (!m_pClip)
        return false;
    m_pPicture = ZE_GetMediaThumbImage(m_pClip, m_nMediaKind);
    return m_pPicture != nullptr;
}

void CZEVideoThumbMakeData::ReleaseSource() { Release(m_pClip); }

CZEAudioThumbMakeData::CZEAudioThumbMakeData(CZETrackData* owner, CVXIFObject* clip) : CZEThumbMakeData(owner)
{
    ZE_ReadAudioLevelRange(clip, m_nStart, m_nEnd, m_nId);
    // The levels are read from the media's own object, on the worker.
    m_pSource = owner->m_pMedia ? Duplicate(owner->m_pMedia->GetProducer(nullptr)) : nullptr;
}

CZEAudioThumbMakeData::~CZEAudioThumbMakeData() { Release(m_pSource); }

// Changes only the range and id. The source handle and media key stay, because the levels cover
// the whole media and the range merely selects which of them are drawn.
void CZEAudioThumbMakeData::Retarget(CVXIFObject* clip) { ZE_ReadAudioLevelRange(clip, m_nStart, m_nEnd, m_nId); }

CZEBitmap* ZE_MakeWaveThumb(const CZEAudioThumbData& data, int start, int end)
{
    // Both ends of the range are included: start 10 and end 59 give a picture 50 pixels wide.
    auto* wave = new CZEWaveBitmap(gdi::SIZE {end - start + 1, kWaveHeight}, 0, 0);
    if (wave->IsEmpty()) {
        delete wave;
        return nullptr;
    }
    // The drawing call gets an exclusive end, cut to the levels there are. For 10 to 59 that is
    // 60, but with only 40 levels it is 40, while the picture keeps its full width.
    ZE_DrawAudioWaveform(wave->Picture(), data.m_levels, start, std::min(end + 1, data.m_levels.GetCount()), 1.0);
    return wave;
}

bool CZEAudioThumbMakeData::Make(CZEAudioThumbData* data)
{
    delete m_pPicture;
    m_pPicture = data ? ZE_MakeWaveThumb(*data, m_nStart, m_nEnd) : nullptr;
    return m_pPicture != nullptr;
}

// --- the maker ---

CZEThumbMaker::CZEThumbMaker(ui::HWND owner) : m_owner(owner) { g_releaseThread = std::this_thread::get_id(); }

// The worker is joined before the members go, since Run uses them until it returns. The global
// pointer is cleared only if it still names this maker, so a newer one stays registered.
CZEThumbMaker::~CZEThumbMaker()
{
    Stop(true);
    ReleaseReturned();
    if (g_maker == this)
        g_maker = nullptr;
}

void CZEThumbMaker::SetOwnerWindow(ui::HWND owner)
{
    std::lock_guard<std::mutex> hold(m_queueLock);
    m_owner = owner;
}

// The flag keeps a wake-up that arrives before the worker waits, which the condition variable
// alone would lose. Callers may hold the queue lock here, so nothing may take the queue lock while
// holding the event lock; Run lets go of the one before it takes the other.
void CZEThumbMaker::Wake()
{
    {
        std::lock_guard<std::mutex> hold(m_eventLock);
        m_signalled = true;
    }
    m_event.notify_one();
}

bool CZEThumbMaker::StartWorker()
{
    if (m_worker.joinable())
        return true;
    try {
        m_worker = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return false; // a later request tries again
    }
    return true;
}

// Call with the queue lock held, and use the returned pointer only while it stays held: the list
// owns the job and the worker may take it afterwards.
CZEThumbMakeData* CZEThumbMaker::FindQueued(JobList& list, uint64_t ownerId)
{
    for (const auto& job : list)
        if (job->m_nOwnerId == ownerId)
            return job.get();
    return nullptr;
}

void CZEThumbMaker::AddJob(CZETrackData* owner, CVXIFObject* clip)
{
    ReleaseReturned();
    // The request is dropped when the owner or clip is null or the thread cannot be started.
    if (!owner || !clip || !StartWorker())
        return;
    const bool audio = owner->GetTrackKind() == 1;
    std::unique_lock<std::mutex> queue(m_queueLock);
    // During a load Run looks only at the load queue, so an audio job gets no wake-up here;
    // SetLoadMode or EndLoadMode sends it when the load ends.
    if (m_flagsA & FLAG_LOAD) {
        if (audio) {
            m_normalQueue.push_back(std::make_unique<CZEAudioThumbMakeData>(owner, clip)); // waits for the load's end
        } else {
            m_loadQueue.push_back(std::make_unique<CZEVideoThumbMakeData>(owner, clip));
            Wake();
        }
        return;
    }
    if (CZEThumbMakeData* queued = FindQueued(m_loadQueue, owner->m_nOwnerId)) {
        queued->Retarget(clip);
        return;
    }
    if (CZEThumbMakeData* queued = FindQueued(m_normalQueue, owner->m_nOwnerId)) {
        queued->Retarget(clip);
        return;
    }
    if (m_pCurrent && m_pCurrent->m_nOwnerId == owner->m_nOwnerId) {
        if (audio) {
            int start, end, id;
            ZE_ReadAudioLevelRange(clip, start, end, id);
            const auto* running = static_cast<const CZEAudioThumbMakeData*>(m_pCurrent.get());
            // With a running job for 100 to 200, a request for 120 to 180 at the same id needs no
            // new job, while 120 to 201 or another id stops the running one.
            if (id == running->m_nId && start >= running->m_nStart && end <= running->m_nEnd)
                return; // the running job covers it
            m_flagsB |= FLAG_CANCEL;
            SetCancelling(m_cancelling, 1);
            // Wait for the running job without the queue lock (job lock first).
            queue.unlock();
            std::lock_guard<std::mutex> job(m_jobLock);
            queue.lock();
            // The stopped read may have listed an entry for this media. Removing it makes the new
            // job read the levels again instead of finding that entry.
            RemoveThumbData(owner->m_pMedia);
        } else {
            // A video job works on its own clip handle, so nobody waits for it: ProcessJob sees
            // the flag and discards the picture, and the new job follows.
            m_flagsB |= FLAG_CANCEL;
        }
    }
    if (audio)
        m_normalQueue.push_back(std::make_unique<CZEAudioThumbMakeData>(owner, clip));
    else
        m_normalQueue.push_back(std::make_unique<CZEVideoThumbMakeData>(owner, clip));
    Wake();
}

// The cancel marks are cleared together with the job they were meant for, so that the next job
// does not start out cancelled.
void CZEThumbMaker::DropCurrentLocked()
{
    m_pCurrent.reset();
    m_flagsB &= ~FLAG_CANCEL;
    SetCancelling(m_cancelling, 0);
}

void CZEThumbMaker::CancelCurrent()
{
    {
        std::lock_guard<std::mutex> queue(m_queueLock);
        if (!m_pCurrent)
            return;
        m_flagsB |= FLAG_CANCEL;
        SetCancelling(m_cancelling, 1);
    }
    // Taking the job lock is the wait: ProcessJob runs under it, so getting it means the job has
    // stopped. The queue lock was given up first because the job needs it to finish.
    std::lock_guard<std::mutex> job(m_jobLock);
    std::lock_guard<std::mutex> queue(m_queueLock);
    DropCurrentLocked();
}

CZEThumbMakeData* CZEThumbMaker::TakeJob(int queue, uint64_t ownerId)
{
    std::lock_guard<std::mutex> hold(m_queueLock);
    JobList& list = QueueOf(queue);
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)->m_nOwnerId == ownerId) {
            // The pointer is released before the erase, which then destroys an empty entry and not
            // the job being returned.
            CZEThumbMakeData* job = it->release();
            list.erase(it);
            return job;
        }
    return nullptr;
}

void CZEThumbMaker::CancelOwner(uint64_t ownerId)
{
    delete TakeJob(QUEUE_LOAD, ownerId);
    delete TakeJob(QUEUE_NORMAL, ownerId);
    bool wait = false;
    {
        std::lock_guard<std::mutex> queue(m_queueLock);
        if (m_pCurrent && m_pCurrent->m_nOwnerId == ownerId) {
            // The worker drops the picture under this lock when it sees the
            // flag, and deletes the job itself.
            m_flagsB |= FLAG_CANCEL;
            SetCancelling(m_cancelling, 1);
            // An audio job answers false, so its reading is waited for before the caller may let
            // the media go. A video job may run on.
            wait = !m_pCurrent->HoldsItsSource();
        }
    }
    if (wait)
        CancelCurrent();
    // This comes last on purpose. Publishing and setting the flag both happen under the queue
    // lock, so the job either published before the flag, and its picture is removed here, or it
    // sees the flag and drops the picture itself.
    delete TakeResult(ownerId);
}

void CZEThumbMaker::CancelAll()
{
    {
        // The flags are set before the wait so that a running level read can end early. They are
        // set even with no current job, and DropCurrentLocked clears them below.
        std::lock_guard<std::mutex> queue(m_queueLock);
        m_flagsB |= FLAG_CANCEL;
        SetCancelling(m_cancelling, 1);
    }
    {
        std::lock_guard<std::mutex> job(m_jobLock);
        std::lock_guard<std::mutex> queue(m_queueLock);
        DropCurrentLocked();
        m_normalQueue.clear();
        m_loadQueue.clear();
        m_audioData.clear();
        m_done.clear();
        m_loadPictures.clear();
        m_nLoadJobsLeft = 0;
        m_flagsA &= ~FLAG_LOAD;
        m_flagsB &= ~FLAG_BATCH_DONE;
    }
}

// Turning the mode on starts an empty result list. Turning it off returns false and changes
// nothing until SetBatchDone was called, so the caller has to ask again; when no load is on, the
// answer is true.
bool CZEThumbMaker::SetLoadMode(bool on)
{
    std::lock_guard<std::mutex> hold(m_queueLock);
    if (on) {
        m_flagsB &= ~FLAG_BATCH_DONE;
        m_flagsA |= FLAG_LOAD;
        m_pResults = std::make_unique<std::vector<CZEThumbImgData>>();
        m_loadPictures.clear();
        m_nLoadJobsLeft = 0;
        return true;
    }
    if (!(m_flagsA & FLAG_LOAD))
        return true;
    if (!(m_flagsB & FLAG_BATCH_DONE))
        return false;
    m_flagsB &= ~FLAG_BATCH_DONE;
    m_flagsA &= ~FLAG_LOAD;
    m_pResults.reset();
    m_loadPictures.clear();
    // Audio jobs queued during the load can run now. With a job under way no wake-up is needed, as
    // Run checks the queues again after it.
    if (!m_pCurrent && !m_normalQueue.empty())
        Wake();
    return true;
}

void CZEThumbMaker::Stop(bool quit)
{
    if (!quit)
        return;
    {
        // The quit flag is set before the current job is dropped, so the worker finds it before it
        // could take another job from a queue.
        std::lock_guard<std::mutex> queue(m_queueLock);
        m_flagsA |= FLAG_QUIT;
        m_flagsB |= FLAG_CANCEL;
        SetCancelling(m_cancelling, 1);
    }
    {
        std::lock_guard<std::mutex> job(m_jobLock);
        std::lock_guard<std::mutex> queue(m_queueLock);
        DropCurrentLocked();
    }
    if (m_worker.joinable()) {
        Wake();
        m_worker.join(); // no lock held: the worker finishes its step and sees the quit flag
    }
    // After the join the worker can hand back no more handles, so this call collects the last
    // ones.
    ReleaseReturned();
    std::lock_guard<std::mutex> queue(m_queueLock);
    // With the flag cleared and the thread joined, a later AddJob can start a new worker.
    m_flagsA &= ~FLAG_QUIT;
    m_normalQueue.clear();
    m_loadQueue.clear();
    m_audioData.clear();
}

void CZEThumbMaker::Hold()
{
    {
        std::lock_guard<std::mutex> queue(m_queueLock);
        ++m_nHolds;
    }
    // The job the worker began before the hold ends first; it sees the hold
    // before its next one.
    std::lock_guard<std::mutex> job(m_jobLock);
}

void CZEThumbMaker::ReleaseHold()
{
    std::lock_guard<std::mutex> queue(m_queueLock);
    // Holds nest: after two Hold calls the first release leaves the count at 1, and only the
    // second wakes the worker. A release without a hold is ignored.
    if (m_nHolds > 0 && --m_nHolds == 0)
        Wake();
}

CZEAudioThumbData* CZEThumbMaker::FindThumbData(const CZEMediaData* key)
{
    for (const auto& entry : m_audioData)
        if (entry->m_pKey == key)
            return entry.get();
    return nullptr;
}

void CZEThumbMaker::RemoveThumbData(const CZEMediaData* key)
{
    for (auto it = m_audioData.begin(); it != m_audioData.end(); ++it)
        if ((*it)->m_pKey == key) {
            m_audioData.erase(it);
            return;
        }
}

CZEBitmap* CZEThumbMaker::TakeResult(uint64_t ownerId)
{
    std::lock_guard<std::mutex> hold(m_queueLock);
    for (auto it = m_done.begin(); it != m_done.end(); ++it)
        if (it->ownerId == ownerId) {
            CZEBitmap* picture = it->picture.release();
            m_done.erase(it);
            return picture;
        }
    return nullptr;
}

CZETrackData* CZEThumbMaker::DeliverResult(const ui::SZE_NOTIFY_DATA* record,
                                           const std::function<CZETrackData*(uint64_t ownerId)>& resolve)
{
    ReleaseReturned();
    if (!record || record->kind != 2 || record->sender != this || !record->value)
        return nullptr;
    SZE_THUMB_NOTIFY value;
    std::memcpy(&value, record->value, sizeof value);
    // The picture is taken before the owner is looked up, so it leaves m_done even if the owner is
    // gone, and the unique_ptr frees it on the early returns. If two notifications for one owner
    // are waiting, the first takes the newest picture and the second finds none but still returns
    // the owner.
    std::unique_ptr<CZEBitmap> picture(TakeResult(value.ownerId));
    CZETrackData* owner = resolve ? resolve(value.ownerId) : nullptr;
    if (!owner || !picture)
        return owner;
    if (owner->m_pMedia && owner->m_pMedia->GetKind() == 1)
        return owner; // such an owner keeps its picture
    delete owner->m_pPendingThumb;
    owner->m_pPendingThumb = picture.release();
    return owner;
}

std::vector<CZEThumbImgData> CZEThumbMaker::TakeLoadResults()
{
    std::lock_guard<std::mutex> hold(m_queueLock);
    std::vector<CZEThumbImgData> taken;
    if (m_pResults)
        taken.swap(*m_pResults);
    return taken;
}

std::vector<CZEThumbImgData> CZEThumbMaker::EndLoadMode()
{
    std::lock_guard<std::mutex> hold(m_queueLock);
    std::vector<CZEThumbImgData> taken;
    if (m_pResults)
        taken.swap(*m_pResults);
    if (!(m_flagsA & FLAG_LOAD))
        return taken;
    // Counts the jobs whose pictures may still be shared: three queued and one running give 4.
    // ProcessJob counts this down and empties m_loadPictures at 0.
    m_nLoadJobsLeft = int(m_loadQueue.size()) + (m_pCurrent ? 1 : 0);
    // The load's jobs go in front, in their old order, ahead of the audio jobs that waited.
    m_normalQueue.insert(m_normalQueue.begin(), std::make_move_iterator(m_loadQueue.begin()),
                         std::make_move_iterator(m_loadQueue.end()));
    m_loadQueue.clear();
    m_flagsA &= ~FLAG_LOAD;
    m_flagsB &= ~FLAG_BATCH_DONE;
    m_pResults.reset();
    if (m_nLoadJobsLeft == 0)
        m_loadPictures.clear();
    if (!m_normalQueue.empty())
        Wake();
    return taken;
}

int CZEThumbMaker::GetPendingLoadJobs()
{
    std::lock_guard<std::mutex> hold(m_queueLock);
    return (m_pCurrent ? 1 : 0) + int(m_loadQueue.size());
}

void CZEThumbMaker::SetBatchDone()
{
    std::lock_guard<std::mutex> hold(m_queueLock);
    m_flagsB |= FLAG_BATCH_DONE;
}

bool CZEThumbMaker::IsLoadMode()
{
    std::lock_guard<std::mutex> hold(m_queueLock);
    return (m_flagsA & FLAG_LOAD) != 0;
}

int CZEThumbMaker::GetQueuedCount(int queue)
{
    std::lock_guard<std::mutex> hold(m_queueLock);
    return int(QueueOf(queue).size());
}

void CZEThumbMaker::Run()
{
    for (;;) {
        bool waiting;
        {
            std::lock_guard<std::mutex> queue(m_queueLock);
            // Quitting overrides both a hold and an empty queue, otherwise Stop would join a
            // worker that sleeps on.
            waiting = (m_nHolds > 0 || QueueOf((m_flagsA & FLAG_LOAD) ? QUEUE_LOAD : QUEUE_NORMAL).empty()) &&
                      !(m_flagsA & FLAG_QUIT);
        }
        if (waiting) {
            std::unique_lock<std::mutex> event(m_eventLock);
            m_event.wait(event, [this] { return m_signalled; });
            m_signalled = false;
            continue;
        }
        CZEThumbMakeData* job = nullptr;
        int from = QUEUE_NORMAL;
        {
            std::lock_guard<std::mutex> queue(m_queueLock);
            // The queue lock was free since the test above, so the flags, holds and queue are all
            // looked at afresh. The list may be empty by now, and then job stays null.
            if (m_flagsA & FLAG_QUIT)
                return;
            if (m_nHolds > 0)
                continue;
            from = (m_flagsA & FLAG_LOAD) ? QUEUE_LOAD : QUEUE_NORMAL;
            JobList& list = QueueOf(from);
            if (!list.empty()) {
                m_pCurrent = std::move(list.front());
                list.erase(list.begin());
            }
            job = m_pCurrent.get();
        }
        if (job) {
            {
                std::lock_guard<std::mutex> running(m_jobLock);
                bool current;
                {
                    // Between the two locks a cancelling thread may have deleted the job.
                    // Therefore job is only compared with m_pCurrent, and not dereferenced until
                    // they match.
                    std::lock_guard<std::mutex> queue(m_queueLock);
                    // A job cancelled before it began is not run; one held
                    // before it began goes back to the front of its queue.
                    current = m_pCurrent.get() == job && !(m_flagsB & FLAG_CANCEL);
                    if (current && m_nHolds > 0) {
                        JobList& list = QueueOf(from);
                        list.insert(list.begin(), std::move(m_pCurrent));
                        current = false;
                    }
                }
                if (current)
                    ProcessJob(job);
            }
            std::lock_guard<std::mutex> queue(m_queueLock);
            DropCurrentLocked();
        }
        std::this_thread::yield();
    }
}

std::shared_ptr<CZEAudioThumbData> CZEThumbMaker::GetAudioData(CZEThumbMakeData* job)
{
    if (!job->m_pMediaKey)
        return nullptr;
    {
        // The queue lock covers only the search. The slow read below runs without it, so requests
        // and cancels can go on meanwhile.
        std::lock_guard<std::mutex> queue(m_queueLock);
        for (const auto& entry : m_audioData)
            if (entry->m_pKey == job->m_pMediaKey)
                return entry;
    }
    auto* audio = static_cast<CZEAudioThumbMakeData*>(job);
    CVXInterface* engine = ZE_GetEngine();
    if (!engine || !audio->m_pSource)
        return nullptr;
    const int length = engine->GetLength(audio->m_pSource);
    SVX_AUDIO_LEVEL_DATA request;
    request.pCancel = &m_cancelling;
    // Reads the whole length and not just the job's range, so that later jobs for other ranges of
    // this media can use the same entry.
    CVXIFObject* reader = length > 0 ? engine->CreateAudioLevel(audio->m_pSource, 2, &request, 0, length) : nullptr;
    if (!reader)
        return nullptr;
    auto entry = std::make_shared<CZEAudioThumbData>(job->m_pMediaKey);
    if (request.pLevels && request.nLevelCount > 0) {
        entry->m_levels.SetSize(request.nLevelCount);
        for (int i = 0; i < request.nLevelCount; ++i)
            entry->m_levels[i] = request.pLevels[i];
        entry->m_nCount = request.nLevelCount;
        entry->m_nSamplesPerFrame = 1; // one level per frame
        entry->m_nStart = audio->m_nStart;
        entry->m_nEnd = audio->m_nEnd;
        entry->m_nId = audio->m_nId;
    }
    engine->ReleaseObject(&reader);
    std::lock_guard<std::mutex> queue(m_queueLock);
    m_audioData.push_back(entry);
    return entry;
}

void CZEThumbMaker::ProcessJob(CZEThumbMakeData* job)
{
    const std::shared_ptr<CZEAudioThumbData> data = job->NeedsAudioData() ? GetAudioData(job) : nullptr;
    // In a load (and for an ended load's requests), a picture made already
    // for the same key is copied.
    CZEBitmap* copied = nullptr;
    if (job->m_key.media) {
        std::lock_guard<std::mutex> queue(m_queueLock);
        // The second condition keeps sharing alive after EndLoadMode while requests of that load
        // remain.
        if ((m_flagsA & FLAG_LOAD) || m_nLoadJobsLeft > 0) {
            const auto kept = m_loadPictures.find(job->m_key);
            if (kept != m_loadPictures.end())
                copied = kept->second->Clone();
        }
    }
    if (copied) {
        delete job->m_pPicture;
        job->m_pPicture = copied;
    } else if (!job->Make(data.get())) {
        return;
    }
    // Make ran without the queue lock, so the load flag and the cancel flag are read only now, and
    // in one locked stretch with the publishing. A cancel therefore comes wholly before or wholly
    // after it.
    std::lock_guard<std::mutex> queue(m_queueLock);
    const bool load = (m_flagsA & FLAG_LOAD) != 0;
    // A request of a load that ended before its pictures did keeps its
    // picture for the rest of them.
    const bool ofEndedLoad = !load && m_nLoadJobsLeft > 0 && --m_nLoadJobsLeft > 0;
    if (!load && m_nLoadJobsLeft == 0)
        m_loadPictures.clear();
    if (m_flagsB & FLAG_CANCEL) {
        delete job->TakePicture(); // the owner asked for cancellation meanwhile
        return;
    }
    // A clone is kept because the picture itself goes to the owner. One that was itself copied
    // from the map is not stored again.
    if ((load || ofEndedLoad) && !copied && job->m_key.media && job->m_pPicture &&
        !m_loadPictures.contains(job->m_key))
        if (std::unique_ptr<CZEBitmap> kept {job->m_pPicture->Clone()})
            m_loadPictures.emplace(job->m_key, std::move(kept));
    if (load) {
        if (m_pResults)
            m_pResults->push_back(CZEThumbImgData {job->m_nOwnerId, std::unique_ptr<CZEBitmap>(job->TakePicture())});
        job->ReleaseSource();
        return;
    }
    // The newest picture of an owner replaces one not yet taken.
    for (auto it = m_done.begin(); it != m_done.end(); ++it)
        if (it->ownerId == job->m_nOwnerId) {
            m_done.erase(it);
            break;
        }
    // The picture is in the list before the notification is posted, so the receiver finds it
    // there.
    m_done.push_back(CZEThumbImgData {job->m_nOwnerId, std::unique_ptr<CZEBitmap>(job->TakePicture())});
    if (!m_owner)
        return;
    const SZE_THUMB_NOTIFY value {job->m_nOwnerId, job->m_nOwnerKind, 0};
    ui::SZE_NOTIFY_DATA* record = ZE_NewNotifyData(2, 3, &value, this);
    // A record that could not be posted has no receiver to free it, so it is freed here. The
    // picture stays in m_done until it is taken, replaced or cancelled.
    if (record && !ui::PostMessage(m_owner, ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED, reinterpret_cast<ui::LPARAM>(record),
                                   &ZE_FreeNotifyPayload))
        std::free(record);
}
