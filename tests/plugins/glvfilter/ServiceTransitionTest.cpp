// The transition services: every row made by name with its defaults in
// order and its own counter, and the values get-image hands the chain for
// one pair of frames. The frames here answer chain handles of their own
// (a stand-in upstream), so the effect and record a transition attaches can
// be read back from the first frame.
#include "ServiceTestSupport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <set>

#include "VXGLVFEase.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFFrameKeys.h"
#include "VXGLVFServiceGlue.h"
#include "VXGLVFTransitionRow.h"

// Allocation failure of new transitions, on demand (linked with
// --wrap=mlt_transition_new).
extern "C" mlt_transition __real_mlt_transition_new();
namespace {
std::atomic<bool> g_failNewTransition{false};
}
extern "C" mlt_transition __wrap_mlt_transition_new()
{
    return g_failNewTransition ? nullptr : __real_mlt_transition_new();
}

// A fetch that answers its picture's failure, as MLT releases before 7 do
// (MLT 7 answers a test card and 0): a frame marked "test.fetch_answer"
// answers that code (linked with --wrap=mlt_frame_get_image).
extern "C" int __real_mlt_frame_get_image(mlt_frame, uint8_t**, mlt_image_format*, int*, int*, int);
extern "C" int __wrap_mlt_frame_get_image(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width,
                                          int* height, int writable)
{
    const int result = __real_mlt_frame_get_image(frame, image, format, width, height, writable);
    const int answer = frame ? mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), "test.fetch_answer") : 0;
    return answer ? answer : result;
}

