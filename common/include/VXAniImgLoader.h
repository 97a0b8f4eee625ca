// CVXAniImgLoader: the animated loaders' common part: frame count, current
// frame, the timing table (cumulative end times in the loader's time unit),
// frame rate and duration, selection by timeline position, and the creators
// of CVXPNGLoader and CVXPLGIFLoader. Owned by its creator; one thread at a
// time.
#pragma once

#include <cstdint>
#include <vector>

#include "VXDefs.h"
#include "VXImageFunc.h"
#include "VXImgLoader.h"

class VX_API CVXAniImgLoader : public CVXImgLoader {
public:
    int IsSteamLoader() const override;
    int64_t GetDuration() const override;
    // Selects the frame shown at position of a timeline running at fps; a
    // zero, negative or non-finite fps selects nothing and answers 0. flag
    // is not used.
    int SetCurPos(int position, float fps, int flag) override;
    void Close() override;

    // The current frame, 0 .. GetLength() - 1, or -1 when none.
    int GetCurIndex() const { return m_nCurIndex; }
    // The number of frames shown.
    int GetLength() const { return m_nLength; }
    float GetFPS() const { return m_fFPS; }
    // The end time of each frame, cumulative, in the loader's time unit.
    const std::vector<uint32_t>& GetTiming() const { return m_timing; }

    // An animated loader for the file at path, by its extension (PNG or GIF),
    // filling info; null for other extensions and for files the loader
    // refuses.
    static CVXImgLoader* Create(const VXWChar* path, SVX_IMG_INFO& info);
    static CVXImgLoader* Create(EVX_IMG_FORMAT format, const VXWChar* path, SVX_IMG_INFO& info);
    static CVXImgLoader* Create(EVX_IMG_FORMAT format, const unsigned char* bytes, int length);

protected:
    // Each frame's time when a picture gives none: 100 ms (10 frames a
    // second), the step browsers use for GIF frames without a usable delay.
    static constexpr uint32_t kUniformStepMs = 100;

    // unitsPerSecond is the timing table's unit: 1000 (ms) or 100.
    explicit CVXAniImgLoader(uint32_t unitsPerSecond) : m_nUnitsPerSecond(unitsPerSecond) { }

    // Fills the timing table, frame count, rate and duration from one delay
    // per frame; when they sum to 0 every frame lasts the uniform step.
    void SetTiming(const std::vector<uint32_t>& delays);
    // The uniform step in the loader's time unit.
    uint32_t UniformStep() const { return kUniformStepMs * m_nUnitsPerSecond / 1000; }

    // Defined in CVXPNGLoader.cpp and CVXPLGIFLoader.cpp.
    static CVXImgLoader* CreatePNGLoader(const VXWChar* path, SVX_IMG_INFO& info);
    static CVXImgLoader* CreatePNGLoader(const unsigned char* bytes, int length);
    static CVXImgLoader* CreateGIFLoader(const VXWChar* path, SVX_IMG_INFO& info);
    static CVXImgLoader* CreateGIFLoader(const unsigned char* bytes, int length);

    int32_t m_nCurIndex = -1;
    int32_t m_nLength = 0;
    float m_fFPS = 0.0f;
    int64_t m_nDuration = -1;
    std::vector<uint32_t> m_timing;

private:
    uint32_t m_nUnitsPerSecond;
};
