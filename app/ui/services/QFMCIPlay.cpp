#include "QFMCIPlay.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <framework/mlt.h>
#include <dlfcn.h>
#include <unistd.h>
#include <vector>

#include "QFTempData.h"
#include "VXLog.h"
#include "ZEQtText.h"
#include "ui/MessageLoop.h"

namespace {

std::atomic<uint32_t> g_nextDevice {1};

// The player whose device plays (UI thread only).
CQFMCIPlay* g_playing = nullptr;

// SDL's audio devices, through the SDL library MLT's audio consumer loaded.
// The consumer never closes the device it opens: stopping it only leaves
// SDL's audio, which closes its devices once no consumer holds it. The
// preview's consumer holds it while a project is open, so with a driver that
// opens a second device a closed player's device went on calling its freed
// consumer.
class SdlAudio {
public:
    // Null until the consumer's module has loaded SDL.
    static const SdlAudio* Get()
    {
        static std::atomic<const SdlAudio*> loaded {nullptr};
        if (const SdlAudio* sdl = loaded.load())
            return sdl;
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            return nullptr;
        auto* sdl = new SdlAudio; // kept for the process, as SDL is
        sdl->m_status = reinterpret_cast<int (*)(uint32_t)>(dlsym(library, "SDL_GetAudioDeviceStatus"));
        sdl->m_close = reinterpret_cast<void (*)(uint32_t)>(dlsym(library, "SDL_CloseAudioDevice"));
        sdl->m_wasInit = reinterpret_cast<uint32_t (*)(uint32_t)>(dlsym(library, "SDL_WasInit"));
        if (!sdl->m_status || !sdl->m_close || !sdl->m_wasInit) {
            delete sdl;
            return nullptr;
        }
        const SdlAudio* expected = nullptr;
        if (!loaded.compare_exchange_strong(expected, sdl))
            delete sdl;
        return loaded.load();
    }
    // The ids of the devices open (SDL numbers them 1 to 16).
    std::vector<uint32_t> OpenDevices() const
    {
        std::vector<uint32_t> ids;
        for (uint32_t id = 1; id <= 16; ++id)
            if (m_status(id) != 0) // not SDL_AUDIO_STOPPED
                ids.push_back(id);
        return ids;
    }
    // A device open now that was not open before; 0 without one.
    uint32_t NewDevice(const std::vector<uint32_t>& before) const
    {
        for (uint32_t id : OpenDevices())
            if (std::find(before.begin(), before.end(), id) == before.end())
                return id;
        return 0;
    }
    // Closes the device while SDL's audio still runs (else SDL closed it).
    void Close(uint32_t id) const
    {
        constexpr uint32_t kInitAudio = 0x10;
        if (id && m_wasInit(kInitAudio) && m_status(id) != 0)
            m_close(id); // joins the device's thread
    }

private:
    int (*m_status)(uint32_t) = nullptr;
    void (*m_close)(uint32_t) = nullptr;
    uint32_t (*m_wasInit)(uint32_t) = nullptr;
};

} // namespace

struct CQFMCIPlay::Device {
    mlt_profile profile = nullptr;
    mlt_producer producer = nullptr;
    // With a bed: both sounds on the tracks of one tractor, mixed.
    mlt_producer bed = nullptr;
    mlt_tractor tractor = nullptr;
    mlt_transition mix = nullptr;
    mlt_consumer consumer = nullptr;
    ui::HWND notify = nullptr;
    uint32_t id = 0;
    // Watches one playback for its end and posts the notification; stopped
    // cooperatively (flag, then join) before the consumer goes.
    std::thread watcher;
    std::atomic<bool> quit {false};
    // The position of the frame the consumer last showed: its sound is
    // being heard. The consumer reads up to a second ahead of what is heard,
    // so the producer's position says nothing of the end.
    std::atomic<mlt_position> shown {-1};
    // SDL's devices open before the consumer started, and the one it opened.
    std::vector<uint32_t> devicesBefore;
    std::atomic<uint32_t> sdlDevice {0};
    bool started = false;