namespace vxtest {
namespace {

// The transition list as the engine knows it: identifier, counter and the
// values its class gets (P progress set, R with the size, D direction as a
// float, F fade, O overlay, B blend mode, M matte kind, X displacement).
struct EngineTransition {
    const char* id;
    int counter;
    char values;
};
constexpr EngineTransition kEngineTransitions[] = {
    {"VXGLVF.Overlay", 0, 'O'},
    {"VXGLVF.Fade", 1, 'F'},
    {"VXGLVF.TR.Wipe.To", 2, 'D'},
    {"VXGLVF.TR.Push.N.Spread.To", 3, 'D'},
    {"VXGLVF.TR.Cover.To", 4, 'P'},
    {"VXGLVF.TR.Pull.To", 19, 'P'},
    {"VXGLVF.TR.Doorway", 5, 'P'},
    {"VXGLVF.TR.Pixelate", 6, 'P'},
    {"VXGLVF.TR.Morph", 7, 'P'},
    {"VXGLVF.TR.Simple.Zoom", 8, 'P'},
    {"VXGLVF.TR.Complex.Zoom", 14, 'R'},
    {"VXGLVF.TR.Fast.Shift", 9, 'R'},
    {"VXGLVF.TR.Blind.Collect.01", 15, 'R'},
    {"VXGLVF.TR.Sprinkle", 10, 'R'},
    {"VXGLVF.TR.Rotate", 11, 'R'},
    {"VXGLVF.TR.Cube.Rotate", 12, 'R'},
    {"VXGLVF.TR.Swap.Rotate", 13, 'R'},
    {"VXGLVF.TR.Fade.To", 18, 'P'},
    {"VXGLVF.TR.Blend.Photoshop", 16, 'B'},
    {"VXGLVF.TR.Alpha.Luma.Matte", 17, 'M'},
    {"VXGLVF.TR.Fish.Eye", 20, 'R'},
    {"VXGLVF.TR.Displacement.map", 21, 'X'},
    {"VXGLVF.TR.Wipe.Gently.To", 22, 'P'},
    {"VXGLVF.TR.Wipe.Circle", 23, 'P'},
    {"VXGLVF.TR.Wipe.2Way.Diagonal", 24, 'P'},
    {"VXGLVF.TR.Wipe.Bow.Tie", 25, 'P'},
    {"VXGLVF.TR.Wipe.Pin.Wheel", 26, 'P'},
    {"VXGLVF.TR.Directional.Warp.To", 27, 'P'},
    {"VXGLVF.TR.Doom.Screen", 28, 'P'},
    {"VXGLVF.TR.Luminance.Melt", 29, 'P'},
    {"VXGLVF.TR.Flying.Sharp.Lines", 30, 'P'},
    {"VXGLVF.TR.Spread.And.Shrink", 31, 'P'},
    {"VXGLVF.TR.Diamond.Open.Close", 32, 'R'},
    {"VXGLVF.TR.Ellipse.Open.Close", 33, 'P'},
    {"VXGLVF.TR.Circle.Open.Close", 34, 'R'},
    {"VXGLVF.TR.Heart.Open.Close", 35, 'R'},
    {"VXGLVF.TR.Split.Shift", 36, 'P'},
    {"VXGLVF.TR.Blind.Band.03", 37, 'P'},
    {"VXGLVF.TR.Pull.To.02", 38, 'P'},
};

std::vector<std::string> DefaultsOf(char values)
{
    switch (values) {
    case 'O': return {"_transition_type"};
    case 'F': return {"_transition_type", "ease.func.type"};
    case 'B':
    case 'M': return {"_transition_type", "direction.type", "reverse"};
    case 'X':
        return {"_transition_type", "direction.type", "reverse", "Vertical.Intensity", "Horizontal.Intensity",
                "UV.Wrap"};
    default: return {"_transition_type", "direction.type", "reverse", "ease.func.type"};
    }
}

// The names among the properties that a transition's init writes, in the
// order they were written (MLT's own come first).
std::vector<std::string> OwnNames(mlt_properties props)
{
    static const std::set<std::string> own = {"mix", "_transition_type", "direction.type", "reverse",
                                              "ease.func.type", "Vertical.Intensity", "Horizontal.Intensity",
                                              "UV.Wrap", "frm_order"};
    std::vector<std::string> names;
    for (int i = 0; i < mlt_properties_count(props); ++i)
        if (own.count(mlt_properties_get_name(props, i)))
            names.emplace_back(mlt_properties_get_name(props, i));
    return names;
}

// What an upstream answers when a transition asks a frame for its picture.
struct Fetch {
    void* handle = nullptr;
    mlt_image_format format = VXGLVF_FORMAT_CHAIN;
    int error = 0;
    int newWidth = 0, newHeight = 0; // changes the size when set
    CVXGLVFManager* probe = nullptr; // looks whether another thread can take its mutex
    bool bare = false; // a "handle" without an effect behind it
    bool card = false; // a test card (a blank)
    // Seen:
    int askedWidth = 0, askedHeight = 0;
    bool mutexHeld = false;
};

int FetchGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    auto* fetch = static_cast<Fetch*>(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "test.fetch", nullptr));
    fetch->askedWidth = *width;
    fetch->askedHeight = *height;
    if (fetch->newWidth) {
        *width = fetch->newWidth;
        *height = fetch->newHeight;
    }
    if (CVXGLVFManager* manager = fetch->probe) {
        fetch->mutexHeld = std::async(std::launch::async, [manager] {
                               const int got = manager->GetMutex().TryEnter();
                               if (got)
                                   manager->GetMutex().Leave();
                               return got == 0;
                           }).get();
    }
    *format = fetch->format;
    *image = static_cast<uint8_t*>(fetch->handle);
    // A GL service upstream leaves its effect on the frame with a note of
    // its handle (VXGLVF_AddEffectWithSources).
    if (fetch->handle && fetch->format == VXGLVF_FORMAT_CHAIN && !fetch->bare) {
        char key[64];
        std::snprintf(key, sizeof key, "VXGLVF_OBJ_Handle_%p", fetch->handle);
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(frame), key, fetch->handle, 0, nullptr, nullptr);
    }
    if (fetch->card)
        mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "test_image", 1);
    if (fetch->error)
        mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "test.fetch_answer", fetch->error);
    return fetch->error;
}

uint8_t* const kHandleA = reinterpret_cast<uint8_t*>(0x1000);
uint8_t* const kHandleB = reinterpret_cast<uint8_t*>(0x2000);

