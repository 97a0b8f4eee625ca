// CZEEngInterface: the base of the program's one engine holder (the clip
// plant), holding the engine's CVXInterface and the few queries the user
// interface asks of the engine directly: a rendered frame, media information,
// a unit object and audio level information. CZEIFObject gives an engine
// handle back when it dies; the kind maps translate the program's unit and
// media kinds. UI thread; CZEIFObject wrappers die before the holder.
#pragma once

#include <cstdint>
#include <string>

#include "QFObject.h"

class CVXInterface;
class CVXIFObject;
class CVXIFObjUnit;

// The raw picture record: format 0 blue-first, 1 red-first (32-bit), 2
// 24-bit; a negative height means top-down rows; the pixels belong to the
// engine's frame object.
struct SZE_RAW_PICTURE {
    int format = 0;
    int width = 0;
    int height = 0;
    uint8_t* pixels = nullptr;
};

struct SZE_MEDIA_VIDEO {
    double frameRate = 0;
    int width = 0;
    int height = 0;
    int colorTransfer = 0;
    int bitRate = 0;
};

struct SZE_MEDIA_AUDIO {
    int channels = 0;
    int sampleRate = 0;
};

struct SZE_MEDIA_INFO {
    SZE_MEDIA_INFO() = default;
    SZE_MEDIA_INFO(const SZE_MEDIA_INFO&) = delete;
    SZE_MEDIA_INFO& operator=(const SZE_MEDIA_INFO&) = delete;
    ~SZE_MEDIA_INFO() { Clear(); }
    void Clear();

    SZE_MEDIA_VIDEO* video = nullptr; // owned
    SZE_MEDIA_AUDIO* audio = nullptr; // owned
    std::string resource;
    std::string videoCodec;
    std::string audioCodec;
    uint32_t duration = 0; // packed {hours, minutes, seconds, frames}, hours in the low byte
};

class CZEClipUnit;

class CZEEngInterface {
public:
    explicit CZEEngInterface(CVXInterface* engine);
    CZEEngInterface(const CZEEngInterface&) = delete;
    CZEEngInterface& operator=(const CZEEngInterface&) = delete;
    virtual ~CZEEngInterface();

    // Renders object's frame at position 0; the frame object (the caller
    // releases it) or null. Format 1 when the engine's picture is red-first.
    CVXIFObject* RenderFrame(CVXIFObject* object, SZE_RAW_PICTURE& picture);
    bool GetMediaInfo(CVXIFObject* clip, SZE_MEDIA_INFO& info);
    // The clip's unit wrapped by ZE_NewEIFClipUnit; null without one.
    CZEClipUnit* NewUnitObject(CVXIFObject* clip, intptr_t argument);
    bool GetAudioLevelInfo(CVXIFObject* object, int values[3]);

    CVXInterface* m_pInterface;
};

// The one holder (null when none exists).
inline CZEEngInterface* g_pZEEngInterface = nullptr;

// An engine handle given back through the holder's interface when it dies.
class CZEIFObject : public CQFObject {
public:
    explicit CZEIFObject(CVXIFObject* object = nullptr) : m_pObject(object) {}
    CZEIFObject(const CZEIFObject&) = delete;
    CZEIFObject& operator=(const CZEIFObject&) = delete;
    ~CZEIFObject() override;

    CVXIFObject* m_pObject;
};

// Program unit kind → engine unit kind (2 → 1; 4, 10 → 3; 8 → 5; 9 → 6;
// 11 → 7; 12 → 8; 13 → 9; others → 2); the sub-kind passes unchanged.
int ZE_ToEngineUnitKind(int kind, int& subKind);
// 0, 1, 3, 4 stay; 10 and 100 → 10; others → 2.
int ZE_NormalizeMediaKind(int kind);

// The clip-unit seam: wraps an engine unit as the program's clip unit. Null
// until the clip units land.
CZEClipUnit* ZE_NewEIFClipUnit(CVXIFObjUnit* unit, intptr_t argument);
