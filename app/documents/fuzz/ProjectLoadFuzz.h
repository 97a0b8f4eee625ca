// What the project-load fuzz target does with one input, shared with the
// test that replays the inputs kept in inputs/: the bytes as a project file
// through the loader, the media check and the style readers of every
// "GCUnit" holder, every "GPObject" and "GCUnit" reader; then the same bytes as the settings file "Option.dat".
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <tinyxml2.h>
#include <unistd.h>

#include "ZEAppSettingStore.h"
#include "ZEGPObject.h"
#include "ZEGPObjectXml.h"
#include "ZELogGCUnit.h"
#include "ZEProjElement.h"
#include "ZEProjectProducer.h"
#include "ZEQtText.h"
#include "ZEStyleData.h"

namespace vx::fuzz {

// Every element that holds style units, read into a style record; every
// "GPObject" into the object model and every "GCUnit" as a unit, through
// the document (its paths and missing list).
inline void ReadStyles(const tinyxml2::XMLElement* element, CZEProjElementOwner* owner, int depth = 0)
{
    for (; element && depth < 64; element = element->NextSiblingElement()) {
        if (element->FirstChildElement("GCUnit")) {
            CZEStyleData style;
            CZEStyleData::ReadGCUnits(style, element);
        }
        if (std::strcmp(element->Name(), "GPObject") == 0) {
            CZEProjElement object(const_cast<tinyxml2::XMLElement*>(element), owner);
            delete ZE_LoadGPObjectXml(&object);
        }
        delete ZE_LoadGCUnit(element);
        ReadStyles(element->FirstChildElement(), owner, depth + 1);
    }
}

inline void RunProjectLoad(const uint8_t* data, size_t size, const std::string& folder)
{
    const std::string path = folder + "/fuzz-" + std::to_string(getpid()) + ".qvxp";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    const CVXWString wide = ZE_FromQString(QString::fromStdString(path));
    {
        CZEProjectLoader loader;
        if (loader.Open(wide.GetString())) {
            if (auto section = loader.FirstSection())
                loader.CheckMedia(*section);
            int width = 0, height = 0;
            loader.GetResolution(width, height);
            ReadStyles(loader.GetDoc()->GetRoot(), loader.GetDoc());
        }
    }
    {
        CZEAppSettingStore settings(nullptr);
        settings.SetFilePath(wide);
        settings.Load();
    }
    std::remove(path.c_str());
    ZE_ResetLoadedProjectVersion();
}

} // namespace vx::fuzz
