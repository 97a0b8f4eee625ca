/*
 * Makes small proxy files of large video clips in the background, with one ffmpeg child process
 * for each job. A request is answered by an existing file, joins the running or queued job of the
 * same key, or adds a new job; one worker thread takes the jobs in order, encodes them and puts
 * finished ones into a pool that TakeFinishedJob reads. The queue lock guards the queue, the state
 * lock the running job and the pools of kept files. Where both are needed, the queue lock is taken
 * first, and new code has to keep that order to avoid a deadlock.
 */
#include "ZEBackProxyWork.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

#include "VXInterface.h"
#include "VXLog.h"
#include "VXMIDefs.h"
#include "VXSysFunc.h"
#include "ZEAppStateWords.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEFfmpegProgress.h"
#include "ZEFrameCommands.h"
#include "ZEMediaData.h"
#include "ZEMediaFileKey.h"
#include "ZEQtText.h"
#include "ZEWnd.h"

namespace {

constexpr int kMinimumPixels = 921600, kProxyLines = 540, kStopWaitMs = 2000;

CVXInterface* Engine()
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    return manager ? manager->Engine() : nullptr;
}

bool EngineFacts(CZEMediaData* media, SZE_PROXY_FACTS& facts)
{
    CVXInterface* engine = Engine();
    if (!engine || !media)
        return false;
    facts.video = media->GetStoreKind() == ZE_STORE_NORMAL && media->GetKind() == 3;
    // Not being a video is a valid answer, so it is returned without asking for a producer.
    if (!facts.video)
        return true;
    CVXIFObject* producer = media->GetProducer(nullptr);
    if (!producer)
        return false;
    engine->GetClipResolution(producer, &facts.width, &facts.height);
    facts.noProxy = engine->IsNotUseProxyClip(producer) != 0;
    facts.path = media->GetPath() ? media->GetPath() : u"";
    return true;
}

bool EngineSourceInfo(CZEMediaData* media, SZE_PROXY_SOURCE_INFO& info)
{
    CVXInterface* engine = Engine();
    CVXIFObject* producer = engine && media ? media->GetProducer(nullptr) : nullptr;
    if (!producer)
        return false;
    SVX_CLIP_PROXY_INFO proxy;
    engine->GetClipProxyInfo(producer, &proxy);
    info = {proxy.valid != 0, proxy.frames, proxy.isPCM != 0};
    return true;
}

// Closing, loading or saving a project, or an edit the document marks busy:
// the encoder waits and finished proxies are not applied.
bool ProjectBusy()
{
    const CZEAppStateWords* words = ZE_GetAppStateWords();
    return words && ((words->GetProcessFlags() & 0xD00) || (words->GetDocumentWord() & 0x4));
}

std::string TemporaryName()
{
    std::random_device random;
    char name[40];
    std::snprintf(name, sizeof name, "%08X-%04X-%04X-%08X.mp4", unsigned(random()), unsigned(random() & 0xFFFF),
                  unsigned(random() & 0xFFFF), unsigned(random()));
    return name;
}

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RemoveMedia(std::vector<CZEMediaData*>& list, CZEMediaData* media)
{
    list.erase(std::remove(list.begin(), list.end(), media), list.end());
}

void AddOnce(std::vector<CZEMediaData*>& list, CZEMediaData* media)
{
    if (std::find(list.begin(), list.end(), media) == list.end())
        list.push_back(media);
}

} // namespace

CZEBackProxyWork::CZEBackProxyWork(const CVXWString& folder, Seams seams) : m_folder(folder), m_seams(std::move(seams))
{
    if (!m_seams.facts)
        m_seams.facts = EngineFacts;
    if (!m_seams.sourceInfo)
        m_seams.sourceInfo = EngineSourceInfo;
    if (!m_seams.hardwareEncoder)
        m_seams.hardwareEncoder = [] {
            CZEClipMgr* manager = ZE_GetClipMgr();
            return manager && manager->GetPlant() && manager->GetPlant()->CheckHWCodec(2) != 0;
        };
    if (!m_seams.mustPause)
        m_seams.mustPause = ProjectBusy;
    // While the project is busy no message is posted; the finished job then stays untaken in its
    // pool.
    if (!m_seams.finished)
        m_seams.finished = [this] {
            // Posted, never sent: the clip manager applies it on the UI thread.
            if (!m_seams.mustPause())
                ZE_PostToMainFrame(ZE_FRAME_CMD_APPLY_PROXIES, 0);
        };
}

