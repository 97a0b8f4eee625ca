// CZEThumbMaker: the background worker of one timeline window that makes the
// pictures of its clip rows: the first-frame picture of a video or picture
// clip and the waveform of an audio clip. It keeps the decoded audio levels
// of each audio media so a waveform can be redrawn for another range without
// reading the media again. The worker starts with the first request; while a
// project loads, video jobs go to a load queue of their own and audio jobs
// wait until the load ends.
//
// Jobs and results name their owner (a CZETrackData) by its owner id only:
// the worker never touches an owner record, and a result whose owner is gone
// when the window takes it is dropped. A finished picture waits in the maker
// until the window takes it (TakeResult) after the posted ZE_CTRL_NOTIFY
// (code 26, payload kind 2 with an inline SZE_THUMB_NOTIFY).
//
// Locks: the job lock is held while a job runs; the queue lock guards the
// queues, the current job, the flags, the audio data list and the result
// lists. Whoever needs both takes the job lock first, so the worker may
// publish into the lists while its job runs and a cancelling thread can wait
// for the running job without holding the queue lock. The UI thread makes
// requests, cancels and destroys; the worker only runs jobs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "VXArray.h"
#include "ui/Messages.h"
#include "ui/UiTypes.h"

class CZEBitmap;
class CZEMediaData;
class CZETrackData;
class CVXIFObject;

// The inline value of a result notification (value type 3, sixteen bytes).
struct SZE_THUMB_NOTIFY {
    uint64_t ownerId = 0;
    int32_t ownerKind = 0; // the owner's kind byte (1 audio)
    int32_t reserved = 0;
};
static_assert(sizeof(SZE_THUMB_NOTIFY) == 16);

// Decoded audio levels of one media (one level per source frame, 0..256).
class CZEThumbData {
public:
    explicit CZEThumbData(const CZEMediaData* key) : m_pKey(key) {}
    virtual ~CZEThumbData() = default;
    const CZEMediaData* m_pKey; // compared only, never read
    CVXArray<int> m_levels;
};

class CZEAudioThumbData : public CZEThumbData {
public:
    using CZEThumbData::CZEThumbData;
    // Whether a clip range of level id lies inside the kept range.
    bool Covers(int start, int end, int id) const { return id == m_nId && start >= m_nStart && end <= m_nEnd; }
    int m_nStart = 0;
    int m_nEnd = 0;
    int m_nId = 100;
    int m_nSamplesPerFrame = 0;
    int m_nCount = 0;
};

// One picture request. Everything the worker needs is copied from the owner
// on the UI thread when the job is made.
class CZEThumbMakeData {
public:
    explicit CZEThumbMakeData(CZETrackData* owner);
    CZEThumbMakeData(const CZEThumbMakeData&) = delete;
    CZEThumbMakeData& operator=(const CZEThumbMakeData&) = delete;
    virtual ~CZEThumbMakeData();
    virtual void Retarget(CVXIFObject* clip) { (void)clip; }
    virtual bool NeedsAudioData() const { return false; }
    // Makes the picture (freeing a previous one); true when there is one.
    virtual bool Make(CZEAudioThumbData* data) = 0;
    virtual void ReleaseSource() {}
    // Whether the job reads only engine objects it holds a reference on, so
    // it may run on after its owner, clip and media went.
    virtual bool HoldsItsSource() const { return false; }
    // Hands the picture over.
    CZEBitmap* TakePicture();

    // What the picture shows: one frame of one source at one speed. Jobs
    // with equal keys make the same picture (a video job fills it in).
    struct PictureKey {
        const CZEMediaData* media = nullptr;
        int in = 0;
        int speed = 0;
        int reverse = 0;
        bool operator==(const PictureKey&) const = default;
        struct Hash {
            size_t operator()(const PictureKey& key) const;
        };
    };
    PictureKey m_key;

    uint64_t m_nOwnerId;
    uint8_t m_nOwnerKind;
    const CZEMediaData* m_pMediaKey;
    int m_nMediaKind;
    CZEBitmap* m_pPicture = nullptr; // owned
};

