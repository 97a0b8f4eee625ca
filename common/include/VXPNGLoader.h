// CVXPNGLoader: an animated PNG decoded whole when it is created: every frame
// composed onto the full canvas by the APNG dispose and blend rules and kept
// with its delay. Plain PNGs are refused (the still-picture loader takes
// them). Frames are R, G, B, A bytes, not premultiplied (IsRGBOrder 0).
// Owned by its creator; one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "VXAniImgLoader.h"
#include "VXDefs.h"

// One composed frame.
struct SVX_PNG_FRAME {
    std::unique_ptr<unsigned char[]> pixels; // width * height * 4 bytes, rows top-down
    uint32_t width = 0; // the canvas size
    uint32_t height = 0;
    uint32_t delayNum = 0; // the delay as a fraction of a second (16-bit values)
    uint32_t delayDen = 0;
};

class CVXStream;

class VX_API CVXPNGLoader : public CVXAniImgLoader {
public:
    ~CVXPNGLoader() override;

    // Always 1: the canvas starts transparent.
    int IsHasAlpha() const override;
    int IsRGBOrder() const override;
    // The current frame's pixels; no lock is taken, so UnLockDataPtr does
    // nothing. Valid until Close or destruction.
    unsigned char* LockDataPtr(int& bytes) override;
    void UnLockDataPtr() override;
    int SetCurIndex(int index) override;
    // A new read-only gdi::Image over the current frame's pixels (no copy),
    // labelled ARGB32 although the bytes are R, G, B, A; null when no frame
    // is current. It must be given back (ReleaseBitmapHandle deletes it)
    // before the loader closes.
    void* GetBitmapHandle() override;
    void ReleaseBitmapHandle(void** handle) override;
    void Close() override;

    // The current frame's size; (0, 0) when none.
    void GetFrameSize(ST_SIZE& size) const;
    // 1 when the file's default image is stored but not part of the
    // animation.
    int GetFirstFrameOffset() const { return m_nFirstFrame; }

private:
    friend class CVXAniImgLoader;
    CVXPNGLoader();
    // Reads every frame of stream; true when at least one is shown.
    bool Load(CVXStream& stream, SVX_IMG_INFO& info);
    const SVX_PNG_FRAME* CurrentFrame() const;

    std::vector<SVX_PNG_FRAME> m_frames; // file order, the hidden default image first
    int32_t m_nFirstFrame = 0;
};

// The APNG walk for other loaders: every stored frame of an animated PNG held
// in memory, in file order, with firstFrameOffset 1 when the first is the
// file's default image that the animation does not show. False (no frames)
// for a still or broken PNG.
VX_API bool VXI_ReadAPNGFrames(const unsigned char* bytes, int length, std::vector<SVX_PNG_FRAME>& frames,
                               int& firstFrameOffset);

