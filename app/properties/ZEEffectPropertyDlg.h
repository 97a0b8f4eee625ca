// CZEEffectPropertyDlg: the effect property pane the main contents window
// shows to try an effect of the library on the timeline's selected clip
// before keeping it: the effect's category, name and picture, its parameter
// panel in a scrolling host (CZEEffectPropertyWnd), Reset, OK and Cancel.
// Binding starts the clip manager's preset edit on the selected clip; the
// panel adds the effect there at its first change, OK keeps it as one undo
// step and Cancel takes it off again (the timeline's part of the preset
// edit). It takes a stand-in pane's place in the contents window's table.
// Owned by the contents window; UI thread only.
#pragma once

#include <memory>

#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZEClipEditAnchor.h"
#include "ZEPropertyPaneDlg.h"
#include "ZEScrollWnd.h"
#include "ZEStatic.h"

class CZEBaseAdjust;

inline constexpr ui::UINT ZE_EFFPANE_CATEGORY_ID = 10364, ZE_EFFPANE_NAME_ID = 10031, ZE_EFFPANE_ICON_ID = 10365,
                          ZE_EFFPANE_RESET_ID = 10541, ZE_EFFPANE_OK_ID = 10053, ZE_EFFPANE_CANCEL_ID = 10360;
inline constexpr int ZE_EFFPANE_TEMPLATE = 115;

// What the pane reads from a library item when it binds it (it keeps no
// pointer to the item): kind 0 colour filter, 1 video effect, 2 audio
// filter; the picture's resource id and the library category.
struct SZE_EFFECT_ITEM {
    const VXWChar* name = nullptr;
    int kind = -1;
    int index = -1;
    int iconId = 0;
    int category = 0;
};

// The category's title text (6935, "All", for any number the table lacks).
int ZE_EffectCategoryText(int category);

// The host of the pane's one parameter panel: it lays the panel out at its
// width less a margin, at least as high as itself, and scrolls it.
class CZEEffectPropertyWnd : public CZEScrollWnd {
public:
    CZEEffectPropertyWnd();
    ~CZEEffectPropertyWnd() override;

    // Takes panel (null: none); the old one is closed as cancelled first.
    void SetPanel(CZEBaseAdjust* panel);
    CZEBaseAdjust* GetPanel() const { return m_pPanel.get(); }
    virtual void LayoutPanel(int cx, int cy);
    // Lays out for the client size as it is.
    void Relayout();
    // The panel's close step (result 0 kept, 1 cancelled), then it goes.
    void ClosePanel(int result);

    void LayoutContent(int width, int height) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Paint();

    std::unique_ptr<CZEBaseAdjust> m_pPanel;
    int m_nLastWidth = 0, m_nLastHeight = 0;
};

class CZEEffectPropertyDlg : public CZEPropertyPaneDlg, public CZEPreSetEditParter {
public:
    CZEEffectPropertyDlg();
    ~CZEEffectPropertyDlg() override;

    // Starts the preset edit on the selected clip and shows item's panel,
    // name, picture and category; answers 1.
    virtual int BindEffectItem(const SZE_EFFECT_ITEM& item);
    virtual void Layout(int cx, int cy);
    // OK (0) or Cancel (1): the panel closes, the preset edit ends and the
    // contents window is asked to show the contents again.
    void FinishEdit(int result);
    void OnReset();

    // The stand-in's binding by name only: an empty item.
    ui::BOOL Bind(const VXWChar* itemName) override;
    // The contents window ends the edit itself: the panel and the preset
    // edit end, without asking the contents window back.
    void EndEdit(int result) override;
    void FollowPosition(int position) override;
    void OnOK() override { FinishEdit(0); }
    void OnCancel() override { FinishEdit(1); }

    CZEEffectPropertyWnd* GetHost() const { return m_pHost.get(); }
    CZEBaseAdjust* GetPanel() const { return m_pHost ? m_pHost->GetPanel() : nullptr; }
    CZEStatic& GetCategoryStatic() { return m_category; }
    CZEStatic& GetNameStatic() { return m_name; }
    CZEStatic& GetIconStatic() { return m_icon; }
    // The preset edit this pane started, while it runs.
    CZEPreSetAnchor* GetPresetAnchor() const { return m_pAnchor; }

    // CZEPreSetEditParter
    void JoinPreset(CZEPreSetAnchor* anchor, int kind) override { (void)anchor, (void)kind; }
    void OnPresetEnd(int result) override;
    CVXIFObject* GetPresetSource(int section[2], CZEObjFrameInfo* info, intptr_t extra) override
    {
        return (void)section, (void)info, (void)extra, nullptr;
    }
    void OnPresetUpdate(int code) override;
    int TakeOverPresetEnd(CZEPreSetAnchor* anchor) override { return (void)anchor, 0; }

    ui::BOOL OnInitDialog() override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    int Layout() override;

private:
    int OnCreate();
    void InitControls();
    void Paint();
    // Closes the panel and forgets the preset edit; true when one ran.
    void ClosePanel(int result);
    void NotifyParent(int result);

    CZEStatic m_category, m_name, m_icon;
    CZEImageButton m_reset;
    CZERoundButton m_ok, m_cancel;
    std::unique_ptr<CZEEffectPropertyWnd> m_pHost;
    CZEPreSetAnchor* m_pAnchor = nullptr; // the clip manager's, while the trial runs
};
