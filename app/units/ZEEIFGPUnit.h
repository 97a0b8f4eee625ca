// The wrappers of titles (the engine's text unit, kind 7) and pictures
// (kind 8): their values, as every unit's, plus the drawing object the unit
// holds, copied into the program's object model (ZEGPObject.h) for undo and
// saving and loaded back into the engine through the program's pickers.
// Their XML element: "Type" (7 or 8), the common "VID" values, 600 (and 601
// for titles), then "GPObjectArr" holding the object's "GPObject". UI thread.
#pragma once

#include <memory>

#include "VXWString.h"
#include "ZEEIFUnit.h"

class CVXIFGPObjUnitFeature;
class CZEEIFGPObjAtt;
class CZEGPObject;
class CZEGPText;
class CZELogGCUnit;

// Old text-unit value ids mapped to today's (111 → 600, 112 → 601, ...);
// every other id passes unchanged.
int ZE_MapLegacyTextValueId(int id);

class CZEEIFGPClipUnit : public CZEEIFUnit {
public:
    explicit CZEEIFGPClipUnit(CVXIFObjUnit* unit);
    // Deletes the attribute record, then gives the engine attribute back.
    ~CZEEIFGPClipUnit() override;

    // Makes the attribute record on the engine attribute and refreshes it;
    // the factory calls it when asked for one.
    void CreateAtt();
    CZEEIFGPObjAtt* GetAtt() const { return m_pAtt.get(); }
    // Whether the selected runs hold more than one value of the object
    // type's key letter; 0 without a record (pictures have no such query).
    int IsMixedSelection(int objectType, char letter);
    // Hands a copy of the style unit to the engine as the part's current
    // object and refreshes that part of the record. Engine codes 0, 1, 3
    // and 4 pass, 10 and 100 give 10, others 2; 2 without a unit or copy.
    int SetStyleUnit(int part, const CZELogGCUnit* unit);

    // Snapshot key 8 carries a copy of the drawing object.
    static constexpr int kObjectKey = 8;

    int SnapshotValues(CZEValueData* list) override;
    void ApplyValues(const CZEValueData* list) override;
    CUndoValueData* MakeUndoData(const CZEValueData* snapshot, int marker) override;
    void ApplyUndoData(CUndoValueData* record, int which) override;
    int SaveXml(CZEProjElement* element) override;
    int SaveXmlText(CZEXmlTextWriter& out, CZEProjElementOwner* owner) override;
    int LoadXml(CZEProjElement* element) override;
    void SetValueFromAttribute(int id, CZEProjAtt* attribute) override;
    void SaveValues(CZEProjElement* element) override;

    // A copy of the engine's drawing object, the caller's; an empty object
    // when the engine gives no picker, null when copying fails.
    virtual CZEGPObject* CopyEngineObject() = 0;
    // Lets the engine load its object from a program object of this kind.
    virtual int LoadEngineObject(const CZEGPObject& object) = 0;
    // Writes "GPObjectArr" with the object; 0 when the object could not be
    // written (the array then has no "Count").
    virtual int SaveObjectXml(CZEProjElement* element);
    // Reads "GPObjectArr" into the engine; 0 leaves the engine's object.
    virtual int LoadObjectXml(CZEProjElement* element);
    // The element's "VID" values (600 an int for pictures, 600 and 601
    // floats for titles, the rest common values); 0 without attributes.
    int ReadValueAttributes(CZEProjElement* element);

    // 1-9 pass, anything else is free (0); value 504.
    void SetPosType(int type);
    void SetEnterEase(int ease) { SetCell(506, &ease); }
    void SetOutEase(int ease) { SetCell(510, &ease); }

protected:
    CVXIFGPObjUnitFeature* GPFeature() const;
    bool IsTextUnit() const;
    static int ResultCode(int engine);

    std::unique_ptr<CZEEIFGPObjAtt> m_pAtt;
    // The engine value ids an attribute or list key names (titles map old ids).
    virtual int MapId(int id) const { return id; }
    // 600 (and 601) after the common values.
    virtual void SavePlacement(CZEProjElement& element) = 0;
};

class CZEEIFGPTextUnit : public CZEEIFGPClipUnit {
public:
    explicit CZEEIFGPTextUnit(CVXIFObjUnit* unit) : CZEEIFGPClipUnit(unit) {}
    int GetKind(int* sub) const override;
    CZEGPObject* CopyEngineObject() override;
    int LoadEngineObject(const CZEGPObject& object) override;

    // The current form ("GPObjectArr"), or the old flat form of "VID"
    // attributes when the element has no "GPObjectArr".
    int LoadXml(CZEProjElement* element) override;
    // form 0: the old flat form; otherwise the current one.
    int LoadXml(CZEProjElement* element, int form);
    // Builds the text from the old form's text and styles and hands it to
    // the engine; 1 when the engine text was loaded.
    int LoadLegacyXml(CZEProjElement* element);
    // Sets every "VID" value of the element (old ids mapped; 600 and 601 as
    // floats); 0 for an element without attributes.
    virtual int LoadValueAttributes(CZEProjElement* element);
    // Lets the engine text load itself from the program's text.
    int LoadFromObject(CZEGPText& text);

    void GetPosition(float* x, float* y);
    void SetPosition(float x, float y);
    // The engine text's plain text; its length.
    int GetText(CVXWString& out);
    // Sets the font of the selection: kind 1 the face (text), 2 the height
    // (number), 3 style bits switched on (first not 0) or off. Codes as
    // SetStyleUnit's.
    int SetFontValue(int kind, const VXWChar* face, int number, int first);

protected:
    int MapId(int id) const override { return ZE_MapLegacyTextValueId(id); }
    void SavePlacement(CZEProjElement& element) override;
};

class CZEEIFGPImgUnit : public CZEEIFGPClipUnit {
public:
    explicit CZEEIFGPImgUnit(CVXIFObjUnit* unit) : CZEEIFGPClipUnit(unit) {}
    int GetKind(int* sub) const override;
    CZEGPObject* CopyEngineObject() override;
    int LoadEngineObject(const CZEGPObject& object) override;

protected:
    void SavePlacement(CZEProjElement& element) override;
};
