// The drawing style of a text object as the text units, their saved form,
// the text attribute dialogs and the content library exchange it: a fill
// brush (CZEGPObjGCAttData alone), then font, outline, second brush and
// shadow. Parts are addressed by their style-unit code (1 font, 2 outline,
// 4 fill brush, 5 second brush, 6 shadow), the numbers a saved "GPCUType"
// carries. Plain records owned by whoever made them; one thread at a time.
#pragma once

#include "ZEStyleData.h"

class CVXLogObject;
class CZELogGCUnit;

class CZEGPObjGCAttData {
public:
    virtual ~CZEGPObjGCAttData() = default;
    // The part of the code, null for a code the record has no part for.
    virtual CZEGCUnitData* GetUnitData(int code);
    // The drawing object the part makes (the caller's), null for no part.
    virtual CVXLogObject* CreateLogUnit(int code);
    // The style unit the part makes (the caller's), null for no part. A
    // border of negative width and a brush of no type make the null kinds.
    virtual CZELogGCUnit* MakeUnit(int code);

    CZEGCBrushData m_fillBrush;
};

class CZEGPTextGCAttData : public CZEGPObjGCAttData {
public:
    CZEGCUnitData* GetUnitData(int code) override;

    CZEGCFontData m_font;
    CZEGCBorderData m_outline;
    CZEGCBrushData m_secondBrush;
    CZEGCShadowData m_shadow;
};
