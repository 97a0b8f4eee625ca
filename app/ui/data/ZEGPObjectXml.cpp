/*
 * Turns text and picture objects into "GPObject" XML and back. Saving has two routes that must
 * print alike: ZE_SaveGPObjectXml fills a tinyxml2 tree, while ZE_WriteGPObjectXmlText sends the
 * same elements to a text writer and builds trees just for the style units. Both pass units
 * through SaveUnit, which swaps file paths for their stored form when there is an owner.
 * ZE_DeferGPObjectXmlText converts the paths at once and prints later without the owner. Loading
 * reads the style units first, then the lines of runs whose indexes point into the pools, and
 * drops a half-loaded object on failure.
 */
#include "ZEGPObjectXml.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>
#include <tinyxml2.h>

#include "ZEFontFaces.h"
#include "ZEGPObject.h"
#include "ZEProjElement.h"
#include "ZEXmlInt.h"
#include "ZEXmlTextWriter.h"

namespace {

// The order of the saved pools, shared by SaveText, WriteTextText and StorePaths; both writers
// also state its length as the literal "Count" 4, so a new kind means changing those too. Kind 5
// is the shadow pool, whereas unit 5 of the attribute itself is a brush.
constexpr int kSavedPoolKinds[] = {4, 1, 2, 5};

// A unit naming a file is written with the path the document stores (the
// name inside a package, or nothing when the document keeps no such file);
// without a document the path stays as it is.
void SaveUnit(CZEProjElement& parent, const CZELogGCUnit& unit, int gpcuType)
{
    // Only a unit naming a file is copied (most are fonts, pens and plain
    // brushes); the lookup changes nothing.
    if (!parent.GetOwner() || !ZE_GetGCUnitPath(const_cast<CZELogGCUnit&>(unit))) {
        unit.SaveXml(parent.GetElement(), gpcuType);
        return;
    }
    // The stored path goes into a clone, so the object being saved keeps the path it works with.
    // If no clone or no path comes back, the unit is written unchanged.
    std::unique_ptr<CZELogGCUnit> copy(unit.Clone());
    CVXWString* path = copy ? ZE_GetGCUnitPath(*copy) : nullptr;
    if (!path) {
        unit.SaveXml(parent.GetElement(), gpcuType);
        return;
    }
    CVXWString stored;
    if (!parent.ConvertPath(2, path->GetString(), stored))
        stored.Empty();
    *path = stored;
    copy->SaveXml(parent.GetElement(), gpcuType);
}

void SaveUnitArr(CZEProjElement& attribute, const CZELogGCUnit* unit, int gpcuType)
{
    // Here the array holds exactly one unit, hence the fixed count; unit is dereferenced, so
    // callers test it for null first.
    std::unique_ptr<CZEProjElement> array = attribute.InsertNewChild("GCUnitArr");
    array->SetIntAttribute("Count", 1);
    SaveUnit(*array, *unit, gpcuType);
}

int SaveText(CZEProjElement& object, const CZEGPText& text)
{
    const CZEGPTextAtt* attribute = text.GetTextAtt();
    // These tests run before the first child is inserted, so a refusal leaves object without
    // children. Writable repeats them for the text route and must change with them.
    if (!attribute || !attribute->GetPools() || text.GetLines().empty())
        return 0;
    std::unique_ptr<CZEProjElement> att = object.InsertNewChild("GPObjectAtt");
    att->SetIntAttribute("Type", 1);
    std::unique_ptr<CZEProjElement> pools = att->InsertNewChild("GPUnitAttArr");
    pools->SetIntAttribute("Count", 4);
    for (const int kind : kSavedPoolKinds) {
        std::unique_ptr<CZEProjElement> pool = pools->InsertNewChild("GCUnitPool");
        pool->SetIntAttribute("Type", kind);
        const CZELogGCUnitPool* units = attribute->GetPools()->GetPool(kind);
        for (int i = 0; i < units->GetCount(); ++i)
            SaveUnit(*pool, *units->GetAt(i), 0);
        // Setting the count after the units is fine in a tree, since attributes print in the start
        // tag whatever was inserted before; only their mutual order, "Type" then "Count", shows in
        // the output.
        pool->SetIntAttribute("Count", units->GetCount());
    }
    // The alignment goes out only together with the brush, and WriteTextText keeps the same
    // condition.
    if (const CZELogGCUnit* brush = attribute->GetUnit(5)) {
        SaveUnitArr(*att, brush, 5);
        att->SetVIDAttribute(100, attribute->m_nHorAlign);
    }
    std::unique_ptr<CZEProjElement> lines = object.InsertNewChild("GPStrLineArr");
    for (const CZEGPStrLine& line : text.GetLines()) {
        std::unique_ptr<CZEProjElement> runs = lines->InsertNewChild("GPStrLine");
        for (const auto& run : line) {
            std::unique_ptr<CZEProjElement> element = runs->InsertNewChild("GPString");
            element->SetVIDWideTextAttribute(7, run->m_strText.GetLength() ? run->m_strText.GetString() : u"");
            // The numbers are indexes into the pools just written, not units. The shadow index
            // goes out under 6 although its pool has kind 5; LoadLines maps it back.
            element->SetVIDAttribute(1, run->m_nFont);
            element->SetVIDAttribute(2, run->m_nBorder);
            element->SetVIDAttribute(4, run->m_nBrush);
            element->SetVIDAttribute(6, run->m_nShadow);
        }
        runs->SetIntAttribute("Count", int(line.size()));
    }
    lines->SetIntAttribute("Count", int(text.GetLines().size()));
    return 1;
}

int SaveImage(CZEProjElement& object, const CZEGPImg& image)
{
    const CZEGPImgAtt* attribute = image.GetImgAtt();
    // Unit 7, the picture itself, is the one part a saved picture cannot do without.
    if (!attribute || !attribute->GetUnit(7))
        return 0;
    std::unique_ptr<CZEProjElement> att = object.InsertNewChild("GPObjectAtt");
    att->SetIntAttribute("Type", 2);
    SaveUnitArr(*att, attribute->GetUnit(7), 7);
    // These follow the unit array in the tree but still print in the start tag, after "Type";
    // WriteImageText has to send them before the array to get the same text.
    att->SetVIDFPointAttribute(8, attribute->m_offset[0], attribute->m_offset[1]);
    att->SetVIDFPointAttribute(9, attribute->m_scale[0], attribute->m_scale[1]);
    att->SetVIDAttribute(100, attribute->m_nFixedRatio);
    return 1;
}

// The text forms of SaveText and SaveImage. Each element's attributes come
// first in text, in the order the tree gets them; the style units, whose
// classes write only trees, are printed from scratch elements.

// "GCUnit" elements of units printed where out stands.
template <class Units>
void WriteUnitsText(CZEXmlTextWriter& out, CZEProjElementOwner* owner, const Units& units, int gpcuType)
{
    // The holder only collects the units: its children are printed, not its own tag, because the
    // caller has already opened the real enclosing element in out.
    tinyxml2::XMLElement* holder = out.NewScratchElement("GCUnitArr");
    // The wrapper carries owner to SaveUnit. With a null owner SaveUnit leaves paths as they are,
    // which the deferred print relies on.
    CZEProjElement parent(holder, owner);
    for (const CZELogGCUnit* unit : units)
        SaveUnit(parent, *unit, gpcuType);
    out.PrintScratchChildren(holder);
}

void WriteUnitArrText(CZEXmlTextWriter& out, CZEProjElementOwner* owner, const CZELogGCUnit* unit, int gpcuType)
{
    out.OpenElement("GCUnitArr");
    out.IntAttribute("Count", 1);
    // The list type is spelled out because a template parameter cannot be deduced from a bare
    // braced list.
    WriteUnitsText(out, owner, std::initializer_list<const CZELogGCUnit*> {unit}, gpcuType);
    out.CloseElement();
}

void WriteTextText(CZEXmlTextWriter& out, const CZEGPText& text, CZEProjElementOwner* owner)
{
    // Counts on Writable having passed: the attribute, its pools and the lines are used without
    // further tests.
    const CZEGPTextAtt* attribute = text.GetTextAtt();
    // Looked up ahead of its place in the output, because attribute 100 depends on it and must be
    // sent before the first child is opened.
    const CZELogGCUnit* brush = attribute->GetUnit(5);
    out.OpenElement("GPObjectAtt");
    out.IntAttribute("Type", 1);
    if (brush)
        out.VIDAttribute(100, attribute->m_nHorAlign);
    out.OpenElement("GPUnitAttArr");
    out.IntAttribute("Count", 4);
    std::vector<const CZELogGCUnit*> units;
    for (const int kind : kSavedPoolKinds) {
        const CZELogGCUnitPool* pool = attribute->GetPools()->GetPool(kind);
        out.OpenElement("GCUnitPool");
        out.IntAttribute("Type", kind);
        out.IntAttribute("Count", pool->GetCount());
        units.clear();
        for (int i = 0; i < pool->GetCount(); ++i)
            units.push_back(pool->GetAt(i));
        // An empty pool needs no scratch element; it ends up with just its "Type" and "Count" 0.
        if (!units.empty())
            WriteUnitsText(out, owner, units, 0);
        out.CloseElement();
    }
    out.CloseElement();
    if (brush)
        WriteUnitArrText(out, owner, brush, 5);
    out.CloseElement();
    out.OpenElement("GPStrLineArr");
    // Counts are taken from the containers up front, as an attribute can no longer be added once
    // the children have begun.
    out.IntAttribute("Count", int64_t(text.GetLines().size()));
    for (const CZEGPStrLine& line : text.GetLines()) {
        out.OpenElement("GPStrLine");
        out.IntAttribute("Count", int64_t(line.size()));
        for (const auto& run : line) {
            out.OpenElement("GPString");
            // The order 7, 1, 2, 4, 6 is the one SaveText sets; changing it in one place alone
            // would make the two forms differ.
            out.VIDWideTextAttribute(7, run->m_strText.GetLength() ? run->m_strText.GetString() : u"");
            out.VIDAttribute(1, run->m_nFont);
            out.VIDAttribute(2, run->m_nBorder);
            out.VIDAttribute(4, run->m_nBrush);
            out.VIDAttribute(6, run->m_nShadow);
            out.CloseElement();
        }
        out.CloseElement();
    }
    out.CloseElement();
}

void WriteImageText(CZEXmlTextWriter& out, const CZEGPImg& image, CZEProjElementOwner* owner)
{
    // Unit 7 is known to exist here, since Writable has tested it.
    const CZEGPImgAtt* attribute = image.GetImgAtt();
    out.OpenElement("GPObjectAtt");
    out.IntAttribute("Type", 2);
    out.VIDFPointAttribute(8, attribute->m_offset[0], attribute->m_offset[1]);
    out.VIDFPointAttribute(9, attribute->m_scale[0], attribute->m_scale[1]);
    out.VIDAttribute(100, attribute->m_nFixedRatio);
    WriteUnitArrText(out, owner, attribute->GetUnit(7), 7);
    out.CloseElement();
}

// VID8 offset, VID9 scale, VID80 size ("w:h"), VID100 the kind's own value.
void LoadPlacement(const CZEProjElement& element, CZEGPObjAtt& attribute, int32_t& vid100)
{
    // Walks the attributes in whatever order they stand; a field whose attribute is absent keeps
    // the value it had, and unknown numbers are skipped.
    for (CZEProjAtt a(element.GetElement()->FirstAttribute()); a.GetAttribute(); a.Next()) {
        switch (a.GetVID()) {
        case 8: a.GetFPoint(attribute.m_offset[0], attribute.m_offset[1]); break;
        case 9: a.GetFPoint(attribute.m_scale[0], attribute.m_scale[1]); break;
        case 80: {
            float w = 0, h = 0;
            a.GetFPoint(w, h);
            // The size is read as floats and cut to whole numbers, so 120.7 by 80 becomes 120 by
            // 80.
            attribute.m_size[0] = int32_t(w);
            attribute.m_size[1] = int32_t(h);
            break;
        }
        case 100: vid100 = a.GetInt(); break;
        default: break;
        }
    }
}

// A loaded unit's stored path becomes the file it names in the document; a
// package name leaving its folder is listed as missing and names nothing.
void ResolvePath(CZELogGCUnit* unit, CZEProjElementOwner* owner)
{
    // Without an owner there is nothing to resolve against, so the path stays as loaded; an empty
    // path is not reported as missing.
    CVXWString* path = unit && owner ? ZE_GetGCUnitPath(*unit) : nullptr;
    if (!path || path->IsEmpty())
        return;
    CVXWString file;
    if (!owner->ResolveStoredPath(2, *path, file)) {
        owner->AddMissingItem(path->GetString());
        file.Empty();
    }
    *path = file;
}

// The "GCUnit" children of a "GCUnitArr" whose "GPCUType" is wanted.
void LoadUnitArr(const tinyxml2::XMLElement* array, CZEGPObjAtt& attribute, int part, int gpcuType,
                 CZEProjElementOwner* owner)
{
    // Goes by the children present and does not consult "Count". A missing "GPCUType" reads as 0
    // and so matches neither 5 nor 7, the types asked for. The type in the file and the part it
    // fills may differ, which is why both are passed.
    for (const tinyxml2::XMLElement* unit = array->FirstChildElement(); unit; unit = unit->NextSiblingElement())
        if (ZE_XmlIntAttribute(*unit, "GPCUType", 0) == gpcuType)
            if (CZELogGCUnit* loaded = ZE_LoadGCUnit(unit)) {
                // The path is resolved before the unit is handed to the attribute. Should several
                // units match, SetUnit is called for each in document order.
                ResolvePath(loaded, owner);
                attribute.SetUnit(part, loaded);
            }
}

int LoadImageAtt(const CZEProjElement& element, CZEGPImgAtt& attribute)
{
    bool found = false;
    for (const tinyxml2::XMLElement* child = element.GetElement()->FirstChildElement("GCUnitArr"); child;
         child = child->NextSiblingElement("GCUnitArr")) {
        found = true;
        // A brush saved as type 5 becomes part 4 of a picture, while the picture unit is 7 on both
        // sides. Each array is walked twice, once per type.
        LoadUnitArr(child, attribute, 4, 5, element.GetOwner());
        LoadUnitArr(child, attribute, 7, 7, element.GetOwner());
    }
    LoadPlacement(element, attribute, attribute.m_nFixedRatio);
    // The placement is read even when the picture unit is absent; that does no harm, as the caller
    // then discards the whole object.
    return found && attribute.GetUnit(7) ? 1 : 0;
}

// A pool without units is an empty pool; one whose every unit fails is
// damaged.
int LoadPools(const tinyxml2::XMLElement* array, CZEGPStrAttPool& pools)
{
    int ok = 0;
    for (const tinyxml2::XMLElement* pool = array->FirstChildElement(); pool; pool = pool->NextSiblingElement()) {
        // An element of another name ends the load with 0, and an array without any pool also
        // gives 0.
        if (std::strcmp(pool->Name(), "GCUnitPool") != 0)
            return 0;
        const int kind = ZE_XmlIntAttribute(*pool, "Type", 0);
        // The kind is checked before GetPool is asked, so a number from the file outside 1, 2, 4
        // and 5 never reaches it.
        CZELogGCUnitPool* units = kind == 1 || kind == 2 || kind == 4 || kind == 5 ? pools.GetPool(kind) : nullptr;
        ok = units && (!pool->FirstChildElement() || units->LoadXml(pool)) ? 1 : 0;
    }
    return ok;
}

int LoadTextAtt(const CZEProjElement& element, CZEGPTextAtt& attribute)
{
    // Stays 0 when there is no "GPUnitAttArr", so a text without pools is not loaded, whereas the
    // text's own brush is optional.
    int ok = 0;
    for (const tinyxml2::XMLElement* child = element.GetElement()->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "GPUnitAttArr") == 0)
            ok = LoadPools(child, *attribute.GetPools());
        else if (std::strcmp(child->Name(), "GCUnitArr") == 0)
            LoadUnitArr(child, attribute, 5, 5, element.GetOwner());
    }
    if (ok) {
        LoadPlacement(element, attribute, attribute.m_nHorAlign);
        // Follow-up work that needs the owner, which LoadPools does not get: font faces are
        // checked and brush paths resolved once the pools are filled. The text's own brush is not
        // in a pool; LoadUnitArr has already resolved its path.
        CZELogGCUnitPool* fonts = attribute.GetPools()->GetPool(1);
        for (int i = 0; i < fonts->GetCount(); ++i)
            ZE_CheckLoadedFontFace(static_cast<CZELogGCFont*>(fonts->GetAt(i))->m_strFace, element.GetOwner());
        CZELogGCUnitPool* brushes = attribute.GetPools()->GetPool(4);
        for (int i = 0; i < brushes->GetCount(); ++i)
            ResolvePath(brushes->GetAt(i), element.GetOwner());
    }
    return ok;
}

