#include "ZEEngineSettings.h"

#include "VXExportSettings.h"
#include "VXInterface.h"
#include "ZEAppSettingStore.h"

namespace {

int32_t Int(const CZEAppSettingStore& store, int section, int key)
{
    int32_t value = 0;
    store.GetValue(section, key, value);
    return value;
}

uint8_t Byte(const CZEAppSettingStore& store, int section, int key)
{
    uint8_t value = 0;
    store.GetValue(section, key, value);
    return value;
}

} // namespace

bool ZE_SendExportRecords(const CZEAppSettingStore& store, CVXInterface* engine)
{
    if (!engine)
        return false;
    SVX_EXPORT_VIDEO video;
    video.rateControl = Int(store, 1, 5);
    video.profile = Int(store, 1, 4);
    video.bitRate = Int(store, 1, 10);
    video.bufferSize = Int(store, 1, 11);
    video.quality = Int(store, 1, 8);
    video.gop = Int(store, 1, 7);
    video.bFrames = Int(store, 1, 6);
    store.GetValue(1, 1, video.frameRate);
    video.width = Int(store, 1, 14);
    video.height = Int(store, 1, 15);
    video.encoder = Byte(store, 1, 2);
    engine->SetExportSettings(EVX_EXPORT_VIDEO, &video);

    // The settings file names the audio rate mode "Channel" and the channel
    // count "Profile"; the record follows the engine's keys 5 and 13.
    SVX_EXPORT_AUDIO audio;
    audio.rateControl = Int(store, 2, 5);
    audio.channels = Int(store, 2, 13);
    audio.sampleRate = Int(store, 2, 12);
    audio.bitRate = Int(store, 2, 10);
    audio.quality = Int(store, 2, 8);
    audio.codec = Byte(store, 2, 2);
    engine->SetExportSettings(EVX_EXPORT_AUDIO, &audio);

    SVX_EXPORT_FORMAT format;
    format.format = Byte(store, 3, 3);
    engine->SetExportSettings(EVX_EXPORT_FORMAT, &format);
    return true;
}

bool ZE_HandExportSettingsToEngine(CZEAppSettingStore& store, CVXInterface* engine)
{
    if (!engine || store.IsHandedToEngine())
        return false;
    if (!store.IsInitialised())
        store.StartUp();

    ZE_SendExportRecords(store, engine);

    SVX_EXPORT_EXTRA durations;
    for (int key = 0; key < 7; ++key)
        durations.values[key] = Int(store, 7, key);
    engine->SetExportSettings(EVX_EXPORT_EXTRA, &durations);

    store.MarkHandedToEngine();
    // From now on every set of sections 1-3 and 7 reaches the engine at once.
    store.SetExportValueSink([engine](int section, int key, const void* value) {
        engine->SetExportValue(section, key, const_cast<void*>(value));
    });
    return true;
}
