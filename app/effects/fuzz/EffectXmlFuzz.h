// What the effect XML fuzz target does with one input, shared with the test
// that replays the inputs kept in inputs/: byte 0 picks the family (0 colour,
// 1 video, 2 audio, 3 transition, 4 trans-filter) and the loaded project's
// version, bytes 1-2 the id (little-endian, signed); the rest is the effect's
// element, read into a wrapper (values and key frames), saved again,
// snapshotted and undone, and the same bytes as UTF-16 a stored text unit's
// value text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include <tinyxml2.h>

#include "UndoValueData.h"
#include "ZEClipPlant.h"
#include "ZEEIFWrapperFactory.h"
#include "ZEEIFTextUnitValues.h"
#include "ZEEIFWrappers.h"
#include "ZEProjDoc.h"
#include "ZEProjElement.h"
#include "ZEValueData.h"

namespace vx::fuzz {

// Saves, snapshots and undoes a wrapper that read the element.
template <class Wrapper>
void Exercise(Wrapper& wrapper, CZEProjElement& element)
{
    tinyxml2::XMLDocument out;
    tinyxml2::XMLElement* raw = out.NewElement("CRFilter");
    out.InsertEndChild(raw);
    CZEProjElement saved(raw);
    wrapper.SaveXml(&saved);
    CZEValueData snapshot;
    wrapper.SnapshotValues(&snapshot);
    wrapper.LoadXml(&element);
    if constexpr (std::is_base_of_v<CZEEIFFilter, Wrapper>) {
        wrapper.SaveKeyFramesXml(&saved);
        std::unique_ptr<CUndoValueData> record(wrapper.MakeUndoData(&snapshot));
        wrapper.ApplyUndoValues(record.get(), 0);
        wrapper.ApplyUndoValues(record.get(), 1);
        wrapper.ApplyValueList(&snapshot);
    } else {
        std::unique_ptr<CUndoValueData> record(wrapper.MakeUndoData(&snapshot, 0));
        wrapper.ApplyUndoValues(record.get(), 0);
        wrapper.ApplyUndoValues(record.get(), 1);
        wrapper.GetNameTextId();
        wrapper.GetImageId();
    }
}

inline void RunEffectXml(const uint8_t* data, size_t size, CVXInterface* engine)
{
    if (size < 3 || !engine)
        return;
    const int family = data[0] % 5;
    static const char* const versions[] = {"1, 0, 0, 4", "1, 0, 0, 0", "0, 5, 0, 6"};
    ZE_SetVersionRecord(ZE_VERSION_LOADED_PROJECT, versions[(data[0] / 5) % 3], nullptr);
    const int id = int16_t(uint16_t(data[1]) | uint16_t(data[2]) << 8);
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    tinyxml2::XMLDocument doc;
    doc.Parse(text.c_str(), text.size());
    if (tinyxml2::XMLElement* root = doc.RootElement()) {
        CZEProjElement element(root);
        if (family < 3) {
            std::unique_ptr<CZEEIFFilter> filter(ZE_NewFilterOfCategory(family, id, engine));
            if (filter) {
                filter->LoadXml(&element);
                filter->LoadKeyFramesXml(&element);
                Exercise(*filter, element);
                std::unique_ptr<CZEEIFFilter> copy(filter->Clone());
            }
        } else if (family == 3) {
            std::unique_ptr<CZEEIFTransition> transition(ZE_NewTransition(id, engine));
            if (transition) {
                transition->LoadXml(&element);
                Exercise(*transition, element);
                std::unique_ptr<CZEEIFFeatureUnit> copy(transition->CreateCopy(engine));
            }
        } else {
            std::unique_ptr<CZEEIFTransFilter> filter(ZE_NewTransFilter(id, engine));
            if (filter) {
                filter->LoadXml(&element);
                Exercise(*filter, element);
                std::unique_ptr<CZEEIFFeatureUnit> copy(filter->CreateCopy(engine));
            }
        }
    }
    ZE_ResetLoadedProjectVersion();

    std::u16string values((size - 3) / 2, u'\0');
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = char16_t(data[3 + 2 * i] | data[4 + 2 * i] << 8);
    CZEValueData list;
    ZE_ParseTextUnitValues(values.c_str(), &list);
}

} // namespace vx::fuzz
