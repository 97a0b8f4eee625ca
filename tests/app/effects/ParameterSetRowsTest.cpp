// Every video effect class against the parameter sets of the effect list
// (VideoParamSetFixture.h), through what its wrapper does on the real engine:
// the snapshot's keys, types and values in order, the saved attributes'
// names and texts in order, and how each attribute is read back.
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EffectSuite.h"
#include "VXIFFilter.h"
#include "VideoParamSetFixture.h"
#include "ZEEIFEffectRecords.h"
#include "ZEEIFVEffectFilter.h"
#include "ZEValueData.h"

using namespace effecttest;
using paramfixture::ParamRow;

namespace {

// An engine value of any of the types: one int or float, or a pair.
union Value {
    int i[2];
    float f[2];
};

Value Read(CVXIFFilter* filter, int id)
{
    Value value;
    std::memset(&value, 0, sizeof value);
    filter->GetValue(id, &value);
    return value;
}

int ValueType(char type)
{
    switch (type) {
    case 'f': return ZE_VALUE_FLOAT;
    case 'p': return ZE_VALUE_FPOINT;
    case 'z': return ZE_VALUE_FSIZE;
    case 'n': return ZE_VALUE_SIZE;
    default: return ZE_VALUE_INT;
    }
}

int Width(char type) { return type == 'p' || type == 'z' || type == 'n' ? 8 : 4; }

// What the engine holds, as the row's type gives it to a value list.
Value Expected(CVXIFFilter* filter, int id, char type)
{
    Value value = Read(filter, id);
    if (type == 'a')
        value.i[0] = value.i[0] == 1 ? 1 : 0;
    if (Width(type) == 4)
        value.i[1] = 0;
    return value;
}

// A value only an open panel shows is snapshot, saved and loaded as the
// closed panel leaves it.
Value ClosedOr(int effect, int id, Value value)
{
    if (int32_t closed = 0; ZE_VideoEffectPanelMarker(effect, id, &closed)) {
        value.i[0] = closed;
        value.i[1] = 0;
    }
    return value;
}

std::string SavedText(const Value& value, char type)
{
    if (type == 'f') {
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* scratch = doc.NewElement("x");
        scratch->SetAttribute("v", value.f[0]);
        return scratch->Attribute("v");
    }
    if (type == 'p' || type == 'z') {
        char text[96];
        std::snprintf(text, sizeof text, "%f:%f", value.f[0], value.f[1]);
        return text;
    }
    return std::to_string(value.i[0]);
}

std::vector<const ParamRow*> RowsOf(const char* set)
{
    std::vector<const ParamRow*> rows;
    for (const ParamRow& row : paramfixture::kParamRows)
        if (std::strcmp(row.set, set) == 0)
            rows.push_back(&row);
    return rows;
}

// The rows of one list in its order.
std::vector<const ParamRow*> InOrder(const std::vector<const ParamRow*>& rows, bool saved)
{
    std::vector<const ParamRow*> ordered;
    for (size_t at = 0; at < rows.size(); ++at)
        for (const ParamRow* row : rows)
            if ((saved ? row->savedAt : row->snapshotAt) == int(at))
                ordered.push_back(row);
    return ordered;
}

// One class against its set's rows.
void CheckClass(CVXInterface* engineInterface, const paramfixture::SetClasses& set, int id,
                const std::vector<const ParamRow*>& rows)
{
    const std::vector<const ParamRow*> snapshotRows = InOrder(rows, false);
    const std::vector<const ParamRow*> savedRows = InOrder(rows, true);
    SCOPED_TRACE(std::string(set.set) + ", effect " + std::to_string(id));
    std::unique_ptr<CZEEIFFilter> filter(ZE_NewVideoEffectFilter(id, engineInterface));
    ASSERT_NE(filter, nullptr);
    CVXIFFilter* engine = filter->GetFilter();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(filter->SnapshotValues(nullptr), set.withoutList);

    // Distinct values; an anchor mode of 2 tells the 1-or-0 reading
    // from the value as the engine holds it.
    int k = 0;
    for (const ParamRow* row : rows) {
        const char type = row->savedType != '-' ? row->savedType : row->snapshotType;
        ++k;
        Value value{};
        if (type == 'f' || type == 'p' || type == 'z') {
            value.f[0] = 0.25f * float(k) + 0.5f;
            value.f[1] = 0.0625f * float(k);
        } else if (type == 'n') {
            continue;
        } else {
            value.i[0] = row->id == 13 ? 2 : k + 1;
        }
        engine->SetValue(row->id, &value);
    }

    CZEValueData snapshot;
    ASSERT_EQ(filter->SnapshotValues(&snapshot), 1);
    int count = snapshot.GetCount();
    if (count > 0 && snapshot.GetAt(count - 1)->m_nKey == 10)
        --count; // the key frames, when the engine filter has some
    ASSERT_EQ(count, int(snapshotRows.size()));
    for (int i = 0; i < count; ++i) {
        const ParamRow& row = *snapshotRows[size_t(i)];
        SCOPED_TRACE("snapshot entry " + std::to_string(i) + ", parameter " + std::to_string(row.id));
        const CZETypeValue* entry = snapshot.GetAt(i);
        ASSERT_EQ(entry->m_nKey, row.id);
        EXPECT_EQ(entry->GetType(), ValueType(row.snapshotType));
        const Value expected = ClosedOr(id, row.id, Expected(engine, row.id, row.snapshotType));
        EXPECT_EQ(std::memcmp(entry->GetValueAddress(), &expected, size_t(Width(row.snapshotType))), 0);
    }

    XmlElement saved("CRFilter");
    filter->SaveXml(saved.get());
    const tinyxml2::XMLAttribute* attribute = saved.raw->FirstAttribute();
    for (const ParamRow* row : savedRows) {
        const std::string name = "VID" + std::to_string(row->id);
        SCOPED_TRACE("saved " + name);
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->Name(), name);
        EXPECT_EQ(attribute->Value(),
                  SavedText(ClosedOr(id, row->id, Expected(engine, row->id, row->savedType)), row->savedType));
        attribute = attribute->Next();
    }
    EXPECT_EQ(attribute, nullptr) << "no more attributes";

