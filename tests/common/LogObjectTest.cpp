/*
 * Checks how logical drawing objects (pens, borders, brushes, fonts, shadows, images) build their
 * hash codes, flags, emptiness, copies and extensions. One table, HashCases(), pairs an object
 * factory with a hash computed from bare parameters and with the literal text that both must hash;
 * several tests walk that table, so a new row is picked up by all of them. The later tests cover
 * setters, then extension objects that add a size, float or int to a base object's hash, and last
 * a small CVXRContext subclass that holds a clone and its extension.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "VXExtLogObject.h"
#include "VXHash.h"
#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogImg.h"
#include "VXLogImgBrush.h"
#include "VXLogPen.h"
#include "VXLogShadow.h"
#include "VXRContext.h"
#include "TextCases.h"
#include "VXXValue.h"

namespace {

using Obj = std::unique_ptr<CVXLogObject>;

// Builds a flag set from a bit mask by going through the setters. Each setter receives the masked
// bit itself, for example 2 rather than 1 for the tile mode, so this relies on setters treating
// any non-zero int as on. Bits outside the four named masks are dropped.
CVXLogObjFlag Flags(uint8_t bits)
{
    CVXLogObjFlag f;
    f.SetEnable(bits & CVXLogObjFlag::kEnable);
    f.SetTileMode(bits & CVXLogObjFlag::kTileMode);
    f.SetGPOutline(bits & CVXLogObjFlag::kGPOutline);
    f.SetGradEachMode(bits & CVXLogObjFlag::kGradEachMode);
    return f;
}

// Expected hashes come from the library's own HashUnits, so the comparisons in the table prove
// that the right text was hashed, not that the hash function is right. The KnownNumbers test pins
// the function itself.
uint32_t HashOf(const std::u16string& text) { return vx::HashUnits(text.c_str()); }

// A resource unit id's hash as an image's hash text writes it.
std::u16string IdHashText(const char16_t* idText)
{
    // The cast matters: a hash above 2147483647 has to appear in the text as a negative decimal,
    // as colours do. Printing the unsigned value would give another text and so another hash.
    return Widen(std::to_string(static_cast<int32_t>(HashOf(idText))).c_str());
}

// The table's lambdas read these constants directly without capturing them, which works because
// they live at namespace scope. In a hash text the flags appear as a plain number: 1, 0 and 3.
const CVXLogObjFlag kOn = Flags(0x01);
const CVXLogObjFlag kOff = Flags(0x00);
const CVXLogObjFlag kTiledOn = Flags(0x03);

// One logical object, the same hash from its parameters alone, and the text
// both must hash (empty: hash code 0).
struct HashCase {
    // Has to point to a string with static lifetime. DistinctTextsGiveDistinctHashes keeps these
    // pointers in a map and prints them for later rows.
    const char* label;
    // A factory and not a ready object, for two reasons: tests can ask for several independent
    // objects of one row, and the row stays copyable. The vector is filled from a braced list,
    // which copies its elements, and a unique_ptr member would forbid that.
    std::function<Obj()> make;
    std::function<uint32_t()> fromParameters;
    // Fields are joined by colons, starting with the kind number and the flags. Colours are
    // written as signed 32-bit decimals, so 0xFF000000 reads -16777216, and floats have six
    // decimals, so 2.0f reads 2.000000.
    std::u16string text;
};

// Null kinds hash just their kind and a 0. Objects that lack what identifies them (an empty or
// null path or font name, index -1, an empty resource id) have an empty text. Mind the fonts: the
// constructor takes style before height, while GetHashCodeEx and the text put height before style,
// so CVXLogFont(u"Arial", 0, 20) pairs with (kOn, u"Arial", 20, 0) and 1:1:20:0:Arial.
std::vector<HashCase> HashCases()
{
    // The lambdas capture this pointer by value and run after HashCases() has returned. That holds
    // because it points to a literal; a local string's buffer would be gone by then.
    const char16_t* path = u"/media/pictures/été.png";
    return {
        {"null pen", [] { return Obj(new CVXLogNullPen); }, [] { return CVXLogNullPen::GetHashCodeEx(); }, u"3:0"},
        {"null border", [] { return Obj(new CVXLogNullBorder); }, [] { return CVXLogNullBorder::GetHashCodeEx(); },
         u"2:0"},
        {"null brush", [] { return Obj(new CVXLogNullBrush); }, [] { return CVXLogNullBrush::GetHashCodeEx(); },
         u"4:0"},
        {"solid pen", [] { return Obj(new CVXLogSolidPen(0xFF000000, 2.0f)); },
         [] { return CVXLogSolidPen::GetHashCodeEx(kOn, 0xFF000000, 2.0f); }, u"3:1:1:-16777216:2.000000"},
        {"solid pen, other colour", [] { return Obj(new CVXLogSolidPen(0x7F00FF00, 2.0f)); },
         [] { return CVXLogSolidPen::GetHashCodeEx(kOn, 0x7F00FF00, 2.0f); }, u"3:1:1:2130771712:2.000000"},
        {"solid pen, other width", [] { return Obj(new CVXLogSolidPen(0xFF000000, 0.25f)); },
         [] { return CVXLogSolidPen::GetHashCodeEx(kOn, 0xFF000000, 0.25f); }, u"3:1:1:-16777216:0.250000"},
        {"solid pen, disabled", [] { return Obj(new CVXLogSolidPen(0xFF000000, 2.0f, &kOff)); },
         [] { return CVXLogSolidPen::GetHashCodeEx(kOff, 0xFF000000, 2.0f); }, u"3:0:1:-16777216:2.000000"},
        {"solid border", [] { return Obj(new CVXLogSolidBorder(0xFF000000, 1.0f)); },
         [] { return CVXLogSolidBorder::GetHashCodeEx(kOn, 0xFF000000, 1.0f); }, u"2:1:-16777216:1.000000"},
        {"solid border, ratio and flags", [] { return Obj(new CVXLogSolidBorder(0x80FF0000, 1.5f, &kTiledOn)); },
         [] { return CVXLogSolidBorder::GetHashCodeEx(kTiledOn, 0x80FF0000, 1.5f); }, u"2:3:-2130771968:1.500000"},
        {"solid brush", [] { return Obj(new CVXLogSolidBrush(0xFF000000)); },
         [] { return CVXLogSolidBrush::GetHashCodeEx(kOn, 0xFF000000); }, u"4:1:1:-16777216"},
        {"gradient brush", [] { return Obj(new CVXLogGradientBrush(0xFFFF0000, 0xFF0000FF, EVX_GRADIENT_HORIZONTAL)); },
         [] { return CVXLogGradientBrush::GetHashCodeEx(kOn, 0xFFFF0000, 0xFF0000FF, EVX_GRADIENT_HORIZONTAL); },
         u"4:1:2:-65536:-16776961:3"},
        {"gradient brush, swapped colours",
         [] { return Obj(new CVXLogGradientBrush(0xFF0000FF, 0xFFFF0000, EVX_GRADIENT_HORIZONTAL)); },
         [] { return CVXLogGradientBrush::GetHashCodeEx(kOn, 0xFF0000FF, 0xFFFF0000, EVX_GRADIENT_HORIZONTAL); },
         u"4:1:2:-16776961:-65536:3"},
        {"gradient brush, other type",
         [] { return Obj(new CVXLogGradientBrush(0xFFFF0000, 0xFF0000FF, EVX_GRADIENT_VERTICAL)); },
         [] { return CVXLogGradientBrush::GetHashCodeEx(kOn, 0xFFFF0000, 0xFF0000FF, EVX_GRADIENT_VERTICAL); },
         u"4:1:2:-65536:-16776961:1"},
        {"pattern brush with the gradient's numbers",
         [] { return Obj(new CVXLogPatternBrush(0xFFFF0000, 0xFF0000FF, 3)); },
         [] { return CVXLogPatternBrush::GetHashCodeEx(kOn, 0xFFFF0000, 0xFF0000FF, 3); }, u"4:1:4:-65536:-16776961:3"},
        {"image brush by path", [=] { return Obj(new CVXLogImgBrush(path, 255)); },
         [=] { return CVXLogImgBrush::GetHashCodeEx(kOn, path, 255); }, u"4:1:3:255:/media/pictures/été.png"},
        {"image brush by path, tiled", [=] { return Obj(new CVXLogImgBrush(path, 255, &kTiledOn)); },
         [=] { return CVXLogImgBrush::GetHashCodeEx(kTiledOn, path, 255); }, u"4:3:3:255:/media/pictures/été.png"},
        {"image brush by index", [] { return Obj(new CVXLogImgBrush(5, 128)); },
         [] { return CVXLogImgBrush::GetHashCodeEx(kOn, 5, 128); }, u"4:1:3:128:5"},
        {"image brush by index 0", [] { return Obj(new CVXLogImgBrush(0, 255)); },
         [] { return CVXLogImgBrush::GetHashCodeEx(kOn, 0, 255); }, u"4:1:3:255:0"},
        {"image brush, empty path", [] { return Obj(new CVXLogImgBrush(u"", 255)); },
         [] { return CVXLogImgBrush::GetHashCodeEx(kOn, u"", 255); }, u""},
        {"image brush, null path", [] { return Obj(new CVXLogImgBrush(static_cast<const VXWChar*>(nullptr), 255)); },
         [] { return CVXLogImgBrush::GetHashCodeEx(kOn, static_cast<const VXWChar*>(nullptr), 255); }, u""},
        {"image brush, index -1", [] { return Obj(new CVXLogImgBrush(-1, 255)); },
         [] { return CVXLogImgBrush::GetHashCodeEx(kOn, -1, 255); }, u""},
        {"font", [] { return Obj(new CVXLogFont(u"Arial", 0, 20)); },
         [] { return CVXLogFont::GetHashCodeEx(kOn, u"Arial", 20, 0); }, u"1:1:20:0:Arial"},
        {"font, style and flags",
         [] { return Obj(new CVXLogFont(u"Arial", EVX_FONT_BOLD | EVX_FONT_ITALIC, 20, &kOff)); },
         [] { return CVXLogFont::GetHashCodeEx(kOff, u"Arial", 20, EVX_FONT_BOLD | EVX_FONT_ITALIC); },
         u"1:0:20:3:Arial"},
        {"font, negative height and a Hangul name", [] { return Obj(new CVXLogFont(u"나눔고딕", 0, -100)); },
         [] { return CVXLogFont::GetHashCodeEx(kOn, u"나눔고딕", -100, 0); }, u"1:1:-100:0:나눔고딕"},
        {"font, other name case", [] { return Obj(new CVXLogFont(u"arial", 0, 20)); },
         [] { return CVXLogFont::GetHashCodeEx(kOn, u"arial", 20, 0); }, u"1:1:20:0:arial"},
        {"font without a name", [] { return Obj(new CVXLogFont(nullptr, 0, 20)); },
         [] { return CVXLogFont::GetHashCodeEx(kOn, nullptr, 20, 0); }, u""},
        {"font, empty name", [] { return Obj(new CVXLogFont(u"", 0, 20)); },
         [] { return CVXLogFont::GetHashCodeEx(kOn, u"", 20, 0); }, u""},
        {"shadow", [] { return Obj(new CVXLogShadow(0xFF000000, 1, 0.5f)); },
         [] { return CVXLogShadow::GetHashCodeEx(kOn, 0xFF000000, 1, 0.5f); }, u"5:1:-16777216:1:0.500000"},
        {"shadow, type 0", [] { return Obj(new CVXLogShadow(0xFF000000, 0, 0.5f)); },
         [] { return CVXLogShadow::GetHashCodeEx(kOn, 0xFF000000, 0, 0.5f); }, u"5:1:-16777216:0:0.500000"},
        {"image by path", [=] { return Obj(new CVXLogImg(path, 0)); },
         [=] { return CVXLogImg::GetHashCodeEx(kOn, path, 0); }, u"6:1:0:/media/pictures/été.png"},
        {"image by path on a background", [=] { return Obj(new CVXLogImg(path, 0x00FF8000, &kOff)); },
         [=] { return CVXLogImg::GetHashCodeEx(kOff, path, 0x00FF8000); }, u"6:0:16744448:/media/pictures/été.png"},
        {"image of the first table row", [] { return Obj(new CVXLogImg(0, 0, nullptr)); },
         [] { return CVXLogImg::GetHashCodeEx(kOn, CVXResUnitID(0), 0); }, u"6:1:" + IdHashText(u"0:-1:0") + u":0:"},
        {"image of a sticker on a background",
         [] { return Obj(new CVXLogImg(CVXResUnitID(5, 3, EVX_RES_FIELD_EXTRA), 0x00FFFFFF)); },
         [] { return CVXLogImg::GetHashCodeEx(kOn, CVXResUnitID(5, 3, EVX_RES_FIELD_EXTRA), 0x00FFFFFF); },
         u"6:1:" + IdHashText(u"1:3:5") + u":16777215:"},
        {"image, empty path", [] { return Obj(new CVXLogImg(u"", 0, nullptr)); },
         [] { return CVXLogImg::GetHashCodeEx(kOn, u"", 0); }, u""},
        {"image, empty id", [] { return Obj(new CVXLogImg(CVXResUnitID(), 0)); },
         [] { return CVXLogImg::GetHashCodeEx(kOn, CVXResUnitID(), 0); }, u""},
    };
}

// Kept apart from the tests so that the same checks can run under the default locale and under a
// German one. The object's stored hash and the static parameter form are compared with the same
// expected number, which keeps a lookup by parameters in step with a lookup by object.
void ExpectHashesMatchTheirTexts()
{
    for (const HashCase& c : HashCases()) {
        SCOPED_TRACE(c.label);
        const Obj object = c.make();
        // An empty text stands for an object without a usable identity, whose code must be 0. It
        // is mapped here by hand and not passed through HashOf.
        const uint32_t expected = c.text.empty() ? 0 : HashOf(c.text);
        EXPECT_EQ(object->GetHashCode(), expected);
        EXPECT_EQ(c.fromParameters(), expected);
        // A second, separately allocated object must give the same number, so nothing tied to the
        // instance, such as its address, may enter the hash.
        EXPECT_EQ(c.make()->GetHashCode(), expected) << "equal objects hash alike";
    }
}

// Switches every category of the C library's locale for one test.
class ScopedLocale {
public:
    // The order of the members matters: m_old is declared first and so saves the current locale
    // name before m_active's initialiser changes the locale. If the name is unknown, setlocale
    // returns null, leaves the locale as it was, and Active() answers false.
    explicit ScopedLocale(const char* name)
        : m_old(std::setlocale(LC_ALL, nullptr)), m_active(std::setlocale(LC_ALL, name) != nullptr)
    {
    }
    // A copy would restore the old locale a second time, possibly in the middle of another scope,
    // so copying is ruled out.
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
    // Runs on every way out of the test body, including a skip or a failed assertion, so later
    // tests get the old locale back. The locale belongs to the whole process.
    ~ScopedLocale() { std::setlocale(LC_ALL, m_old.c_str()); }
    bool Active() const { return m_active; }

private:
    // An owned copy, because the string returned by setlocale may be overwritten by the next
    // setlocale call, which follows at once.
    std::string m_old;
    bool m_active;
};

} // namespace

TEST(LogObjFlag, BitsSetAndClearOneByOne)
{
    EXPECT_EQ(CVXLogObjFlag().Get(), 0);
    EXPECT_EQ(CVXLogObjFlag(1).Get(), 0x02) << "the int form is the tile mode, not the enable bit";
    EXPECT_EQ(CVXLogObjFlag(0).Get(), 0);

    CVXLogObjFlag f;
    f.SetEnable(1);
    // A value of 7 must set just the outline bit, 0x04, and not spill into its neighbours. With
    // the enable bit 0x01 and the gradient bit 0x10 the sum is 0x15.
    f.SetGPOutline(7);
    f.SetGradEachMode(1);
    EXPECT_EQ(f.Get(), 0x15);
    // The getters must answer exactly 0 or 1 and not the raw mask. The weights give 1 + 0 + 4 + 8
    // = 13, while a getter returning its mask, such as 4 for the outline, would break the sum.
    EXPECT_EQ(f.IsEnable() + f.IsTileMode() * 2 + f.IsGPOutline() * 4 + f.IsGradEachMode() * 8, 13);
    f.SetGPOutline(0);
    EXPECT_EQ(f.Get(), 0x11);

    const CVXLogObjFlag same = f;
    EXPECT_TRUE(same == f);
    EXPECT_EQ(f.IsEqual(&same), 1);
    EXPECT_EQ(f.IsEqual(nullptr), 0);
    f.Clear();
    EXPECT_TRUE(same != f);
}

TEST(LogObjectHash, EveryKindHashesItsText)
{
    ExpectHashesMatchTheirTexts();
}

// Literal numbers guard the hash function itself, since HashOf would follow any change in it. They
// fit a running hash that starts at 5381 and takes hash * 33 + unit for each unit: "2:0" goes
// 177623, 5861617, 193433409. The pen's "3:0" differs by 1 in the first unit and so by 33 * 33 =
// 1089 at the end.
TEST(LogObjectHash, KnownNumbers)
{
    EXPECT_EQ(CVXLogNullBorder().GetHashCode(), 193433409u);
    EXPECT_EQ(CVXLogNullPen().GetHashCode(), 193434498u);
    EXPECT_EQ(CVXLogNullBrush().GetHashCode(), 193435587u);
    EXPECT_EQ(CVXLogSolidBrush(0xFF000000).GetHashCode(), 1564248059u);
}

TEST(LogObjectHash, DistinctTextsGiveDistinctHashes)
{
    // Every row differs from the others in the kind or one parameter, so this
    // also shows that each parameter reaches the hash.
    std::map<uint32_t, const char*> seen;
    for (const HashCase& c : HashCases()) {
        const uint32_t h = c.make()->GetHashCode();
        // Several rows without an identity share the code 0, so they would be reported as clashes.
        // They are left out of the comparison.
        if (h == 0)
            continue;
        // emplace leaves an existing entry untouched, so on a clash the iterator still leads to
        // the earlier row and the message can name both labels.
        const auto [it, fresh] = seen.emplace(h, c.label);
        EXPECT_TRUE(fresh) << c.label << " hashes like " << it->second;
    }
}

// German writes a decimal comma. Code that formatted a width through the C library here would hash
// 2,000000 where the table's text has 2.000000, and the float rows would fail.
TEST(LogObjectHash, NumbersIgnoreTheUserLocale)
{
    const ScopedLocale german("de_DE.UTF-8");
    // The skip returns from the test, and the ScopedLocale destructor still runs. Without this
    // check the test would pass under the unchanged locale and show nothing.
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    ExpectHashesMatchTheirTexts();
}

// The numbers of a hash text are hashed without formatting the text; every
// width, ratio and colour must still hash as the formatted text does.
TEST(LogObjectHash, NumbersHashAsTheirFormattedText)
{
    const auto widthText = [](double width) {
        // Roomy enough for any double: the largest prints 309 digits before the point, and a sign,
        // the point and six decimals bring it to 317 characters.
        char text[400];
        std::snprintf(text, sizeof text, "%f", width);
        return u"3:1:1:-16777216:" + Widen(text);
    };
    // Exact halves of a millionth round to even; then zeros, signs, tiny and
    // huge values, the last ones formatted the long way.
    const float cases[] = {0.0078125f, 0.0234375f, -0.0078125f, 1.5f / 1048576.0f, 2.5e-7f, -2.5e-7f, 0.1f,
                           0.9999995f, 0.0f, -0.0f, 1e-7f, -1e-7f, 5e-7f, -4e-7f, 1e-45f, -1e-45f, 999999.9375f,
                           16777216.0f, 1e11f, 999999995904.0f, 1e12f, -1e12f, 3.4028235e38f, -3.4028235e38f,
                           INFINITY, -INFINITY, NAN, -NAN};
    // The exact halves catch a formatter that rounds in a fixed direction: 0.0078125 is 7812.5
    // millionths and gives 0.007812, but 0.0234375 is 23437.5 and gives 0.023438. Signs survive
    // rounding to zero, so -1e-7f must hash as -0.000000 and not like 0.0f.
    for (const float w : cases) {
        SCOPED_TRACE(w);
        EXPECT_EQ(CVXLogSolidPen::GetHashCodeEx(kOn, 0xFF000000, w), HashOf(widthText(w)));
    }
    // A sweep over float bit patterns: every exponent, signs and mantissas.
    for (uint64_t bits = 0; bits < (uint64_t(1) << 32); bits += 100003) {
        float w;
        const uint32_t pattern = uint32_t(bits);
        // Copying the bytes reinterprets the pattern as a float without breaking the aliasing
        // rules or converting the value.
        std::memcpy(&w, &pattern, sizeof w);
        // ASSERT stops at the first mismatch, since one formatting mistake could otherwise print
        // thousands of failures.
        ASSERT_EQ(CVXLogSolidPen::GetHashCodeEx(kOn, 0xFF000000, w), HashOf(widthText(w))) << "bits " << pattern;
    }
    // The ends of the signed range: 0x80000000 is -2147483648, whose magnitude does not fit in an
    // int32, so a digit writer cannot simply negate it. 0x7FFFFFFF below is the largest positive
    // value.
    EXPECT_EQ(CVXLogSolidBorder::GetHashCodeEx(kOff, 0x80000000, -1.25f), HashOf(u"2:0:-2147483648:-1.250000"));
    EXPECT_EQ(CVXLogShadow::GetHashCodeEx(kOn, 0, 255, 0.0f), HashOf(u"5:1:0:255:0.000000"));
    EXPECT_EQ(CVXLogSolidBrush::GetHashCodeEx(kOn, 0x7FFFFFFF), HashOf(u"4:1:1:2147483647"));
}

TEST(LogObject, FlagsDefaultToEnabledAndUpdateWithoutRehashing)
{
    CVXLogSolidPen pen(0xFF000000, 2.0f);
    EXPECT_EQ(pen.GetObjFlag()->Get(), CVXLogObjFlag::kEnable);
    const uint32_t hash = pen.GetHashCode();

    // The result tells whether the flags changed: null is ignored, and kOn equals the default a
    // new pen already has, so both answer 0.
    EXPECT_EQ(pen.UpdateObjFlag(nullptr), 0);
    EXPECT_EQ(pen.UpdateObjFlag(&kOn), 0);
    EXPECT_EQ(pen.UpdateObjFlag(&kTiledOn), 1);
    EXPECT_EQ(pen.GetObjFlag()->Get(), 0x03);
    EXPECT_EQ(pen.IsTileMode(), 1);
    // The hash keeps the flags given at construction. After an update it no longer describes the
    // current flags, so the same flags passed to the constructor would give another code.
    EXPECT_EQ(pen.GetHashCode(), hash);

    const CVXLogSolidPen disabled(0xFF000000, 2.0f, &kOff);
    EXPECT_EQ(disabled.IsEnable(), 0);
    EXPECT_NE(disabled.GetHashCode(), hash) << "flags enter the hash text";
    EXPECT_EQ(disabled.IsEqual(pen), 0);
    // The pen now carries 0x03 and the fresh one 0x01, yet they compare equal: a flag update does
    // not affect equality, whereas the flags given to the constructor above do.
    EXPECT_EQ(CVXLogSolidPen(0xFF000000, 2.0f).IsEqual(pen), 1);
}

TEST(LogObject, ContextAndKindCodes)
{
    // Filled by a lambda called on the spot, because a braced list would have to copy the pairs
    // and a unique_ptr cannot be copied. The result can still be const.
    const std::vector<std::pair<Obj, EVX_LOG_OBJ_TYPE>> cases = [] {
        std::vector<std::pair<Obj, EVX_LOG_OBJ_TYPE>> v;
        v.emplace_back(new CVXLogFont(u"Arial", 0, 20), EVX_LOG_OBJ_FONT);
        v.emplace_back(new CVXLogNullBorder, EVX_LOG_OBJ_BORDER);
        v.emplace_back(new CVXLogSolidPen(0xFF000000, 1.0f), EVX_LOG_OBJ_PEN);
        v.emplace_back(new CVXLogImgBrush(3, 255), EVX_LOG_OBJ_BRUSH);
        v.emplace_back(new CVXLogShadow(0xFF000000, 1, 1.0f), EVX_LOG_OBJ_SHADOW);
        v.emplace_back(new CVXLogImg(2, 0), EVX_LOG_OBJ_IMAGE);
        return v;
    }();
    for (const auto& [object, kind] : cases) {
        EXPECT_EQ(object->GetObjType(), kind);
        EXPECT_EQ(object->GetContextType(), EVX_LOG_CONTEXT_OBJECT);
    }
}

TEST(LogObject, NullKindsDrawNothingWhateverTheirFlags)
{
    CVXLogNullPen pen;
    const CVXLogNullBorder border;
    const CVXLogNullBrush brush;
    EXPECT_EQ(pen.GetType(), EVX_PEN_NULL);
    EXPECT_EQ(border.GetType(), EVX_BORDER_NULL);
    EXPECT_EQ(brush.GetType(), EVX_BRUSH_NULL);
    // The casts give the braced list a single element type; three unrelated pointer types would
    // leave the loop nothing to deduce.
    for (const CVXLogObject* o : {static_cast<const CVXLogObject*>(&pen), static_cast<const CVXLogObject*>(&border),
                                  static_cast<const CVXLogObject*>(&brush)}) {
        EXPECT_EQ(o->IsNullType(), 1);
        EXPECT_EQ(o->IsEmpty(), 1);
        EXPECT_EQ(o->GetObjFlag()->Get(), CVXLogObjFlag::kEnable);
    }
    EXPECT_EQ(pen.GetWidth(), 0.0f);
    EXPECT_EQ(border.GetRatio(), 1.0f);
    EXPECT_EQ(border.GetWidth(), 0.0f);

    const uint32_t hash = pen.GetHashCode();
    // The update must not leak into copies: both the clone and the copy-constructed pen below come
    // out with just the enable bit, and the hash stays that of "3:0".
    pen.UpdateObjFlag(&kTiledOn);
    const std::unique_ptr<CVXLogObject> clone(pen.Clone());
    EXPECT_EQ(clone->GetObjFlag()->Get(), CVXLogObjFlag::kEnable) << "null objects carry no other flag";
    EXPECT_EQ(clone->GetHashCode(), hash);
    EXPECT_EQ(CVXLogNullPen(pen).GetObjFlag()->Get(), CVXLogObjFlag::kEnable);
}

// What counts as empty differs by kind. A pen needs both width and alpha, but a border looks at
// its ratio and ignores a clear colour. Two-colour brushes are empty when both colours are clear.
// A font goes by its height even without a name, and a shadow needs a type, a ratio and alpha. NaN
// widths and ratios do not count as 0.
TEST(LogObject, EmptyRulesPerKind)
{
    const float nan = std::nanf("");
    const struct {
        const char* label;
        Obj object;
        int empty;
    } cases[] = {
        {"pen of width 0", Obj(new CVXLogSolidPen(0xFF000000, 0.0f)), 1},
        {"pen of alpha 0", Obj(new CVXLogSolidPen(0x00FFFFFF, 2.0f)), 1},
        {"pen of NaN width", Obj(new CVXLogSolidPen(0xFF000000, nan)), 0},
        {"visible pen", Obj(new CVXLogSolidPen(0x01000000, 0.5f)), 0},
        {"border of ratio 0", Obj(new CVXLogSolidBorder(0xFF000000, 0.0f)), 1},
        {"transparent border of ratio 1", Obj(new CVXLogSolidBorder(0x00000000, 1.0f)), 0},
        {"border of NaN ratio", Obj(new CVXLogSolidBorder(0xFF000000, nan)), 0},
        {"brush of alpha 0", Obj(new CVXLogSolidBrush(0x00FF0000)), 1},
        {"brush of alpha 1", Obj(new CVXLogSolidBrush(0x01FF0000)), 0},
        {"gradient of two clear colours", Obj(new CVXLogGradientBrush(0x00FF0000, 0x000000FF, EVX_GRADIENT_VERTICAL)),
         1},
        {"gradient with one visible colour",
         Obj(new CVXLogGradientBrush(0x00FF0000, 0x800000FF, EVX_GRADIENT_VERTICAL)), 0},
        {"pattern of two clear colours", Obj(new CVXLogPatternBrush(0, 0, 2)), 1},
        {"image brush of opacity 0", Obj(new CVXLogImgBrush(1, 0)), 1},
        {"image brush of opacity 1", Obj(new CVXLogImgBrush(1, 1)), 0},
        {"named font of height 0", Obj(new CVXLogFont(u"Arial", 0, 0)), 1},
        {"unnamed font of height 12", Obj(new CVXLogFont(nullptr, 0, 12)), 0},
        {"shadow of type 0", Obj(new CVXLogShadow(0xFF000000, 0, 1.0f)), 1},
        {"shadow of ratio 0", Obj(new CVXLogShadow(0xFF000000, 1, 0.0f)), 1},
        {"shadow of alpha 0", Obj(new CVXLogShadow(0x00FFFFFF, 1, 1.0f)), 1},
        {"visible shadow", Obj(new CVXLogShadow(0xFF000000, 1, 1.0f)), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.object->IsEmpty(), c.empty) << c.label;

    // Null is narrower than empty. A shadow is null through type 0 alone, and a pen of width 0 is
    // empty while keeping its solid type, so the two questions cannot stand in for each other.
    EXPECT_EQ(CVXLogShadow(0xFF000000, 1, 0.0f).IsNullType(), 0) << "empty but not null";
    EXPECT_EQ(CVXLogShadow(0xFF000000, 0, 1.0f).IsNullType(), 1);
    EXPECT_EQ(CVXLogSolidPen(0xFF000000, 0.0f).IsNullType(), 0);
}

TEST(LogObject, ClonesAndCopiesAreFullValues)
{
    for (const HashCase& c : HashCases()) {
        SCOPED_TRACE(c.label);
        const Obj object = c.make();
        object->UpdateObjFlag(&kOff); // a flag change the hash does not see
        const Obj clone(object->Clone());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetHashCode(), object->GetHashCode());
        EXPECT_EQ(clone->GetObjType(), object->GetObjType());
        EXPECT_EQ(clone->IsEmpty(), object->IsEmpty());
        // Null kinds are left out because their clones go back to the enable bit and do not carry
        // the updated flags, as NullKindsDrawNothingWhateverTheirFlags shows.
        if (object->IsNullType() == 0) {
            EXPECT_EQ(clone->GetObjFlag()->Get(), 0);
        }
        // Compares the dynamic types, so a subclass that inherited Clone() from a sibling or
        // parent and returned that type would be caught even with equal hashes.
        EXPECT_EQ(typeid(*clone), typeid(*object));
    }

    // Texts are copied deeply.
    CVXLogFont font(u"Arial", EVX_FONT_BOLD, 20, &kTiledOn);
    const Obj clone(font.Clone());
    CVXLogFont copy(font);
    // The rename comes after both the clone and the copy were taken. Had they shared the name's
    // buffer, they would now read Courier or point to released memory.
    font.SetName(u"Courier");
    const auto& cloned = static_cast<const CVXLogFont&>(*clone);
    EXPECT_EQ(std::u16string(cloned.GetName()), u"Arial");
    EXPECT_EQ(std::u16string(copy.GetName()), u"Arial");
    EXPECT_EQ(cloned.GetStyle(), EVX_FONT_BOLD);
    EXPECT_EQ(cloned.GetHeight(), 20);
    EXPECT_EQ(cloned.GetObjFlag()->Get(), 0x03);
    copy = font;
    EXPECT_EQ(std::u16string(copy.GetName()), u"Courier");
    EXPECT_EQ(copy.GetHashCode(), font.GetHashCode());

    CVXLogImgBrush brush(u"a.png", 200);
    CVXLogImgBrush other(7, 100);
    // Assigning a brush named by path over one named by index has to replace the whole identity:
    // index 7 must give way to -1, or the brush would carry both a path and an index.
    other = brush;
    EXPECT_EQ(std::u16string(other.GetPath()), u"a.png");
    EXPECT_EQ(other.GetIndex(), -1);
    EXPECT_EQ(other.GetOpacity(), 200);
    EXPECT_EQ(other.GetHashCode(), brush.GetHashCode());
}

TEST(LogObject, CreateWithoutARecordAnswersNull)
{
    for (const HashCase& c : HashCases())
        EXPECT_EQ(c.make()->Create(nullptr), nullptr) << c.label;
}

TEST(LogFont, SettersAnswerWhetherTheyChangedSomething)
{
    CVXLogFont font(u"Arial", 0, 20);
    const uint32_t hash = font.GetHashCode();

    EXPECT_EQ(font.SetHeight(20), 0);
    EXPECT_EQ(font.GetHashCode(), hash);
    EXPECT_EQ(font.SetStyle(0), 0);
    EXPECT_EQ(font.SetName(u"Arial"), 0);
    // Null and the empty string mean different things here. Null leaves the name alone and answers
    // 0, while u"" further down removes the name, after which GetName() is null and the hash is 0.
    EXPECT_EQ(font.SetName(nullptr), 0);
    EXPECT_EQ(font.GetHashCode(), hash);

    EXPECT_EQ(font.SetHeight(24), 1);
    // Unlike a flag update, a setter that changes a value rebuilds the hash at once, so a font
    // held under its old hash code would no longer be found there.
    EXPECT_EQ(font.GetHashCode(), HashOf(u"1:1:24:0:Arial"));
    EXPECT_EQ(font.SetStyle(EVX_FONT_UNDERLINE), 1);
    EXPECT_EQ(font.IsUnderline(), 1);
    EXPECT_EQ(font.IsBold() + font.IsItalic(), 0);
    EXPECT_EQ(font.SetName(u"ARIAL"), 1) << "names compare case-sensitively";
    EXPECT_EQ(font.GetHashCode(), HashOf(u"1:1:24:4:ARIAL"));
    EXPECT_EQ(font.SetName(u""), 1);
    EXPECT_EQ(font.GetName(), nullptr);
    EXPECT_EQ(font.GetHashCode(), 0u);

    CVXLogFont unnamed;
    EXPECT_EQ(unnamed.GetHashCode(), 0u);
    EXPECT_EQ(unnamed.IsEmpty(), 1);
    EXPECT_EQ(unnamed.SetName(u"Serif"), 1);
    // A default font has height 0, style 0 and the enable bit, but no hash until it is named. The
    // name alone completes the text to 1:1:0:0:Serif.
    EXPECT_EQ(unnamed.GetHashCode(), HashOf(u"1:1:0:0:Serif"));
}

TEST(LogShadow, SetRehashes)
{
    CVXLogShadow shadow(0xFF000000, 1, 0.5f);
    shadow.Set(0x80102030, 2, 1.25f);
    EXPECT_EQ(shadow.GetColor(), 0x80102030u);
    EXPECT_EQ(shadow.GetShadowType(), 2);
    EXPECT_EQ(shadow.GetRatio(), 1.25f);
    // The text must hold the new values in every field: 0x80102030 as a signed number is
    // 2148540464 - 4294967296 = -2146426832.
    EXPECT_EQ(shadow.GetHashCode(), HashOf(u"5:1:-2146426832:2:1.250000"));
}

TEST(LogImg, NamedByPathOrIdWithABackground)
{
    CVXLogImg image(u"/a/b.png", 0);
    EXPECT_EQ(image.IsBGTransColor(), 1);
    // Background 0 means transparent, and the getter then answers null and not a pointer to 0.
    // Callers have to test the pointer before reading the colour, as the ASSERT further down does.
    EXPECT_EQ(image.GetBGColor(), nullptr);
    EXPECT_EQ(image.IsEmpty(), 0) << "an image is never empty";
    EXPECT_EQ(image.IsNullType(), 0);
    EXPECT_EQ(image.GetResUnitID().IsEmpty(), 1);
    EXPECT_EQ(std::u16string(image.GetPath()), u"/a/b.png");

    const uint32_t plain = image.GetHashCode();
    EXPECT_EQ(image.SetBGColor(0), 0);
    EXPECT_EQ(image.SetBGColor(0x00204080), 1);
    EXPECT_EQ(image.SetBGColor(0x00204080), 0);
    EXPECT_NE(image.GetHashCode(), plain);
    // The background is part of the identity: 0x00204080 is 2097152 + 16384 + 128 = 2113664, which
    // replaces the 0 in the text.
    EXPECT_EQ(image.GetHashCode(), HashOf(u"6:1:2113664:/a/b.png"));
    ASSERT_NE(image.GetBGColor(), nullptr);
    EXPECT_EQ(*image.GetBGColor(), 0x00204080u);

    const std::unique_ptr<CVXLogObject> clone(image.Clone());
    const auto& cloned = static_cast<const CVXLogImg&>(*clone);
    EXPECT_EQ(*cloned.GetBGColor(), 0x00204080u);
    EXPECT_EQ(cloned.GetHashCode(), image.GetHashCode());
    EXPECT_EQ(std::u16string(cloned.GetPath()), u"/a/b.png");

    const CVXLogImg row(7, 0);
    EXPECT_EQ(row.GetPath(), nullptr);
    EXPECT_TRUE(row.GetResUnitID() == CVXResUnitID(7));
}

// The two questions differ. IsSupportExtLog also looks at the object, so a gradient of one colour
// or of clear colours answers 0 for a size, while GetExtLogObject goes by the value's type and
// still builds an extension for it. Callers who want to know whether an extension is worthwhile
// have to ask the first one.
TEST(LogExtension, WhichKindsTakeWhichValues)
{
    CVXSizeValue size(ST_SIZE{200, 100});
    CVXFloatValue scale(1.5f);
    CVXIntValue number(7);
    CVXLogGradientBrush gradient(0xFFFF0000, 0xFF0000FF, EVX_GRADIENT_VERTICAL);
    CVXLogGradientBrush flat(0xFFFF0000, 0xFFFF0000, EVX_GRADIENT_VERTICAL);
    CVXLogGradientBrush clear(0x00FF0000, 0x000000FF, EVX_GRADIENT_VERTICAL);
    CVXLogImgBrush picture(3, 255);
    CVXLogFont font(u"Arial", 0, 20);
    CVXLogSolidPen pen(0xFF000000, 1.0f);
    CVXLogPatternBrush pattern(0xFFFF0000, 0xFF0000FF, 1);

    const struct {
        const char* label;
        CVXLogObject& object;
        CVXXValue* value;
        int supported;
        EVX_VALUE_TYPE made; // EVX_VALUE_NONE: no extension
    } cases[] = {
        {"gradient, size", gradient, &size, 1, EVX_VALUE_SIZE},
        {"gradient, float", gradient, &scale, 0, EVX_VALUE_NONE},
        {"gradient of one colour, size", flat, &size, 0, EVX_VALUE_SIZE},
        {"gradient of clear colours, size", clear, &size, 0, EVX_VALUE_SIZE},
        {"image brush, size", picture, &size, 1, EVX_VALUE_SIZE},
        {"image brush, int", picture, &number, 0, EVX_VALUE_NONE},
        {"font, float", font, &scale, 1, EVX_VALUE_FLOAT},
        {"font, size", font, &size, 0, EVX_VALUE_NONE},
        {"pen, float", pen, &scale, 0, EVX_VALUE_NONE},
        {"pattern, size", pattern, &size, 0, EVX_VALUE_NONE},
        {"gradient, null", gradient, nullptr, 0, EVX_VALUE_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.object.IsSupportExtLog(c.value), c.supported);
        // The caller owns the extension, but the extension merely points to its base. It is
        // destroyed at the end of each round while the base object lives on for later rows.
        const std::unique_ptr<CVXExtLogObject> ext(c.object.GetExtLogObject(c.value));
        if (c.made == EVX_VALUE_NONE) {
            EXPECT_EQ(ext, nullptr);
            continue;
        }
        ASSERT_NE(ext, nullptr);
        EXPECT_EQ(ext->GetExtValueType(), c.made);
        EXPECT_EQ(ext->GetBaseLogObject(), &c.object);
        EXPECT_EQ(ext->IsExtEqual(c.value), 1);
    }
}

TEST(LogExtension, HashContinuesTheBaseHash)
{
    CVXLogSolidBrush brush(0xFF000000);
    CVXLogFont font(u"Arial", 0, 20);
    const std::u16string brushText = u"4:1:1:-16777216";

    const CVXExtSizeLogObject size(&brush, ST_SIZE{200, 100});
    // The suffix is EX followed by the value, with width and height written one after the other.
    // Hashing base text and suffix as one string must give the same number as the extension's own
    // code.
    EXPECT_EQ(size.GetHashCode(), HashOf(brushText + u"EX200100"));
    const CVXExtFVLogObject scale(&font, 1.5f);
    EXPECT_EQ(scale.GetHashCode(), HashOf(u"1:1:20:0:ArialEX1.500000"));
    const CVXExtIVLogObject number(&brush, -7);
    EXPECT_EQ(number.GetHashCode(), HashOf(brushText + u"EX-7"));
    const CVXExtSizeLogObject negative(&brush, ST_SIZE{-1, 0});
    EXPECT_EQ(negative.GetHashCode(), HashOf(brushText + u"EX-10"));

    // Made once: a later change of the base is not followed.
    const uint32_t before = scale.GetHashCode();
    font.SetHeight(30);
    EXPECT_EQ(scale.GetHashCode(), before);

    CVXExtSizeLogObject unsized(&brush);
    // Without a size there is no value to add, so the code is 0 and not the base's hash. SetSize
    // then computes it, with the same result as passing the size to the constructor.
    EXPECT_EQ(unsized.GetHashCode(), 0u);
    unsized.SetSize(ST_SIZE{200, 100});
    EXPECT_EQ(unsized.GetHashCode(), size.GetHashCode());
    EXPECT_EQ(unsized.IsEqual(size), 1);
    EXPECT_NE(size.GetHashCode(), brush.GetHashCode());
}

TEST(LogExtension, ComparesValuesOfItsOwnTypeOnly)
{
    CVXLogSolidBrush brush(0xFF000000);
    CVXExtSizeLogObject size(&brush, ST_SIZE{200, 100});
    CVXSizeValue same(ST_SIZE{200, 100});
    CVXSizeValue taller(ST_SIZE{200, 101});
    CVXIntValue number(200);
    EXPECT_EQ(size.IsExtEqual(&same), 1);
    EXPECT_EQ(size.IsExtEqual(&taller), 0);
    EXPECT_EQ(size.IsExtEqual(&number), 0);
    EXPECT_EQ(size.IsExtEqual(nullptr), 0);
    // The pointer from GetExtValue() carries no value type, so the cast has to match what
    // GetExtValueType() reports.
    EXPECT_EQ(static_cast<ST_SIZE*>(size.GetExtValue())->height, 100);

    CVXExtFVLogObject scale(&brush, 0.5f);
    CVXFloatValue half(0.5f);
    CVXFloatValue nan(std::nanf(""));
    EXPECT_EQ(scale.IsExtEqual(&half), 1);
    // NaN is unequal to itself, so an extension made with it matches no value, not even another
    // NaN. A bytewise comparison would answer 1 here.
    EXPECT_EQ(CVXExtFVLogObject(&brush, std::nanf("")).IsExtEqual(&nan), 0) << "floats compare as floats";
    CVXExtIVLogObject number7(&brush, 7);
    CVXIntValue seven(7);
    EXPECT_EQ(number7.IsExtEqual(&seven), 1);
    EXPECT_EQ(number7.GetExtValueType(), EVX_VALUE_INT);
}

// Kind, flags and emptiness are asked of the base, so ext reports the tile mode that was set on
// picture. Clone() answers null for an extension, so code that clones through a CVXLogObject
// pointer must be ready for that.
TEST(LogExtension, FollowsItsBaseAndIsNeverCloned)
{
    CVXLogImgBrush picture(3, 255, &kTiledOn);
    CVXExtSizeLogObject ext(&picture, ST_SIZE{10, 10});
    EXPECT_EQ(ext.GetContextType(), EVX_LOG_CONTEXT_EXT);
    EXPECT_EQ(ext.GetObjType(), EVX_LOG_OBJ_BRUSH);
    EXPECT_EQ(ext.IsTileMode(), 1);
    EXPECT_EQ(ext.IsEnable(), 1);
    EXPECT_EQ(ext.IsEmpty(), 0);
    EXPECT_EQ(ext.IsGPOutline(), 0);
    EXPECT_EQ(ext.Clone(), nullptr);
    EXPECT_EQ(ext.Create(nullptr), nullptr);

    const CVXExtSizeLogObject copy(ext);
    EXPECT_EQ(copy.GetHashCode(), ext.GetHashCode());
    // The copy points to the same base and makes no clone of it, so picture must outlive both
    // extensions.
    EXPECT_EQ(copy.GetBaseLogObject(), &picture);
    EXPECT_EQ(copy.GetSize().width, 10);

    // A null base is allowed and yields an object that is null, empty and disabled. Its hash is 0
    // although a size was given, as there is no base hash to continue.
    const CVXExtSizeLogObject orphan(nullptr, ST_SIZE{1, 1});
    EXPECT_EQ(orphan.GetObjType(), EVX_LOG_OBJ_NONE);
    EXPECT_EQ(orphan.IsNullType(), 1);
    EXPECT_EQ(orphan.IsEmpty(), 1);
    EXPECT_EQ(orphan.IsEnable(), 0);
    EXPECT_EQ(orphan.GetHashCode(), 0u);
}

namespace {

// A realisation that only keeps what it was made from.
class FakeRealisation : public CVXRContext {
public:
    // Answers 1 on success and 0 for null, in which case whatever was held before stays.
    // SetLogObject stores a clone, so the caller keeps ownership of the object passed in.
    int Create(CVXLogObject* object) override
    {
        if (!object)
            return 0;
        SetLogObject(*object);
        return m_pLogObject ? 1 : 0;
    }
    // As a device object realising through an extension does.
    int CreateExt(CVXLogObject& object, CVXXValue* value)
    {
        if (!Create(&object))
            return 0;
        // Create() has to run first, as it replaces the held clone and drops the old extension.
        // The new extension is made from the held clone and not from the caller's object, since it
        // points to its base and the caller's object may be gone sooner. If the value's type does
        // not fit, the answer is 0 but the clone stays held.
        m_pExtLogObject = m_pLogObject->GetExtLogObject(value);
        return m_pExtLogObject ? 1 : 0;
    }
};

} // namespace

TEST(RContext, HoldsAClonePreferringTheExtensionHash)
{
    FakeRealisation realised;
    EXPECT_EQ(realised.GetHashCode(), 0u);
    EXPECT_EQ(realised.GetLogObject(), nullptr);
    EXPECT_EQ(realised.GetHandle(), nullptr);

    CVXLogGradientBrush brush(0xFFFF0000, 0xFF0000FF, EVX_GRADIENT_VERTICAL);
    ASSERT_EQ(realised.Create(&brush), 1);
    EXPECT_NE(realised.GetLogObject(), &brush);
    EXPECT_EQ(realised.GetHashCode(), brush.GetHashCode());
    EXPECT_EQ(realised.IsEqual(brush), 1);
    EXPECT_EQ(realised.IsEqual(CVXLogNullBrush()), 0);

    CVXSizeValue size(ST_SIZE{64, 32});
    ASSERT_EQ(realised.CreateExt(brush, &size), 1);
    // Built on the caller's brush while the held extension sits on the clone. The hashes still
    // agree because a clone has the same hash as its source, so a realisation can be looked up
    // without access to its clone.
    const CVXExtSizeLogObject wanted(&brush, ST_SIZE{64, 32});
    EXPECT_EQ(realised.GetHashCode(), wanted.GetHashCode());
    EXPECT_EQ(realised.IsEqual(wanted), 1);
    EXPECT_EQ(realised.IsEqual(brush), 1) << "the held clone still matches its source";

    // Replacing drops the extension with its clone (the sanitizer sees leaks).
    CVXLogSolidBrush solid(0xFF00FF00);
    // Going back to a plain object must also bring back the plain hash. An extension left over
    // from the gradient would still be preferred and hide the new brush's code.
    ASSERT_EQ(realised.Create(&solid), 1);
    EXPECT_EQ(realised.GetHashCode(), solid.GetHashCode());
}