void LoadLines(const tinyxml2::XMLElement* array, CZEGPText& text)
{
    for (const tinyxml2::XMLElement* line = array->FirstChildElement("GPStrLine"); line;
         line = line->NextSiblingElement("GPStrLine")) {
        CZEGPStrLine runs;
        for (const tinyxml2::XMLElement* run = line->FirstChildElement("GPString"); run;
             run = run->NextSiblingElement("GPString")) {
            // Each run starts from a default CZEGPCTxtString, so an index missing from the file
            // keeps that object's initial value.
            auto loaded = std::make_unique<CZEGPCTxtString>();
            for (CZEProjAtt a(run->FirstAttribute()); a.GetAttribute(); a.Next()) {
                // Attribute 7 is the text; 1, 2 and 4 are both attribute number and pool kind.
                // Only the shadow differs: attribute 6 sets index 5, so a run saved with shadow 3
                // under 6 gets index 3 for pool 5.
                const int id = a.GetVID();
                if (id == 7)
                    a.GetWideText(loaded->m_strText);
                else if (id == 1 || id == 2 || id == 4)
                    loaded->SetIndex(id, a.GetInt());
                else if (id == 6)
                    loaded->SetIndex(5, a.GetInt());
            }
            runs.push_back(std::move(loaded));
        }
        // A line always has a run: the engine cannot hold an empty one.
        if (runs.empty())
            runs.push_back(std::make_unique<CZEGPCTxtString>());
        text.GetLines().push_back(std::move(runs));
    }
}

} // namespace

