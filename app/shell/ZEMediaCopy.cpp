#include "ZEMediaCopy.h"

#include <atomic>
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

// Copies in blocks so that a cancel stops a large file between blocks; a
// copy that fails or is cancelled leaves no partial file.
bool CopyOne(const SCopy& copy, const std::atomic<bool>& cancel)
{
    std::error_code error;
    if (fs::exists(copy.target, error) && fs::file_size(copy.target, error) == copy.size && !error)
        return true;
    fs::create_directories(copy.target.parent_path(), error);
    std::ifstream in(copy.source, std::ios::binary);
    std::ofstream out(copy.target, std::ios::binary | std::ios::trunc);
    bool ok = in.is_open() && out.is_open();
    std::vector<char> block(1 << 20);
    while (ok && !cancel.load()) {
        in.read(block.data(), std::streamsize(block.size()));
        const std::streamsize got = in.gcount();
        if (got > 0 && !out.write(block.data(), got))
            ok = false;
        if (in.eof())
            break;
        if (!in)
            ok = false;
    }
    out.close();
    ok = ok && !cancel.load() && !out.fail() && fs::file_size(copy.target, error) == copy.size && !error;
    if (!ok) {
        fs::remove(copy.target, error);
        VXI_LogOut(EVX_LOG_WARNING, "ZE_CopyPackageMedia: %s was not copied to %s", copy.source.string().c_str(),
                   copy.target.string().c_str());
    }
    return ok;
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

    std::atomic<bool> cancel{false}, failed{false};
    std::mutex lock;
    std::condition_variable ended;
    bool finished = false;
    std::thread worker([&] {
        for (const SCopy& copy : copies) {
            if (cancel.load())
                break;
            if (!CopyOne(copy, cancel)) {
                failed = true;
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
    return failed.load() ? ZE_COPY_FAILED : ZE_COPY_DONE;
}