class CZEVideoThumbMakeData : public CZEThumbMakeData {
public:
    CZEVideoThumbMakeData(CZETrackData* owner, CVXIFObject* clip);
    ~CZEVideoThumbMakeData() override;
    bool Make(CZEAudioThumbData* data) override;
    void ReleaseSource() override;
    bool HoldsItsSource() const override { return true; }

    CVXIFObject* m_pClip = nullptr; // own engine handle (a track clip's view: a reference of its own)
};

class CZEAudioThumbMakeData : public CZEThumbMakeData {
public:
    CZEAudioThumbMakeData(CZETrackData* owner, CVXIFObject* clip);
    ~CZEAudioThumbMakeData() override;
    void Retarget(CVXIFObject* clip) override;
    bool NeedsAudioData() const override { return true; }
    bool Make(CZEAudioThumbData* data) override;

    int m_nStart = 0;
    int m_nEnd = 0;
    int m_nId = 100;
    CVXIFObject* m_pSource = nullptr; // own engine handle on the media's object
};

// A finished picture kept for its owner.
struct CZEThumbImgData {
    uint64_t ownerId = 0;
    std::unique_ptr<CZEBitmap> picture;
};

// A transparent waveform picture of data's levels start..end, one pixel per
// frame and 54 high; null without memory. The caller owns it.
CZEBitmap* ZE_MakeWaveThumb(const CZEAudioThumbData& data, int start, int end);

// The clip's audio level information {start, end, id}; {0, 0, 100} without.
void ZE_ReadAudioLevelRange(CVXIFObject* clip, int& start, int& end, int& id);

class CZEThumbMaker {
public:
    // Flags A and B.
    enum : uint8_t { FLAG_QUIT = 0x1, FLAG_LOAD = 0x2 };
    enum : uint8_t { FLAG_CANCEL = 0x1, FLAG_BATCH_DONE = 0x2 };
    enum { QUEUE_NORMAL = 0, QUEUE_LOAD = 1 };

    // owner receives the result notifications (may be null: nothing posted).
    explicit CZEThumbMaker(ui::HWND owner);
    CZEThumbMaker(const CZEThumbMaker&) = delete;
    CZEThumbMaker& operator=(const CZEThumbMaker&) = delete;
    virtual ~CZEThumbMaker();

    // The window the result notifications go to (null: none posted).
    void SetOwnerWindow(ui::HWND owner);

    // Queues a picture request of owner for clip, a view of a track's clip
    // (re-targeting the owner's queued job instead of adding a second);
    // starts the worker on first use.
    void AddJob(CZETrackData* owner, CVXIFObject* clip);
    // Cancels the running job; waits until it has stopped.
    void CancelCurrent();
    // The first queued job of owner, removed (the caller owns it), or null.
    CZEThumbMakeData* TakeJob(int queue, uint64_t ownerId);
    // The owner's cancel operation: its queued job deleted, or its running
    // job cancelled; a finished picture not yet taken is dropped. A running
    // job that holds its source is not waited for (its picture is dropped
    // when it ends); one reading the media's own object is.
    void CancelOwner(uint64_t ownerId);
    // Cancels the running job, drops every queued job and all audio data,
    // and leaves load mode.
    void CancelAll();
    bool SetLoadMode(bool on);
    // Ends the worker: stop flag, wake-up, join (no lock held while it ends).
    void Stop(bool quit);
    // Holds the worker between jobs: a job under way ends first (Hold waits
    // for it), and none starts until each Hold is released; requests queue,
    // cancels and results work as before, so edits may run meanwhile without
    // the worker reading the engine's clips beside them. Never called with
    // the job lock held.
    void Hold();
    void ReleaseHold();
    class Held {
    public:
        explicit Held(CZEThumbMaker& maker) : m_maker(maker) { m_maker.Hold(); }
        ~Held() { m_maker.ReleaseHold(); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        CZEThumbMaker& m_maker;
    };

