// CVXMIProducer: a framework producer (a media file, a generated picture, a
// cut inside a play list, or through its subclasses a play list or tractor)
// opened with the program's conventions: object type in "sv_obj", the stream
// kinds of the media, clip facts for attached filters, message callbacks, and
// position arithmetic under time warp and frame-rate changes. Holds one
// reference on its producer; owned by its maker. Edited on the user-interface
// thread while consumer threads read the producer; closing waits for a
// consumer thread inside it to finish its frame.
#pragma once

#include <cstdint>

#include <framework/mlt.h>

#include "VXMIDefs.h"
#include "VXMIService.h"
#include "VXString.h"
#include "VXTextFunc.h"

class CVXMIFilter;
class CVXMIProfile;
class CVXRObjUnit;

// The message callback a producer may carry as "HPDCBack": (producer,
// message, three message arguments) -> answer.
using PVX_PDC_CALLBACK = int (*)(mlt_producer producer, uint32_t message, void* arg1, void* arg2, void* arg3);

class VX_API CVXMIProducer : public CVXMIService {
public:
    CVXMIProducer() = default;
    // Takes a reference of its own on a producer that is not null.
    explicit CVXMIProducer(mlt_producer producer);
    // Adopts what the core makes; when only one of service and resource is
    // given it is taken as the resource. Holds nothing when the core fails.
    CVXMIProducer(CVXMIProfile* profile, const char* service, const char* resource);
    ~CVXMIProducer() override;

    int Attach(CVXMIFilter* filter) override;
    void Detach(CVXMIFilter* filter) override;
    virtual mlt_producer GetProducerHandle() const;
    virtual void GetClipResolution(int& width, int& height);
    // The engine's producers hold a render unit; here there is none.
    virtual void SetObjUnit(CVXRObjUnit* unit);
    virtual CVXRObjUnit* GetObjUnit();
    virtual int IncObjUnitRef();
    virtual int DecObjUnitRef();
    // Re-times the producer to the whole media at the new rate; 0 (nothing
    // changed) when the rates are equal or not usable.
    virtual int ReCalcDuration(double oldRate, double newRate);
    // The length, and its time in time when it is not 0.
    virtual int GetDuration(SVX_MTIME& time);
    virtual int GetLength();

    // --- Handle ---
    void Close();
    // A new wrapper over the same producer (the caller deletes it); null
    // without a producer.
    CVXMIProducer* Duplicate() const;
    // Closes the held producer, adopts producer and answers its reference
    // count (0 for null).
    int AttachHandle(mlt_producer producer);
    // Hands the held reference to the caller.
    mlt_producer DetachHandle();
    int HandleRefCount() const;
    // A new wrapper over the producer's properties (the caller deletes it);
    // null without a producer.
    CVXMIProperty* GetProperty() const;

    // --- Opening ---
    // Opens media; a profile that is not explicit takes the media's format
    // (width raised to a multiple of 8), and the producer is made again when
    // that changed the frame rate. 1, or 0 holding nothing.
    int Open(CVXMIProfile* profile, const char* resource, EVX_OBJ_TYPE type);
    // A generated producer of the raster producers module for types 5, 6, 8
    // and 9. 1, or 0 (any other type changes nothing).
    int New(CVXMIProfile* profile, EVX_OBJ_TYPE type);

    // --- Object type and streams ---
    EVX_OBJ_TYPE GetObjectType() const;
    void SetObjectType(EVX_OBJ_TYPE type);
    int IsHasVideo();
    int IsHasAudio();
    // An audio file that also carries a picture.
    int IsHasAudioThumbnail() const;
    int IsThumbServiceMode() const;
    // 1 without a producer.
    int IsBlank() const;
    int IsUnlimited() const;
    int IsNotUseProxyClip() const;
    // Only for a plain producer: "SVMode" 3 when on, 0 when off.
    void SetPreviewMode(int on);

    // --- Messages ---
    // Calls the producer's "HPDCBack"; 0 when there is none.
    int SendMessage(uint32_t message, void* arg1, void* arg2, void* arg3);
    void UpdateData();
    void SendEventPropertyChanged();

    // --- Resource ---
    // The media path of a video clip, else the "resource" text; null without
    // a producer. Valid until the next call or change of the producer.
    const char* GetResource();

