/*
 * Opens and closes the pop-up editors of panel buttons and runs the modal colour dialog. Each
 * toggle fills a new pop-up with its values and hands it to the shared Show, or passes the slot to
 * the shared Close. The slot's content is the open state: a filled slot makes another open request
 * return before anything is built.
 */
#include "ZEPopupToggles.h"

#include "VXLog.h"
#include "ZEColorButton.h"
#include "ZEColorExtDlg.h"
#include "ZEPopupTracker.h"

namespace {

std::function<int32_t()> g_mainLayoutOption;

template <class Popup>
void Close(std::unique_ptr<Popup>& slot, CZEButton* button)
{
    if (slot) {
        // The tracker lets go first, so it is not left holding a pop-up that is destroyed below.
        if (CZEPopupTracker* tracker = ZE_GetPopupTracker())
            tracker->ClearCurrent();
        // Clears bit 0 and keeps the others, for example 0x05 becomes 0x04.
        slot->m_nState &= uint8_t(~1u);
        CZEXLayWnd::ShowAt(slot.get(), false, nullptr); // hides the companion and the pop-up
        slot->OnClosing();
        slot.reset(); // destroys the window
    }
    // Runs for an empty slot too, so a close request also resets a button whose pop-up could not
    // be made.
    if (button && button->GetSafeHwnd())
        button->SetSelect(false, true);
}

// Creates and shows a pop-up already given its values; the slot keeps it
// only when it was made.
template <class Popup>
void Show(std::unique_ptr<Popup> popup, std::unique_ptr<Popup>& slot, CZEButton* button, ui::Wnd* parent,
          bool alignRight)
{
    slot = std::move(popup);
    if (!slot->CreatePopup(parent)) {
        VXI_LogOut(EVX_LOG_ERROR, "pop-up toggle: the pop-up could not be made");
        slot.reset();
        return;
    }
    ui::RECT anchor{0, 0, 0, 0};
    if (button && button->GetSafeHwnd())
        button->GetWindowRect(&anchor);
    // Without a button window the anchor stays all zero and a left-aligned pop-up opens at the
    // screen origin.
    ui::POINT at{anchor.left, anchor.bottom};
    if (alignRight) {
        ui::RECT own;
        // The width can be read only now that the window exists. A button ending at x 500 and a
        // pop-up 220 wide give x 280.
        slot->GetWindowRect(&own);
        at.x = anchor.right - own.Width();
    }
    CZEXLayWnd::ShowAt(slot.get(), true, &at);
}

bool PanesSwapped() { return (ZE_GetMainLayoutOption() & ZE_LAYOUT_PANES_SWAPPED) != 0; }

} // namespace

void ZE_SetMainLayoutOptionSource(std::function<int32_t()> source) { g_mainLayoutOption = std::move(source); }
// The source is asked on every call, so a changed layout takes effect at the next opening.
// Whatever the source captures must outlive it; setting an empty function brings back 0.
int32_t ZE_GetMainLayoutOption() { return g_mainLayoutOption ? g_mainLayoutOption() : 0; }

void ZE_ToggleColorPresetPopup(bool open, std::unique_ptr<CZEColorPresetPopupWnd>& slot, CZEButton* button,
                               ui::Wnd* parent, int value)
{
    if (!open) {
        Close(slot, button);
        return;
    }
    if (slot)
        return;
    auto popup = std::make_unique<CZEColorPresetPopupWnd>(parent, CZERoundRectWnd::kDefaultColor,
                                                          CZERoundRectWnd::kDefaultBackgroundId);
    popup->SetValue(value);
    Show(std::move(popup), slot, button, parent, false);
}

void ZE_ToggleEaseGraphPopup(bool open, std::unique_ptr<CZEEaseGraphPopupWnd>& slot, CZEButton* button,
                             ui::Wnd* parent, int selected, int mode, bool alignRight)
{
    if (!open) {
        Close(slot, button);
        return;
    }
    if (slot)
        return;
    auto popup = std::make_unique<CZEEaseGraphPopupWnd>(parent, CZERoundRectWnd::kDefaultColor,
                                                        CZERoundRectWnd::kDefaultBackgroundId);
    popup->SetValues(selected, mode);
    Show(std::move(popup), slot, button, parent, alignRight && PanesSwapped());
}

void ZE_ToggleStylePopup(bool open, std::unique_ptr<CZEStylePopupWnd>& slot, CZEButton* button, ui::Wnd* parent)
{
    if (!open) {
        Close(slot, button);
        return;
    }
    if (slot)
        return;
    auto popup = std::make_unique<CZEStylePopupWnd>(parent, CZERoundRectWnd::kDefaultColor,
                                                    CZERoundRectWnd::kDefaultBackgroundId);
    Show(std::move(popup), slot, button, parent, PanesSwapped());
}

bool ZE_PickColorExt(CZEColorButton* button, ui::Wnd* owner)
{
    if (!button)
        return false;
    CZEColorExtDlg dialog(button->GetColor(), owner);
    // Any answer but OK leaves the button's colour untouched.
    if (dialog.DoModal() != ui::kit::IDOK)
        return false;
    button->SetColor(dialog.GetColor());
    return true;
}