int ZE_SaveGPObjectXml(CZEProjElement* parent, const CZEGPObject& object)
{
    if (!parent || !parent->GetElement())
        return 0;
    // The saver makes the child and Finish settles its fate, so the way out past this point must
    // go through Finish with the result.
    CZEProjUnitSaver saver(parent, "GPObject");
    CZEProjElement* element = saver.GetChild();
    if (!element)
        return 0;
    // Stays 0 for an object that is neither a text nor a picture, which is then refused like an
    // incomplete one.
    int ok = 0;
    if (const auto* text = dynamic_cast<const CZEGPText*>(&object))
        ok = SaveText(*element, *text);
    else if (const auto* image = dynamic_cast<const CZEGPImg*>(&object))
        ok = SaveImage(*element, *image);
    if (ok)
        element->SetIntAttribute("Type", object.GetType());
    saver.Finish(ok);
    return ok;
}

namespace {

// What SaveText and SaveImage refuse.
bool Writable(const CZEGPObject& object)
{
    // The text writer sends output as it goes, so a refusal has to be known before the first
    // element is opened. An object of another class leaves both pointers null and gives false.
    const auto* text = dynamic_cast<const CZEGPText*>(&object);
    const auto* image = dynamic_cast<const CZEGPImg*>(&object);
    if (text)
        return text->GetTextAtt() && text->GetTextAtt()->GetPools() && !text->GetLines().empty();
    return image && image->GetImgAtt() && image->GetImgAtt()->GetUnit(7);
}

// The paths of the units a write visits, in its order, replaced by what
// SaveUnit would store (each unit once: the map answers one path alike).
void StorePaths(CZEGPObject& object, CZEProjElementOwner& owner)
{
    std::vector<const CZELogGCUnit*> units;
    if (const auto* text = dynamic_cast<const CZEGPText*>(&object)) {
        const CZEGPTextAtt* attribute = text->GetTextAtt();
        for (const int kind : kSavedPoolKinds) {
            const CZELogGCUnitPool* pool = attribute->GetPools()->GetPool(kind);
            for (int i = 0; i < pool->GetCount(); ++i)
                units.push_back(pool->GetAt(i));
        }
        // May be null for a text without its own brush; the loop below skips it.
        units.push_back(attribute->GetUnit(5));
    } else if (const auto* image = dynamic_cast<const CZEGPImg*>(&object)) {
        units.push_back(image->GetImgAtt()->GetUnit(7));
    }
    // The units are the copy's own (the caller's object).
    std::vector<const CZELogGCUnit*> done;
    // Units are told apart by address. For A, B, A the third step is skipped, as A already holds
    // its stored path and converting that once more would treat a package name as a file path.
    for (const CZELogGCUnit* unit : units) {
        CVXWString* path = unit ? ZE_GetGCUnitPath(const_cast<CZELogGCUnit&>(*unit)) : nullptr;
        if (!path || std::find(done.begin(), done.end(), unit) != done.end())
            continue;
        done.push_back(unit);
        CVXWString stored;
        if (!owner.ConvertPath(2, path->GetString(), stored))
            stored.Empty();
        *path = stored;
    }
}

} // namespace

