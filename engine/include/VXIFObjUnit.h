// The engine's object units as the main program sees them: CVXIFObjUnit (an
// adapter over one render unit, from GetClipObjUnit to ReleaseObjUnit), the
// features of the rich-text and picture units, and the shared attribute
// objects that report the style at the text cursor. The engine makes and
// owns them; the virtual-table orders bind both sides. User-interface thread.
// The pickers through which graphic objects travel are the base library's
// (VXGPUnitPicker.h).
#pragma once

#include <cstdint>

#include "VXBase.h"
#include "VXDefs.h"
#include "VXGPObjTypes.h"
#include "VXGPTextLinker.h"

class CVXIFGPObjUnitAttPicker;
class CVXIFGPObjUnitPicker;
class CVXLogObject;
class CVXLogObjValue;
class CVXWString;

// Unit kinds answered by GetUnitKind.
enum EVX_UNIT_KIND : int32_t {
    EVX_UNIT_BACKGROUND = 2,
    EVX_UNIT_SHAPE = 3,
    EVX_UNIT_MEDIA = 4,
    EVX_UNIT_TRACK_CLIP = 5,
    EVX_UNIT_MULTI_IMAGE = 6,
    EVX_UNIT_TEXT = 7,
    EVX_UNIT_PICTURE = 8,
};

// The style at the text cursor (or of a picture), shared by every GetAtt of
// one unit: each GetAtt is matched by one ReleaseAtt (or Release).
class VX_API CVXIFGPObjAtt : public CVXRBase {
public:
    virtual void Clear() = 0;
    virtual int GetHashCode() = 0;
    // Borrowed; null when the part has no drawing object.
    virtual const CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE part) = 0;
    virtual void Update() = 0;

protected:
    ~CVXIFGPObjAtt() override = default;
};

class VX_API CVXIFGPTextAtt : public CVXIFGPObjAtt {
public:
    // Whether the selected runs hold different values for the part's key.
    virtual int IsMultiSelAtt(EVX_GPOBJ_CUNIT_TYPE part, int key) = 0;
    virtual int IsFull() = 0;
};

class VX_API CVXIFGPImgAtt : public CVXIFGPObjAtt {};

class VX_API CVXIFObjUnitFeature {
public:
    CVXIFObjUnitFeature() = default;
    CVXIFObjUnitFeature(const CVXIFObjUnitFeature&) = delete;
    CVXIFObjUnitFeature& operator=(const CVXIFObjUnitFeature&) = delete;
    virtual ~CVXIFObjUnitFeature() = default;
};

// Style changes answer the graphic object's result: 0 done, 2 nothing to
// apply to, 3 nothing fits, 4 done with a fitted font height.
class VX_API CVXIFGPObjUnitFeature : public CVXIFObjUnitFeature {
public:
    virtual CVXIFGPObjAtt* GetAtt() = 0;
    virtual void ReleaseAtt() = 0;
    // A new picker over the unit's graphic object (null without one); give
    // it back through ReleasePicker.
    virtual CVXIFGPObjUnitPicker* CreatePicker() = 0;
    virtual void ReleasePicker(CVXIFGPObjUnitPicker** picker) = 0;
    virtual void Load(CVXIFGPObjUnitPicker* picker) = 0;
    virtual void SetGCUnitAtt(CVXIFGPObjUnitAttPicker* picker) = 0;
    virtual int SetCurCUnitObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object) = 0;
    virtual int SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value) = 0;
};

class VX_API CVXIFGPTextUnitFeature : public CVXIFGPObjUnitFeature {
public:
    virtual void SetCurSel(const CVXIdxRange* range) = 0;
    virtual int GetString(CVXWString* out) = 0;
    virtual EVX_HOR_ALIGN_TYPE GetHorTextAlign() = 0;
    virtual int InputKey(unsigned key) = 0;
    virtual int InputChar(VXWChar ch) = 0;
    virtual int InputString(const VXWChar* text, int length) = 0;
    virtual int CompositionString(const VXWChar* text, int length, EVX_IME_STATE state) = 0;
    virtual void SetHorTextAlign(EVX_HOR_ALIGN_TYPE align) = 0;
};

class VX_API CVXIFGPImgUnitFeature : public CVXIFGPObjUnitFeature {};

class VX_API CVXIFObjUnit {
public:
    CVXIFObjUnit() = default;
    CVXIFObjUnit(const CVXIFObjUnit&) = delete;
    CVXIFObjUnit& operator=(const CVXIFObjUnit&) = delete;

    virtual int GetValue(int id, void* out, int flag) = 0;
    virtual int SetValue(int id, const void* in, int flag) = 0;
    // EVX_UNIT_KIND; the sub-kind is -1 for kinds 4-8.
    virtual int GetUnitKind(int* subKind) = 0;
    virtual void GetSectionAt(int* in, int* out, int maxOut, int speed) = 0;
    virtual void GetSection(int* in, int* out) = 0;
    virtual int GetLength() = 0;
    virtual int GetWarpSpeed() = 0;
    virtual int GetWarpReverse() = 0;
    virtual int GetDurationByWarpSpeed(int speed) = 0;
    virtual int GetWarpSpeedByDuration(int length) = 0;
    virtual int HasVolume() = 0;
    virtual int GetVolumeRange(int* minimum, int* maximum) = 0;
    virtual void GetClipResolution(int* width, int* height) = 0;
    virtual void Refresh(int updateData) = 0;
    virtual void UpdateData() = 0;
    virtual int UpdateUnitSize() = 0;
    virtual int SendMessage(unsigned message, void* a, void* b) = 0;
    virtual int Reserved() = 0;
    // Released only through CVXInterface::ReleaseObjUnit.
    virtual ~CVXIFObjUnit() = default;

    // Owned; null for units without a feature. Read directly by the host.
    CVXIFObjUnitFeature* m_pFeature = nullptr;
};
