// CZEBaseAdjust: the base of every effect parameter panel, the child dialog
// a property pane shows for one effect of the selected clip. It finds (and
// on a write, reset or host's binding adds) its effect on the selected
// clip, measures the label column, paints the dark background around its
// controls, keeps the optional key-frame bar in step with the play head and
// its seek reports, and holds the optional frame over the player through
// the clip edit anchor (or the preset anchor while a preset parter is
// bound). The virtual slots carry one set of names; the other names panels
// and panes use for them are one-line forwarders. The panel belongs to its
// host; UI thread only.
#pragma once

#include <memory>

#include "VXWString.h"
#include "ZEDialog.h"

class CZEClipMgr;
class CZEEIFFilter;
class CZEKeyFrmBar;
class CZEObjFrameData;
class CZEObjFrameInfo;
class CZEPreSetEditParter;
class CZETrackData;
struct SZE_ADJUST_RECORD;

// Change codes the anchors carry between the panel and the player's frame.
inline constexpr int ZE_ADJ_FRAME_GONE = 1, ZE_ADJ_FRAME_MOVED = 2, ZE_ADJ_FRAME_SHOW = 3, ZE_ADJ_FRAME_HIDE = 4,
                     ZE_ADJ_FRAME_EDITABLE = 5, ZE_ADJ_FRAME_LOCKED = 6;
// The key-frame bar's template and its height in a panel, at 100 %.
inline constexpr int ZE_ADJ_KEYBAR_HEIGHT = 137;
// The panel background (the same read as RGB or COLORREF).
inline constexpr uint32_t ZE_ADJ_BACKGROUND = 0x222222;

// The label column for the widest label text at scale s: L(5) + widest, at
// least L(75), L(x) = x at 1, else int(x × s + 0.5).
int ZE_AdjustLabelColumn(int widest, double scale);

class CZEBaseAdjust : public CZEDialog {
public:
    // head: the panel's record (identity, class, template, title); kind and
    // index: the identity it serves (the lookup tables' 14 share one head).
    CZEBaseAdjust(const SZE_ADJUST_RECORD* head, int kind, int index);
    ~CZEBaseAdjust() override;

    // --- The slots, in their order ---
    virtual void ResetExtraDefaults() {}
    virtual void InitLabels() = 0;
    virtual void ResetToDefaults() = 0;
    virtual void BeforeDestroy() {}
    virtual void SetPresetParter(CZEPreSetEditParter* parter);
    virtual void ReloadValues(int rebind, int frame);
    virtual void SyncToPosition(int frame);
    virtual void SetShowFlag(int flag);
    virtual int GetTotalHeight() { return m_nTotalHeight; }
    virtual int GetHeightForWidth(int width) { return (void)width, m_nTotalHeight; }
    virtual int GetTitleTextId() { return m_nTitleTextId; }
    virtual CZEEIFFilter* GetEffectInstance(bool create);
    virtual int FindEffectIndex();
    virtual void OnHostActivated(int count) { (void)count; }
    virtual int AttachPreviewFrame() { return 0; }
    virtual int OnPreviewFrameChanged(CZEObjFrameData* frame) { return (void)frame, 0; }
    virtual void RefreshControls() { UpdateData(ui::FALSE); }
    virtual void LayoutControls(int width, int height) = 0;
    virtual void PaintLabels(gdi::Dc* dc) = 0;

