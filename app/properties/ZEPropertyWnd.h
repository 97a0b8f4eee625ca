// The effect panel list of the clip effects pane: CZEPropertyWnd, a
// scrolling stack of CZEPropertyPannel sections, one per effect of the
// selected clip in the clip's order, each a header (title, reset, delete)
// over the effect's parameter panel. At most one section is selected: it is
// expanded, its effect may show its frame over the player, and the preview
// scope counts effects up to it. Section i always shows effect i: an effect
// without a parameter panel gets a header-only section. The pane owns the
// list, the list its sections, a section its panel; UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ZEBtnContents.h"
#include "ZEObjectPannel.h"
#include "ZEScrollWnd.h"

class CZEBaseAdjust;
class CZEFilterData;

inline constexpr ui::UINT ZE_PANNEL_RESET_ID = 10541, ZE_PANNEL_DELETE_ID = 10371;

class CZEPropertyPannel : public CZEObjectPannel {
public:
    CZEPropertyPannel(int category, int id);
    ~CZEPropertyPannel() override;

    // Null for a header-only section.
    CZEBaseAdjust* Adjust() const;
    int GetCategory() const { return m_identity[0]; }
    int GetEffectId() const { return m_identity[1]; }

    void NotifyFrameHandle(int show);
    void ShowPreviewFrame(int show);
    // Header and gap, and the panel's height when expanded.
    int GetHeight(int width);
    int GetStoredHeight();
    void FollowPosition(int position);
    void OnFrameChange(int code);
    void SetSelected(int selected);
    void SetExpanded(bool expanded);
    bool IsSelected() const { return m_bSelected; }

    void CreateHeader() override;
    void LayoutHeader(ui::RECT* out) override;
    int GetContentHeight(int width) override;
    int GetCurrentContentHeight() override;
    void SetContentRedraw(bool suspend) override;
    void UpdateHeaderIcon() override;

    CZEImageButton m_reset, m_delete;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void Paint();
    void OnHeaderClick();

    int32_t m_identity[2];
    bool m_bSelected = false;
};

class CZEPropertyWnd : public CZEScrollWnd {
public:
    CZEPropertyWnd();
    ~CZEPropertyWnd() override;

    // 1 when the section was made and appended (no layout).
    int AddPannel(int category, int id);
    void SelectPannel(int index, bool relayout, bool keep);
    int MovePannel(int from, int to);
    // 9 first, 10 up, 11 down, 12 last.
    void MoveSelectedPannel(int command);
    // result 0 kept (the preview refreshed), 1 cancelled.
    void RemoveAllPannels(int result);
    void SetFrameHandleMode(int show);
    void ForwardFrameChange(int code);
    void FollowPosition(int position);
    void Layout(int cx, int cy);

    int GetSelectedIndex() const { return m_nSelected; }
    int GetCount() const { return int(m_panels.size()); }
    CZEPropertyPannel* PannelAt(int i) const { return i >= 0 && i < GetCount() ? m_panels[size_t(i)].get() : nullptr; }
    int m_nPreviewScope = 1;

    void LayoutContent(int width, int height) override { Layout(width, height); }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;

private:
    int CalcContentLayout(int w, int h, int m);
    void Paint();
    void DrawEmptyNotice(gdi::Dc* dc, const ui::RECT& client);
    void NotifyPane(int32_t kind);
    void RefreshPreview();

    std::vector<std::unique_ptr<CZEPropertyPannel>> m_panels;
    int m_nSelected = -1;
    int m_bFrameHandleMode = 0;
    int m_nSelectedTop = 0;
    int m_bScrollToSelected = 0;
    int m_bInLayout = 0;
    int m_nLastWidth = 0, m_nLastHeight = 0;
    int m_nContentHeight = 0;
    int m_nScrollPos = 0;
};

// The selected clip's effect list (null without a clip or effects).
CZEFilterData* ZE_SelectedClipFilters();
// The engine redraws the preview unless the plant holds refreshes.
void ZE_RefreshPreviewUnlessLocked();
