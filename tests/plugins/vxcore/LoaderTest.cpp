/*
 * Checks how a resource string becomes an MLT producer with its normalising filters attached.
 * Before each test the fixture puts two tables into MLT's global properties; a load without a
 * service name then takes its producer service from the first and its filters from the second.
 * Those properties are shared by the whole process, so the tables are taken out again after each
 * test. Loaded producers are collected and closed at tear-down. The last test goes round the
 * loader and asks the avformat producer directly for a decoder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VXMltTest.h"

namespace {

using vxtest::Media;
using vxtest::SmallProfile;

// Each row maps a file pattern to candidate services, tried from left to right. Order matters:
// "*=avformat" matches everything, so it has to stay last or it would hide the rows after it.
const char* const kFormatRows[] = {
    "*.asf=avformat",          "*.avi=mcdv,avformat,libdv", "*.bmp=VXDRENDER,pixbuf",
    "*.dv=mcdv,avformat,libdv", "*.dif=mcdv,avformat,libdv", "*.exr=qimage",
    "*.gif=VXDRENDER,pixbuf",  "*.jpg=VXDRENDER,pixbuf",    "*.jpeg=VXDRENDER,pixbuf",
    "*.mp3=avformat",          "*.mov=mcdv,avformat,libdv", "*.mpg=mcmpeg,avformat",
    "*.mpeg=mcmpeg,avformat",  "*.ogg=avformat,vorbis",     "*.pcx=qimage,pixbuf",
    "*.pgm=pgm,qimage,pixbuf", "*.png=VXDRENDER,pixbuf",    "*.psd=qimage",
    "*.svg=qimage,pixbuf",     "*.swf=avformat,swfdec",     "*.tga=qimage,pixbuf",
    "*.tif=qimage,pixbuf",     "*.tiff=qimage,pixbuf",      "*.vob=mcmpeg,avformat",
    "*.wav=avformat",          "*.wmv=avformat",            "*=avformat",
};
// Each row names a step and its candidate filters, of which the first available one is attached.
// Row order is also the order of the filters on the producer.
const char* const kFilterRows[] = {
    "deinterlace=deinterlace,avdeinterlace", "fieldorder=fieldorder",
    "rescaler=VXGLVF.Resample,swscale,rescale", "resizer=VXGLVF.Resize,resize",
    "channels=swresample,audiochannels", "resampler=resample", "data=data_feed:attr_check",
};

// The two tables installed as the object layer's factory does.
class LoaderTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        MltTest::SetUp();
        Install("custom.format.loader", kFormatRows);
        Install("custom.filter.loader", kFilterRows);
    }
    // The producers are closed while m_profile, which they were made with, is still alive; members
    // are destroyed only after this returns.
    void TearDown() override
    {
        RemoveTables();
        for (mlt_producer producer : m_producers)
            mlt_producer_close(producer);
    }

    static void RemoveTables()
    {
        // Replacing the data runs the destructor that Install registered, which frees the old
        // table. A second call, as after the test that removes the tables itself, merely replaces
        // null with null.
        for (const char* name : {"custom.format.loader", "custom.filter.loader"})
            mlt_properties_set_data(mlt_global_properties(), name, nullptr, 0, nullptr, nullptr);
    }

    // N is deduced from the array, so tables of different lengths need no count or end marker.
    // Parsing splits a row at its first "=" and keeps the row order. The global properties own the
    // table from here on, through the destructor passed with it.
    template <size_t N>
    void Install(const char* name, const char* const (&rows)[N])
    {
        mlt_properties table = mlt_properties_new();
        for (const char* row : rows)
            mlt_properties_parse(table, row);
        mlt_properties_set_data(mlt_global_properties(), name, table, 0,
                                reinterpret_cast<mlt_destructor>(mlt_properties_close), nullptr);
    }

    // The null service name makes the factory use its default producer, the loader. Each non-null
    // result is one reference for TearDown to close, so a producer loaded twice is rightly listed
    // twice.
    mlt_producer Load(const std::string& resource)
    {
        mlt_producer producer = mlt_factory_producer(m_profile.get(), nullptr, resource.c_str());
        if (producer)
            m_producers.push_back(producer);
        return producer;
    }

    // A missing name becomes an empty string, because building a std::string from null is
    // undefined.
    static std::string Service(mlt_producer producer)
    {
        const char* name = mlt_properties_get(MLT_PRODUCER_PROPERTIES(producer), "mlt_service");
        return name ? name : "";
    }

    // The ids of the attached filters, in order; each must carry "_loader" = 1.
    static std::vector<std::string> LoaderFilters(mlt_producer producer)
    {
        std::vector<std::string> ids;
        mlt_service service = MLT_PRODUCER_SERVICE(producer);
        for (int i = 0; i < mlt_service_filter_count(service); ++i) {
            mlt_properties properties = MLT_FILTER_PROPERTIES(mlt_service_filter(service, i));
            EXPECT_EQ(mlt_properties_get_int(properties, "_loader"), 1) << i;
            ids.emplace_back(mlt_properties_get(properties, "mlt_service"));
        }
        return ids;
    }

    vxtest::ProfilePtr m_profile = SmallProfile();
    std::vector<mlt_producer> m_producers;
};

TEST_F(LoaderTest, FirstMatchingPatternChoosesAndMissingServicesFallThrough)
{
    const std::string clip = Media::Clip("red");
    TempDir dir;
    const std::string mpg = dir.File("copy.mpg"); // "mcmpeg" is not in MLT 7
    std::filesystem::copy_file(clip, mpg);

    struct Case {
        std::string resource;
        const char* service;
    };
    // The image files need not exist. "Picture.JPG" shows that matching ignores case, and
    // "x.jpeg\?frame=1" that the query does not spoil the match with "*.jpeg". The last three name
    // their service themselves, with or without an argument after the colon.
    const Case cases[] = {
        {"x.jpg", "VXDRENDER"},
        {"x.bmp", "VXDRENDER"},
        {"/some/DIR/Picture.JPG", "VXDRENDER"},
        {"file:///pictures/x.png", "VXDRENDER"},
        {"x.jpeg\\?frame=1", "VXDRENDER"},
        {clip, "avformat"},
        {mpg, "avformat"},
        {"avformat:" + clip, "avformat"},
        {"color:#ff0000", "color"},
        {"colour", "colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        mlt_producer producer = Load(c.resource);
        ASSERT_NE(producer, nullptr);
        EXPECT_EQ(Service(producer), c.service);
    }
    // The raster module's producer keeps the picture as its resource; the
    // test module's stand-in (used only where that module is not built)
    // keeps it as "vxtest.resource".
    mlt_properties jpg = MLT_PRODUCER_PROPERTIES(Load("x.jpg"));
    EXPECT_STREQ(mlt_properties_get(jpg, mlt_properties_get_data(jpg, "DREND.Image", nullptr) ? "resource"
                                                                                               : "vxtest.resource"),
                 "x.jpg");
}

TEST_F(LoaderTest, NothingThatOpensAnswersNull)
{
    EXPECT_EQ(Load("/no/such/file.wav"), nullptr);
    // The loader is named outright here, so that the null and the empty resource reach it.
    EXPECT_EQ(mlt_factory_producer(m_profile.get(), VXMLCORE_LOADER, nullptr), nullptr);
    EXPECT_EQ(mlt_factory_producer(m_profile.get(), VXMLCORE_LOADER, ""), nullptr);
}

TEST_F(LoaderTest, NormalisingFiltersComeFromTheFilterTableThenTheConverters)
{
    mlt_producer producer = Load(Media::Clip("red"));
    ASSERT_NE(producer, nullptr);
    // The effects module serves "VXGLVF.Resample", "VXGLVF.Resize" and
    // "movit.convert"; "data_feed" is not in MLT 7 (its row adds nothing).
    const std::vector<std::string> expected = {"deinterlace",   "fieldorder",    "VXGLVF.Resample",
                                               "VXGLVF.Resize", "swresample",    "resample",
                                               "movit.convert", "avcolor_space", "audioconvert"};
    EXPECT_EQ(LoaderFilters(producer), expected);
}

TEST_F(LoaderTest, LoaderFiltersGoBeforeTheProducersOwnAndAreNotDoubled)
{
    mlt_producer direct = mlt_factory_producer(m_profile.get(), "color", "blue");
    mlt_filter own = mlt_factory_filter(m_profile.get(), "brightness", nullptr);
    // Attaching takes a reference of its own, so the local one is closed straight away.
    mlt_producer_attach(direct, own);
    mlt_filter_close(own);
    mlt_filter scaler = mlt_factory_filter(m_profile.get(), "resize", nullptr);
    mlt_producer_attach(direct, scaler);
    mlt_filter_close(scaler);
    // "loader_normalized" skips the table; the converters still come, in front.
    mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(direct), "loader_normalized", 1);
    mlt_properties_set_data(mlt_global_properties(), "vxtest.direct", direct, 0, nullptr, nullptr);

    // A lambda passed as a C callback cannot capture, so it finds the producer through the global
    // properties.
    mlt_repository_register(mlt_factory_repository(), mlt_service_producer_type, "VXTEST.Direct",
                            [](mlt_profile, mlt_service_type, const char*, const void*) -> void* {
                                auto p = static_cast<mlt_producer>(mlt_properties_get_data(
                                    mlt_global_properties(), "vxtest.direct", nullptr));
                                // Every load hands out a new reference to the same producer. Two
                                // loads and the factory make three: TearDown closes two, and the
                                // close at the end of the test the third.
                                mlt_properties_inc_ref(MLT_PRODUCER_PROPERTIES(p));
                                return p;
                            });
    mlt_producer producer = Load("VXTEST.Direct:anything");
    ASSERT_EQ(producer, direct);
    mlt_service service = MLT_PRODUCER_SERVICE(producer);
    // Three converters plus the two filters attached above.
    ASSERT_EQ(mlt_service_filter_count(service), 5);
    auto id = [&](int i) {
        return std::string(mlt_properties_get(MLT_FILTER_PROPERTIES(mlt_service_filter(service, i)),
                                              "mlt_service"));
    };
    EXPECT_EQ(id(0), "movit.convert");
    EXPECT_EQ(id(1), "avcolor_space");
    EXPECT_EQ(id(2), "audioconvert");
    EXPECT_EQ(id(3), "brightness");
    EXPECT_EQ(id(4), "resize");
    ASSERT_EQ(Load("VXTEST.Direct:again"), direct);
    // A second load of the same producer must not add the converters again; otherwise this would
    // be 8.
    EXPECT_EQ(mlt_service_filter_count(service), 5);
    mlt_producer_close(direct);
}

TEST_F(LoaderTest, WithoutTablesMltsOwnFilesStandIn)
{
    RemoveTables();
    mlt_producer producer = Load(Media::Clip("red"));
    ASSERT_NE(producer, nullptr);
    EXPECT_EQ(Service(producer), "avformat");
    const auto filters = LoaderFilters(producer);
    // With the table installed, "VXGLVF.Resample" would win over "swscale", so finding "swscale"
    // shows that the table was not used.
    EXPECT_NE(std::find(filters.begin(), filters.end(), "swscale"), filters.end());
}

TEST_F(LoaderTest, AvformatTakesTheDecoderChoiceAndFallsBackToSoftware)
{
    const std::string clip = Media::Clip("blue");
    // The expected decoder depends on the machine: VAAPI counts as present only if this process
    // can read and write the render node.
    const bool vaapi = access("/dev/dri/renderD128", R_OK | W_OK) == 0;
    struct Case {
        std::string suffix;
        const char* decoder;
    };
    // An empty decoder means software decoding. An unknown decoder or a device that cannot be
    // opened must still give a playable clip.
    const Case cases[] = {
        {"", ""},
        {"\\?hwaccel=vaapi", vaapi ? "vaapi" : ""},
        {"\\?hwaccel=nosuchdecoder", ""},
        {"\\?hwaccel=vaapi&hwaccel_device=/no/such/device", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        mlt_producer producer =
            mlt_factory_producer(m_profile.get(), "VXCORE.avformat", (clip + c.suffix).c_str());
        ASSERT_NE(producer, nullptr);
        // This producer did not come through Load, so it is listed by hand for TearDown to close.
        m_producers.push_back(producer);
        mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
        EXPECT_STREQ(mlt_properties_get(properties, "vxcore.hwaccel"), c.decoder);
        EXPECT_EQ(mlt_producer_get_length(producer), 25);
        // Picture 12 is the middle of the 25. Index 2 is blue and index 0 red, so the bounds hold
        // only if the blue clip was really decoded, whichever decoder ran.
        const auto colour = vxtest::MeanColour(vxtest::PictureAt(producer, 12, m_profile.get()));
        EXPECT_GT(colour[2], 200.0);
        EXPECT_LT(colour[0], 50.0);
    }
    EXPECT_EQ(mlt_factory_producer(m_profile.get(), "VXCORE.avformat", "/no/such.mp4"), nullptr);
}

} // namespace
