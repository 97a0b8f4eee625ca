// One clip plant on the real engine for the whole program (the engine loads
// once per process), with the program's wrapper factories registered, and a
// null engine that counts the calls which must not happen.
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "EngineTestServices.h"
#include "PlantTestSupport.h"
#include "VXInterface.h"
#include "VXNullInterface.h"
#include "ZEClipPlant.h"
#include "ZEEIFWrapperFactory.h"
#include "ZEEIFWrappers.h"
#include "ZEProjDoc.h"
#include "ZEProjElement.h"

namespace effecttest {

// Answers no object and counts every request for one.
class CountingNullEngine : public CVXNullInterface {
public:
    CVXIFFilter* CreateFilter(int, int) override { return ++calls, nullptr; }
    CVXIFTransition* CreateTransition(int, int) override { return ++calls, nullptr; }
    CVXIFTransFilter* CreateTransFilter(int, int) override { return ++calls, nullptr; }
    int calls = 0;
};

// An element of its own document, as the project writer hands it over.
struct XmlElement {
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* raw = nullptr;
    std::unique_ptr<CZEProjElement> element;
    explicit XmlElement(const char* name = "Effect")
    {
        raw = doc.NewElement(name);
        doc.InsertEndChild(raw);
        element = std::make_unique<CZEProjElement>(raw);
    }
    CZEProjElement* operator->() const { return element.get(); }
    CZEProjElement* get() const { return element.get(); }
    std::string Text() const
    {
        tinyxml2::XMLPrinter printer(nullptr, true);
        raw->Accept(&printer);
        return printer.CStr();
    }
};

class Effects : public vxtest::MltTest {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        vxtest::MltEnvironment::Start();
        vxtest::RegisterEngineStandIns();
        ui::testkit::EnsureApp();
        ZE_RegisterEIFWrappers();
        s_frame = new plantest::FrameRecorder;
        s_plant = CZEClipPlant::Create(s_frame);
    }
    static void TearDownTestSuite()
    {
        delete s_plant;
        s_plant = nullptr;
        delete s_frame;
        s_frame = nullptr;
        ui::testkit::DrainPosted();
        ZE_SetEIFWrapperFactory(nullptr);
        vxmlcore_factory_init(nullptr);
    }
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        ASSERT_NE(s_plant, nullptr);
        ZE_ResetLoadedProjectVersion();
    }
    void TearDown() override
    {
        ZE_ResetLoadedProjectVersion();
        s_frame->Take();
    }
    static CVXInterface* Engine() { return s_plant->GetEngine(); }

    static inline plantest::FrameRecorder* s_frame = nullptr;
    static inline CZEClipPlant* s_plant = nullptr;
};

} // namespace effecttest
