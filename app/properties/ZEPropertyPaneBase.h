// CZEPropertyPaneDlg: the base of the property panes the main contents
// window shows in place of its contents while an object is edited. Alone it
// shows its own name and the edited item's, binds any item, and its Done
// button ends the edit accepted (ZE_CTRL_NOTIFY code 5 with 0 to its
// parent); the panes build on it. Owned by the main contents window; UI
// thread only.
#pragma once

#include "VXWString.h"
#include "ZEDialog.h"
#include "ui/kit/Button.h"
#include "ui/kit/Static.h"

// The child ids of a pane's controls.
inline constexpr int ZE_PANE_TITLE_ID = 1000, ZE_PANE_ITEM_ID = 1001, ZE_PANE_DONE_ID = 1002;

class CZEPropertyPaneDlg : public CZEDialog {
public:
    // templateId: the pane's dialog template; nameText: its name's text id.
    CZEPropertyPaneDlg(ui::UINT templateId, int nameText);

    // A hidden child of parent from the pane's template.
    bool CreatePane(ui::Wnd* parent);
    ui::UINT GetTemplateId() const { return m_nTemplate; }
    int GetNameText() const { return m_nNameText; }

    // Shows itemName (null: none) as the edited item; answers TRUE.
    virtual ui::BOOL Bind(const VXWChar* itemName);
    // The edit ended (0 accepted, 1 cancelled): the item is forgotten.
    virtual void EndEdit(int result);
    bool IsBound() const { return m_bBound; }
    const CVXWString& GetItemName() const { return m_itemName; }
    // The Done button's step: asks the parent to end the edit, accepted.
    void RequestEnd();
    // What the contents window hands the shown pane: the play head, the
    // frame codes of the running edit and the play state.
    virtual void FollowPosition(int position) { (void)position; }
    virtual void OnFrameChange(int code) { (void)code; }
    virtual void OnPlayStateChanged(bool playing) { (void)playing; }

    ui::BOOL OnInitDialog() override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // Places the title, the item and the Done button; answers the y below
    // the button, where a pane's own controls begin.
    virtual int Layout();

private:

    ui::UINT m_nTemplate;
    int m_nNameText;
    bool m_bBound = false;
    CVXWString m_itemName;
    ui::kit::Static m_title, m_item;
    ui::kit::Button m_done;
};

