// The transition and trans-filter panes' titles against the library as the
// build ships it: every id of every class a page lists is titled by that
// page's name (the wipes' group text is the "Spin" page's, and one group
// spans the "Wipe" and "Shape" pages).
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "ShippedAssets.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEEIFEffectRecords.h"
#include "ZETransitionPropertyDlg.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIResources.h"

namespace {

std::string English(int id)
{
    const CVXWString text = ZE_LoadString(id);
    return text.GetString() ? QString::fromStdU16String(text.GetString()).toStdString() : std::string();
}

TEST(TransitionPaneTitles, EachIdIsTitledByTheLibraryPageThatListsIt)
{
    CZEUIResources resources;
    ASSERT_TRUE(resources.LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
    vxtest::ShippedAssets assets;
    ASSERT_TRUE(assets.IsOpen());
    const struct {
        const char* what;
        int database;
        std::span<const SZE_TRANSITION_RUN> runs;
    } pages[] = {{"trans-filters", 4, kZETransFilterRuns}, {"transitions", 5, kZETransitionRuns}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.what);
        CZEDB* database = assets.Set().m_presetPool[page.database];
        ASSERT_NE(database, nullptr);
        int ids = 0;
        for (int t = 0; t < database->m_tables.GetCount(); ++t) {
            // The page's name as its button shows it ("ThreeD" reads "3D").
            const std::string name = database->m_tables[t]->m_strName == "ThreeD" ? "3D" : database->m_tables[t]->m_strName;
            for (int r = 0; r < database->m_tables[t]->m_rows.GetCount(); ++r) {
                auto* row = dynamic_cast<CZEDBTUnitData*>(database->m_tables[t]->m_rows[r]);
                ASSERT_NE(row, nullptr);
                for (const SZE_TRANSITION_RUN& run : page.runs) {
                    if (run.classId != row->m_nSubType)
                        continue;
                    for (int k = 0; k < run.count; ++k, ++ids) {
                        SCOPED_TRACE(testing::Message() << run.name << " id " << run.firstId + k << " on " << name);
                        EXPECT_EQ(English(ZE_TransitionGroupTitleId(run.groupText, run.nameText + k)), name);
                    }
                }
            }
        }
        // Every id is listed once.
        EXPECT_EQ(ids, page.database == 4 ? ZE_TRANSFILTER_ID_COUNT : ZE_TRANSITION_ID_COUNT);
    }
}

// The zoom-rect and picture-in-picture panels label their zoom with the
// zoom transitions' group text: it reads as the page that lists them.
TEST(TransitionPaneTitles, TheZoomLabelReadsAsTheZoomsPage)
{
    CZEUIResources resources;
    ASSERT_TRUE(resources.LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
    constexpr int kZoomLabel = 6455;
    int zooms = 0;
    using Runs = std::span<const SZE_TRANSITION_RUN>;
    for (const Runs runs : {Runs(kZETransFilterRuns), Runs(kZETransitionRuns)})
        for (const SZE_TRANSITION_RUN& run : runs) {
            if (run.groupText != kZoomLabel)
                continue;
            ++zooms;
            SCOPED_TRACE(run.name);
            EXPECT_EQ(English(ZE_TransitionGroupTitleId(run.groupText, run.nameText)), English(kZoomLabel));
        }
    EXPECT_EQ(zooms, 4) << "the simple and complex zooms of both kinds";
    EXPECT_EQ(English(kZoomLabel), "Zoom");
}

} // namespace