class TransitionTest : public ServiceTest {
protected:
    void TearDown() override
    {
        for (mlt_transition t : m_transitions)
            mlt_transition_close(t);
        m_transitions.clear();
        ServiceTest::TearDown();
    }
    mlt_transition Make(const char* id, const char* arg = nullptr)
    {
        mlt_transition t = mlt_factory_transition(m_profile.get(), id, arg);
        EXPECT_NE(t, nullptr) << id;
        if (t) {
            m_transitions.push_back(t);
            mlt_transition_set_in_and_out(t, 0, 10);
        }
        return t;
    }
    static void Set(mlt_transition t, const char* name, int value)
    {
        mlt_properties_set_int(MLT_TRANSITION_PROPERTIES(t), name, value);
    }

    // One pair of frames through the transition at position; the callback's
    // answer, the image it gave and the effect and record it attached (owned
    // by the caller through the unique pointers).
    struct Run {
        int result = -1;
        uint8_t* image = nullptr;
        mlt_image_format format = mlt_image_none;
        std::unique_ptr<CVXGLVFEffect> effect;
        STVXGLVF_EF_SOURCE* sources = nullptr;
        int bOrder = 0;
        int width = 0, height = 0;
        mlt_frame b = nullptr;
        ~Run() { VXGLVF_FreeEffectSources(sources); }
        CVXGLVFCatalogEffect* Catalog() const { return dynamic_cast<CVXGLVFCatalogEffect*>(effect.get()); }
    };
    std::unique_ptr<Run> Frame(mlt_transition t, mlt_position position, Fetch fa = {kHandleA}, Fetch fb = {kHandleB},
                               Fetch* seenA = nullptr, Fetch* seenB = nullptr)
    {
        auto run = std::make_unique<Run>();
        mlt_frame a = mlt_frame_init(MLT_TRANSITION_SERVICE(t));
        mlt_frame b = mlt_frame_init(MLT_TRANSITION_SERVICE(t));
        mlt_frame_set_position(a, position);
        mlt_frame_set_position(b, position);
        mlt_properties_set_int(MLT_FRAME_PROPERTIES(b), "frm_order", 7);
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(a), "test.fetch", &fa, 0, nullptr, nullptr);
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(b), "test.fetch", &fb, 0, nullptr, nullptr);
        mlt_frame_push_get_image(a, FetchGetImage);
        mlt_frame_push_get_image(b, FetchGetImage);
        EXPECT_EQ(mlt_transition_process(t, a, b), a);
        auto getImage = reinterpret_cast<mlt_get_image>(mlt_frame_pop_get_image(a));
        EXPECT_NE(getImage, nullptr);
        int width = kWidth, height = kHeight;
        run->format = mlt_image_rgba;
        if (getImage)
            run->result = getImage(a, &run->image, &run->format, &width, &height, 0);
        run->width = width;
        run->height = height;
        mlt_properties props = MLT_TRANSITION_PROPERTIES(t);
        run->effect.reset(VXGLVF_TakeEffect(props, a));
        run->sources = VXGLVF_TakeEffectSources(props, a);
        run->bOrder = mlt_properties_get_int(MLT_FRAME_PROPERTIES(b), "frm_order");
        run->b = b;
        if (seenA)
            *seenA = fa;
        if (seenB)
            *seenB = fb;
        mlt_frame_close(a);
        mlt_frame_close(b);
        return run;
    }

    std::vector<mlt_transition> m_transitions;
};

