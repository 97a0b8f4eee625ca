// The property dialog tests' base: the shared clip plant on the real engine,
// the UI resources, a parent window, and per test title units made by the
// clip manager as the Text tab makes them, each with a spied wrapper that
// records the writes and refreshes while the real unit draws.
#pragma once

#include <memory>
#include <vector>

#include "UnitPanelSuite.h"
#include "ZEEIFGPUnit.h"

namespace proptest {

using unitpaneltest::SpyUnit;

// A title wrapper over the spy; the spy goes with it.
class SpiedText final : public CZEEIFGPTextUnit {
public:
    explicit SpiedText(SpyUnit* spy) : CZEEIFGPTextUnit(spy), m_spy(spy) {}
    ~SpiedText() override { m_pUnit = nullptr; }

private:
    std::unique_ptr<SpyUnit> m_spy;
};

class PropertiesSuite : public plantest::EngineSuite {
protected:
    void SetUp() override
    {
        EngineSuite::SetUp();
        s_plant->SetFlags(ZE_PLANT_SEEK_LOCK);
        m_state = std::make_unique<CZEAppState>();
        m_resources = std::make_unique<CZEUIResources>();
        m_parent = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{26}, 500, 700);
    }
    void TearDown() override
    {
        m_bound.clear();
        m_units.clear();
        m_parent.reset();
        ui::testkit::DrainPosted();
        m_resources.reset();
        m_state.reset();
        EngineSuite::TearDown();
    }

    // A new title; its real wrapper kept.
    CZEEIFGPTextUnit* NewTitle(const char16_t* text = u"Title")
    {
        CZEMediaData* media = m_mgr->CreateNormalUnitData(12, 0, nullptr, 1, text, 0, 40, -1);
        if (!media)
            return nullptr;
        m_units.emplace_back(ZE_NewClipUnitOf(Engine(), media->GetProducer(nullptr)));
        return dynamic_cast<CZEEIFGPTextUnit*>(m_units.back().get());
    }
    // A spied wrapper over a new title.
    CZEEIFGPTextUnit* NewSpiedTitle(SpyUnit** spy)
    {
        CZEEIFGPTextUnit* real = NewTitle();
        if (!real)
            return nullptr;
        *spy = new SpyUnit(real->GetUnit());
        m_bound.emplace_back(new SpiedText(*spy));
        return static_cast<CZEEIFGPTextUnit*>(m_bound.back().get());
    }
    static int IntOf(CZEEIFClipUnit* unit, int id)
    {
        int32_t v = 0;
        unit->GetUnit()->GetValue(id, &v, 0);
        return v;
    }
    static float FloatOf(CZEEIFClipUnit* unit, int id)
    {
        float v = 0;
        unit->GetUnit()->GetValue(id, &v, 0);
        return v;
    }

    std::unique_ptr<CZEAppState> m_state;
    std::unique_ptr<CZEUIResources> m_resources;
    std::unique_ptr<ui::testkit::SpyParent> m_parent;
    std::vector<std::unique_ptr<CZEEIFClipUnit>> m_units;
    std::vector<std::unique_ptr<CZEEIFClipUnit>> m_bound;
};

} // namespace proptest
