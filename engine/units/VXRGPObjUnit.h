// CVXRGPObjUnit: the render unit of a rich text (CVXRGPTextUnit) or a
// picture (CVXRGPImgUnit): it owns the graphic object, keeps at most one
// shared attribute object (made through its own factory on first request,
// forgotten when its last reference goes) and re-fits the object into the
// preview. Reference counted like every unit; user-interface thread, with
// every change of the object under the producer's service lock while the
// consumer thread may draw it.
#pragma once

#include <memory>

#include "VXGPObject.h"
#include "VXGPObjTypes.h"
#include "VXGeometry.h"
#include "VXRObjUnit.h"

class CVXIFGPObjAtt;
class CVXMotionData;
class CVXIFGPObjUnitPicker;
class CVXLogObject;
class CVXLogObjValue;

class VX_API CVXRGPObjUnit : public CVXRObjUnit {
public:
    explicit CVXRGPObjUnit(CVXMIProducer* producer) : CVXRObjUnit(producer) {}

    // Null until loaded or made.
    CVXGPObject* GetGPObject() const { return m_pObject.get(); }

    // The shared attribute object: made (count 1, then updated) on the first
    // request, else one more reference.
    CVXIFGPObjAtt* GetAtt();
    // Drops one reference; the unit forgets the object with the last.
    void ReleaseAtt();
    // Updates the attribute object when there is one.
    void UpdateAtt();
    CVXIFGPObjAtt* PeekAtt() const { return m_pAtt; }
    // Called by the attribute object as it goes.
    void ForgetAtt(const CVXIFGPObjAtt* att);

    // A new picker over the graphic object (the caller's); null without one.
    virtual CVXIFGPObjUnitPicker* CreatePicker() = 0;
    // Fills the graphic object from a picker.
    virtual void Load(CVXIFGPObjUnitPicker* picker) = 0;
    // Style changes under the service lock; the graphic object's answer
    // (2 without object). Answers 0 and 4 update the attribute object.
    int SetCurCUnitObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object);
    int SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value);

    // Placement and motion: 1 anchor mode, 500 offset and 501 scale (float
    // pairs), 502 rotation, 503 opacity, 504 alignment, 505-508 the enter
    // effect (type, ease, duration in seconds, fade), 509-512 the exit's,
    // 513 the producer's "Edit.Mode". Ids that need the graphic object or
    // the motion record answer 0 without them.
    int GetValue(int id, void* out, int flag) override;
    int SetValue(int id, const void* in, int flag) override;
    int HasVolume() override { return 0; }
    int GetLevelRange(int*, int*) override { return 0; }

    // The page refresh: UpdatePageRes, then the object's natural size fitted
    // into the page and the centre recomputed. 0 when the page resolution
    // did not change or there is no object.
    int UpdateResByRendOut();
    // From the interface thread: the page refresh under the service lock.
    int RefitToPage() override;
    // From the raster producer, which already holds the lock as it draws.
    int RefreshRenderSize() override { return UpdateResByRendOut(); }
    // The page becomes the preview size and the object's resolution 1920 x
    // 1080 fitted into it; the object's SetPageRes answer (0 unchanged).
    int UpdatePageRes();
    // Centre from offset, scale and object size.
    void RecalcCenter();
    // RecalcCenter, then the object's scale and offset to the motion record.
    void SyncMotion();
    // Fits a newly loaded picture into the output: object size, motion, and
    // the producer's "width" and "height" (the natural size).
    void FitToPage();
    // Sets the alignment and places the object by it (0 leaves it).
    virtual void SetPosType(int type);
    // The source's object, anchor mode, motion, placement and length.
    void CopyValues(CVXRObjUnit* source) override;
    // Asks the raster producer to lay the object out again (SetData 0).
    void UpdateData() override;

    CVXMotionData* GetMotion() const { return m_pMotion; }
    const ST_POINT& GetCenter() const { return m_center; }
    const ST_SIZE& GetObjSize() const { return m_objSize; }
    const ST_SIZE& GetPageSize() const { return m_pageSize; }

protected:
    // No attribute object is left: each holds a reference on the unit. The
    // raster producer lets go of the object (under the service lock) before
    // it is deleted, so no render draws freed memory.
    ~CVXRGPObjUnit() override;

    // A new attribute object of this unit's kind (count 1), or null.
    virtual CVXIFGPObjAtt* NewAtt() = 0;
    virtual int ApplyObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object) = 0;
    virtual int ApplyObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value) = 0;

    // Takes the graphic object the family made, limits its page (0: the
    // longest page the engine lays out) and binds the producer's motion
    // record; the family then hands it to the producer (AttachObject).
    void SetGPObject(std::unique_ptr<CVXGPObject> object, int maxPageSize = 0);
    void AttachObject();
    // The producer's "motion.data", reset to no rotation, no effects of a
    // second each with ease 1, and both fades on.
    void BindMotion();
    // SetValue takes the producer's service lock around every write and
    // calls this; the families add their ids and pass the rest on.
    virtual int SetValueLocked(int id, const void* in, int flag);

private:
    int AfterStyleChange(int answer);
    // SetData on the raster producer object of the unit's producer, under
    // its service lock; 0 when the producer has none.
    int SendToProducer(int kind, void* data);

    std::unique_ptr<CVXGPObject> m_pObject;
    CVXIFGPObjAtt* m_pAtt = nullptr;
    CVXMotionData* m_pMotion = nullptr; // the producer's, borrowed
    ST_POINT m_center;
    ST_SIZE m_objSize;
    ST_SIZE m_pageSize;
};
