// CZETextPropertyDlg: the text pane the main contents window shows while a
// title is edited: the title "Text > Simple" (or "> Detailed"), the page in
// its scrolling host, the motion-view and edit-view buttons, OK, Cancel,
// Advanced and Save. Binding puts the title in the edit view (its "Edit.Mode"
// 1: still, without its motion) with its frame of handles over the player
// (move and rotate), and takes a snapshot of its values: OK keeps the edit
// as one undo step and names the item after the text, Cancel puts the
// snapshot back. The pane owns the unit wrapper of the bound title; the
// item is the contents window's. UI thread only.
#pragma once

#include <memory>

#include "ZEButton.h"
#include "ZEFontComboBox.h"
#include "ZEBtnContents.h"
#include "ZEObjHandleDialog.h"
#include "ZEPropertyPaneDlg.h"
#include "ZEStatic.h"
#include "ZEValueData.h"

class CVXIFObject;
class CZEEIFGPTextUnit;
class CZEItemData;
class CZEMediaData;
class CZETextAttrDlg;
class CZETextPropertyWnd;

class CZETextPropertyDlg : public CZEPropertyPaneDlg, public CZEObjHandleDialog {
public:
    enum : int {
        ID_TITLE = 10364, ID_MOTION_VIEW = 11387, ID_EDIT_VIEW = 11388, ID_OK = 11389, ID_CANCEL = 11390,
        ID_ADVANCED = 11302, ID_SAVE = 10350, ID_HOST = 2
    };
    // The edit modes ("Edit.Mode", value 513).
    enum { MODE_MOTION = 0, MODE_EDIT = 1 };

    CZETextPropertyDlg();
    ~CZETextPropertyDlg() override;

    // The title of clip (a bin unit's producer or a timeline clip's) as the
    // item's; its snapshot taken. 0 without a title.
    int LoadTextUnit(CVXIFObject* clip, CZEMediaData* item);
    // Binds the pane to a title (taking it) and its item; 0 for none.
    int BindUnit(CZEEIFGPTextUnit* unit, CZEItemData* item);
    // Ends the edit: 0 keeps it (the item named after the text, one undo
    // step), 1 puts the snapshot back. Once per binding; a second call
    // repeats nothing.
    void EndEdit(int result) override;
    // 0 the motion view, 1 the edit view (frame shown); refreshNow: the
    // player redraws at once, else the unit only updates.
    void SetEditMode(int mode, int refreshNow);
    int GetEditMode() const { return m_nEditMode; }
    // Playing leaves the edit view for the motion view; stopping returns.
    void OnPlayStateChanged(bool playing) override;
    // The running edit's frame codes: 2 the frame moved on the player.
    void OnFrameChange(int code) override;
    // Flips the page between simple and detailed mode.
    void ToggleAdvanced();
    // Whether the bound title's text is empty now (the edit's end is then a
    // cancel).
    bool IsTextEmpty() const;

    // The face combo of the page; the frame fills it once the catalogue has
    // loaded.
    void FillFaceCombo();
    CZEFontComboBox& GetFaceCombo();
    int GetRecentShown() const;

    CZETextAttrDlg* GetPage() const;
    CZETextPropertyWnd* GetHost() const { return m_pHost.get(); }
    CZEEIFGPTextUnit* GetUnit() const { return m_pUnit.get(); }
    CZEItemData* GetItem() const { return m_pItem; }
    CZEStatic& GetTitle() { return m_title; }

    void OnFrameChanged() override;
    ui::BOOL OnInitDialog() override;
    // Enter in the page's edit is a line break, not the pane's.
    ui::BOOL PreTranslateEnter(ui::MSG* msg) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    int Layout() override;

private:
    void InitControls();
    void Paint();
    void ShowModeButtons();
    void ShowTitle();
    // The text's size changed: the frame re-reads the unit.
    void OnTextLayout();
    void CreateFrame();
    void Finish(int result);

    CZEStatic m_title;
    CZEImageButton m_motionView, m_editView;
    CZERoundButton m_ok, m_cancel;
    CZERoundBDerButton m_advanced, m_save;
    std::unique_ptr<CZEEIFGPTextUnit> m_pUnit;
    CZEItemData* m_pItem = nullptr; // the contents window's
    CZEMediaData* m_pStepMedia = nullptr;
    std::unique_ptr<CZETextPropertyWnd> m_pHost;
    int m_nEditMode = MODE_EDIT;
    int m_nHeldMode = 0;
    bool m_bOpen = false;
    int m_nOpenPlacement = 0;
    bool m_bOpenedEmpty = false;
    CZEValueData m_snapshot;
};
