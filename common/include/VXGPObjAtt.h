// CVXGPObjAtt: the object attribute of a graphic object: placement (offset,
// scale, position type) and the unit attribute set holding its fill brush and
// image. Owned by its graphic object; used with it on the rendering thread.
// Not copyable: CopyData copies.
#pragma once

#include <cstdint>
#include <memory>

#include "VXDefs.h"
#include "VXGPObjTypes.h"
#include "VXGeometry.h"
#include "VXRGPUnitAtt.h"
#include "VXSize.h"

class CVXGPObject;
class CVXIFGPObjUnitPicker;
class CVXLogObject;

class VX_API CVXGPObjAtt {
public:
    // The unit attribute starts in BG mode: its brush is the background.
    CVXGPObjAtt(CVXGPObject* owner, const ST_FPOINT& offset, const CVXFSize& scale);
    CVXGPObjAtt(const CVXGPObjAtt&) = delete;
    CVXGPObjAtt& operator=(const CVXGPObjAtt&) = delete;
    virtual ~CVXGPObjAtt();

    virtual int64_t GetDuration();
    virtual int SetCurFrame(int frame, float fps, int extra);
    virtual CVXLogObject* GetObject(int type);
    virtual int SetObject(int type, CVXLogObject* object);
    virtual void CopyData(CVXGPObjAtt* other);
    // LoadObjects, then LoadPlacement; 0 when no object could be read.
    virtual int Load(CVXIFGPObjUnitPicker* picker);
    virtual int HasPlacement() { return 1; }
    virtual int LoadObjects(CVXIFGPObjUnitPicker* picker) = 0;
    // Answers the position type read.
    virtual int LoadPlacement(CVXIFGPObjUnitPicker* picker);

    ST_FPOINT m_offset;
    CVXFSize m_scale;
    EVX_POS_TYPE m_nPosType = EVX_POS_FREE;

    CVXGPObject* GetOwner() const { return m_pOwner; }
    CVXRGPUnitAtt* GetUnitAtt() const { return m_pUnitAtt.get(); }

private:
    CVXGPObject* m_pOwner;
    // Holds the set's one reference for the attribute's lifetime.
    std::unique_ptr<CVXRGPUnitAtt, CVXRGPUnitAtt::Releaser> m_pUnitAtt;
};
