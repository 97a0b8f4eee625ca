// CZEBaseUnitAdjust: the base of every generated-clip parameter panel, the
// child dialog the unit property window shows for one background (host
// kind 8) or shape clip (9). It binds the panel to a unit wrapper (not
// owned), measures the label column, paints the dark background around its
// controls and lays itself out on every size change. The virtual slots
// carry the effect panels' names; the names the unit panes use are one-line
// forwarders. The panel belongs to its host; UI thread only.
#pragma once

#include "ZEDialog.h"

class CZEEIFClipUnit;
class CZEObjFrameData;
class CZEObjFrameInfo;
class CZEPreSetEditParter;
struct SZE_UNIT_ADJUST_RECORD;

class CZEBaseUnitAdjust : public CZEDialog {
public:
    explicit CZEBaseUnitAdjust(const SZE_UNIT_ADJUST_RECORD* record);
    ~CZEBaseUnitAdjust() override;

    // --- The slots, in their order ---
    // Stores unit and parter (a null unit keeps the last binding) and loads
    // the values; answers what LoadValues answers.
    virtual int BindUnit(CZEEIFClipUnit* unit, CZEPreSetEditParter* parter);
    virtual void OnBindUnit(CZEEIFClipUnit* unit, CZEPreSetEditParter* parter) { (void)unit, (void)parter; }
    // Unit → controls (nothing written), then RefreshControls.
    virtual int LoadValues() = 0;
    virtual void LayoutControls(int width, int height) = 0;
    // Defaults, controls, refresh, then every value written with one refresh.
    virtual void ResetToDefaults();
    virtual void ApplyColorPreset(int presetId) { (void)presetId; }
    virtual int GetTotalHeight() { return m_nTotalHeight; }
    virtual int OnPreviewFrameChanged(CZEObjFrameData* frame, int code) { return (void)frame, (void)code, 0; }
    virtual void ResetExtraDefaults() {}
    virtual void InitLabels() = 0;
    virtual void RefreshControls() { UpdateData(ui::FALSE); }
    virtual void ApplyAllValues() = 0;
    virtual void ResetControls() = 0;
    virtual void PaintLabels(gdi::Dc* dc) = 0;
    virtual void CreateFrameInfo() {}
    // A frame base's reset values read from the unit it is made for (as the
    // fallback rows take theirs); null: the shown defaults.
    virtual void TakeFrameDefaults(CZEEIFClipUnit* unit) { (void)unit; }

    // --- The same slots by the names the unit panes use ---
    void InitDefaultValues() { ResetExtraDefaults(); }
    void LayoutPanel(int width, int height) { LayoutControls(width, height); }
    void RefreshView() { RefreshControls(); }
    int GetContentHeight() { return GetTotalHeight(); }
    int OnFrameChanged(CZEObjFrameData* frame, int code) { return OnPreviewFrameChanged(frame, code); }
    int Bind(CZEEIFClipUnit* unit, CZEPreSetEditParter* parter) { return BindUnit(unit, parter); }
    void ResetValues() { ResetToDefaults(); }
    void ApplyPreset(int presetId) { ApplyColorPreset(presetId); }
    void ShowPreviewFrame() { CreateFrameInfo(); }
    void OnEditClosed(int result) { (void)result, ReleasePreviewFrame(); }

    // The label column: max(L(75), L(5) + the widest text), L scaled.
    void MeasureLabelColumn(const int* ids, int count);
    int GetLabelColumnWidth() const { return m_nLabelColumnWidth; }
    CZEEIFClipUnit* GetUnit() const { return m_pUnit; }
    CZEPreSetEditParter* GetPresetParter() const { return m_pPresetParter; }
    const SZE_UNIT_ADJUST_RECORD* GetRecord() const { return m_pRecord; }
    const char* GetClassName() const;
    // One refresh of the bound unit's picture (nothing unbound).
    void RefreshUnit();

    // The frame over the player that shows the bound unit: null without an
    // edit or when the edit's frame is another's.
    CZEObjFrameData* GetPreviewFrame();
    // Hands info (owned from here; deleted when refused) to the running
    // edit; 1 when the player shows it.
    int AttachPreviewFrame(CZEObjFrameInfo* info);
    // Tells the player the frame changed (code 2, moved) or else; nothing
    // without the panel's frame.
    void NotifyFrameChanged(int code = 2);
    // The panel's frame taken off the player (nothing without one).
    void ReleasePreviewFrame();

    ui::BOOL OnInitDialog() override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    void OnPaint();

    const SZE_UNIT_ADJUST_RECORD* m_pRecord;
    CZEEIFClipUnit* m_pUnit = nullptr;               // borrowed
    CZEPreSetEditParter* m_pPresetParter = nullptr;  // borrowed
    CZEObjFrameData* m_pFrameData = nullptr;         // the preset anchor's, cleared on binding
    int m_nTotalHeight = 0;
    gdi::HFONT m_pLabelFont = nullptr;               // the font cache's
    int m_nLabelColumnWidth = 0;
};
