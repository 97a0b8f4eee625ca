// The effect base and the parameter store: type keys, uniform tables and the
// store's sizing and checked access. No GL needed.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <framework/mlt.h>

#include "MltPropertiesPtr.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFEffect.h"

namespace {

// A small effect subclass counts how often its type id is asked for and copies three ints out of
// the store it was given, which makes the base class's key caching and the store's bounds checks
// visible from outside. The tests drive it through key building, uniform binding and parameter
// reads. A store comes from a properties object, must be given a count before its slots can be
// written, and is then read back through the effect.
class KeyEffect : public CVXGLVFEffect {
public:
    explicit KeyEffect(CVXGLVFEFParam* param = nullptr) : CVXGLVFEffect(param) {}
    int GetTypeId() const override
    {
        ++m_nAsked;
        return 42;
    }
    const std::string* GetShaderSource(std::string& key) override
    {
        AppendTypeKey(key);
        return nullptr;
    }
    // Reads three ints back from the store, as a catalogue effect would.
    int RefreshParams() override
    {
        for (int i = 0; i < 3; ++i)
            m_values[i] = m_pParam ? m_pParam->GetInt(i) : -1;
        return 1;
    }

    mutable int m_nAsked = 0;
    // Starts at 7, which neither the store nor the -1 fallback yields here, so an entry the
    // refresh skipped would show.
    int32_t m_values[3] = {7, 7, 7};
};

TEST(ChainEffect, TypeKeyIsFormattedOnce)
{
    KeyEffect effect;
    // Starting from a non-empty key shows that the type text is appended, not assigned: "x"
    // becomes "x42 " and then "x42 42 ".
    std::string key = "x";
    effect.AppendTypeKey(key);
    effect.AppendTypeKey(key);
    EXPECT_EQ(key, "x42 42 ");
    EXPECT_EQ(effect.m_nAsked, 1);
    EXPECT_EQ(effect.GetFlags(), VXGLVF_EF_SRGB_PRIMARIES);
    EXPECT_EQ(effect.GetAlphaHandling(), VXGLVF_ALPHA_PREMULTIPLIED);
    EXPECT_EQ(effect.GetMipmapRequirement(), 1);
    effect.AddFlags(VXGLVF_EF_COMPUTE);
    EXPECT_EQ(effect.GetMipmapRequirement(), 2);
}

TEST(ChainEffect, TablesGrowByFourAndDestroyDroppedEntries)
{
    KeyEffect effect;
    float values[9] = {};
    CVXGLVFEFValues& table = effect.GetValues(EVXGLVF_U_FLOAT);
    EXPECT_EQ(table.GetKind(), EVXGLVF_U_FLOAT);
    // The first bind allocates one entry and a full table then adds four: the second bind takes it
    // from 1 to 5, the sixth from 5 to 9.
    const int capacities[] = {1, 5, 5, 5, 5, 9, 9, 9, 9};
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(effect.BindUniform(EVXGLVF_U_FLOAT, "F", &values[i]));
        EXPECT_EQ(table.m_arr.GetCapacity(), capacities[i]) << i;
    }
    // An owned name is freed with its entry (the leak check watches this).
    table.Get(4).SetName("Owned", true);
    EXPECT_STREQ(table.Get(4).GetName(), "Owned");
    ASSERT_TRUE(table.m_arr.SetSize(2));
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.Get(1).m_pValue, &values[1]);
    EXPECT_TRUE(table.m_arr.SetSize(0));

    float curve[5] = {};
    ASSERT_TRUE(effect.BindFloatArray("Curve", curve, 5));
    EXPECT_EQ(effect.GetValues(EVXGLVF_U_FLOATARRAY).Get(0).m_nCount, 5);
    EXPECT_FALSE(effect.BindUniform(EVXGLVF_U_INT, nullptr, curve));
    EXPECT_FALSE(effect.BindFloatArray("Bad", curve, 0));
}

TEST(ChainEffect, ThreadsAskingAtOnceShareOneStore)
{
    // Only the first request on a properties object can race to create its store, so each round
    // takes a fresh one.
    for (int round = 0; round < 50; ++round) {
        vxtest::PropertiesPtr service(mlt_properties_new());
        std::vector<CVXGLVFEFParam*> seen(8, nullptr);
        std::vector<std::thread> threads;
        // Each thread writes only its own element of a vector sized beforehand, so no lock is
        // needed; the joins come before the reads.
        for (size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&, i] { seen[i] = VXGLVF_GetEffectParam(service.get()); });
        for (std::thread& t : threads)
            t.join();
        ASSERT_NE(seen[0], nullptr);
        for (CVXGLVFEFParam* store : seen)
            ASSERT_EQ(store, seen[0]) << "round " << round;
    }
}

TEST(ChainEffect, StoreIsSizedOnceAndReadsZeroBeyondItsCount)
{
    vxtest::PropertiesPtr service(mlt_properties_new());
    CVXGLVFEFParam* store = VXGLVF_GetEffectParam(service.get());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(VXGLVF_GetEffectParam(service.get()), store);
    EXPECT_EQ(VXGLVF_GetEffectParam(nullptr), nullptr);
    EXPECT_TRUE(store->NeedsSizing());

    // The first instance sizes it with two ints; a second asks for others.
    ASSERT_EQ(store->SetIntCount(2), 1);
    EXPECT_FALSE(store->NeedsSizing());
    store->SetInt(0, 5);
    store->SetInt(1, 6);
    store->SetInt(2, 99); // beyond the count: dropped
    EXPECT_EQ(store->m_pInts->GetCount(), 2);

    KeyEffect effect(store);
    EXPECT_EQ(effect.RefreshParams(), 1);
    EXPECT_EQ(effect.m_values[0], 5);
    EXPECT_EQ(effect.m_values[1], 6);
    EXPECT_EQ(effect.m_values[2], 0);
    // No float count was set, so the caller's default comes back.
    EXPECT_EQ(store->GetFloat(0, 1.5f), 1.5f);

    // Once frozen, a store refuses sizing: the call answers 0 and no float array is allocated.
    store->m_nFlags |= CVXGLVFEFParam::kFrozen;
    EXPECT_EQ(store->SetFloatCount(4), 0);
    EXPECT_EQ(store->m_pFloats, nullptr);
}

} // namespace
