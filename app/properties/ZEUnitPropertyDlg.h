// The unit property panes: CZEUnitPropertyDlg, the header (the clip's icon,
// name and Reset), the unit window holding the generated clip's panel, and
// OK and Cancel; CZEBackgroundPropertyDlg adds the preset thumbnails and the
// Preset button that switches between them and the panel;
// CZEShapeClipPropertyDlg adds Save, which hands the clip item to the
// contents window. Loading takes a snapshot of the unit's values: Cancel
// puts it back, OK keeps the edit as one undo step. The panes belong to the
// main contents window (they are its property panes); UI thread only.
#pragma once

#include <memory>

#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZEPropertyPaneDlg.h"
#include "ZEStatic.h"
#include "ZEValueData.h"

class CVXIFObject;
class CZEBaseBkPresetWnd;
class CZEEIFClipUnit;
class CZEMediaData;
class CZEUnitPropertyWnd;

inline constexpr ui::UINT ZE_UNITPANE_TITLE_ID = 10364, ZE_UNITPANE_ICON_ID = 10365, ZE_UNITPANE_RESET_ID = 10541,
                          ZE_UNITPANE_OK_ID = 10053, ZE_UNITPANE_CANCEL_ID = 10360, ZE_UNITPANE_PRESET_ID = 10735,
                          ZE_UNITPANE_SAVE_ID = 10350, ZE_UNITPANE_PRESETS_ID = 2;

class CZEUnitPropertyDlg : public CZEPropertyPaneDlg {
public:
    CZEUnitPropertyDlg(ui::UINT templateId, int nameText, int unitKind);
    ~CZEUnitPropertyDlg() override;

    // The unit of clip (a bin unit's producer or a timeline clip's engine
    // clip) with item's name and picture; preset: a new bin unit's preset
    // edit. 1 when loaded (also when the unit has no panel).
    virtual int LoadUnit(CVXIFObject* clip, CZEMediaData* item, bool preset);
    // Ends the edit once: 0 keeps it (one undo step), 1 puts the opening
    // values back; the panel closes.
    void EndEdit(int result) override;
    void OnFrameChange(int code) override;
    virtual void AfterReset() {}

    CZEUnitPropertyWnd* GetUnitWnd() const { return m_pUnitWnd.get(); }
    CZEEIFClipUnit* GetUnit() const { return m_pUnit.get(); }
    CZEStatic& GetTitle() { return m_title; }

    ui::BOOL OnInitDialog() override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    int Layout() override;
    // The pane's own row of buttons at the bottom left.
    virtual void LayoutExtra(int cx, int cy) { (void)cx, (void)cy; }
    virtual void InitControls();
    void Paint();
    void Finish(int result);
    void ShowItem(CZEMediaData* item);

    int m_nUnitKind;
    CZEStatic m_title, m_icon;
    CZEImageButton m_reset;
    CZERoundButton m_ok, m_cancel;
    std::unique_ptr<CZEUnitPropertyWnd> m_pUnitWnd;
    std::unique_ptr<CZEEIFClipUnit> m_pUnit;
    CZEValueData m_snapshot;
    bool m_bOpen = false;
    // The bin or owned unit whose place names the undo step (null: the
    // step is another's, a new unit's preset edit or a timeline clip's).
    CZEMediaData* m_pStepMedia = nullptr;
};

class CZEBackgroundPropertyDlg : public CZEUnitPropertyDlg {
public:
    CZEBackgroundPropertyDlg();
    ~CZEBackgroundPropertyDlg() override;

    int LoadUnit(CVXIFObject* clip, CZEMediaData* item, bool preset) override;
    void AfterReset() override;
    // Between the panel and the thumbnails; nothing while Preset is hidden.
    void TogglePresets();

    CZEBaseBkPresetWnd* GetPresetWnd() const { return m_pPresets.get(); }
    CZERoundBDerButton& GetPresetButton() { return m_preset; }

    void DoDataExchange(ui::kit::DataExchange* dx) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    void LayoutExtra(int cx, int cy) override;
    void InitControls() override;

private:
    void DropPresets();

    CZERoundBDerButton m_preset;
    std::unique_ptr<CZEBaseBkPresetWnd> m_pPresets;
    int m_nPresetWidth = 90;
};

class CZEShapeClipPropertyDlg : public CZEUnitPropertyDlg {
public:
    CZEShapeClipPropertyDlg();

    int LoadUnit(CVXIFObject* clip, CZEMediaData* item, bool preset) override;
    CZEMediaData* GetItem() const { return m_pItem; }

    void DoDataExchange(ui::kit::DataExchange* dx) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    void LayoutExtra(int cx, int cy) override;
    void InitControls() override;

private:
    CZERoundBDerButton m_save;
    CZEMediaData* m_pItem = nullptr; // not owned
};

// The preset window's grid of a background sub-kind: columns, first and
// last id; false for a sub-kind without presets.
bool ZE_GetBackgroundPresetRange(int subKind, int& columns, int& first, int& last);
