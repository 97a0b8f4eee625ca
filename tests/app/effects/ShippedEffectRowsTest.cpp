// The shipped effect, overlay, trans-filter and transition rows against the
// program's factories: every row's TypeNID, read back by the asset loader,
// makes the program's wrapper, and the engine class under that wrapper is the
// one the row's English title names (a page's "Blur" adds the blur, not the
// class of another numbering's id).
#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "EffectSuite.h"
#include "ShippedAssets.h"
#include "VXIFFeatureUnit.h"
#include "VXIFFilter.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZESettingStore.h"
#include "ZEUIResources.h"

using namespace effecttest;

namespace {

// The dynamic class of an engine object, demangled ("CVXVEFilterBlur").
template <typename T>
std::string ClassOf(T* object)
{
    if (!object)
        return {};
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : typeid(*object).name();
    std::free(name);
    return text;
}

// Letters and digits only, lower case: "Brightness N Contrast" and
// "BrightnessNContrast" compare equal.
std::string Key(const std::string& text)
{
    std::string key;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// The engine class the program makes for a row of a database: a filter of
// the row's category for the effect and overlay pages, else a trans-filter
// or a transition, each by the row's id; its class prefix goes.
std::string EngineClassOfRow(int database, int type, int id, CVXInterface* engine)
{
    const auto named = [](const std::string& name, const char* prefix) {
        return name.rfind(prefix, 0) == 0 ? name.substr(std::string(prefix).size()) : "(" + name + ")";
    };
    switch (database) {
    case 4: {
        std::unique_ptr<CZEEIFTransFilter> filter(ZE_NewTransFilter(id, engine));
        return filter ? named(ClassOf(filter->GetTransFilter()), "CVXVETFilter") : "(none)";
    }
    case 5: {
        std::unique_ptr<CZEEIFTransition> transition(ZE_NewTransition(id, engine));
        return transition ? named(ClassOf(transition->GetTransition()), "CVXVETransition") : "(none)";
    }
    default: {
        std::unique_ptr<CZEEIFFilter> filter(ZE_NewFilterOfCategory(type, id, engine));
        if (!filter)
            return "(none)";
        EXPECT_EQ(filter->GetEffectId(), id);
        const char* prefixes[] = {"CVXCFilter", "CVXVEFilter", "CVXAEFilter"};
        return named(ClassOf(filter->GetFilter()), prefixes[type]);
    }
    }
}

class ShippedEffectRows : public Effects {
protected:
    static void SetUpTestSuite()
    {
        Effects::SetUpTestSuite();
        // The loader turns the rows' title ids into the English names.
        s_resources = new CZEUIResources;
        ASSERT_TRUE(s_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        s_assets = new vxtest::ShippedAssets;
    }
    static void TearDownTestSuite()
    {
        delete s_assets;
        s_assets = nullptr;
        delete s_resources;
        s_resources = nullptr;
        Effects::TearDownTestSuite();
    }

    static inline CZEUIResources* s_resources = nullptr;
    static inline vxtest::ShippedAssets* s_assets = nullptr;
};

TEST_F(ShippedEffectRows, EveryRowMakesTheEngineClassItsTitleNames)
{
    ASSERT_TRUE(s_assets->IsOpen());
    const struct {
        const char* what;
        int database;
        int type; // the type every row has; -1: the effects' 0, 1 or 2
    } pages[] = {{"effects", 2, -1}, {"overlays", 3, 1}, {"transition filters", 4, 0}, {"transitions", 5, 0}};
    bool blur = false;
    for (const auto& page : pages) {
        SCOPED_TRACE(page.what);
        CZEDB* database = s_assets->Set().m_presetPool[page.database];
        ASSERT_NE(database, nullptr);
        int rows = 0;
        for (int t = 0; t < database->m_tables.GetCount(); ++t)
            for (int r = 0; r < database->m_tables[t]->m_rows.GetCount(); ++r) {
                auto* row = dynamic_cast<CZEDBTUnitData*>(database->m_tables[t]->m_rows[r]);
                ASSERT_NE(row, nullptr);
                SCOPED_TRACE(testing::Message() << "\"" << row->m_strTitle << "\", type " << row->m_nType << ", id "
                                                << row->m_nSubType);
                ASSERT_FALSE(row->m_strTitle.empty());
                if (page.type >= 0)
                    EXPECT_EQ(row->m_nType, page.type);
                else
                    EXPECT_TRUE(row->m_nType >= 0 && row->m_nType <= 2);
                EXPECT_EQ(Key(EngineClassOfRow(page.database, row->m_nType, row->m_nSubType, Engine())),
                          Key(row->m_strTitle));
                blur = blur || (page.database == 2 && row->m_strTitle == "Blur");
                ++rows;
            }
        EXPECT_GT(rows, 0);
    }
    EXPECT_TRUE(blur) << "the effects page lists the blur";
}

} // namespace