// Every row: made by name, its defaults first and in order, then its frame
// order from its own counter; no manager reference; its class takes two
// inputs and has the values its row names.
TEST_F(TransitionTest, EveryRowIsMadeWithItsDefaultsCounterAndClass)
{
    ASSERT_EQ(VXGLVF_TransitionRows().size(), std::size(kEngineTransitions));
    for (const EngineTransition& e : kEngineTransitions) {
        SCOPED_TRACE(e.id);
        mlt_transition t = Make(e.id);
        ASSERT_NE(t, nullptr);
        mlt_properties props = MLT_TRANSITION_PROPERTIES(t);
        std::vector<std::string> names = DefaultsOf(e.values);
        names.push_back("frm_order");
        EXPECT_EQ(OwnNames(props), names);
        EXPECT_EQ(mlt_properties_get_int(props, "_transition_type"), 1);
        EXPECT_EQ(mlt_properties_get_int(props, "frm_order") / 1000, e.counter);
        EXPECT_EQ(mlt_properties_get_data(props, "VXGLVFilter", nullptr), nullptr);
        EXPECT_EQ(mlt_properties_get(props, "mix"), nullptr);
        if (e.values == 'X') {
            EXPECT_EQ(mlt_properties_get_int(props, "Vertical.Intensity"), 10);
        }

        auto run = Frame(t, 5);
        CVXGLVFCatalogEffect* effect = run->Catalog();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetInputCount(), 2);
        EXPECT_EQ(effect->GetFlags(), 0x100u);
        const bool progress = std::strchr("PRDX", e.values) != nullptr;
        EXPECT_EQ(effect->Float("u_progress") != nullptr, progress);
        EXPECT_EQ(effect->Vec("u_resolution") != nullptr, e.values == 'R' || e.values == 'X');
        EXPECT_EQ(effect->Float("u_direction_type") != nullptr, e.values == 'D');
        EXPECT_EQ(effect->Int("u_direction_type") != nullptr, std::strchr("PRX", e.values) != nullptr);
        EXPECT_EQ(effect->Int("u_blend_type") != nullptr, e.values == 'B');
        EXPECT_EQ(effect->Int("u_matt_type") != nullptr, e.values == 'M');
        EXPECT_EQ(effect->Float("AMix") != nullptr, e.values == 'F');
        EXPECT_EQ(effect->GetTypeId() == 23, e.values == 'O');
    }
    // A fade made with an argument animates "mix", written before the rest.
    mlt_transition fade = Make("VXGLVF.Fade", "0=0.25");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(OwnNames(MLT_TRANSITION_PROPERTIES(fade)).front(), "mix");
    EXPECT_STREQ(mlt_properties_get(MLT_TRANSITION_PROPERTIES(fade), "mix"), "0=0.25");
}

// The thousandth overlay takes 999, the next one 0 again, like the first; a
// creation that fails takes no serial.
TEST_F(TransitionTest, FrameOrdersWrapAndAFailedCreationTakesNone)
{
    int last = -1;
    for (int i = 0; i <= 1000 && last != 999; ++i) {
        mlt_transition t = mlt_factory_transition(m_profile.get(), "VXGLVF.Overlay", nullptr);
        ASSERT_NE(t, nullptr);
        last = mlt_properties_get_int(MLT_TRANSITION_PROPERTIES(t), "frm_order");
        ASSERT_GE(last, 0);
        ASSERT_LE(last, 999);
        mlt_transition_close(t);
    }
    ASSERT_EQ(last, 999);
    g_failNewTransition = true;
    EXPECT_EQ(mlt_factory_transition(m_profile.get(), "VXGLVF.Overlay", nullptr), nullptr);
    g_failNewTransition = false;
    mlt_transition next = Make("VXGLVF.Overlay");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(mlt_properties_get_int(MLT_TRANSITION_PROPERTIES(next), "frm_order"), 0);
}

