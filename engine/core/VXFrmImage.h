// CVXFrmImage: renders one small picture of a clip (the thumbnail, fitted
// into 160 x 90) from a producer of its own over the clip's media; interface
// object kind 3. Owned by its kind-3 handle (or by RenderFrameImage until it
// hands it out); user-interface thread.
#pragma once

#include <memory>

#include "VXDefs.h"
#include "VXMIDefs.h"

class CVXFrame;
class CVXMIProducer;
class CVXMIProfile;
class CVXThumbProducer;

class VX_API CVXFrmImage {
public:
    // The largest thumbnail.
    static constexpr int kBoxWidth = 160;
    static constexpr int kBoxHeight = 90;

    // previewProfile: the preview profile, whose values the thumbnail profile
    // takes; source: the clip's producer, kept until the thumbnail producer is
    // built.
    CVXFrmImage(const CVXMIProfile* previewProfile, std::unique_ptr<CVXMIProducer> source);
    CVXFrmImage(const CVXFrmImage&) = delete;
    CVXFrmImage& operator=(const CVXFrmImage&) = delete;
    ~CVXFrmImage();

    // Builds the thumbnail producer once and takes its frame at position
    // (later calls keep that frame); fills record with the frame's picture in
    // format. 1 on success, 0 without a frame or picture.
    int Render(int position, int format, SVX_IMGDATA& record);
    // Builds the thumbnail producer: 1 when built now, 0 when it already
    // exists or cannot be built.
    int Prepare();

    CVXFrame* GetFrame() const { return m_pFrame.get(); }
    const CVXMIProfile* GetProfile() const { return m_pProfile.get(); }

private:
    // The last frames of a producer are read in order from this many before.
    static constexpr int kEndRun = 8;
    void ReadUpTo(int position);

    float m_fWarpSpeed = -1.0f;
    int m_nReverse = 0;
    std::unique_ptr<CVXMIProfile> m_pProfile;
    std::unique_ptr<CVXMIProducer> m_pSource;
    std::unique_ptr<CVXThumbProducer> m_pThumb;
    std::unique_ptr<CVXFrame> m_pFrame;
};
