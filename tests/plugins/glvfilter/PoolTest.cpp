// The render pool, textures and the render object on Mesa: recycling, idle
// limits, clearing, frame textures held by their frames, read-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <memory>
#include <vector>

#include <framework/mlt.h>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "MltFramePtr.h"
#include "VXGLVFChain.h"
#include "VXGLVFFrmBuffer.h"
#include "VXGLVFMemoryWatch.h"
#include "VXGLVFRendPool.h"
#include "VXGLVFRender.h"
#include "VXGLVFTexture.h"
#include "VXGLVFYuvPass.h"
#include "VXSysFunc.h"

namespace vxtest {
namespace {


class Pool : public GLChainTest {};

TEST_F(Pool, TextureComesBackForTheSameSizeAndFormat)
{
    CVXGLVFRendPool pool;
    CVXGLVF2DTex* texture = pool.Get2DTex({64, 32}, GL_RGBA16F);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->ByteSize(), 64u * 32u * 8u);
    pool.Put2DTex(texture);
    EXPECT_EQ(pool.GetIdle2DTexBytes(), texture->ByteSize());
    EXPECT_EQ(pool.Get2DTex({64, 32}, GL_RGBA16F), texture);
    EXPECT_EQ(pool.GetIdle2DTexBytes(), 0u);
    CVXGLVF2DTex* other = pool.Get2DTex({64, 32}, GL_RGBA8);
    EXPECT_NE(other, texture);
    pool.Put2DTex(texture);
    pool.Put2DTex(other);
    pool.Clear();
    EXPECT_EQ(pool.GetObjectCount(), 0u);
}

TEST_F(Pool, IdleTextureBytesStayWithinTheLimit)
{
    EXPECT_EQ(STVXGLVF_POOL_LIMITS().tex2DBytes, 524288000u); // 500 MiB in the program
    // The same rule at a small scale: 64 x 64 RGBA16F is 32 KiB; a limit of
    // two and a half keeps two idle.
    STVXGLVF_POOL_LIMITS limits;
    limits.tex2DBytes = 5 * 16384;
    CVXGLVFRendPool pool(limits);
    std::vector<CVXGLVF2DTex*> textures;
    for (int i = 0; i < 3; ++i) {
        textures.push_back(pool.Get2DTex({64, 64}, GL_RGBA16F));
        ASSERT_NE(textures.back(), nullptr);
    }
    for (CVXGLVF2DTex* texture : textures)
        pool.Put2DTex(texture);
    EXPECT_EQ(pool.GetIdle2DTexBytes(), 2u * 32768u);
    EXPECT_EQ(pool.GetObjectCount(), 2u); // the oldest idle one is gone
    EXPECT_EQ(pool.Get2DTex({64, 64}, GL_RGBA16F), textures[2]); // newest first
    pool.Put2DTex(textures[2]);
    pool.Clear();
}

TEST_F(Pool, EleventhIdleFrameTextureEvictsTheOldest)
{
    CVXGLVFRendPool pool;
    std::vector<CVXGLVFFrmTex*> textures;
    for (uint32_t i = 1; i <= 11; ++i)
        textures.push_back(pool.GetFrmTex({i, 4}));
    for (CVXGLVFFrmTex* texture : textures)
        pool.PutFrmTex(texture);
    EXPECT_EQ(pool.GetIdleFrmTexCount(), STVXGLVF_POOL_LIMITS().frmTex);
    EXPECT_EQ(pool.GetObjectCount(), 10u);
    // The newest come back; the oldest (1 x 4) is made anew.
    EXPECT_EQ(pool.GetFrmTex({11, 4}), textures[10]);
    pool.Clear();
}

TEST_F(Pool, FrameBuffersFollowTheirTextures)
{
    CVXGLVFRendPool pool;
    CVXGLVF2DTex* texture = pool.Get2DTex({16, 16}, GL_RGBA16F);
    CVXGLVFFrmBuffer* frameBuffer = pool.TakeFrameBufferFor(texture);
    ASSERT_NE(frameBuffer, nullptr);
    pool.PutFrameBuffer(frameBuffer);
    EXPECT_EQ(pool.TakeFrameBufferFor(texture), frameBuffer);
    pool.PutFrameBuffer(frameBuffer);
    // A deleted texture leaves its idle buffer matching nothing stale.
    pool.Put2DTex(texture);
    pool.Trim2DTex(0);
    EXPECT_EQ(frameBuffer->m_pTexture, nullptr);
    CVXGLVF2DTex* next = pool.Get2DTex({16, 16}, GL_RGBA16F);
    CVXGLVFFrmBuffer* reused = pool.TakeFrameBufferFor(next);
    EXPECT_EQ(reused, frameBuffer);
    EXPECT_EQ(reused->m_pTexture, next);
    pool.PutFrameBuffer(reused);
    pool.Put2DTex(next);
    pool.Clear();
}

// GL keeps the store of a deleted texture while a frame buffer has it
// attached: a texture the pool trims or deletes leaves its buffer (idle, to
// serve again) with nothing attached, and the buffer bound at the time stays
// bound.
TEST_F(Pool, ADeletedTextureLeavesNothingAttachedToItsBuffer)
{
    for (const bool trimmed : {true, false}) {
        SCOPED_TRACE(trimmed ? "trimmed when idle" : "deleted while taken");
        CVXGLVFRendPool pool;
        CVXGLVF2DTex* texture = pool.Get2DTex({16, 16}, GL_RGBA16F);
        ASSERT_NE(texture, nullptr);
        CVXGLVFFrmBuffer* frameBuffer = pool.TakeFrameBufferFor(texture);
        ASSERT_NE(frameBuffer, nullptr);
        pool.PutFrameBuffer(frameBuffer);
        const auto attached = [frameBuffer] {
            GLint bound = 0, type = GL_NONE;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
            glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer->m_nName);
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                                  GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
            return type != GL_NONE;
        };
        EXPECT_TRUE(attached());
        CVXGLVF2DTex* other = pool.Get2DTex({8, 8}, GL_RGBA16F);
        CVXGLVFFrmBuffer* drawing = pool.TakeFrameBufferFor(other);
        ASSERT_NE(drawing, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, drawing->m_nName);
        if (trimmed) {
            pool.Put2DTex(texture);
            pool.Trim2DTex(0);
        } else {
            pool.Delete2DTex(texture);
        }
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), drawing->m_nName);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        EXPECT_FALSE(attached());
        EXPECT_EQ(frameBuffer->m_pTexture, nullptr);
        EXPECT_EQ(pool.GetIdleFrameBufferCount(), 1u);
        pool.PutFrameBuffer(drawing);
        pool.Put2DTex(other);
        pool.Clear();
    }
}