CZEBackProxyWork::~CZEBackProxyWork() { Stop(); }

void CZEBackProxyWork::Stop()
{
    {
        std::lock_guard<std::recursive_mutex> queue(m_queueLock);
        // Both flags are set under the queue lock, so the worker cannot miss the wake between
        // testing its condition and going to sleep.
        m_stop = true;
        m_cancel = true;
    }
    m_wake.notify_all();
    // The pools are emptied only after the worker has ended, because until then it may still add
    // to them.
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::recursive_mutex> queue(m_queueLock);
    std::lock_guard<std::mutex> state(m_stateLock);
    m_queue.clear();
    for (auto* pool : {&m_finished, &m_found})
        for (auto& kept : *pool)
            if (kept->fd >= 0)
                close(kept->fd);
    m_finished.clear();
    m_found.clear();
}

std::vector<std::string> CZEBackProxyWork::Arguments(const std::string& input, const std::string& output,
                                                     bool hardware, bool pcm, int threads)
{
    // A scale width of -2 keeps the aspect and rounds to an even number: 1920 by 1080 becomes 960
    // by 540. All streams of the source are mapped, with subtitles and data left out; PCM sound is
    // encoded as AC-3 while other sound is copied.
    std::vector<std::string> arguments = {"-hide_banner", "-y", "-stats", "-v", "error", "-threads",
                                          std::to_string(std::max(1, threads)), "-i", input, "-vf",
                                          "scale=-2:" + std::to_string(kProxyLines)};
    if (hardware)
        arguments.insert(arguments.end(), {"-pix_fmt", "yuv420p", "-vcodec", "h264_nvenc", "-preset", "fast"});
    else
        arguments.insert(arguments.end(), {"-vcodec", "libx264", "-crf", "23", "-preset", "veryfast"});
    arguments.insert(arguments.end(), {"-acodec", pcm ? "ac3" : "copy", "-sn", "-dn", "-map", "0", output});
    return arguments;
}

int CZEBackProxyWork::IsProxyCandidate(CZEMediaData* media)
{
    SZE_PROXY_FACTS facts;
    if (!media || !m_seams.facts(media, facts) || !facts.video || facts.noProxy)
        return 0;
    // 1280 by 720 is exactly 921600 pixels and still qualifies; the 64-bit product cannot overflow
    // for large sizes.
    return int64_t(facts.width) * facts.height >= kMinimumPixels ? 1 : 0;
}

// The folder is joined as it stands, so it has to end with its separator; key 0x1A2B gives
// "1a2b.mp4".
CVXWString CZEBackProxyWork::ProxyPath(uint32_t key) const
{
    CVXWString name;
    name.Format(u"%x.mp4", unsigned(key));
    CVXWString path = m_folder;
    path += name;
    return path;
}

