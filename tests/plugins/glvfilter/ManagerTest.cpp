// CVXGLVFManager: the singleton and its references, the service's filter,
// the INIT, CLOSE and CLEARDATA events, the probes, frame-order counters, the
// frame-object keys, and a start after a stop making everything anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <EGL/egl.h>

#include "GLChainTest.h"
#include "ShaderTestSupport.h"
#include "VXGLVFFrameKeys.h"
#include "VXGLVFProbe.h"
#include "VXGLVFProgramCache.h"

namespace {

using vxtest::GLChainTest;

int RefCount(CVXGLVFManager* manager)
{
    return mlt_properties_ref_count(manager->GetPropertyHandle());
}

class ManagerTest : public GLChainTest {};

TEST_F(ManagerTest, AddRefOnTheExistingManagerTakesOneReference)
{
    const int before = RefCount(Manager());
    EXPECT_EQ(VXGLVF_GetManager(0), Manager());
    EXPECT_EQ(RefCount(Manager()), before);
    EXPECT_EQ(VXGLVF_GetManager(1), Manager());
    EXPECT_EQ(RefCount(Manager()), before + 1);
    Manager()->DecHandleRef();
}

TEST_F(ManagerTest, EveryServiceCreationYieldsTheOneFilter)
{
    const int before = RefCount(Manager());
    mlt_filter first = VXGLVF_ManagerFilterInit(nullptr, mlt_service_filter_type, "VXGLVFilter", nullptr);
    mlt_filter second = VXGLVF_ManagerFilterInit(nullptr, mlt_service_filter_type, "VXGLVFilter", nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, Manager()->GetFilterHandle());
    EXPECT_EQ(RefCount(Manager()), before + 2);
    // Closing through the framework drops the service's reference only.
    mlt_filter_close(first);
    mlt_filter_close(second);
    EXPECT_EQ(RefCount(Manager()), before);
    EXPECT_EQ(VXGLVF_GetManager(0), Manager());
}

// The module in the module folder offers the service (made only on demand).
TEST_F(ManagerTest, ModuleRegistersTheManagerService)
{
    mlt_properties filters = mlt_repository_filters(mlt_factory_repository());
    ASSERT_NE(filters, nullptr);
    EXPECT_NE(mlt_properties_get_data(filters, "VXGLVFilter", nullptr), nullptr);
}

TEST_F(ManagerTest, InitTwiceInitialisesOnce)
{
    ASSERT_TRUE(Manager()->IsInitialised());
    CVXGLVFRendPool* pool = Manager()->GetRendPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_GT(Manager()->GetMaxTexSize(), 0);
    EXPECT_EQ(Manager()->GetFlags() & 0x7u, 0x7u);
    FireInit();
    FireEvent("VXGLVF_CLOSE");
    EXPECT_EQ(Manager()->GetRendPool(), pool);
    EXPECT_TRUE(Manager()->IsInitialised());
}

TEST_F(ManagerTest, ClearDataIsConsumedOnce)
{
    EXPECT_FALSE(Manager()->ConsumeClearData());
    FireEvent("VXGLVF_CLEARDATA");
    EXPECT_TRUE(Manager()->GetFlags() & EVXGLVF_MGR_CLEAR_DATA);
    EXPECT_TRUE(Manager()->ConsumeClearData());
    EXPECT_FALSE(Manager()->GetFlags() & EVXGLVF_MGR_CLEAR_DATA);
    EXPECT_FALSE(Manager()->ConsumeClearData());
}

TEST_F(ManagerTest, ProbesMeasureTheRenderer)
{
    const float precision = VXGLVF_GetTexelSubpixelPrecision();
    EXPECT_GT(precision, 0.0f);
    EXPECT_LE(precision, 1.0f / 64);
    EXPECT_GE(VXGLVF_GetWronglyRoundedCount(), 0);
    EXPECT_LE(VXGLVF_GetWronglyRoundedCount(), 510);
    EXPECT_FLOAT_EQ(VXGLVF_GetLanczosTableScale(), 682.6667f);
    // Measuring again gives the same answers.
    EXPECT_FLOAT_EQ(VXGLVF_MeasureTexelPrecision(*ShaderLib()), precision);
    const int wrong = VXGLVF_GetWronglyRoundedCount();
    EXPECT_EQ(VXGLVF_MeasureRounding(*ShaderLib()), wrong);
    // Without the probe program they draw nothing and say so.
    CVXGLVFShaderLib empty(nullptr);
    EXPECT_EQ(VXGLVF_MeasureRounding(empty), -1);
    EXPECT_EQ(VXGLVF_GetWronglyRoundedCount(), wrong);
}

TEST_F(ManagerTest, FrameOrderCountersWrapInTheirBlock)
{
    const int first = Manager()->TakeFrameOrder(74);
    EXPECT_GE(first, 74000);
    EXPECT_LE(first, 74999);
    int last = first;
    for (int i = 1; i < 1000; ++i) {
        const int order = Manager()->TakeFrameOrder(74);
        EXPECT_EQ(order, last == 74999 ? 74000 : last + 1);
        last = order;
    }
    EXPECT_EQ(Manager()->TakeFrameOrder(74), first);
    EXPECT_EQ(Manager()->TakeFrameOrder(-1), -1);
    EXPECT_EQ(Manager()->TakeFrameOrder(75), -1);
}

// A service and a frame as the keys see them.
class FrameKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mlt_properties_set(m_service, "_unique_id", "41");
        mlt_properties_set(m_producer, "_unique_id", "7");
    }
    void TearDown() override
    {
        mlt_frame_close(m_frame);
        mlt_properties_close(m_service);
        mlt_properties_close(m_producer);
    }
    void* Stored(const char* key) { return mlt_properties_get_data(MLT_FRAME_PROPERTIES(m_frame), key, nullptr); }

    mlt_properties m_service = mlt_properties_new();
    mlt_properties m_producer = mlt_properties_new();
    mlt_frame m_frame = mlt_frame_init(nullptr);
};

