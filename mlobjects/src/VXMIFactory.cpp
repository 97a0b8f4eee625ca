#include "VXMIFactory.h"

#include <iterator>

#include "VXLog.h"
#include "vxmlcore.h"

namespace {
// Rows "file-name pattern=services" and "normalising role=services", services
// in order of preference; the first matching pattern wins, "*" comes last.
constexpr const char* kFormatLoaderRows[] = {
    "*.asf=avformat",
    "*.avi=mcdv,avformat,libdv",
    "*.bmp=VXDRENDER,pixbuf",
    "*.dv=mcdv,avformat,libdv",
    "*.dif=mcdv,avformat,libdv",
    "*.exr=qimage",
    "*.gif=VXDRENDER,pixbuf",
    "*.jpg=VXDRENDER,pixbuf",
    "*.jpeg=VXDRENDER,pixbuf",
    "*.mp3=avformat",
    "*.mov=mcdv,avformat,libdv",
    "*.mpg=mcmpeg,avformat",
    "*.mpeg=mcmpeg,avformat",
    "*.ogg=avformat,vorbis",
    "*.pcx=qimage,pixbuf",
    "*.pgm=pgm,qimage,pixbuf",
    "*.png=VXDRENDER,pixbuf",
    "*.psd=qimage",
    "*.svg=qimage,pixbuf",
    "*.swf=avformat,swfdec",
    "*.tga=qimage,pixbuf",
    "*.tif=qimage,pixbuf",
    "*.tiff=qimage,pixbuf",
    "*.vob=mcmpeg,avformat",
    "*.wav=avformat",
    "*.wmv=avformat",
    "*=avformat",
};

constexpr const char* kFilterLoaderRows[] = {
    "deinterlace=deinterlace,avdeinterlace",
    "fieldorder=fieldorder",
    "rescaler=VXGLVF.Resample,swscale,rescale",
    "resizer=VXGLVF.Resize,resize",
    "channels=swresample,audiochannels",
    "resampler=resample",
    "data=data_feed:attr_check",
};
} // namespace

CVXMIFactory::CVXMIFactory()
{
    // The program's module folder, or MLT_REPOSITORY when set; a core that
    // cannot start shows as failing creators later.
    if (!vxmlcore_factory_init(nullptr))
        VXI_LogOut(EVX_LOG_WARNING, "CVXMIFactory: the framework core did not start");
    InitLoader();
}

CVXMIFactory::~CVXMIFactory()
{
    mlt_factory_close();
}

mlt_properties CVXMIFactory::PropertiesLoad(const char* const* rows, int count)
{
    mlt_properties table = mlt_properties_new();
    if (!table)
        return nullptr;
    for (int i = 0; i < count; ++i)
        mlt_properties_parse(table, rows[i]);
    return table;
}

void CVXMIFactory::InitLoader()
{
    // Without a running core there is no clean-up list to own the tables.
    mlt_properties global = mlt_global_properties();
    if (!global)
        return;
    auto load = [](const auto& rows) {
        mlt_properties table = PropertiesLoad(rows, static_cast<int>(std::size(rows)));
        if (table)
            mlt_factory_register_for_clean_up(table, reinterpret_cast<mlt_destructor>(mlt_properties_close));
        return table;
    };
    mlt_properties_set_data(global, "custom.format.loader", load(kFormatLoaderRows), 0, nullptr, nullptr);
    mlt_properties_set_data(global, "custom.filter.loader", load(kFilterLoaderRows), 0, nullptr, nullptr);
}
