/*
 * Checks two kinds of record that work on drawing objects such as pens, brushes and fonts. A value
 * record holds optional fields, and an object's Create returns a changed copy of itself with those
 * fields applied. A difference record goes the other way: RegOther compares a first object with
 * others and collects a key for each property that differs. Once every property differs, or the
 * types do, the record is full and answers yes for any key. Hash codes serve throughout as a short
 * test that two objects are equal in all their properties.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "VXHash.h"
#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogImgBrush.h"
#include "VXLogObjValue.h"
#include "VXLogPen.h"
#include "VXLogShadow.h"
#include "VXOTLogObjValue.h"

namespace {

using Obj = std::unique_ptr<CVXLogObject>;

// Create hands out a new object, which the returned pointer then owns. The cast is unchecked, so
// Kind has to be the real type of the object passed in.
template <class Kind>
std::unique_ptr<Kind> Apply(const CVXLogObject& object, CVXLogObjValue& record)
{
    CVXLogObject* made = object.Create(&record);
    EXPECT_NE(made, nullptr);
    EXPECT_NE(made, &object);
    return std::unique_ptr<Kind>(static_cast<Kind*>(made));
}

// The keys below 256 a difference record answers, when it is not full.
std::set<int> Registered(const CVXOTLogObjValue& record)
{
    std::set<int> keys;
    // The loop counts in int because a uint8_t would wrap from 255 to 0 and never reach the end. A
    // full record would put all 256 keys into the set.
    for (int key = 0; key < 256; ++key)
        if (record.IsRegOtherValue(uint8_t(key)))
            keys.insert(key);
    return keys;
}

CVXLogObjFlag ValueFlags(uint8_t bits)
{
    CVXLogObjFlag f;
    f.SetEnable(bits & CVXLogObjFlag::kEnable);
    f.SetTileMode(bits & CVXLogObjFlag::kTileMode);
    return f;
}

// These flags differ from the ones an object gets when none are passed, which makes the flag byte
// count as one more difference in the tests below.
const CVXLogObjFlag kValueOff = ValueFlags(0);

} // namespace

TEST(LogObjValue, FieldsStayAbsentUntilSet)
{
    CVXLogFontValue font;
    EXPECT_EQ(font.GetObjType(), EVX_LOG_OBJ_FONT);
    EXPECT_EQ(font.GetContextType(), EVX_LOG_CONTEXT_VALUE);
    EXPECT_EQ(font.GetName(), nullptr);
    EXPECT_EQ(font.GetHeight(), nullptr);
    // Getters answer a pointer to the field, or null when it was never set. A height of 0 is
    // therefore a real value that would be applied, and callers have to test the pointer before
    // reading it.
    font.SetHeight(0);
    ASSERT_NE(font.GetHeight(), nullptr) << "absence is distinct from every value";
    EXPECT_EQ(*font.GetHeight(), 0);
    font.SetName(u"");
    ASSERT_NE(font.GetName(), nullptr);
    EXPECT_EQ(std::u16string(font.GetName()), u"");
    font.SetName(u"Serif");
    EXPECT_EQ(std::u16string(font.GetName()), u"Serif");
    // A null name removes the field, while the empty text above counts as a name that has been
    // set.
    font.SetName(nullptr);
    EXPECT_EQ(font.GetName(), nullptr);

    font.SetName(u"Serif");
    font.SetEnableBold(1);
    font.SetDisableItalic(1);
    // The style bits are kept apart from the optional fields, so a record that is used again after
    // Clear still switches bold on and italic off.
    font.Clear();
    EXPECT_EQ(font.GetName(), nullptr);
    EXPECT_EQ(font.GetHeight(), nullptr);
    EXPECT_EQ(font.IsEnableBold(), 1) << "Clear keeps the style bits";
    EXPECT_EQ(font.IsDisableItalic(), 1);
    font.SetEnableBold(0);
    EXPECT_EQ(font.IsEnableBold(), 0);

    CVXLogShadowValue shadow;
    EXPECT_EQ(shadow.GetObjType(), EVX_LOG_OBJ_SHADOW);
    shadow.SetShadowType(0);
    shadow.SetWidth(1.0f);
    shadow.SetRatio(2.0f);
    shadow.SetColor(0x80000000);
    EXPECT_EQ(*shadow.GetShadowType(), 0);
    EXPECT_EQ(*shadow.GetWidth(), 1.0f);
    EXPECT_EQ(*shadow.GetRatio(), 2.0f);
    EXPECT_EQ(*shadow.GetColor(), 0x80000000u);
    shadow.Clear();
    EXPECT_EQ(shadow.GetShadowType(), nullptr);
    EXPECT_EQ(shadow.GetWidth(), nullptr);
    EXPECT_EQ(shadow.GetRatio(), nullptr);
    EXPECT_EQ(shadow.GetColor(), nullptr);
    EXPECT_EQ(CVXLogBorderValue().GetObjType(), EVX_LOG_OBJ_BORDER);
}

TEST(LogObjValue, CopiesOwnTheirFields)
{
    CVXLogFontValue source;
    source.SetName(u"Serif");
    source.SetHeight(12);
    CVXLogFontValue copy(source);
    // The source changes after the copy, so a copy that shared the text or the height would show
    // the new values.
    source.SetName(u"Mono");
    source.SetHeight(14);
    EXPECT_EQ(std::u16string(copy.GetName()), u"Serif");
    EXPECT_EQ(*copy.GetHeight(), 12);
    copy = source;
    source.SetName(nullptr);
    EXPECT_EQ(std::u16string(copy.GetName()), u"Mono");
}

TEST(LogObjValue, FontAppliesNameHeightAndStyleBits)
{
    const CVXLogFont font(u"Arial", EVX_FONT_ITALIC | EVX_FONT_UNDERLINE, 20);

    CVXLogFontValue heightOnly;
    heightOnly.SetHeight(32);
    const auto taller = Apply<CVXLogFont>(font, heightOnly);
    EXPECT_EQ(taller->GetHeight(), 32);
    EXPECT_EQ(taller->GetStyle(), font.GetStyle());
    EXPECT_EQ(std::u16string(taller->GetName()), u"Arial");
    // The hash has to be worked out from the fields after the change. A hash carried over from the
    // source would still describe height 20.
    EXPECT_EQ(taller->GetHashCode(), CVXLogFont::GetHashCodeEx(*font.GetObjFlag(), u"Arial", 32, font.GetStyle()));

    CVXLogFontValue restyle;
    restyle.SetName(u"Courier");
    // The record holds one set of bits to switch on and another to switch off. Bold is in both and
    // ends up on; italic is only in the second and goes off.
    restyle.SetEnableBold(1);
    restyle.SetDisableBold(1); // on wins
    restyle.SetDisableItalic(1);
    const auto restyled = Apply<CVXLogFont>(font, restyle);
    EXPECT_EQ(restyled->IsBold(), 1);
    EXPECT_EQ(restyled->IsItalic(), 0);
    EXPECT_EQ(restyled->IsUnderline(), 1) << "bits in neither set stay";
    EXPECT_EQ(std::u16string(restyled->GetName()), u"Courier");
    // The literal fixes the hash text itself, with the unchanged height 20 and the new name, so a
    // change to its layout shows up here.
    EXPECT_EQ(restyled->GetHashCode(), vx::HashUnits(u"1:1:20:6:Courier"));
    EXPECT_EQ(std::u16string(font.GetName()), u"Arial") << "the source is not touched";

    // The record's kind is compared with the object's before any field is read, so a border's
    // ratio cannot reach a font.
    CVXLogBorderValue foreign;
    foreign.SetRatio(3.0f);
    const auto untouched = Apply<CVXLogFont>(font, foreign);
    EXPECT_EQ(untouched->GetHashCode(), font.GetHashCode()) << "a record of another kind changes nothing";
}

TEST(LogObjValue, BorderAndShadowApplyAllButTheWidth)
{
    const CVXLogSolidBorder border(0xFF000000, 1.0f);
    CVXLogBorderValue widthOnly;
    // The width can be set and read back on the record, but Create leaves it out, so the copy
    // hashes the same as the source.
    widthOnly.SetWidth(5.0f);
    EXPECT_EQ(Apply<CVXLogSolidBorder>(border, widthOnly)->GetHashCode(), border.GetHashCode());

    CVXLogBorderValue change;
    change.SetRatio(0.5f);
    change.SetColor(0xFFFF0000);
    const auto changed = Apply<CVXLogSolidBorder>(border, change);
    EXPECT_EQ(changed->GetRatio(), 0.5f);
    EXPECT_EQ(changed->GetColor(), 0xFFFF0000u);
    EXPECT_EQ(changed->GetHashCode(), CVXLogSolidBorder::GetHashCodeEx(*border.GetObjFlag(), 0xFFFF0000, 0.5f));

    const CVXLogShadow shadow(0xFF000000, 1, 0.5f);
    CVXLogShadowValue shade;
    shade.SetShadowType(3);
    shade.SetWidth(9.0f);
    shade.SetColor(0x40000000);
    const auto shaded = Apply<CVXLogShadow>(shadow, shade);
    EXPECT_EQ(shaded->GetShadowType(), 3);
    EXPECT_EQ(shaded->GetRatio(), 0.5f);
    EXPECT_EQ(shaded->GetColor(), 0x40000000u);
    // The expected hash has no part for the width of 9 set above. The ratio stays at 0.5 because
    // the record holds none.
    EXPECT_EQ(shaded->GetHashCode(), CVXLogShadow::GetHashCodeEx(*shadow.GetObjFlag(), 0x40000000, 3, 0.5f));

    // The kinds that take no record answer an unchanged copy.
    const CVXLogSolidPen pen(0xFF000000, 2.0f);
    EXPECT_EQ(Apply<CVXLogSolidPen>(pen, change)->GetHashCode(), pen.GetHashCode());
    const CVXLogNullBorder none;
    EXPECT_EQ(Apply<CVXLogNullBorder>(none, change)->GetHashCode(), none.GetHashCode());
}

TEST(OTLogObjValue, DifferenceRecordsCannotBeCopied)
{
    EXPECT_FALSE(std::is_copy_constructible_v<CVXOTLogPenValue>);
    EXPECT_FALSE(std::is_copy_assignable_v<CVXOTLogFontValue>);
}

TEST(OTLogObjValue, EqualObjectsRegisterNothing)
{
    CVXLogSolidPen pen(0xFF000000, 2.0f);
    CVXLogSolidPen copy(pen);
    CVXOTLogPenValue record;
    EXPECT_EQ(record.GetContextType(), EVX_LOG_CONTEXT_OTVALUE);
    // Comparing equal objects adds no key, and a null on either side is passed over without
    // counting as a difference.
    record.RegOther(&pen, &copy);
    record.RegOther(&pen, nullptr);
    record.RegOther(nullptr, &pen);
    EXPECT_EQ(record.IsNull(), 1);
    EXPECT_EQ(record.IsFull(), 0);
    EXPECT_EQ(record.IsRegOtherValue(EVX_OT_PEN_WIDTH), 0);
}

TEST(OTLogObjValue, PenRecordFillsUp)
{
    CVXLogSolidPen first(0xFF000000, 2.0f);
    CVXLogSolidPen wider(0xFFFF0000, 3.0f);
    CVXLogSolidPen disabled(0xFF000000, 2.0f, &kValueOff);

    CVXOTLogPenValue record;
    record.RegOther(&first, &wider);
    EXPECT_EQ(Registered(record), (std::set<int>{EVX_OT_PEN_WIDTH, EVX_OT_PEN_COLOR}));
    EXPECT_EQ(record.IsNull(), 0);
    EXPECT_EQ(record.IsFull(), 0);
    // The third pen differs from the first only in its flags. Added to the width and colour
    // registered before, that makes three of three and the record turns full.
    record.RegOther(&first, &disabled);
    EXPECT_EQ(record.IsFull(), 1) << "width, colour and flags: all three differ";
    EXPECT_EQ(record.IsNull(), 0) << "a full record is not \"no difference\"";
    // Key 42 was never registered. A full record answers yes to it as well, so only a partial
    // record can tell which properties differ.
    EXPECT_EQ(record.IsRegOtherValue(42), 1);
}

TEST(OTLogObjValue, DifferentTypesMakeTheRecordFullAtOnce)
{
    CVXLogSolidPen solid(0xFF000000, 2.0f);
    CVXLogNullPen none;
    CVXOTLogPenValue pens;
    // Objects of different types have no common properties to compare, so one call fills the
    // record without registering single keys.
    pens.RegOther(&solid, &none);
    EXPECT_EQ(pens.IsFull(), 1);
    EXPECT_EQ(pens.IsNull(), 0);
    EXPECT_EQ(pens.IsRegOtherValue(0), 1);
    EXPECT_EQ(pens.IsRegOtherValue(255), 1);

    CVXLogSolidBrush brush(0xFF000000);
    CVXLogGradientBrush gradient(0xFF000000, 0xFFFFFFFF, EVX_GRADIENT_VERTICAL);
    CVXOTLogBrushValue brushes;
    brushes.RegOther(&brush, &gradient);
    EXPECT_EQ(brushes.IsFull(), 1);
    EXPECT_EQ(brushes.IsNull(), 0);

    // A full record stays as it is.
    CVXLogSolidBrush other(0xFFFF0000);
    // These two brushes have the same type and differ in colour alone, yet the record does not
    // fall back to a partial one.
    brushes.RegOther(&brush, &other);
    EXPECT_EQ(brushes.IsFull(), 1);
}

TEST(OTLogObjValue, ObjectsOfAnotherKindAreIgnored)
{
    CVXLogSolidBrush brush(0xFF000000);
    CVXLogSolidPen pen(0xFF000000, 1.0f);
    CVXLogShadow shadow(0xFF000000, 1, 1.0f);
    CVXOTLogPenValue record;
    // A brush against a pen is not the same case as two types of pen. If either object is of
    // another kind than the record, the call is ignored and the record stays empty.
    record.RegOther(&brush, &pen);
    record.RegOther(&pen, &shadow);
    EXPECT_EQ(record.IsNull(), 1);
    EXPECT_EQ(record.IsFull(), 0);
}

TEST(OTLogObjValue, EachPropertyRegistersItsKey)
{
    // Passed to the second pen of one case, these flags are all that sets it apart, so the flag
    // key alone is expected there.
    const CVXLogObjFlag tiled = ValueFlags(0x03);
    // Each row changes just the properties whose keys it lists. For image brushes the key follows
    // the second object: going from an index to a path registers the path, and going back
    // registers the index. Names and paths are compared with regard to case, so a.png and A.png
    // differ.
    const struct {
        const char* label;
        Obj first;
        Obj other;
        std::unique_ptr<CVXOTLogObjValue> record;
        std::set<int> keys;
    } cases[] = {
        {"pen width", Obj(new CVXLogSolidPen(0xFF000000, 1.0f)), Obj(new CVXLogSolidPen(0xFF000000, 1.5f)),
         std::make_unique<CVXOTLogPenValue>(), {EVX_OT_PEN_WIDTH}},
        {"pen flags", Obj(new CVXLogSolidPen(0xFF000000, 1.0f)), Obj(new CVXLogSolidPen(0xFF000000, 1.0f, &tiled)),
         std::make_unique<CVXOTLogPenValue>(), {EVX_OT_FLAG}},
        {"border ratio", Obj(new CVXLogSolidBorder(0xFF000000, 1.0f)), Obj(new CVXLogSolidBorder(0xFF000000, 2.0f)),
         std::make_unique<CVXOTLogBorderValue>(), {EVX_OT_BORDER_RATIO}},
        {"border colour", Obj(new CVXLogSolidBorder(0xFF000000, 1.0f)), Obj(new CVXLogSolidBorder(0xFE000000, 1.0f)),
         std::make_unique<CVXOTLogBorderValue>(), {EVX_OT_BORDER_COLOR}},
        {"solid brush colour", Obj(new CVXLogSolidBrush(0xFF000000)), Obj(new CVXLogSolidBrush(0xFF000001)),
         std::make_unique<CVXOTLogBrushValue>(), {EVX_OT_BRUSH_SOLID_COLOR}},
        {"gradient first colour", Obj(new CVXLogGradientBrush(1, 2, EVX_GRADIENT_VERTICAL)),
         Obj(new CVXLogGradientBrush(3, 2, EVX_GRADIENT_VERTICAL)), std::make_unique<CVXOTLogBrushValue>(),
         {EVX_OT_BRUSH_GRADIENT_COLOR1}},
        {"gradient second colour and type", Obj(new CVXLogGradientBrush(1, 2, EVX_GRADIENT_VERTICAL)),
         Obj(new CVXLogGradientBrush(1, 3, EVX_GRADIENT_HORIZONTAL)), std::make_unique<CVXOTLogBrushValue>(),
         {EVX_OT_BRUSH_GRADIENT_COLOR2, EVX_OT_BRUSH_GRADIENT_TYPE}},
        {"pattern colours and style", Obj(new CVXLogPatternBrush(1, 2, 5)), Obj(new CVXLogPatternBrush(4, 3, 6)),
         std::make_unique<CVXOTLogBrushValue>(),
         {EVX_OT_BRUSH_PATTERN_COLOR1, EVX_OT_BRUSH_PATTERN_COLOR2, EVX_OT_BRUSH_PATTERN_STYLE}},
        {"image opacity", Obj(new CVXLogImgBrush(1, 255)), Obj(new CVXLogImgBrush(1, 128)),
         std::make_unique<CVXOTLogBrushValue>(), {EVX_OT_BRUSH_IMAGE_OPACITY}},
        {"image index", Obj(new CVXLogImgBrush(1, 255)), Obj(new CVXLogImgBrush(2, 255)),
         std::make_unique<CVXOTLogBrushValue>(), {EVX_OT_BRUSH_IMAGE_INDEX}},
        {"image index, then a path", Obj(new CVXLogImgBrush(1, 255)), Obj(new CVXLogImgBrush(u"b.png", 255)),
         std::make_unique<CVXOTLogBrushValue>(), {EVX_OT_BRUSH_IMAGE_PATH}},
        {"image path, then an index", Obj(new CVXLogImgBrush(u"a.png", 255)), Obj(new CVXLogImgBrush(4, 255)),
         std::make_unique<CVXOTLogBrushValue>(), {EVX_OT_BRUSH_IMAGE_INDEX}},
        {"image paths", Obj(new CVXLogImgBrush(u"a.png", 255)), Obj(new CVXLogImgBrush(u"A.png", 255)),
         std::make_unique<CVXOTLogBrushValue>(), {EVX_OT_BRUSH_IMAGE_PATH}},
        {"font height", Obj(new CVXLogFont(u"Arial", 0, 20)), Obj(new CVXLogFont(u"Arial", 0, 21)),
         std::make_unique<CVXOTLogFontValue>(), {EVX_OT_FONT_HEIGHT}},
        {"font style and name case", Obj(new CVXLogFont(u"Arial", 0, 20)), Obj(new CVXLogFont(u"arial", 2, 20)),
         std::make_unique<CVXOTLogFontValue>(), {EVX_OT_FONT_STYLE, EVX_OT_FONT_NAME}},
        {"shadow type", Obj(new CVXLogShadow(0xFF000000, 1, 1.0f)), Obj(new CVXLogShadow(0xFF000000, 2, 1.0f)),
         std::make_unique<CVXOTLogShadowValue>(), {EVX_OT_SHADOW_TYPE}},
        {"shadow ratio and colour", Obj(new CVXLogShadow(0xFF000000, 1, 1.0f)),
         Obj(new CVXLogShadow(0xFF0000FF, 1, 0.5f)), std::make_unique<CVXOTLogShadowValue>(),
         {EVX_OT_SHADOW_RATIO, EVX_OT_SHADOW_COLOR}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.record->RegOther(c.first.get(), c.other.get());
        // This has to hold before the keys are compared, since a full record would answer to every
        // key and hide the ones really registered.
        EXPECT_EQ(c.record->IsFull(), 0);
        EXPECT_EQ(Registered(*c.record), c.keys);
        EXPECT_EQ(c.record->GetObjType(), c.first->GetObjType());
    }
}

TEST(OTLogObjValue, FullCountsPerKind)
{
    const CVXLogObjFlag off = kValueOff;
    // The number in each label is the count of properties plus one for the flags. One record class
    // serves all brushes, so the count follows the type of the brushes compared: a solid colour is
    // full at 2, a gradient at 4. An image is full at 3, since its index and its path share one
    // place.
    const struct {
        const char* label;
        Obj first;
        Obj other;
        std::unique_ptr<CVXOTLogObjValue> record;
    } cases[] = {
        // Every property and the flag byte differ: the count is reached.
        {"solid brush (2)", Obj(new CVXLogSolidBrush(1)), Obj(new CVXLogSolidBrush(2, &off)),
         std::make_unique<CVXOTLogBrushValue>()},
        {"gradient (4)", Obj(new CVXLogGradientBrush(1, 2, EVX_GRADIENT_VERTICAL)),
         Obj(new CVXLogGradientBrush(3, 4, EVX_GRADIENT_HORIZONTAL, &off)), std::make_unique<CVXOTLogBrushValue>()},
        {"image (3)", Obj(new CVXLogImgBrush(1, 255)), Obj(new CVXLogImgBrush(2, 0, &off)),
         std::make_unique<CVXOTLogBrushValue>()},
        {"pattern (4)", Obj(new CVXLogPatternBrush(1, 2, 3)), Obj(new CVXLogPatternBrush(4, 5, 6, &off)),
         std::make_unique<CVXOTLogBrushValue>()},
        {"border (3)", Obj(new CVXLogSolidBorder(1, 1.0f)), Obj(new CVXLogSolidBorder(2, 2.0f, &off)),
         std::make_unique<CVXOTLogBorderValue>()},
        {"font (4)", Obj(new CVXLogFont(u"A", 0, 1)), Obj(new CVXLogFont(u"B", 1, 2, &off)),
         std::make_unique<CVXOTLogFontValue>()},
        {"shadow (4)", Obj(new CVXLogShadow(1, 1, 1.0f)), Obj(new CVXLogShadow(2, 2, 2.0f, &off)),
         std::make_unique<CVXOTLogShadowValue>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.record->RegOther(c.first.get(), c.other.get());
        EXPECT_EQ(c.record->IsFull(), 1);
        EXPECT_EQ(c.record->IsNull(), 0);
    }

    // One property short of the count stays partial.
    CVXLogGradientBrush a(1, 2, EVX_GRADIENT_VERTICAL);
    CVXLogGradientBrush b(3, 4, EVX_GRADIENT_HORIZONTAL);
    CVXOTLogBrushValue gradients;
    gradients.RegOther(&a, &b);
    EXPECT_EQ(gradients.IsFull(), 0);
    EXPECT_EQ(Registered(gradients).size(), 3u);
}

TEST(OTLogObjValue, KeysAccumulateOverSeveralObjects)
{
    CVXLogFont first(u"Arial", 0, 20);
    CVXLogFont taller(u"Arial", 0, 24);
    CVXLogFont renamed(u"Serif", 0, 20);
    CVXLogFont tallerStill(u"Arial", 0, 30);
    CVXOTLogFontValue record;
    // Each call compares with the same first font, and the keys add up to a union. Height differs
    // twice but counts once, so two keys of four are registered and the record stays partial.
    record.RegOther(&first, &taller);
    record.RegOther(&first, &renamed);
    record.RegOther(&first, &tallerStill);
    EXPECT_EQ(Registered(record), (std::set<int>{EVX_OT_FONT_HEIGHT, EVX_OT_FONT_NAME}));
}
