// The text pane on a title of the run's engine: its simple mode, its
// detailed mode, and each look page alone in the detailed mode (the other
// sections and the placement folded): the fill's four kinds, the outline
// and the shadow, each part switched on first.
#include <memory>

#include "ShotEngine.h"
#include "VXIFObjUnit.h"
#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEEngineHost.h"
#include "ZEMediaData.h"
#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZETextAttrDlg.h"
#include "ZETextFillAttDlg.h"
#include "ZETextPropertyDlg.h"
#include "ZETextLineAttDlg.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

// What a scene shows: the detailed mode or not, the one section left open
// (-1: all as they are; 0 fill, 1 outline, 2 background fill, 3 shadow) and
// the fill kind chosen on the fill page (0: none chosen).
struct STextPaneShot {
    bool detailed;
    int section;
    int fillKind;
};
constexpr STextPaneShot kTextPaneShots[] = {
    {false, -1, 0}, {true, -1, 0}, {true, 0, 1}, {true, 0, 2}, {true, 0, 3}, {true, 0, 4}, {true, 1, 0}, {true, 3, 0},
};

template <int Index>
class CTextPaneShotScene : public CZEShotScene {
public:
    ~CTextPaneShotScene() override
    {
        if (m_pane && m_pane->GetSafeHwnd())
            m_pane->DestroyWindow();
        m_pane.reset();
        if (CZEClipMgr* manager = m_engine ? m_engine->GetManager() : nullptr; manager && m_pMedia)
            manager->ReleaseMedia(m_pMedia);
        m_host.reset();
        m_state.reset();
    }
    bool Build() override
    {
        const STextPaneShot& shot = kTextPaneShots[Index];
        m_state = std::make_unique<CZEAppState>();
        m_engine = ZE_ShotEngine();
        CZEClipMgr* manager = m_engine ? m_engine->GetManager() : nullptr;
        if (!manager)
            return false;
        m_pMedia = manager->CreateNormalUnitData(12, 0, nullptr, 1, u"Title", 0, 150, -1);
        m_host = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!m_pMedia || !ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        {
            std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(manager->Engine(), m_pMedia->GetProducer(nullptr)));
            if (auto* feature = unit ? dynamic_cast<CVXIFGPTextUnitFeature*>(unit->GetFeature()) : nullptr)
                feature->InputString(u"Qor Vantel", -1);
        }
        const int width = 508, height = 700;
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(width), ZE_ScaleInt(height),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        m_pane = std::make_unique<CZETextPropertyDlg>();
        if (!m_pane->CreatePane(m_host.get()))
            return false;
        m_pane->MoveWindow(0, 0, ZE_ScaleInt(width), ZE_ScaleInt(height), ui::TRUE);
        if (!m_pane->LoadTextUnit(m_pMedia->GetProducer(nullptr), m_pMedia))
            return false;
        m_pane->ShowWindow(ui::SW_SHOW);
        if (shot.detailed)
            m_pane->ToggleAdvanced();
        if (shot.section >= 0)
            ShowSection(shot);
        ui::testkit::DrainPosted();
        m_pane->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
        return true;
    }

private:
    static void Header(CZEExtendCtrlWnd& header, int value)
    {
        ZE_NotifyParent(&header, ZE_NOTIFY_VALUE_CHANGED, ZE_EXTEND_NOTIFY_KIND, 0, &value);
    }
    void ShowSection(const STextPaneShot& shot)
    {
        CZETextAttrDlg* page = m_pane->GetPage();
        if (!page)
            return;
        // The whole title takes the look.
        page->GetEdit().SetSel(0, -1);
        page->SyncSelection(false);
        // The other sections and the placement folded.
        for (int group = 0; group < 5; ++group)
            if (group != shot.section && page->IsExpanded(group))
                Header(page->GetSectionHeader(group), 0);
        // The part on, as its header's check box switches it.
        CZEExtendCtrlWnd& header = page->GetSectionHeader(shot.section);
        if (header.m_check.GetCheck() != ui::kit::BST_CHECKED) {
            header.m_check.SetCheck(ui::kit::BST_CHECKED);
            Header(header, 1);
        }
        if (shot.fillKind > 0)
            if (auto* fill = dynamic_cast<CZETextFillAttDlg*>(page->GetSectionPage(shot.section)))
                fill->ChooseKind(shot.fillKind);
        if (shot.section == 3)
            if (auto* shadow = dynamic_cast<CZETextShadowAttDlg*>(page->GetSectionPage(3)))
                shadow->SendMessage(ui::WM_COMMAND,
                                    (ui::WPARAM(ui::BN_CLICKED) << 16) | ui::WPARAM(CZETextShadowAttDlg::ID_FIRST_PLACE + 8), 0);
    }

    std::unique_ptr<CZEAppState> m_state;
    CZEEngineHost* m_engine = nullptr; // the run's
    CZEMediaData* m_pMedia = nullptr;  // the manager's
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZETextPropertyDlg> m_pane;
};

using CTextPaneSimpleShot = CTextPaneShotScene<0>;
using CTextPaneDetailedShot = CTextPaneShotScene<1>;
using CTextFillSolidShot = CTextPaneShotScene<2>;
using CTextFillGradientShot = CTextPaneShotScene<3>;
using CTextFillImageShot = CTextPaneShotScene<4>;
using CTextFillPatternShot = CTextPaneShotScene<5>;
using CTextOutlineShot = CTextPaneShotScene<6>;
using CTextShadowShot = CTextPaneShotScene<7>;

} // namespace

ZE_SHOT_SCENE(pane-Text, CTextPaneSimpleShot);
ZE_SHOT_SCENE(pane-Text-detailed, CTextPaneDetailedShot);
ZE_SHOT_SCENE(text-fill-solid, CTextFillSolidShot);
ZE_SHOT_SCENE(text-fill-gradient, CTextFillGradientShot);
ZE_SHOT_SCENE(text-fill-image, CTextFillImageShot);
ZE_SHOT_SCENE(text-fill-pattern, CTextFillPatternShot);
ZE_SHOT_SCENE(text-outline, CTextOutlineShot);
ZE_SHOT_SCENE(text-shadow, CTextShadowShot);
