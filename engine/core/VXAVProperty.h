// CVXAVProperty: the media information of one clip handed to the host
// (CVXIFAVProperty): path, duration and copies of the video and audio stream
// records with their own codec names. Made by GetClipAVProperty, deleted by
// ReleaseAVProperty; user-interface thread.
#pragma once

#include <memory>
#include <string>

#include "VXDefs.h"
#include "VXIFAVProperty.h"

struct SVX_AV_INFO;

class VX_API CVXAVProperty : public CVXIFAVProperty {
public:
    CVXAVProperty() = default;
    CVXAVProperty(const CVXAVProperty&) = delete;
    CVXAVProperty& operator=(const CVXAVProperty&) = delete;
    ~CVXAVProperty() override;

    // A new object filled from what a producer reported; null when the media
    // has neither video nor audio or the information is refused.
    static CVXAVProperty* FromInfo(const SVX_AV_INFO& info);

    int SetInfo(const SVX_AV_PROPERTY* info) override;
    int SetAudioInfo(const SVX_AUDIO_PROPERTY* audio) override;
    int SetVideoInfo(const SVX_VIDEO_PROPERTY* video) override;
    int GetInfo(SVX_AV_PROPERTY* out) override;
    void Clear() override;

private:
    // A stream record with its own copy of the codec name.
    template <class Record>
    struct Stream {
        std::string codec;
        Record record;
        void Assign(const Record& from);
        // The record, or null when its codec name is empty.
        Record* Reported();
    };
    template <class Record>
    static int Store(std::unique_ptr<Stream<Record>>& stream, const Record* from);

    std::string m_path;
    SVX_MTIME m_duration{};
    std::unique_ptr<Stream<SVX_AUDIO_PROPERTY>> m_pAudio;
    std::unique_ptr<Stream<SVX_VIDEO_PROPERTY>> m_pVideo;
};