TEST_F(Pool, ByteSizesAndPixelFormats)
{
    CVXGLVFRendPool pool;
    CVXGLVF2DTex* texture = pool.Get2DTex({1920, 1080}, GL_RGBA16F);
    EXPECT_EQ(texture->ByteSize(), 16588800u);
    pool.Put2DTex(texture);
    pool.Clear();
    // Levels once made stay with the texture: 64 x 32 down to 1 x 1.
    CVXGLVF2DTex* mipmapped = pool.Get2DTex({64, 32}, GL_RGBA16F);
    mipmapped->BindAt(0, 1);
    mipmapped->GenerateMipmaps();
    EXPECT_EQ(mipmapped->ByteSize(), (2048u + 512u + 128u + 32u + 8u + 2u + 1u) * 8u);
    pool.Put2DTex(mipmapped);
    EXPECT_EQ(pool.GetIdle2DTexBytes(), mipmapped->ByteSize());
    pool.Clear();
    struct Case {
        uint32_t internalFormat;
        int bgr;
        uint32_t format, type;
    };
    for (const Case& c : {Case{GL_RGB8, 0, GL_RGB, GL_UNSIGNED_BYTE}, Case{GL_RGBA8, 1, GL_BGRA, GL_UNSIGNED_BYTE},
                          Case{GL_RGBA16, 1, GL_RGBA, GL_UNSIGNED_SHORT}, Case{GL_RG16F, 0, GL_RG, GL_FLOAT},
                          Case{GL_RGB16F, 1, GL_BGR, GL_FLOAT}, Case{GL_RGB565, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5}}) {
        uint32_t type = 0;
        EXPECT_EQ(VXGLVF_PixelFormatFor(c.internalFormat, c.bgr, &type), c.format) << c.internalFormat;
        EXPECT_EQ(type, c.type) << c.internalFormat;
    }
    uint32_t type = 1234;
    EXPECT_EQ(VXGLVF_PixelFormatFor(GL_DEPTH_COMPONENT24, 0, &type), static_cast<uint32_t>(GL_RGBA));
    EXPECT_EQ(type, 1234u);
}