    // Audio data of a media; callers hold the lock (GetLock) while they use it.
    CZEAudioThumbData* FindThumbData(const CZEMediaData* key);
    void RemoveThumbData(const CZEMediaData* key);
    std::mutex& GetLock() { return m_queueLock; }

    // The finished picture of owner (the caller owns it), or null.
    CZEBitmap* TakeResult(uint64_t ownerId);
    // The pictures collected in load mode, handed over.
    std::vector<CZEThumbImgData> TakeLoadResults();
    // The current job plus the load queue's jobs (the window waits for 0).
    int GetPendingLoadJobs();
    // Marks the load's jobs done so load mode may end.
    void SetBatchDone();
    // Ends load mode without waiting for its pictures: the ones made are
    // handed over, and the load's queued requests become ordinary ones, ahead
    // of the rest, whose results are posted as they come. Until those are
    // done, a picture of one key is still made once.
    std::vector<CZEThumbImgData> EndLoadMode();

    // Takes up a result notification on the UI thread: the picture goes to
    // the owner resolve answers (its pending picture; an owner whose media is
    // of item kind 1 keeps its own) and that owner is the answer; without an
    // owner the picture is dropped. Frees nothing of record.
    CZETrackData* DeliverResult(const ui::SZE_NOTIFY_DATA* record,
                                const std::function<CZETrackData*(uint64_t ownerId)>& resolve);

    bool IsLoadMode();
    bool IsCancelling() { return std::atomic_ref<int32_t>(m_cancelling).load() != 0; }
    // Held while a job runs: holding it keeps the worker from running its
    // next job (and a cancel waits for it).
    std::mutex& GetJobLock() { return m_jobLock; }
    int GetQueuedCount(int queue);
    bool HasWorker() const { return m_worker.joinable(); }

private:
    using JobList = std::vector<std::unique_ptr<CZEThumbMakeData>>;

    void Run();
    void ProcessJob(CZEThumbMakeData* job);
    // Shared so a removal on the UI thread never pulls the levels from under
    // the running job.
    std::shared_ptr<CZEAudioThumbData> GetAudioData(CZEThumbMakeData* job);
    void Wake();
    bool StartWorker();
    // With the job lock then the queue lock held: the current job deleted.
    void DropCurrentLocked();
    JobList& QueueOf(int queue) { return queue == QUEUE_LOAD ? m_loadQueue : m_normalQueue; }
    CZEThumbMakeData* FindQueued(JobList& list, uint64_t ownerId);

    uint8_t m_flagsA = 0;
    uint8_t m_flagsB = 0;
    int m_nHolds = 0; // Hold calls not yet released
    std::thread m_worker;
    std::mutex m_eventLock;
    std::condition_variable m_event;
    bool m_signalled = false;
    std::mutex m_queueLock;
    std::mutex m_jobLock;
    // 1 while a cancellation is under way; the engine's level reader polls it
    // (both sides through std::atomic_ref).
    alignas(4) int32_t m_cancelling = 0;
    std::unique_ptr<CZEThumbMakeData> m_pCurrent;
    JobList m_normalQueue;
    JobList m_loadQueue;
    std::unique_ptr<std::vector<CZEThumbImgData>> m_pResults; // load mode only
    int m_nLoadJobsLeft = 0; // the load's requests still to run after EndLoadMode
    std::vector<CZEThumbImgData> m_done;                      // finished, not yet taken
    std::vector<std::shared_ptr<CZEAudioThumbData>> m_audioData;
    // Load mode: the pictures made so far by key, so that clips showing the
    // same frame of the same source are decoded once per load.
    std::unordered_map<CZEThumbMakeData::PictureKey, std::unique_ptr<CZEBitmap>, CZEThumbMakeData::PictureKey::Hash>
        m_loadPictures;
    ui::HWND m_owner;
};

// The maker of the program's timeline window (null when none exists).
CZEThumbMaker* ZE_GetThumbMaker();
void ZE_SetThumbMaker(CZEThumbMaker* maker);
