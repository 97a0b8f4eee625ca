// Fixture of the timeline-model tests: MLT on the test module folder with the
// engine's stand-in services, a small 25 fps preview profile, and helpers
// that read a tractor's transition chain. Test thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "EngineTestServices.h"
#include "VXMIProducer.h"
#include "VXMIProfile.h"
#include "VXMltTest.h"

namespace vxtest {

class ModelTest : public MltTest {
protected:
    void SetUp() override
    {
        MltTest::SetUp();
        RegisterEngineStandIns();
        RegisterStandIn(StandIn::PassFilter, "VXAF.Volume");
        m_profile = std::make_unique<CVXMIProfile>(*SmallProfile());
    }

    // A colour producer of length frames made through the loader.
    std::unique_ptr<CVXMIProducer> Colour(const char* colour, int length)
    {
        auto producer = std::make_unique<CVXMIProducer>(m_profile.get(), nullptr,
                                                        (std::string("color:") + colour).c_str());
        producer->Set("length", length);
        producer->SetSection(0, length - 1);
        return producer;
    }

    // The test media clip of colour (1 s at 25 fps, with sound) opened as the
    // engine opens a video clip.
    std::unique_ptr<CVXMIProducer> MediaClip(const char* colour)
    {
        auto producer = std::make_unique<CVXMIProducer>();
        const std::string resource = "VXCORE.avformat:" + Media::Clip(colour);
        EXPECT_EQ(producer->Open(m_profile.get(), resource.c_str(), EVX_OBJ_VIDEO), 1);
        return producer;
    }

    std::unique_ptr<CVXMIProfile> m_profile;
};

// Owns the test's reference on a reference-counted engine object.
template <class T>
struct Releaser {
    void operator()(T* object) const
    {
        if (object)
            object->Release();
    }
};
template <class T>
using RefPtr = std::unique_ptr<T, Releaser<T>>;

// One planted transition as the chain holds it.
struct Planted {
    std::string service;
    int engineType; // "DefTTSType"
    int a;
    int b;
    bool operator==(const Planted&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Planted& p)
{
    return os << "{" << p.service << " " << p.engineType << " " << p.a << "->" << p.b << "}";
}

// The tractor's transitions in planting order (first planted first).
inline std::vector<Planted> PlantedTransitions(mlt_tractor tractor)
{
    std::vector<Planted> chain;
    mlt_service node = mlt_service_producer(MLT_TRACTOR_SERVICE(tractor));
    while (node && mlt_service_identify(node) == mlt_service_transition_type) {
        mlt_properties p = MLT_SERVICE_PROPERTIES(node);
        const char* service = mlt_properties_get(p, "mlt_service");
        chain.insert(chain.begin(), {service ? service : "", mlt_properties_get_int(p, "DefTTSType"),
                                     mlt_properties_get_int(p, "a_track"),
                                     mlt_properties_get_int(p, "b_track")});
        node = mlt_service_producer(node);
    }
    return chain;
}

} // namespace vxtest