TEST_F(Pool, MemoryRuleKeepsAWarmPoolWithoutSwap)
{
    struct Case {
        uint64_t avail, pageFile;
        bool shortOfMemory;
    };
    // Without swap the page-file figure is the available memory itself.
    for (const Case& c : {Case{8000, 8000, false}, Case{3000, 3000, false}, Case{900, 8000, true},
                          Case{4000, 1500, true}, Case{2047, 2047, true}})
        EXPECT_EQ(VXGLVF_MemoryIsShort(c.avail, c.pageFile), c.shortOfMemory) << c.avail << "/" << c.pageFile;

    uint64_t pageFile = 0;
    const uint64_t avail = VXI_GetAvailMem(&pageFile);
    if (VXGLVF_MemoryIsShort(avail, pageFile))
        GTEST_SKIP() << "this machine is short of memory";
    CVXGLVFRendPool pool;
    pool.Put2DTex(pool.Get2DTex({8, 8}, GL_RGBA16F));
    EXPECT_FALSE(pool.TrimAfterRender(false));
    EXPECT_EQ(pool.GetObjectCount(), 1u);
    pool.Clear();
}

// The reader the watch below counts: memory as s_avail says, no swap.
std::atomic<int> s_reads{0};
std::atomic<uint64_t> s_avail{8000};
uint64_t CountedReader(uint64_t* pageFile)
{
    ++s_reads;
    *pageFile = s_avail.load();
    return s_avail.load();
}

// After every render the pool asks whether memory runs short: the system is
// read once a second at most, and the answer between readings is the last.
TEST(MemoryWatch, ReadsTheSystemAtMostOnceASecond)
{
    using namespace std::chrono_literals;
    s_reads = 0;
    s_avail = 8000;
    CVXGLVFMemoryWatch watch(&CountedReader);
    const auto t0 = CVXGLVFMemoryWatch::Clock::now();
    struct Step {
        std::chrono::milliseconds at;
        uint64_t avail; // what the system says from this step on
        bool shortOfMemory;
        int reads; // readings so far
    };
    // Memory drops at 500 ms, unseen until the reading at 1000 ms; it comes
    // back at 1500 ms, seen at 2600 ms. A clock that goes back reads afresh.
    for (const Step& step : {Step{0ms, 8000, false, 1}, Step{1ms, 8000, false, 1}, Step{500ms, 500, false, 1},
                             Step{999ms, 500, false, 1}, Step{1000ms, 500, true, 2}, Step{1500ms, 8000, true, 2},
                             Step{2600ms, 8000, false, 3}, Step{2000ms, 500, true, 4}}) {
        s_avail = step.avail;
        EXPECT_EQ(watch.IsShort(t0 + step.at), step.shortOfMemory) << step.at.count() << " ms";
        EXPECT_EQ(s_reads.load(), step.reads) << step.at.count() << " ms";
    }
    // A thousand renders in a row read the system once.
    CVXGLVFMemoryWatch busy(&CountedReader);
    s_reads = 0;
    for (int i = 0; i < 1000; ++i)
        busy.IsShort();
    EXPECT_EQ(s_reads.load(), 1);
}