int ZE_DeferGPObjectXmlText(CZEXmlTextWriter& out, std::unique_ptr<CZEGPObject> object, CZEProjElementOwner* owner)
{
    // Decided now because the caller needs the answer before the print happens. The object was
    // passed by value, so it is gone for the caller after a refusal too.
    if (!object || !Writable(*object))
        return 0;
    // Changes the object in place, which is allowed because it is the caller's copy and not the
    // one in use.
    if (owner)
        StorePaths(*object, *owner);
    // A shared pointer keeps the lambda copyable; capturing a unique_ptr would make it move-only.
    std::shared_ptr<const CZEGPObject> kept(std::move(object));
    // The null owner is deliberate: the paths are already in stored form, and passing owner here
    // would convert them a second time.
    out.DeferChildren([kept](CZEXmlTextWriter& writer) { ZE_WriteGPObjectXmlText(writer, *kept, nullptr); });
    return 1;
}

int ZE_WriteGPObjectXmlText(CZEXmlTextWriter& out, const CZEGPObject& object, CZEProjElementOwner* owner)
{
    // What SaveText and SaveImage refuse, refused before anything is written.
    if (!Writable(object))
        return 0;
    const auto* text = dynamic_cast<const CZEGPText*>(&object);
    const auto* image = dynamic_cast<const CZEGPImg*>(&object);
    out.OpenElement("GPObject");
    out.IntAttribute("Type", object.GetType());
    // Writable guarantees that one of the two casts succeeded, so image can be dereferenced when
    // text is null.
    if (text)
        WriteTextText(out, *text, owner);
    else
        WriteImageText(out, *image, owner);
    out.CloseElement();
    return 1;
}

