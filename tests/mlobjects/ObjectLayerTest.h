// The object-layer tests on the shared MLT test support
// (tests/support/VXMltTest.h): the core started by the object layer's own
// factory (with its loader tables) for each test suite, a small explicit
// profile for each test, and an engine interface set for one test. Test
// thread only.
#pragma once

#include <memory>

#include "VXInterfaceHostFacts.h"
#include "VXMIFactory.h"
#include "VXMIProfile.h"
#include "VXMltTest.h"
#include "VXNullInterface.h"

namespace vxtest {

// A profile of 64 x 48 at 25 fps, explicit, so nothing adapts it.
inline std::unique_ptr<CVXMIProfile> SmallObjectProfile()
{
    auto profile = std::make_unique<CVXMIProfile>("vxtest", 1);
    profile->SetWidth(64);
    profile->SetHeight(48);
    profile->SetDisplayAspect(4, 3);
    return profile;
}

// The core runs for each test suite, started through the factory on the test
// module folder and closed with it.
class ObjectLayerTest : public MltTest {
protected:
    static void SetUpTestSuite()
    {
        MltEnvironment::UseTestModules();
        s_factory = new CVXMIFactory;
    }
    static void TearDownTestSuite()
    {
        delete s_factory;
        s_factory = nullptr;
    }

    void SetUp() override
    {
        MltTest::SetUp();
        m_profile = SmallObjectProfile();
    }

    std::unique_ptr<CVXMIProfile> m_profile;

private:
    static inline CVXMIFactory* s_factory = nullptr;
};

// Registers an engine's facts for one test and withdraws them afterwards.
class ScopedEngine {
public:
    explicit ScopedEngine(CVXInterface* engine) : m_facts(engine) {}
    ScopedEngine(const ScopedEngine&) = delete;
    ScopedEngine& operator=(const ScopedEngine&) = delete;

private:
    CVXScopedHostFacts m_facts;
};

// An engine that answers a fixed preview size.
class PreviewSizeEngine : public CVXNullInterface {
public:
    PreviewSizeEngine(int width, int height) : m_width(width), m_height(height) {}
    void GetPreviewSize(int* size, int* flag) override
    {
        size[0] = m_width;
        size[1] = m_height;
        if (flag)
            *flag = 0;
    }

private:
    int m_width;
    int m_height;
};

} // namespace vxtest
