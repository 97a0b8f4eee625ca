/*
 * Plays one media file or memory block as sound through MLT and posts a notification when it ends.
 * Open builds a Device holding a profile and a producer, and Load first writes its bytes to a
 * temporary file and then opens that. Play creates the consumer on first use, rewinds, starts it
 * and launches a watcher thread that polls for the end. Close stops all of this and deletes the
 * temporary file. The calling thread and the watcher share the Device, so the watcher is joined
 * before the MLT objects change or go away.
 */
#include "QFMCIPlay.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <framework/mlt.h>
#include <unistd.h>

#include "QFTempData.h"
#include "VXLog.h"
#include "ZEQtText.h"
#include "ui/MessageLoop.h"

namespace {

// Ids start at 1 because m_nDeviceId uses 0 for no open device.
std::atomic<uint32_t> g_nextDevice {1};

} // namespace

struct CQFMCIPlay::Device {
    mlt_profile profile = nullptr;
    mlt_producer producer = nullptr;
    mlt_consumer consumer = nullptr;
    ui::HWND notify = nullptr;
    uint32_t id = 0;
    // Watches one playback for its end and posts the notification; stopped
    // cooperatively (flag, then join) before the consumer goes.
    std::thread watcher;
    std::atomic<bool> quit {false};

    ~Device()
    {
        // Teardown runs against the order of dependence: the watcher reads consumer and producer,
        // the consumer pulls from the producer, and the producer was made with the profile.
        StopWatcher();
        if (consumer) {
            mlt_consumer_stop(consumer); // joins the consumer's thread
            mlt_consumer_close(consumer);
        }
        if (producer)
            mlt_producer_close(producer);
        if (profile)
            mlt_profile_close(profile);
    }

    void StopWatcher()
    {
        quit = true;
        if (watcher.joinable())
            watcher.join();
        // Cleared after the join so that the next watcher does not leave its loop at once.
        quit = false;
    }

    // The end: the consumer stopped by itself (terminate_on_pause), or the
    // producer paused at its last frame.
    void Watch()
    {
        while (!quit) {
            const bool stopped = mlt_consumer_is_stopped(consumer) != 0;
            // Speed 0 alone is not taken as the end; the position must also have reached the out
            // point.
            const bool atEnd = mlt_producer_get_speed(producer) == 0.0 &&
                               mlt_producer_position(producer) >= mlt_producer_get_out(producer);
            if (stopped || atEnd) {
                if (notify)
                    ui::PostMessage(notify, ZE_MM_MCINOTIFY, ZE_MCI_NOTIFY_SUCCESSFUL, ui::LPARAM(id));
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};

CQFMCIPlay::CQFMCIPlay(ui::HWND notify) : m_hNotify(notify) {}

CQFMCIPlay::~CQFMCIPlay() { Close(); }

int CQFMCIPlay::Open(const VXWChar* path)
{
    if (!path || !*path)
        return 0;
    m_pDevice.reset();
    m_nDeviceId = 0;
    auto device = std::make_unique<Device>();
    device->profile = mlt_profile_init("atsc_720p_25");
    const std::string resource = "avformat:" + ZE_ToUtf8(path);
    if (device->profile)
        device->producer = mlt_factory_producer(device->profile, nullptr, resource.c_str());
    // On failure the local Device releases whatever was created, and the id stays 0.
    if (!device->producer || mlt_producer_get_length(device->producer) <= 0)
        return 0;
    device->id = g_nextDevice++;
    device->notify = m_hNotify;
    m_nDeviceId = device->id;
    m_pDevice = std::move(device);
    return 1;
}

int CQFMCIPlay::Load(const void* data, int length)
{
    // Closing first removes the previous temporary file while m_strTempPath still names it.
    Close();
    if (!ZE_WriteTempFile(data, length, m_strTempPath))
        return 0;
    return Open(m_strTempPath.GetString());
}

void CQFMCIPlay::Play()
{
    if (!m_pDevice)
        return;
    Device& device = *m_pDevice;
    device.notify = m_hNotify;
    if (!device.consumer) {
        device.consumer = mlt_factory_consumer(device.profile, "sdl2_audio", nullptr);
        if (device.consumer) {
            mlt_properties properties = MLT_CONSUMER_PROPERTIES(device.consumer);
            mlt_properties_set_int(properties, "terminate_on_pause", 1);
            mlt_properties_set_int(properties, "video_off", 1);
            mlt_consumer_connect(device.consumer, MLT_PRODUCER_SERVICE(device.producer));
        }
    }
    // The old watcher must be gone before the stop below, or it would take that stop for the end
    // of playback and post a notification.
    device.StopWatcher();
    if (device.consumer)
        mlt_consumer_stop(device.consumer);
    mlt_producer_seek(device.producer, 0);
    mlt_producer_set_speed(device.producer, 1.0); // a producer that reached its end has speed 0
    if (!device.consumer || mlt_consumer_start(device.consumer) != 0) {
        VXI_LogOut(EVX_LOG_WARNING, "CQFMCIPlay: the audio consumer does not start");
        Close();
        return;
    }
    // The captured reference stays valid because the Device lives on the heap and its destructor
    // joins this thread.
    device.watcher = std::thread([&device] { device.Watch(); });
}

void CQFMCIPlay::Close()
{
    // The producer is closed before its file is unlinked.
    m_pDevice.reset();
    m_nDeviceId = 0;
    if (!m_strTempPath.IsEmpty())
        ::unlink(ZE_ToUtf8(m_strTempPath).c_str());
    m_strTempPath.Empty();
}