    ~Device()
    {
        StopWatcher();
        if (consumer) {
            StopConsumer();
            mlt_consumer_close(consumer);
        }
        if (mix)
            mlt_transition_close(mix);
        if (tractor)
            mlt_tractor_close(tractor);
        if (bed)
            mlt_producer_close(bed);
        if (producer)
            mlt_producer_close(producer);
        if (profile)
            mlt_profile_close(profile);
    }

    // What the consumer plays: the tractor with a bed, else the sound.
    mlt_producer Played() const { return tractor ? MLT_TRACTOR_PRODUCER(tractor) : producer; }

    // Stops the consumer (joining its thread) and closes the SDL device it
    // opened. UI thread, with the watcher stopped.
    void StopConsumer()
    {
        mlt_consumer_stop(consumer);
        const SdlAudio* sdl = SdlAudio::Get();
        if (started && sdl)
            sdl->Close(sdlDevice.load() ? sdlDevice.load() : sdl->NewDevice(devicesBefore));
        started = false;
        sdlDevice = 0;
        devicesBefore.clear();
    }

    void StopWatcher()
    {
        quit = true;
        if (watcher.joinable())
            watcher.join();
        quit = false;
    }

    // From the consumer's frame thread, as each frame's sound is heard.
    static void FrameShown(mlt_properties, void* self, mlt_event_data data)
    {
        // Paused frames are shown as they are read, not heard.
        mlt_frame frame = mlt_event_data_to_frame(data);
        if (frame && mlt_properties_get_double(MLT_FRAME_PROPERTIES(frame), "_speed") != 0.0)
            static_cast<Device*>(self)->shown = mlt_frame_get_position(frame);
    }

