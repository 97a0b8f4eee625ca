// Generated units in the library tests: a media item's unit wrapped, its
// values as its wrapper writes them, and the edits the tests make to them
// (typed text, a moved value, a picture file shown).
#pragma once

#include <memory>
#include <string>

#include <QString>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "ZEEIFGPUnit.h"
#include "ZEEIFUnit.h"
#include "ZEGPObject.h"
#include "ZEMediaData.h"
#include "ZEProjElement.h"

namespace unittest {

inline std::unique_ptr<CZEEIFClipUnit> UnitOf(CVXInterface* engine, CZEMediaData* media)
{
    return std::unique_ptr<CZEEIFClipUnit>(media ? ZE_NewClipUnitOf(engine, media->GetProducer(nullptr)) : nullptr);
}

// The unit's values as its wrapper writes them.
inline std::string ValuesOf(CVXInterface* engine, CZEMediaData* media)
{
    std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(engine, media);
    if (!unit)
        return "no unit";
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("Unit");
    document.InsertEndChild(element);
    CZEProjElement wrapper(element);
    if (!unit->SaveXml(&wrapper))
        return "not saved";
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}

inline void TypeText(CVXInterface* engine, CZEMediaData* media, const char16_t* text)
{
    std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(engine, media);
    auto* feature = unit ? dynamic_cast<CVXIFGPTextUnitFeature*>(unit->GetUnit()->m_pFeature) : nullptr;
    ASSERT_NE(feature, nullptr);
    feature->InputString(text, -1);
}

// Moves the first value the unit saves away from what it was.
inline void ChangeAValue(CVXInterface* engine, CZEMediaData* media)
{
    std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(engine, media);
    auto* values = dynamic_cast<CZEEIFUnit*>(unit.get());
    ASSERT_NE(values, nullptr);
    const std::string before = ValuesOf(engine, media);
    for (const SZE_UNIT_VALUE_ID& value : values->GetValueIds()) {
        if (!value.saved)
            continue;
        union {
            int32_t whole;
            float pair[2];
        } cell{};
        unit->GetUnit()->GetValue(value.id, &cell, 0);
        if (value.type == ZE_VALUE_INT)
            cell.whole ^= 1;
        else
            cell.pair[0] = cell.pair[0] > 0.5f ? cell.pair[0] - 0.125f : cell.pair[0] + 0.125f;
        unit->GetUnit()->SetValue(value.id, &cell, 0);
        if (ValuesOf(engine, media) != before)
            return;
    }
    ADD_FAILURE() << "no value of kind " << media->GetKind() << " changed";
}

// The picture unit shows the file, at half its height.
inline void ShowPicture(CVXInterface* engine, CZEMediaData* media, const std::string& png)
{
    std::unique_ptr<CZEEIFClipUnit> unit = UnitOf(engine, media);
    auto* picture = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
    ASSERT_NE(picture, nullptr);
    CZEGPImg image;
    auto* source = new CZELogGCImg;
    source->m_strPath = CVXWString(QString::fromStdString(png).toStdU16String().c_str());
    image.GetImgAtt()->SetUnit(7, source);
    image.GetImgAtt()->m_scale[1] = 0.5f;
    ASSERT_EQ(picture->LoadEngineObject(image), 1);
}

} // namespace unittest
