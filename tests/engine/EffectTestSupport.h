// Fixture of the effect-class tests: the engine loaded with its own effect and
// transition catalogues, every effect, transition and transition-filter
// service of the kind tables present (stand-ins where the repository lacks
// the name: pass-through filters, "luma" dissolves), and helpers for the
// frame rate and class names. Test thread only.
#pragma once

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "EffectKindFixture.h"
#include "ExportTestSupport.h"
#include "FilterTestSupport.h"
#include "InterfaceTestSupport.h"
#include "TempDir.h"
#include "VXEngineCatalogues.h"

namespace vxtest {

inline void RegisterEffectStandIns()
{
    for (const KindRow& row : kColourKinds)
        EXPECT_TRUE(RegisterStandIn(StandIn::PassFilter, row.service)) << row.service;
    for (const KindRow& row : kVideoKinds)
        EXPECT_TRUE(RegisterStandIn(StandIn::PassFilter, row.service)) << row.service;
    // "VXAF.Volume" is our core module's, "audiowave" MLT's own.
    for (const KindRow& row : kAudioKinds)
        EXPECT_TRUE(RegisterStandIn(StandIn::PassFilter, row.service)) << row.service;
    for (const KindRow& row : kTransitionKinds)
        EXPECT_TRUE(RegisterStandIn(StandIn::MixTransition, row.service)) << row.service;
    for (const KindRow& row : kTransFilterKinds)
        EXPECT_TRUE(RegisterStandIn(StandIn::MixTransFilter, row.service)) << row.service;
}

// True when the engine wrote nothing under name: the property is absent (a
// stand-in service) or holds what a new service of the same id starts with
// (the effects module's services set their defaults when made).
inline bool UntouchedByEngine(CVXMIFilter* framework, const char* name)
{
    const char* value = framework->Get(name);
    if (!value)
        return true;
    mlt_filter filter = framework->GetFilterHandle();
    const char* id = mlt_properties_get(MLT_FILTER_PROPERTIES(filter), "mlt_service");
    mlt_filter fresh = id ? mlt_factory_filter(mlt_service_profile(MLT_FILTER_SERVICE(filter)), id, nullptr) : nullptr;
    const char* initial = fresh ? mlt_properties_get(MLT_FILTER_PROPERTIES(fresh), name) : nullptr;
    const bool same = initial && std::string(initial) == value;
    mlt_filter_close(fresh);
    return same;
}

// The class name of an object, as its type says.
template <class T>
std::string ClassName(T& object)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : typeid(object).name();
    std::free(name);
    return text;
}

class EffectEngineTest : public EngineInterfaceTest {
protected:
    static void SetUpTestSuite()
    {
        EngineInterfaceTest::SetUpTestSuite();
        RegisterEffectStandIns();
    }
    void TearDown() override
    {
        SetFps(25.0);
        EngineInterfaceTest::TearDown();
    }

    FilterPtr Make(int category, int kind) { return FilterPtr(m_if->CreateFilter(category, kind)); }

    // The timeline exported as SetSmallVideoExport's 160 x 90 MP4 named name
    // in a folder of the test's; the pictures of its frames at (empty when
    // the export did not finish or a frame cannot be read).
    std::vector<Picture> ExportTimeline(const std::string& name, std::initializer_list<int> frames)
    {
        const std::string file = m_exports.File(name);
        // A preview as small as the export: the preview renders too while it
        // is shown, before the export takes over.
        CVXMIProfile* profile = Controller()->GetPreviewProfile();
        const int width = profile->GetWidth();
        const int height = profile->GetHeight();
        profile->SetWidth(kExportWidth);
        profile->SetHeight(kExportHeight);
        m_if->PreviewTimeline(0);
        SetSmallVideoExport();
        m_if->StartExport(file.c_str());
        const bool finished = WaitForExportEnd(std::chrono::seconds(600));
        m_if->StopExport();
        profile->SetWidth(width);
        profile->SetHeight(height);
        std::vector<Picture> pictures;
        for (int frame : frames)
            pictures.push_back(finished ? ExportedPicture(file, frame, kExportWidth, kExportHeight) : Picture());
        return pictures;
    }
    static constexpr int kExportWidth = 160;
    static constexpr int kExportHeight = 90;
    TempDir m_exports;

    // The engine's frame rate (the fixture goes back to 25 after each test).
    static void SetFps(double fps) { Controller()->GetPreviewProfile()->SetFPS(fps); }
};

// Effect tests whose numbers are given for a 1920 x 1080 frame: the preview
// profile takes that size for the test and gets its own back after.
class FullHDEffectTest : public EffectEngineTest {
protected:
    void SetUp() override
    {
        EffectEngineTest::SetUp();
        CVXMIProfile* profile = Controller()->GetPreviewProfile();
        m_width = profile->GetWidth();
        m_height = profile->GetHeight();
        profile->SetWidth(1920);
        profile->SetHeight(1080);
    }
    void TearDown() override
    {
        CVXMIProfile* profile = Controller()->GetPreviewProfile();
        profile->SetWidth(m_width);
        profile->SetHeight(m_height);
        EffectEngineTest::TearDown();
    }

private:
    int m_width = 0;
    int m_height = 0;
};

} // namespace vxtest
