// What the library input fuzz target does with one input, shared with the
// test that replays the inputs kept in inputs/: byte 0 picks what the rest
// is read as: 0-2 a stored item's RawData applied to a new unit of kind 9
// (shape), 12 (title) or 13 (sticker) as the object pages' add applies it; 3 the
// media pool's section and 4 the owned units' section, read by the bin.
// Nothing may fault; what a damaged input leaves is the reader's to answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <tinyxml2.h>

#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEMediaDlg.h"
#include "ZEObjectItemData.h"
#include "ZEProjElement.h"

namespace vx::fuzz {

inline void RunLibraryInput(const uint8_t* data, size_t size, CZEMediaDlg& bin, CZEClipMgr& manager)
{
    if (size < 1)
        return;
    const int what = data[0] % 5;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (what < 3) {
        static const int kinds[] = {9, 12, 13};
        CZEClipPlant* plant = manager.GetPlant();
        CVXInterface* engine = manager.Engine();
        CVXIFObject* producer = plant ? plant->CreateUnitProducer(kinds[what], 0, nullptr, 0, -1) : nullptr;
        if (!producer)
            return;
        ZE_ApplyUnitRawData(engine, producer, text);
        engine->ReleaseObject(&producer);
        return;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return;
    CZEProjElement section(document.RootElement());
    if (what == 3) {
        CZEMediaDlg::ClipIndexMap map;
        bin.LoadClipArr(&section, map);
    } else {
        bin.LoadOwneUnitArr(&section);
    }
}

} // namespace vx::fuzz
