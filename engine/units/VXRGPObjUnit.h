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

    // The size the unit was placed at (0 x 0: none).
    const ST_SIZE& GetStoredSize() const { return m_size; }
    void SetStoredSize(const ST_SIZE& size) { m_size = size; }
    int HasStoredSize() const { return m_size.width != 0 && m_size.height != 0 ? 1 : 0; }

    // Re-fits the object into the preview: its page becomes the preview
    // size. 1, or 0 without graphic object.
    int RefitToPage() override;
    int RefreshRenderSize() override { return RefitToPage(); }
    // Asks the raster producer to lay the object out again (SetData 0).
    void UpdateData() override;

protected:
    // No attribute object is left: each holds a reference on the unit. The
    // raster producer lets go of the object (under the service lock) before
    // it is deleted, so no render draws freed memory.
    ~CVXRGPObjUnit() override;

    // A new attribute object of this unit's kind (count 1), or null.
    virtual CVXIFGPObjAtt* NewAtt() = 0;
    virtual int ApplyObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object) = 0;
    virtual int ApplyObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value) = 0;

    // Takes the graphic object the family made, limits its page and fits it
    // into the preview.
    void SetGPObject(std::unique_ptr<CVXGPObject> object);

private:
    int AfterStyleChange(int answer);
    // SetData on the raster producer object of the unit's producer, under
    // its service lock; 0 when the producer has none.
    int SendToProducer(int kind, void* data);

    std::unique_ptr<CVXGPObject> m_pObject;
    CVXIFGPObjAtt* m_pAtt = nullptr;
    ST_SIZE m_size;
};
