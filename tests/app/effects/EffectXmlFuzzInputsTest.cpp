// Replays the effect XML fuzz target's kept inputs (damaged effect elements,
// key-frame lists and variants of every family) through the steps the target
// runs, on the suite's real engine: each is read without a fault.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "EffectXmlFuzz.h"
#include "EffectSuite.h"

using namespace effecttest;

TEST_F(Effects, EveryKeptFuzzInputIsReadWithoutAFault)
{
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QV_EFFECT_FUZZ_INPUTS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        vx::fuzz::RunEffectXml(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), Engine());
        ++replayed;
    }
    EXPECT_GE(replayed, 7);
}