// The progress is eased and clamped to [0, 1]; Simple.Zoom eases linearly at
// direction 2; Displacement.map takes the progress as it is.
TEST_F(TransitionTest, ProgressIsEasedAndClampedWithTheRowsExceptions)
{
    struct Case {
        const char* id;
        int direction;
        int ease;
        mlt_position position; // over 0..10 unless said
        float progress;
    };
    ASSERT_LT(VXGLVF_Ease(22, 0.1f), 0.0f);
    ASSERT_GT(VXGLVF_Ease(23, 0.8f), 1.0f);
    const Case cases[] = {
        {"VXGLVF.TR.Wipe.Circle", 0, 0, 0, 0.0f},
        {"VXGLVF.TR.Wipe.Circle", 0, 0, 10, 1.0f},
        {"VXGLVF.TR.Wipe.Circle", 0, 0, 3, 0.3f},
        {"VXGLVF.TR.Wipe.Circle", 0, 22, 1, 0.0f}, // back-in dips below 0
        {"VXGLVF.TR.Wipe.Circle", 0, 23, 8, 1.0f}, // back-out overshoots 1
        {"VXGLVF.TR.Wipe.To", 0, 5, 4, VXGLVF_Ease(5, 0.4f)},
        {"VXGLVF.TR.Simple.Zoom", 2, 5, 3, 0.3f},
        {"VXGLVF.TR.Simple.Zoom", 1, 5, 3, VXGLVF_Ease(5, 0.3f)},
        // Before and after its section (here 10..20).
        {"VXGLVF.TR.Displacement.map", 0, 23, 5, -0.5f},
        {"VXGLVF.TR.Displacement.map", 0, 23, 25, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " ease " + std::to_string(c.ease) + " at " + std::to_string(c.position));
        mlt_transition t = Make(c.id);
        ASSERT_NE(t, nullptr);
        Set(t, "direction.type", c.direction);
        Set(t, "ease.func.type", c.ease);
        if (std::strstr(c.id, "Displacement"))
            mlt_transition_set_in_and_out(t, 10, 20);
        auto run = Frame(t, c.position);
        ASSERT_NE(run->Catalog(), nullptr);
        EXPECT_NEAR(*run->Catalog()->Float("u_progress"), c.progress, 1e-6);
    }
}

// u_reverse is the negation of "reverse"; the direction reaches the class as
// its mode; the displacement's intensities pass as read.
TEST_F(TransitionTest, ReverseIsNegatedAndModesPass)
{
    struct Case {
        const char* id;
        int reverse;
        int uReverse;
    };
    const Case cases[] = {
        {"VXGLVF.TR.Cover.To", 0, 1},           {"VXGLVF.TR.Cover.To", 1, 0},
        {"VXGLVF.TR.Cover.To", -3, 0},          {"VXGLVF.TR.Blend.Photoshop", 0, 1},
        {"VXGLVF.TR.Alpha.Luma.Matte", 5, 0},   {"VXGLVF.TR.Displacement.map", 0, 1},
        {"VXGLVF.TR.Push.N.Spread.To", -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " reverse " + std::to_string(c.reverse));
        mlt_transition t = Make(c.id);
        ASSERT_NE(t, nullptr);
        Set(t, "reverse", c.reverse);
        Set(t, "direction.type", 3);
        Set(t, "Horizontal.Intensity", 4);
        Set(t, "UV.Wrap", 9);
        auto run = Frame(t, 5);
        CVXGLVFCatalogEffect* effect = run->Catalog();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(*effect->Int("u_reverse"), c.uReverse);
        if (int32_t* mode = effect->Int("u_blend_type")) {
            EXPECT_EQ(*mode, 3);
        }
        if (int32_t* mode = effect->Int("u_matt_type")) {
            EXPECT_EQ(*mode, 3);
        }
        if (float* d = effect->Float("u_direction_type")) {
            EXPECT_EQ(*d, 3.0f);
        }
        if (int32_t* h = effect->Int("u_h_intensity")) {
            EXPECT_EQ(*h, 4);
            EXPECT_EQ(*effect->Int("u_v_intensity"), 10);
            EXPECT_EQ(*effect->Int("u_wrap"), 9);
        }
        EXPECT_EQ(effect->Float("u_progress") != nullptr, std::strstr(c.id, "Blend") == nullptr &&
                                                              std::strstr(c.id, "Matte") == nullptr);
    }
}