TEST_F(FrameKeysTest, KeysJoinPrefixAndServiceId)
{
    EXPECT_EQ(VXGLVF_MakeKey("VXGLVF_OBJ_Effect", m_service), "VXGLVF_OBJ_Effect_41");
    EXPECT_EQ(VXGLVF_MakeKey("VXGLVF_OBJ_Effect", nullptr), "");
    mlt_properties anonymous = mlt_properties_new();
    EXPECT_EQ(VXGLVF_MakeKey("VXGLVF_OBJ_Effect", anonymous), "");
    mlt_properties_close(anonymous);
    // Cut at 255 characters.
    EXPECT_EQ(VXGLVF_MakeKey(std::string(300, 'k').c_str(), m_service).size(), 255u);
}

TEST_F(FrameKeysTest, EffectsRideWithTheirSources)
{
    auto* effect = reinterpret_cast<CVXGLVFEffect*>(0x1000);
    EXPECT_EQ(VXGLVF_AddEffect(m_service, m_frame, effect, nullptr), 1);
    EXPECT_EQ(Stored("VXGLVF_OBJ_Effect_41"), effect);
    EXPECT_EQ(VXGLVF_TakeEffectSources(m_service, m_frame), nullptr);
    EXPECT_EQ(VXGLVF_TakeEffect(m_service, m_frame), effect);
    EXPECT_EQ(VXGLVF_TakeEffect(m_service, m_frame), nullptr);

    EXPECT_EQ(VXGLVF_AddEffect(m_service, m_frame, effect, VXGLVF_FRAME_IMAGE), 1);
    STVXGLVF_EF_SOURCE* sources = VXGLVF_TakeEffectSources(m_service, m_frame);
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->hFirst, VXGLVF_FRAME_IMAGE);
    EXPECT_EQ(sources->nCount, 0);
    EXPECT_EQ(sources->pInputs, nullptr);
    VXGLVF_FreeEffectSources(sources);
    EXPECT_EQ(VXGLVF_TakeEffect(m_service, m_frame), effect);

    // Without a service id nothing is stored, and the caller keeps its effect.
    mlt_properties anonymous = mlt_properties_new();
    EXPECT_EQ(VXGLVF_AddEffect(anonymous, m_frame, effect, VXGLVF_FRAME_IMAGE), 0);
    EXPECT_EQ(VXGLVF_AddEffect(m_service, nullptr, effect, nullptr), 0);
    mlt_properties_close(anonymous);
}