CZEBackProxyWork::Kept* CZEBackProxyWork::Keep(std::vector<std::unique_ptr<Kept>>& pool, uint32_t key)
{
    // Opened once and touched: the file is marked as used and the trim of a
    // later start keeps the newest.
    const int fd = open(ZE_ToUtf8(ProxyPath(key).GetString()).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    futimens(fd, nullptr);
    // The pool owns the entry and its open descriptor until CancelProxyJob or Stop closes it.
    // Entries are allocated singly, so the returned pointer stays valid when the pool grows; the
    // pool is shared, so the caller has to hold the state lock.
    auto kept = std::make_unique<Kept>();
    kept->job.key = key;
    kept->fd = fd;
    pool.push_back(std::move(kept));
    return pool.back().get();
}

bool CZEBackProxyWork::FindProxyFile(uint32_t key, CZEMediaData* media, CVXWString& path)
{
    path = u"";
    if (key == 0)
        return false;
    for (auto* pool : {&m_finished, &m_found})
        for (auto& kept : *pool)
            if (kept->job.key == key) {
                path = ProxyPath(key);
                return true;
            }
    struct stat info {};
    const std::string file = ZE_ToUtf8(ProxyPath(key).GetString());
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (Kept* kept = Keep(m_found, key))
        kept->job.media.Add(media);
    path = ProxyPath(key);
    return true;
}

bool CZEBackProxyWork::IsHeld(const std::string& fileName)
{
    std::lock_guard<std::mutex> state(m_stateLock);
    for (auto* pool : {&m_finished, &m_found})
        for (auto& kept : *pool) {
            char name[24];
            std::snprintf(name, sizeof name, "%x.mp4", unsigned(kept->job.key));
            if (fileName == name)
                return true;
        }
    return false;
}

// Returns 0 for a clip that gets no proxy, else 1. With 1, path names a proxy that already exists,
// or stays empty while the job waits or runs.
int CZEBackProxyWork::RequestProxy(CZEMediaData* media, CVXWString& path)
{
    path = u"";
    SZE_PROXY_FACTS facts;
    if (!IsProxyCandidate(media) || !m_seams.facts(media, facts))
        return 0;
    // Decided at the first request and then kept: 2 for the hardware encoder, 1 for libx264.
    if (m_encoder < 0)
        m_encoder = m_seams.hardwareEncoder() ? 2 : 1;
    if (!m_thread.joinable() && !m_stop)
        m_thread = std::thread([this] { Run(); });
    const uint32_t key = ZE_MediaFileKey(facts.path.GetString());
    // Held across both searches and the push: otherwise a queued job could become the running one
    // between them, and the same key would be encoded twice.
    std::lock_guard<std::recursive_mutex> queue(m_queueLock);
    {
        std::lock_guard<std::mutex> state(m_stateLock);
        if (FindProxyFile(key, media, path))
            return 1;
        if (m_current && m_current->key == key) {
            AddOnce(m_current->media, media);
            return 1;
        }
    }
    for (auto& job : m_queue)
        if (job->key == key) {
            AddOnce(job->media, media);
            return 1;
        }
    auto job = std::make_unique<Job>();
    job->key = key;
    job->path = ZE_ToUtf8(facts.path.GetString());
    job->media.push_back(media);
    m_queue.push_back(std::move(job));
    m_wake.notify_one();
    return 1;
}

void CZEBackProxyWork::CancelProxyJob(CZEMediaData* media)
{
    std::lock_guard<std::recursive_mutex> queue(m_queueLock);
    {
        std::lock_guard<std::mutex> state(m_stateLock);
        for (auto* pool : {&m_finished, &m_found})
            for (auto it = pool->begin(); it != pool->end();) {
                Kept& kept = **it;
                // Only an entry that loses its last medium here is closed; one that had none
                // before stays, as after DropQueuedJobs.
                const int before = kept.job.media.GetCount();
                if (const int at = kept.job.media.GetIndex(media); at >= 0)
                    kept.job.media.TakeAt(at);
                if (before && kept.job.media.GetCount() == 0) {
                    close(kept.fd);
                    it = pool->erase(it);
                } else {
                    ++it;
                }
            }
        if (m_current && !m_current->media.empty()) {
            RemoveMedia(m_current->media, media);
            // The last one waiting: the running encode is told to stop.
            if (m_current->media.empty())
                m_cancel = true;
        }
    }
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        RemoveMedia((*it)->media, media);
        it = (*it)->media.empty() ? m_queue.erase(it) : it + 1;
    }
}

void CZEBackProxyWork::DropQueuedJobs()
{
    std::lock_guard<std::recursive_mutex> queue(m_queueLock);
    m_queue.clear();
    // The media pools are emptied after this: no record of theirs may stay
    // here, nor a running encode go on for them.
    std::lock_guard<std::mutex> state(m_stateLock);
    if (m_current) {
        m_current->media.clear();
        m_cancel = true;
    }
    // The entries and their open files stay, so FindProxyFile still answers for these keys.
    for (auto* pool : {&m_finished, &m_found})
        for (auto& kept : *pool)
            kept->job.media.RemoveAll();
}