    // --- Playback, sections and identity ---
    void Seek(int position);
    void SetRun(int run);
    int IsRun() const;
    double GetSpeed() const;
    void SetSpeed(double speed);
    int GetIn() const;
    int GetOut() const;
    void GetSection(int& in, int& out) const;
    void GetSection(CVXSection& section) const;
    // in below 0 becomes 0; out 0 or below becomes the producer's length.
    void SetSection(int in, int out);
    int GetPosition() const;
    double GetFPS() const;
    int GetClipLength() const;
    int GetCutParentLength() const;
    int IsCut() const;
    mlt_producer GetCutParent() const;
    // 1 when handle is this clip's base: its cut parent, or the parent's
    // "HRefClip" when that is set.
    int IsBaseClip(mlt_producer handle) const;
    int GetBaseClipOption() const;
    mlt_producer GetRefProducerHandle() const;
    // Valid on the calling thread until its next time text; null without a
    // producer.
    const char* GetDurationTime() const;
    int GetPlayTime(int position, SVX_MTIME& time) const;
    // -1 when the time cannot be written.
    int GetPosition(const SVX_MTIME* time) const;
    mlt_profile GetConsumerProfile() const;

    // --- Filters ---
    // An audio clip's background filter, first in the list.
    void SetAudioBGFilter(CVXMIFilter* filter);
    void ReleaseAudioBGFilter(CVXMIFilter* filter);
    // Every filter takes the producer's section.
    void UpdateFilterSection();
    // Filters not added by the loader follow the producer's section, length
    // and speed.
    void AdjustFilterSection(int speedPercent, int flag);
    // Copies source's own filters onto this producer; 0 for null arguments.
    int Copyfilters(CVXMIProfile* profile, CVXMIProducer* source);

    // --- Time warp and re-timing ---
    // |"warp_speed"| of a time-warp parent, else -1.
    double GetWarpSpeed() const;
    int SetWarpPitch(int on);
    int GetWarpPitch() const;
    int GetWarpReverse() const;
    void SetWarpReverse(int on);
    int GetMediaLength() const;
    int GetBaseClipPosition(int position, double* rate) const;
    int GetClipPosByCurWarpSpeed(int position, double speed) const;
    void GetClipPosByCurWarpSpeed(int& in, int& out, double speed) const;
    int GetClipPosByCurWarpReverse(double speed) const;
    // The section as it would be at speedPercent, out capped at maxOut
    // unless it is -1.
    void GetSection(int& in, int& out, int maxOut, int speedPercent) const;
    int GetDurationByWrapSpeed(int speedPercent) const;
    // -1 when frames already is the section's length (or cannot be reached).
    int GetWrapSpeedByDuration(int frames) const;
    int GetClipOriginalFrames() const;
    void GetClipProxyInfo(SVX_CLIP_PROXY_INFO& info) const;
    void GetAudioLevelInfo(SVX_AUDIO_LEVEL_INFO& info) const;
    // The section at the new rate; 0 and nothing changed when the rates are
    // equal or not usable.
    int ConvtClipSectionByFPS(CVXSection& section, double oldRate, double newRate, int fullLength) const;

protected:
    // Stream-kind flags.
    enum : uint8_t {
        kFlagKindsKnown = 1,
        kFlagVideo = 2,
        kFlagAudio = 4,
        kFlagAudioPicture = 8,
        kFlagThumbService = 16,
    };

    virtual void LoadFrameType(EVX_OBJ_TYPE type);
    // Stream kinds of the media: 1 video, 2 audio.
    static int GetFrameType(mlt_properties properties);
    void SetFrameType(int kinds, EVX_OBJ_TYPE type);
    static const char* GetServiceID(EVX_OBJ_TYPE type);

    int ParentSendMessage(uint32_t message, void* arg1, void* arg2, void* arg3);
    void UpdateResouce(const char* text);

    int GetClipLengthByWarpSpeed(double speed, double* rate, int ignoreMediaLength) const;
    int GetBaseClipPosition(int position, double speed, int last, double* rate) const;
    // The media's last frame of a section whose last frame at speed is out.
    int GetBaseClipEnd(int out, double speed, int last, double* rate) const;
    int UpdateSection(double oldRate, double newRate, int fullLength);

    uint8_t m_nFlags = 0;
    CVXString m_strResource;

private:
    int UpdateSection(CVXSection& section, double oldRate, double newRate, int fullLength);
    int GetClipOriginalDuration(int64_t& microseconds, double rate) const;
    // A producer made by the core for profile, answered with its reference.
    static mlt_producer Create(CVXMIProfile* profile, const char* service, const char* resource);
};

// A producer opened for thumbnails: "SVMode" 2 (flag set) or 1.
class VX_API CVXMIThumbProducer : public CVXMIProducer {
public:
    CVXMIThumbProducer(CVXMIProfile* profile, const char* service, const char* resource, int flag);
};
