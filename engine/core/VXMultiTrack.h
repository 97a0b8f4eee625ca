// CVXMultiTrack: the timeline: the timeline tractor with its black base track,
// the blank producer whose handle every user track carries as "blank_clip",
// the timeline length and the tractors built over the timeline for the
// track-clip preview and the temporary placements. One per engine, owned by
// the engine object; user-interface thread (the preview consumer reads the
// framework objects meanwhile).
#pragma once

#include <cstdint>
#include <memory>

#include "VXDefs.h"

class CVXBaseTractor;
class CVXMIProducer;
class CVXMIProfile;
class CVXTrack;
class CVXTractor;
class CVXVirtualTractor;

class VX_API CVXMultiTrack {
public:
    // Makes the placement tractor over a new timeline tractor (its own file
    // knows how to delete it); null while there is none.
    using PlacementMaker = std::shared_ptr<CVXVirtualTractor> (*)(CVXTractor* timeline);

    // The timeline's length at start, in frames.
    static constexpr int kInitialLength = 7500;
    // flags: bit 0 the base track holds the stored length; bit 1 the length
    // is fixed (not grown by edits).
    static constexpr uint8_t kLengthApplied = 1;
    static constexpr uint8_t kFixedLength = 2;

    // profile: the preview profile (not owned) that outlives the multitrack.
    explicit CVXMultiTrack(CVXMIProfile* profile, PlacementMaker placementMaker = nullptr);
    ~CVXMultiTrack();
    CVXMultiTrack(const CVXMultiTrack&) = delete;
    CVXMultiTrack& operator=(const CVXMultiTrack&) = delete;

    // Makes the tractor, its base track, the blank producer and the placement
    // tractor once; 0 when the tractor cannot start.
    int EnsureTractor();
    // A new track (the caller owns the wrapper) planted by kind, or at the
    // interface index; null on failure.
    CVXTrack* AddTrack(int video);
    CVXTrack* InsertTrack(int video, int index);
    // The timeline length asked by the host: never below the larger of 300 s
    // and the content plus 60 s.
    void SetLength(int frames);

    int GetLength() const { return m_nLength; }
    // Stores a length without the minimum rule (the base track follows only
    // through SetBaseLength).
    void StoreLength(int frames) { m_nLength = frames; }
    uint8_t GetFlags() const { return m_nFlags; }
    void SetFlags(uint8_t flags) { m_nFlags = flags; }

    CVXMIProfile* GetProfile() const { return m_pProfile; }
    CVXTractor* GetTractor() const { return m_pTractor.get(); }
    CVXMIProducer* GetBlankProducer() const { return m_pBlank.get(); }
    CVXVirtualTractor* GetPlacementTractor() const { return m_pPlacement.get(); }

    // The track-clip preview's tractor (owned): emptied and deleted when
    // replaced or when the multitrack goes.
    void SetPartTractor(std::unique_ptr<CVXBaseTractor> partTractor);
    CVXBaseTractor* GetPartTractor() const { return m_pPartTractor.get(); }

private:
    void ReleasePartTractor();

    uint8_t m_nFlags = kLengthApplied;
    int m_nLength = kInitialLength;
    std::unique_ptr<CVXBaseTractor> m_pPartTractor;
    std::shared_ptr<CVXVirtualTractor> m_pPlacement;
    std::unique_ptr<CVXTractor> m_pTractor;
    std::unique_ptr<CVXMIProducer> m_pBlank;
    CVXMIProfile* m_pProfile = nullptr;
    PlacementMaker m_pPlacementMaker = nullptr;
};
