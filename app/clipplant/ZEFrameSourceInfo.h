// CZEFrameSourceInfo: the source an export or a snapshot renders (a media
// unit, the timeline or one track clip) and the engine state it needs for the
// time of the rendering: Begin reads the output size and rate and switches
// the preview, End switches it back. Made on the stack by the export and
// snapshot commands; UI thread.
#pragma once

#include <cstdint>

struct ST_SIZE;
class CVXIFObject;
class CVXInterface;
class CZEClipMgr;
class CZEClipPlant;
class CZEMediaData;

enum : uint8_t {
    ZE_SOURCE_UNIT = 1,
    ZE_SOURCE_TIMELINE = 2,
    ZE_SOURCE_TRACK_CLIP = 3,
    ZE_SOURCE_KEEP_PROJECT = 0x10, // a snapshot: the project's size and rate
};

// The size a project is output at: the project size, or while the project
// was never given one (its first clip's size question declined) the size the
// player shows it at, so an export or a snapshot never gets 0 x 0. Zero
// without an engine.
ST_SIZE ZE_ProjectOutputSize(CVXInterface* engine);

class CZEFrameSourceInfo {
public:
    CZEFrameSourceInfo(CZEClipPlant* plant, CZEClipMgr* manager) : m_pPlant(plant), m_pManager(manager) {}
    CZEFrameSourceInfo(const CZEFrameSourceInfo&) = delete;
    CZEFrameSourceInfo& operator=(const CZEFrameSourceInfo&) = delete;
    ~CZEFrameSourceInfo() { Reset(); }

    // Releases the track clip; position 1, both rates 25, no source.
    void Reset();
    // A unit (0 when it has no producer) or, without one, the timeline.
    int SetSource(CZEMediaData* unit);
    // A track clip (owned from now on) at a position inside it.
    void SetTrackClip(CVXIFObject* trackClip, int position);
    int Begin();
    void End();

    struct SZE_EXPORT_SOURCE ExportSource() const;

    int32_t m_nPosition = 1;
    int32_t m_nSavedPosition = 0;
    double m_fSavedRate = 25.0;
    double m_fRate = 25.0;
    CZEClipPlant* m_pPlant;
    int32_t m_size[2] = {0, 0};
    CZEClipMgr* m_pManager;
    uint8_t m_nSource = 0;
    CVXIFObject* m_pTrackClip = nullptr; // owned
    CZEMediaData* m_pUnit = nullptr;
};
