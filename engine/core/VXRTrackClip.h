// CVXRTrackClip: a view on one cut of a track (interface object kind 5). It
// holds its own reference on the framework cut, optionally one on the cut's
// render unit, and stands in its play list's registry while it lives.
// Reference counted (born with one reference for its maker). User-interface
// thread; consumer threads read the cut meanwhile.
#pragma once

#include <memory>
#include <unordered_map>

#include "VXBase.h"
#include "VXMIProducer.h"

class CVXPlayList;

// The cut parents one frame-rate change has re-timed, each with its length
// before: cuts of one media share their parent, which must change once.
using CVXRetimedParents = std::unordered_map<mlt_producer, int>;

class VX_API CVXRTrackClip : public CVXRBase, public CVXMIProducer {
public:
    // Registers with owner when given; withUnit takes the cut's unit ("ounit")
    // and points it at this view.
    CVXRTrackClip(CVXPlayList* owner, mlt_producer cut, int withUnit);

    void GetClipResolution(int& width, int& height) override;
    void SetObjUnit(CVXRObjUnit* unit) override;
    CVXRObjUnit* GetObjUnit() override;
    int IncObjUnitRef() override;
    int DecObjUnitRef() override;
    int ReCalcDuration(double oldRate, double newRate) override;
    // As above, leaving a parent in retimed as it is.
    int ReCalcDuration(double oldRate, double newRate, CVXRetimedParents& retimed);
    int GetDuration(SVX_MTIME& time) override;
    int GetLength() override;
    void LoadFrameType(EVX_OBJ_TYPE type) override;

    // Moves the view to another play list's registry (null: none).
    void SetPlayList(CVXPlayList* owner);
    CVXPlayList* GetPlayList() const { return m_pOwner; }
    // Called by a play list that goes while the view lives.
    void ForgetPlayList(CVXPlayList* owner);

    // A new wrapper over the cut's parent (the caller deletes it), or null.
    CVXMIProducer* GetParentProducer() const;

    // Re-times the cut for speedPercent (reverse when set); 0 when the cut
    // already has that speed and direction.
    int SetWarpSpeed(int speedPercent, int maxSpan, int reverse, double* rate, int recompute);

protected:
    ~CVXRTrackClip() override;

private:
    CVXRObjUnit* m_pUnit = nullptr;
    CVXPlayList* m_pOwner = nullptr;
};

// Holds one counted reference on a view and gives it back when it goes.
struct CVXRTrackClipRelease {
    void operator()(CVXRTrackClip* view) const { view->Release(); }
};
using CVXRTrackClipPtr = std::unique_ptr<CVXRTrackClip, CVXRTrackClipRelease>;
