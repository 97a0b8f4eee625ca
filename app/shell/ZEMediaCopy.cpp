#include "ZEMediaCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "VXLog.h"
#include "ZEProjectFlows.h"
#include "ZEQtText.h"

namespace fs = std::filesystem;

namespace {

struct SCopy {
    fs::path source, target;
    uintmax_t size = 0;
};

fs::path PathOf(const CVXWString& text) { return fs::path(ZE_ToUtf8(text)); }

enum class ECopy { Done, NoRoom, Failed };

// errno values of a write that met a full drive, a quota or the process's
// file size limit.
bool IsOutOfRoom(int error) { return error == ENOSPC || error == EFBIG || error == EDQUOT; }

// Writes all of data to fd; the errno of a failed write, or 0.
int WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (done == 0)
            return ENOSPC;
        data += done;
        size -= size_t(done);
    }
    return 0;
}

// Copies in blocks so that a cancel stops a large file between blocks; a
// copy that fails or is cancelled leaves no partial file. A write that runs
// out of room says so, for the person is told what to free.
ECopy CopyOne(const SCopy& copy, const std::atomic<bool>& cancel)
{
    std::error_code error;
    if (fs::exists(copy.target, error) && fs::file_size(copy.target, error) == copy.size && !error)
        return ECopy::Done;
    fs::create_directories(copy.target.parent_path(), error);
    std::ifstream in(copy.source, std::ios::binary);
    const int fd = ::open(copy.target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = in.is_open() && fd >= 0;
    int writeError = fd < 0 ? errno : 0;
    std::vector<char> block(1 << 20);
    while (ok && !cancel.load()) {
        in.read(block.data(), std::streamsize(block.size()));
        const std::streamsize got = in.gcount();
        if (got > 0 && (writeError = WriteAll(fd, block.data(), size_t(got))) != 0)
            ok = false;
        if (in.eof())
            break;
        if (!in)
            ok = false;
    }
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        writeError = errno;
        ok = false;
    }
    ok = ok && !cancel.load() && fs::file_size(copy.target, error) == copy.size && !error;
    if (ok)
        return ECopy::Done;
    fs::remove(copy.target, error);
    VXI_LogOut(EVX_LOG_WARNING, "ZE_CopyPackageMedia: %s was not copied to %s (%s)", copy.source.string().c_str(),
               copy.target.string().c_str(), writeError ? std::strerror(writeError) : "read failed or cancelled");
    return IsOutOfRoom(writeError) ? ECopy::NoRoom : ECopy::Failed;
}

} // namespace

int ZE_CopyPackageMedia(const std::vector<CVXWString>& pairs, const std::function<int()>& pump)
{
    if (pairs.size() % 2 != 0)
        return ZE_COPY_FAILED;
    std::vector<SCopy> copies;
    uintmax_t total = 0;
    for (size_t i = 0; i < pairs.size(); i += 2) {
        SCopy copy{PathOf(pairs[i]), PathOf(pairs[i + 1])};
        std::error_code error;
        copy.size = fs::file_size(copy.source, error);
        if (error)
            return ZE_COPY_FAILED; // a media file that cannot be read cannot be in the package
        if (copy.size == 0)
            continue;
        total += copy.size;
        copies.push_back(std::move(copy));
    }
    if (copies.empty())
        return ZE_COPY_NOTHING;
    {
        // The drive of the first copy's folder, as it stands before copying.
        std::error_code error;
        fs::path probe = copies.front().target.parent_path();
        while (!probe.empty() && !fs::exists(probe, error))
            probe = probe.parent_path();
        const fs::space_info space = fs::space(probe.empty() ? fs::path(".") : probe, error);
        if (!error && space.available < total)
            return ZE_COPY_NO_ROOM;
    }

    std::atomic<bool> cancel{false}, failed{false}, noRoom{false};
    std::mutex lock;
    std::condition_variable ended;
    bool finished = false;
    std::thread worker([&] {
        for (const SCopy& copy : copies) {
            if (cancel.load())
                break;
            const ECopy result = CopyOne(copy, cancel);
            if (result != ECopy::Done) {
                (result == ECopy::NoRoom ? noRoom : failed) = true;
                break;
            }
        }
        std::lock_guard<std::mutex> hold(lock);
        finished = true;
        ended.notify_all();
    });
    bool interrupted = false;
    for (;;) {
        if (pump && pump() != 0) {
            interrupted = true;
            cancel = true;
            break;
        }
        // The UI stays responsive: messages are pumped between short waits.
        std::unique_lock<std::mutex> hold(lock);
        if (ended.wait_for(hold, std::chrono::milliseconds(15), [&] { return finished; }))
            break;
    }
    worker.join();
    if (interrupted)
        return ZE_COPY_CANCELLED;
    if (noRoom.load())
        return ZE_COPY_NO_ROOM;
    return failed.load() ? ZE_COPY_FAILED : ZE_COPY_DONE;
}
