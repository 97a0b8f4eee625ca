// The contents window on an effect or object page: the tab bar with the
// page's tab selected, the category column (all items chosen, the first
// table marked new nowhere) and the grid of the page's presets, read from
// asset databases filled in memory.
#include <memory>
#include <string>

#include "ZEContentsWnd.h"
#include "ZEDB.h"
#include "ZEDBMgr.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZETextWidth.h"
#include "ui/Window.h"

namespace {

class CContentsPageScene : public CZEShotScene {
public:
    explicit CContentsPageScene(int tab) : m_nTab(tab) {}
    ~CContentsPageScene() override
    {
        m_wnd.reset();
        m_host.reset();
        if (g_pZEDBMgr == &m_set)
            g_pZEDBMgr = nullptr;
    }

    bool Build() override
    {
        FillDatabases();
        m_host = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        const int width = ZE_ScaleInt(860), height = ZE_ScaleInt(480);
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), width, height,
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        m_wnd = std::make_unique<CZEContentsWnd>();
        if (!m_wnd->CreateWnd(m_host.get()))
            return false;
        m_wnd->MoveWindow(0, 0, width, height, ui::TRUE);
        m_wnd->ShowWindow(ui::SW_SHOW);
        // As a click on the page's tab does.
        m_wnd->GetTabBar()->SendMessage(ui::WM_COMMAND, ui::WPARAM(g_zeContentsTabs[size_t(m_nTab)].buttonId), 0);
        return true;
    }

private:
    // Rows by preset database: effects in two tables, transitions in one.
    void FillDatabases()
    {
        for (int i = 0; i < 9; ++i)
            m_set.m_presetPool.Add(m_set.m_presetPool.CreateDB(i));
        const struct {
            int db, table, type, sub, title, opt;
        } rows[] = {{2, 0, 1, 1, 6407, 0}, {2, 0, 1, 2, 6406, 1}, {2, 0, 1, 3, 6321, 0}, {2, 0, 1, 4, 6409, 2},
                    {2, 1, 1, 5, 6412, 0}, {2, 1, 1, 6, 6410, 0}, {2, 1, 1, 7, 6413, 0}, {5, 0, 3, 1, 6452, 0},
                    {5, 0, 3, 2, 6453, 0}, {5, 0, 3, 3, 6454, 1}, {5, 0, 3, 4, 6117, 0}, {5, 0, 3, 5, 6455, 0},
                    {5, 0, 3, 6, 6456, 0}};
        for (const auto& r : rows) {
            CZEDB* db = m_set.m_presetPool[r.db];
            while (db->m_tables.GetCount() <= r.table)
                db->AddTable(db->m_tables.GetCount() == 0 ? "Basic" : "Second");
            CQFDBTable* table = db->m_tables[r.table];
            auto* row = new CZEDBTUnitData(table);
            row->m_nType = int16_t(r.type);
            row->m_nSubType = int16_t(r.sub);
            row->m_nOpt = r.opt;
            row->m_strTitle = ZE_ToUtf8(ZE_LoadString(r.title));
            table->m_rows.Add(row);
        }
        // The object pages: texts in four tables, stickers in two, shapes.
        const struct {
            int db, table, sub, title;
        } objects[] = {{0, 0, -1, 9320}, {0, 0, -1, 9321}, {0, 1, -1, 9322}, {0, 2, -1, 9324}, {0, 3, -1, 9326},
                       {8, 0, 0, 9500},  {8, 0, 1, 9501},  {8, 1, 10, 9510}, {1, 0, 1, 9401},  {1, 0, 2, 9402},
                       {1, 0, 15, 9415}, {1, 0, 21, 9421}};
        for (const auto& o : objects) {
            CZEDB* db = m_set.m_presetPool[o.db];
            while (db->m_tables.GetCount() <= o.table)
                db->AddTable(("T" + std::to_string(db->m_tables.GetCount())).c_str());
            CQFDBTable* table = db->m_tables[o.table];
            CZEDBUnitData* row = nullptr;
            if (o.db == 0) {
                row = new CZEDBUnitData(table);
            } else {
                auto* object = new CZEDBTUnitData(table);
                object->m_nType = 0;
                object->m_nSubType = int16_t(o.sub);
                row = object;
            }
            row->m_strTitle = ZE_ToUtf8(ZE_LoadString(o.title));
            table->m_rows.Add(row);
        }
        m_set.LoadAll();
        g_pZEDBMgr = &m_set;
    }

    int m_nTab;
    CZEDBMgr m_set;
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZEContentsWnd> m_wnd;
};

class CContentsEffectScene : public CContentsPageScene {
public:
    CContentsEffectScene() : CContentsPageScene(4) {}
};

class CContentsTransitionScene : public CContentsPageScene {
public:
    CContentsTransitionScene() : CContentsPageScene(7) {}
};

class CContentsTextScene : public CContentsPageScene {
public:
    CContentsTextScene() : CContentsPageScene(1) {}
};

class CContentsImageScene : public CContentsPageScene {
public:
    CContentsImageScene() : CContentsPageScene(2) {}
};

class CContentsObjectScene : public CContentsPageScene {
public:
    CContentsObjectScene() : CContentsPageScene(3) {}
};

} // namespace

ZE_SHOT_SCENE(contents-effect, CContentsEffectScene);
ZE_SHOT_SCENE(contents-transition, CContentsTransitionScene);
ZE_SHOT_SCENE(contents-text, CContentsTextScene);
ZE_SHOT_SCENE(contents-image, CContentsImageScene);
ZE_SHOT_SCENE(contents-object, CContentsObjectScene);