bool CZEBackProxyWork::IsIdle()
{
    std::lock_guard<std::recursive_mutex> queue(m_queueLock);
    std::lock_guard<std::mutex> state(m_stateLock);
    // A job being encoded has left the queue, so both places have to be tested.
    return m_queue.empty() && !m_current;
}

// The job stays owned by the pool and is only marked as taken; the pointer holds until
// CancelProxyJob removes its last medium or Stop empties the pool.
SZE_PROXY_JOB* CZEBackProxyWork::TakeFinishedJob()
{
    std::lock_guard<std::mutex> state(m_stateLock);
    for (auto& kept : m_finished)
        if (!kept->taken) {
            kept->taken = true;
            return &kept->job;
        }
    return nullptr;
}

void CZEBackProxyWork::Run()
{
    for (;;) {
        {
            std::unique_lock<std::recursive_mutex> queue(m_queueLock);
            // The condition is tested under the lock before sleeping, so a request made before the
            // wait begins is seen without a notification.
            m_wake.wait(queue, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                return;
            std::lock_guard<std::mutex> state(m_stateLock);
            // Moved with both locks held, so no other thread can find the job in neither place.
            m_current = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Runs without the locks, so requests and cancels get through during a long encode.
        const bool done = ProcessJob(*m_current);
        std::lock_guard<std::recursive_mutex> queue(m_queueLock);
        std::lock_guard<std::mutex> state(m_stateLock);
        if (done)
            JobDone(*m_current);
        m_current.reset();
        // Cleared under the same locks that are held when a job is cancelled, so a cancel meant
        // for this job cannot stop the next one.
        m_cancel = false;
        if (m_stop)
            return;
    }
}

bool CZEBackProxyWork::ProcessJob(Job& job)
{
    CZEMediaData* first = nullptr;
    {
        std::lock_guard<std::mutex> state(m_stateLock);
        if (job.media.empty())
            return false;
        first = job.media.front();
    }
    SZE_PROXY_SOURCE_INFO info;
    if (!m_seams.sourceInfo(first, info) || !info.valid)
        return false;
    job.frames = info.frames;
    job.pcm = info.pcm;
    struct stat source {};
    if (job.path.empty() || stat(job.path.c_str(), &source) != 0)
        return false;
    const std::string folder = ZE_ToUtf8(m_folder.GetString());
    // Encoded under a temporary name in the same folder and renamed at the end: the rename is
    // atomic, so the final name never shows a half-written file.
    const std::string temporary = folder + TemporaryName();
    const int threads = VXI_GetMaxThreadsPerProcess(); // the cores this process may use
    const bool done = RunFfmpeg(job, Arguments(job.path, temporary, m_encoder == 2, job.pcm, threads));
    char name[24];
    std::snprintf(name, sizeof name, "%x.mp4", unsigned(job.key));
    if (done && rename(temporary.c_str(), (folder + name).c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}

namespace {

// Starts program with in as its input and out as its output and errors;
// 0 and its pid, or the errno of the failed start. The encoder gets a
// parent-death signal: a program killed or crashed mid-encode must not leave
// ffmpeg running (or stopped, when the encode was paused) for good. The
// signal follows the starting thread, which waits for the encoder's end.
int SpawnEncoder(const char* program, char* const argv[], int in, int out, pid_t& pid)
{
    // The report pipe closes by itself on a successful exec, and the read below then gets no
    // bytes; a failed exec writes its errno there instead, so the two outcomes are told apart.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return errno;
    const pid_t parent = getpid();
    pid = fork();
    if (pid < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return error;
    }
    if (pid == 0) {
        // Only calls that are safe after a fork of a threaded program.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before prctl took effect, and then no signal would come; a
        // changed parent pid shows this.
        if (getppid() != parent)
            _exit(127);
        if (dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(out, STDERR_FILENO) < 0)
            _exit(127);
        execvp(program, argv);
        const int error = errno;
        (void)!write(report[1], &error, sizeof error);
        _exit(127);
    }
    // Without this the read below would never end, as the parent itself would hold a writing end.
    close(report[1]);
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (got == ssize_t(sizeof error)) {
        waitpid(pid, nullptr, 0);
        pid = -1;
        return error;
    }
    return 0;
}

} // namespace

bool CZEBackProxyWork::RunFfmpeg(Job& job, const std::vector<std::string>& arguments)
{
    int output[2] = {-1, -1}, input[2] = {-1, -1};
    if (pipe2(output, O_CLOEXEC) != 0)
        return false;
    if (pipe2(input, O_CLOEXEC) != 0) {
        close(output[0]);
        close(output[1]);
        return false;
    }
    std::vector<char*> argv;
    std::string program = m_seams.ffmpeg;
    argv.push_back(program.data());
    // argv points into these strings, so they must live unchanged until the start has returned.
    std::vector<std::string> copies(arguments);
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = SpawnEncoder(program.c_str(), argv.data(), input[0], output[1], pid);
    // These ends belong to the child; with output[1] still open here, the end of its output would
    // never be seen.
    close(input[0]);
    close(output[1]);
    int out = output[0], in = input[1];
    if (spawned != 0) {
        VXI_LogOut(EVX_LOG_WARNING, "proxy: the ffmpeg program could not start (%d)", spawned);
        close(out);
        close(in);
        return false;
    }
    job.child = pid;
    CZEFfmpegProgress progress;
    int status = 0;
    bool ended = false, cancelled = false, paused = false;
    while (!ended) {
        pollfd wait {out, POLLIN, 0};
        // The 50 ms limit bounds how long a cancel or pause goes unnoticed while ffmpeg prints
        // nothing.
        if (out >= 0 && poll(&wait, 1, 50) > 0) {
            char buffer[1024];
            const ssize_t got = read(out, buffer, sizeof buffer);
            if (got > 0) {
                progress.Feed(buffer, size_t(got));
            } else {
                close(out);
                out = -1;
            }
        } else if (out < 0) {
            usleep(20000);
        }
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (ended)
            break;
        if (m_cancel || m_stop) {
            // ffmpeg's own way to stop: "q" on its input; a child that does
            // not end in time is killed.
            cancelled = true;
            static const char kQuit[] = "q\n";
            (void)!write(in, kQuit, 2);
            // A stopped process cannot read its input, so a paused encoder has to run again to see
            // the "q".
            if (paused)
                kill(pid, SIGCONT);
            const long long until = NowMs() + kStopWaitMs;
            // Polls every 20 ms for up to 2000 ms; only after that comes the kill, whose wait may
            // block because SIGKILL cannot be ignored.
            while (!(ended = waitpid(pid, &status, WNOHANG) == pid) && NowMs() < until)
                usleep(20000);
            if (!ended) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                ended = true;
            }
            break;
        }
        const bool pause = m_seams.mustPause();
        // Signals go out on a change only, so the encoder is not sent one at each turn.
        if (pause != paused) {
            kill(pid, pause ? SIGSTOP : SIGCONT);
            paused = pause;
        }
    }
    if (out >= 0) {
        // What it printed last, before its end was seen.
        char buffer[1024];
        ssize_t got;
        while ((got = read(out, buffer, sizeof buffer)) > 0)
            progress.Feed(buffer, size_t(got));
        close(out);
    }
    close(in);
    job.child = -1;
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Two frames of tolerance: with 250 expected frames, a last reported frame of 248 still counts
    // as complete. A zero exit status is needed as well.
    const bool complete = progress.LastFrame() >= job.frames - 2;
    if (!cancelled && !(exited && complete))
        VXI_LogOut(EVX_LOG_WARNING, "proxy: ffmpeg failed (status %d, frame %lld of %d)", status,
                   progress.LastFrame(), job.frames);
    return !cancelled && exited && complete;
}

void CZEBackProxyWork::JobDone(Job& job)
{
    // With no medium waiting any more the job is not announced, yet the renamed file stays on
    // disk, where a later request can find it.
    if (job.media.empty())
        return;
    Kept* kept = Keep(m_finished, job.key);
    if (!kept)
        return;
    kept->taken = false;
    for (CZEMediaData* media : job.media)
        kept->job.media.Add(media);
    // Run holds both locks during this call, so the callback must not enter a method that takes
    // the state lock, which is not recursive.
    m_seams.finished();
}
