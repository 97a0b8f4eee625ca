// Support of the raster module's tests: the GL filters the producers attach
// (served later by the effects module) as property-holding stand-ins, frames
// pulled at a size and kept open, and pictures made once per program.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <map>
#include <memory>
#include <string>

#include "GuiApp.h"
#include "PictureBytes.h"
#include "TempDir.h"
#include "VXMltTest.h"

namespace drtest {

// The largest texture side the text stand-in publishes.
inline constexpr int kMaxTexSize = 8192;

inline void* CreateTextFilter(mlt_profile, mlt_service_type, const char*, const void*)
{
    mlt_filter filter = mlt_filter_new();
    if (filter)
        mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), "max_tex_size", kMaxTexSize);
    return filter;
}

inline void* CreatePassFilter(mlt_profile, mlt_service_type, const char*, const void*)
{
    return mlt_filter_new();
}

// "VXGLVF.Motion" and "VXGLVF.Text" where the repository lacks them.
inline void RegisterFilterStandIns()
{
    mlt_repository repository = mlt_factory_repository();
    mlt_properties filters = mlt_repository_filters(repository);
    if (!mlt_properties_get_data(filters, "VXGLVF.Motion", nullptr))
        mlt_repository_register(repository, mlt_service_filter_type, "VXGLVF.Motion", CreatePassFilter);
    if (!mlt_properties_get_data(filters, "VXGLVF.Text", nullptr))
        mlt_repository_register(repository, mlt_service_filter_type, "VXGLVF.Text", CreateTextFilter);
}

struct FrameCloser {
    void operator()(mlt_frame frame) const { mlt_frame_close(frame); }
};
using FramePtr = std::unique_ptr<struct mlt_frame_s, FrameCloser>;

// A frame of producer at position with its image asked at width x height.
struct Pulled {
    FramePtr frame;
    uint8_t* image = nullptr;
    int width = 0;
    int height = 0;
    int error = 1;
};

inline Pulled Pull(mlt_producer producer, int position, int width, int height, int writable = 0)
{
    Pulled pulled;
    mlt_producer_seek(producer, position);
    mlt_frame frame = nullptr;
    if (mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0) != 0 || !frame)
        return pulled;
    pulled.frame.reset(frame);
    mlt_image_format format = mlt_image_rgba;
    pulled.width = width;
    pulled.height = height;
    pulled.error = mlt_frame_get_image(frame, &pulled.image, &format, &pulled.width, &pulled.height, writable);
    return pulled;
}

inline bool AllZero(const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (bytes[i])
            return false;
    return true;
}

// Pictures made once per program in a private folder.
class Pictures {
public:
    static std::string Folder() { return Dir().Path().string(); }

    // An opaque picture of one colour in Qt's encoding of format ("png",
    // "bmp", "jpeg"), width x height.
    static std::string Solid(const std::string& name, int width, int height, QColor colour, const char* format)
    {
        const std::string path = Dir().File(name);
        if (!std::filesystem::exists(path)) {
            vxtest::EnsureGuiApp();
            QImage image(width, height, QImage::Format_ARGB32);
            image.fill(colour);
            picture_bytes::WriteFile(path, picture_bytes::Encoded(image, format));
        }
        return path;
    }

    // A picture made by ffmpeg from a lavfi source (output name decides the format).
    static std::string FromFfmpeg(const std::string& name, const std::string& source,
                                  const std::vector<std::string>& extra = {})
    {
        const std::string path = Dir().File(name);
        if (!std::filesystem::exists(path)) {
            std::vector<std::string> args{VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-f", "lavfi", "-i", source};
            args.insert(args.end(), extra.begin(), extra.end());
            args.push_back(path);
            EXPECT_TRUE(vxtest::RunProgram(args)) << "ffmpeg could not make " << path;
        }
        return path;
    }

    static std::string Bytes(const std::string& name, const std::string& bytes)
    {
        const std::string path = Dir().File(name);
        picture_bytes::WriteFile(path, bytes);
        return path;
    }

private:
    static TempDir& Dir()
    {
        static TempDir dir;
        return dir;
    }
};

} // namespace drtest
