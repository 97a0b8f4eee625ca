// The voice catalogue and the context against the catalogue's own table
// (positions, masks, portraits, tags, names by language), and the voice
// service's request reading on the fuzz target's kept seeds.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "VoiceRequestFuzz.h"
#include "ZEAIVoiceContext.h"
#include "ZESettingStore.h"

namespace {

// The language setting alone (section 4, key 0).
struct LanguageStore : CZESettingStore {
    // Only the pair (4, 0) is answered. For any other pair the caller's value stays as it was
    // passed in, so a default set before the call survives.
    void GetValue(int section, int key, uint8_t& value) const override
    {
        if (section == 4 && key == 0)
            value = language;
    }
    void GetValue(int, int, CVXWString&) const override {}
    // Starts at 2, for which the tag table below expects English texts. The tests change it
    // between two lookups, and each lookup has to follow the new value.
    uint8_t language = 2;
};

class Catalogue : public ::testing::Test {
protected:
    // The store is handed over by address and belongs to the fixture, so TearDown has to
    // unregister it before the member is destroyed.
    void SetUp() override { ZE_SetSettingStore(&m_store); }
    void TearDown() override { ZE_SetSettingStore(nullptr); }
    LanguageStore m_store;
};

} // namespace

TEST_F(Catalogue, PositionsMasksPortraitsAndTags)
{
    SZE_TTS_SETTINGS settings;
    settings.host = "https://127.0.0.1:9"; // never reached
    CZEAIVoiceContext context(settings);
    context.FillVoiceList();
    ASSERT_EQ(context.GetVoiceList().GetCount(), 110);
    // GetPosition maps an ordinal to its place among the cards. A shared place would shrink the
    // set below 110, and with places counted from 0 a gap would push the maximum above 109.
    std::vector<int> positions;
    for (int i = 0; i < 110; ++i) {
        EXPECT_EQ(context.GetVoiceList()[i]->m_nOrdinal, i);
        positions.push_back(context.GetPosition(i));
        // 0x1F has the five lowest bits set, so each voice carries all five language bits.
        EXPECT_EQ(ZE_GetAIVoiceInfo(i)->languages, 0x1F) << i;
    }
    EXPECT_EQ(std::set<int>(positions.begin(), positions.end()).size(), 110u);
    EXPECT_EQ(*std::max_element(positions.begin(), positions.end()), 109);
    EXPECT_EQ(context.GetPosition(16), 0);
    EXPECT_EQ(context.GetPosition(24), 109);
    // Ordinal 500 lies outside the 110 voices and yields 0, which is also the place of ordinal 16.
    // A result of 0 therefore doesn't prove that the ordinal exists.
    EXPECT_EQ(context.GetPosition(500), 0);

    // Bit n stands for emotion n: 0x03 offers 0 and 1, 0x0B offers 0, 1 and 3, and 0x1E offers 1
    // to 4 without 0.
    const struct {
        int ordinal;
        uint8_t emotions;
    } masks[] = {{63, 0x07}, {78, 0x03}, {10, 0x1E}, {0, 0x1F}, {74, 0x0B}};
    for (const auto& m : masks)
        EXPECT_EQ(ZE_GetAIVoiceInfo(m.ordinal)->emotions, m.emotions) << m.ordinal;

    const struct {
        int ordinal;
        int portrait;
    } portraits[] = {{52, 4412}, {47, 4401}, {85, 4408}, {29, 4407}, {53, 4414}, {0, 4404}};
    for (const auto& p : portraits)
        EXPECT_EQ(ZE_GetAIVoicePortraitId(context.GetVoice(p.ordinal)), p.portrait) << p.ordinal;
    EXPECT_EQ(ZE_GetAIVoicePortraitId(nullptr), 0);

    // Language 0 has to give the same text as 2. The blank after the last tag is part of the
    // expected text.
    const struct {
        int language;
        std::u16string text;
    } tags[] = {{2, u"#Warm #Trustworthy #Pleasant "},
                {1, u"#따뜻한 #믿음직한 #유쾌한 "},
                {3, u"#暖かい #信頼できる #愉快な "},
                {0, u"#Warm #Trustworthy #Pleasant "}};
    for (const auto& t : tags) {
        m_store.language = uint8_t(t.language);
        EXPECT_EQ(std::u16string(ZE_GetAIVoiceTagText(context.GetVoice(0)).GetString()), t.text) << t.language;
    }
    EXPECT_TRUE(ZE_GetAIVoiceTagText(nullptr).IsEmpty());
    EXPECT_NE(std::u16string(ZE_GetAIVoiceAgeSexText(context.GetVoice(0)).GetString()).find(u" / "),
              std::u16string::npos);

    // Names: Korean in the Korean interface, the English pair elsewhere.
    const char16_t* korean = ZE_GetAIVoiceInfo(3)->name;
    // The lookup key is the Korean name in all three rows; just the shown name changes with the
    // language.
    const struct {
        int language;
        const char16_t* shown;
    } names[] = {{1, korean}, {2, ZE_GetAIVoiceInfo(3)->english}, {3, ZE_GetAIVoiceInfo(3)->english}};
    for (const auto& n : names) {
        m_store.language = uint8_t(n.language);
        EXPECT_EQ(std::u16string(context.GetDisplayName(korean).GetString()), n.shown) << n.language;
    }
    m_store.language = 2;
    EXPECT_EQ(std::u16string(context.GetDisplayName(u"Nobody").GetString()), u"Nobody");
}

TEST(VoiceRequestSeeds, ReplayWithoutFault)
{
    // 0 means that the request was read without a refusal; the other values are HTTP statuses, 400
    // for a malformed request and 501 for one that isn't supported.
    const struct {
        const char* seed;
        int status;
    } expected[] = {{"synthesis.txt", 0}, {"login.txt", 0}, {"double-length.txt", 400},
                    {"chunked.txt", 501}, {"wrong-types.txt", 400}, {"no-request-line.txt", 400}};
    for (const auto& e : expected) {
        std::ifstream in(std::filesystem::path(QV_VOICE_FUZZ_SEEDS) / e.seed, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A missing seed also reads as an empty string, so the test stops here instead of judging
        // the parser on no input.
        ASSERT_FALSE(bytes.empty()) << e.seed;
        EXPECT_EQ(vx::fuzz::RunVoiceRequestInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                  e.status)
            << e.seed;
    }
    // The second pass takes each file in the folder, including seeds that the table doesn't name.
    // Its results are ignored: the pass is there to show that no input brings the program down.
    for (const auto& entry : std::filesystem::directory_iterator(QV_VOICE_FUZZ_SEEDS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        vx::fuzz::RunVoiceRequestInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}
