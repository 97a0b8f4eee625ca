// Pickers: the interfaces through which a graphic object is filled from
// another party (the engine's graphic units, the program's unit wrappers).
// Implemented and owned by that party; this library only calls them, on the
// thread that loads the object.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXGPObjTypes.h"

class CVXLogObject;

class CVXIFGPObjUnitPicker {
public:
    // A new logical object for that part, the caller's; null when none.
    virtual CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE type) = 0;
    virtual void GetOffset(ST_FPOINT& offset) = 0;
    virtual void GetScale(ST_FSIZE& scale) = 0;
    virtual EVX_POS_TYPE GetPosType() = 0;
    // Nonzero, with the size written, when the source knows the page
    // resolution it was made for.
    virtual int GetPageRes(ST_SIZE& size) = 0;
    virtual ~CVXIFGPObjUnitPicker() = default;
};

class CVXIFGPImgUnitPicker : public CVXIFGPObjUnitPicker {
public:
    virtual int IsFixedRatio() = 0;
};

// A style source: the parts of a style unit.
class CVXIFGPObjUnitAttPicker {
public:
    // A new logical object for that part, the caller's; null when none.
    virtual CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE type) = 0;
    virtual ~CVXIFGPObjUnitAttPicker() = default;
};

class CVXRGPStrAtt;

// A walk over the lines and runs of a text held by another party. The four
// fields are read and written by CVXGPText directly.
class CVXIFGPTextUnitPicker : public CVXIFGPObjUnitPicker {
public:
    virtual int GetGPLineCount() = 0;
    // Moves to line 0 and its first run; 0 when there is none.
    virtual int FirstGPLine() = 0;
    // The next line and its first run; 0 at the end.
    virtual int NextGPLine() = 0;
    // The next run of the current line; 0 at the end.
    virtual int NextGPString() = 0;
    // Sets the current line and forgets the current run.
    virtual void SetGPLine(int index) = 0;
    // Sets the current run; attribute comes with one reference, given back
    // through CVXGPText::ReleaseStrAtt.
    virtual void SetGPString(int index, const VXWChar* text, int length, CVXRGPStrAtt* attribute) = 0;
    virtual EVX_HOR_ALIGN_TYPE GeHorTextAlign() = 0;
    // Forgets the current run and gives its attribute back.
    virtual void ResetGPString() = 0;
    // Lends the current run's part of that type: 1 with part set to an
    // object the picker keeps, unchanged, until its walk ends (null when the
    // run has none), so a text loading run by run copies only the parts it
    // keeps, and knows runs lent the same objects share their style. 0 when
    // the picker lends nothing: GetCUnitObject then makes the copy.
    virtual int LendCUnitObject(EVX_GPOBJ_CUNIT_TYPE type, const CVXLogObject*& part)
    {
        (void)type;
        part = nullptr;
        return 0;
    }

    int32_t m_nLine = -1;
    int32_t m_nRun = -1;
    // Null for an empty run.
    const VXWChar* m_pText = nullptr;
    int32_t m_nLength = 0;
};
