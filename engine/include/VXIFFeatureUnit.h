// CVXIFFeatureUnit: what the host edits on a transition between two tracks
// (CVXIFTransition) or a transition filter on one track (CVXIFTransFilter):
// int values by id, the section and its re-timing. The engine makes them
// (CreateTransition / CreateTransFilter) and the host gives them back through
// the matching Release operation, which deletes them. User-interface thread.
#pragma once

class CVXIFFeatureUnit {
public:
    // 1 and *out written for an id the unit knows, else 0 and nothing written.
    virtual int GetValue(int id, int* out) = 0;
    // 1 for an id the unit knows (whatever the framework made of the write),
    // else 0 and nothing written.
    virtual int SetValue(int id, const int* in) = 0;
    // The framework object's in and out (inclusive frames).
    virtual void GetSection(int* in, int* out) = 0;
    virtual void SetSection(int in, int out) = 0;
    // out - in + 1; 0 without a framework object.
    virtual int GetLength() = 0;
    // Re-times in and out from one frame rate to another; an in of 0 stays 0.
    virtual void ReCalcDuration(double fromFps, double toFps) = 0;
    // Asks the engine to show the preview again after value changes.
    virtual void Refresh() = 0;
    virtual ~CVXIFFeatureUnit() = default;
};

class CVXIFTransition : public CVXIFFeatureUnit {};

class CVXIFTransFilter : public CVXIFFeatureUnit {};
