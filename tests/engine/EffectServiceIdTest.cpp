// Every effect, transition and transition-filter kind of the engine names a
// service the loaded modules register under the type the engine creates it
// as: a misspelt id would only show as an effect that silently does nothing.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "EngineTestServices.h"
#include "VXAudioFilters.h"
#include "VXColorFilters.h"
#include "VXEffectDescriptor.h"
#include "VXMltTest.h"
#include "VXTransitionKinds.h"
#include "VXVideoEffectFilters.h"

namespace vxtest {
namespace {

struct KindService {
    std::string table;
    int kind;
    const char* service;
    mlt_service_type type;
};

void AddRows(std::vector<KindService>& all, const char* table, std::span<const SVX_EFFECT_CLASS> rows,
             size_t expected)
{
    EXPECT_EQ(rows.size(), expected) << table;
    for (const SVX_EFFECT_CLASS& row : rows)
        all.push_back({table, row.kind, row.service, mlt_service_filter_type});
}

std::vector<KindService> EveryKind()
{
    std::vector<KindService> all;
    AddRows(all, "colour effect", VXEffect_ColourRows(), 6);
    AddRows(all, "video effect", VXEffect_VideoRows(), 194);
    AddRows(all, "audio effect", VXEffect_AudioRows(), 4);
#define VX_TRANSITION_ROW(kind, Name, service) all.push_back({"transition", kind, service, mlt_service_transition_type});
    VX_TRANSITION_KINDS(VX_TRANSITION_ROW)
#undef VX_TRANSITION_ROW
#define VX_TRANSFILTER_ROW(kind, Name, service) \
    all.push_back({"transition filter", kind, service, mlt_service_transfilter_type});
    VX_TRANSFILTER_KINDS(VX_TRANSFILTER_ROW)
#undef VX_TRANSFILTER_ROW
    return all;
}

// True when id is registered as type by a loaded module (a test stand-in of
// the same name does not count).
bool RegisteredAs(const char* id, mlt_service_type type)
{
    mlt_repository repository = mlt_factory_repository();
    // Transition filters are kept apart from MLT's own service lists.
    if (type == mlt_service_transfilter_type)
        return vxmlcore_repository_has_transfilter(repository, id) && !IsTransFilterStandIn(id);
    mlt_properties list = type == mlt_service_filter_type ? mlt_repository_filters(repository)
                                                          : mlt_repository_transitions(repository);
    return list && mlt_properties_get_data(list, id, nullptr) && !IsStandIn(id);
}

class EffectServiceIdTest : public MltTest {};

TEST_F(EffectServiceIdTest, EveryKindNamesAServiceRegisteredAsItsType)
{
    const std::vector<KindService> all = EveryKind();
    ASSERT_EQ(all.size(), 6u + 194u + 4u + 38u + 35u);
    for (const KindService& k : all) {
        ASSERT_NE(k.service, nullptr) << k.table << " kind " << k.kind;
        EXPECT_TRUE(RegisteredAs(k.service, k.type))
            << k.table << " kind " << k.kind << ": \"" << k.service << "\" is not registered as its type";
    }
}

} // namespace
} // namespace vxtest
