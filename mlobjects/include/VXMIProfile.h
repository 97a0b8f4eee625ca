// CVXMIProfile: the video format of a graph (frame rate, size, aspects,
// colour space) over a framework profile record that it owns; the one wrapper
// copied by value (a copy clones the record). A view handed out by
// CVXMIService::GetProfile refers to the service's own record and never frees
// it. Owned by its maker, one thread at a time.
#pragma once

#include <framework/mlt.h>

#include "VXMIObject.h"

class CVXMIProducer;
class CVXMIProperty;

class VX_API CVXMIProfile : public CVXMIObject {
public:
    // A record of the core's default profile set to the program's defaults:
    // 25/1 fps, 576 x 324, progressive, square pixels, 16:9, BT.709, explicit.
    CVXMIProfile();
    // create 0: the core's profile of that name, marked explicit. Otherwise a
    // record made here with the defaults and name as its description (none
    // when memory is exhausted).
    CVXMIProfile(const char* name, int create);
    // Adopts the record.
    explicit CVXMIProfile(mlt_profile record);
    // Clones the record.
    explicit CVXMIProfile(const mlt_profile_s& record);
    CVXMIProfile(const CVXMIProfile& other);
    CVXMIProfile& operator=(const CVXMIProfile& other);
    CVXMIProfile& operator=(const mlt_profile_s& record);
    ~CVXMIProfile() override;

    // The record for the core calls that take a profile; null when none.
    mlt_profile GetHandle() const { return static_cast<mlt_profile>(m_hHandle); }

    int IsExplicit() const;
    void SetExplicit(int on);
    // 23.976, 29.97, 47.952 and 59.94 become their NTSC fractions, any other
    // rate its nearest whole number over 1. A rate that is not finite or
    // rounds to no frames at all is refused: a zero rate would divide by zero
    // wherever positions turn into times.
    void SetFPS(double rate);
    // 0 without a record or with a zero denominator.
    double GetFPS() const;
    int GetWidth() const;
    int GetHeight() const;
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDisplayAspect(int num, int den);
    void SetSampleAspect(int num, int den);

    // Fills the record from the producer's video.
    void Update(CVXMIProducer* producer);
    // Takes "name" (as MLT_PROFILE), "description" and the numeric fields of a
    // profile's properties; is-explicit stays. 1, or 0 without a record.
    int Update(mlt_properties properties);
    // Every field of other's record but the description. 1, or 0 when either
    // has no record.
    int UpdateValue(const CVXMIProfile* other);

    // The core's list of profiles; the caller deletes it.
    static CVXMIProperty* List();

private:
    friend class CVXMIService;
    // A wrapper over a record that someone else owns.
    static CVXMIProfile* View(mlt_profile record);

    void Close();
    void Init();

    bool m_bOwned = true;
};
