// The module's entry, its argument forms and default lengths, the memory
// producers and the background filter.
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "DRenderTestSupport.h"
#include "VXDRBackground.h"
#include "VXDRCommon.h"
#include "VXDRServices.h"
#include "VXResDataLoader.h"
#include "VXResMgr.h"

namespace {

// Runs the module both ways it is reached: through the framework's repository and factory, and by
// direct calls to its service table, argument parsers and placement helper. Tests that create
// producers or filters use the fixture, while the parser and placement tests need only plain
// calls. Frame tests open a service by id, pull frames at a position and size, and compare image
// addresses to tell a shared buffer from a new one. Earlier pulls stay alive during such
// comparisons, because a freed buffer's address could be handed out again.
class DRModuleTest : public vxtest::MltTest {};

// The thirteen services in registration order, as the framework serves them.
TEST_F(DRModuleTest, ServesTheThirteenServicesInOrder)
{
    // The order counts, since row i is compared with table entry i. The type in each row also
    // picks the repository list that is searched for the id.
    const std::vector<std::pair<mlt_service_type, std::string>> expected = {
        {mlt_service_producer_type, "VXDRENDER.GPTEXT"},    {mlt_service_producer_type, "VXDRENDER.GPIMAGE"},
        {mlt_service_producer_type, "VXDRENDER"},           {mlt_service_producer_type, "VXDRENDER_PROXY"},
        {mlt_service_producer_type, "VXDRENDER.MTImg"},     {mlt_service_producer_type, "VXDRENDER_PROXY.MTImg"},
        {mlt_service_producer_type, "VXDRENDER.Mem"},       {mlt_service_producer_type, "VXDRENDER_PROXY.Mem"},
        {mlt_service_producer_type, "VXDRENDER.Color"},     {mlt_service_producer_type, "VXDRENDER_PROXY.Color"},
        {mlt_service_producer_type, "VXDRENDER.Shape"},     {mlt_service_producer_type, "VXDRENDER_PROXY.Shape"},
        {mlt_service_filter_type, "VXDRENDER.BG"},
    };
    int count = 0;
    const SVX_DR_SERVICE* table = VXDR_ServiceTable(count);
    // This has to stop the test rather than just record a failure: the loop runs to the table's
    // count, so a longer table would index past the end of the expected rows.
    ASSERT_EQ(count, int(expected.size()));
    mlt_repository repository = mlt_factory_repository();
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(table[i].type, expected[i].first) << i;
        EXPECT_EQ(table[i].id, expected[i].second) << i;
        mlt_properties list = expected[i].first == mlt_service_filter_type ? mlt_repository_filters(repository)
                                                                          : mlt_repository_producers(repository);
        EXPECT_NE(mlt_properties_get_data(list, table[i].id, nullptr), nullptr) << table[i].id;
    }
    // "VXDRENDER" is this module's, not the test module's stand-in.
    auto profile = vxtest::SmallProfile();
    // The file need not exist. A producer is expected even for a missing picture, and the property
    // checked below shows which module made it.
    mlt_producer picture = mlt_factory_producer(profile.get(), "VXDRENDER", "0:/no/such.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(picture), "DREND.Image", nullptr), nullptr);
    mlt_producer_close(picture);
    EXPECT_EQ(mlt_properties_get_data(mlt_repository_producers(repository), "VXDRENDER_PROXY.TEXT", nullptr),
              nullptr);
}

// The first colon ends the mode, so later colons stay in the path. A bare path that itself
// contains a colon must come back whole, with mode 0.
TEST(DRArgumentTest, PictureArgument)
{
    struct Case {
        const char* text;
        int ok;
        int mode;
        const char* path;
    } cases[] = {
        {"0:/m/a:b.png", 1, 0, "/m/a:b.png"},
        {"2:/m/a.gif", 1, 2, "/m/a.gif"},
        {"x:/m/a.png", 1, 0, "/m/a.png"}, // no number: mode 0
        {"/m/a.png", 1, 0, "/m/a.png"},   // the loader's bare path
        {"/m/a:b.png", 1, 0, "/m/a:b.png"},
        {"", 0, 0, ""},
        {nullptr, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the parser writes the mode even when it fails: the empty and
        // null rows expect 0, which an untouched variable would not give.
        int mode = -1;
        std::string path;
        EXPECT_EQ(VXDR_ParsePictureArgument(c.text, mode, path), c.ok) << (c.text ? c.text : "null");
        EXPECT_EQ(mode, c.mode) << (c.text ? c.text : "null");
        EXPECT_EQ(path, c.path) << (c.text ? c.text : "null");
    }
}

// The first row's source is 2 to the power 47, too large for 32 bits, so a parser that narrows it
// fails here. A length of -1 is accepted and passed through unchanged.
TEST(DRArgumentTest, ProxyArgumentNeedsExactlyTwoColons)
{
    struct Case {
        const char* text;
        int ok;
        int mode;
        int64_t source;
        int length;
    } cases[] = {
        {"1:140737488355328:100", 1, 1, 140737488355328LL, 100},
        {"0:12:-1", 1, 0, 12, -1},
        {"a:12:-1", 1, 0, 12, -1},
        {"1:12", 0, 0, 0, -1},
        {"1:2:3:4", 0, 0, 0, -1},
        {"12", 0, 0, 0, -1},
        {nullptr, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SVX_DR_PROXY_ARG arg;
        EXPECT_EQ(VXDR_ParseProxyArgument(c.text, arg), c.ok) << (c.text ? c.text : "null");
        // After a failed parse only the return value is checked, so the numbers in the failing
        // rows are placeholders.
        if (c.ok) {
            EXPECT_EQ(arg.mode, c.mode);
            EXPECT_EQ(arg.source, c.source);
            EXPECT_EQ(arg.length, c.length);
        }
    }
}

// Without an engine the defaults are 4 s: 120 frames at 30 and at 29.97 fps.
TEST_F(DRModuleTest, DefaultLengthsFollowTheProfileRate)
{
    // The 29.97 row pins the rounding: 4 * 30000 / 1001 is about 119.88, which must become 120,
    // where cutting off the fraction would give 119.
    struct Case {
        int num;
        int den;
        const char* id;
        int length;
    } cases[] = {
        {30, 1, "VXDRENDER.Color", 120}, {30000, 1001, "VXDRENDER.Color", 120},
        {25, 1, "VXDRENDER.Shape", 100}, {25, 1, "VXDRENDER.Mem", 100},
    };
    for (const Case& c : cases) {
        auto profile = vxtest::SmallProfile();
        // The rate is set before the producer is created, because the default length is read
        // straight after creation.
        profile->frame_rate_num = c.num;
        profile->frame_rate_den = c.den;
        mlt_producer producer = mlt_factory_producer(profile.get(), c.id, nullptr);
        ASSERT_NE(producer, nullptr) << c.id;
        mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
        EXPECT_EQ(mlt_properties_get_int(properties, "length"), c.length) << c.id << " " << c.num;
        // The out point is the last frame itself, counted from 0, so a length of 120 ends at 119.
        EXPECT_EQ(mlt_properties_get_int(properties, "out"), c.length - 1) << c.id;
        EXPECT_EQ(mlt_properties_get_int(properties, "unlmt_len"), 1) << c.id;
        mlt_producer_close(producer);
    }
}

// Blank frames: zeros of the asked size; a new size gets a new buffer while
// the frame showing the old one keeps it.
TEST_F(DRModuleTest, MemoryProducerHandsOutZeros)
{
    auto profile = vxtest::SmallProfile();
    mlt_producer producer = mlt_factory_producer(profile.get(), "VXDRENDER.Color", nullptr);
    ASSERT_NE(producer, nullptr);
    drtest::Pulled first = drtest::Pull(producer, 0, 1280, 720);
    ASSERT_EQ(first.error, 0);
    // 1280 * 720 * 4 bytes is 3686400, the size used for the zero checks on this frame.
    ASSERT_EQ(first.width * first.height * 4, 3686400);
    EXPECT_TRUE(drtest::AllZero(first.image, 3686400));
    drtest::Pulled again = drtest::Pull(producer, 1, 1280, 720);
    EXPECT_EQ(again.image, first.image); // no copy, no redraw

    drtest::Pulled smaller = drtest::Pull(producer, 2, 640, 360);
    ASSERT_EQ(smaller.error, 0);
    // The first frame is still held here, so its buffer cannot have been freed and reused, and a
    // different address really means a second buffer.
    EXPECT_NE(smaller.image, first.image);
    EXPECT_TRUE(drtest::AllZero(smaller.image, 640 * 360 * 4));
    // The queued 1280 x 720 frame still reads its own zeros.
    EXPECT_TRUE(drtest::AllZero(first.image, 3686400));

    // A writable request gets a copy: no one writes into what frames share.
    drtest::Pulled writable = drtest::Pull(producer, 3, 640, 360, 1);
    ASSERT_EQ(writable.error, 0);
    EXPECT_NE(writable.image, smaller.image);
    // Marks the copy so that the next read-only pull can show whether the write leaked: a shared
    // buffer would give 255 there instead of 0.
    writable.image[0] = 0xFF;
    drtest::Pulled later = drtest::Pull(producer, 4, 640, 360);
    EXPECT_EQ(later.image[0], 0);
    mlt_producer_close(producer);
}

// The picture is scaled down and centred: in a 1920 x 1080 frame, 728 + 464 + 728 is 1920 and 308
// + 464 + 308 is 1080. An empty picture or frame gives an all-zero place.
TEST(DRBackgroundTest, PlacesThePictureInItsBox)
{
    struct Case {
        ST_SIZE picture, frame;
        ST_POINT position;
        ST_SIZE size;
    } cases[] = {
        {{512, 512}, {1920, 1080}, {728, 308}, {464, 464}},
        {{512, 512}, {1080, 1920}, {300, 720}, {480, 480}},
        {{0, 0}, {1920, 1080}, {0, 0}, {0, 0}},
        {{512, 512}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const SVX_DR_BG_PLACE place = VXDR_PlaceBackground(c.picture, c.frame);
        EXPECT_EQ(place.position.x, c.position.x) << c.frame.width;
        EXPECT_EQ(place.position.y, c.position.y) << c.frame.width;
        EXPECT_EQ(place.size.width, c.size.width) << c.frame.width;
        EXPECT_EQ(place.size.height, c.size.height) << c.frame.width;
    }
}

// The audio background: opaque dark grey canvas with the audio picture in
// its middle, drawn once per size.
TEST_F(DRModuleTest, BackgroundFilterDrawsItsCanvasOncePerSize)
{
    // The shipped packs, as the engine opens them before any clip.
    ASSERT_NE(VXI_CreateResLoader(), nullptr);
    // The manager is created after the loader and released before it at the end of the test.
    ASSERT_NE(VXI_CreateResMgr(), nullptr);
    auto profile = vxtest::SmallProfile();
    mlt_producer producer = mlt_factory_producer(profile.get(), "VXDRENDER.Mem", nullptr);
    mlt_filter filter = mlt_factory_filter(profile.get(), "VXDRENDER.BG", nullptr);
    ASSERT_NE(filter, nullptr);
    // Attaching makes the filter run on the frames pulled from this producer, so the pulls below
    // return the filter's canvas.
    mlt_producer_attach(producer, filter);
    drtest::Pulled first = drtest::Pull(producer, 0, 320, 180);
    ASSERT_EQ(first.error, 0);
    ASSERT_EQ(first.width, 320);
    ASSERT_EQ(first.height, 180);
    // Corner pixel: B, G, R, A = 28, 28, 28, 255.
    EXPECT_EQ(first.image[0], 28);
    EXPECT_EQ(first.image[1], 28);
    EXPECT_EQ(first.image[2], 28);
    EXPECT_EQ(first.image[3], 255);
    // The middle shows the image pack's audio picture, not the canvas.
    const size_t middle = (size_t(90) * 320 + 160) * 4;
    // Adds the distances of blue and red from the canvas value 28. Bare canvas gives 0, while blue
    // 40 with red 41 gives 12 + 13 = 25 and just passes.
    EXPECT_GT(std::abs(int(first.image[middle]) - 28) + std::abs(int(first.image[middle + 2]) - 28), 24);
    drtest::Pulled second = drtest::Pull(producer, 1, 320, 180);
    EXPECT_EQ(second.image, first.image);
    drtest::Pulled other = drtest::Pull(producer, 2, 160, 90);
    EXPECT_NE(other.image, first.image);
    EXPECT_EQ(first.image[3], 255); // still whole for its frame
    // Gives up the test's own reference. The attachment holds another, which goes with the
    // producer.
    mlt_filter_close(filter);
    mlt_producer_close(producer);
    VXI_ReleaseResMgr();
    VXI_ReleaseResLoader();
}

} // namespace