class RenderObject : public GLChainTest {
protected:
    static constexpr uint32_t kWidth = 16;
    static constexpr uint32_t kHeight = 8;

    void SetUp() override
    {
        GLChainTest::SetUp();
        m_render = std::make_unique<CVXGLVFRender>();
        m_pool = VXGLVF_CreateRendPool(m_render.get());
        ASSERT_NE(m_pool, nullptr);
        m_chain = std::make_unique<CVXGLVFChain>(1.0f, 1.0f, m_pool, Manager()->GetProgramCache());
        CVXGLVFNode::Connect(m_chain->AddInput(m_picture.MakeInput(m_pool)),
                             m_chain->AddEffect(new MultiplyTestEffect(1.0f)));
        ASSERT_TRUE(m_chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    }
    void TearDown() override
    {
        m_chain.reset();
        if (m_pool)
            m_pool->Clear();
        m_render.reset();
        GLChainTest::TearDown();
    }

    FlatPicture m_picture{kWidth, kHeight, 40, 80, 160, 255};
    std::unique_ptr<CVXGLVFRender> m_render;
    CVXGLVFRendPool* m_pool = nullptr;
    std::unique_ptr<CVXGLVFChain> m_chain;
};

TEST_F(RenderObject, ReadsBackRgbaBytes)
{
    FramePtr frame(mlt_frame_init(nullptr));
    ASSERT_EQ(m_render->PrepareTarget({kWidth, kHeight}, 2), 1);
    auto* bytes = static_cast<uint8_t*>(m_render->RenderAndRead(m_chain.get(), frame.get()));
    ASSERT_NE(bytes, nullptr);
    int size = 0;
    EXPECT_EQ(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame.get()), "image", &size), bytes);
    EXPECT_EQ(size, static_cast<int>(kWidth * kHeight * 4));
    for (uint32_t i = 0; i < kWidth * kHeight * 4; i += 4) {
        EXPECT_NEAR(bytes[i], 40, 1);
        EXPECT_NEAR(bytes[i + 2], 160, 1);
        EXPECT_EQ(bytes[i + 3], 255);
    }
    m_render->ReleaseTarget();
    EXPECT_EQ(m_render->GetFlags() & CVXGLVFRender::kPrepared, 0u);
}

// Y'CbCr is read without the pixel buffer: the store an RGBA read left goes
// once the Y'CbCr pass has drawn (not while it may still fall back to the
// buffer), and an RGBA read afterwards has it again, for either layout.
TEST_F(RenderObject, YCbCrReadsLetTheRgbaPixelBufferGo)
{
    m_render->UsePixelBuffer();
    constexpr uint64_t kRgbaBytes = uint64_t(kWidth) * kHeight * 4;
    const auto read = [this](int format) {
        FramePtr frame(mlt_frame_init(nullptr));
        EXPECT_EQ(m_render->PrepareTarget({kWidth, kHeight}, format), 1);
        const uint64_t prepared = m_render->GetPixelBufferBytes();
        EXPECT_NE(m_render->RenderAndRead(m_chain.get(), frame.get()), nullptr);
        EXPECT_EQ(m_render->GetReadFormat(), format);
        return prepared;
    };
    for (const int format : {int(mlt_image_yuv422), int(mlt_image_yuv420p)}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(read(mlt_image_rgba), kRgbaBytes);
        EXPECT_EQ(read(format), kRgbaBytes);
        EXPECT_EQ(read(format), 0u);
        EXPECT_EQ(read(format), 0u);
        EXPECT_EQ(read(mlt_image_rgba), kRgbaBytes);
    }
    m_render->ReleaseTarget();
}

