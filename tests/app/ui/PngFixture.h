// Small PNG resources for one test: pictures saved as "<id>.png" into a
// temporary folder that serves as the PNG resource source while it lives.
#pragma once

#include <QImage>
#include <QString>

#include "GuiApp.h"
#include "TempDir.h"
#include "ZEPngResources.h"

class PngResources {
public:
    PngResources() : m_source(QString::fromStdString(m_dir.Path().string()))
    {
        vxtest::EnsureGuiApp();
        ZE_SetPngResourceSource(&m_source);
    }
    PngResources(const PngResources&) = delete;
    PngResources& operator=(const PngResources&) = delete;
    ~PngResources() { ZE_SetPngResourceSource(nullptr); }

    // Stores picture under the number.
    void Add(int id, const QImage& picture) const
    {
        picture.save(QString::fromStdString(m_dir.File(std::to_string(id) + ".png")), "PNG");
    }
    // A width x height picture of one ARGB colour.
    static QImage Solid(int width, int height, QRgb argb)
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(argb);
        return picture;
    }

private:
    TempDir m_dir;
    CZEPngFolderSource m_source;
};
