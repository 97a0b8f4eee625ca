// Opens picture bytes through the animated-loader factory as the loader type
// a test expects (null, with a failed expectation, when it made another).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VXAniImgLoader.h"

template <class Loader>
std::unique_ptr<Loader> LoadAnimated(EVX_IMG_FORMAT format, const std::string& bytes)
{
    CVXImgLoader* loader = CVXAniImgLoader::Create(
        format, reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    auto* typed = dynamic_cast<Loader*>(loader);
    EXPECT_EQ(typed != nullptr, loader != nullptr);
    return std::unique_ptr<Loader>(typed);
}