    // The end: the consumer stopped by itself, or it showed the last frame.
    // A last frame the consumer drops as late still ends the play, once
    // everything was read and the consumer's queue has had time to drain.
    void Watch()
    {
        constexpr auto kDrain = std::chrono::seconds(3);
        std::chrono::steady_clock::time_point readAt {};
        const SdlAudio* sdl = SdlAudio::Get();
        while (!quit) {
            // The device the consumer opened on its first frame.
            if (!sdlDevice.load() && sdl)
                sdlDevice = sdl->NewDevice(devicesBefore);
            const bool stopped = mlt_consumer_is_stopped(consumer) != 0;
            mlt_producer played = Played();
            const mlt_position out = mlt_producer_get_out(played);
            const bool read = mlt_producer_get_speed(played) == 0.0 && mlt_producer_position(played) >= out;
            if (read && readAt == std::chrono::steady_clock::time_point {})
                readAt = std::chrono::steady_clock::now();
            // The producer gives its last frame paused: the frame before it is
            // the last one played.
            const bool heard = shown.load() >= std::max<mlt_position>(out - 1, 0);
            if (stopped || heard || (read && std::chrono::steady_clock::now() - readAt > kDrain)) {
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

int CQFMCIPlay::OpenFile(const VXWChar* path)
{
    if (!path || !*path)
        return 0;
    if (g_playing == this)
        g_playing = nullptr;
    m_pDevice.reset();
    m_nDeviceId = 0;
    auto device = std::make_unique<Device>();
    device->profile = mlt_profile_init("atsc_720p_25");
    const std::string resource = "avformat:" + ZE_ToUtf8(path);
    if (device->profile)
        device->producer = mlt_factory_producer(device->profile, nullptr, resource.c_str());
    if (!device->producer || mlt_producer_get_length(device->producer) <= 0)
        return 0;
    device->id = g_nextDevice++;
    device->notify = m_hNotify;
    m_nDeviceId = device->id;
    m_pDevice = std::move(device);
    return 1;
}

int CQFMCIPlay::AddBed(const VXWChar* path)
{
    if (!m_pDevice || m_pDevice->tractor || m_pDevice->consumer || !path || !*path)
        return 0;
    Device& device = *m_pDevice;
    const std::string resource = "avformat:" + ZE_ToUtf8(path);
    mlt_producer bed = mlt_factory_producer(device.profile, nullptr, resource.c_str());
    if (!bed || mlt_producer_get_length(bed) <= 0) {
        if (bed)
            mlt_producer_close(bed);
        return 0;
    }
    mlt_tractor tractor = mlt_tractor_new();
    mlt_transition mix = mlt_factory_transition(device.profile, "mix", nullptr);
    if (!tractor || !mix) {
        if (mix)
            mlt_transition_close(mix);
        if (tractor)
            mlt_tractor_close(tractor);
        mlt_producer_close(bed);
        return 0;
    }
    mlt_service_set_profile(MLT_TRACTOR_SERVICE(tractor), device.profile);
    mlt_multitrack tracks = mlt_tractor_multitrack(tractor);
    mlt_multitrack_connect(tracks, device.producer, 0);
    mlt_multitrack_connect(tracks, bed, 1);
    // Both at their own level (the bed is quiet), all along.
    mlt_properties properties = MLT_TRANSITION_PROPERTIES(mix);
    mlt_properties_set_int(properties, "always_active", 1);
    mlt_properties_set_int(properties, "sum", 1);
    mlt_field_plant_transition(mlt_tractor_field(tractor), mix, 0, 1);
    // The first end ends both.
    const mlt_position length = std::min(mlt_producer_get_length(device.producer), mlt_producer_get_length(bed));
    mlt_producer_set_in_and_out(MLT_TRACTOR_PRODUCER(tractor), 0, length - 1);
    device.bed = bed;
    device.tractor = tractor;
    device.mix = mix;
    return 1;
}

int CQFMCIPlay::OpenData(const void* data, int length)
{
    Close();
    if (!ZE_WriteTempFile(data, length, m_strTempPath))
        return 0;
    return OpenFile(m_strTempPath.GetString());
}

void CQFMCIPlay::Play()
{
    if (!m_pDevice)
        return;
    if (g_playing && g_playing != this) {
        CQFMCIPlay* other = g_playing;
        const uint32_t id = other->m_nDeviceId;
        other->m_pDevice.reset();
        other->m_nDeviceId = 0;
        g_playing = nullptr;
        if (other->m_hNotify)
            ui::PostMessage(other->m_hNotify, ZE_MM_MCINOTIFY, ZE_MCI_NOTIFY_SUPERSEDED, ui::LPARAM(id));
    }
    Device& device = *m_pDevice;
    device.notify = m_hNotify;
    if (!device.consumer) {
        device.consumer = mlt_factory_consumer(device.profile, "sdl2_audio", nullptr);
        if (device.consumer) {
            mlt_properties properties = MLT_CONSUMER_PROPERTIES(device.consumer);
            mlt_properties_set_int(properties, "terminate_on_pause", 1);
            mlt_properties_set_int(properties, "video_off", 1);
            mlt_consumer_connect(device.consumer, MLT_PRODUCER_SERVICE(device.Played()));
            // The consumer keeps the listener for its life; its threads end
            // before the device goes.
            mlt_events_listen(properties, &device, "consumer-frame-show", Device::FrameShown);
        }
    }
    device.StopWatcher();
    if (device.consumer)
        device.StopConsumer();
    device.shown = -1;
    if (const SdlAudio* sdl = SdlAudio::Get())
        device.devicesBefore = sdl->OpenDevices();
    device.started = true;
    mlt_producer_seek(device.Played(), 0);
    mlt_producer_set_speed(device.Played(), 1.0); // a producer that reached its end has speed 0
    if (!device.consumer || mlt_consumer_start(device.consumer) != 0) {
        VXI_LogOut(EVX_LOG_WARNING, "CQFMCIPlay: the audio consumer does not start");
        Close();
        return;
    }
    g_playing = this;
    device.watcher = std::thread([&device] { device.Watch(); });
}

void CQFMCIPlay::Close()
{
    if (g_playing == this)
        g_playing = nullptr;
    m_pDevice.reset();
    m_nDeviceId = 0;
    if (!m_strTempPath.IsEmpty())
        ::unlink(ZE_ToUtf8(m_strTempPath).c_str());
    m_strTempPath.Empty();
}