// The Y'CbCr pass holds stores of the picture's size for the layout it
// draws only (planar 4:2:0 or packed 4:2:2), and switching layouts gives
// the pictures a pass that drew only that layout gives.
TEST_F(RenderObject, TheYCbCrPassHoldsTheStoresOfOneLayout)
{
    constexpr int kW = 16, kH = 8;
    std::vector<uint8_t> rgba(kW * kH * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : 7 * i);
    GLuint source = 0;
    glGenTextures(1, &source);
    glBindTexture(GL_TEXTURE_2D, source);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kW, kH, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    const auto convert = [&](CVXGLVFYuvPass& pass, bool packed) {
        std::vector<uint8_t> image(size_t(VXGLVF_ImageSize(packed ? mlt_image_yuv422 : mlt_image_yuv420p, kW, kH)));
        if (packed) {
            EXPECT_TRUE(pass.ConvertPacked(source, kW, kH, {}, image.data()));
        } else {
            uint8_t* planes[3];
            int strides[3];
            VXGLVF_Yuv420Planes(image.data(), kW, kH, planes, strides);
            EXPECT_TRUE(pass.Convert(source, kW, kH, {}, planes, strides));
        }
        return image;
    };
    CVXGLVFYuvPass onlyPlanar, onlyPacked, both;
    const std::vector<uint8_t> planar = convert(onlyPlanar, false);
    const std::vector<uint8_t> packed = convert(onlyPacked, true);
    constexpr uint64_t kPlanarBytes = kW * kH + 2 * (kW / 2) * (kH / 2), kPackedBytes = kW * 2 * kH;
    EXPECT_EQ(onlyPlanar.GetTargetBytes(), kPlanarBytes + 1);
    EXPECT_EQ(onlyPacked.GetTargetBytes(), kPackedBytes + 3);
    for (const bool layout : {true, false, true}) {
        EXPECT_EQ(convert(both, layout), layout ? packed : planar);
        EXPECT_EQ(both.GetTargetBytes(), layout ? kPackedBytes + 3 : kPlanarBytes + 1);
    }
    glDeleteTextures(1, &source);
}

// The bytes read back are the target's picture top row first, byte for byte
// what the same render leaves in a texture, at each size in turn (larger
// after smaller and back) and frame after frame, by either read path.
TEST_F(RenderObject, ReadBackIsTheTargetsPictureTopRowFirstAtEverySize)
{
    // Every row and column differs, so a row out of place shows.
    for (uint32_t y = 0; y < kHeight; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            uint8_t* pixel = &m_picture.pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
            pixel[0] = static_cast<uint8_t>(16 * x);
            pixel[1] = static_cast<uint8_t>(30 * y);
        }
    }
    const STVXGLVF_SIZE sizes[] = {{kWidth, kHeight}, {40, 22}, {40, 22}, {7, 5}, {kWidth, kHeight}};
    for (const bool pixelBuffer : {false, true}) {
        if (pixelBuffer)
            m_render->UsePixelBuffer();
        for (const STVXGLVF_SIZE& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height
                                            << (pixelBuffer ? " through the pixel buffer" : ""));
            const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
            const size_t row = static_cast<size_t>(width) * 4;
            FramePtr textured(mlt_frame_init(nullptr));
            ASSERT_EQ(m_render->PrepareTarget(size, VXGLVF_FORMAT_TEXTURE), 1);
            auto* name = static_cast<uint32_t*>(m_render->RenderAndRead(m_chain.get(), textured.get()));
            m_render->ReleaseTarget();
            ASSERT_NE(name, nullptr);
            std::vector<uint8_t> glOrder(row * height);
            glBindTexture(GL_TEXTURE_2D, *name);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, glOrder.data());
            glBindTexture(GL_TEXTURE_2D, 0);
            std::vector<uint8_t> expected(glOrder.size());
            for (int y = 0; y < height; ++y)
                std::copy_n(glOrder.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)), row,
                            expected.begin() + static_cast<std::ptrdiff_t>(row * y));

            FramePtr read(mlt_frame_init(nullptr));
            ASSERT_EQ(m_render->PrepareTarget(size, 2), 1);
            auto* bytes = static_cast<uint8_t*>(m_render->RenderAndRead(m_chain.get(), read.get()));
            m_render->ReleaseTarget();
            ASSERT_NE(bytes, nullptr);
            const size_t first =
                static_cast<size_t>(std::mismatch(expected.begin(), expected.end(), bytes).first - expected.begin());
            EXPECT_EQ(first, expected.size()) << "row " << first / row << " differs first";
        }
    }
}

