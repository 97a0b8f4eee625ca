// CZEPNGLoader: an animated PNG as full-canvas RGBA frames (R, G, B, A bytes,
// straight alpha, rows top-down) with their display durations, for animated
// thumbnails. The frames come from the base library's APNG walk; the count
// includes a hidden default image (then frame 0, and the animation runs from
// frame 1). Loading does not select a frame. Owned by its user; UI thread.
#pragma once

#include <cstdint>
#include <vector>

#include "VXPNGLoader.h"
#include "VXWString.h"

class CZEPNGLoader {
public:
    CZEPNGLoader() = default;
    CZEPNGLoader(const CZEPNGLoader&) = delete;
    CZEPNGLoader& operator=(const CZEPNGLoader&) = delete;
    virtual ~CZEPNGLoader() { Clear(); }

    // The PNG resource id of the program's resource source.
    virtual bool LoadResource(unsigned int id);
    virtual bool LoadFile(const VXWChar* path);
    bool LoadBytes(const unsigned char* bytes, int length);
    // Frees every frame; the selection and the flags stay.
    virtual void Clear();
    virtual int IsAnimated() const { return m_nAnimated; }
    // The selected frame's pixels and size = width × height × 4; null and 0
    // without a selection.
    virtual const uint8_t* GetFrameBits(int* size) const;
    // Selects a stored frame; false when it was selected already.
    virtual bool SetFrame(int index);
    // The selected frame's width and height (answers the height); 0 without.
    virtual int GetFrameSize(int& width, int& height) const;
    virtual int GetFrameCount() const { return int(m_frames.size()); }
    // The selected frame's duration in ms (num / den × 1000 in single
    // precision; a denominator of 0 counts as 100).
    virtual uint32_t GetFrameDuration() const;
    int IsDefaultImageHidden() const { return m_nDefaultHidden; }
    int GetCurrentFrame() const { return m_nCurrent; }

private:
    const SVX_PNG_FRAME* Selected() const;

    int m_nCurrent = -1;
    std::vector<uint32_t> m_durations;
    std::vector<SVX_PNG_FRAME> m_frames;
    int m_nDefaultHidden = 0;
    int m_nAnimated = 0;
};
