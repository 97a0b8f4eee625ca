// The user styles' XML: the drawing unit of a style part and the user-style
// section of the user-style document. UI thread.
#pragma once

#include <memory>
#include <vector>

class CZEGCUnitData;
class CZELogGCUnit;
class CZEStyleData;
namespace tinyxml2 {
class XMLElement;
}

// The unit a style part exports to (ExportTo gives the part back): a font,
// a solid border (a null one for a negative width), the brush of the part's
// brush type (a null one for none or an unknown type), a shadow. The
// caller's; null for a part of another type.
CZELogGCUnit* ZE_NewGCUnitOfPart(const CZEGCUnitData& part);

// The section: "CRTextArr" with "Count" and "GPText" 1, one "CRUserStyle"
// per style holding its parts as graphics units (font 1, fill 4, border 2,
// shadow 6, second brush 5). Appended to element; answers 1.
int ZE_SaveUserStyleSection(tinyxml2::XMLElement* element, const std::vector<std::unique_ptr<CZEStyleData>>& styles);
// Reads such a section into styles (appended): nothing for another element
// or a "Count" of 0 (absent counts as 0), else every "CRUserStyle" child,
// in the graphics-unit form when "GPText" is nonzero, else the older
// attribute form. Answers 1.
int ZE_LoadUserStyleSection(const tinyxml2::XMLElement* element, std::vector<std::unique_ptr<CZEStyleData>>& styles);