TEST_F(RenderObject, TextureStaysWithItsFrameUntilItCloses)
{
    FramePtr first(mlt_frame_init(nullptr));
    ASSERT_EQ(m_render->PrepareTarget({kWidth, kHeight}, VXGLVF_FORMAT_TEXTURE), 1);
    auto* name = static_cast<uint32_t*>(m_render->RenderAndRead(m_chain.get(), first.get()));
    ASSERT_NE(name, nullptr);
    EXPECT_NE(mlt_properties_get_data(MLT_FRAME_PROPERTIES(first.get()), "movit.convert.fence", nullptr), nullptr);
    const uint32_t firstName = *name;
    m_render->ReleaseTarget();
    EXPECT_EQ(m_pool->GetIdleFrmTexCount(), 0u);

    // The next frame of the same size must draw elsewhere.
    FramePtr second(mlt_frame_init(nullptr));
    ASSERT_EQ(m_render->PrepareTarget({kWidth, kHeight}, VXGLVF_FORMAT_TEXTURE), 1);
    auto* secondName = static_cast<uint32_t*>(m_render->RenderAndRead(m_chain.get(), second.get()));
    ASSERT_NE(secondName, nullptr);
    EXPECT_NE(*secondName, firstName);
    EXPECT_EQ(*name, firstName); // still valid for the first frame's consumer
    m_render->ReleaseTarget();

    // The texture holds the first frame's picture all along.
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, firstName, 0);
    std::vector<uint8_t> pixels = ReadPixels(kWidth, kHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frameBuffer);
    EXPECT_NEAR(pixels[0], 40, 1);

    // Closing the frames gives the textures back for later renders.
    first.reset();
    second.reset();
    EXPECT_EQ(m_pool->GetIdleFrmTexCount(), 2u);
    FramePtr third(mlt_frame_init(nullptr));
    ASSERT_EQ(m_render->PrepareTarget({kWidth, kHeight}, VXGLVF_FORMAT_TEXTURE), 1);
    ASSERT_NE(m_render->RenderAndRead(m_chain.get(), third.get()), nullptr);
    m_render->ReleaseTarget();
    third.reset();
    EXPECT_EQ(m_pool->GetIdleFrmTexCount(), 2u);
}

TEST_F(RenderObject, ClearDataEmptiesIdleListsButKeepsObjectsInUse)
{
    FramePtr frame(mlt_frame_init(nullptr));
    ASSERT_EQ(m_render->PrepareTarget({kWidth, kHeight}, 2), 1);
    ASSERT_NE(m_render->RenderAndRead(m_chain.get(), frame.get()), nullptr);
    m_render->ReleaseTarget();
    CVXGLVF2DTex* inUse = m_pool->Get2DTex({4, 4}, GL_RGBA16F);
    ASSERT_GT(m_pool->GetIdleFrmTexCount() + m_pool->GetIdleVertexArrayCount(), 0u);

    EXPECT_TRUE(m_pool->TrimAfterRender(true));
    EXPECT_EQ(m_pool->GetIdle2DTexBytes(), 0u);
    EXPECT_EQ(m_pool->GetIdleFrmTexCount(), 0u);
    EXPECT_EQ(m_pool->GetIdleFrameBufferCount(), 0u);
    EXPECT_EQ(m_pool->GetIdleVertexArrayCount(), 0u);
    EXPECT_EQ(inUse->ByteSize(), 4u * 4u * 8u); // still alive
    m_pool->Put2DTex(inUse);

    // The chain renders again from an empty pool.
    FramePtr next(mlt_frame_init(nullptr));
    ASSERT_EQ(m_render->PrepareTarget({kWidth, kHeight}, 2), 1);
    EXPECT_NE(m_render->RenderAndRead(m_chain.get(), next.get()), nullptr);
    m_render->ReleaseTarget();
}

