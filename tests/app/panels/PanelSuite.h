// The effect panel tests' base: the clip edit fixture's real timeline on
// the real engine with the program's effect wrappers, one testsrc2 clip
// selected on the first row, and panels made by the factory as children of
// the test parent. Helpers read an effect's parameters straight from its
// engine filter.
#pragma once

#include <memory>

#include "ClipEditFixture.h"
#include "VXIFFilter.h"
#include "ZEAdjustCreator.h"
#include "ZEAdjustNotify.h"
#include "ZEBaseAdjust.h"
#include "ZEGenericAdjust.h"
#include "ZEEIFWrapperFactory.h"
#include "ZENotify.h"

namespace paneltest {

// The rows of a panel of the generic bases; null for a hand-made panel.
inline CZEAdjustRows* RowsOf(CZEBaseAdjust* panel)
{
    if (auto* p = dynamic_cast<CZEGenericAdjust*>(panel))
        return &p->Rows();
    if (auto* p = dynamic_cast<CZEGenericRectAdjust*>(panel))
        return &p->Rows();
    if (auto* p = dynamic_cast<CZEGenericPolyAdjust*>(panel))
        return &p->Rows();
    return nullptr;
}

// A WM_COMMAND's wParam: the control id, the notification code above it.
inline ui::WPARAM Command(int id, int code) { return ui::WPARAM((uint32_t(code) << 16) | uint32_t(id)); }

class PanelSuite : public clipedit::ClipEdits {
protected:
    static void SetUpTestSuite()
    {
        ClipEdits::SetUpTestSuite();
        ZE_RegisterEIFWrappers();
    }
    static void TearDownTestSuite()
    {
        ZE_SetEIFWrapperFactory(nullptr);
        ClipEdits::TearDownTestSuite();
    }
    void SetUp() override
    {
        ClipEdits::SetUp();
        Rows()->GetThumbMaker()->Stop(true);
        CZEMediaData* pattern = LoadPattern(60);
        ASSERT_NE(pattern, nullptr);
        AddClip(0, 0, pattern, 0, 59, false);
        m_history.Clear();
        Select(0);
        ASSERT_NE(m_dock->GetSelectedClip(), nullptr);
    }
    void TearDown() override
    {
        m_panel.reset();
        ui::testkit::DrainPosted();
        ClipEdits::TearDown();
    }
    CZETrackData* Clip() const { return m_dock->GetSelectedClip(); }
    int FilterCount() const { return Clip() && Clip()->m_pFilters ? Clip()->m_pFilters->GetCount() : 0; }
    CZEEIFFilter* Effect(int kind, int index) const
    {
        const int at = Clip() && Clip()->m_pFilters ? Clip()->m_pFilters->FindIndex(kind, index) : -1;
        return at >= 0 ? Clip()->m_pFilters->GetAt(at) : nullptr;
    }
    // A panel of the factory, laid out 300 wide and shown.
    CZEBaseAdjust* Make(int kind, int index)
    {
        CZEAdjustCreator creator;
        m_panel.reset(creator.CreateAdjust(kind, index, m_parent.get()));
        if (m_panel) {
            m_panel->MoveWindow(0, 0, 300, 400, ui::TRUE);
            m_panel->ShowWindow(ui::SW_SHOW);
        }
        return m_panel.get();
    }
    // The user moved a control: it tells the panel as the kit's controls do.
    static void Moved(CZEBaseAdjust* panel, ui::Wnd* control)
    {
        panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                           reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 0, nullptr, control)));
    }
    static int IntOf(CZEEIFFilter* effect, int id)
    {
        int32_t v = 0;
        if (effect && effect->GetFilter())
            effect->GetFilter()->GetValue(id, &v);
        return v;
    }
    static float FloatOf(CZEEIFFilter* effect, int id)
    {
        float v = 0;
        if (effect && effect->GetFilter())
            effect->GetFilter()->GetValue(id, &v);
        return v;
    }
    static void PairOf(CZEEIFFilter* effect, int id, float out[2])
    {
        out[0] = out[1] = 0;
        if (effect && effect->GetFilter())
            effect->GetFilter()->GetValue(id, out);
    }

    std::unique_ptr<CZEBaseAdjust> m_panel;
};

} // namespace paneltest
