/*
 * Copies export settings out of the store into plain records and passes each record to the engine
 * by kind. The one-time hand-over makes sure the store is initialised, sends the video, audio and
 * format records, adds the durations, marks the store and then installs a sink for later sets. The
 * record sender ignores that mark, so it can run again whenever the engine needs the store's
 * present values.
 */
#include "ZEEngineSettings.h"

#include "VXExportSettings.h"
#include "VXInterface.h"
#include "ZEAppSettingStore.h"

namespace {

// The store leaves the output untouched when the pair is absent or of another type, so the zero
// set here is what the caller then gets.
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
    video.rateControl = Int(store, EVX_EXPORT_VIDEO, EVX_EXPID_RATE_CONTROL);
    video.profile = Int(store, EVX_EXPORT_VIDEO, EVX_EXPID_PROFILE);
    video.bitRate = Int(store, EVX_EXPORT_VIDEO, EVX_EXPID_BIT_RATE);
    video.bufferSize = Int(store, EVX_EXPORT_VIDEO, EVX_EXPID_BUFFER_SIZE);
    video.quality = Int(store, EVX_EXPORT_VIDEO, EVX_EXPID_QUALITY);
    video.gop = Int(store, EVX_EXPORT_VIDEO, EVX_EXPID_GOP);
    video.bFrames = Int(store, EVX_EXPORT_VIDEO, EVX_EXPID_BFRAMES);
    // Read straight into the record as a double; on a type mismatch the record keeps its own
    // initial frame rate.
    store.GetValue(EVX_EXPORT_VIDEO, EVX_EXPID_FRAME_RATE, video.frameRate);
    video.width = Int(store, EVX_EXPORT_VIDEO, EVX_EXPID_WIDTH);
    video.height = Int(store, EVX_EXPORT_VIDEO, EVX_EXPID_HEIGHT);
    video.encoder = Byte(store, EVX_EXPORT_VIDEO, EVX_EXPID_CODEC);
    engine->SetExportSettings(EVX_EXPORT_VIDEO, &video);

    // The settings file names the audio rate mode "Channel" and the channel
    // count "Profile"; the record follows the engine's keys 5 and 13.
    SVX_EXPORT_AUDIO audio;
    audio.rateControl = Int(store, EVX_EXPORT_AUDIO, EVX_EXPID_RATE_CONTROL);
    audio.channels = Int(store, EVX_EXPORT_AUDIO, EVX_EXPID_CHANNELS);
    audio.sampleRate = Int(store, EVX_EXPORT_AUDIO, EVX_EXPID_SAMPLE_RATE);
    audio.bitRate = Int(store, EVX_EXPORT_AUDIO, EVX_EXPID_BIT_RATE);
    audio.quality = Int(store, EVX_EXPORT_AUDIO, EVX_EXPID_QUALITY);
    audio.codec = Byte(store, EVX_EXPORT_AUDIO, EVX_EXPID_CODEC);
    engine->SetExportSettings(EVX_EXPORT_AUDIO, &audio);

    SVX_EXPORT_FORMAT format;
    format.format = Byte(store, EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT);
    engine->SetExportSettings(EVX_EXPORT_FORMAT, &format);
    return true;
}

bool ZE_HandExportSettingsToEngine(CZEAppSettingStore& store, CVXInterface* engine)
{
    // A null engine returns before the mark is set, so a later call with an engine can still do
    // the hand-over.
    if (!engine || store.IsHandedToEngine())
        return false;
    if (!store.IsInitialised())
        store.StartUp();

    ZE_SendExportRecords(store, engine);

    SVX_EXPORT_EXTRA durations;
    for (int key = 0; key < 7; ++key)
        durations.values[key] = Int(store, 7, key);
    engine->SetExportSettings(EVX_EXPORT_EXTRA, &durations);

    // The sink holds the raw engine pointer, so the engine must outlive the store's use of it.
    // Section 7 sets arrive already renumbered: key 2 comes as (4, 18).
    store.MarkHandedToEngine();
    // From now on every set of sections 1-3 and 7 reaches the engine at once.
    store.SetExportValueSink([engine](int section, int key, const void* value) {
        engine->SetExportValue(section, key, const_cast<void*>(value));
    });
    return true;
}
