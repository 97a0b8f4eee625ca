// The favourites document's sections of the contents window's pages.
#include <cstring>

#include <tinyxml2.h>

#include "ZEContentsWnd.h"
#include "ZEEffectCategoryWnd.h"
#include "ZEEffectContentWnd.h"
#include "ZEMediaDlg.h"
#include "ZEMediaWnd.h"
#include "ZEObjectCategoryWnd.h"
#include "ZEObjectContentWnd.h"
#include "ZEProjElement.h"

namespace {

// Sections in the order written; the tab whose page reads each.
constexpr struct {
    // Both the element name written and the key LoadXml matches, so changing one leaves sections
    // in existing documents unread.
    const char* name;
    int tab;
} kSections[] = {{"CRCUnitArr", 0},      {"CRTextArr", 1},    {"CRImageArr", 2},       {"CRObjectArr", 3},
                 {"CREffectArr", 4},     {"CROverlayArr", 5}, {"CRTransFilterArr", 6}, {"CRTransArr", 7}};

// Null for a null page or one of another type, which the writer turns into an empty section and
// the loader skips.
CZEEffectCategoryDlg* EffectCategories(ui::Wnd* page)
{
    auto* effects = dynamic_cast<CZEEffectContentWnd*>(page);
    return effects ? effects->GetCategories() : nullptr;
}

CZEObjectCategoryDlg* ObjectCategories(ui::Wnd* page)
{
    auto* objects = dynamic_cast<CZEObjectContentWnd*>(page);
    return objects ? objects->GetCategories() : nullptr;
}

// Last to first, as the reader puts each entry at the front: the sub-id,
// whether the item is a preset and its KindID.
void WriteObjectFavourites(const CZEObjectCategoryDlg* categories, tinyxml2::XMLElement* section)
{
    // Counts entries written, not list size, because an item that fails the cast is passed over.
    int count = 0;
    if (categories) {
        const auto& favourites = categories->GetFavourites();
        // With favourites A, B, C the file holds C, B, A; putting each at the front on reading
        // gives A, B, C again.
        for (auto it = favourites.rbegin(); it != favourites.rend(); ++it)
            if (auto* item = dynamic_cast<CZEObjectItemData*>(*it)) {
                tinyxml2::XMLElement* child = section->InsertNewChildElement("CRObject");
                child->SetAttribute("Type", item->GetSubId());
                child->SetAttribute("Fixed", item->IsPreset() ? 1 : 0);
                child->SetAttribute("KindID", item->GetKindID());
                ++count;
            }
    }
    section->SetAttribute("Count", count);
}

// Only samples and backgrounds are the media page's favourites, first to last.
void WriteMediaFavourites(const CZEMediaDlg* bin, tinyxml2::XMLElement* section)
{
    int count = 0;
    if (bin)
        for (CZEItemData* entry : bin->GetFavourites()) {
            auto* unit = dynamic_cast<CZEExtraRegObjData*>(entry);
            // Kind 10 is stored by its sub-type alone, while kind 8 needs type and sub-type to be
            // found again.
            if (unit && unit->GetKind() == 10) {
                section->InsertNewChildElement("CRSampleMedia")->SetAttribute("ID", unit->GetSubType());
            } else if (unit && unit->GetKind() == 8) {
                tinyxml2::XMLElement* child = section->InsertNewChildElement("CRBackground");
                child->SetAttribute("Type", unit->GetType());
                child->SetAttribute("ID", unit->GetSubType());
            } else {
                // Skips the increment too: entries of kinds 10, 9 and 8 give two children and a
                // Count of 2.
                continue;
            }
            ++count;
        }
    section->SetAttribute("Count", count);
}

// Last to first, as the reader puts each entry at the front.
void WriteEffectFavourites(const CZEEffectCategoryDlg* categories, tinyxml2::XMLElement* section)
{
    // A missing page still gets a Count, so its section reads as empty.
    if (!categories) {
        section->SetAttribute("Count", 0);
        return;
    }
    const auto& favourites = categories->GetFavourites();
    section->SetAttribute("Count", int(favourites.size()));
    for (auto it = favourites.rbegin(); it != favourites.rend(); ++it)
        if (auto* item = dynamic_cast<CZEExtraRegObjData*>(*it)) {
            tinyxml2::XMLElement* child = section->InsertNewChildElement("CRFilter");
            child->SetAttribute("Type", item->GetType());
            child->SetAttribute("ID", item->GetSubType());
        }
}

} // namespace

// Appends one section per table row under root, in table order. A page that is missing or of
// another type still gets its section, with Count 0. Tab 0 goes to the media writer, 1 to 3 to the
// object writer and the rest to the effect writer, so a new tab number must fit these ranges or
// get its own branch.
void CZEContentsTabDlg::SaveXml(tinyxml2::XMLElement* root) const
{
    if (!root)
        return;
    for (const auto& section : kSections) {
        tinyxml2::XMLElement* element = root->InsertNewChildElement(section.name);
        if (!element)
            return;
        if (section.tab == 0)
            WriteMediaFavourites(GetMediaWnd() ? GetMediaWnd()->GetBin() : nullptr, element);
        else if (section.tab <= 3)
            WriteObjectFavourites(ObjectCategories(GetPage(section.tab)), element);
        else
            WriteEffectFavourites(EffectCategories(GetPage(section.tab)), element);
    }
}

// Takes the first of the sibling sections, not their parent, and walks on from there. Sections are
// matched by name, so their order in the document does not matter. A page whose section is absent
// gets no LoadFavourites call.
void CZEContentsTabDlg::LoadXml(tinyxml2::XMLElement* first)
{
    // The document's version decides how old text favourites are read.
    const tinyxml2::XMLElement* root = first && first->Parent() ? first->Parent()->ToElement() : nullptr;
    // Stays null when there is no parent element or it has no Version attribute; only the object
    // pages receive it.
    const char* version = root ? root->Attribute("Version") : nullptr;
    for (tinyxml2::XMLElement* element = first; element; element = element->NextSiblingElement()) {
        // Remains -1 for an unknown element name, which fails all three branches below and is
        // ignored.
        int tab = -1;
        for (const auto& section : kSections)
            if (std::strcmp(element->Name(), section.name) == 0)
                tab = section.tab;
        if (tab == 0) {
            if (CZEMediaDlg* bin = GetMediaWnd() ? GetMediaWnd()->GetBin() : nullptr) {
                // The wrapper lives on the stack for this one call, around an element the document
                // owns.
                CZEProjElement wrapper(element);
                bin->LoadFavourites(&wrapper);
            }
        } else if (tab > 0 && tab <= 3) {
            if (CZEObjectCategoryDlg* categories = ObjectCategories(GetPage(tab)))
                categories->LoadFavourites(element, version);
        } else if (tab > 0) {
            // Tabs 4 to 7 share one category class, so the cast inside EffectCategories serves all
            // four.
            if (CZEEffectCategoryDlg* categories = EffectCategories(GetPage(tab)))
                categories->LoadFavourites(element);
        }
    }
}