// The fade weighs a by 1 - progress (b by the progress), swapped when
// reversed; "mix" replaces the progress.
TEST_F(TransitionTest, FadeMixesByProgressOrMix)
{
    struct Case {
        const char* mix;
        int reverse;
        mlt_position position;
        float aMix;
    };
    const Case cases[] = {
        {nullptr, 0, 0, 1.0f}, {nullptr, 0, 10, 0.0f}, {nullptr, 1, 0, 0.0f},
        {nullptr, 1, 10, 1.0f}, {"0.25", 0, 0, 0.75f}, {"0.25", 0, 10, 0.75f},
        {"0.25", 1, 10, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mix ? c.mix : "no mix") + " reverse " + std::to_string(c.reverse) + " at " +
                     std::to_string(c.position));
        mlt_transition t = Make("VXGLVF.Fade", c.mix);
        ASSERT_NE(t, nullptr);
        Set(t, "reverse", c.reverse);
        auto run = Frame(t, c.position);
        CVXGLVFCatalogEffect* effect = run->Catalog();
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(*effect->Float("AMix"), c.aMix);
        EXPECT_FLOAT_EQ(*effect->Float("BMix"), 1.0f - c.aMix);
        EXPECT_EQ(effect->GetFlags(), 0x100u);
    }
}

// Both pictures are asked with the caller's variables (b with what a's fetch
// left), while u_resolution keeps the size asked; b's frame order becomes the
// transition's, and the record holds a then {b, b-frame}.
TEST_F(TransitionTest, SizesFrameOrderAndRecord)
{
    mlt_transition t = Make("VXGLVF.TR.Complex.Zoom");
    ASSERT_NE(t, nullptr);
    Fetch a{kHandleA};
    a.newWidth = 200;
    a.newHeight = 100;
    Fetch seenB;
    auto run = Frame(t, 5, a, {kHandleB}, nullptr, &seenB);
    ASSERT_NE(run->Catalog(), nullptr);
    EXPECT_EQ(seenB.askedWidth, 200);
    EXPECT_EQ(seenB.askedHeight, 100);
    const float* size = run->Catalog()->Vec("u_resolution");
    EXPECT_EQ(size[0], static_cast<float>(kWidth));
    EXPECT_EQ(size[1], static_cast<float>(kHeight));
    EXPECT_EQ(run->bOrder, mlt_properties_get_int(MLT_TRANSITION_PROPERTIES(t), "frm_order"));
    EXPECT_EQ(run->result, 0);
    EXPECT_EQ(run->image, reinterpret_cast<uint8_t*>(MLT_TRANSITION_SERVICE(t)));
    ASSERT_NE(run->sources, nullptr);
    EXPECT_EQ(run->sources->hFirst, kHandleA);
    EXPECT_EQ(run->sources->nCount, 1);
    ASSERT_NE(run->sources->pInputs, nullptr);
    EXPECT_EQ(run->sources->pInputs[0].hImage, kHandleB);
    EXPECT_EQ(run->sources->pInputs[0].hFrame, run->b);
    EXPECT_EQ(run->Catalog()->GetParam(), VXGLVF_GetEffectParam(MLT_TRANSITION_PROPERTIES(t)));
}

// Every transition holds the manager's mutex across both fetches, taken
// before its own lock (an overlay holds it while the transitions below take
// theirs, so the other order deadlocked); the overlay makes its effect
// without a store.
TEST_F(TransitionTest, TransitionsHoldTheMutexAcrossBothFetchesAndTheOverlayUsesNoStore)
{
    ReleaseContext();
    for (const char* id : {"VXGLVF.Overlay", "VXGLVF.TR.Morph"}) {
        SCOPED_TRACE(id);
        const bool overlay = std::strcmp(id, "VXGLVF.Overlay") == 0;
        mlt_transition t = Make(id);
        ASSERT_NE(t, nullptr);
        Fetch a{kHandleA}, b{kHandleB}, seenA, seenB;
        a.probe = b.probe = Manager();
        auto run = Frame(t, 5, a, b, &seenA, &seenB);
        EXPECT_TRUE(seenA.mutexHeld);
        EXPECT_TRUE(seenB.mutexHeld);
        ASSERT_NE(run->Catalog(), nullptr);
        EXPECT_EQ(run->Catalog()->GetFlags(), 256u);
        EXPECT_EQ(run->Catalog()->GetParam() == nullptr, overlay);
        EXPECT_EQ(mlt_properties_get_data(MLT_TRANSITION_PROPERTIES(t), "VXGLVF_OBJ_EFParam", nullptr) == nullptr,
                  overlay);
        // Nothing is left held.
        EXPECT_EQ(Manager()->GetMutex().TryEnter(), 1);
        Manager()->GetMutex().Leave();
    }
}

