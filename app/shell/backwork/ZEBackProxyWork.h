// The proxy work: for each video media of at least 1280 x 720 pixels a
// 540-line H.264 copy made by the ffmpeg program (found on PATH) in the
// proxy folder as "<key>.mp4", one job per media file however many media
// wait for it, on one thread of its own. The child is started with an
// argument list (no shell), its "-stats" output read for frame numbers, told
// to stop by "q" on its input, paused (SIGSTOP) while the preview plays or a
// project is loaded or saved. A job succeeds when ffmpeg ends with status 0
// having reported at least the media's frame count minus 2; the encode goes
// to a temporary file that only then takes the proxy's name. A finished job
// posts frame command 31 so that the clip manager applies it.
// Proxy files found or made in this run are kept open (and touched) so that
// the trim leaves them.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ZEProxyWork.h"

class CZEAppStateWords;

// What the work needs to know of a media; the engine answers it by default.
struct SZE_PROXY_FACTS {
    bool video = false;    // a plain media file of kind 3
    int width = 0, height = 0;
    bool noProxy = false;  // the engine plays it without proxies
    CVXWString path;
};
struct SZE_PROXY_SOURCE_INFO {
    bool valid = false;
    int frames = 0;
    bool pcm = false;
};

// What the work asks of the program; an empty function takes the default.
struct SZE_PROXY_SEAMS {
    std::function<bool(CZEMediaData*, SZE_PROXY_FACTS&)> facts;
    std::function<bool(CZEMediaData*, SZE_PROXY_SOURCE_INFO&)> sourceInfo; // proxy thread
    std::function<bool()> hardwareEncoder;                                   // UI thread, once
    std::function<void()> finished;  // proxy thread: a job is ready to apply
    std::function<bool()> mustPause; // proxy thread: pause the encoder now
    std::string ffmpeg = "ffmpeg";   // a name looked up on PATH, or a path
};

class CZEBackProxyWork : public CZEProxyWork {
public:
    using Seams = SZE_PROXY_SEAMS;
    // folder ends with '/' and exists. Without seams the engine of the clip
    // manager answers and frame command 31 is posted.
    explicit CZEBackProxyWork(const CVXWString& folder, Seams seams = Seams());
    ~CZEBackProxyWork() override;

    int IsProxyCandidate(CZEMediaData* media) override;
    int RequestProxy(CZEMediaData* media, CVXWString& path) override;
    void Lock() override { m_queueLock.lock(); }
    void Unlock() override { m_queueLock.unlock(); }
    void CancelProxyJob(CZEMediaData* media) override;
    void DropQueuedJobs() override;
    SZE_PROXY_JOB* TakeFinishedJob() override;
    const CVXWString& GetProxyFolder() const override { return m_folder; }

    // Whether the proxy file of that name is held (found or made in this run).
    bool IsHeld(const std::string& fileName);
    // The ffmpeg arguments of a job (without the program's name).
    static std::vector<std::string> Arguments(const std::string& input, const std::string& output, bool hardware,
                                              bool pcm, int threads);
    // Whether no job is queued or running.
    bool IsIdle();
    // Stops the thread, cancelling a running encode; the pools are emptied.
    void Stop();

private:
    struct Job {
        uint32_t key = 0;
        std::string path; // the media file
        std::vector<CZEMediaData*> media;
        int frames = 0;
        bool pcm = false;
        pid_t child = -1;
    };
    struct Kept { // a finished or found proxy: its file held open
        SZE_PROXY_JOB job;
        int fd = -1;
        bool taken = true;
    };

    bool FindProxyFile(uint32_t key, CZEMediaData* media, CVXWString& path);
    Kept* Keep(std::vector<std::unique_ptr<Kept>>& pool, uint32_t key);
    CVXWString ProxyPath(uint32_t key) const;
    void Run();
    bool ProcessJob(Job& job);
    bool RunFfmpeg(Job& job, const std::vector<std::string>& arguments);
    void JobDone(Job& job);

    CVXWString m_folder;
    Seams m_seams;
    int m_encoder = -1; // 1 CPU, 2 hardware
    std::recursive_mutex m_queueLock; // the queue; taken before m_stateLock
    std::mutex m_stateLock;           // the current job and the pools
    std::condition_variable_any m_wake;
    std::deque<std::unique_ptr<Job>> m_queue;
    std::unique_ptr<Job> m_current;
    std::vector<std::unique_ptr<Kept>> m_finished, m_found;
    std::atomic<bool> m_stop {false}, m_cancel {false};
    std::thread m_thread;
};
