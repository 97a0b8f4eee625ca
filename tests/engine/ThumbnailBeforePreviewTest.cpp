// Pictures the engine renders on the calling thread before its preview has
// started (the first thumbnails of a session): objects the GL effects draw
// come out in their colours, not blank; when the effects cannot run, such a
// picture is refused rather than handed out blank. Each suite loads the
// engine anew, so these run before any preview of the process's engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "EngineTestServices.h"
#include "InterfaceTestSupport.h"
#include "VXIFFrame.h"
#include "VXMIDefs.h"
#include "VXMIFilter.h"

namespace {

using vxtest::Handle;

constexpr const char* kNoGLManager = "vxtest.NoGLManager";

class ThumbnailBeforePreview : public vxtest::EngineInterfaceTest {
protected:
    static void SetUpTestSuite()
    {
        EngineInterfaceTest::SetUpTestSuite();
        vxtest::RegisterStandIn(vxtest::StandIn::PassFilter, kNoGLManager);
    }

    // The picture's mean colour and largest alpha, or nothing when the
    // engine answered no picture.
    struct Look {
        bool rendered = false;
        std::array<double, 3> colour{};
        int alpha = 0;
    };
    static Look LookOf(CVXIFObject* answer, const SVX_IMGDATA& image)
    {
        Look look;
        const int w = std::abs(image.width), h = std::abs(image.height);
        if (!answer || !image.pixels || w <= 0 || h <= 0)
            return look;
        look.rendered = true;
        const vxtest::Picture picture(image.pixels, image.pixels + size_t(w) * h * 4);
        look.colour = vxtest::MeanColour(picture);
        for (size_t i = 3; i < picture.size(); i += 4)
            look.alpha = std::max<int>(look.alpha, picture[i]);
        return look;
    }
    // Pictures are taken from the clip's middle, as the program's tiles take
    // them (shapes may still be coming in at the start).
    int Middle(const Handle& clip) { return m_if->GetClipLength(clip.get()) / 2; }
    // A clip's thumbnail (RenderFrameImage on the clip).
    Look Thumbnail(const Handle& clip)
    {
        SVX_IMGDATA image;
        Handle frame(m_if->RenderFrameImage(clip.get(), Middle(clip), EVX_FRAME_FORMAT_RGBA, &image));
        return LookOf(frame.get(), image);
    }
    // A frame of the clip (GetClipFrame) read through RenderFrameImage.
    Look ClipFrame(const Handle& clip)
    {
        Handle frame(m_if->GetClipFrame(clip.get(), Middle(clip)));
        if (!frame)
            return Look();
        SVX_IMGDATA image;
        return LookOf(m_if->RenderFrameImage(frame.get(), 0, EVX_FRAME_FORMAT_RGBA, &image), image);
    }
    Handle Unit(int type, int subType) { return Handle(m_if->CreateUnitClip(type, subType, nullptr, 0, -1)); }

    // Something opaque was drawn (a blank picture is clear black throughout;
    // the default shape covers a small part of its frame).
    static bool Drawn(const Look& look)
    {
        return look.rendered && look.alpha == 255 && look.colour[0] + look.colour[1] + look.colour[2] > 20.0;
    }
};

// Backgrounds' and a shape's thumbnails and clip frames before anything
// started the preview: drawn (they came out clear black before).
TEST_F(ThumbnailBeforePreview, GLDrawnObjectsAreDrawnBeforeThePreviewStarts)
{
    if (vxtest::IsStandIn("VXGLVFilter"))
        GTEST_SKIP() << "the GL effects module is not in the module folder";
    ASSERT_FALSE(Controller()->EffectsReady()) << "the GL effects were ready before the first picture: "
                                                  "this test no longer sees a render before the preview";
    struct Case {
        const char* what;
        int type, subType;
        bool clipFrame;
    };
    const Case cases[] = {
        {"two-colour background, thumbnail", EVX_OBJ_BACKGROUND, 1, false},
        {"pastel background, clip frame", EVX_OBJ_BACKGROUND, 8, true},
        {"four-colour background, thumbnail", EVX_OBJ_BACKGROUND, 5, false},
        {"shape, thumbnail", EVX_OBJ_SHAPE, 0, false},
        {"shape, clip frame", EVX_OBJ_SHAPE, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Handle clip = Unit(c.type, c.subType);
        ASSERT_TRUE(clip);
        const Look look = c.clipFrame ? ClipFrame(clip) : Thumbnail(clip);
        EXPECT_TRUE(Drawn(look)) << look.colour[0] << " " << look.colour[1] << " " << look.colour[2]
                                    << " alpha " << look.alpha;
    }
    EXPECT_TRUE(Controller()->EffectsReady());
}

// With a manager that never readies the GL side, objects the effects draw are
// refused (no blank picture handed out as a thumbnail); a video's picture,
// which the effects do not draw, still comes.
TEST_F(ThumbnailBeforePreview, WithoutTheGLEffectsTheirObjectsAreRefused)
{
    struct ManagerSwap {
        explicit ManagerSwap(const char* id)
        {
            Controller()->SetManagerFilter(new CVXMIFilter(Controller()->GetPreviewProfile(), id));
        }
        ~ManagerSwap()
        {
            Controller()->SetManagerFilter(new CVXMIFilter(Controller()->GetPreviewProfile(), "VXGLVFilter"));
        }
    } swap(kNoGLManager);
    ASSERT_FALSE(Controller()->EffectsReady());

    for (bool clipFrame : {false, true}) {
        SCOPED_TRACE(clipFrame ? "clip frame" : "thumbnail");
        Handle background = Unit(EVX_OBJ_BACKGROUND, 1);
        ASSERT_TRUE(background);
        EXPECT_FALSE((clipFrame ? ClipFrame(background) : Thumbnail(background)).rendered);
        Handle video = Clip("blue");
        const Look look = clipFrame ? ClipFrame(video) : Thumbnail(video);
        ASSERT_TRUE(look.rendered);
        EXPECT_GT(look.colour[2], 200.0);
        EXPECT_LT(look.colour[0], 40.0);
    }
}

} // namespace