// A picture that is no chain handle (null, another format, an error, a
// blank, bytes in the chain format) is never attached: nothing is left on the
// frame, and the answer is a's handle when b has nothing to show, else a CPU
// picture (a failure would make MLT put a test card in the chain format,
// which a GL service above would take for a handle). A failed fetch of b
// hands a's handle along and answers b's failure.
TEST_F(TransitionTest, OnlyUsableHandlesAreAttached)
{
    struct Case {
        const char* what;
        Fetch a, b;
    };
    Fetch rgba{kHandleB};
    rgba.format = mlt_image_rgba;
    Fetch failed{kHandleB};
    failed.error = 3;
    Fetch bare{kHandleB};
    bare.bare = true;
    Fetch card{kHandleB};
    card.card = true;
    const Case cases[] = {
        {"b with no effect behind it", {kHandleA}, bare},
        {"b a blank", {kHandleA}, card},
        {"null b", {kHandleA}, {nullptr}},
        {"null a", {nullptr}, {kHandleB}},
        {"b not in the chain", {kHandleA}, rgba},
        {"b fails", {kHandleA}, failed},
    };
    for (const char* id : {"VXGLVF.Overlay", "VXGLVF.Fade", "VXGLVF.TR.Rotate"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(id) + ": " + c.what);
            mlt_transition t = Make(id);
            ASSERT_NE(t, nullptr);
            auto run = Frame(t, 5, c.a, c.b);
            EXPECT_EQ(run->effect, nullptr);
            EXPECT_EQ(run->sources, nullptr);
            // a's handle as it came, or a CPU picture.
            if (run->result == 0) {
                EXPECT_TRUE((run->image == kHandleA && run->format == VXGLVF_FORMAT_CHAIN) ||
                            (run->image && run->format == mlt_image_rgba));
            }
            if (c.b.bare || c.b.card) {
                EXPECT_EQ(run->result, 0);
                EXPECT_EQ(run->image, kHandleA);
            }
            if (c.b.error) {
                EXPECT_EQ(run->result, c.b.error);
                EXPECT_EQ(run->image, kHandleA);
                EXPECT_EQ(run->format, VXGLVF_FORMAT_CHAIN);
            }
        }
    }
}

// A plain RGBA picture of its own size in one colour, held by its frame as
// a decoder's or a still picture's would be: the size it answers is its own,
// whatever size is asked.
struct Pixels {
    int width = 0, height = 0;
    std::array<uint8_t, 4> colour{};
};

int PixelsGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    auto* pixels = static_cast<Pixels*>(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "test.pixels", nullptr));
    const int bytes = pixels->width * pixels->height * 4;
    auto* data = static_cast<uint8_t*>(mlt_pool_alloc(bytes));
    for (int i = 0; i < bytes; i += 4)
        std::memcpy(data + i, pixels->colour.data(), 4);
    mlt_frame_set_image(frame, data, bytes, mlt_pool_release);
    *image = data;
    *format = mlt_image_rgba;
    *width = pixels->width;
    *height = pixels->height;
    return 0;
}

