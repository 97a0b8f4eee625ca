// The unit panel tests' base: the shared clip plant on the real engine, the
// UI resources, and per test generated units made by the clip manager as
// the media page makes them. A unit's wrapper for a panel is a spy that
// forwards every call to the real engine unit and records the writes and
// refreshes, so a test sees what a panel did and the engine still draws it.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "VXIFObjUnit.h"
#include "ZEAppState.h"
#include "ZEBaseUnitAdjust.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFFrameUnits.h"
#include "ZEEIFUnitKinds.h"
#include "ZEGenericUnitAdjust.h"
#include "ZEMediaData.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEUIResources.h"
#include "ZEUnitCreator.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace unitpaneltest {

// What a panel did to its unit: each SetValue (id, the int or float bits)
// and each Refresh, in order.
struct Call {
    int id; // -1: a refresh
    int32_t value;
    int32_t second;
};

// Forwards to the real unit; records writes and refreshes.
class SpyUnit final : public CVXIFObjUnit {
public:
    explicit SpyUnit(CVXIFObjUnit* real) : m_real(real) { m_pFeature = real->m_pFeature; }
    int GetValue(int id, void* out, int flag) override { return m_real->GetValue(id, out, flag); }
    int SetValue(int id, const void* in, int flag) override
    {
        int32_t cells[2] = {0, 0};
        std::memcpy(cells, in, sizeof(int32_t));
        if (m_pairs.count(id))
            std::memcpy(cells, in, sizeof cells);
        calls.push_back({id, cells[0], cells[1]});
        return m_real->SetValue(id, in, flag);
    }
    int GetUnitKind(int* subKind) override { return m_real->GetUnitKind(subKind); }
    void GetSectionAt(int* in, int* out, int maxOut, int speed) override { m_real->GetSectionAt(in, out, maxOut, speed); }
    void GetSection(int* in, int* out) override { m_real->GetSection(in, out); }
    int GetLength() override { return m_real->GetLength(); }
    int GetWarpSpeed() override { return m_real->GetWarpSpeed(); }
    int GetWarpReverse() override { return m_real->GetWarpReverse(); }
    int GetDurationByWarpSpeed(int speed) override { return m_real->GetDurationByWarpSpeed(speed); }
    int GetWarpSpeedByDuration(int length) override { return m_real->GetWarpSpeedByDuration(length); }
    int HasVolume() override { return m_real->HasVolume(); }
    int GetVolumeRange(int* minimum, int* maximum) override { return m_real->GetVolumeRange(minimum, maximum); }
    void GetClipResolution(int* width, int* height) override { m_real->GetClipResolution(width, height); }
    void Refresh(int updateData) override
    {
        calls.push_back({-1, updateData, 0});
        m_real->Refresh(updateData);
    }
    void UpdateData() override { m_real->UpdateData(); }
    int UpdateUnitSize() override { return m_real->UpdateUnitSize(); }
    int SendMessage(unsigned message, void* a, void* b) override { return m_real->SendMessage(message, a, b); }
    int Reserved() override { return m_real->Reserved(); }

    // Ids whose writes carry two cells (float pairs).
    void SetPairIds(std::set<int> ids) { m_pairs = std::move(ids); }
    int Refreshes() const
    {
        int n = 0;
        for (const Call& c : calls)
            n += c.id < 0;
        return n;
    }
    std::vector<int> WrittenIds() const
    {
        std::vector<int> ids;
        for (const Call& c : calls)
            if (c.id >= 0)
                ids.push_back(c.id);
        return ids;
    }
    // The last value written to id, or fallback.
    int32_t Last(int id, int32_t fallback = INT32_MIN) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->id == id)
                return it->value;
        return fallback;
    }
    std::vector<Call> calls;

private:
    CVXIFObjUnit* m_real;
    std::set<int> m_pairs;
};

