#include "StickerRawData.h"

#include <tinyxml2.h>

#include "QVExtRes.h"
#include "ZEGPObject.h"
#include "ZEGPObjectXml.h"
#include "ZELogGCUnit.h"
#include "ZEProjElement.h"

std::string ZE_StickerRawData(int index)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* unit = document.NewElement("CRCUnit");
    document.InsertEndChild(unit);
    // A picture unit (Type 8) with no values of its own: the unit keeps its
    // defaults and fits the picture as a picture file's unit does.
    unit->SetAttribute("Type", 8);
    CZEProjElement element(unit);
    std::unique_ptr<CZEProjElement> array = element.InsertNewChild("GPObjectArr");
    CZEGPImg image;
    auto* source = new CZELogGCImg;
    source->m_nResType = EQV_RES_TYPE_STICKER;
    source->m_nIndex = index;
    image.GetImgAtt()->SetUnit(7, source);
    if (!array || !ZE_SaveGPObjectXml(array.get(), image))
        return {};
    array->SetIntAttribute("Count", 1);
    tinyxml2::XMLPrinter printer(nullptr, true);
    unit->Accept(&printer);
    return std::string("<QDCDBUnit>") + printer.CStr() + "</QDCDBUnit>";
}
