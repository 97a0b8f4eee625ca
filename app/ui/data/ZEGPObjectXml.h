// The saved form of a text or picture of the program's object model: one
// "GPObject" element ("Type" 1 text, 2 picture) with its "GPObjectAtt" (the
// placement, the object's own style units and, for texts, the four pools of
// run styles) and, for texts, "GPStrLineArr" with one "GPStrLine" of
// "GPString" runs per line. Runs refer to pool units by index; a run part
// without a unit is written as -1 and an empty pool with "Count" 0. UI thread.
#pragma once

#include <memory>

class CZEGPObject;
class CZEProjElement;
class CZEProjElementOwner;
class CZEXmlTextWriter;

// Appends the object's "GPObject" to parent, all of it or nothing: 0 (and
// nothing appended) for a text without lines or a picture without its
// picture unit.
int ZE_SaveGPObjectXml(CZEProjElement* parent, const CZEGPObject& object);
// The same "GPObject" as text, byte for byte what the tree prints, at out's
// place (owner stores the paths); 0 and nothing written where
// ZE_SaveGPObjectXml appends nothing.
int ZE_WriteGPObjectXmlText(CZEXmlTextWriter& out, const CZEGPObject& object, CZEProjElementOwner* owner);
// The same text left to out's print (CZEXmlTextWriter::DeferChildren):
// object, the caller's copy, is kept by out; the paths owner stores are
// put into it now, so the print asks nothing of owner. 0 and nothing
// written where ZE_WriteGPObjectXmlText writes nothing.
int ZE_DeferGPObjectXmlText(CZEXmlTextWriter& out, std::unique_ptr<CZEGPObject> object, CZEProjElementOwner* owner);
// The object a "GPObject" element describes, the caller's; null for another
// element, an unknown "Type" or an unreadable "GPObjectAtt". Indexes outside
// their pools are kept; they simply find no unit.
CZEGPObject* ZE_LoadGPObjectXml(const CZEProjElement* element);
