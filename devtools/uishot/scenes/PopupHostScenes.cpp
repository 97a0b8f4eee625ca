// The pop-ups on their host, each shown under its opening button on a dark
// panel: the 60-picture gradient grid with a selection, the easing curves of
// kinds 0, 2 and 3, the colour presets with a custom bar selected, and the
// media bin's and the favourites' view types. The layered pop-ups show in the
// desktop picture.
#include <memory>

#include "ZEAppPopups.h"
#include "ZEBtnContents.h"
#include "ZEPopupCtrlWnd.h"
#include "ZEPopupToggles.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEViewTypePopupWnd.h"
#include "ZEWaitWnd.h"

namespace {

// Each scene class is the same template with a different tag, and Build picks its path from that
// tag at compile time. The gradient scene lets a selector window open its own pop-up and returns
// early. The others create a button, make one pop-up behind a common base pointer, and show it at
// the button's lower left corner. Windows are handed to AddTopLevel while the scene keeps
// ownership of them. The pop-up tracker must exist before the first window and be released after
// the last.
enum class EPopup { Gradients, Easing0, Easing2, Easing3, Colours, ViewMedia, ViewFavourites };

template <EPopup kWhich>
class CPopupHostScene : public CZEShotScene {
public:
    ~CPopupHostScene() override
    {
        // The resets are spelled out because members are otherwise destroyed only after this body,
        // which would be after the tracker's release. Pointers that the chosen path never filled
        // are null, and resetting them does nothing.
        m_popup.reset();
        m_selector.reset();
        m_button.reset();
        m_panel.reset();
        ZE_ReleasePopupTracker();
    }

    bool Build() override
    {
        ZE_CreatePopupTracker();
        m_panel = std::make_unique<CZEShotColorWnd>(0x222222);
        // A false return here or below leaves whatever was already made in the members, and the
        // destructor clears it.
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Pop-up", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40),
                               ZE_ScaleInt(40), ZE_ScaleInt(420), ZE_ScaleInt(60), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        if constexpr (kWhich == EPopup::Gradients) {
            m_selector = std::make_unique<CZEPopupCtrlWnd>(7, 15, false);
            const ui::RECT rect{ZE_ScaleInt(12), ZE_ScaleInt(12), ZE_ScaleInt(212), ZE_ScaleInt(46)};
            if (!ZE_CreateZEWnd(m_selector.get(), ui::WS_VISIBLE, &rect, m_panel.get(), 100))
                return false;
            // The selector makes the pop-up itself, so a null m_pPopup afterwards is how a failed
            // opening is noticed before the pointer is used.
            m_selector->ShowPopup();
            if (!m_selector->m_pPopup)
                return false;
            AddTopLevel(*m_selector->m_pPopup);
            // A companion is a window of its own and may be null, so it is added separately.
            if (m_selector->m_pPopup->m_pCompanion)
                AddTopLevel(*m_selector->m_pPopup->m_pCompanion);
            return true;
        }
        m_button = std::make_unique<CZEImageButton>();
        if (!m_button->Create(u"", ui::WS_VISIBLE,
                              ui::RECT{ZE_ScaleInt(12), ZE_ScaleInt(12), ZE_ScaleInt(76), ZE_ScaleInt(42)},
                              m_panel.get(), 101))
            return false;
        // Held locally until it is shown: an early return destroys the pop-up while its panel
        // still exists.
        std::unique_ptr<CZERoundRectWnd> popup;
        if constexpr (kWhich == EPopup::Easing0 || kWhich == EPopup::Easing2 || kWhich == EPopup::Easing3) {
            const int kind = kWhich == EPopup::Easing0 ? 0 : kWhich == EPopup::Easing2 ? 2 : 3;
            auto ease = std::make_unique<CZEEaseGraphPopupWnd>(m_panel.get(), 0x353535, 3333);
            // Kind 3 starts on value 2, kinds 0 and 2 on value 9.
            ease->SetValues(kind == 3 ? 2 : 9, kind);
            popup = std::move(ease);
        } else if constexpr (kWhich == EPopup::Colours) {
            auto colours = std::make_unique<CZEColorPresetPopupWnd>(m_panel.get(), 0x353535, 3333);
            colours->SetValue(16);
            popup = std::move(colours);
        } else {
            // This last branch takes every tag not named above, so a new enumerator without its
            // own branch would show the favourites pop-up with value 5.
            const bool media = kWhich == EPopup::ViewMedia;
            popup = std::make_unique<CZEViewTypePopupWnd>(m_panel.get(), media ? 2 : 5,
                                                          media ? ZE_VIEW_POPUP_MEDIA : ZE_VIEW_POPUP_FAVOURITES);
        }
        if (!popup->CreatePopup(m_panel.get()))
            return false;
        ui::RECT anchor;
        m_button->GetWindowRect(&anchor);
        // GetWindowRect gives screen coordinates. Unscaled, the panel at 40, 40 and the button's
        // 12, 42 corner give the point 52, 82.
        const ui::POINT at{anchor.left, anchor.bottom};
        CZEXLayWnd::ShowAt(popup.get(), true, &at);
        m_button->SetSelect(true, false);
        AddTopLevel(*popup);
        if (popup->m_pCompanion)
            AddTopLevel(*popup->m_pCompanion);
        // Moving the pointer does not move the window object, so the reference given to
        // AddTopLevel stays valid.
        m_popup = std::move(popup);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::unique_ptr<CZEImageButton> m_button;
    std::unique_ptr<CZEPopupCtrlWnd> m_selector;
    std::unique_ptr<CZERoundRectWnd> m_popup;
};

using CGradientsScene = CPopupHostScene<EPopup::Gradients>;
using CEasing0Scene = CPopupHostScene<EPopup::Easing0>;
using CEasing2Scene = CPopupHostScene<EPopup::Easing2>;
using CEasing3Scene = CPopupHostScene<EPopup::Easing3>;
using CColoursScene = CPopupHostScene<EPopup::Colours>;
using CViewMediaScene = CPopupHostScene<EPopup::ViewMedia>;
using CViewFavouritesScene = CPopupHostScene<EPopup::ViewFavourites>;

} // namespace

ZE_SHOT_SCENE(popup-grid-gradients, CGradientsScene);
ZE_SHOT_SCENE(popup-easing-0, CEasing0Scene);
ZE_SHOT_SCENE(popup-easing-2, CEasing2Scene);
ZE_SHOT_SCENE(popup-easing-3, CEasing3Scene);
ZE_SHOT_SCENE(popup-colour-presets, CColoursScene);
ZE_SHOT_SCENE(popup-view-media, CViewMediaScene);
ZE_SHOT_SCENE(popup-view-favourites, CViewFavouritesScene);