CZEGPObject* ZE_LoadGPObjectXml(const CZEProjElement* element)
{
    if (!element || !element->IsNamed("GPObject"))
        return nullptr;
    const int type = element->GetIntAttribute("Type");
    const tinyxml2::XMLElement* xml = element->GetElement();
    const tinyxml2::XMLElement* attElement = xml->FirstChildElement("GPObjectAtt");
    if (!attElement)
        return nullptr;
    // The wrapper takes a non-const element; the cast serves only that, as the loaders merely read
    // from it.
    const CZEProjElement att(const_cast<tinyxml2::XMLElement*>(attElement), element->GetOwner());
    if (type == 2) {
        auto image = std::make_unique<CZEGPImg>();
        // Ownership passes to the caller only on success; otherwise the unique_ptr frees the
        // partly filled picture.
        return LoadImageAtt(att, *image->GetImgAtt()) ? image.release() : nullptr;
    }
    if (type != 1)
        return nullptr;
    auto text = std::make_unique<CZEGPText>();
    if (!LoadTextAtt(att, *text->GetTextAtt()))
        return nullptr;
    // Comes after the attribute, so a text with unreadable pools fails before any run is built.
    if (const tinyxml2::XMLElement* lines = xml->FirstChildElement("GPStrLineArr"))
        LoadLines(lines, *text);
    // A text without lines is refused here just as SaveText refuses to write one.
    return text->GetLines().empty() ? nullptr : text.release();
}
