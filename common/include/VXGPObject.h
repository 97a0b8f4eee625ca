// CVXGPObject: the common base of the graphic objects (one picture or one
// rich text drawn into a video frame): owning unit, page resolution, maximum
// page size, state flags and the object attribute it owns. Owned by the
// engine's render unit; used on the rendering thread under that unit's
// service lock (no lock inside). Not copyable: Clone and CopyData copy.
#pragma once

#include <cstdint>
#include <memory>

#include "VXBase.h"
#include "VXDefs.h"
#include "VXGPObjTypes.h"
#include "VXGeometry.h"
#include "VXRect.h"
#include "VXSize.h"

class CVXCObjUnit;
class CVXGPDC;
class CVXGPObjAtt;
class CVXIFGPObjUnitPicker;
class CVXLogObject;

// The caret and selection record a graphic object may expose; only texts have one.
class VX_API CVXGPUnitLinker {
public:
    virtual ~CVXGPUnitLinker() = default;
};

class VX_API CVXGPObject : public CVXObject {
public:
    explicit CVXGPObject(CVXCObjUnit* unit);
    CVXGPObject(const CVXGPObject&) = delete;
    CVXGPObject& operator=(const CVXGPObject&) = delete;
    // Deletes the attribute and forgets this owner's realised units.
    ~CVXGPObject() override;

    virtual CVXGPUnitLinker* GetUnitLinker();
    virtual const CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE type);
    // 0 for a null picker; sets the native-data flag when the picker knows
    // its page resolution.
    virtual int Load(CVXIFGPObjUnitPicker* picker);
    virtual void Draw(CVXGPDC* dc, const ST_FRECT& rect) = 0;
    // A new object of the same data, the caller's; null on failure.
    virtual CVXGPObject* Clone() = 0;
    virtual int CopyData(CVXGPObject* other) = 0;
    virtual void GetUnitSize(CVXSize& size);
    virtual int SetCurFrame(int frame, float fps, int extra, int loop);
    // Microseconds; -1 for a still object.
    virtual int64_t GetDuration();

    int IsInvalidData() const { return (m_nFlags & kInvalid) ? 1 : 0; }
    int IsNativeData() const { return (m_nFlags & kNative) ? 1 : 0; }
    void InvalidData() { SetInvalidData(1); }

    // 0 when size is the stored one; else stores it, drops the cached
    // maximum length and invalidates.
    int SetPageRes(const ST_SIZE& size);
    const CVXSize* GetPageRes() const { return &m_pageRes; }
    void SetMaxPageSize(int n) { m_maxPageSize.Set(n, n); }
    // Null unless both values are nonzero.
    const CVXSize* GetMaxPageSize() const { return m_maxPageSize.IsValid() ? &m_maxPageSize : nullptr; }

    CVXGPObjAtt* GetObjAtt() const { return m_pObjAtt.get(); }
    // Placement; neutral answers and ignored setters without attribute.
    const CVXFSize* GetScale() const;
    void GetScale(ST_FSIZE& scale) const;
    void SetScale(const CVXFSize& scale);
    const ST_FPOINT* GetOffset() const;
    void GetOffset(ST_FPOINT& offset) const;
    void SetOffset(const ST_FPOINT& offset);
    EVX_POS_TYPE GetPosType() const;
    void SetPosType(EVX_POS_TYPE type);

    // Page height / 1080 x 0.7; 1.0 without page resolution.
    float GetRatio() const;
    float GetDefHorMargin() const { return 14.0f * GetRatio(); }
    // The scale of an object made for a page of size native, fitted to the
    // frames the engine renders. Answers 1; 0 when a size involved is zero,
    // with out (1, 1).
    int GetUnitPageRatio(const CVXFSize& native, CVXFSize& out) const;
    // The maximum length as a square size; 0 without maximum.
    int GetPageMaxRes(CVXFSize& size);
    // 1 when ceil(x) lies strictly below the maximum length.
    int IsValidPageLen(float x);
    // 1 when both sides fit within the maximum length.
    int IsValidPageRes(const CVXFSize& size);
    // The owning unit's RefreshRenderSize; 0 without unit.
    int UpdateResByRendOut();

protected:
    static constexpr uint8_t kInvalid = 0x01;
    static constexpr uint8_t kNative = 0x02;

    virtual void Delete();
    virtual void SetInvalidData(int flag);

    // max(maximum page size) x max(page side) / 4096, cached; -1 without them.
    int GetPageMaxLen();
    // Flags become invalid only; copies the page values. 0 for null.
    int CopyBaseData(CVXGPObject* other);
    // Takes ownership of the subclass's attribute.
    void SetObjAtt(std::unique_ptr<CVXGPObjAtt> att);
    void SetNativeData() { m_nFlags |= kNative; }

private:
    CVXCObjUnit* m_pUnit;
    int32_t m_nPageMaxLen = -1;
    CVXSize m_pageRes;
    CVXSize m_maxPageSize;
    uint8_t m_nFlags = 0;
    std::unique_ptr<CVXGPObjAtt> m_pObjAtt;
};