TEST_F(RenderObject, UnpreparedOrBadCallsAnswerNothing)
{
    FramePtr frame(mlt_frame_init(nullptr));
    EXPECT_EQ(m_render->RenderAndRead(m_chain.get(), frame.get()), nullptr);
    EXPECT_EQ(m_render->PrepareTarget({0, 8}, 2), 0);
    ASSERT_EQ(m_render->PrepareTarget({kWidth, kHeight}, 2), 1);
    EXPECT_EQ(m_render->RenderAndRead(nullptr, frame.get()), nullptr);
    EXPECT_EQ(m_render->RenderAndRead(m_chain.get(), nullptr), nullptr);
    m_render->ReleaseTarget();
    EXPECT_EQ(VXGLVF_CreateRendPool(nullptr), nullptr);
}

// Packed 4:2:2 comes from the chain's last phase, a fragment per pixel
// pair, only where that phase draws by neither the pixel's position nor a
// derivative (either would see the pair's, not the pixel's): those chains'
// bytes are the pass's exactly; the others' within the level the two round
// apart. Every column and row differ, so a pair out of place shows.
TEST_F(RenderObject, PackedYuvComesFromTheLastPhaseWhereItCanDrawAPixelPair)
{
    for (uint32_t y = 0; y < kHeight; ++y)
        for (uint32_t x = 0; x < kWidth; ++x) {
            uint8_t* pixel = &m_picture.pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
            pixel[0] = static_cast<uint8_t>(15 * x);
            pixel[1] = static_cast<uint8_t>(30 * y);
        }
    const struct {
        const char* name;
        const char* body; // the effect's function body on c, its input at tc
        bool packs;
    } cases[] = {
        {"at its pixel", "return vec4(c.rgb * 0.8, c.a);", true},
        {"by the pixel's position", "return vec4(mod(floor(gl_FragCoord.x), 2.0) * c.rgb, c.a);", false},
        {"by a derivative", "return vec4(c.rgb * dFdx(tc.x) * 8.0, c.a);", false},
    };
    int typeId = 9040;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CVXGLVFChain chain(1.0f, 1.0f, m_pool, Manager()->GetProgramCache());
        auto* effect = new SourceTestEffect(typeId++, std::string("vec4 FUNCNAME(vec2 tc)\n{\n\tvec4 c = INPUT(tc);\n\t") +
                                                          c.body + "\n}\n");
        effect->AddFlags(VXGLVF_EF_GAMMA_ENCODED);
        CVXGLVFNode::Connect(chain.AddInput(m_picture.MakeInput(m_pool)), chain.AddEffect(effect));
        ASSERT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr));
        std::vector<uint8_t> pictures[2];
        for (const bool lastPhase : {false, true}) {
            FramePtr frame(mlt_frame_init(nullptr));
            m_render->SetPacksInLastPhase(lastPhase);
            ASSERT_EQ(m_render->PrepareTarget({kWidth, kHeight}, mlt_image_yuv422), 1);
            const auto* bytes = static_cast<const uint8_t*>(m_render->RenderAndRead(&chain, frame.get()));
            ASSERT_NE(bytes, nullptr);
            EXPECT_EQ(m_render->GetReadFormat(), mlt_image_yuv422);
            EXPECT_EQ(m_render->DrewPackedInLastPhase(), lastPhase && c.packs);
            pictures[lastPhase].assign(bytes, bytes + kWidth * kHeight * 2);
            m_render->ReleaseTarget();
        }
        int most = 0;
        for (size_t i = 0; i < pictures[0].size(); ++i)
            most = std::max(most, std::abs(pictures[0][i] - pictures[1][i]));
        EXPECT_LE(most, c.packs ? 1 : 0);
    }
    m_render->SetPacksInLastPhase(true);
}

} // namespace
} // namespace vxtest