// The wrapper the panel binds: the family's own class over the spy; the
// spy goes when the wrapper goes (the real unit stays with its own wrapper).
template <class Wrapper>
class SpyWrapped final : public Wrapper {
public:
    SpyWrapped(SpyUnit* spy, int sub) : Wrapper(spy, sub), m_spy(spy) {}
    ~SpyWrapped() override { this->m_pUnit = nullptr; }

private:
    std::unique_ptr<SpyUnit> m_spy;
};

class UnitPanelSuite : public plantest::EngineSuite {
protected:
    void SetUp() override
    {
        EngineSuite::SetUp();
        s_plant->SetFlags(ZE_PLANT_SEEK_LOCK);
        m_state = std::make_unique<CZEAppState>();
        m_resources = std::make_unique<CZEUIResources>();
        m_parent = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 400, 600);
    }
    void TearDown() override
    {
        m_panel.reset();
        m_bound.clear();
        m_units.clear();
        m_parent.reset();
        ui::testkit::DrainPosted();
        m_resources.reset();
        m_state.reset();
        EngineSuite::TearDown();
    }

    // A new generated unit of host kind 8 or 9; its real wrapper kept.
    CZEEIFClipUnit* NewUnit(int kind, int subKind)
    {
        CZEMediaData* media = m_mgr->CreateNormalUnitData(kind, subKind, nullptr, 1, u"Unit", 0, 40, -1);
        if (!media)
            return nullptr;
        m_units.emplace_back(ZE_NewClipUnitOf(Engine(), media->GetProducer(nullptr)));
        return m_units.back().get();
    }
    // A spied wrapper over a new unit, for a panel to bind.
    CZEEIFClipUnit* NewSpied(int kind, int subKind, SpyUnit** spy)
    {
        CZEEIFClipUnit* real = NewUnit(kind, subKind);
        if (!real)
            return nullptr;
        auto* s = new SpyUnit(real->GetUnit());
        if (kind == 8)
            m_bound.emplace_back(new SpyWrapped<CZEEIFColorUnit>(s, subKind));
        else if (ZE_ShapeFrameKind(subKind) == 1)
            m_bound.emplace_back(new SpyWrapped<CZEEIFRectFrameUnit>(s, subKind));
        else if (ZE_ShapeFrameKind(subKind) == 2)
            m_bound.emplace_back(new SpyWrapped<CZEEIFFixRectFrameUnit>(s, subKind));
        else
            m_bound.emplace_back(new SpyWrapped<CZEEIFShapeUnit>(s, subKind));
        *spy = s;
        return m_bound.back().get();
    }
    // The factory's panel for unit, laid out 300 wide.
    CZEGenericUnitAdjust* Make(CZEEIFClipUnit* unit, int kind, int width = 300)
    {
        CZEUnitCreator creator;
        m_panel.reset(creator.Create(unit, kind, m_parent.get()));
        if (m_panel) {
            m_panel->MoveWindow(0, 0, width, 500, ui::TRUE);
            m_panel->ShowWindow(ui::SW_SHOW);
        }
        return dynamic_cast<CZEGenericUnitAdjust*>(m_panel.get());
    }
    // The user moved a control: it tells the panel as the kit's controls do.
    static void Moved(ui::Wnd* panel, ui::Wnd* control, int32_t kind = ZE_NOTIFY_KIND_VALUE)
    {
        panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                           reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(kind, 0, nullptr, control)));
    }
    static int IntOf(CZEEIFClipUnit* unit, int id)
    {
        int32_t v = 0;
        unit->GetUnit()->GetValue(id, &v, 0);
        return v;
    }

    std::unique_ptr<CZEAppState> m_state;
    std::unique_ptr<CZEUIResources> m_resources;
    std::unique_ptr<ui::testkit::SpyParent> m_parent;
    std::vector<std::unique_ptr<CZEEIFClipUnit>> m_units;
    std::vector<std::unique_ptr<CZEEIFClipUnit>> m_bound;
    std::unique_ptr<CZEBaseUnitAdjust> m_panel;
};

} // namespace unitpaneltest