// A second picture of another size than the first (a still picture smaller
// or larger than the project, as a picture on an upper track under a
// transition gives): the answer keeps the first picture's size, and the
// overlay composites on the CPU reading each picture with its own size, b
// centred over a, never past either picture's end.
TEST_F(TransitionTest, ASecondPictureOfAnotherSizeKeepsTheFirstsSize)
{
    const std::pair<int, int> sizes[] = {{60, 40}, {300, 200}, {kWidth, 30}, {40, kHeight}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // In the chain: b's handle answers its own size.
        for (const char* id : {"VXGLVF.Overlay", "VXGLVF.Fade"}) {
            SCOPED_TRACE(id);
            mlt_transition t = Make(id);
            ASSERT_NE(t, nullptr);
            Fetch b{kHandleB};
            b.newWidth = w;
            b.newHeight = h;
            auto run = Frame(t, 5, {kHandleA}, b);
            EXPECT_EQ(run->result, 0);
            EXPECT_EQ(run->width, kWidth);
            EXPECT_EQ(run->height, kHeight);
        }
        // On the CPU: opaque red under opaque blue.
        mlt_transition t = Make("VXGLVF.Overlay");
        ASSERT_NE(t, nullptr);
        Pixels red{kWidth, kHeight, {255, 0, 0, 255}}, blue{w, h, {0, 0, 255, 255}};
        mlt_frame a = mlt_frame_init(MLT_TRANSITION_SERVICE(t));
        mlt_frame b = mlt_frame_init(MLT_TRANSITION_SERVICE(t));
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(a), "test.pixels", &red, 0, nullptr, nullptr);
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(b), "test.pixels", &blue, 0, nullptr, nullptr);
        mlt_frame_push_get_image(a, PixelsGetImage);
        mlt_frame_push_get_image(b, PixelsGetImage);
        ASSERT_EQ(mlt_transition_process(t, a, b), a);
        uint8_t* image = nullptr;
        mlt_image_format format = mlt_image_rgba;
        int width = kWidth, height = kHeight;
        EXPECT_EQ(mlt_frame_get_image(a, &image, &format, &width, &height, 0), 0);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(format, mlt_image_rgba);
        ASSERT_EQ(width, kWidth);
        ASSERT_EQ(height, kHeight);
        // Blue where b covers a (centred), red elsewhere.
        const int left = (kWidth - std::min(kWidth, w)) / 2, right = left + std::min(kWidth, w);
        const int topRow = (kHeight - std::min(kHeight, h)) / 2, bottom = topRow + std::min(kHeight, h);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* p = image + (y * kWidth + x) * 4;
                const bool covered = x >= left && x < right && y >= topRow && y < bottom;
                wrong += (covered ? p[2] != 255 || p[0] != 0 : p[0] != 255 || p[2] != 0) ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0);
        mlt_frame_close(a);
        mlt_frame_close(b);
    }
}

// Values from project files: texts that are no numbers, infinities and the
// int limits reach every row (and a fade's "mix") without a crash, and the
// values handed over stay finite, the eased progress within [0, 1].
TEST_F(TransitionTest, BadPropertyValuesGiveFiniteValues)
{
    const char* const bad[] = {"nan", "inf", "-inf", "2147483647", "-2147483648", "", "1,5;x", "0=nan;10=inf"};
    for (const EngineTransition& e : kEngineTransitions) {
        for (const char* value : bad) {
            SCOPED_TRACE(std::string(e.id) + " = \"" + value + "\"");
            mlt_transition t = Make(e.id, e.values == 'F' ? value : nullptr);
            ASSERT_NE(t, nullptr);
            for (const char* name : {"direction.type", "reverse", "ease.func.type", "Horizontal.Intensity",
                                     "Vertical.Intensity", "UV.Wrap", "frm_order"})
                mlt_properties_set(MLT_TRANSITION_PROPERTIES(t), name, value);
            auto run = Frame(t, 4);
            CVXGLVFCatalogEffect* effect = run->Catalog();
            ASSERT_NE(effect, nullptr);
            for (const char* name : {"u_progress", "AMix", "BMix", "u_direction_type"}) {
                if (const float* f = effect->Float(name)) {
                    EXPECT_TRUE(std::isfinite(*f)) << name;
                    if (e.values != 'X' && std::strcmp(name, "u_direction_type") != 0) {
                        EXPECT_GE(*f, 0.0f) << name;
                        EXPECT_LE(*f, 1.0f) << name;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace vxtest
