/*
 * Starts and stops the mlt core through the factory object and checks the two loader tables it
 * installs. The tables live in mlt's global properties, which exist only while the core runs. The
 * fixture builds on the plain test class, so each test decides when the core starts and ends.
 */
#include <framework/mlt.h>

#include "ObjectLayerTest.h"
#include "VXMIProducer.h"

namespace {

class FactoryTest : public ::testing::Test {
protected:
    // Has to run before a test creates its factory, because mlt loads its modules when the core
    // starts.
    void SetUp() override { vxtest::MltEnvironment::UseTestModules(); }

    static mlt_properties Table(const char* name)
    {
        // The table still belongs to the global properties and must not be closed here. A missing
        // name gives null.
        return static_cast<mlt_properties>(mlt_properties_get_data(mlt_global_properties(), name, nullptr));
    }
};

TEST_F(FactoryTest, StartsTheCoreAndClosesItWhenDeleted)
{
    {
        // Declared first in the block, so it is destroyed last: the producer and the profile go
        // while the core still runs.
        CVXMIFactory factory;
        ASSERT_NE(mlt_factory_repository(), nullptr);
        auto profile = vxtest::SmallObjectProfile();
        CVXMIProducer colour(profile.get(), "color", "red");
        EXPECT_NE(colour.GetProducerHandle(), nullptr);
    }
    // A null repository shows that the core was really closed.
    EXPECT_EQ(mlt_factory_repository(), nullptr);
    // Creators answer nothing while no core runs.
    auto profile = vxtest::SmallObjectProfile();
    CVXMIProducer colour(profile.get(), "color", "red");
    EXPECT_EQ(colour.GetProducerHandle(), nullptr);
}

TEST_F(FactoryTest, InstallsBothLoaderTablesRowByRow)
{
    CVXMIFactory factory;
    mlt_properties formats = Table("custom.format.loader");
    mlt_properties filters = Table("custom.filter.loader");
    // The rows below are read through these pointers, so the test stops here if a table is
    // missing.
    ASSERT_NE(formats, nullptr);
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(mlt_properties_count(formats), 27);
    EXPECT_EQ(mlt_properties_count(filters), 7);

    // Reading by index checks the order of the rows, which a lookup by name would not show.
    EXPECT_STREQ(mlt_properties_get_name(formats, 0), "*.asf");
    EXPECT_STREQ(mlt_properties_get(formats, "*.jpg"), "VXDRENDER,pixbuf");
    EXPECT_STREQ(mlt_properties_get(formats, "*.jpeg"), "VXDRENDER,pixbuf");
    EXPECT_STREQ(mlt_properties_get(formats, "*.tif"), "qimage,pixbuf");
    EXPECT_STREQ(mlt_properties_get(formats, "*.tiff"), "qimage,pixbuf");
    // A row can name several services, separated by commas, and their order is part of what is
    // checked.
    EXPECT_STREQ(mlt_properties_get(formats, "*.avi"), "mcdv,avformat,libdv");
    // The catch-all comes last.
    EXPECT_STREQ(mlt_properties_get_name(formats, 26), "*");
    EXPECT_STREQ(mlt_properties_get_value(formats, 26), "avformat");

    EXPECT_STREQ(mlt_properties_get_name(filters, 0), "deinterlace");
    EXPECT_STREQ(mlt_properties_get(filters, "rescaler"), "VXGLVF.Resample,swscale,rescale");
    EXPECT_STREQ(mlt_properties_get(filters, "data"), "data_feed:attr_check");
}

} // namespace