    // --- The same slots by the names other panels and panes use ---
    void InitDefaults() { ResetExtraDefaults(); }
    void InitDefaultValues() { ResetExtraDefaults(); }
    void ResetValues() { ResetToDefaults(); }
    void OnEditClosed(int result) { (void)result, BeforeDestroy(); }
    void BindPresetParter(CZEPreSetEditParter* parter) { SetPresetParter(parter); }
    void FollowPosition(int frame) { SyncToPosition(frame); }
    void SetCropScaleShow(int show) { SetShowFlag(show); }
    int GetPanelHeight() { return GetTotalHeight(); }
    int GetContentHeight() { return GetTotalHeight(); }
    int GetStoredHeight() { return GetTotalHeight(); }
    int GetPanelHeightForWidth(int width) { return GetHeightForWidth(width); }
    int GetContentHeight(int width) { return GetHeightForWidth(width); }
    int GetNameTextId() { return GetTitleTextId(); }
    int GetTitleId() { return GetTitleTextId(); }
    int GetListPosition() { return FindEffectIndex(); }
    int CreateFrameOnPreview() { return AttachPreviewFrame(); }
    int ShowPreviewFrame() { return AttachPreviewFrame(); }
    void DropPreviewFrame() { ReleasePreviewFrame(); }
    int ApplyPreviewFrameChange(CZEObjFrameData* frame) { return OnPreviewFrameChanged(frame); }
    void OnPresetChange(int code) { OnPreviewFrameEvent(code); }
    void SyncControls() { RefreshControls(); }
    void RefreshView() { RefreshControls(); }
    void RecalcLayout(int width, int height) { LayoutControls(width, height); }
    void LayoutPanel(int width, int height) { LayoutControls(width, height); }
    void ExcludeChildrenFromClip(gdi::Dc* dc) { PaintLabels(dc); }
    ui::BOOL CreateKeyFrameBar() { return InitDialogWithKeyFrameBar(); }

    // --- Shared steps ---
    // The first half of OnInitDialog of a panel with a bar: the dialog's
    // own, then the bar as a child from its template.
    ui::BOOL InitDialogWithKeyFrameBar();
    bool CanEditAtFrame() const;
    // The label column: max(L(75), L(5) + the widest text), L scaled.
    void MeasureLabelColumn(const int* ids, int count);
    bool HasPreviewFrame();
    // The frame data of this panel's effect (own handle, or the clip edit
    // anchor's when its owner is this effect), or null.
    CZEObjFrameData* GetPreviewFrameInfo();
    // Takes info: the anchor owns it, or it is deleted when none takes it.
    ui::BOOL CreatePreviewFrame(CZEObjFrameInfo* info);
    void ReleasePreviewFrame();
    void OnPreviewFrameEvent(int code);
    void NotifyEffectChange(CZEObjFrameData* frame, int code);
    // One commit of the effect's changed values: the engine redraws.
    static void Commit(CZEEIFFilter* effect);

    // The record's class name and the panel's identity.
    const SZE_ADJUST_RECORD* GetHead() const { return m_pHead; }
    const char* GetClassName() const;
    int GetEffectKind() const { return m_nEffectKind; }
    int GetEffectIndex() const { return m_nEffectIndex; }
    // The title the host shows: the title text, else the effect's name
    // from the class (line breaks as blanks; "&" left to the host).
    CVXWString GetTitleText();
    CZEKeyFrmBar* GetKeyFrmBar() const { return m_pKeyFrmBar.get(); }
    int GetLabelColumnWidth() const { return m_nLabelColumnWidth; }
    CZEPreSetEditParter* GetPresetParter() const { return m_pPresetParter; }
    // In key-frame mode: the bar exists and the effect has keys.
    bool InKeyFrameMode() const;
    // The selected clip's start on the timeline (0 without one); the bar
    // counts the clip's frames.
    static int SelectedClipStart();
    static CZETrackData* SelectedClip();

    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify2(ui::WPARAM code, ui::LPARAM lParam) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    void OnPaint();
    // The bar as the first row: (0, 16) full width, 137 high; the y below
    // it (16 without a bar, where the first row's gap starts).
    int LayoutKeyFrmBar(int width);

    CZEPreSetEditParter* m_pPresetParter = nullptr; // borrowed
    CZEObjFrameData* m_pOwnFrame = nullptr;          // the preset anchor's
    std::unique_ptr<CZEKeyFrmBar> m_pKeyFrmBar;
    int m_nEffectKind;
    int m_nEffectIndex;
    int m_nTitleTextId;
    gdi::HFONT m_pLabelFont = nullptr; // the font cache's
    int m_nLabelColumnWidth = 0;
    int m_nTotalHeight = 0;
    const SZE_ADJUST_RECORD* m_pHead;
};
