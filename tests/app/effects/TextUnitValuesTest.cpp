// A stored text unit's value text: the typed tokens into a value list, the
// describing ids into the text's style record, the text object under key 8,
// and the code limit of the picture and text pickers.
#include <array>
#include <clocale>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "ZEEIFTextUnitValues.h"
#include "ZEGPObject.h"
#include "ZEValueData.h"

namespace {

const CZETypeValue* ValueAt(const CZEValueData& list, int key)
{
    return list.Find(key);
}

template <class T>
T Read(const CZETypeValue* value)
{
    T out{};
    std::memcpy(&out, value->GetValueAddress(), sizeof out);
    return out;
}

TEST(TextUnitValues, TypedTokensGoToTheListAndTheTextObjectUnderKey8)
{
    CZEValueData list;
    ASSERT_EQ(ZE_ParseTextUnitValues(u"IUID_200=\"5\" FUID_201=\"0.25\" PTUID_202=\"3:-4\" FSZUID_203=\"1.5:2\" "
                                     u"SOSTRUID_204=\"name\" BUID_205=\"300\" XUID_206=\"1\" PTUID_207=\"7\" "
                                     u"IUID_208=\"0,5\" IUID_209=\"99999999999\"",
                                     &list),
              1);
    ASSERT_NE(ValueAt(list, 8), nullptr);
    EXPECT_NE(dynamic_cast<const CZEGPText*>(static_cast<const CQFObject*>(ValueAt(list, 8)->GetValueAddress())),
              nullptr);
    EXPECT_EQ(Read<int32_t>(ValueAt(list, 200)), 5);
    EXPECT_FLOAT_EQ(Read<float>(ValueAt(list, 201)), 0.25f);
    const auto point = Read<std::array<int32_t, 2>>(ValueAt(list, 202));
    EXPECT_EQ(point[0], 3);
    EXPECT_EQ(point[1], -4);
    const auto size = Read<std::array<float, 2>>(ValueAt(list, 203));
    EXPECT_FLOAT_EQ(size[0], 1.5f);
    EXPECT_FLOAT_EQ(size[1], 2.0f);
    ASSERT_NE(ValueAt(list, 204), nullptr);
    EXPECT_EQ(Read<uint8_t>(ValueAt(list, 205)), 300 & 0xFF);
    // An unknown kind and a point without ":" add nothing; "0,5" reads its
    // leading 0, a number past 32 bits saturates.
    EXPECT_EQ(ValueAt(list, 206), nullptr);
    EXPECT_EQ(ValueAt(list, 207), nullptr);
    EXPECT_EQ(Read<int32_t>(ValueAt(list, 208)), 0);
    EXPECT_EQ(Read<int32_t>(ValueAt(list, 209)), 2147483647);
}

// A damaged text naming the text object's key (8) as a value, or one key as
// two kinds, leaves the object in place; the last kind given holds the key.
TEST(TextUnitValues, AKeyNamedTwiceOrTheObjectsKeyLeavesTheTextObject)
{
    CZEValueData list;
    ASSERT_EQ(ZE_ParseTextUnitValues(u"SOSTRUID_8=\"9\" IUID_8=\"1\" SOSTRUID_200=\"Hi\" IUID_200=\"7\" "
                                     u"FUID_201=\"0.5\" SOSTRUID_201=\"x\"",
                                     &list),
              1);
    ASSERT_NE(ValueAt(list, 8), nullptr);
    ASSERT_EQ(ValueAt(list, 8)->GetType(), ZE_VALUE_OBJPTR);
    EXPECT_NE(dynamic_cast<const CZEGPText*>(static_cast<const CQFObject*>(ValueAt(list, 8)->GetValueAddress())),
              nullptr);
    ASSERT_EQ(ValueAt(list, 200)->GetType(), ZE_VALUE_INT);
    EXPECT_EQ(Read<int32_t>(ValueAt(list, 200)), 7);
    EXPECT_EQ(ValueAt(list, 201)->GetType(), ZE_VALUE_SOPTR);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(TextUnitValues, NoTokensGiveOnlyTheTextObjectAndAKeyWithoutUnderscoreStops)
{
    CZEValueData empty;
    EXPECT_EQ(ZE_ParseTextUnitValues(u"", &empty), 1);
    EXPECT_EQ(empty.GetCount(), 1);
    EXPECT_NE(ValueAt(empty, 8), nullptr);

    CZEValueData stopped;
    EXPECT_EQ(ZE_ParseTextUnitValues(u"IUID_200=\"5\" IUID201=\"6\" IUID_202=\"7\"", &stopped), 0);
    EXPECT_NE(ValueAt(stopped, 8), nullptr) << "the unbuilt text object stays";
    EXPECT_NE(ValueAt(stopped, 200), nullptr);
    EXPECT_EQ(ValueAt(stopped, 202), nullptr);

    EXPECT_EQ(ZE_ParseTextUnitValues(nullptr, &stopped), 0);
    EXPECT_EQ(ZE_ParseTextUnitValues(u"", nullptr), 0);
}

TEST(TextUnitValues, DescribingIdsFillTheStyleRecord)
{
    SZETextUnitStyle s;
    ASSERT_EQ(ZE_ReadTextUnitStyle(u"SOSTRUID_100=\"Hello\" SOSTRUID_101=\"DejaVu Sans\" IUID_104=\"255\" "
                                   u"IUID_105=\"128\" FUID_106=\"3\" IUID_113=\"2\" IUID_115=\"80\" IUID_120=\"7\" "
                                   u"IUID_122=\"16711680\" IUID_124=\"64\" IUID_129=\"2\" SOSTRUID_135=\"a.png\"",
                                   s, nullptr),
              1);
    EXPECT_EQ(std::u16string(s.text.GetString()), u"Hello");
    EXPECT_EQ(std::u16string(s.style.m_font.m_strFace.GetString()), u"DejaVu Sans");
    EXPECT_EQ(s.style.m_font.m_nFlags & 1, 1);
    // Red and blue change places; the alpha id sets the top byte.
    EXPECT_EQ(s.style.m_outline.m_nColor, 0x80FF0000u);
    // 3 without a point is the float whose bits are 3: not 0, so the border is on.
    int32_t bits;
    std::memcpy(&bits, &s.style.m_outline.m_fWidth, sizeof bits);
    EXPECT_EQ(bits, 3);
    EXPECT_EQ(s.style.m_outline.m_nFlags & 1, 1);
    EXPECT_EQ(s.align, 2);
    EXPECT_EQ(s.style.m_font.m_nSize, 80);
    // A fill type of 7 reads 0 and completes to solid, switched off.
    EXPECT_EQ(s.style.m_fillBrush.m_nBrushType, ZE_GC_BRUSH_SOLID);
    EXPECT_EQ(s.style.m_fillBrush.m_nFlags & 1, 0);
    EXPECT_EQ(s.style.m_fillBrush.m_nSolidColor, 0x400000FFu);
    EXPECT_EQ(s.style.m_fillBrush.m_nGradientColor1, 0x400000FFu);
    // The border's brush has a type, so it is on; its picture path drops the index.
    EXPECT_EQ(s.style.m_secondBrush.m_nFlags & 1, 1);
    EXPECT_EQ(s.style.m_secondBrush.m_nImageResId, -1);

    SZETextUnitStyle real;
    ASSERT_EQ(ZE_ReadTextUnitStyle(u"FUID_106=\"3.0\" IUID_158=\"0\" IUID_120=\"1\"", real, nullptr), 1);
    EXPECT_FLOAT_EQ(real.style.m_outline.m_fWidth, 3.0f);
    // With the enable bits given (158), the brush with a type stays as given: off.
    EXPECT_EQ(real.style.m_fillBrush.m_nFlags & 1, 0);
}

// The value text's floats are C-locale numbers: a user locale with a decimal
// comma (the program runs under it) changes nothing.
TEST(TextUnitValues, FloatsReadAlikeUnderAUserLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the locale is not installed";
    CZEValueData list;
    SZETextUnitStyle s;
    const int listed = ZE_ParseTextUnitValues(u"FUID_201=\"0.25\" FPTUID_202=\"1.5:2.75\"", &list);
    const int read = ZE_ReadTextUnitStyle(u"FUID_106=\"3.5\"", s, nullptr);
    std::setlocale(LC_NUMERIC, previous.c_str());
    ASSERT_EQ(listed, 1);
    ASSERT_EQ(read, 1);
    EXPECT_FLOAT_EQ(Read<float>(ValueAt(list, 201)), 0.25f);
    const auto pair = Read<std::array<float, 2>>(ValueAt(list, 202));
    EXPECT_FLOAT_EQ(pair[0], 1.5f);
    EXPECT_FLOAT_EQ(pair[1], 2.75f);
    EXPECT_FLOAT_EQ(s.style.m_outline.m_fWidth, 3.5f);
}

TEST(TextUnitValues, TheCodeLimitKeepsOneToNine)
{
    for (const auto& [code, limited] : {std::pair{10, 0}, {-1, 0}, {9, 9}, {1, 1}, {0, 0}})
        EXPECT_EQ(ZE_LimitCode(code), limited) << code;
}

} // namespace