    // Each attribute alone into a fresh wrapper.
    for (const ParamRow* row : rows) {
        const std::string name = "VID" + std::to_string(row->id);
        SCOPED_TRACE("loading " + name + " as " + row->load);
        std::unique_ptr<CZEEIFFilter> fresh(ZE_NewVideoEffectFilter(id, engineInterface));
        ASSERT_NE(fresh, nullptr);
        const Value before = Read(fresh->GetFilter(), row->id);
        XmlElement element("CRFilter");
        Value expected{};
        switch (row->load) {
        case 'f':
            element.raw->SetAttribute(name.c_str(), "0.375");
            expected.f[0] = 0.375f;
            break;
        case 'p':
            element.raw->SetAttribute(name.c_str(), "0.25:0.625");
            expected.f[0] = 0.25f;
            expected.f[1] = 0.625f;
            break;
        default: // an int, or one that changes nothing
            element.raw->SetAttribute(name.c_str(), row->id == 13 ? "1" : "3");
            expected.i[0] = row->id == 13 ? 1 : 3;
            break;
        }
        fresh->LoadXml(element.get());
        const Value after = Read(fresh->GetFilter(), row->id);
        if (row->load == '-') {
            EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
            continue;
        }
        // The engine keeps a value in its range: the reference is the same
        // value handed over with the listed type.
        std::unique_ptr<CZEEIFFilter> reference(ZE_NewVideoEffectFilter(id, engineInterface));
        ASSERT_NE(reference, nullptr);
        reference->GetFilter()->SetValue(row->id, &expected);
        const Value held = ClosedOr(id, row->id, Read(reference->GetFilter(), row->id));
        EXPECT_EQ(std::memcmp(&after, &held, size_t(Width(row->load == 'p' ? 'p' : 'i'))), 0)
            << "read " << after.i[0] << " (" << after.f[0] << "), listed type gives " << held.i[0] << " ("
            << held.f[0] << ")";
    }
}

} // namespace

TEST_F(Effects, EveryClassSnapshotsSavesAndLoadsItsListedParameters)
{
    std::set<int> listed;
    for (const paramfixture::SetClasses& set : paramfixture::kSetClasses) {
        const std::vector<const ParamRow*> rows = RowsOf(set.set);
        ASSERT_FALSE(rows.empty()) << set.set;
        for (int id : set.ids) {
            EXPECT_TRUE(listed.insert(id).second) << id << " is in two sets";
            CheckClass(Engine(), set, id, rows);
        }
    }
    EXPECT_EQ(listed.size(), size_t(ZE_VIDEO_EFFECT_COUNT)) << "every class is in the list";
}