TEST_F(FrameKeysTest, TakingAnImageRecordLeavesTheSlotEmpty)
{
    auto* record = reinterpret_cast<CVXGLVFImgData*>(0x2000);
    VXGLVF_SetImgData(m_producer, m_frame, record);
    EXPECT_EQ(Stored("VXGLVF_OBJ_IMGData_7"), record);
    EXPECT_EQ(VXGLVF_FindImgData(m_producer, m_frame), record);
    EXPECT_EQ(VXGLVF_TakeImgData(nullptr, m_producer, m_frame), record);
    EXPECT_EQ(VXGLVF_FindImgData(m_producer, m_frame), nullptr);
    EXPECT_EQ(VXGLVF_TakeImgData(nullptr, m_producer, m_frame), nullptr);
    EXPECT_EQ(VXGLVF_FindImgData(m_producer, nullptr), nullptr);
}

TEST_F(FrameKeysTest, FrameDataIsStoredAndCleared)
{
    auto* record = reinterpret_cast<CVXMIPropertyData*>(0x3000);
    VXGLVF_SetFrameData(m_producer, m_frame, record);
    EXPECT_EQ(Stored("VXGLVF_OBJ_DPtr_7"), record);
    EXPECT_EQ(VXGLVF_GetFrameData(m_producer, m_frame), record);
    VXGLVF_SetFrameData(m_producer, m_frame, nullptr);
    EXPECT_EQ(VXGLVF_GetFrameData(m_producer, m_frame), nullptr);
}

// Start -> render -> Stop -> Start -> render, the context taken per render as
// a consumer thread does, and the resource loader replaced while stopped.
class ManagerRestartTest : public vxtest::MltTest {
protected:
    // Draws a grey input through a node of the manager's shader library and
    // program cache; the pixel read back.
    static std::vector<uint8_t> Render(CVXGLVFManager* manager)
    {
        CVXGLVFContextLock hold(manager);
        CVXGLVFShaderLib* library = VXGLVF_GetShaderLib();
        if (!library || !manager->GetProgramCache()) {
            ADD_FAILURE() << "the manager is not started";
            return {};
        }
        const std::string node = "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc).gbra;\n}\n";
        CVXGLVFMDVertObj* object = manager->GetProgramCache()->GetProgram(
            vxtest::Text(library->GetVertexShader()), vxtest::GeneratedProgram(*library, {}, node), "restart");
        if (!object) {
            ADD_FAILURE() << "no program";
            return {};
        }
        const GLuint program = manager->GetProgramCache()->TakeInstance(object);
        GLuint texture = GLChainTest::MakeTexture(1, 1, {10, 20, 30, 255});
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "tex_LKvID0"), 0);
        std::vector<uint8_t> pixels = GLChainTest::DrawProgram(program, 1, 1);
        glDeleteTextures(1, &texture);
        manager->GetProgramCache()->PutInstance(object, program);
        manager->GetProgramCache()->ReleaseProgram(object);
        return pixels;
    }
    static void FireInit(CVXGLVFManager* manager)
    {
        mlt_events_fire(MLT_FILTER_PROPERTIES(manager->GetFilterHandle()), "VXGLVF_INIT", mlt_event_data_none());
    }
};

