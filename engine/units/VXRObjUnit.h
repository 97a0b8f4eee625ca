// CVXRObjUnit: the render unit every engine producer of a unit clip or media
// clip carries. It maps numeric value ids onto properties of its producer or
// of its own unit filter, and answers timing questions about its producer.
// Reference counted (born with one reference for its maker); published on its
// framework producer as the data property "ounit". User-interface thread; the
// framework's consumer threads only read the properties it writes.
#pragma once

#include <memory>
#include <mutex>

#include "VXCObjUnit.h"
#include "VXDefs.h"

class CVXMIFilter;
class CVXMIProducer;

class VX_API CVXRObjUnit : public CVXCObjUnit {
public:
    // Publishes the unit as producer's "ounit"; producer may be null.
    explicit CVXRObjUnit(CVXMIProducer* producer);

    // Slot of the graphic objects' owner: only text and image units have a
    // render size to recompute.
    int RefreshRenderSize() override { return 0; }

    // Value ids: 1 is the anchor mode; the families add their own. 0 and
    // nothing written for an id the unit does not know.
    virtual int GetValue(int id, void* out, int flag);
    virtual int SetValue(int id, const void* in, int flag);
    virtual int HasVolume();
    virtual int GetLevelRange(int* minimum, int* maximum);
    virtual void GetSectionAt(int* in, int* out, int maxOut, int speedPercent);
    virtual void GetSection(int* in, int* out);
    virtual int GetLength();
    // Percent, truncated toward zero; -1 when the producer has no warp.
    virtual int GetWarpSpeed();
    virtual int GetWarpReverse();
    virtual void GetClipResolution(int* width, int* height);
    virtual int GetDurationByWarpSpeed(int speedPercent);
    virtual int GetWarpSpeedByDuration(int frames);
    // Puts a clone of this unit on target as its unit, its filter attached.
    virtual void CopyTo(CVXMIProducer* target);
    // Unit kind (2 background ... 8 picture) and its sub-kind.
    virtual int GetUnitKind(int* subKind) = 0;
    virtual void AttachFilter(CVXMIFilter* filter);
    virtual void ReattachFilter();
    virtual void DetachFilter();
    virtual int RefitToPage();
    virtual void UpdateData();
    // A new unit of the same class on producer; null when the class has none.
    virtual CVXRObjUnit* Clone(CVXMIProducer* producer);
    virtual void CopyValues(CVXRObjUnit* source);

    // The wrapper the unit works through (not owned). Views of a cut re-point
    // it at themselves when they take the unit, and clear it when they end
    // while it still points at them.
    CVXMIProducer* GetProducer() const { return m_pProducer; }
    void SetProducer(CVXMIProducer* producer) { m_pProducer = producer; }
    CVXMIFilter* GetUnitFilter() const { return m_pUnitFilter.get(); }

    // The unit published on a framework producer, or null.
    static CVXRObjUnit* FromProducer(CVXMIProducer* producer);

    // Held while a unit is cloned off the interface thread (a thumbnail),
    // while a graphic unit's values change and while a unit ends; taken
    // last, after any service lock.
    static std::recursive_mutex& StateLock();
    // Clones the unit published on source onto target, under the state lock
    // and only while that unit is alive: a thumbnail worker may meet a
    // producer whose unit the interface thread ends or edits meanwhile.
    // 1 when a unit was copied.
    static int CopyLiveTo(CVXMIProducer* source, CVXMIProducer* target);
    // The last reference ends the unit only after it left the live units,
    // so a clone under way finishes first.
    void Release() override;

    // Drops holder's reference on unit (null is ignored) and clears unit;
    // a unit that outlives holder stops pointing at it.
    static void ReleaseHeld(CVXRObjUnit*& unit, const CVXMIProducer* holder);

    // Gives producer's framework object one reference on the unit, dropped
    // when that object closes or by DropHold: a track's cut keeps its unit
    // alive between views without leaking it when the cut goes.
    void GiveHoldTo(CVXMIProducer* producer);
    // Drops the reference producer's framework object holds, if any.
    static void DropHold(CVXMIProducer* producer);

protected:
    // Clears "ounit" on the producer it still knows and frees the unit filter.
    ~CVXRObjUnit() override;

    // The unit filter is owned; the families that draw set it.
    void SetUnitFilter(std::unique_ptr<CVXMIFilter> filter);

    int m_nAnchorMode = 0;

private:
    std::unique_ptr<CVXMIFilter> m_pUnitFilter;
    CVXMIProducer* m_pProducer = nullptr;
};
