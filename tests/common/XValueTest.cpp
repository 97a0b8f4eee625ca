/*
 * Checks that int, float and size values, held through their common base, report their kind and
 * expose the address of the value itself, so a write through that address changes what the object
 * returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "VXXValue.h"

TEST(XValue, KindsReportTheirCodeAndValueAddress)
{
    std::unique_ptr<CVXXValue> number = std::make_unique<CVXIntValue>(-7);
    std::unique_ptr<CVXXValue> scale = std::make_unique<CVXFloatValue>(0.75f);
    std::unique_ptr<CVXXValue> size = std::make_unique<CVXSizeValue>(ST_SIZE{1920, 1080});

    EXPECT_EQ(number->GetType(), EVX_VALUE_INT);
    // The address is untyped, so the cast must match the reported kind.
    EXPECT_EQ(*static_cast<int32_t*>(number->GetData()), -7);
    EXPECT_EQ(scale->GetType(), EVX_VALUE_FLOAT);
    EXPECT_EQ(*static_cast<float*>(scale->GetData()), 0.75f);
    EXPECT_EQ(size->GetType(), EVX_VALUE_SIZE);
    const auto* s = static_cast<ST_SIZE*>(size->GetData());
    EXPECT_EQ(s->width, 1920);
    EXPECT_EQ(s->height, 1080);

    *static_cast<float*>(scale->GetData()) = 2.0f;
    EXPECT_EQ(static_cast<CVXFloatValue&>(*scale).Value(), 2.0f);
}