TEST_F(ManagerRestartTest, StartAfterStopMakesEverythingAnew)
{
    ASSERT_NE(VXI_CreateResLoader(), nullptr);
    CVXGLVFManager* manager = VXGLVF_GetManager(0);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Start(), 1);
    FireInit(manager);
    ASSERT_TRUE(manager->IsInitialised());
    const std::vector<uint8_t> expected = {20, 30, 10, 255};
    EXPECT_EQ(Render(manager), expected);
    const int references = RefCount(manager);

    manager->Stop();
    EXPECT_FALSE(manager->IsStarted());
    EXPECT_FALSE(manager->IsInitialised());
    EXPECT_EQ(VXGLVF_GetWinDevice(), nullptr);
    EXPECT_EQ(VXGLVF_GetShaderLib(), nullptr);
    EXPECT_EQ(VXGLVF_GetLanczosTableScale(), 0.0f);
    EXPECT_EQ(VXGLVF_GetTexelSubpixelPrecision(), 0.0f);
    EXPECT_EQ(manager->GetRendPool(), nullptr);
    // Nobody listens while stopped.
    FireInit(manager);
    EXPECT_FALSE(manager->IsInitialised());

    VXI_ReleaseResLoader();
    CVXResDataLoader* loader = VXI_CreateResLoader();
    ASSERT_NE(loader, nullptr);
    ASSERT_EQ(manager->Start(), 1);
    EXPECT_EQ(manager->Start(), 1); // a second start keeps what the first made
    EXPECT_EQ(RefCount(manager), references);
    ASSERT_NE(VXGLVF_GetShaderLib(), nullptr);
    EXPECT_EQ(VXGLVF_GetShaderLib()->GetLoader(), loader);
    // A loader the process makes anew while the manager lives is the one the
    // sources below are read through.
    VXI_ReleaseResLoader();
    loader = VXI_CreateResLoader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(VXGLVF_GetShaderLib()->GetLoader(), loader);
    EXPECT_FLOAT_EQ(VXGLVF_GetLanczosTableScale(), 682.6667f);
    EXPECT_FALSE(manager->IsInitialised());

    FireInit(manager);
    ASSERT_TRUE(manager->IsInitialised());
    EXPECT_NE(manager->GetRendPool(), nullptr);
    EXPECT_GT(VXGLVF_GetTexelSubpixelPrecision(), 0.0f);
    EXPECT_TRUE(VXGLVF_GetShaderLib()->IsLoaded());
    EXPECT_EQ(Render(manager), expected);
}

// Objects owning GL resources are deleted with the context current, from a
// thread that held nothing (a frame closing on a consumer thread), and the
// context is released again afterwards.
struct ContextWitness {
    ~ContextWitness() { *pCurrent = eglGetCurrentContext() != EGL_NO_CONTEXT; }
    bool* pCurrent;
};

TEST_F(ManagerRestartTest, DeleteInContextDeletesWithTheContextCurrent)
{
    ASSERT_NE(VXI_CreateResLoader(), nullptr);
    ASSERT_NE(VXGLVF_GetManager(0), nullptr);
    bool current = false;
    mlt_properties holder = mlt_properties_new();
    mlt_properties_set_data(holder, "VXGLVF_OBJ_EFData", new ContextWitness{&current}, 0,
                            VXGLVF_DeleteInContext<ContextWitness>, nullptr);
    mlt_properties_close(holder);
    EXPECT_TRUE(current);
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    VXGLVF_DeleteInContext<ContextWitness>(nullptr);
}

// The reference the global property "VXGLVFilter" holds is the last one
// besides the manager's own: releasing it deletes the manager (and stops it)
// instead of leaking it; the next caller gets a new one.
TEST_F(ManagerRestartTest, ReleasingTheLastReferenceDeletesTheManager)
{
    ASSERT_NE(VXI_CreateResLoader(), nullptr);
    ASSERT_NE(VXGLVF_GetManager(0), nullptr);
    ASSERT_NE(VXGLVF_GetWinDevice(), nullptr);
    vxtest::GLChainEnvironment::ReleaseManager();
    EXPECT_EQ(VXGLVF_GetWinDevice(), nullptr);
    EXPECT_EQ(VXGLVF_GetShaderLib(), nullptr);

    CVXGLVFManager* manager = VXGLVF_GetManager(0);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsStarted());
    EXPECT_EQ(mlt_properties_get_data(mlt_global_properties(), "VXGLVFilter", nullptr), manager);
    FireInit(manager);
    EXPECT_TRUE(manager->IsInitialised());
    EXPECT_EQ(Render(manager), (std::vector<uint8_t>{20, 30, 10, 255}));
}

} // namespace
